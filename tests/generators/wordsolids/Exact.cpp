#include "Exact.h"

#include <QStringList>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace wordsolids_test {

namespace {
std::int64_t Pow10(int k) {
  std::int64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}
}  // namespace

Exact::Exact(std::int64_t num, std::int64_t den) {
  if (den == 0) throw std::domain_error("division by zero");
  if (den < 0) num = -num, den = -den;
  const std::int64_t g = std::gcd(num < 0 ? -num : num, den);
  num_ = num / g;
  den_ = den / g;
}

Exact Exact::Parse(const QString& text, const QString& decimal, const QString& group, bool& ok) {
  ok = false;
  QString whole = text, decimals;
  const qsizetype point = text.indexOf(decimal);
  if (point >= 0) {
    whole = text.left(point);
    decimals = text.mid(point + decimal.size());
    if (decimals.isEmpty()) return {};
  }
  // Groups of three after the first group, only where a separator is written.
  const QStringList groups = whole.split(group);
  for (qsizetype k = 0; k < groups.size(); ++k) {
    const QString& g = groups[k];
    if (g.isEmpty() || (k > 0 && g.size() != 3)) return {};
    if (groups.size() > 1 && k == 0 && g.size() > 3) return {};
  }
  const QString digits = groups.join(QString()) + decimals;
  if (digits.isEmpty() || digits.size() > 15) return {};
  for (const QChar c : digits)
    if (!c.isDigit()) return {};
  ok = true;
  return Exact(digits.toLongLong(), Pow10(int(decimals.size())));
}

Exact operator+(const Exact& a, const Exact& b) {
  return Exact(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
}
Exact operator-(const Exact& a, const Exact& b) {
  return Exact(a.num_ * b.den_ - b.num_ * a.den_, a.den_ * b.den_);
}
Exact operator*(const Exact& a, const Exact& b) { return Exact(a.num_ * b.num_, a.den_ * b.den_); }
Exact operator/(const Exact& a, const Exact& b) { return Exact(a.num_ * b.den_, a.den_ * b.num_); }
bool operator<(const Exact& a, const Exact& b) { return a.num_ * b.den_ < b.num_ * a.den_; }

Exact Exact::Rounded(int decimals) const {
  const std::int64_t scale = Pow10(decimals);
  const std::int64_t scaled = num_ * scale;  // over den_
  const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
  std::int64_t q = magnitude / den_;
  if (2 * (magnitude % den_) >= den_) ++q;
  return Exact(scaled < 0 ? -q : q, scale);
}

bool Exact::WholeCubeRoot(std::int64_t& root) const {
  if (den_ != 1 || num_ < 0) return false;
  root = std::llround(std::cbrt(double(num_)));
  return root * root * root == num_;
}

bool Exact::WholeSquareRoot(std::int64_t& root) const {
  if (den_ != 1 || num_ < 0) return false;
  root = std::llround(std::sqrt(double(num_)));
  return root * root == num_;
}

std::string Exact::ToString() const {
  return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
}

}  // namespace wordsolids_test
