// Average level, "Miscellaneous": the product or the quotient of two mixed numbers with a third
// added or subtracted, without brackets, so that the product or quotient is worked first. A
// subtraction takes the larger value first, so every answer is positive.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// Adds or subtracts a third number to the product or quotient "a op b" of value PN/PD.
void WithThirdNumber(platform::Random& random, const QString& op, const MixedNumber& a,
                     const MixedNumber& b, int PN, int PD) {
  ReduceFraction(PN, PD);
  const int PW = PN / PD;

  enum class Form { ProductPlusC, CPlusProduct, CMinusProduct, ProductMinusC };
  const bool subtract = random.InRange(0, 1) == 1;
  bool cFirstInSubtraction = false;
  if (subtract) cFirstInSubtraction = random.InRange(0, 1) == 0 || PW == 0;

  // The third number C: over a small PD its whole part first and a free denominator (never 11
  // against 12); over a larger PD a denominator dividing PD, then the numerator, then a whole part
  // whose range depends on that denominator. C lies above the product when it stands first in a
  // subtraction and below it when it follows.
  const auto wholeOfC = [&](bool small, int dC) {
    if (!subtract) {
      if (small) return random.InRange(0, 12);
      return dC <= 12 ? random.InRange(0, 3) : 0;
    }
    if (!cFirstInSubtraction) return random.InRange(0, PW - 1);
    if (small) return PW < 12 ? random.InRange(PW + 1, 12) : random.InRange(PW + 1, PW + 5);
    return dC <= 12 ? random.InRange(PW + 1, PW + 3) : PW + 1;
  };
  MixedNumber c;
  if (PD <= 12) {
    c.whole = wholeOfC(true, 0);
    c.den = MatchElevenTwelve(PD, random.InRange(2, 12));
    c.num = random.InRange(1, c.den - 1);
  } else {
    c.den = LargestProperDivisor(PD);
    c.num = random.InRange(1, c.den - 1);
    c.whole = wholeOfC(false, c.den);
  }
  ReduceFraction(c);

  Form form = Form::ProductMinusC;
  if (!subtract)
    form = random.InRange(0, 1) == 0 ? Form::ProductPlusC : Form::CPlusProduct;
  else if (cFirstInSubtraction)
    form = Form::CMinusProduct;

  const QString product = CodedFraction(a) + op + CodedFraction(b), third = CodedFraction(c);
  const int p = PN * c.den, q = c.Improper() * PD;
  switch (form) {
    case Form::ProductPlusC:
      return WriteFractionSum(product + kPlus + third, p + q, PD * c.den);
    case Form::CPlusProduct:
      return WriteFractionSum(third + kPlus + product, p + q, PD * c.den);
    case Form::CMinusProduct:
      return WriteFractionSum(third + kMinus + product, q - p, PD * c.den);
    case Form::ProductMinusC:
      return WriteFractionSum(product + kMinus + third, p - q, PD * c.den);
  }
}

}  // namespace

void MiscMultiply() {
  platform::Random random;
  const MixedNumber a = DrawBoundedMixedNumber(random);
  const MixedNumber b = DrawMultiplier(random, a);
  WithThirdNumber(random, kTimes, a, b, a.Improper() * b.Improper(), a.den * b.den);
}

void MiscDivide() {
  platform::Random random;
  const MixedNumber a = DrawBoundedMixedNumber(random);
  const MixedNumber b = DrawDivisor(random, a);
  WithThirdNumber(random, kDivide, a, b, a.Improper() * b.den, a.den * b.Improper());
}

}  // namespace generators
