#pragma once
// Exact numbers for the evaluator of the perimeter and area problems: fractions of whole
// numbers, rounding to a number of decimals half away from zero, and the rounded square root
// decided by whole-number comparisons, so no check rests on floating point.

#include <QString>
#include <cstdint>
#include <optional>

namespace wordareas_test {

class Exact {
 public:
  Exact(long long whole = 0) : num_(whole), den_(1) {}  // NOLINT: a whole number is exact
  Exact(long long num, long long den);

  long long Num() const { return num_; }
  long long Den() const { return den_; }
  bool IsWhole() const { return den_ == 1; }

  friend Exact operator+(const Exact& a, const Exact& b);
  friend Exact operator-(const Exact& a, const Exact& b);
  friend Exact operator*(const Exact& a, const Exact& b);
  friend Exact operator/(const Exact& a, const Exact& b);
  friend bool operator==(const Exact& a, const Exact& b) {
    return a.num_ == b.num_ && a.den_ == b.den_;
  }
  friend bool operator<(const Exact& a, const Exact& b);
  friend bool operator>(const Exact& a, const Exact& b) { return b < a; }
  friend bool operator<=(const Exact& a, const Exact& b) { return !(b < a); }
  friend bool operator>=(const Exact& a, const Exact& b) { return !(a < b); }

  // "12.5", "1/3" for messages.
  QString Text() const;

  // In lowest terms, the denominator positive; throws on a zero denominator or overflow.
  static Exact Reduced(__int128 num, __int128 den);

 private:
  struct Raw {};
  Exact(Raw, long long num, long long den) : num_(num), den_(den) {}
  long long num_, den_;
};

// x rounded to `decimals` decimals, halves away from zero.
Exact Rounded(const Exact& x, int decimals);
// The square root of x (x >= 0) rounded to `decimals` decimals, decided exactly.
Exact RoundedSqrt(const Exact& x, int decimals);
// The square root when x is the square of a fraction, else nothing.
std::optional<Exact> ExactSqrt(const Exact& x);
// The whole part (x >= 0).
long long Floor(const Exact& x);

}  // namespace wordareas_test
