#pragma once
// Sums of case 6 (both variants): two or three terms in the same three letters, each term a
// coefficient and an index per letter, joined by " x " and " ÷ ".

#include <QString>
#include <array>

namespace platform {
class Random;
}

namespace generators::indices {

struct ThreeLetterSum {
  std::array<QString, 3> letters;
  std::array<std::array<int, 3>, 3> e{};  // e[t][l]: index of letter l in term t; 0 = absent
  std::array<long long, 3> k{1, 1, 1};    // the terms' coefficients
  int terms = 2;
  std::array<QString, 2> ops;  // in front of the second and the third term
  long long coefficient = 1;   // the answer's coefficient, worked out by the form
};

// Writes the question and the answer of sum Module1::N. A third term with coefficient 1 and no
// letter is left out together with its operator; each letter's answer index adds the indices of
// multiplied terms and subtracts those of dividing ones.
void WriteThreeLetterSum(const ThreeLetterSum& sum);

// InRange(1, hi) drawn again until it divides `whole` exactly (1 always does), so that the
// answer's coefficient stays whole.
int DrawDivisor(int hi, int whole, platform::Random& random);

// The quotient forms of case 6 with negative indices, after the shared draws and the form draw.
void WriteCase6NegQuotient(ThreeLetterSum& sum, platform::Random& random);

}  // namespace generators::indices
