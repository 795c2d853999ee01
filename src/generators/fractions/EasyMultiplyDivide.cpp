// Easy level, "Multiplication and Division": two or three proper fractions joined by x and ÷,
// worked from left to right. The second fraction is drawn so that the working stays small or
// cancels against the first; the third is built, in most cases, to share a factor with the
// result of the first two.

#include "generators/fractions/FractionDraws.h"
#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"

namespace generators {

namespace {

// The first fraction: denominator 2 ... maxDen, numerator under it, the denominator raised past
// common factors and the fraction reduced.
MixedNumber DrawFirst(platform::Random& random, int maxDen) {
  MixedNumber f;
  f.den = random.InRange(2, maxDen);
  f.num = random.InRange(1, f.den - 1);
  RaiseFirstDenominator(f.num, f.den);
  return f;
}

// A second factor that is the fraction part of b x m / d for drawn m and d, drawn again while
// the fraction part is 0.
MixedNumber CancellingFactor(platform::Random& random, int b) {
  MixedNumber f;
  do {
    const int m = random.InRange(2, 8);
    f.den = random.InRange(2, 12);
    f.num = b * m % f.den;
  } while (f.num == 0);
  return f;
}

// The second fraction, by the operator and a form draw: a product's factor is bounded
// (b x d <= productBound) or cancelling; a quotient's divisor is free (denominator up to
// freeDivisorDen) or over b x m, m from 2 ... maxM, its numerator up to d - 1 or at most capNum.
MixedNumber DrawSecond(platform::Random& random, bool divide, int b, int productBound,
                       int freeDivisorDen, int maxM, int capNum) {
  MixedNumber f;
  const bool form1 = random.InRange(0, 1) == 1;
  if (!divide && !form1) {
    f.den = random.InRange(2, productBound / b);
    f.num = random.InRange(1, f.den - 1);
  } else if (!divide) {
    f = CancellingFactor(random, b);
  } else if (!form1) {
    f.den = random.InRange(2, freeDivisorDen);
    f.num = random.InRange(1, f.den - 1);
  } else {
    f.den = b * random.InRange(2, maxM);
    f.num = f.den <= 12 ? random.InRange(1, f.den - 1) : random.InRange(1, capNum);
  }
  ReduceFraction(f);
  return f;
}

// The third fraction e/f of EzMultiDivide2 by the two operators and the first result u/v in
// lowest terms (v = 1 for a whole number).
MixedNumber DrawThird(platform::Random& random, bool divide1, bool divide2, int u, int v) {
  MixedNumber t;
  const auto freeUnder = [&](int lo, int hi) {  // f drawn first, e under it
    t.den = random.InRange(lo, hi);
    t.num = random.InRange(1, t.den - 1);
  };
  const auto above = [&](int e, int lo, int hi) {  // e given, f from e + lo ... e + hi
    t.num = e;
    t.den = random.InRange(e + lo, e + hi);
  };
  if (!divide1 && !divide2) {
    if (v <= 10) {
      freeUnder(2, 12);
    } else {
      const int e = SmallestProperFactor(v);
      above(e != 0 ? e : v, 1, 3);
    }
  } else if (!divide1) {
    if (SmallestProperFactor(u) != 0) {
      const int s = LargestProperFactor(u);
      const int m = v <= 20 ? random.InRange(2, 5) : v <= 30 ? random.InRange(1, 2) : 1;
      above(s * m, 1, 3);
    } else if (const int s = SmallestProperFactor(v); s != 0) {
      t.den = s * random.InRange(1, 3);
      t.num = random.InRange(1, t.den - 1);
    } else if (v <= 15) {
      above(random.InRange(1, 10), 1, 6);
    } else {
      above(random.InRange(1, 6), 1, 4);
    }
  } else if (!divide2) {
    if (v == 1) {
      freeUnder(2, 12);
    } else if (u <= 20) {
      freeUnder(2, v <= 10 ? 12 : v <= 19 ? 5 : 3);
    } else {
      const int e = LargestProperFactor(v);
      above(e != 0 ? e : v, 1, 3);
    }
  } else if (v == 1 && u < 20) {
    freeUnder(2, 10);
  } else if (v == 1) {
    // The smallest factor of u divides the whole quotient, so the answer is whole.
    const int e = SmallestProperFactor(u);
    above(e != 0 ? e : u, 1, 3);
  } else if (SmallestProperFactor(u) != 0) {
    const int s = LargestProperFactor(u);
    const int m = v <= 5 ? random.InRange(2, 3) : v <= 10 ? random.InRange(1, 2) : 1;
    if (v <= 10) {
      above(s * m, 1, 3);
    } else if (v <= 20) {
      above(s * m, 1, 2);
    } else {
      t.num = s * m;
      t.den = t.num + 1;
    }
  } else if (v <= 20) {
    above(random.InRange(1, 4), 1, 6);
  } else if (v <= 30) {
    above(random.InRange(1, 2), 1, 4);
  } else {
    t.num = 1;
    t.den = random.InRange(2, 3);
  }
  ReduceFraction(t);
  return t;
}

// The value of x op y over the product of the pieces, not reduced.
void Combine(bool divide, const MixedNumber& x, const MixedNumber& y, int& num, int& den) {
  num = x.num * (divide ? y.den : y.num);
  den = x.den * (divide ? y.num : y.den);
}

}  // namespace

void EzMultiDivide1() {
  platform::Random random;
  const MixedNumber a = DrawFirst(random, 15);
  const bool divide = random.InRange(0, 1) == 1;
  const MixedNumber c = DrawSecond(random, divide, a.den, 60, 12, 6, 12);
  int p = 0, q = 1;
  Combine(divide, a, c, p, q);
  WriteFractionSum(CodedFraction(a) + (divide ? kDivide : kTimes) + CodedFraction(c), p, q);
}

void EzMultiDivide2() {
  platform::Random random;
  const MixedNumber a = DrawFirst(random, 11);
  const bool divide1 = random.InRange(0, 1) == 1;
  const MixedNumber c = DrawSecond(random, divide1, a.den, 40, 10, 4, 10);
  int u = 0, v = 1;
  Combine(divide1, a, c, u, v);
  ReduceFraction(u, v);
  const bool divide2 = random.InRange(0, 1) == 1;
  const MixedNumber e = DrawThird(random, divide1, divide2, u, v);
  int p = 0, q = 1;
  Combine(divide2, MixedNumber{0, u, v}, e, p, q);
  WriteFractionSum(CodedFraction(a) + (divide1 ? kDivide : kTimes) + CodedFraction(c) +
                       (divide2 ? kDivide : kTimes) + CodedFraction(e),
                   p, q);
}

}  // namespace generators
