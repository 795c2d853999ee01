#pragma once
// The operands of the two sums of binomial fractions, (a1x + b1)/d1 ± (a2x + b2)/d2 and
// d1/(a1x + b1) ± d2/(a2x + b2): drawn, brought to lowest terms and written as texts.

#include <QChar>

namespace platform {
class Random;
}

namespace generators::algfrac {

struct BinomialOperands {
  QChar letter;
  bool add = true;
  int a1 = 0, b1 = 0, d1 = 0;  // a1·x + b1 with the whole number d1
  int a2 = 0, b2 = 0, d2 = 0;
};

enum class BinomialPlace { Numerator, Denominator };

// Draws the letter, the operator and both operands, and writes Q, As1 (first binomial), As2 (d1),
// Cs1, Cs2 and the key Q1 of sum n, each fraction numerator first.
BinomialOperands DrawBinomialOperands(platform::Random& random, BinomialPlace place, int n);

}  // namespace generators::algfrac
