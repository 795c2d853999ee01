#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "platform/Random.h"

namespace generators::indices {

namespace {

// An inner coefficient for an outer index p; the larger p, the smaller the coefficient, so that
// its power stays readable. `low` is 1 where the coefficient may be absent, 2 where it must show.
int InnerByPower(int p, int low, platform::Random& random) {
  if (p == 2) return random.InRange(low, 10);
  if (p == 3) return random.InRange(low, 5);
  return random.InRange(low, 3);
}

}  // namespace

BracketCoefficients BracketProductCoefficients(int p1, int p2, platform::Random& random) {
  BracketCoefficients k;
  k.c1 = InnerByPower(p1, 1, random);
  if (k.c1 == 1) k.c2 = InnerByPower(p2, 2, random);
  k.G = WholePower(k.c1, p1) * WholePower(k.c2, p2);
  if (k.G < 10) {
    k.d1 = random.InRange(2, 5);
    k.d2 = random.InRange(2, 5);
  } else if (k.G < 20) {
    k.d1 = random.InRange(2, 3);
    k.d2 = random.InRange(2, 3);
  } else if (k.G < 101) {  // 100 still gets one outer coefficient
    if (random.InRange(0, 1) == 0)
      k.d1 = random.InRange(2, 3);
    else
      k.d2 = random.InRange(2, 3);
  }
  k.V = k.G * k.d1 * k.d2;
  return k;
}

BracketCoefficients BracketQuotientCoefficients(int p1, int p2, int i2, platform::Random& random) {
  BracketCoefficients k;
  k.c2 = p2 == 2 ? random.InRange(2, 5) : random.InRange(1, 3);
  if (k.c2 == 1) {
    k.c1 = p1 == 2 ? random.InRange(1, 5) : p1 == 3 ? random.InRange(1, 4) : random.InRange(1, 3);
  } else {
    const int r = i2 == 2 ? random.InRange(1, 3) : random.InRange(1, 2);
    // With p1 below p2 the dividend's coefficient grows as a power of the divisor's, so that
    // c1^p1 stays a multiple of c2^p2.
    k.c1 = static_cast<int>(r * WholePower(k.c2, p1 < p2 ? p2 - p1 + 1 : 1));
  }
  k.G = WholePower(k.c2, p2);
  if (k.G < 10) {
    k.d2 = random.InRange(2, 3);
    k.d1 = k.d2 * random.InRange(2, 5);
  } else {
    k.d2 = 1;
    k.d1 = random.InRange(1, 3);
  }
  k.V = (Fraction(k.d1) * Fraction::Power(k.c1, p1) / (Fraction(k.d2) * Fraction(k.G))).Num();
  return k;
}

}  // namespace generators::indices
