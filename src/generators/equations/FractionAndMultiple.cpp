// a/b plus or minus a whole multiple of x, equal to (or compared with) a whole number, a proper
// fraction or a mixed number; with x on both sides when a multiple of the solution can be taken
// out of the right-hand side. The solution is a short decimal that the generator draws itself.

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

// The solution's band: the decimal and the same value as a fraction.
struct Band {
  double below;
  double x;
  int numerator, denominator;
};
constexpr Band kBands[] = {{0.1, 0.2, 1, 5},  {0.2, 0.25, 1, 4}, {0.3, 0.3, 3, 10},
                           {0.4, 0.4, 2, 5},  {0.5, 0.5, 1, 2},  {0.6, 0.6, 3, 5},
                           {0.7, 0.7, 7, 10}, {0.8, 0.8, 4, 5}};

// The x-term that takes a whole multiple k of the solution out of the whole part W: its k, or 0
// when the question keeps x on the left only.
int MultipleToMove(double x, int w) {
  const double size = std::abs(x);
  const bool whole = x == platform::Round(x);
  if (!(std::abs(w) - size > 1 && (whole || size == 0.5 || size == 0.25 || size == 0.2))) return 0;
  if (whole) {
    for (int k : {4, 3, 2})
      if (std::abs(w) - k * size > 1) return k;
    return 1;
  }
  return size == 0.5 ? 2 : size == 0.25 ? 4 : 5;
}

}  // namespace

void L5Fraction3Sums() {
  const int n = Module1::N;
  int e = RndRound(9, 1);
  if (RndBelow(0.5)) e = -e;
  Module1::Ans2d[n] = e;
  const double r = platform::Rnd();
  double x = 0;
  int xNumerator = 0, xDenominator = 2;
  const Band* band = std::begin(kBands);
  while (band != std::end(kBands) && !(r < band->below)) ++band;
  if (band != std::end(kBands)) {
    x = band->x;
    xNumerator = band->numerator;
    xDenominator = band->denominator;
  } else {
    const int k = RndRound(37, 3);
    x = k / 2.0;
    xNumerator = k;
  }
  if (RndBelow(0.5)) {
    x = -x;
    xNumerator = -xNumerator;
  }
  Module1::Ans1d[n] = x;
  Module1::B1[n] = xNumerator;
  Module1::B2[n] = xDenominator;
  Module1::Bs[n] = e < 0 ? " " + kEnDash + " " : QStringLiteral(" + ");

  // R = a/b + e x = p/q exactly.
  const int a = platform::ToInt(Module1::A1d[n]);
  const int b = platform::ToInt(Module1::A2d[n]);
  const RightHandSide rhs =
      SplitRightHandSide(a * xDenominator + xNumerator * b * e, b * xDenominator, 10);
  Module1::Ci[n] = rhs.whole;
  Module1::Cs[n] = ReplaceAll(rhs.wholeText, "-", kEnDash);
  if (rhs.kind == RightHandSide::Zero || rhs.kind == RightHandSide::Whole) {
    Module1::Cs1[n].clear();
    Module1::Cs2[n].clear();
  } else {
    Module1::C1[n] = rhs.numerator;
    Module1::C2[n] = rhs.denominator;
    Module1::Cs1[n] = CStr(rhs.numerator);
    Module1::Cs2[n] = CStr(rhs.denominator);
  }
  const bool fractionalRight = !Module1::Cs1[n].isEmpty();

  // Form 11 takes s k x out of the whole part (s: +1 when the whole part and x share a sign) and
  // writes it as an x-term on the right; form 10 keeps x on the left.
  const int k = MultipleToMove(x, Module1::Ci[n]);
  int net = e;
  if (k > 0) {
    const int w = Module1::Ci[n];
    const int s = (w > 0) == (x > 0) ? 1 : -1;
    const int kx = platform::ToInt(platform::Round(k * x));  // whole in every row
    const int moved = w - s * kx;
    Module1::Ci[n] = moved;
    Module1::Cs[n] = ReplaceAll(CStr(moved), "-", kEnDash);
    Module1::Csa[n] =
        (s > 0 ? QStringLiteral(" + ") : " " + kEnDash + " ") + (k > 1 ? CStr(k) : QString()) + "x";
    net = e - s * k;
  }

  const QString c = CStr(std::abs(e));
  const QString shownC = std::abs(e) == 1 ? QString() : c;
  const QString rel = WritesInequality() ? "x " + Module1::sd1[n] + " " : QStringLiteral("x = ");
  const QString csa = k > 0 ? Module1::Csa[n] : QString();
  const QString key = Module1::As1[n] + "/" + Module1::As2[n] + Module1::Bs[n] + c + rel;
  const QString drawn = "  " + Module1::Bs[n] + shownC + rel;
  if (!fractionalRight) {
    Module1::Q1[n] = key + Module1::Cs[n] + csa;
    Module1::Q[n] = drawn + Module1::Cs[n] + csa;
  } else {
    Module1::Q1[n] = key + Module1::Cs[n] + " " + Module1::Cs1[n] + "/" + Module1::Cs2[n] + csa;
    // The right-hand fraction part stands in a gap before the x-term, or at the end.
    const QString gap = k == 0                                ? QString()
                        : platform::Len(Module1::Cs2[n]) == 2 ? QStringLiteral("   ")
                                                              : QStringLiteral("  ");
    Module1::Q[n] = drawn + Module1::Cs[n] + gap + csa;
  }
  // Run for equations too, on whatever sign the slot holds there.
  SetAnswerSign(net < 0);
  Module1::w = k > 0 ? 11 : 10;

  Module1::Af1[n] = Module1::As1[n];
  Module1::Af2[n] = Module1::As2[n];
  if (!fractionalRight) return;
  if (platform::Len(Module1::Cs1[n]) < platform::Len(Module1::Cs2[n]))
    Module1::Cs1[n] = " " + Module1::Cs1[n] + " ";
  const QString anchor = drawn + Module1::Cs[n];
  Module1::dist2[n] = TimesWidth(anchor, 12, false, 1);
  Module1::dp2str[n] = anchor;
  Module1::Cf1[n] = Module1::Cs1[n];
  Module1::Cf2[n] = Module1::Cs2[n];
}

}  // namespace generators
