#include "generators/equations/EquationParts.h"

#include <cstdlib>

#include "generators/Draws.h"
#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators::equations {

using platform::CStr;
using platform::ReplaceAll;

bool WritesInequality() { return Options().PopupMenu1 == 9; }

void SetAnswerSign(bool coefficientNegative) {
  const int n = Module1::N;
  if (coefficientNegative) {
    FindAnswerSign();
  } else {
    Module1::sd2[n] = Module1::sd1[n];
  }
}

QString TidyRawQuestion(QString q, const QString& relation) {
  q = ReplaceAll(q, "-1x", "-x");
  q = ReplaceAll(q, "+1x", "+x");
  q = ReplaceAll(q, " 1x", " x");
  q = ReplaceAll(q, "(1x", "(x");
  // The blank after a sign comes before the blank after the relation, so a number written
  // directly after the relation keeps its minus attached.
  q = ReplaceAll(q, " -", " - ");
  q = ReplaceAll(q, " +", " + ");
  q = ReplaceAll(q, " " + relation, " " + relation + " ");
  q = ReplaceAll(q, "-", kEnDash);
  if (platform::Left(q, 2) == "1x") q = platform::Mid(q, 2);
  return q;
}

void MakeEquationSum(const Attempt& attempt, const std::function<QString()>& relation) {
  const int n = Module1::N;
  bool fractionForm = false;
  const bool made = DrawNewSum(
      [&] {
        fractionForm = attempt();
        if (!fractionForm) {
          Module1::Q1[n] = TidyRawQuestion(Module1::Q1[n], relation());
          Module1::Q[n] = Module1::Q1[n];
        }
      },
      [] { return IsDuplicateSum(Module1::Q1); },
      [n] {
        for (auto* part : {&Module1::Af1, &Module1::Af2, &Module1::Bf1, &Module1::Bf2,
                           &Module1::Cf1, &Module1::Cf2})
          (*part)[n].clear();
        Module1::Fourth[n] = 0;
        // A later attempt of another form may not write the offsets; a document must not carry
        // those of a rejected attempt.
        Module1::dist1[n] = Module1::dist2[n] = 0;
        Module1::dp1str[n].clear();
        Module1::dp2str[n].clear();
      });
  if (!made) return;  // the caller empties the slot and tells the user
  if (fractionForm) Module1::V1[n] = "1";
  Module1::Ans1[n] = CStr(Module1::Ans1d[n]);
}

namespace {

// Raises second until no divisor from 2 to 5 divides both; first is at most 5, so one raise is
// always enough. A pair with a 1 in it is left alone.
int WithoutCommonFactor(int first, int second) {
  if (std::abs(first) == 1 || std::abs(second) == 1) return second;
  for (int k = 2; k <= 5; ++k) {
    if (first % k == 0 && second % k == 0) {
      ++second;
      k = 1;  // start again at 2
    }
  }
  return second;
}

QString Signed(int v) { return v > 0 ? "+" + CStr(v) : CStr(v); }

}  // namespace

void DrawLevelThreeValues() {
  const int n = Module1::N;
  int x0 = RndRound(29, 1);
  if (RndBelow(0.5)) x0 = -x0;
  // One solution in five has a decimal, taken off after the sign: 3 gives 2.5, -3 gives -3.5.
  const double u = platform::Rnd();
  double x = x0;
  if (u < 0.05) {
    x = x0 - 0.5;
  } else if (u < 0.08) {
    x = x0 - 0.7;
  } else if (u < 0.12) {
    x = x0 - 0.8;
  } else if (u < 0.16) {
    x = x0 - 0.6;
  } else if (u < 0.2) {
    x = x0 - 0.4;
  }
  Module1::Ans1d[n] = x;

  const int a1 = RndRound(4, 2);
  int a2 = RndRound(4, 2);
  if (RndBelow(0.5)) a2 = -a2;
  const int b1 = RndRound(4, 1);
  int b2 = WithoutCommonFactor(b1, RndRound(7, 1));
  if (RndBelow(0.5)) b2 = -b2;
  int c1 = RndRound(4, 1);
  int c2 = RndRound(7, 1);
  c2 = WithoutCommonFactor(c1, c2);
  if (RndBelow(0.5)) c1 = -c1;
  if (RndBelow(0.5)) c2 = -c2;
  // The x terms of the two brackets (or of the bracket and a loose term) never cancel.
  if (a1 * b1 == -c1 || a1 * b1 == -(a2 * c1)) c1 = -c1;

  Module1::A1d[n] = a1;
  Module1::A2d[n] = a2;
  Module1::B1[n] = b1;
  Module1::B2[n] = b2;
  Module1::C1[n] = c1;
  Module1::C2[n] = c2;
  Module1::As1[n] = CStr(a1);
  Module1::As2[n] = CStr(a2);
  Module1::Bs1[n] = CStr(b1);
  Module1::Bs2[n] = Signed(b2);
  Module1::Cs1[n] = CStr(c1);
  Module1::Cs2[n] = Signed(c2);
}

void SeedFraction() {
  const int n = Module1::N;
  Module1::Ans1d[n] = platform::Round(Module1::Ans1d[n]);
  if (Module1::Ans1d[n] == 0) Module1::Ans1d[n] = 1;
  const int a = RndRound(4, 1);
  const double u = platform::Rnd();
  int b = 0;
  switch (a) {
    case 1:
      b = RndRound(7, 2);
      break;
    case 2:
      b = u < 0.4 ? 3 : u < 0.7 ? 5 : u < 0.8 ? 7 : 9;
      break;
    case 3:
      b = u < 0.4 ? 4 : u < 0.7 ? 5 : u < 0.8 ? 7 : 8;
      break;
    case 4:
      b = u < 0.5 ? 5 : u < 0.7 ? 7 : 9;
      break;
    default:
      b = u < 0.3 ? 6 : u < 0.5 ? 7 : u < 0.7 ? 8 : 9;
      break;
  }
  Module1::A1d[n] = a;
  Module1::A2d[n] = b;
  Module1::As1[n] = CStr(a);
  Module1::As2[n] = CStr(b);
}

double Hundredths(double v) { return platform::Round(v * 100) / 100 + 0.0; }

RightHandSide SplitRightHandSide(int num, int den, int largestDivisor) {
  RightHandSide r;
  const int size = std::abs(num);
  if (num == 0) {
    r.kind = RightHandSide::Zero;
    r.wholeText = "0";
    return r;
  }
  if (size >= den && size % den == 0) {
    r.kind = RightHandSide::Whole;
    r.whole = num / den;
    r.wholeText = CStr(r.whole);
    return r;
  }
  if (size < den) {
    r.kind = RightHandSide::Proper;
    r.numerator = size;
    r.wholeText = num < 0 ? kEnDash + " " : QString();
  } else {
    r.kind = RightHandSide::Mixed;
    r.whole = num / den;  // toward zero: the sign covers the fraction part too
    r.numerator = size - std::abs(r.whole) * den;
    r.wholeText = CStr(r.whole);
  }
  r.denominator = den;
  // One pass, each divisor once, largest first. A fraction part whose common factor needs a
  // divisor twice or is above largestDivisor keeps what is left (25/50 ends as 5/10): the key of
  // these equations has always read so, and its worked examples rely on it.
  for (int k = largestDivisor; k >= 2; --k) {
    if (r.numerator % k == 0 && r.denominator % k == 0) {
      r.numerator /= k;
      r.denominator /= k;
    }
  }
  return r;
}

}  // namespace generators::equations
