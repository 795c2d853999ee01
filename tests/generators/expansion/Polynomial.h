#pragma once
// An independent reader of the algebra these topics print: sums of terms such as "12ap", "2x^2",
// "2(x + 3)^2" or "(x – y)(5x + 12y)" become polynomials with whole coefficients in the letters,
// so that a question and its answer can be compared exactly. It shares no code with the
// generators.

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace expansion_test {

// Monomial (its letters sorted, repeated for powers: "xxy" is x²y) -> coefficient; no zero
// coefficients are kept.
using Polynomial = std::map<std::string, long long>;

// Reads "+", "-" and the en dash as signs, blanks anywhere, a whole number or a letter or a
// bracket as a factor, factors written side by side as a product, and "^" with digits as the
// power of the factor just before it. nullopt (with the reason in error) for anything else.
std::optional<Polynomial> Parse(const QString& text, QString* error = nullptr);

// The polynomial as a readable text, for failure messages.
std::string Show(const Polynomial& p);

// The question with its raised "2" put back: the question must begin with the text in front of
// the "2"; the "2" goes right after it. nullopt when the question does not begin so.
std::optional<QString> WithRaisedTwo(const QString& question, const QString& before);

// The whole numbers of a product of brackets as an answer writes it, "3(x+1)(2x-5)^2": the factor
// in front (0 when none is written) and, for each bracket, the text inside it.
struct Factorised {
  long long front = 0;
  std::vector<QString> brackets;
  bool ok = false;
};
Factorised SplitFactors(const QString& answer);

// Greatest common divisor of the coefficients' sizes.
long long ContentOf(const Polynomial& p);

}  // namespace expansion_test
