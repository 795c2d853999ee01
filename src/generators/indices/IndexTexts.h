#pragma once
// The index text, the one form in which every question and answer of the topic is written, and
// the exact arithmetic of its coefficients.
//
// A power of a letter is the letter, "^" and the index ("a^1", "a^-3"); a power with index 0 is
// left out. A term is an optional coefficient (a whole number of at least 2; 1 is written as
// nothing) followed by powers of letters. A bracketed power is an optional coefficient, "(", a
// term, ")^" and the outer index (an outer index of 1 is written as nothing: readers take an empty
// index as 1). A question is one to three factors joined by " x " or " ÷ ", its only blanks; an
// answer is "1", a bare coefficient or one term with its letters in alphabetical order.

#include <QString>
#include <utility>
#include <vector>

namespace generators::indices {

inline const QString kIndexTimes = QStringLiteral(" x ");
inline const QString kIndexDivide = QStringLiteral(" \u00F7 ");

// A letter and its index.
using Power = std::pair<QString, int>;

// "" for 1, else the digits.
QString CoefficientText(long long k);
// The powers in the order given, those with index 0 left out.
QString PowersText(const std::vector<Power>& powers);
QString TermText(long long k, const std::vector<Power>& powers);
// outer "(" inner powers ")^" outerIndex.
QString BracketText(long long outer, long long inner, const std::vector<Power>& powers,
                    int outerIndex);
// Factors joined by their operators: ops[j] stands between factors[j] and factors[j + 1]. An empty
// factor is left out together with the operator in front of it.
QString JoinFactors(const std::vector<QString>& factors, const std::vector<QString>& ops);
// The answer: the coefficient alone ("1" included) when every index is 0; otherwise the
// coefficient (nothing for 1) and the powers with a non-zero index in alphabetical order.
QString AnswerText(long long k, std::vector<Power> powers);

// Writes the question Module1::Q(N) and the answer Module1::Ans1(N) of sum Module1::N: all that a
// case generator writes.
void WriteIndexSum(const QString& question, const QString& answer);

// The indices multiplied by q.
std::vector<Power> RaisedTo(std::vector<Power> powers, int q);

// b^e for e >= 0, in whole numbers.
long long WholePower(long long b, int e);

// An exact fraction in lowest terms with a positive denominator, for coefficients raised to
// negative indices: in doubles 729 x 3^-5 is not exactly 3.
class Fraction {
 public:
  Fraction(long long whole = 0) : num_(whole) {}        // a whole number converts implicitly
  static Fraction Power(long long base, int exponent);  // base != 0 when exponent < 0
  long long Num() const { return num_; }
  long long Den() const { return den_; }
  bool IsWhole() const { return den_ == 1; }
  friend Fraction operator*(const Fraction& a, const Fraction& b);
  friend Fraction operator/(const Fraction& a, const Fraction& b);  // b != 0

 private:
  Fraction(long long num, long long den);
  long long num_ = 0;
  long long den_ = 1;
};

}  // namespace generators::indices
