// Topic 4, type "Challenging": one draw picks among five families of quadratics, each drawn as its
// factors and written as the complete factorisation over the whole numbers.

#include "generators/Draws.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using algebra::IsMultiple;
using algebra::Pick;
using algebra::WriteFactorAnswers;
using algebra::XTerm;
using platform::CStr;

// A bracket with its x-coefficient and constant, and the factor taken out of it (1 for none).
struct Reduced {
  int x = 1;
  int constant = 0;
  int factor = 1;
  QString Text() const { return "(" + XTerm(x) + L3SignedText(constant) + ")"; }
};

// The factor's text in front of the brackets, empty for 1.
QString FactorText(int factor) { return factor > 1 ? CStr(factor) : QString(); }

// A bracket qx + t by the first rule that holds: t a multiple of q; q 4 or 6 with t even; q 6 with
// t a multiple of 3; otherwise as drawn.
Reduced ReduceSecond(int q, int t) {
  if (IsMultiple(t, q)) return {1, t / q, q};
  if ((q == 4 || q == 6) && IsMultiple(t, 2)) return {q / 2, t / 2, 2};
  if (q == 6 && IsMultiple(t, 3)) return {2, t / 3, 3};
  return {q, t, 1};
}

// (px + s)(qx + t) with its factors taken out of each bracket, the first bracket first.
void WriteReducedProduct(int p, int s, int q, int t) {
  const Reduced first = IsMultiple(s, p) ? Reduced{1, s / p, p} : Reduced{p, s, 1};
  const Reduced second = ReduceSecond(q, t);
  WriteFactorAnswers(FactorText(first.factor * second.factor), first.Text(), second.Text());
}

// Case 1: (x + s)(Ax + t), A = 3, 5 or 7.
void LeadingPrime() {
  const double r2 = platform::Rnd();
  const int lead = r2 < 0.3 ? 7 : (r2 > 0.7 ? 5 : 3);
  Module1::A = lead;
  int s = 0, t = 0;
  do {
    s = RndRound(49, 1);
    t = RndRound(49, 1);
  } while (s * t > 150);
  if (platform::Rnd() > 0.5) s = -s;
  if (platform::Rnd() > 0.5) t = -t;
  Module1::B = lead * s + t;
  Module1::C = s * t;
  WriteReducedProduct(1, s, lead, t);
}

// Case 2: (px + s)(qx + t) with pq = 4 or 6.
void LeadingFourOrSix() {
  Module1::A = 4;
  const double r3 = platform::Rnd();
  int p = r3 < 0.6 ? 2 : 1;
  int q = r3 < 0.6 ? 2 : 4;
  if (r3 > 0.7) {
    Module1::A = 6;
    const bool split = platform::Rnd() < 0.5;
    p = split ? 2 : 1;
    q = split ? 3 : 6;
  }
  int s = 0, t = 0;
  do {
    s = RndRound(29, 1);
    t = RndRound(29, 1);
  } while (s * t > 121);
  if (platform::Rnd() < 0.5) s = -s;
  if (platform::Rnd() < 0.5) t = -t;
  Module1::B = q * s + p * t;
  Module1::C = s * t;
  WriteReducedProduct(p, s, q, t);
}

// Case 3: (kx + b)².
void PerfectSquare() {
  const int k = Pick<6>(platform::Rnd(), {0.3, 0.4, 0.5, 0.6, 0.7}, {3, 4, 5, 6, 11, 7});
  Module1::A = k * k;
  const bool negative = platform::Rnd() < 0.5;
  int b = RndRound(12, 1);
  if (negative) b = -b;
  Module1::B = 2 * k * b;
  Module1::C = b * b;
  Reduced bracket{k, b, 1};
  if (IsMultiple(b, k)) {
    bracket = {1, b / k, k};
  } else if ((k == 4 || k == 6) && IsMultiple(b, 2)) {
    bracket = {k / 2, b / 2, 2};
  } else if (k == 6 && IsMultiple(b, 3)) {
    bracket = {2, b / 3, 3};
  }
  WriteFactorAnswers(FactorText(bracket.factor * bracket.factor), bracket.Text(), bracket.Text());
}

// Case 4: (kx + b)(kx – b).
void DifferenceOfSquares() {
  const int k = Pick<6>(platform::Rnd(), {0.3, 0.4, 0.5, 0.6, 0.7}, {3, 9, 5, 7, 13, 11});
  Module1::A = k * k;
  int b = 0;
  do {
    b = RndRound(13, 1);
  } while (b == k);
  Module1::B = 0;
  Module1::C = -b * b;
  Reduced plus{k, b, 1};
  if (IsMultiple(b, k)) {
    plus = {1, b / k, k};
  } else if (k == 9 && IsMultiple(b, 3)) {
    plus = {3, b / 3, 3};
  }
  const Reduced minus{plus.x, -plus.constant, plus.factor};
  WriteFactorAnswers(FactorText(plus.factor * minus.factor), plus.Text(), minus.Text());
}

// Case 5: (1 + mx)(a – nx), asked in ascending powers of x.
void AscendingPowers() {
  Module1::Flag3 = 1;
  const int a = Pick<4>(platform::Rnd(), {0.4, 0.6, 0.7}, {3, 5, 7, 2});
  Module1::A = a;
  int m = 0, n = 0;
  do {
    m = RndRound(10, 2);
    n = RndRound(11, 1);
  } while (n == a);
  Module1::B = m * a - n;
  Module1::C = -m * n;
  // The constant stands first in these brackets, and x carries the sign.
  const auto minusX = [](int coefficient) {
    return coefficient == 1 ? QStringLiteral("-x") : "-" + CStr(coefficient) + "x";
  };
  const QString first = "(1+" + CStr(m) + "x)";
  if (IsMultiple(n, a)) {
    WriteFactorAnswers(CStr(a), first, "(1" + minusX(n / a) + ")");
  } else {
    WriteFactorAnswers(QString(), first, "(" + CStr(a) + minusX(n) + ")");
  }
}

}  // namespace

void L4Case3Sums() {
  const double r = platform::Rnd();
  if (r < 0.4) return LeadingPrime();
  if (r < 0.7) return LeadingFourOrSix();
  if (r < 0.8) return PerfectSquare();
  if (r < 0.92) return DifferenceOfSquares();
  AscendingPowers();
}

}  // namespace generators
