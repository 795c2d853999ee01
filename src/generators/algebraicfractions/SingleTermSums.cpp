// Sums and differences of two fractions in one letter with single terms: the letter beside the
// numerators (3a/4 + a/6) or beside the denominators (5/6p – 1/4p).

#include <cstdlib>
#include <utility>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using namespace algfrac;
using platform::Str;

// A proper fraction's numbers: numerator below denominator, never equal.
void DrawProper(platform::Random& random, int& a, int& d) {
  a = random.InRange(1, 12);
  d = random.InRange(2, 12);
  if (d < a) std::swap(a, d);
  if (a == d) ++d;
}

}  // namespace

void L910Level1Sums1() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const QChar L = PickLetter(random);
  const bool add = random.InRange(1, 2) == 1;
  Q[n] = add ? QStringLiteral("+") : QStringLiteral("\u2013");
  int a1 = 0, d1 = 0, a2 = 0, d2 = 0;
  DrawProper(random, a1, d1);
  DrawProper(random, a2, d2);
  if (a1 == a2 && d1 == d2) ++d1;
  ReduceByCommonFactor(a1, {&a1, &d1});
  ReduceByCommonFactor(a2, {&a2, &d2});
  // Two fractions equal only after reduction (2/3 and 4/6): the first is changed once more and
  // may then stand unreduced (2/4).
  if (a1 == a2 && d1 == d2) ++d1;
  int num = add ? a1 * d2 + a2 * d1 : a1 * d2 - a2 * d1;
  int den = d1 * d2;
  ReduceByCommonFactor(std::abs(num) < std::abs(den) ? std::abs(num) : std::abs(den), {&num, &den});

  const QString letter(L);
  if (random.InRange(1, 2) == 1) {  // the letter beside the numerators
    As1[n] = Coefficient(a1) + letter;
    As2[n] = Str(d1);
    Cs1[n] = Coefficient(a2) + letter;
    Cs2[n] = Str(d2);
    Ans1[n] = num == -1 ? QStringLiteral("-") + letter : Coefficient(num) + letter;
    Ans2[n] = Str(den);
  } else {  // the letter beside the denominators
    As1[n] = Str(a1);
    As2[n] = Str(d1) + letter;
    Cs1[n] = Str(a2);
    Cs2[n] = Str(d2) + letter;
    Ans1[n] = Str(num);
    Ans2[n] = Coefficient(den) + letter;
  }
  Q1[n] = As1[n] + QStringLiteral("/") + As2[n] + Q[n] + Cs1[n] + QStringLiteral("/") + Cs2[n];
  Af1[n] = As1[n];
  Af2[n] = As2[n];
  Cf1[n] = Cs1[n];
  Cf2[n] = Cs2[n];
  PadFraction(n);
}

}  // namespace generators
