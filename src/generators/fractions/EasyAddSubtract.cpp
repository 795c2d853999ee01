// Easy level, "Addition and Subtraction": two or three proper fractions, the larger first in a
// subtraction, every answer positive.

#include <utility>

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// The first two fractions and their operator: added in the order drawn, or subtracted larger
// first, the second made smaller first when the two are equal, so the difference is never 0.
struct FirstTwo {
  MixedNumber first, second;
  bool subtract = false;
  int num = 0, den = 1;  // their value over the product of the denominators
};

FirstTwo DrawFirstTwo(platform::Random& random) {
  FirstTwo t;
  t.first = DrawProperFraction(random, 10);
  t.second = DrawProperFraction(random, 10);
  t.subtract = random.InRange(0, 1) == 1;
  if (t.subtract) {
    if (t.first.num == t.second.num && t.first.den == t.second.den) {
      ++t.second.den;
      ReduceFraction(t.second);
    }
    if (t.first.num * t.second.den < t.second.num * t.first.den) std::swap(t.first, t.second);
  }
  const int x = t.first.num * t.second.den, y = t.second.num * t.first.den;
  t.num = t.subtract ? x - y : x + y;
  t.den = t.first.den * t.second.den;
  return t;
}

QString Question(const FirstTwo& t) {
  return CodedFraction(t.first) + (t.subtract ? kMinus : kPlus) + CodedFraction(t.second);
}

}  // namespace

void EzAddSubtract1() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  WriteFractionSum(Question(t), t.num, t.den);
}

void EzAddSubtract2() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  // x = W + R/V; a whole x keeps its unreduced V, which decides the third fraction like any other.
  const SplitNumber x = SplitMixedNumber(t.num, t.den);
  const int W = x.whole, R = x.rem, V = x.den;

  // Below 1 with a denominator of 9 or more, x is always followed by an addition.
  const bool add = random.InRange(0, 1) == 0 || (W == 0 && V > 8);
  // From a large V the third denominator is V's largest proper divisor, so it shares a factor.
  const bool derived = add ? V >= (t.subtract ? 10 : 11) : (W == 1 && V >= 10);
  MixedNumber c;
  if (derived) {
    c.den = LargestProperDivisor(V);
    c.num = random.InRange(1, c.den - 1);
  } else if (!add && W == 0) {
    // A subtracted fraction is drawn until it lies below x, so the answer is never 0.
    do {
      c.den = random.InRange(2, 10);
      c.num = random.InRange(1, c.den - 1);
    } while (!(c.num * V < R * c.den));
  } else {
    c = DrawProperFraction(random, 10);
  }
  ReduceFraction(c);

  const int p = (V * W + R) * c.den, q = c.num * V;
  WriteFractionSum(Question(t) + (add ? kPlus : kMinus) + CodedFraction(c), add ? p + q : p - q,
                   V * c.den);
}

}  // namespace generators
