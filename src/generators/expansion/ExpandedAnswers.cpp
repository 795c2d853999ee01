// The answers of topic 3, written from the coefficients a sub-generator leaves: one builder for a
// quadratic in x, one for a quadratic form in x and y, one for the cubic. All three share the
// signed texts of B and C and the way the compact answer is cut at its exponents for the key.

#include <QtGlobal>

#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators {

namespace {

using platform::CStr;
using platform::ReplaceAll;

// The signed text of B: " +5", " -7", and the sign alone for 1 and -1, so that an x term with
// coefficient 1 shows no digit. Its leading blank goes when the answer is joined.
QString SignedB() { return " " + algebra::SignedCoefficient(Module1::B); }

// The signed text of C: 1 and -1 keep their digit.
QString SignedC() { return " " + L3SignedText(Module1::C); }

// The display text between exponent field-1 and the next: the field of the compact answer after
// that "^", without the exponent digit, its signs spaced.
QString DisplayAfterExponent(const QString& compact, int field) {
  return algebra::SpacedAnswer(platform::Mid(platform::NthField(compact, "^", field), 2));
}

// Writes Ans1 and Ans2 from the joined terms, and Asp(1) and Asp(2), which every answer has.
void WriteAnswer(const QString& joined, const QString& lead) {
  const int n = Module1::N;
  const QString compact = ReplaceAll(joined, " ", "");
  Module1::Ans1[n] = compact;
  Module1::Ans2[n] = algebra::SpacedAnswer(ReplaceAll(ReplaceAll(compact, "^3", "  "), "^2", "  "));
  Module1::Asp[1][n] = lead;
  Module1::Asp[2][n] = DisplayAfterExponent(compact, 2);
}

}  // namespace

void L3OneVariableAnswer() {
  // Every form in x leaves a positive x² coefficient and a constant.
  Q_ASSERT(Module1::A >= 1 && Module1::C != 0);
  const int n = Module1::N;
  const QString square = algebra::XTerm(Module1::A) + "^2";
  const QString middle = Module1::B == 0 ? QString() : SignedB() + "x";
  WriteAnswer(square + middle + SignedC(), algebra::XTerm(Module1::A));
  Module1::AnsIndx[1][n] = QStringLiteral("2");
}

void L3TwoVariableAnswer() {
  const int n = Module1::N;
  const QString square = algebra::XTerm(Module1::A) + "^2";
  const QString middle = Module1::B == 0 ? QString() : SignedB() + "xy";
  WriteAnswer(square + middle + algebra::YTerm(Module1::C) + "^2", algebra::XTerm(Module1::A));
  Module1::Asp[3][n] = DisplayAfterExponent(Module1::Ans1[n], 3);
  Module1::AnsIndx[1][n] = QStringLiteral("2");
  Module1::AnsIndx[2][n] = QStringLiteral("2");
}

void L3CubicAnswer() {
  Module1::Flag3 = 0;
  // The cubic forms leave an x³ coefficient of 2 or more and an x² term.
  Q_ASSERT(Module1::A >= 2 && Module1::B != 0);
  const int n = Module1::N;
  const int c = Module1::C;
  const QString linear = c == 0 ? QString() : algebra::SignedCoefficient(c) + "x";
  WriteAnswer(CStr(Module1::A) + "x^3" + SignedB() + "x^2" + linear + L3SignedText(Module1::X),
              CStr(Module1::A) + "x");
  Module1::Asp[3][n] = DisplayAfterExponent(Module1::Ans1[n], 3);
  Module1::AnsIndx[1][n] = QStringLiteral("3");
  Module1::AnsIndx[2][n] = QStringLiteral("2");
}

}  // namespace generators
