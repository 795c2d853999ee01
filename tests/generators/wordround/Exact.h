#pragma once
// Exact arithmetic for checking the answers of topics 27 to 29: fractions of 128-bit integers,
// decimal rounding (halves away from zero) of a fraction, of its square root and of its cube root,
// all without floating point.

#include <QString>
#include <cstdint>

namespace wordround_test {

using Int = __int128;

class Fraction {
 public:
  Fraction(Int n = 0, Int d = 1);
  static Fraction Decimal(Int scaled, int decimals);  // scaled / 10^decimals
  Int num() const { return n_; }
  Int den() const { return d_; }
  bool IsWhole() const { return d_ == 1; }

  friend Fraction operator+(const Fraction& a, const Fraction& b);
  friend Fraction operator-(const Fraction& a, const Fraction& b);
  friend Fraction operator*(const Fraction& a, const Fraction& b);
  friend Fraction operator/(const Fraction& a, const Fraction& b);
  friend bool operator==(const Fraction& a, const Fraction& b) {
    return a.n_ == b.n_ && a.d_ == b.d_;
  }
  friend bool operator<(const Fraction& a, const Fraction& b) { return a.n_ * b.d_ < b.n_ * a.d_; }

 private:
  Int n_, d_;
};

Int Pow10(int k);

// x to the given number of decimals, halves away from zero.
Fraction Rounded(const Fraction& x, int decimals);
// The square root and the cube root of x >= 0 to the given number of decimals (their exact
// halves round up).
Fraction RoundedSqrt(const Fraction& x, int decimals);
Fraction RoundedCbrt(const Fraction& x, int decimals);

// Texts of a fraction with at most `decimals` decimals (trailing zeros dropped): the digits,
// the whole part grouped in threes by group when group is not empty, decimal as the separator,
// and the whole part written only when leadingZero or it is not zero.
QString DecimalText(const Fraction& x, const QString& decimal, const QString& group,
                    bool leadingZero);

}  // namespace wordround_test
