/*
 * Does exact arithmetic on fractions, rounds them and their roots to decimals, and writes them as
 * text. The constructor brings every result to lowest terms with a positive denominator, and the
 * rest relies on that: the sign is read from the numerator alone, and DecimalText finds the number
 * of places from the denominator.
 */
#include "Exact.h"

#include <cmath>
#include <stdexcept>

namespace wordround_test {

namespace {

Int Abs(Int v) { return v < 0 ? -v : v; }

// Gcd of 0 and d is d, which is how the constructor turns a zero fraction into 0/1.
Int Gcd(Int a, Int b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    const Int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Int Pow(Int base, int k) {
  Int v = 1;
  while (k-- > 0) v *= base;
  return v;
}

// The whole m >= 0 with (2m - 1)^k * den <= 2^k * 10^(k*decimals) * num < (2m + 1)^k * den: the
// k-th root of num / den times 10^decimals, to the nearest whole number.
Int RoundedRoot(const Fraction& x, int k, int decimals) {
  if (x.num() < 0) throw std::domain_error("root of a negative number");
  // The factor 2^k keeps the half steps whole. For √2 to two decimals the target is 80000; 281² =
  // 78961 is within it and 283² = 80089 is beyond it, so m is 141.
  const Int target = Pow(2, k) * Pow(Pow10(decimals), k) * x.num();
  const auto below = [&](Int m) { return Pow(2 * m + 1, k) * x.den() <= target; };
  // Floating point only picks the starting point; the whole-number loops below settle the result,
  // so an inexact estimate costs steps, not correctness.
  const double estimate =
      std::pow(double(x.num()) / double(x.den()), 1.0 / k) * std::pow(10.0, decimals);
  Int m = Int(std::llround(estimate));
  if (m < 0) m = 0;
  while (below(m)) ++m;                                       // too small: (2m+1)^k den <= target
  while (m > 0 && Pow(2 * m - 1, k) * x.den() > target) --m;  // too large
  return m;
}

}  // namespace

Int Pow10(int k) { return Pow(10, k); }

Fraction::Fraction(Int n, Int d) {
  if (d == 0) throw std::domain_error("division by zero");
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Int g = Gcd(n, d);
  n_ = g == 0 ? 0 : n / g;
  d_ = g == 0 ? 1 : d / g;
}

Fraction Fraction::Decimal(Int scaled, int decimals) { return Fraction(scaled, Pow10(decimals)); }

Fraction operator+(const Fraction& a, const Fraction& b) {
  return Fraction(a.n_ * b.d_ + b.n_ * a.d_, a.d_ * b.d_);
}
Fraction operator-(const Fraction& a, const Fraction& b) {
  return Fraction(a.n_ * b.d_ - b.n_ * a.d_, a.d_ * b.d_);
}
Fraction operator*(const Fraction& a, const Fraction& b) {
  return Fraction(a.n_ * b.n_, a.d_ * b.d_);
}
// Dividing by zero makes the new denominator zero, so the constructor throws; a negative divisor
// has its sign moved to the numerator there.
Fraction operator/(const Fraction& a, const Fraction& b) {
  return Fraction(a.n_ * b.d_, a.d_ * b.n_);
}

Fraction Rounded(const Fraction& x, int decimals) {
  const Int scaled = Abs(x.num()) * Pow10(decimals);
  // Halves away from zero: floor((2 * scaled + den) / (2 * den)).
  const Int m = (2 * scaled + x.den()) / (2 * x.den());
  return Fraction::Decimal(x.num() < 0 ? -m : m, decimals);
}

Fraction RoundedSqrt(const Fraction& x, int decimals) {
  return Fraction::Decimal(RoundedRoot(x, 2, decimals), decimals);
}

Fraction RoundedCbrt(const Fraction& x, int decimals) {
  return Fraction::Decimal(RoundedRoot(x, 3, decimals), decimals);
}

QString DecimalText(const Fraction& x, const QString& decimal, const QString& group,
                    bool leadingZero) {
  // The caller passes a fraction that is a decimal of at most a few places.
  int decimals = 0;
  // Finds the fewest places that hold the value: a denominator of 4 needs two, while 3 divides no
  // power of ten and ends in the exception.
  while (Pow10(decimals) % x.den() != 0) {
    if (++decimals > 6) throw std::domain_error("not a short decimal");
  }
  const Int scaled = x.num() * (Pow10(decimals) / x.den());
  const bool negative = scaled < 0;
  const Int magnitude = Abs(scaled);
  Int whole = magnitude / Pow10(decimals);
  Int fraction = magnitude % Pow10(decimals);
  QString wholeText;
  int digits = 0;
  // Runs at least once, so a whole part of zero still yields "0".
  do {
    if (digits > 0 && digits % 3 == 0) wholeText.prepend(group);
    wholeText.prepend(QChar('0' + int(whole % 10)));
    whole /= 10;
    ++digits;
  } while (whole > 0);
  // The zero is dropped only when decimals follow, so the value 0 itself is not left blank.
  if (wholeText == "0" && !leadingZero && fraction != 0) wholeText.clear();
  QString text = (negative ? "-" : "") + wholeText;
  if (fraction != 0) {
    QString decimalsText;
    // Counting places rather than stopping at zero keeps the zeros after the separator: 1/20 is 5
    // in two places, written "05".
    for (int k = 0; k < decimals; ++k) {
      decimalsText.prepend(QChar('0' + int(fraction % 10)));
      fraction /= 10;
    }
    while (decimalsText.endsWith('0')) decimalsText.chop(1);
    text += decimal + decimalsText;
  }
  return text;
}

}  // namespace wordround_test
