/*
 * Does arithmetic on fractions held as two 64-bit numbers, forming results in 128 bits so that
 * products fit before they are reduced. The operators pass a raw numerator and denominator through
 * Reduced, which gives each value one form, and equality relies on that form. Rounding and square
 * roots scale by a power of ten and settle the last digit on whole numbers.
 */
#include "Exact.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace wordareas_test {

namespace {

using Wide = __int128;

// INT64_MIN is refused too, so a reduced numerator can be negated without overflow.
long long Narrow(Wide v) {
  if (v > Wide(INT64_MAX) || v < -Wide(INT64_MAX)) throw std::overflow_error("Exact overflow");
  return static_cast<long long>(v);
}

}  // namespace

Exact Exact::Reduced(Wide num, Wide den) {
  if (den == 0) throw std::domain_error("Exact division by zero");
  if (den < 0) num = -num, den = -den;
  // Euclid's algorithm: 6/-4 is first turned into -6/4, a ends as 2, and the result is -3/2. For a
  // zero numerator a ends as den, giving 0/1.
  Wide a = num < 0 ? -num : num, b = den;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  if (a > 1) num /= a, den /= a;
  return Exact(Raw{}, Narrow(num), Narrow(den));
}

namespace {

Exact Make(Wide num, Wide den) { return Exact::Reduced(num, den); }

long long Pow10(int k) {
  long long p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// The largest v >= 0 with v * v * den <= num (num, den > 0).
long long IntSqrtFloor(Wide num, Wide den) {
  // The floating-point root is only a first guess; the loops below correct it by whole-number
  // tests.
  auto v = static_cast<long long>(std::sqrt(static_cast<long double>(num) / den));
  while (v > 0 && Wide(v) * v * den > num) --v;
  while (Wide(v + 1) * (v + 1) * den <= num) ++v;
  return v;
}

}  // namespace

Exact::Exact(long long num, long long den) : num_(num), den_(den) {
  const Exact e = Make(num, den);
  num_ = e.num_;
  den_ = e.den_;
}

Exact operator+(const Exact& a, const Exact& b) {
  return Make(Wide(a.num_) * b.den_ + Wide(b.num_) * a.den_, Wide(a.den_) * b.den_);
}
Exact operator-(const Exact& a, const Exact& b) {
  return Make(Wide(a.num_) * b.den_ - Wide(b.num_) * a.den_, Wide(a.den_) * b.den_);
}
Exact operator*(const Exact& a, const Exact& b) {
  return Make(Wide(a.num_) * b.num_, Wide(a.den_) * b.den_);
}
Exact operator/(const Exact& a, const Exact& b) {
  return Make(Wide(a.num_) * b.den_, Wide(a.den_) * b.num_);
}
bool operator<(const Exact& a, const Exact& b) {
  return Wide(a.num_) * b.den_ < Wide(b.num_) * a.den_;
}

QString Exact::Text() const {
  if (den_ == 1) return QString::number(num_);
  // Terminating decimals are shown as decimals; others as a fraction.
  long long d = den_;
  int twos = 0, fives = 0;
  while (d % 2 == 0) d /= 2, ++twos;
  while (d % 5 == 0) d /= 5, ++fives;
  if (d != 1) return QString::number(num_) + "/" + QString::number(den_);
  const int decimals = std::max(twos, fives);
  const Exact scaled = *this * Exact(Pow10(decimals));
  const long long v = scaled.Num();
  const long long p = Pow10(decimals);
  // For 1/20, v is 5 and is padded to "05", giving "0.05". The sign is written apart because v / p
  // is 0 for -1/20.
  QString frac = QString::number(std::llabs(v) % p).rightJustified(decimals, '0');
  return (v < 0 ? "-" : "") + QString::number(std::llabs(v) / p) + "." + frac;
}

Exact Rounded(const Exact& x, int decimals) {
  const long long p = Pow10(decimals);
  const Exact scaled = x * Exact(p);
  const bool negative = scaled < Exact(0);
  const Wide n = negative ? -Wide(scaled.Num()) : Wide(scaled.Num());
  const Wide d = scaled.Den();
  // 2.345 to two decimals: n/d is 469/2, and (938 + 2) / 4 = 235 gives 2.35. Working on the
  // magnitude gives -2.35 for -2.345.
  const Wide whole = (2 * n + d) / (2 * d);  // floor(n/d + 1/2)
  return Make(negative ? -whole : whole, p);
}

Exact RoundedSqrt(const Exact& x, int decimals) {
  // v = floor(sqrt(x) * 10^k + 1/2): the largest v with (2v - 1)^2 <= 4 x 10^(2k).
  const long long p = Pow10(decimals);
  const Wide num = Wide(4) * x.Num() * p * p, den = x.Den();
  const long long root = IntSqrtFloor(num, den);  // floor(2 sqrt(x) 10^k)
  // For x = 7 and two decimals, num is 280000, root is 529 and the result is 265/100.
  return Exact((root + 1) / 2, p);
}

std::optional<Exact> ExactSqrt(const Exact& x) {
  if (x < Exact(0)) return std::nullopt;
  const long long n = IntSqrtFloor(x.Num(), 1), d = IntSqrtFloor(x.Den(), 1);
  // In lowest terms a fraction is a square only when both its parts are: 4/9 gives 2/3, 1/2 gives
  // nothing.
  if (Wide(n) * n != x.Num() || Wide(d) * d != x.Den()) return std::nullopt;
  return Exact(n, d);
}

long long Floor(const Exact& x) { return x.Num() / x.Den(); }

}  // namespace wordareas_test
