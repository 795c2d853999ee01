// Advanced level: products and quotients of two mixed numbers, at least one written negative,
// alone or with a positive third number added or subtracted before or after them.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// The first operand, the second drawn on it (a multiplier or a divisor), and one of three sign
// patterns: both negative (a positive result), the second negative, or the first negative.
struct SignedPair {
  MixedNumber a, b;
  bool divide = false;
  bool negativeFirst = false, negativeSecond = false;
  int num = 0, den = 1;  // the signed value, reduced
};

SignedPair DrawSignedPair(platform::Random& random, bool divide) {
  SignedPair s;
  s.divide = divide;
  s.a = DrawBoundedMixedNumber(random);
  s.b = divide ? DrawDivisor(random, s.a) : DrawMultiplier(random, s.a);
  const int pattern = random.InRange(0, 2);
  s.negativeFirst = pattern != 1;
  s.negativeSecond = pattern != 2;
  s.num = s.a.Improper() * (divide ? s.b.den : s.b.Improper());
  s.den = s.a.den * (divide ? s.b.Improper() : s.b.den);
  ReduceFraction(s.num, s.den);
  if (pattern != 0) s.num = -s.num;
  return s;
}

// The pair's text; bracketFirst puts a negative first operand in brackets too, as a sum of three
// numbers writes it. A negative second operand always stands in brackets.
QString PairText(const SignedPair& s, bool bracketFirst) {
  return FractionTermText(s.a, s.negativeFirst, bracketFirst && s.negativeFirst) +
         (s.divide ? kDivide : kTimes) + FractionTermText(s.b, s.negativeSecond, s.negativeSecond);
}

void PairAlone(bool divide) {
  platform::Random random;
  const SignedPair s = DrawSignedPair(random, divide);
  WriteFractionSum(PairText(s, false), s.num, s.den);
}

// The pair of value U/V with a positive third number: over V below 13 drawn freely (never 11
// against 12), over a larger V with V's largest proper divisor for its denominator and a whole
// part only under a denominator below 13. Then the order: 0 puts the pair first.
void PairWithThird(bool divide, bool subtract) {
  platform::Random random;
  const SignedPair s = DrawSignedPair(random, divide);
  const int U = s.num, V = s.den;
  MixedNumber c;
  if (V < 13) {
    c = DrawMixedNumber(random, V);
  } else {
    c.den = LargestProperDivisor(V);
    c.num = random.InRange(1, c.den - 1);
    if (c.den < 13) c.whole = random.InRange(0, 3);
    ReduceFraction(c);
  }
  const QString pair = PairText(s, true), third = CodedFraction(c), op = subtract ? kMinus : kPlus;
  const int x = U * c.den, y = c.Improper() * V;
  if (random.InRange(0, 1) == 0)
    WriteFractionSum(pair + op + third, subtract ? x - y : x + y, V * c.den);
  else
    WriteFractionSum(third + op + pair, subtract ? y - x : x + y, V * c.den);
}

}  // namespace

void AdvanceMulti() { PairAlone(false); }
void AdvanceDivide() { PairAlone(true); }
void AdvMiscMultiAdd() { PairWithThird(false, false); }
void AdvMiscMultiSub() { PairWithThird(false, true); }
void AdvMiscDivAdd() { PairWithThird(true, false); }
void AdvMiscDivSub() { PairWithThird(true, true); }

}  // namespace generators
