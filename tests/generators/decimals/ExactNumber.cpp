/*
 * Exact decimal arithmetic in integers, so that expected answers carry no binary rounding error.
 * Parse turns a text into units and a power of ten, the operators combine such pairs, and Make
 * strips trailing zeros from what they build. That one normal form lets equality compare the two
 * fields directly. The units are 64-bit, so operands must be small enough for the scaled or
 * multiplied values to fit.
 */
#include "ExactNumber.h"

#include <QRegularExpression>

namespace decimals_test {

namespace {

long long Pow10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Writes both values over the smaller exponent: 2.5 (25e-1) and 3 (3e0) become 25 and 30 with
// exponent -1.
std::pair<long long, long long> Aligned(const Exact& a, const Exact& b, int* exp) {
  *exp = std::min(a.exp, b.exp);
  return {a.units * Pow10(a.exp - *exp), b.units * Pow10(b.exp - *exp)};
}

// The patterns are built once per decimal separator: compiling one per number is slow.
const QRegularExpression& Pattern(const QString& decPt, bool plain) {
  static QString cachedFor;
  static QRegularExpression number, plainNumber;
  // A null cachedFor equals an empty decPt, so the empty pattern is what forces the first build.
  if (cachedFor != decPt || number.pattern().isEmpty()) {
    const QString p = QRegularExpression::escape(decPt);
    number.setPattern("^(-?)([0-9]*)(" + p + "([0-9]+))?$");
    plainNumber.setPattern("^(0|[1-9][0-9]*)(" + p + "[0-9]*[1-9])?$");
    cachedFor = decPt;
  }
  return plain ? plainNumber : number;
}

}  // namespace

Exact Make(long long units, int exp) {
  // Zero must leave here: 0 % 10 is 0, so the loop below would never end.
  if (units == 0) return {};
  while (units % 10 == 0) {
    units /= 10;
    ++exp;
  }
  return {units, exp};
}

bool operator==(const Exact& a, const Exact& b) { return a.units == b.units && a.exp == b.exp; }

bool operator<(const Exact& a, const Exact& b) {
  int e;
  const auto [x, y] = Aligned(a, b, &e);
  return x < y;
}

Exact operator+(const Exact& a, const Exact& b) {
  int e;
  const auto [x, y] = Aligned(a, b, &e);
  return Make(x + y, e);
}

Exact operator-(const Exact& a, const Exact& b) {
  int e;
  const auto [x, y] = Aligned(a, b, &e);
  return Make(x - y, e);
}

Exact operator*(const Exact& a, const Exact& b) { return Make(a.units * b.units, a.exp + b.exp); }

Exact Shift(const Exact& a, int power) { return Make(a.units, a.exp + power); }

int SignificantDigits(const Exact& a) {
  int d = 0;
  for (long long u = a.units < 0 ? -a.units : a.units; u > 0; u /= 10) ++d;
  return d;
}

// 0.0125 is 125e-4, which gives 3 - 1 - 4 = -2.
int Magnitude(const Exact& a) { return SignificantDigits(a) - 1 + a.exp; }

int Decimals(const Exact& a) { return a.exp < 0 ? -a.exp : 0; }

// For values not below zero. 9996 to 3 figures drops one digit: 999 is kept, the remainder 6
// doubled reaches 10, and the carried 1000 is normalised to 1e4.
Exact RoundToFigures(const Exact& a, int k) {
  const int drop = SignificantDigits(a) - k;
  if (drop <= 0) return a;
  const long long unit = Pow10(drop);
  long long kept = a.units / unit;
  if (a.units % unit * 2 >= unit) ++kept;
  return Make(kept, a.exp + drop);
}

QString Show(const Exact& a) { return QString("%1e%2").arg(a.units).arg(a.exp); }

std::optional<Exact> Parse(QString text, const QString& decPt, const QStringList& groupSeps) {
  for (const QString& sep : groupSeps)
    if (!sep.isEmpty()) text.remove(sep);
  const auto m = Pattern(decPt, false).match(text);
  // The pattern also matches "" and "-", so a text without digits is refused here.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(4).isEmpty())) return std::nullopt;
  const QString digits = m.captured(2) + m.captured(4);
  // Eighteen digits fit in a long long whatever they are; nineteen may not.
  if (digits.size() > 18) return std::nullopt;
  const long long units = digits.toLongLong();
  return Make(m.captured(1).isEmpty() ? units : -units, -int(m.captured(4).size()));
}

QString PlainFault(const QString& text, const QString& decPt) {
  return Pattern(decPt, true).match(text).hasMatch() ? QString()
                                                     : "not a plain number: \"" + text + "\"";
}

}  // namespace decimals_test
