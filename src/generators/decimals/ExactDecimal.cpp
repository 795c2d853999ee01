/*
 * Does decimal arithmetic without rounding by holding a value as whole units times a power of ten.
 * The constructor strips trailing zeros from the units, and every operator builds its result
 * through it, so equal values end up with the same units and exponent. Sums, differences and
 * comparisons first go through Align; products need no alignment.
 */
#include "generators/decimals/ExactDecimal.h"

#include <cstdlib>

#include "model/Module1.h"

namespace generators {

namespace {

long long PowerOfTen(int n) {
  long long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Both values with one exponent, the smaller of the two.
struct Aligned {
  long long a, b;
  int exponent;
};

Aligned Align(const ExactDecimal& a, const ExactDecimal& b) {
  const int e = a.Exponent() < b.Exponent() ? a.Exponent() : b.Exponent();
  // Neither power is negative, as e is the smaller exponent. 2.5 and 0.75 become 250 and 75 with
  // exponent -2, so their sum is 325, or 3.25.
  return {a.Units() * PowerOfTen(a.Exponent() - e), b.Units() * PowerOfTen(b.Exponent() - e), e};
}

}  // namespace

ExactDecimal::ExactDecimal(long long units, int exponent) : units_(units), exponent_(exponent) {
  // Zero needs its own exit: 0 % 10 is always 0, so the loop below would never end.
  if (units_ == 0) {
    exponent_ = 0;
    return;
  }
  while (units_ % 10 == 0) {
    units_ /= 10;
    ++exponent_;
  }
}

int ExactDecimal::SignificantDigits() const {
  return int(QString::number(std::llabs(units_)).size());
}

// The power of ten of the leading digit: 0.075 is 75 with exponent -3, giving 2 - 1 - 3 = -2.
int ExactDecimal::Magnitude() const { return SignificantDigits() - 1 + exponent_; }

ExactDecimal ExactDecimal::ShiftedBy(int power) const {
  return ExactDecimal(units_, exponent_ + power);
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  const Aligned x = Align(a, b);
  return ExactDecimal(x.a + x.b, x.exponent);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
  const Aligned x = Align(a, b);
  return ExactDecimal(x.a - x.b, x.exponent);
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  return ExactDecimal(a.units_ * b.units_, a.exponent_ + b.exponent_);
}

bool operator<(const ExactDecimal& a, const ExactDecimal& b) {
  const Aligned x = Align(a, b);
  return x.a < x.b;
}

QString ExactDecimal::Text() const {
  QString digits = QString::number(std::llabs(units_));
  const QString sign = units_ < 0 ? QStringLiteral("-") : QString();
  if (exponent_ >= 0) return sign + digits + QString(exponent_, QLatin1Char('0'));
  const int places = -exponent_;
  // Pads until one digit is left before the separator: 5 with exponent -2 becomes "005" and is
  // written as 0.05.
  if (digits.size() <= places)
    digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
  return sign + digits.left(digits.size() - places) + Module1::DecPt + digits.right(places);
}

}  // namespace generators
