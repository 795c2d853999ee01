// (a1x + b1)/d1 ± (a2x + b2)/d2 as one fraction over d1·d2 in lowest terms, a common factor of
// its numerator set before a bracket, and a mixed number when the letter cancels.

#include <cstdlib>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/BinomialOperands.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

void L910Level1Sums2() {
  using namespace Module1;
  using namespace algfrac;
  const int n = N;
  platform::Random random;
  const BinomialOperands o = DrawBinomialOperands(random, BinomialPlace::Numerator, n);
  const int sign = o.add ? 1 : -1;
  int P = o.d2 * o.a1 + sign * o.d1 * o.a2;
  int R = o.d2 * o.b1 + sign * o.d1 * o.b2;
  int D = o.d1 * o.d2;

  const int p = std::abs(P);
  const int r = std::abs(R);
  if (P == 0) {
    ReduceByCommonFactor(r <= D ? r : D, {&R, &D});
  } else if (R == 0) {
    ReduceByCommonFactor(p <= D ? p : D, {&P, &D});
  } else {
    const int start = r < p ? r : p;
    ReduceByCommonFactor(D < start ? D : start, {&P, &R, &D});
  }
  int m = 1;
  Ans1[n] = CombinedNumerator(P, R, m, o.letter);
  Ans2[n] = platform::Str(D);
  if (P == 0 && 1 < D && D < std::abs(R)) {
    tq1[n] = platform::Str(R / D);  // truncated toward zero: -7/2 is -3 and 1/2
    Ans1[n] = platform::Str(std::abs(R) % D);
  }
  Af1[n] = As1[n];
  Af2[n] = As2[n];
  Cf1[n] = Cs1[n];
  Cf2[n] = Cs2[n];
  PadFraction(n);
}

}  // namespace generators
