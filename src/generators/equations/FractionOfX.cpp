// Equations and inequalities with one fraction of x and two whole numbers: x/a and k x/d. The
// fraction is drawn stacked into a gap of blanks in Q; the key text Q1 writes it inline.

#include "generators/Draws.h"
#include "generators/common/TimesWidth.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

using equations::kEnDash;
using equations::SetAnswerSign;
using equations::WritesInequality;
using platform::CStr;
using platform::ReplaceAll;

namespace {

const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" ") + kEnDash + QStringLiteral(" ");

// The drawn question's last touches: every hyphen-minus becomes a blank and an en dash, and the
// relation keeps one blank before a negative right-hand side.
QString TidyDrawnQuestion(QString q, const QString& relation) {
  q = ReplaceAll(q, "-", " " + kEnDash);
  return ReplaceAll(q, relation + "  ", relation + " ");
}

// The relation between blanks, as both texts of the fraction-second forms write it.
QString SpacedRelation() {
  return WritesInequality() ? " " + Module1::sd1[Module1::N] + " " : QStringLiteral(" = ");
}

QString Relation() { return WritesInequality() ? Module1::sd1[Module1::N] : QStringLiteral("="); }

}  // namespace

void L5Fraction5Sums() {
  const int n = Module1::N;
  const int level = Module1::Level;
  const int a = level == 1 ? RndRound(4, 2) : level == 2 ? RndRound(8, 2) : RndRound(10, 2);
  Module1::A2d[n] = a;
  Module1::As2[n] = CStr(a);
  int b = RndRound(11, 1);
  if (RndBelow(0.5)) b = -b;
  Module1::B1[n] = b;
  Module1::Bs[n] = CStr(b);
  const double cRange = level == 1 ? 49 : level == 2 ? 99 : 199;
  Module1::A = platform::ToInt(platform::Rnd() * cRange + 1);
  int c = Module1::A;
  if (RndBelow(0.5)) c = -c;
  Module1::Ci[n] = c;
  Module1::Cs[n] = CStr(c);
  Module1::Ans1d[n] = a * (c - b);

  // x stands over the middle of a two-digit denominator.
  const bool twoDigits = platform::Len(Module1::As2[n]) == 2;
  const QString numerator = twoDigits ? QStringLiteral(" x ") : QStringLiteral("x");
  const QString gap = twoDigits ? QStringLiteral("    ") : QStringLiteral("  ");
  Module1::Af1[n] = numerator;
  Module1::Bs[n] = ReplaceAll(Module1::Bs[n], "-", "- ");

  enum { FractionMinusB, FractionPlusB, BPlusFraction, BMinusFraction } form = FractionMinusB;
  if (b >= 0) {
    const double r = platform::Rnd();
    form = r < 0.4 ? FractionPlusB : r < 0.7 ? BPlusFraction : BMinusFraction;
    if (form == FractionPlusB) Module1::Bs[n] = kPlus + Module1::Bs[n];
  }

  const bool inequality = WritesInequality();
  const QString rel = Relation();
  const QString& bs = Module1::Bs[n];
  const QString& as2 = Module1::As2[n];
  const QString& cs = Module1::Cs[n];
  if (form == FractionMinusB || form == FractionPlusB) {
    Module1::Q1[n] = "x/" + as2 + bs + rel + cs;
    Module1::Q[n] = TidyDrawnQuestion(gap + bs + " " + rel + " " + cs, rel);
    Module1::Af2[n] = as2;
    if (inequality) SetAnswerSign(false);
    return;
  }
  const QString op = form == BPlusFraction ? kPlus : kMinus;
  Module1::Q1[n] = bs + op + "x/" + as2 + " " + rel + " " + cs;
  Module1::Q[n] = TidyDrawnQuestion(bs + op + gap + " " + rel + " " + cs, rel);
  Module1::Bf1[n] = numerator;
  Module1::Bf2[n] = as2;
  Module1::Af1[n].clear();
  const QString prefix = bs + op;
  Module1::dist1[n] = TimesWidth(prefix, 12, false, 1);
  Module1::dp1str[n] = prefix;
  if (form == BMinusFraction) {
    // b - x/a = c is solved by a(b - c).
    Module1::Ans1d[n] = a * (b - c);
    if (inequality) FindAnswerSign();
  } else if (inequality) {
    SetAnswerSign(false);
  }
}

namespace {

// The numerator k of k/d, a proper fraction in lowest terms with k at least 2.
int NumeratorFor(int d, platform::Random& random) {
  switch (d) {
    case 3:
      return 2;
    case 4:
      return 3;
    case 5:
      return random.InRange(2, 4);
    case 6:
      return 5;
    case 7:
      return random.InRange(2, 6);
    case 8:
      return random.InRange(1, 3) == 1 ? 3 : 5;
    default: {
      static const int kNinths[] = {2, 4, 5, 8};
      return kNinths[random.InRange(1, 4) - 1];
    }
  }
}

}  // namespace

void L5Fraction6Sums() {
  const int n = Module1::N;
  const bool average = Module1::Level == 2;
  platform::Random random;
  int k = 0;
  // Drawn again until the answer d(c - b)/k, computed in doubles, has at most two decimals.
  for (;;) {
    const int d = random.InRange(3, average ? 7 : 9);
    k = NumeratorFor(d, random);
    Module1::A2d[n] = d;
    Module1::As2[n] = CStr(Module1::A2d[n]);
    int b = RndRound(11, 1);
    if (RndBelow(0.5)) b = -b;
    Module1::B1[n] = b;
    Module1::Bs[n] = CStr(Module1::B1[n]);
    Module1::A = platform::ToInt(platform::Rnd() * (average ? 99 : 199) + 1);
    int c = Module1::A;
    if (RndBelow(0.5)) c = -c;
    Module1::Ci[n] = c;
    Module1::Cs[n] = CStr(c);
    const double x = Module1::A2d[n] * (Module1::Ci[n] - Module1::B1[n]) / k;
    Module1::Ans1d[n] = x;
    if (x * 100 == platform::Round(x * 100)) break;
  }
  const QString kx = platform::Str(k) + "x";
  Module1::Af1[n] = kx;
  Module1::Bs[n] = ReplaceAll(Module1::Bs[n], "-", "- ");
  const bool inequality = WritesInequality();
  const QString rel = Relation();
  const QString& as2 = Module1::As2[n];
  const QString& cs = Module1::Cs[n];

  bool fractionFirst = Module1::B1[n] < 0;
  double r = 0;
  if (!fractionFirst) {
    r = platform::Rnd();
    fractionFirst = r < 0.4;
    if (fractionFirst) Module1::Bs[n] = kPlus + Module1::Bs[n];
  }
  const QString& bs = Module1::Bs[n];
  if (fractionFirst) {
    Module1::Q1[n] = kx + "/" + as2 + bs + rel + cs;
    Module1::Q[n] = TidyDrawnQuestion("   " + bs + " " + rel + " " + cs, rel);
    if (inequality) SetAnswerSign(false);
    Module1::Af2[n] = " " + as2;
    return;
  }

  // b first and the fraction after it.
  const bool minus = r >= 0.7;
  const QString op = minus ? kMinus : kPlus;
  Module1::Q1[n] = bs + op + kx + "/" + as2 + SpacedRelation() + cs;
  Module1::Q[n] = TidyDrawnQuestion(bs + op + "   " + SpacedRelation() + cs, rel);
  if (inequality) SetAnswerSign(minus);  // the coefficient of x, -k/d, is negative
  Module1::Bf1[n] = Module1::Af1[n];
  Module1::Bf2[n] = " " + as2;
  Module1::Af1[n].clear();
  Module1::dist1[n] = TimesWidth(bs + op, 12, true, 1);
  Module1::dp1str[n] = bs + op;
  // b - kx/d = c is solved by the negative of d(c - b)/k; 0 - keeps a zero answer unsigned.
  if (minus) Module1::Ans1d[n] = 0.0 - Module1::Ans1d[n];
}

}  // namespace generators
