// Case 4: three bracketed powers of one letter joined by " x " and " ÷ ", simplified to one
// coefficient and one power; the answer's coefficient always comes out whole.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

// The largest of 5, 4, 3, 2 that divides v (1 if none does; the callers' values always have one).
int DivisorSearch(long long v) {
  for (int e = 5; e >= 2; --e)
    if (v % e == 0) return e;
  return 1;
}

// The third outer coefficient of a sum whose third power multiplies.
int MultiplyingCoefficient(long long v, int low, platform::Random& random) {
  if (v > 100) return 1;
  if (v > 50) return 2;
  return low == 3 ? 3 : random.InRange(2, 5);
}

}  // namespace

void L8Case4Sums() {
  platform::Random random;
  const bool negatives = Module1::NveIndices == 1;
  const auto negated = [&](int v) { return SignByDraw(v, negatives, 1, random); };
  const QString letter = DrawIndexLetter(random);
  const bool timesFirst = random.InRange(0, 10) <= 4;

  int i1 = 0, p1 = 0, i2 = 0, p2 = 0, i3 = 0, p3 = 0, d3 = 1;
  bool secondDivides = false;
  BracketCoefficients k;
  if (timesFirst) {
    i1 = negated(random.InRange(2, 9));
    p1 = random.InRange(2, 5);
    i2 = negated(random.InRange(2, 9));
    p2 = random.InRange(2, 5);
    k = BracketProductCoefficients(p1, p2, random);
    secondDivides = k.V > 90 && i1 * p1 + i2 * p2 > 25;
    d3 = secondDivides ? DivisorSearch(k.V) : MultiplyingCoefficient(k.V, 3, random);
    i3 = ThirdIndexSign(random.InRange(2, 5), i1, i2, negatives, random);
    p3 = secondDivides ? random.InRange(2, 5) : random.InRange(2, 3);
  } else {
    i2 = negated(random.InRange(2, 5));
    p2 = random.InRange(2, 4);
    p1 = random.InRange(2, 4);
    if (negatives) {
      i1 = negated(random.InRange(2, 11));
    } else {
      // The dividend's index outweighs the divisor's; 11 always passes, since i2 x p2 <= 20.
      do {
        i1 = random.InRange(2, 11);
      } while (i1 * p1 <= i2 * p2);
    }
    k = BracketQuotientCoefficients(p1, p2, i2, random);
    secondDivides = k.V > 20 && i1 * p1 - i2 * p2 > 9;
    d3 = secondDivides ? DivisorSearch(k.V) : MultiplyingCoefficient(k.V, 2, random);
    if (secondDivides && !negatives)
      i3 = random.InRange(2, 3);
    else
      i3 = ThirdIndexSign(random.InRange(2, 5), i1, i2, negatives, random);
    p3 = random.InRange(2, 3);
  }

  const QString op1 = timesFirst ? kIndexTimes : kIndexDivide;
  const QString op2 = secondDivides ? kIndexDivide : kIndexTimes;
  const QString question = JoinFactors(
      {BracketText(k.d1, k.c1, {{letter, i1}}, p1), BracketText(k.d2, k.c2, {{letter, i2}}, p2),
       BracketText(d3, 1, {{letter, i3}}, p3)},
      {op1, op2});
  const int t12 = timesFirst ? i1 * p1 + i2 * p2 : i1 * p1 - i2 * p2;
  const int t = secondDivides ? t12 - i3 * p3 : t12 + i3 * p3;
  const long long coefficient = secondDivides ? k.V / d3 : k.V * d3;
  WriteIndexSum(question, AnswerText(coefficient, {{letter, t}}));
}

}  // namespace generators
