#pragma once
// Reading a word problem back for checking: exact fractions, and a text split into its numbers
// and its skeleton (the text with every number replaced by "#").

#include <QString>
#include <QStringList>
#include <vector>

namespace wordrates_test {

class Rat {
 public:
  Rat(long long n = 0, long long d = 1);
  long long num() const { return n_; }
  long long den() const { return d_; }
  bool IsWhole() const { return d_ == 1; }
  Rat operator+(const Rat& o) const;
  Rat operator-(const Rat& o) const;
  Rat operator*(const Rat& o) const;
  Rat operator/(const Rat& o) const;  // a zero divisor gives 0
  bool operator==(const Rat& o) const { return n_ == o.n_ && d_ == o.d_; }
  bool operator!=(const Rat& o) const { return !(*this == o); }
  bool operator<(const Rat& o) const;
  bool operator>(const Rat& o) const { return o < *this; }
  bool operator<=(const Rat& o) const { return !(o < *this); }
  QString Text() const;  // "7/2", "3"

 private:
  long long n_, d_;
};

// A text read back. Numbers are digits, with the system group separator between groups of three
// and a decimal part after the system decimal separator or "." (Str always writes "."), also
// without a digit in front (".15"). A digit after "^" belongs to a unit (m^2). With countWord, a
// count word ("Two" ... "Twelve") opening the text is read as a number and stands as "W" in the
// skeleton.
struct Parsed {
  QString skeleton;
  std::vector<Rat> n;       // the values, in reading order
  QStringList raw;          // each number as written
  std::vector<bool> money;  // whether "$" stands directly before it
  bool word = false;        // whether the text opens with a count word
};

Parsed Parse(const QString& text, bool countWord = false);

// Whole coprime terms in the ratio of the given positive values.
std::vector<Rat> Lowest(const std::vector<Rat>& values);

}  // namespace wordrates_test
