/*
 * Copies each part of the number digit by digit and inserts separators on the way, so the two
 * parts can use different separators.
 */
#include "generators/common/GapsBetweenDigits.h"

#include "model/Module1.h"

namespace generators {

namespace {

QString GroupWholePart(const QString& whole, const QString& sep) {
  if (sep.isEmpty()) return whole;
  // No caller passes a sign; should one come, it stays directly in front of the digits.
  const bool signed_ = whole.startsWith(QLatin1Char('-'));
  const QString digits = signed_ ? whole.mid(1) : whole;
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // The digits still to be copied, this one included, must be a multiple of three: 12345 gets
    // its separator at i = 2, between 12 and 345.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return signed_ ? QStringLiteral("-") + out : out;
}

QString GroupDecimals(const QString& decimals, const QString& sep) {
  if (sep.isEmpty()) return decimals;
  QString out;
  for (qsizetype i = 0; i < decimals.size(); ++i) {
    if (i > 0 && i % 3 == 0) out += sep;
    out += decimals[i];
  }
  return out;
}

}  // namespace

QString GapsBetweenDigits(const QString& number) {
  const QString& point = Module1::DecPt;
  // An empty separator would be found at index 0 and turn the whole number into decimals.
  const qsizetype at = point.isEmpty() ? -1 : number.indexOf(point);
  if (at < 0) return GroupWholePart(number, Module1::TSep);
  return GroupWholePart(number.left(at), Module1::TSep) + point +
         GroupDecimals(number.mid(at + point.size()), Module1::TSepDec);
}

}  // namespace generators
