#pragma once
// An exact rational number for the evaluator: every measure the questions print is a whole
// number or a decimal, and the answers follow from them by + - x / only (square roots are checked
// by squaring).

#include <QString>
#include <cstdint>
#include <string>

namespace wordsolids_test {

class Exact {
 public:
  Exact(std::int64_t whole = 0) : num_(whole), den_(1) {}  // NOLINT: a whole number is exact
  Exact(std::int64_t num, std::int64_t den);

  // A number as the questions write it: digits, the group separator between groups of three,
  // the decimal separator and decimals. Sets ok to false for anything else.
  static Exact Parse(const QString& text, const QString& decimal, const QString& group, bool& ok);

  friend Exact operator+(const Exact& a, const Exact& b);
  friend Exact operator-(const Exact& a, const Exact& b);
  friend Exact operator*(const Exact& a, const Exact& b);
  friend Exact operator/(const Exact& a, const Exact& b);
  friend bool operator==(const Exact& a, const Exact& b) {
    return a.num_ == b.num_ && a.den_ == b.den_;
  }
  friend bool operator<(const Exact& a, const Exact& b);
  friend bool operator<=(const Exact& a, const Exact& b) { return !(b < a); }

  bool IsWhole() const { return den_ == 1; }
  std::int64_t Num() const { return num_; }
  // Rounded to the given number of decimals, halves away from zero.
  Exact Rounded(int decimals) const;
  // True when the exact cube root, or square root, is a whole number; root then holds it.
  bool WholeCubeRoot(std::int64_t& root) const;
  bool WholeSquareRoot(std::int64_t& root) const;
  std::string ToString() const;

 private:
  std::int64_t num_, den_;
};

}  // namespace wordsolids_test
