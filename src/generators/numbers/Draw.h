#pragma once
// Small pieces the whole-number, ratio, percentage and polygon members share.

#include <QString>

#include "platform/Random.h"

namespace generators::numbers {

// A range of one InRange draw, both ends included.
struct Range {
  int lo, hi;
  int Draw(platform::Random& random) const { return random.InRange(lo, hi); }
};

// Writes the sum's question and answer (and, when given, its instruction word) into slot N.
void WriteSum(const QString& question, const QString& answer);
void WriteSum(const QString& word, const QString& question, const QString& answer);

// The text of a whole number and of a double (its plain decimal text, system separator).
QString Num(int value);
QString Num(double value);

// True when x has at most `places` decimals, tested in double precision as the rules state:
// x x 10^places equals its Round.
bool AtMostDecimals(double x, int places);

inline const QString kPlus = QStringLiteral(" + ");
inline const QString kMinus = QStringLiteral(" \u2013 ");
inline const QString kTimes = QStringLiteral(" x ");
inline const QString kDivide = QStringLiteral(" \u00F7 ");

}  // namespace generators::numbers
