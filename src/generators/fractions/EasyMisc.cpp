// Easy level, "Miscellaneous": the product or quotient of two proper fractions with a third
// added or subtracted, without brackets, so that the product or quotient is worked first. A
// subtraction takes the larger value first: the answer is never negative, and 0 only when the
// two values are equal.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// Joins the product or quotient text "ab" of value g/h (lowest terms) and the third fraction e:
// an addition in the order of one more draw (0: the product first), or a subtraction with the
// larger value first and, for equal values, the product first.
void WithThird(const QString& ab, int g, int h, const MixedNumber& e, bool subtract,
               platform::Random& random) {
  const QString third = CodedFraction(e);
  const int p = g * e.den, q = e.num * h;
  if (!subtract) {
    if (random.InRange(0, 1) == 0) return WriteFractionSum(ab + kPlus + third, p + q, h * e.den);
    return WriteFractionSum(third + kPlus + ab, p + q, h * e.den);
  }
  if (q > p) return WriteFractionSum(third + kMinus + ab, q - p, h * e.den);
  WriteFractionSum(ab + kMinus + third, p - q, h * e.den);
}

// The third fraction from a value whose denominator h is at least the limit: its denominator is
// h's largest proper divisor (h itself when prime), its numerator drawn under it.
MixedNumber FromDenominator(platform::Random& random, int h) {
  MixedNumber e;
  e.den = LargestProperDivisor(h);
  e.num = random.InRange(1, e.den - 1);
  ReduceFraction(e);
  return e;
}

}  // namespace

void EzMiscMultiply() {
  platform::Random random;
  MixedNumber a;
  a.den = random.InRange(2, 11);
  a.num = random.InRange(1, a.den - 1);
  RaiseFirstDenominator(a.num, a.den);

  MixedNumber c;
  if (random.InRange(0, 1) == 0) {
    c.den = random.InRange(2, 40 / a.den);
    c.num = random.InRange(1, c.den - 1);
  } else {
    do {
      const int m = random.InRange(2, 8);
      c.den = random.InRange(2, 12);
      c.num = a.den * m % c.den;
    } while (c.num == 0);
  }
  ReduceFraction(c);

  int g = a.num * c.num, h = a.den * c.den;
  ReduceFraction(g, h);
  const bool subtract = random.InRange(0, 1) == 1;
  const MixedNumber e =
      h < (subtract ? 13 : 11) ? DrawProperFraction(random, 10) : FromDenominator(random, h);
  WithThird(CodedFraction(a) + kTimes + CodedFraction(c), g, h, e, subtract, random);
}

void EzMiscDivide() {
  platform::Random random;
  MixedNumber a;
  a.den = random.InRange(2, 10);
  a.num = random.InRange(1, a.den - 1);
  RaiseFirstDenominator(a.num, a.den);

  MixedNumber c;
  if (random.InRange(0, 1) == 0) {
    c = DrawProperFraction(random, 10);
  } else {
    c.den = a.den * random.InRange(2, 4);
    c.num = random.InRange(1, c.den - 1);
    ReduceFraction(c);
  }

  int u = a.num * c.den, v = a.den * c.num;
  ReduceFraction(u, v);
  const bool subtract = random.InRange(0, 1) == 1;
  MixedNumber e;
  if (v >= 10)
    e = FromDenominator(random, v);
  else
    e = DrawProperFraction(random, u / v > 2 ? 4 : 8);
  WithThird(CodedFraction(a) + kDivide + CodedFraction(c), u, v, e, subtract, random);
}

}  // namespace generators
