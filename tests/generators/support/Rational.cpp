/*
 * Does fraction arithmetic in 128-bit whole numbers and turns the results into rounded values,
 * roots and texts. Every operator builds its result through the main constructor, which reduces it
 * and makes the denominator positive; comparison and equality depend on that form. Roots start
 * from a floating-point estimate, but whole-number comparisons then move it to the right answer,
 * so the estimate affects only the number of steps.
 */
#include "generators/support/Rational.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace exact {

namespace {

Wide Abs(Wide v) { return v < 0 ? -v : v; }

// A zero argument gives the other's magnitude: Gcd(0, 5) is 5, which is how 0/5 becomes 0/1.
Wide Gcd(Wide a, Wide b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Wide Pow(Wide base, int k) {
  Wide v = 1;
  while (k-- > 0) v *= base;
  return v;
}

long long Narrow(Wide v) {
  // The lower limit is -INT64_MAX, so a kept numerator can change its sign and still fit.
  if (v > Wide(INT64_MAX) || v < -Wide(INT64_MAX))
    throw std::overflow_error("a number too large to check exactly");
  return static_cast<long long>(v);
}

// The whole m >= 0 with (2m - 1)^k * den <= 2^k * 10^(k*decimals) * num < (2m + 1)^k * den: the
// k-th root of num / den times 10^decimals, to the nearest whole number.
Wide RoundedRoot(const Rational& x, int k, int decimals) {
  if (x.Num() < 0) throw std::domain_error("root of a negative number");
  // Doubling m keeps the half steps whole. For the square root of 2 to two decimals the target is
  // 4 * 10000 * 2 = 80000; 281^2 = 78961 is not above it and 283^2 = 80089 is, so m is 141.
  const Wide target = Pow(2, k) * Pow(Pow10(decimals), k) * x.Num();
  const double estimate =
      std::pow(double(x.Num()) / double(x.Den()), 1.0 / k) * std::pow(10.0, decimals);
  Wide m = Wide(std::llround(estimate));
  if (m < 0) m = 0;
  while (Pow(2 * m + 1, k) * x.Den() <= target) ++m;          // too small
  while (m > 0 && Pow(2 * m - 1, k) * x.Den() > target) --m;  // too large
  return m;
}

// The largest r >= 0 with r^k <= v (v >= 0).
Wide FloorRoot(Wide v, int k) {
  // The estimate may be off either way, so both loops are needed: for the cube root of 26 it is 3,
  // and 27 > 26 brings it down to 2.
  Wide r = Wide(std::llround(std::pow(double(v), 1.0 / k)));
  if (r < 0) r = 0;
  while (r > 0 && Pow(r, k) > v) --r;
  while (Pow(r + 1, k) <= v) ++r;
  return r;
}

}  // namespace

Rational::Rational(Wide num, Wide den) {
  if (den == 0) throw std::domain_error("division by zero");
  if (den < 0) num = -num, den = -den;
  const Wide g = Gcd(num, den);
  // Narrowing comes after the reduction, so large products that cancel are still accepted.
  n_ = Narrow(g == 0 ? 0 : num / g);
  d_ = Narrow(g == 0 ? 1 : den / g);
}

Rational Rational::Decimal(Wide scaled, int decimals) { return Rational(scaled, Pow10(decimals)); }

Rational operator+(const Rational& a, const Rational& b) {
  // Each factor is widened before multiplying; otherwise the product would be formed in 64 bits
  // and could overflow before Narrow sees it.
  return Rational(Wide(a.n_) * b.d_ + Wide(b.n_) * a.d_, Wide(a.d_) * b.d_);
}
Rational operator-(const Rational& a, const Rational& b) {
  return Rational(Wide(a.n_) * b.d_ - Wide(b.n_) * a.d_, Wide(a.d_) * b.d_);
}
Rational operator*(const Rational& a, const Rational& b) {
  return Rational(Wide(a.n_) * b.n_, Wide(a.d_) * b.d_);
}
Rational operator/(const Rational& a, const Rational& b) {
  // Dividing by zero makes the new denominator 0, which the constructor refuses.
  return Rational(Wide(a.n_) * b.d_, Wide(a.d_) * b.n_);
}
bool operator<(const Rational& a, const Rational& b) {
  // Cross-multiplying keeps the direction of the comparison only because both denominators are
  // positive.
  return Wide(a.n_) * b.d_ < Wide(b.n_) * a.d_;
}

QString Rational::Text() const {
  return d_ == 1 ? QString::number(n_) : QString::number(n_) + "/" + QString::number(d_);
}

Wide Pow10(int k) { return Pow(10, k); }

Rational Rounded(const Rational& x, int decimals) {
  // The sign is set aside and put back at the end: -5/2 to no decimals gives (10 + 2) / 4 = 3,
  // hence -3.
  const Wide scaled = Abs(Wide(x.Num())) * Pow10(decimals);
  // Halves away from zero: floor((2 * scaled + den) / (2 * den)).
  const Wide m = (2 * scaled + x.Den()) / (2 * Wide(x.Den()));
  return Rational::Decimal(x.Num() < 0 ? -m : m, decimals);
}

Rational RoundedSqrt(const Rational& x, int decimals) {
  return Rational::Decimal(RoundedRoot(x, 2, decimals), decimals);
}

Rational RoundedCbrt(const Rational& x, int decimals) {
  return Rational::Decimal(RoundedRoot(x, 3, decimals), decimals);
}

std::optional<Rational> ExactRoot(const Rational& x, int k) {
  if (x.Num() < 0) return std::nullopt;
  const Wide n = FloorRoot(x.Num(), k), d = FloorRoot(x.Den(), k);
  // In lowest terms a fraction is a k-th power only when both terms are: 8/27 has the cube root
  // 2/3.
  if (Pow(n, k) != x.Num() || Pow(d, k) != x.Den()) return std::nullopt;
  return Rational(n, d);
}

long long Floor(const Rational& x) {
  const long long q = x.Num() / x.Den();
  // Division cuts towards zero, so -7/2 first gives -3 and must step down to -4.
  return x.Num() < 0 && q * x.Den() != x.Num() ? q - 1 : q;
}

QString DecimalText(const Rational& x, const QString& decimal, const QString& group,
                    bool leadingZero) {
  int decimals = 0;
  // Finds the fewest decimals that hold x: 3/8 needs three, as 1000 is divisible by 8, and is
  // scaled to 375. A denominator such as 3 never divides a power of ten and throws after six.
  while (Pow10(decimals) % x.Den() != 0) {
    if (++decimals > 6) throw std::domain_error("not a short decimal");
  }
  const Wide scaled = Wide(x.Num()) * (Pow10(decimals) / x.Den());
  const bool negative = scaled < 0;
  const Wide magnitude = Abs(scaled);
  Wide whole = magnitude / Pow10(decimals);
  Wide fraction = magnitude % Pow10(decimals);
  QString wholeText;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) wholeText.prepend(group);
    wholeText.prepend(QChar('0' + int(whole % 10)));
    whole /= 10;
    ++digits;
  } while (whole > 0);
  if (wholeText == "0" && !leadingZero && fraction != 0) wholeText.clear();
  QString text = (negative ? "-" : "") + wholeText;
  if (fraction != 0) {
    QString decimalsText;
    // Runs over all the decimals, not until the fraction is used up, so 1/20 keeps its zero and
    // gives "05".
    for (int k = 0; k < decimals; ++k) {
      decimalsText.prepend(QChar('0' + int(fraction % 10)));
      fraction /= 10;
    }
    while (decimalsText.endsWith('0')) decimalsText.chop(1);
    text += decimal + decimalsText;
  }
  return text;
}

}  // namespace exact
