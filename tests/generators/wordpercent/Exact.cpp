/*
 * Keeps fractions in lowest terms with the sign above the line, so equality can compare the parts:
 * each operator hands its raw result to the constructor, as 1/2 + 1/6 gives 8/12, then 2/3.
 */
#include "Exact.h"

#include <numeric>

namespace wordpercent_test {

// Once set it stays set here, so a caller resets it before relying on it.
bool Rat::divisionByZero = false;

Rat::Rat(long long n, long long d) {
  if (d == 0) {
    divisionByZero = true;
    n = 0;
    d = 1;
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long g = std::gcd(n, d);
  n_ = g ? n / g : n;
  d_ = g ? d / g : d;
}

Rat Rat::operator+(const Rat& o) const { return Rat(n_ * o.d_ + o.n_ * d_, d_ * o.d_); }
Rat Rat::operator-(const Rat& o) const { return Rat(n_ * o.d_ - o.n_ * d_, d_ * o.d_); }
Rat Rat::operator*(const Rat& o) const { return Rat(n_ * o.n_, d_ * o.d_); }
Rat Rat::operator/(const Rat& o) const { return Rat(n_ * o.d_, d_ * o.n_); }

QString Rat::Text() const {
  return d_ == 1 ? QString::number(n_) : QString("%1/%2").arg(n_).arg(d_);
}

}  // namespace wordpercent_test
