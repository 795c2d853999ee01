#pragma once
// The tests' own exact numbers for the ratio, percentage and polygon checks: fractions of 64-bit
// integers in lowest terms, read from the decimal texts of the questions.

#include <QRegularExpression>
#include <QString>
#include <numeric>
#include <optional>

namespace numbers_test {

struct Rational {
  long long num = 0, den = 1;

  static Rational Of(long long n, long long d = 1) {
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n < 0 ? -n : n, d);
    return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
  }
  friend Rational operator+(Rational a, Rational b) {
    return Of(a.num * b.den + b.num * a.den, a.den * b.den);
  }
  friend Rational operator-(Rational a, Rational b) {
    return Of(a.num * b.den - b.num * a.den, a.den * b.den);
  }
  friend Rational operator*(Rational a, Rational b) { return Of(a.num * b.num, a.den * b.den); }
  friend Rational operator/(Rational a, Rational b) { return Of(a.num * b.den, a.den * b.num); }
  friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
  friend bool operator<(Rational a, Rational b) { return a.num * b.den < b.num * a.den; }
  bool IsWhole() const { return den == 1; }
  // Whether the value has at most `places` decimals.
  bool HasAtMostDecimals(int places) const {
    long long p = 1;
    for (int i = 0; i < places; ++i) p *= 10;
    return p % den == 0;
  }
  QString Show() const { return QString("%1/%2").arg(num).arg(den); }
};

// A plain number text: digits, at most one separator followed by digits, no other character.
inline std::optional<Rational> ParseDecimal(const QString& text, const QString& decPt) {
  // Built once per separator: compiling a pattern for every number is slow.
  static QString builtFor;
  static QRegularExpression shape;
  if (builtFor != decPt || shape.pattern().isEmpty()) {
    shape.setPattern("^([0-9]+)(" + QRegularExpression::escape(decPt) + "([0-9]*[1-9]))?$");
    builtFor = decPt;
  }
  const auto m = shape.match(text);
  if (!m.hasMatch()) return std::nullopt;
  if (m.captured(1).size() > 1 && m.captured(1).startsWith('0')) return std::nullopt;
  long long den = 1;
  for (int i = 0; i < m.captured(3).size(); ++i) den *= 10;
  return Rational::Of((m.captured(1) + m.captured(3)).toLongLong(), den);
}

}  // namespace numbers_test
