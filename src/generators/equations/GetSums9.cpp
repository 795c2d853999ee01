// Topic 9, "Inequalities": the driver, which draws the question's sign once per sum, and its
// Challenging inequalities with two brackets.

#include "generators/Draws.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

using equations::Hundredths;
using equations::SetAnswerSign;
using platform::CStr;

namespace {

// Two brackets with whole coefficients around the pre-drawn solution, both on the left or one on
// each side of the sign, the number beside them worked out from the solution.
void TwoBracketInequality(int n) {
  const QString& sign = Module1::sd1[n];
  if (Module1::C2[n] < 0 && Module1::C1[n] < 0) {
    Module1::C2[n] = -Module1::C2[n];
    Module1::Cs2[n] = "+" + CStr(Module1::C2[n]);
  }
  const double x = Module1::Ans1d[n];
  const double a1 = Module1::A1d[n], b1 = Module1::B1[n], c1 = Module1::C1[n];
  const double r = Hundredths(a1 * b1 * x + a1 * Module1::B2[n] + Module1::A2d[n] * c1 * x +
                              Module1::A2d[n] * Module1::C2[n]);
  Module1::Ans2d[n] = r;
  const QString t = CStr(r);
  // A bracket whose x term is negative and constant positive is written constant first.
  const bool constantFirst = c1 < 0 && Module1::C2[n] > 0;
  QString& cs2 = Module1::Cs2[n];
  QString& as2 = Module1::As2[n];
  const auto inside = [&] {
    if (!constantFirst) return Module1::Cs1[n] + "x " + cs2;
    cs2 = platform::Mid(cs2, 2);
    return cs2 + " " + Module1::Cs1[n] + "x";
  };
  const QString first = Module1::As1[n] + "(" + Module1::Bs1[n] + "x " + Module1::Bs2[n] + ") ";
  const double group = platform::Rnd();
  if (group > 0.7 || (Module1::A2d[n] > 0 && r < 0)) {
    if (Module1::A2d[n] > 0) as2 = "+" + as2;
    const QString second = inside();
    Module1::Q1[n] = first + as2 + "(" + second + ") " + sign + t;
    SetAnswerSign(a1 * b1 + Module1::A2d[n] * c1 < 0);
    return;
  }
  Module1::A2d[n] = -Module1::A2d[n];
  as2 = CStr(Module1::A2d[n]);
  if (r < 0 && Module1::A2d[n] > 0) {  // the number last, as a subtracted term
    const QString second = inside();
    Module1::Q1[n] = first + sign + as2 + "(" + second + ") " + t;
  } else {
    if (Module1::A2d[n] > 0) as2 = "+" + as2;
    const QString second = inside();
    Module1::Q1[n] = first + sign + t + " " + as2 + "(" + second + ")";
  }
  SetAnswerSign(a1 * b1 - Module1::A2d[n] * c1 < 0);
}

// One Challenging attempt; returns true for a fraction form.
bool ChallengingInequality() {
  const int n = Module1::N;
  equations::DrawLevelThreeValues();
  const int menu = Options().PopupMenu2;
  const double path = menu == 0   ? platform::Rnd() * 99
                      : menu == 1 ? platform::Rnd() * 50
                                  : platform::Rnd() * 49 + 50;
  if (path < 50) {
    TwoBracketInequality(n);
    return false;
  }
  equations::SeedFraction();
  const double u = platform::Rnd();
  if (u < 0.2) {
    L5Fraction1Sums();
  } else if (u < 0.5) {
    L5Fraction2Sums();
  } else if (u < 0.8) {
    L5Fraction3Sums();
  } else if (u < 0.9) {
    L5Fraction5Sums();
  } else {
    L5Fraction6Sums();
  }
  return true;
}

bool InequalityAttempt() {
  const int level = Module1::Level;
  if (level == 3) return ChallengingInequality();
  const double choice = Options().PopupMenu2 == 0 ? platform::Rnd() : 0;
  if (choice < 0.6) {
    level == 1 ? L5Level1Sums() : L5Level2Sums();
    return false;
  }
  if (level == 1 || choice < 0.8) {
    L5Fraction5Sums();
  } else {
    L5Fraction6Sums();
  }
  return true;
}

}  // namespace

void GetSums9() {
  const int n = Module1::N;
  const int level = Module1::Level;
  const int menu = Options().PopupMenu2;
  // "Fractions Only" exists only at Challenging.
  const bool menuOffered = menu == 0 || menu == 1 || (menu == 2 && level == 3);
  if (MakesNoSum(level < 1 || level > 3 || !menuOffered)) return;
  // The sign is drawn once: a sum drawn again after a repeat keeps it.
  static const char* const kSigns[] = {"<", ">", "#", "^"};
  platform::Random random;
  Module1::sd1[n] = QLatin1String(kSigns[random.InRange(1, 4) - 1]);
  equations::MakeEquationSum(InequalityAttempt, [n] { return Module1::sd1[n]; });
}

}  // namespace generators
