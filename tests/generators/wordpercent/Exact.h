#pragma once
// Exact arithmetic for checking the percentage problems: a small fraction type.

#include <QString>

namespace wordpercent_test {

class Rat {
 public:
  Rat(long long n = 0, long long d = 1);
  long long num() const { return n_; }
  long long den() const { return d_; }
  bool IsWhole() const { return d_ == 1; }
  Rat operator+(const Rat& o) const;
  Rat operator-(const Rat& o) const;
  Rat operator*(const Rat& o) const;
  Rat operator/(const Rat& o) const;  // a zero divisor gives 0 and sets divisionByZero
  bool operator==(const Rat& o) const { return n_ == o.n_ && d_ == o.d_; }
  QString Text() const;  // "7/2", "-3"

  static bool divisionByZero;

 private:
  long long n_, d_;
};

}  // namespace wordpercent_test
