#pragma once
// Exact numbers for the independent evaluators of the word problems: a fraction of whole numbers
// in lowest terms, decimal rounding (halves away from zero) of a fraction and of its square and
// cube roots, and a decimal's text, all decided without floating point. A check that meets a
// zero divisor or a number too large to hold exactly throws, so it can never pass by accident.

#include <QString>
#include <optional>
#include <stdexcept>

namespace exact {

// Products and sums are formed in 128 bits; a result is kept only while its numerator and
// denominator fit in 64 bits, so no later product can wrap.
using Wide = __int128;

class Rational {
 public:
  // In lowest terms with a positive denominator; throws std::domain_error for a zero
  // denominator and std::overflow_error when a term does not fit in 64 bits.
  Rational(Wide num = 0, Wide den = 1);  // NOLINT: a whole number is exact
  // scaled / 10^decimals.
  static Rational Decimal(Wide scaled, int decimals);

  long long Num() const { return n_; }
  long long Den() const { return d_; }
  bool IsWhole() const { return d_ == 1; }

  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  friend Rational operator/(const Rational& a, const Rational& b);
  Rational operator-() const { return Rational(-Wide(n_), d_); }
  friend bool operator==(const Rational& a, const Rational& b) {
    return a.n_ == b.n_ && a.d_ == b.d_;
  }
  friend bool operator!=(const Rational& a, const Rational& b) { return !(a == b); }
  friend bool operator<(const Rational& a, const Rational& b);
  friend bool operator>(const Rational& a, const Rational& b) { return b < a; }
  friend bool operator<=(const Rational& a, const Rational& b) { return !(b < a); }
  friend bool operator>=(const Rational& a, const Rational& b) { return !(a < b); }

  // For messages: "7/2", "-3".
  QString Text() const;

 private:
  long long n_, d_;
};

Wide Pow10(int k);

// x to the given number of decimals, halves away from zero.
Rational Rounded(const Rational& x, int decimals);
// The square root and the cube root of x >= 0 to the given number of decimals, an exact half
// rounded up; throws std::domain_error for a negative x.
Rational RoundedSqrt(const Rational& x, int decimals);
Rational RoundedCbrt(const Rational& x, int decimals);
// The k-th root of x >= 0 when it is a fraction itself, else nothing.
std::optional<Rational> ExactRoot(const Rational& x, int k);
// The largest whole number not above x.
long long Floor(const Rational& x);

// The text of a decimal with at most a few decimals (trailing zeros dropped): the whole part
// grouped in threes by group when group is not empty, decimal as the separator, and the whole
// part written only when leadingZero or it is not zero. Throws for a fraction that is no short
// decimal.
QString DecimalText(const Rational& x, const QString& decimal, const QString& group,
                    bool leadingZero);

}  // namespace exact
