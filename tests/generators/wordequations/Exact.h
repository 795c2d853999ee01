#pragma once
// Exact arithmetic for checking word problems: a small fraction type, the numbers a text states
// (read with the separators in force), and the fraction words the questions use.

#include <QString>
#include <optional>
#include <vector>

namespace wordeq_test {

class Rat {
 public:
  Rat(long long n = 0, long long d = 1);
  long long num() const { return n_; }
  long long den() const { return d_; }
  bool IsWhole() const { return d_ == 1; }
  Rat operator+(const Rat& o) const;
  Rat operator-(const Rat& o) const;
  Rat operator*(const Rat& o) const;
  Rat operator/(const Rat& o) const;  // a zero divisor gives 0/1 and sets the error flag
  Rat operator-() const { return Rat(-n_, d_); }
  bool operator==(const Rat& o) const { return n_ == o.n_ && d_ == o.d_; }
  bool operator<(const Rat& o) const;
  bool operator>(const Rat& o) const { return o < *this; }
  bool operator<=(const Rat& o) const { return !(o < *this); }
  bool operator>=(const Rat& o) const { return !(*this < o); }
  QString Text() const;  // "7/2", "-3"

  static bool divisionByZero;

 private:
  long long n_, d_;
};

// Every number the text states, in reading order: digits with the group separator between groups
// of three and the decimal separator before decimals; a "-" directly before the digits is a sign
// unless a letter or digit stands before it. A digit right after "^" is an exponent, not a
// number.
std::vector<Rat> Numbers(const QString& text);

// The fraction a word names ("half" 1/2, "two-thirds", "one-nineth" 1/9), or nothing.
std::optional<Rat> FractionOfWord(const QString& word);

// Every fraction word in the text, in reading order.
std::vector<Rat> FractionWords(const QString& text);

// A multiple written in words in the text: "twice" 2, "thrice" 3, "three times" ... "eight
// times" (either case); nothing when there is none.
std::optional<int> WordMultiple(const QString& text);

// x and y of a1 x + b1 y = c1, a2 x + b2 y = c2; nothing when the pair has no single solution.
std::optional<std::pair<Rat, Rat>> Solve2(Rat a1, Rat b1, Rat c1, Rat a2, Rat b2, Rat c2);

}  // namespace wordeq_test
