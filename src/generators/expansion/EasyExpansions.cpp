// Topic 3, types "Easy" and "Average": products of two brackets in x, a square of one bracket, and
// a number taken out in front; with the two steps every topic-3 question shares.

#include "generators/Draws.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

using algebra::IsMultiple;
using algebra::SpacedQuestion;

QString L3SignedText(int n) {
  const QString digits = platform::CStr(n);
  return n > 0 ? "+" + digits : digits;
}

void L3SetQuestionSquare() { algebra::RaiseTwoAfter(Module1::Q[Module1::N]); }

void L3Case1Sums() {
  const int n = Module1::N;
  Module1::A = 1;
  int a = 0, b = 0;
  do {
    a = RndRound(29, 1);
    b = RndRound(29, 1);
  } while (a * b > 180);
  if (platform::Rnd() > 0.5) a = -a;
  if (platform::Rnd() > 0.5) b = -b;
  Module1::B = a + b;
  Module1::C = a * b;
  const bool square = a == b;
  const QString first = "(x" + L3SignedText(a) + ")";
  Module1::Q[n] = SpacedQuestion(square ? first : first + "(x" + L3SignedText(b) + ")");
  if (square) L3SetQuestionSquare();
  Module1::w = kFormInX;
}

void L3Case2Sums() {
  const int n = Module1::N;
  const double r = platform::Rnd();
  const int lead = r < 0.5 ? 1 : (r <= 0.7 ? 3 : 2);
  Module1::A = lead;
  int a = 0, b = 0;
  do {
    a = RndRound(29, 1);
    b = RndRound(29, 1);
  } while (lead * a * b > 280);
  if (platform::Rnd() > 0.5) a = -a;
  if (platform::Rnd() > 0.5) b = -b;
  Module1::B = lead * a + b;
  Module1::C = a * b;

  // A second bracket whose terms share the leading coefficient gives it up to a number in front.
  const bool factorOut = IsMultiple(b, lead);
  const int c = factorOut ? b / lead : b;
  const QString bracketA = "(x" + L3SignedText(a) + ")";
  const QString bracketB =
      "(" + (factorOut ? QStringLiteral("x") : platform::CStr(lead) + "x") + L3SignedText(c) + ")";
  const QString front = lead == 1 ? QString() : platform::CStr(lead);
  bool square = false;
  QString compact;
  if (factorOut && a == c) {
    square = true;  // also the plain square when lead is 1
    compact = front + bracketA;
  } else if (factorOut && lead != 1) {
    compact = front + bracketA + bracketB;
  } else {
    // Two brackets without a number in front, in an order drawn afresh.
    compact = platform::Rnd() > 0.5 ? bracketA + bracketB : bracketB + bracketA;
  }
  Module1::Q[n] = SpacedQuestion(compact);
  if (square) L3SetQuestionSquare();
  Module1::w = kFormInX;
}

}  // namespace generators
