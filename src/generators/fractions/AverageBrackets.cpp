// Average level, "Miscellaneous": the sum or the difference of two mixed numbers in brackets,
// multiplied by a third number, divided by it or dividing it, or (a difference only) subtracted
// from it. Except for a bracket of small numerator and denominator the third number is built
// from divisors of the bracket's numerator and denominator, so the answer cancels down.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// A found divisor f (2 or more) scaled: f x (1 ... 3) when it is 2 or 3, f itself otherwise.
int Scaled(platform::Random& random, int f) { return f < 4 ? f * random.InRange(1, 3) : f; }

// The third number from an improper numerator X over D3; a split that gives exactly 1 makes 2.
MixedNumber Split(int X, int D3) {
  MixedNumber c;
  c.den = D3;
  c.whole = X / D3;
  c.num = X % D3;
  if (c.whole == 1 && c.num == 0) c.whole = 2;
  return c;
}

// A third number drawn freely: whole part 0 ... 8, denominator 2 ... 12, numerator under it.
MixedNumber Free(platform::Random& random) {
  MixedNumber c;
  c.whole = random.InRange(0, 8);
  c.den = random.InRange(2, 12);
  c.num = random.InRange(1, c.den - 1);
  return c;
}

void BracketSum(bool difference) {
  platform::Random random;
  MixedNumber a = DrawMixedNumber(random, 0, nullptr, 10, 10);
  const MixedNumber b = DrawMixedNumber(random, 0, nullptr, 10, 10);
  if (difference && a.whole <= b.whole) a.whole = RaiseFirstWhole(b.whole, random);
  int SN = a.Improper() * b.den + (difference ? -1 : 1) * b.Improper() * a.den;
  int SD = a.den * b.den;
  ReduceFraction(SN, SD);
  const int SW = SN / SD;
  const int p = SmallestProperFactor(SN), L = LargestProperFactor(SN), q = LargestProperFactor(SD);

  enum class Op { Multiply, Subtract, Divide };
  Op op = random.InRange(0, 1) == 0 ? Op::Multiply : Op::Divide;
  // Only a small difference is subtracted from the third number.
  if (difference && op == Op::Divide && SW < 8 && SD < 8) op = Op::Subtract;
  // A sum's bracket is the divisor below a numerator of 50, a difference's below 40.
  const int divisorBelow = difference ? 40 : 50;

  MixedNumber c;
  if (op == Op::Multiply) {
    if (SN < 12 && SD < 10) {
      c = Free(random);
    } else if (SD < 10) {
      const int r = random.InRange(1, 3);
      c.den = L == 0 ? 2 * r : L;
      c.num = random.InRange(1, c.den - 1);
      c.whole = random.InRange(0, 3);
    } else if (SN < 12) {
      c.num = q;
      c.den = random.InRange(q + 1, q + 2);
    } else {
      const int D3 = p == 0 ? 2 : Scaled(random, p);
      c = Split(q, D3);
    }
  } else if (op == Op::Subtract) {
    // Above the bracket's whole part plus 1, so above the bracket.
    c.whole = SW + random.InRange(1, 8);
    c.den = SD < 7 ? random.InRange(2, 10) : 7 * random.InRange(1, 3);
    c.num = random.InRange(1, c.den - 1);
  } else if (SN < divisorBelow && SD < 10 && SN < 12) {
    c = Free(random);
  } else if (SN < divisorBelow) {
    const int X = p == 0 ? SN : Scaled(random, p);
    c = Split(X, q == 0 ? 2 : Scaled(random, q));
  } else {
    const int X = p == 0 ? 2 : Scaled(random, p);
    c = Split(X, q == 0 ? SD : Scaled(random, q));
  }
  ReduceFraction(c);

  const QString bracket = CodedFraction(a) + (difference ? kMinus : kPlus) + CodedFraction(b);
  const QString third = CodedFraction(c);
  const int CN = c.Improper();
  switch (op) {
    case Op::Multiply:
      if (random.InRange(0, 1) == 0)
        return WriteFractionSum("(" + bracket + ")" + kTimes + third, SN * CN, SD * c.den);
      return WriteFractionSum(third + kTimes + "(" + bracket + ")", SN * CN, SD * c.den);
    case Op::Subtract:
      return WriteFractionSum(third + kMinus + "(" + bracket + ")", CN * SD - SN * c.den,
                              SD * c.den);
    case Op::Divide:
      if (SN < divisorBelow)
        return WriteFractionSum(third + kDivide + "(" + bracket + ")", SD * CN, SN * c.den);
      return WriteFractionSum("(" + bracket + ")" + kDivide + third, SN * c.den, SD * CN);
  }
}

}  // namespace

void MiscBracketAdd() { BracketSum(false); }

void MiscBracketSubt() { BracketSum(true); }

}  // namespace generators
