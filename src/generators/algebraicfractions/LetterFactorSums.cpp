// (ax + b)/(d·u·v) and u(cx + e)/(m(ax + b)), multiplied or divided: the binomial ax + b and the
// letter u cancel, leaving (cx + e)/(d·m·v) with the common factor of cx + e before a bracket.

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

// u(cx + e) multiplied out: the number of the constant term is left out where it is 1 or -1 and
// the letter u carries the term (3rs + s, 3rs - s).
QString LetterTimesBinomial(int c, QChar x, const QString& u, int e) {
  QString constant;
  if (e == 1)
    constant = u.isEmpty() ? QStringLiteral(" + 1") : QStringLiteral(" + ");
  else if (e == -1)
    constant = u.isEmpty() ? Str(e) : QStringLiteral("-");
  else
    constant = e > 0 ? QStringLiteral(" + ") + Str(e) : Str(e);
  return Spaced(Coefficient(c) + x + u + constant + u);
}

}  // namespace

void L910Level2Sums3() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const LetterTriple letters = PickLetterTriple(random);
  const QChar x = letters.L1;
  // u cancels between the first denominator and the second numerator; v stays.
  QString u, v;
  switch (random.InRange(1, 5)) {
    case 1:
      u = letters.L2;
      break;
    case 2:
      v = letters.L2;
      break;
    case 3:
      u = letters.L2;
      v = letters.L3;
      break;
    default:
      break;
  }
  Q[n] = random.InRange(1, 2) == 1 ? QStringLiteral("x") : QStringLiteral("\u00F7");
  const int a = random.InRange(1, 12);
  const int d = random.InRange(2, 12);
  int b = random.InRange(1, 12);
  const int c = random.InRange(1, 12);
  const int m = random.InRange(2, 5);
  int e = random.InRange(1, 12);
  if (a % d == 0 && b % d == 0) ++b;  // else the first fraction would lose its denominator
  if (random.InRange(0, 1) == 0) b = -b;
  if (c % m == 0 && e % m == 0) ++e;  // else m would cancel too
  if (random.InRange(0, 1) == 0) e = -e;

  As1[n] = BinomialText(a, x, b);
  As2[n] = Str(d) + u + v;
  Cs1[n] = LetterTimesBinomial(c, x, u, e);
  int cr = c;
  int er = e;
  const int g2 = ReduceByTrialDivision(TrialStart::KeepFactor, cr, er);
  Cs2[n] = BinomialText(a * m, x, b * m);

  // The value (cx + e)/(d·m·v) = g2(cr·x + er)/(d·m·v), with g2 over d·m in lowest terms.
  int f = g2;
  int q = d * m;
  ReduceByTrialDivision(TrialStart::Signed, f, q);
  const QString binomial = BinomialText(cr, x, er);
  Ans1[n] = f == 1 ? binomial : Str(f) + QStringLiteral("(") + binomial + QStringLiteral(")");
  Ans2[n] = Str(q) + v;
  FinishFractionSum(n, &random);
}

}  // namespace generators
