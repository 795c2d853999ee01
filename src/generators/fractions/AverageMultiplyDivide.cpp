// Average level, "Multiplication and Division": two or three mixed numbers joined by x and ÷,
// worked from left to right. The second number is drawn so that the working stays small, and in
// half the sums so that it cancels against the first; a third number is built, where the first
// result is large, on one of its factors.

#include <functional>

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

// A third number drawn freely: whole part 0 ... maxWhole, then its denominator (drawn by den()),
// then its numerator.
MixedNumber Free(platform::Random& random, int maxWhole, const std::function<int()>& den) {
  MixedNumber c;
  c.whole = random.InRange(0, maxWhole);
  c.den = den();
  c.num = random.InRange(1, c.den - 1);
  return c;
}

// A third number built from an improper numerator T3 (drawn by t3()) over a denominator drawn by
// den(): a denominator that divides T3 is raised by 1, and a pass whose fraction part is still 0
// is made again, every draw afresh.
MixedNumber Built(const std::function<int()>& t3, const std::function<int()>& den) {
  MixedNumber c;
  do {
    const int t = t3();
    c.den = den();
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
  const auto range = [&random](int lo, int hi) { return [&random, lo, hi] { return random.InRange(lo, hi); }; };
  const auto fixed = [](int v) { return [v] { return v; }; };
  const auto times = [&random](int g, int lo, int hi) {
    return [&random, g, lo, hi] { return g * random.InRange(lo, hi); };
  };
  const bool whole = B == 1;
  if (!divide1 && !divide2) {
    if (whole && A < 20) return Free(random, 12, range(2, 12));
    if (whole) return Free(random, 5, range(2, 12));
    if (A <= 50) return Free(random, 5, B <= 10 ? range(2, 12) : range(2, 5));
    return Free(random, 3, range(2, 3));
  }
  if (!divide1 && divide2) {
    if (whole && A < 20) return Free(random, 10, range(2, 10));
    if (whole) {
      const int g = SmallestProperFactor(A);
      return Built(g != 0 ? times(g, 2, 12) : range(1, 12), range(2, 10));
    }
    const int g = LargestProperFactor(A);
    if (g != 0)
      return Built(B <= 20 ? times(g, 2, 5) : B <= 30 ? times(g, 1, 2) : fixed(g), range(2, 9));
    return Built(B <= 20 ? range(1, 10) : B <= 50 ? range(1, 6) : range(1, 3), range(2, 9));
  }
  if (divide1 && !divide2) {
    if (whole && A < 20) return Free(random, 12, range(2, 12));
    if (whole) return Free(random, 5, range(2, 12));
    if (A <= 20)
      return Free(random, 5, B <= 10 ? range(2, 12) : B <= 19 ? range(2, 5) : range(2, 3));
    const int g = LargestProperFactor(B);
    if (g != 0) return Built(g <= 50 ? times(g, 1, 5) : times(g, 1, 3), range(2, 7));
    return Built(A <= 50 ? range(1, 6) : range(1, 3), range(2, 3));
  }
  if (whole && A < 20) return Free(random, 10, range(2, 10));
  if (whole) {
    const int g = SmallestProperFactor(A);
    return Built(g != 0 ? times(g, 2, 5) : range(1, 10), range(2, 10));
  }
  const int g = LargestProperFactor(A);
  if (g != 0)
    return Built(B <= 10 ? times(g, 2, 5) : B <= 20 ? times(g, 1, 2) : fixed(g), range(2, 9));
  return Built(B <= 20 ? range(1, 6) : B <= 30 ? range(1, 2) : fixed(1), range(2, 9));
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
