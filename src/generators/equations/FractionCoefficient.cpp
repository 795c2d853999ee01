// Challenging equations and inequalities with a fraction coefficient a/b seeded by the driver:
// (a/b) x plus or minus a constant fraction, and (a/b)(x plus or minus n). Each works its
// right-hand side out exactly from the seeded solution and writes it as a whole number, a proper
// fraction or a mixed number whose fraction part is drawn stacked after the text.

#include <cstdlib>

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
using equations::RightHandSide;
using equations::SetAnswerSign;
using equations::SplitRightHandSide;
using equations::WritesInequality;
using platform::CStr;
using platform::ReplaceAll;

namespace {

const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" ") + kEnDash + QStringLiteral(" ");

// The relation with a blank on each side: "=" or the inequality's sign.
QString Relation() {
  return WritesInequality() ? " " + Module1::sd1[Module1::N] + " " : QStringLiteral(" = ");
}

int SeededSolution() { return platform::ToInt(Module1::Ans1d[Module1::N]); }

// Stores the split right-hand side in the fields the forms read: the whole part Ci (not for a
// zero side unless writeZeroWhole), its text Cs, the fraction part C1/C2 with its texts Cs1/Cs2
// (both empty for a whole side).
void StoreRightHandSide(const RightHandSide& r, bool writeZeroWhole) {
  const int n = Module1::N;
  if (r.kind != RightHandSide::Zero || writeZeroWhole) Module1::Ci[n] = r.whole;
  Module1::Cs[n] = r.wholeText;
  if (r.kind == RightHandSide::Zero || r.kind == RightHandSide::Whole) {
    Module1::Cs1[n].clear();
    Module1::Cs2[n].clear();
    return;
  }
  Module1::C1[n] = r.numerator;
  Module1::C2[n] = r.denominator;
  Module1::Cs1[n] = CStr(r.numerator);
  Module1::Cs2[n] = CStr(r.denominator);
}

// The both-sides test of a bracket right-hand side: x whole and the whole part larger than x by
// more than 1.
bool BracketBothSides() {
  const int n = Module1::N;
  const double x = Module1::Ans1d[n];
  return x == platform::Round(x) && std::abs(Module1::Ci[n]) - std::abs(x) > 1;
}

// x or -x taken to the right of a bracket sum: the whole part keeps its sign and shrinks by |x|.
// Returns true for "x", whose coefficient on the left, a/b - 1, is negative.
bool MoveXAcross() {
  const int n = Module1::N;
  const int x = SeededSolution();
  int& ci = Module1::Ci[n];
  const bool same = (ci > 0 && x > 0) || (ci < 0 && x < 0);
  ci = same ? ci - x : ci + x;
  Module1::Csa[n] = same ? QStringLiteral("x") : kEnDash + "x";
  Module1::Cs[n] = ReplaceAll((ci < 0 ? " " : " + ") + CStr(ci), " -", kMinus);
  return same;
}

}  // namespace

void L5Fraction1Sums() {
  const int n = Module1::N;
  // The constant fraction c/e, proper and in lowest terms.
  int c = RndRound(4, 1);
  const double r = platform::Rnd();
  int e = 0;
  switch (c) {
    case 1:
      e = platform::ToInt(platform::Round(r * 7 + 2));
      break;
    case 2:
      e = r < 0.4 ? 3 : r < 0.7 ? 5 : r < 0.8 ? 7 : 9;
      break;
    case 3:
      e = r < 0.4 ? 4 : r < 0.7 ? 5 : 8;
      break;
    case 4:
      e = r < 0.5 ? 5 : r < 0.7 ? 7 : 9;
      break;
    default:
      e = r < 0.4 ? 6 : r < 0.5 ? 7 : r < 0.8 ? 8 : 9;
      break;
  }
  if (RndBelow(0.5)) c = -c;
  Module1::B1[n] = c;
  Module1::B2[n] = e;
  Module1::Bs[n] = c < 0 ? kMinus : kPlus;
  Module1::Bs1[n] = CStr(std::abs(c));
  Module1::Bs2[n] = CStr(e);

  const int a = platform::ToInt(Module1::A1d[n]);
  const int b = platform::ToInt(Module1::A2d[n]);
  const int x = SeededSolution();
  StoreRightHandSide(SplitRightHandSide(a * e * x + c * b, b * e, 9), false);
  Module1::Cs[n] = ReplaceAll(Module1::Cs[n], "-", kEnDash);

  const QString& as1 = Module1::As1[n];
  const QString& as2 = Module1::As2[n];
  const QString& bs = Module1::Bs[n];
  const QString& bs1 = Module1::Bs1[n];
  const QString& bs2 = Module1::Bs2[n];
  const QString left = as1 + "/" + as2 + " x" + bs + bs1 + "/" + bs2;
  // Two blanks keep the coefficient's place; the constant fraction's place is three blanks after
  // the sign piece, the two added below and the first of the relation's.
  const QString drawnLeft = "  x" + bs;
  const QString rel = Relation();
  const bool inequality = WritesInequality();

  if (Module1::Cs1[n].isEmpty()) {
    Module1::Q1[n] = left + rel + Module1::Cs[n];
    Module1::Q[n] = drawnLeft + "  " + rel + Module1::Cs[n];
    if (inequality) SetAnswerSign(false);
    Module1::Af1[n] = as1;
    Module1::Af2[n] = as2;
    Module1::Bf1[n] = bs1;
    Module1::Bf2[n] = bs2;
    Module1::dist1[n] = TimesWidth(drawnLeft, 12, false);
    Module1::dp1str[n] = drawnLeft;
    return;
  }

  // A fractional right-hand side: x or 2x may be taken to the right when the whole part is
  // larger than it and of its sign.
  const double u = platform::Rnd();
  const int ci = Module1::Ci[n];
  const bool whole = Module1::Ans1d[n] == platform::Round(Module1::Ans1d[n]);
  const bool sameSign = (x < 0 && ci < 0) || (x > 0 && ci > 0);
  int m = 0;
  if (u < 0.7 && whole && std::abs(x) - std::abs(ci) > 2 && sameSign) {
    m = 1;
  } else if (u < 0.7 && whole && 2 * std::abs(x) - std::abs(ci) > 2 && sameSign) {
    m = 2;
  }
  QString& cs = Module1::Cs[n];
  const QString fraction = " " + Module1::Cs1[n] + "/" + Module1::Cs2[n];
  if (m > 0) {
    int& w = Module1::Ci[n];
    if (x < 0 && w < 0) {
      w = w - m * x - 1;
      cs = " + " + CStr(w);
    } else {
      w = w - m * x + 1;
      cs = " " + CStr(w);
    }
    // The two variants write the new whole part's minus differently.
    cs = m == 1 ? ReplaceAll(cs, " -", kMinus) : ReplaceAll(cs, "-", kEnDash);
    Module1::C1[n] = Module1::C2[n] - Module1::C1[n];
    Module1::Cs1[n] = CStr(Module1::C1[n]);
    Module1::Cs2[n] = CStr(Module1::C2[n]);
    Module1::Csa[n] = m == 1 ? QStringLiteral("x") : QStringLiteral("2x");
    const QString right = Module1::Csa[n] + cs;
    Module1::Q1[n] = left + rel + right + " " + Module1::Cs1[n] + "/" + Module1::Cs2[n];
    Module1::Q[n] = drawnLeft + "  " + rel + right;
    // x a/b - m x: the coefficient a/b - m is negative.
    if (inequality) SetAnswerSign(true);
  } else {
    Module1::Q1[n] = left + rel + cs + fraction;
    Module1::Q[n] = drawnLeft + "  " + rel + cs;
    if (inequality) SetAnswerSign(false);
  }

  Module1::dist1[n] = TimesWidth(drawnLeft, 12, false);
  // A one-digit numerator over a two-digit denominator gets a blank each side so that its
  // underline spans the denominator.
  if (platform::Len(Module1::Cs1[n]) < platform::Len(Module1::Cs2[n]))
    Module1::Cs1[n] = " " + Module1::Cs1[n] + " ";
  Module1::dist2[n] = TimesWidth(Module1::Q[n], 12, false, 1);
  Module1::dp1str[n] = drawnLeft;
  Module1::dp2str[n] = Module1::Q[n];
  Module1::Af1[n] = as1;
  Module1::Af2[n] = as2;
  Module1::Bf1[n] = bs1;
  Module1::Bf2[n] = bs2;
  Module1::Cf1[n] = Module1::Cs1[n];
  Module1::Cf2[n] = Module1::Cs2[n];
}

void L5Fraction2Sums() {
  const int n = Module1::N;
  int m = RndRound(20, 1);
  Module1::Bs[n] = kPlus;
  if (RndBelow(0.5)) {
    m = -m;
    Module1::Bs[n] = kMinus;
  }
  Module1::B1[n] = m;
  Module1::Bs1[n] = CStr(std::abs(m));

  const int a = platform::ToInt(Module1::A1d[n]);
  const int b = platform::ToInt(Module1::A2d[n]);
  const int x = SeededSolution();
  StoreRightHandSide(SplitRightHandSide(a * (x + m), b, 9), true);

  const QString& as1 = Module1::As1[n];
  const QString& as2 = Module1::As2[n];
  const QString bracket = "(x" + Module1::Bs[n] + Module1::Bs1[n] + ")";
  const QString keyLeft = as1 + "/" + as2 + " " + bracket;
  const QString drawnLeft = "  " + bracket;
  const bool inequality = WritesInequality();
  const QString rel = Relation();
  QString& cs = Module1::Cs[n];
  QString& csa = Module1::Csa[n];

  if (Module1::Cs1[n].isEmpty()) {
    if (std::abs(Module1::Ci[n]) - std::abs(x) > 1) {
      const bool reversed = MoveXAcross();
      Module1::Q1[n] = keyLeft + rel + csa + cs;
      Module1::Q[n] = drawnLeft + rel + csa + cs;
      if (inequality) SetAnswerSign(reversed);
    } else {
      cs = ReplaceAll(cs, "-", kEnDash);
      Module1::Q1[n] = keyLeft + rel + cs;
      Module1::Q[n] = drawnLeft + rel + cs;
      if (inequality) SetAnswerSign(false);
    }
    Module1::Af1[n] = as1;
    Module1::Af2[n] = as2;
    return;
  }

  const QString fraction = " " + Module1::Cs1[n] + "/" + Module1::Cs2[n];
  if (BracketBothSides()) {
    const bool reversed = MoveXAcross();
    Module1::Q1[n] = keyLeft + rel + csa + cs + fraction;
    Module1::Q[n] = drawnLeft + rel + csa + cs;
    if (inequality) SetAnswerSign(reversed);
  } else {
    // A whole number k may be added to or taken from both sides.
    const int k = platform::ToInt(platform::Rnd() * 9 + 1);
    Module1::A = k;
    Module1::Ca[n] = k;
    int& ci = Module1::Ci[n];
    if (k < 5) {
      const bool negative = ci < 0 || (ci == 0 && cs == kEnDash + " ");
      ci = negative ? ci - k : ci + k;
      csa = (negative ? kMinus : kPlus) + CStr(k);
      cs = CStr(ci);
    } else {
      csa.clear();
    }
    cs = ReplaceAll(cs, "-", kEnDash);
    Module1::Q1[n] = keyLeft + csa + rel + cs + fraction;
    Module1::Q[n] = drawnLeft + csa + rel + cs;
    if (inequality) SetAnswerSign(false);
  }
  Module1::dist2[n] = TimesWidth(Module1::Q[n], 12, false, 1);
  Module1::dp2str[n] = Module1::Q[n];
  Module1::Af1[n] = as1;
  Module1::Af2[n] = as2;
  Module1::Cf1[n] = Module1::Cs1[n];
  Module1::Cf2[n] = Module1::Cs2[n];
}

}  // namespace generators
