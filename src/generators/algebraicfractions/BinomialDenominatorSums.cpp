// d1/(a1x + b1) ± d2/(a2x + b2) as one fraction over the factored denominator F(..)(..): each
// binomial's own factor taken into F, F shortened by what the numerator shares with it, and a
// bracket that the numerator is a multiple of cancelled.

#include <cstdlib>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/BinomialOperands.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using namespace algfrac;
using platform::Str;

QString Bracket(int a, QChar letter, int b) {
  return QStringLiteral("(") + BinomialText(a, letter, b) + QStringLiteral(")");
}

// Takes the common factor of a·x + b out; returns it.
int TakeOutFactor(int& a, int& b) {
  return ReduceByCommonFactor(a < std::abs(b) ? a : std::abs(b), {&a, &b});
}

// F loses what it shares with the numerator P·x + R.
void ShortenWholeFactor(int& P, int& R, int& F) {
  const int p = std::abs(P);
  const int r = std::abs(R);
  if (P == 0 && F > 1) {
    ReduceByCommonFactor(r <= F ? r : F, {&R, &F});
  } else if (R == 0 && p > 1) {
    ReduceByCommonFactor(p <= F ? p : F, {&P, &F});
  } else {
    const int start = r < p ? r : p;
    ReduceByCommonFactor(F < start ? F : start, {&P, &R, &F});
  }
}

}  // namespace

void L910Level1Sums3() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  BinomialOperands o = DrawBinomialOperands(random, BinomialPlace::Denominator, n);
  const QChar x = o.letter;

  // The common denominator: d1(a2x + b2) ± d2(a1x + b1) over (a1x + b1)(a2x + b2).
  const int sign = o.add ? 1 : -1;
  int P = o.a2 * o.d1 + sign * o.a1 * o.d2;
  int R = o.b2 * o.d1 + sign * o.b1 * o.d2;
  const int f1 = TakeOutFactor(o.a1, o.b1);
  const int f2 = TakeOutFactor(o.a2, o.b2);
  const QString bracket1 = Bracket(o.a1, x, o.b1);
  const QString bracket2 = Bracket(o.a2, x, o.b2);
  int F = f1 * f2;
  ShortenWholeFactor(P, R, F);
  Ans2[n] = Str(F) + bracket1 + bracket2;

  // The numerator; a multiple of the first bracket cancels it (the brackets are then equal).
  const bool twoTerms = P != 0 && R != 0;
  int m = 1;
  Ans1[n] = CombinedNumerator(P, R, m, x);
  if (twoTerms) {
    const QString own = Bracket(std::abs(P), x, (P < 0) == (R < 0) ? std::abs(R) : -std::abs(R));
    if (own == bracket1) {
      if (P < 0 && R < 0)
        Ans1[n] = m == 1 ? QStringLiteral("\u20131") : Str(-m);
      else
        Ans1[n] = Str(P < 0 ? -m : m);
      Ans2[n] = Str(F) + bracket2;
    }
  }

  // A whole factor 1 is not written.
  if (platform::Left(Ans2[n], 2) == QStringLiteral("1(")) Ans2[n] = platform::Mid(Ans2[n], 2);
  Af1[n] = As2[n];
  Af2[n] = As1[n];
  Cf1[n] = Cs2[n];
  Cf2[n] = Cs1[n];
  PadFraction(n);
}

}  // namespace generators
