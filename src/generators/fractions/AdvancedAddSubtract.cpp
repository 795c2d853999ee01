// Advanced level: two mixed numbers added or subtracted, either of them written negative (the
// second in brackets then). The sign pattern decides the question's form; where the value is a
// difference of the two sizes, equal whole parts are first made to differ, so that the answer is
// never 0.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

enum class Raise { None, First, Second };

// One sign pattern: which operands are written negative, and which whole part is raised when the
// two drawn whole parts are equal.
struct Pattern {
  bool negativeFirst;
  bool negativeSecond;
  Raise raise;
};

constexpr Pattern kAddPatterns[] = {
    {true, true, Raise::None},    // –A + (–B)
    {false, true, Raise::First},  // A + (–B)
    {true, false, Raise::First},  // –A + B
};

constexpr Pattern kSubtractPatterns[] = {
    {true, false, Raise::None},     // –A – B
    {false, true, Raise::None},     // A – (–B)
    {false, false, Raise::Second},  // A – B
    {true, true, Raise::First},     // –A – (–B)
};

void SignedSum(bool subtract) {
  platform::Random random;
  int drawnDen = 0;
  MixedNumber a = DrawMixedNumber(random, 0, &drawnDen);
  MixedNumber b = DrawMixedNumber(random, drawnDen);
  const Pattern& pattern =
      subtract ? kSubtractPatterns[random.InRange(0, 3)] : kAddPatterns[random.InRange(0, 2)];
  if (a.whole == b.whole) {
    if (pattern.raise == Raise::First) a.whole = RaiseFirstWhole(b.whole, random);
    if (pattern.raise == Raise::Second) b.whole = RaiseFirstWhole(a.whole, random);
  }
  const QString question = FractionTermText(a, pattern.negativeFirst, false) +
                           (subtract ? kMinus : kPlus) +
                           FractionTermText(b, pattern.negativeSecond, pattern.negativeSecond);
  const int x = (pattern.negativeFirst ? -1 : 1) * a.Improper() * b.den;
  const int y = (pattern.negativeSecond != subtract ? -1 : 1) * b.Improper() * a.den;
  WriteFractionSum(question, x + y, a.den * b.den);
}

}  // namespace

void AdvanceAdd() { SignedSum(false); }

void AdvanceSubtr() { SignedSum(true); }

}  // namespace generators
