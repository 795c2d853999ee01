// Topic 4, types "Easy", "Average" and "By Formulas": quadratics drawn as their factors.

#include "generators/Draws.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using algebra::IsMultiple;
using algebra::WriteFactorAnswers;
using algebra::XTerm;

// A bracket px + c as the answers write it: "(x+5)", "(2x-3)".
QString Bracket(int p, int c) { return "(" + XTerm(p) + L3SignedText(c) + ")"; }

}  // namespace

void L4Case1Sums() {
  Module1::A = 1;
  int a = 0, b = 0;
  do {
    a = RndRound(29, 1);
    b = RndRound(29, 1);
  } while (a * b > 81);
  if (platform::Rnd() > 0.5) a = -a;
  if (platform::Rnd() > 0.5) b = -b;
  Module1::B = a + b;
  Module1::C = a * b;
  WriteFactorAnswers(QString(), Bracket(1, a), Bracket(1, b));
}

void L4Case2Sums() {
  const double r = platform::Rnd();
  const int lead = r < 0.5 ? 1 : (r <= 0.7 ? 3 : 2);
  Module1::A = lead;
  int a = 0, b = 0;
  // A pair passes with a small product, or with a larger one when the factor comes out in front.
  const auto passes = [lead](int s, int t) {
    return lead * s * t <= 100 || (lead >= 2 && IsMultiple(t, lead) && s * t <= 100);
  };
  do {
    a = RndRound(39, 1);
    b = RndRound(39, 1);
  } while (!passes(a, b));
  if (platform::Rnd() > 0.5) a = -a;
  if (platform::Rnd() > 0.5) b = -b;
  Module1::B = lead * a + b;
  Module1::C = a * b;
  if (IsMultiple(b, lead)) {
    const QString factor = lead == 1 ? QString() : platform::CStr(lead);
    WriteFactorAnswers(factor, Bracket(1, a), Bracket(1, b / lead));
  } else {
    WriteFactorAnswers(QString(), Bracket(1, a), Bracket(lead, b));
  }
}

void L4Case4Sums() {
  const double formula = platform::Rnd();
  int p = RndRound(10, 1);
  int q = RndRound(12, 1);
  const double u = platform::Rnd();
  const int k = u < 0.1 ? 2 : u < 0.2 ? 3 : u > 0.9 ? 5 : 1;
  algebra::MakeCoprime(p, q);
  const QString factor = k == 1 ? QString() : platform::CStr(k);
  Module1::A = p * p * k;
  if (formula >= 0.7) {
    WriteFactorAnswers(factor, Bracket(p, q), Bracket(p, -q));
    Module1::B = 0;
    Module1::C = -q * q * k;
  } else {
    if (platform::Rnd() < 0.5) q = -q;
    WriteFactorAnswers(factor, Bracket(p, q), Bracket(p, q));
    Module1::B = 2 * p * q * k;
    Module1::C = q * q * k;
  }
}

}  // namespace generators
