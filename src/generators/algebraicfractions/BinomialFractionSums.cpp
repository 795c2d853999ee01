// (a1x + b1)/(a2x + b2) and (cx + d)/(m(a1x + b1)), multiplied or divided: the first numerator
// cancels against the second denominator, leaving (cx + d)/(m(a2x + b2)) with the common factors
// of both binomials before brackets; when those binomials are equal too, a number remains.

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using namespace algfrac;
using platform::Str;

// n(px + q) as the answer writes one side: the number and the brackets only for n above 1.
QString Side(int n, int p, QChar x, int q) {
  const QString binomial = BinomialText(p, x, q);
  return n == 1 ? binomial : Str(n) + QStringLiteral("(") + binomial + QStringLiteral(")");
}

}  // namespace

void L910Level2Sums5() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const QChar x = PickLetter(random);
  Q[n] = random.InRange(1, 2) == 1 ? QStringLiteral("x") : QStringLiteral("\u00F7");
  const int a1 = random.InRange(1, 12);
  const int a2 = random.InRange(2, 12);
  int b1 = random.InRange(1, 12);
  if (a1 == b1 && a1 == a2) ++b1;
  int c = random.InRange(1, 12);
  const int m = random.InRange(2, 5);
  int d = random.InRange(1, 12);
  if (c == d && c == m) ++d;
  int b2 = random.InRange(1, 12);
  if (b2 == b1 && a1 == a2) ++b2;  // the first fraction is never 1
  if (random.InRange(0, 1) == 0) b1 = -b1;
  if (random.InRange(0, 1) == 0) b2 = -b2;
  if (c % m == 0 && d % m == 0) ++d;  // else m would cancel completely
  if (random.InRange(0, 1) == 0) d = -d;
  if (random.InRange(1, 5) == 1) {  // the second numerator a multiple of the first denominator
    const int k = random.InRange(1, 6);
    c = k * a2;
    d = k * b2;
  }

  As1[n] = BinomialText(a1, x, b1);
  As2[n] = BinomialText(a2, x, b2);
  int p2 = a2;
  int q2 = b2;
  const int f2 = ReduceByTrialDivision(TrialStart::KeepFactor, p2, q2);
  Cs1[n] = BinomialText(c, x, d);
  int p3 = c;
  int q3 = d;
  const int f3 = ReduceByTrialDivision(TrialStart::KeepFactor, p3, q3);
  Cs2[n] = BinomialText(a1 * m, x, b1 * m);

  // The value f3(p3x + q3)/(m·f2(p2x + q2)), with f3 over m·f2 in lowest terms.
  int u = f3;
  int v = m * f2;
  ReduceByTrialDivision(TrialStart::Signed, u, v);
  if (p3 == p2 && q3 == q2) {  // the binomials cancel as well
    if (v < u && v > 1) {
      tq1[n] = Str(u / v);
      Ans1[n] = Str(u % v);
    } else {
      Ans1[n] = Str(u);
    }
    Ans2[n] = Str(v);
  } else {
    Ans1[n] = Side(u, p3, x, q3);
    Ans2[n] = Side(v, p2, x, q2);
  }
  FinishFractionSum(n, &random);
}

}  // namespace generators
