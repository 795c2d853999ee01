#pragma once
// Exact decimal values for the Decimals, Significant Figures and Standard Form topics: an integer
// significand and a power of ten, so that sums, differences, products and powers of ten are exact
// and every text shows the value's own digits, never binary noise.

#include <QString>

namespace generators {

class ExactDecimal {
 public:
  ExactDecimal() = default;
  // units x 10^exponent.
  ExactDecimal(long long units, int exponent);

  // The drawn whole number n divided by 10^places.
  static ExactDecimal Scaled(long long n, int places) { return ExactDecimal(n, -places); }

  long long Units() const { return units_; }  // without trailing zeros (0 for zero)
  int Exponent() const { return exponent_; }  // 0 for zero

  bool IsWhole() const { return exponent_ >= 0; }
  bool IsZero() const { return units_ == 0; }
  // Digits from the first non-zero one to the last non-zero one (0 for zero).
  int SignificantDigits() const;
  // The power of ten of the first significant digit: 2 for 345.6, -3 for 0.0012.
  int Magnitude() const;

  // The value times 10^power, by moving the decimal point.
  ExactDecimal ShiftedBy(int power) const;

  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) = default;
  friend bool operator<(const ExactDecimal& a, const ExactDecimal& b);

  // The value in ordinary notation with Module1::DecPt: its decimals and no more, no separator
  // when whole, "0" before the separator below 1, "-" before a negative value.
  QString Text() const;

 private:
  long long units_ = 0;
  int exponent_ = 0;
};

}  // namespace generators
