#include <cstdlib>

#include "generators/Draws.h"
#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/common/TimesWidth.h"
#include "generators/quadratics/AnswerText.h"
#include "generators/quadratics/Quadratics.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using platform::CStr;

const QString kEnDash = QStringLiteral("\u2013");

// The factors' constants, roots and coefficients of one equation (p x + m)(r x + n) = 0, and the
// variations that scale it or change its sign without moving its roots.
void FromFactors(int level, int n) {
  const int p = Module1::Aa1, r = Module1::Ab1;
  const double u = platform::Rnd();
  int m = RndRound(11, 1);
  if (u < 0.5) m = -m;
  const double v = platform::Rnd();
  int k = RndRound(11, 2);
  if (v < 0.5) k = -k;
  // Each root rounded half away from zero to two decimals, in doubles.
  Module1::Ans1d[n] = -(platform::Round(double(m) / p * 100) / 100);
  Module1::Ans2d[n] = -(platform::Round(double(k) / r * 100) / 100);
  int& a = Module1::Ai[n];
  int& b = Module1::Bi[n];
  int& c = Module1::Ci[n];
  b = m * r + k * p;
  c = m * k;
  const double t = platform::Rnd();
  // The first five sums of a worksheet never open with a negative square term.
  if (level == 3 && b != 0 && c < 0 && t < 0.2 && n > 5) {
    a = -a;
    b = -b;
    c = -c;
  }
  if (level == 2 && t < 0.3 && b == 0) {
    a *= 2;
    c *= 2;
  }
  if (level == 3 && b == 0) {
    if (t > 0.7) {
      a *= 2;
      c *= 2;
    } else if (t < 0.3) {
      a *= 3;
      c *= 3;
    }
  }
}

void SetAnchor(int n, const QString& anchor) {
  Module1::dp1str[n] = anchor;
  Module1::dist1[n] = TimesWidth(anchor);
}

QString Spaced(QString text) {
  text = platform::ReplaceAll(text, " +", " + ");
  return platform::ReplaceAll(text, " -", " " + kEnDash + " ");
}

// The question text of slot n from its coefficients, with two blanks after the x of the square
// term where the raised "2" is drawn, and the anchor that the "2" follows.
void WriteQuestion(int level, int n) {
  const int a = Module1::Ai[n], b = Module1::Bi[n], c = Module1::Ci[n];
  const bool formula = level == 4;
  // A coefficient 1 of x is not written; the constant always is.
  QString bx = (b > 0 ? " +" : " ") + CStr(b);
  if (b == 1) bx = " +";
  if (b == -1) bx = " -";
  const QString cx = (c > 0 ? " +" : " ") + CStr(c);
  const QString sa = CStr(a);
  SetAnchor(n, a == 1 ? QString("x") : sa + "x");
  const double t2 = a != 1 ? platform::Rnd() : 1;
  const bool equalRoots = Module1::Ans1d[n] == Module1::Ans2d[n];
  QString q;
  int code = 0;
  if (a == 1 && b == 0) {
    q = "x  " + cx + " = 0";
    code = formula ? 9 : 3;
  } else if (a == 1) {
    q = "x  " + bx + "x" + cx + " = 0";
    code = formula ? 9 : equalRoots ? 25 : c > 0 ? 1 : 2;
  } else if (equalRoots && a > 0) {
    // Equal roots with a negative square term (possible by the formula only) take the reversed
    // form below, so that the question is spaced like every other.
    q = sa + "x  " + bx + "x" + cx + " = 0";
    code = formula ? 9 : 26;
  } else if (b == 0) {
    q = sa + "x  " + cx + " = 0";
    code = formula ? 9 : 7;
  } else if (c < 0 && t2 > 0.8 && n > 8 && a > 0) {
    q = sa + "x  " + bx + "x = " + CStr(std::abs(c));
    code = formula ? 10 : 4;
  } else if (a < 0) {
    // The constant first and the square term last: c + b x + a x^2 = 0.
    q = Spaced(CStr(c) + bx + "x " + (a == -1 ? QString("-x  ") : sa + "x  ") + " = 0");
    SetAnchor(n, platform::Left(q, platform::Len(q) - 6));
    code = formula ? 11 : 8;
  } else {
    q = sa + "x  " + bx + "x" + cx + " = 0";
    code = formula ? 9 : c > 0 ? 5 : 6;
  }
  if (a > 0) q = Spaced(q);
  Module1::Q[n] = q;
  Module1::w = code;
}

// One attempt: the whole equation is drawn afresh, its leading coefficient included.
void DrawEquation(int level, int n) {
  switch (level) {
    case 1:
      Module1::Ai[n] = 1;
      Module1::Aa1 = 1;
      Module1::Ab1 = 1;
      break;
    case 2:
      L7Level2Sums();
      break;
    case 3:
      L7Level3Sums();
      break;
    default:
      break;
  }
  if (level == 4)
    L7Level4Sums();
  else
    FromFactors(level, n);
  WriteQuestion(level, n);
}

}  // namespace

void GetSums7() {
  const int n = Module1::N;
  const int level = Module1::Level;
  if (MakesNoSum(level < 1 || level > 4)) return;
  const bool made = DrawNewSum([&] { DrawEquation(level, n); },
                               [] {
                                 // The coefficients are the key, and the question text too:
                                 // documents do not store the coefficients, so a sum of an opened
                                 // worksheet is known by its text alone.
                                 return IsDuplicateSum(SameSum([](int earlier, int current) {
                                   return (Module1::Ai[earlier] == Module1::Ai[current] &&
                                           Module1::Bi[earlier] == Module1::Bi[current] &&
                                           Module1::Ci[earlier] == Module1::Ci[current]) ||
                                          Module1::Q[earlier] == Module1::Q[current];
                                 }));
                               });
  if (!made) return;  // the caller clears the slot
  Module1::V1[n] = "x";
  Module1::Ans1[n] = quadratics::AnswerText(Module1::Ans1d[n]);
  Module1::Ans2[n] = quadratics::AnswerText(Module1::Ans2d[n]);
}

}  // namespace generators
