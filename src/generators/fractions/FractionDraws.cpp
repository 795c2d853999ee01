/*
 * Draws the operands of the fraction sums. A denominator is settled before the numerator that has
 * to lie under it, and the fraction is then reduced. A second operand can depend on the first, its
 * denominator matched to, bounded by or built on the first one's, so that the working stays small
 * or cancels.
 */
#include "generators/fractions/FractionDraws.h"

namespace generators {

// Keeps 11 and 12 from meeting, which would need a common denominator of 132; a first of 0 leaves
// second unchanged.
int MatchElevenTwelve(int first, int second) {
  if (first == 11 && second == 12) return 11;
  if (first == 12 && second == 11) return 12;
  return second;
}

// At least 1 above the second whole part, so with proper fraction parts the difference is
// positive.
int RaiseFirstWhole(int secondWhole, platform::Random& random) {
  return secondWhole + random.InRange(1, 5);
}

MixedNumber DrawProperFraction(platform::Random& random, int maxDen) {
  MixedNumber f;
  f.den = random.InRange(2, maxDen);
  f.num = random.InRange(1, f.den - 1);
  ReduceFraction(f);
  return f;
}

MixedNumber DrawMixedNumber(platform::Random& random, int partner, int* drawnDen, int maxWhole,
                            int maxDen) {
  MixedNumber m;
  m.whole = random.InRange(0, maxWhole);
  m.den = MatchElevenTwelve(partner, random.InRange(2, maxDen));
  // Reported before reduction: 6/12 reports 12 although it becomes 1/2, and a partner drawn as 11
  // then turns into 12.
  if (drawnDen) *drawnDen = m.den;
  m.num = random.InRange(1, m.den - 1);
  ReduceFraction(m);
  return m;
}

MixedNumber DrawBoundedMixedNumber(platform::Random& random) {
  MixedNumber m;
  m.whole = random.InRange(0, 12);
  // Whole parts 11 and 12 give the range 2 ... 1, whose draw is 2: the operand is then W 1/2.
  m.den = m.whole <= 1 ? random.InRange(2, 12) : random.InRange(2, 20 / m.whole);
  m.num = random.InRange(1, m.den - 1);
  ReduceFraction(m);
  return m;
}

MixedNumber DrawMultiplier(platform::Random& random, const MixedNumber& first) {
  MixedNumber m;
  if (random.InRange(0, 1) == 0) {
    m.den = random.InRange(2, 20 / first.den);
    m.whole = random.InRange(0, 20 / m.den);
    m.num = random.InRange(1, m.den - 1);
  } else {
    // The pair is drawn again while d divides first.den x t: the factor is never whole.
    do {
      // The numerator is a multiple of first.den, so that denominator cancels in the product.
      const int product = first.den * random.InRange(2, 8);
      m.den = random.InRange(2, 12);
      m.whole = product / m.den;
      m.num = product % m.den;
    } while (m.num == 0);
  }
  ReduceFraction(m);
  return m;
}

MixedNumber DrawDivisor(platform::Random& random, const MixedNumber& dividend) {
  MixedNumber m;
  if (random.InRange(0, 1) == 0) {
    m.den = random.InRange(2, 12);
    m.whole = random.InRange(0, 20 / m.den);
    m.num = random.InRange(1, m.den - 1);
    ReduceFraction(m);
  } else {
    m.den = dividend.den * random.InRange(2, 6);
    m.whole = m.den > 10 ? random.InRange(0, 3) : random.InRange(0, 8);
    const int k = SmallestProperFactor(dividend.Improper());
    m.num = m.den > 12 ? random.InRange(1, 12) : random.InRange(1, m.den - 1);
    // Moves the improper numerator to a multiple of k, upwards if there is room, so k cancels. For
    // 9/4 (k = 3) and a drawn 1 2/8, 10 leaves r = 1, and the numerator 2 becomes 4: 12/8.
    if (k != 0 && !Divides(k, m.Improper())) {
      const int r = m.Improper() % k;
      if (m.num < m.den - r - 1)
        m.num += k - r;
      else if (r < m.num)
        m.num -= r;
      if (m.num > m.den) {
        m.whole += m.num / m.den;
        m.num %= m.den;
      }
    }
    ReduceFraction(m);
  }
  // A numerator moved onto its denominator has just been reduced to 1/1: the divisor becomes
  // its whole part and one half.
  if (m.num == m.den) ++m.den;
  return m;
}

void RaiseFirstDenominator(int& a, int& b) {
  for (int k = a; k >= 2; --k)
    if (Divides(k, a) && Divides(k, b)) ++b;
  // Raising b can bring back a factor already passed: 6/8 becomes 6/9 at k = 2, and this makes it
  // 2/3.
  ReduceFraction(a, b);
}

}  // namespace generators
