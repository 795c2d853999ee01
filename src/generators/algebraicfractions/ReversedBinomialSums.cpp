// (ax - c)/b and (dx + f)/(ce - aex), multiplied or divided: the second denominator is the first
// numerator reversed and multiplied by e, so they cancel and leave -(dx + f)/(be), its minus
// shown before the fraction or taken into the numerator written constant first.

#include <cstdlib>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using namespace algfrac;
using platform::Str;

QString Spaced(const QString& text) {
  return platform::ReplaceAll(text, QStringLiteral("-"), QStringLiteral(" - "));
}

QString Factored(int u, const QString& inner) {
  return u == 1 ? inner : Str(u) + QStringLiteral("(") + inner + QStringLiteral(")");
}

}  // namespace

void L910Level2Sums4() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const QChar x = PickLetter(random);
  Q[n] = random.InRange(1, 2) == 1 ? QStringLiteral("x") : QStringLiteral("\u00F7");
  const int a = random.InRange(1, 12);
  const int b = random.InRange(2, 12);
  int c = random.InRange(1, 12);
  const int d = random.InRange(1, 12);
  const int e = random.InRange(2, 5);
  int f = random.InRange(1, 12);
  if (a % b == 0 && c % b == 0) ++c;  // else the first fraction would lose its denominator
  if (d % e == 0 && f % e == 0) ++f;  // else e would cancel completely
  if (random.InRange(0, 1) == 0) f = -f;

  As1[n] = Spaced(Coefficient(a) + x + Str(-c));
  As2[n] = Str(b);
  Cs1[n] = BinomialText(d, x, f);
  int p = d;
  int q = f;
  const int g2 = ReduceByTrialDivision(TrialStart::KeepFactor, p, q);
  Cs2[n] = Spaced(Str(c * e) + Str(-a * e) + x);
  int u = g2;
  int v = b * e;
  ReduceByTrialDivision(TrialStart::Signed, u, v);

  // The value is -u(px + q)/v.
  if (q < 0) {
    const QString minusP = p == 1 ? QStringLiteral("-") : Str(-p);
    Ans1[n] = Factored(u, Spaced(Str(-q) + minusP + x));  // constant first: 3 - y
  } else {
    tq1[n] = QStringLiteral("\u2013 ");
    Ans1[n] = Factored(u, BinomialText(p, x, q));
  }
  Ans2[n] = Str(v);
  FinishFractionSum(n, &random);
}

}  // namespace generators
