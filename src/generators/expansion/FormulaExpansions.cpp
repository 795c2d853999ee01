// Topic 3, type "By Formulas": (px + q)², (px + qy)², (px + q)(px – q) and (px + qy)(px – qy),
// with p and q sharing no factor.

#include "generators/Draws.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using algebra::XTerm;
using algebra::YTerm;

// The thresholds give (px + q)² half of the draws, (px + qy)² and (px + q)(px – q) a fifth each,
// and the two-letter difference the last tenth. GetSums3 picks the answer builder from w.
void L3Case4Sums() {
  const int n = Module1::N;
  const double form = platform::Rnd();
  int p = RndRound(10, 1);
  int q = RndRound(12, 1);
  algebra::MakeCoprime(p, q);
  const QString px = XTerm(p);

  bool square = true;
  QString compact;
  if (form < 0.5) {
    if (platform::Rnd() < 0.5) q = -q;
    compact = "(" + px + L3SignedText(q) + ")";
    Module1::w = kFormInX;
  } else if (form < 0.7) {
    if (platform::Rnd() < 0.5) q = -q;
    compact = "(" + px + YTerm(q) + ")";
    Module1::w = kSquareXY;
  } else if (form < 0.9) {
    square = false;
    // A negative q just swaps which bracket shows the minus; the product stays the same.
    if (platform::Rnd() < 0.2) q = -q;
    compact = "(" + px + L3SignedText(q) + ")(" + px + L3SignedText(-q) + ")";
    Module1::w = kFormInX;
  } else {
    square = false;
    if (platform::Rnd() < 0.2) q = -q;
    compact = "(" + px + YTerm(q) + ")(" + px + YTerm(-q) + ")";
    Module1::w = kDifferenceXY;
  }
  Module1::Q[n] = algebra::SpacedQuestion(compact);
  // Needs Q(n) in its final form, so it follows the assignment.
  if (square) L3SetQuestionSquare();
  // With p = 3 and q = -2 a square leaves 9, -12, 4 and a difference 9, 0, -4.
  Module1::A = p * p;
  Module1::B = square ? 2 * p * q : 0;
  Module1::C = square ? q * q : -q * q;
}

}  // namespace generators
