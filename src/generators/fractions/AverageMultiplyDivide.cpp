// Average level, "Multiplication and Division": two or three mixed numbers joined by x and ÷,
// worked from left to right. The second number is drawn so that the working stays small, and in
// half the sums so that it cancels against the first; a third number is built, where the first
// result is large, on one of its factors.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// The first two numbers and their operator, and their result as an unreduced fraction.
struct FirstTwo {
  MixedNumber a, b;
  bool divide = false;
  int num = 0, den = 1;
};

FirstTwo DrawFirstTwo(platform::Random& random) {
  FirstTwo t;
  t.a = DrawBoundedMixedNumber(random);
  t.divide = random.InRange(0, 1) == 1;
  t.b = t.divide ? DrawDivisor(random, t.a) : DrawMultiplier(random, t.a);
  t.num = t.a.Improper() * (t.divide ? t.b.den : t.b.Improper());
  t.den = t.a.den * (t.divide ? t.b.Improper() : t.b.den);
  return t;
}

QString Question(const FirstTwo& t) {
  return CodedFraction(t.a) + (t.divide ? kDivide : kTimes) + CodedFraction(t.b);
}

// A third number drawn freely: whole part 0 ... maxWhole, denominator lo ... hi, then the
// numerator under it.
MixedNumber Free(platform::Random& random, int maxWhole, int lo, int hi) {
  MixedNumber c;
  c.whole = random.InRange(0, maxWhole);
  c.den = random.InRange(lo, hi);
  c.num = random.InRange(1, c.den - 1);
  return c;
}

// The improper numerator T3 a built third number starts from: factor x InRange(lo, hi), or the
// factor alone, without a draw, when lo is 0.
struct Start {
  int factor;
  int lo = 0, hi = 0;
  int Draw(platform::Random& random) const {
    return lo == 0 ? factor : factor * random.InRange(lo, hi);
  }
};

// A third number built from T3 over a denominator drawn from lo ... hi: a denominator that
// divides T3 is raised by 1, and a pass whose fraction part is still 0 is made again, every draw
// afresh.
MixedNumber Built(platform::Random& random, const Start& t3, int lo, int hi) {
  MixedNumber c;
  do {
    const int t = t3.Draw(random);
    c.den = random.InRange(lo, hi);
    if (Divides(c.den, t)) ++c.den;
    c.whole = t / c.den;
    c.num = t % c.den;
  } while (c.num == 0);
  return c;
}

// The third number of MultiDivide2, by the two operators and the first result A/B in lowest
// terms (B = 1 for a whole number): its ranges shrink as A/B grows, and a divisor of a fraction
// or of a whole number of 20 or more, or a multiplier of a large fraction after a division, is
// built on a factor of A or B so that the factor cancels.
MixedNumber DrawThird(platform::Random& random, bool divide1, bool divide2, int A, int B) {
  const bool whole = B == 1;
  if (!divide1 && !divide2) {
    if (whole && A < 20) return Free(random, 12, 2, 12);
    if (whole) return Free(random, 5, 2, 12);
    if (A <= 50) return Free(random, 5, 2, B <= 10 ? 12 : 5);
    return Free(random, 3, 2, 3);
  }
  if (!divide1) {
    if (whole && A < 20) return Free(random, 10, 2, 10);
    if (whole) {
      const int g = SmallestProperFactor(A);
      return Built(random, g != 0 ? Start{g, 2, 12} : Start{1, 1, 12}, 2, 10);
    }
    const int g = LargestProperFactor(A);
    if (g != 0) {
      const Start t3 = B <= 20 ? Start{g, 2, 5} : B <= 30 ? Start{g, 1, 2} : Start{g};
      return Built(random, t3, 2, 9);
    }
    return Built(random, Start{1, 1, B <= 20 ? 10 : B <= 50 ? 6 : 3}, 2, 9);
  }
  if (!divide2) {
    if (whole && A < 20) return Free(random, 12, 2, 12);
    if (whole) return Free(random, 5, 2, 12);
    if (A <= 20) return Free(random, 5, 2, B <= 10 ? 12 : B <= 19 ? 5 : 3);
    const int g = LargestProperFactor(B);
    if (g != 0) return Built(random, Start{g, 1, g <= 50 ? 5 : 3}, 2, 7);
    return Built(random, Start{1, 1, A <= 50 ? 6 : 3}, 2, 3);
  }
  if (whole && A < 20) return Free(random, 10, 2, 10);
  if (whole) {
    const int g = SmallestProperFactor(A);
    return Built(random, g != 0 ? Start{g, 2, 5} : Start{1, 1, 10}, 2, 10);
  }
  const int g = LargestProperFactor(A);
  if (g != 0) {
    const Start t3 = B <= 10 ? Start{g, 2, 5} : B <= 20 ? Start{g, 1, 2} : Start{g};
    return Built(random, t3, 2, 9);
  }
  const Start t3 = B <= 20 ? Start{1, 1, 6} : B <= 30 ? Start{1, 1, 2} : Start{1};
  return Built(random, t3, 2, 9);
}

}  // namespace

void MultiDivide1() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  WriteFractionSum(Question(t), t.num, t.den);
}

void MultiDivide2() {
  platform::Random random;
  const FirstTwo t = DrawFirstTwo(random);
  int A = t.num, B = t.den;
  ReduceFraction(A, B);
  const bool divide2 = random.InRange(0, 1) == 1;
  MixedNumber c = DrawThird(random, t.divide, divide2, A, B);
  ReduceFraction(c);
  const int num = A * (divide2 ? c.den : c.Improper());
  const int den = B * (divide2 ? c.Improper() : c.den);
  WriteFractionSum(Question(t) + (divide2 ? kDivide : kTimes) + CodedFraction(c), num, den);
}

}  // namespace generators
