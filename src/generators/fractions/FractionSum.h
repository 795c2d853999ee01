#pragma once
// What every Fractions generator does last: writes its question and its answer into slot N.

#include <QString>

#include "generators/fractions/FractionText.h"
#include "model/Module1.h"

namespace generators {

// The operator texts of a question, each between single blanks; minus is an en dash.
inline const QString kPlus = QStringLiteral(" + ");
inline const QString kMinus = QStringLiteral(" \u2013 ");
inline const QString kTimes = QStringLiteral(" x ");
inline const QString kDivide = QStringLiteral(" \u00F7 ");

// Module1::Q(N) := question, Module1::Ans1(N) := the answer text of num/den.
inline void WriteFractionSum(const QString& question, int num, int den) {
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = CodedAnswer(num, den);
}

}  // namespace generators
