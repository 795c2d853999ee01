// Topic 3, type "Challenging": one form draw picks among six cases, from a bracket times a bracket
// with a larger x-coefficient to a bracket times a three-term bracket (the one cubic).

#include "generators/Draws.h"
#include "generators/expansion/AlgebraTexts.h"
#include "generators/expansion/Expansion.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace generators {

namespace {

using algebra::IsMultiple;
using algebra::Pick;
using algebra::SpacedQuestion;
using algebra::XTerm;
using algebra::YTerm;

// a (1 ... 20) and b (1 ... 15), drawn again while b is a multiple of k, then their signs.
void DrawSecondBracketFree(int k, int& a, int& b) {
  do {
    a = RndRound(19, 1);
    b = RndRound(14, 1);
  } while (IsMultiple(b, k));
  if (platform::Rnd() > 0.5) a = -a;
  if (platform::Rnd() > 0.5) b = -b;
}

// Case 1: (x + a)(kx + b).
void BracketTimesBracket() {
  const double s = platform::Rnd();
  const int k = s < 0.3 ? 7 : (s <= 0.7 ? 3 : 5);
  Module1::A = k;
  int a = 0, b = 0;
  DrawSecondBracketFree(k, a, b);
  Module1::B = a * k + b;
  Module1::C = a * b;
  Module1::Q[Module1::N] =
      SpacedQuestion("(x" + L3SignedText(a) + ")(" + XTerm(k) + L3SignedText(b) + ")");
  Module1::w = kFormInX;
}

// Case 2: (x + ay)(kx + by).
void TwoLetters() {
  const int k = Pick<4>(platform::Rnd(), {0.3, 0.5, 0.8}, {7, 5, 3, 2});
  Module1::A = k;
  int a = 0, b = 0;
  DrawSecondBracketFree(k, a, b);
  Module1::B = a * k + b;
  Module1::C = a * b;
  Module1::Q[Module1::N] = SpacedQuestion("(x" + YTerm(a) + ")(" + XTerm(k) + YTerm(b) + ")");
  Module1::w = kFormXY;
}

// Case 3: (px + a)(qx + b) with A = 4 or 6, a common factor 2 or 3 written in front when one
// bracket has it.
void FactorInFront() {
  const int n = Module1::N;
  struct Coefficients {
    int p, q;
  };
  const double s = platform::Rnd();
  const Coefficients pq = s < 0.3   ? Coefficients{2, 2}
                          : s < 0.5 ? Coefficients{1, 4}
                          : s < 0.8 ? Coefficients{2, 3}
                                    : Coefficients{1, 6};
  const int p = pq.p, q = pq.q;
  Module1::A = p * q;
  int a = 0, b = 0;
  bool bNegative = false;
  do {
    const bool aNegative = platform::Rnd() < 0.5;
    a = RndRound(12, 1);
    if (aNegative) a = -a;
    bNegative = platform::Rnd() < 0.5;
    b = RndRound(12, 1);
  } while (IsMultiple(b, q));
  if (bNegative) b = -b;
  Module1::B = q * a + p * b;
  Module1::C = a * b;

  // At most one bracket gives up a factor: q is 2 or 3 whenever p is 2.
  int p1 = p, a1 = a, q1 = q, b1 = b;
  QString front;
  if ((q == 4 || q == 6) && IsMultiple(b, 2)) {
    q1 = q / 2;
    b1 = b / 2;
    front = QStringLiteral("2");
  } else if (q == 6 && IsMultiple(b, 3)) {
    q1 = 2;
    b1 = b / 3;
    front = QStringLiteral("3");
  } else if (p == 2 && IsMultiple(a, 2)) {
    p1 = 1;
    a1 = a / 2;
    front = QStringLiteral("2");
  }
  const QString first = "(" + XTerm(p1) + L3SignedText(a1) + ")";
  const QString second = "(" + XTerm(q1) + L3SignedText(b1) + ")";
  // Two equal brackets without a factor are written as one squared bracket.
  const bool square = front.isEmpty() && first == second;
  Module1::Q[n] = SpacedQuestion(square ? first : front + first + second);
  if (square) L3SetQuestionSquare();
  Module1::w = kFormInX;
}

// Case 4: (kx + a)², its common factor's square in front when the bracket has one, otherwise in a
// fifth of the sums with y in place of the constant.
void SquareOfBracket() {
  const int k = Pick<6>(platform::Rnd(), {0.3, 0.4, 0.5, 0.6, 0.7}, {3, 4, 5, 6, 11, 7});
  Module1::A = k * k;
  int a = 0;
  bool negative = false;
  do {
    negative = platform::Rnd() < 0.5;
    a = RndRound(12, 1);
  } while (IsMultiple(a, k));
  if (negative) a = -a;
  Module1::B = 2 * k * a;
  Module1::C = a * a;

  Module1::w = kFormInX;
  QString compact;
  if ((k == 4 || k == 6) && IsMultiple(a, 2)) {
    compact = "4(" + XTerm(k / 2) + L3SignedText(a / 2) + ")";
  } else if (k == 6 && IsMultiple(a, 3)) {
    compact = "9(" + XTerm(2) + L3SignedText(a / 3) + ")";
  } else if (platform::Rnd() >= 0.2) {
    compact = "(" + XTerm(k) + L3SignedText(a) + ")";
  } else {
    compact = "(" + XTerm(k) + YTerm(a) + ")";
    Module1::w = kSquareXY;
  }
  Module1::Q[Module1::N] = SpacedQuestion(compact);
  L3SetQuestionSquare();
}

// Case 5: (kx + a)(kx – a), 9 in front when both brackets share the factor 3, otherwise in a fifth
// of the sums with y in place of the constant.
void SumTimesDifference() {
  const int n = Module1::N;
  const int k = Pick<6>(platform::Rnd(), {0.3, 0.4, 0.5, 0.6, 0.7}, {3, 9, 5, 7, 13, 11});
  Module1::A = k * k;
  int a = 0;
  do {
    a = RndRound(13, 1);
  } while (IsMultiple(a, k));
  Module1::B = 0;
  Module1::C = -a * a;

  Module1::w = kFormInX;
  QString compact;
  if (k == 9 && IsMultiple(a, 3)) {
    compact = "9(" + XTerm(3) + L3SignedText(a / 3) + ")(" + XTerm(3) + L3SignedText(-a / 3) + ")";
  } else if (platform::Rnd() < 0.2) {
    compact = "(" + XTerm(k) + YTerm(a) + ")(" + XTerm(k) + YTerm(-a) + ")";
    Module1::w = kDifferenceXY;
    Module1::QIndx[1][n].clear();
  } else {
    compact = "(" + XTerm(k) + L3SignedText(a) + ")(" + XTerm(k) + L3SignedText(-a) + ")";
  }
  Module1::Q[n] = SpacedQuestion(compact);
}

// Case 6: (x + a)(kx² + bx + d), in either order: a cubic.
void BracketTimesQuadratic() {
  const int n = Module1::N;
  Module1::Flag3 = 1;
  const int k = Pick<4>(platform::Rnd(), {0.4, 0.6, 0.7}, {3, 5, 7, 2});
  Module1::A = k;
  int a = 0, b = 0, d = 0;
  do {
    a = RndRound(11, 1);
    b = RndRound(11, 1);
    d = RndRound(11, 1);
  } while (IsMultiple(b, k));
  if (platform::Rnd() < 0.5) a = -a;
  if (platform::Rnd() < 0.5) b = -b;
  if (platform::Rnd() < 0.5) d = -d;
  Module1::B = k * a + b;
  Module1::C = d + a * b;
  Module1::X = a * d;

  const QString linear = "x" + L3SignedText(a);
  const QString squared = platform::CStr(k) + "x  ";  // two blanks for the raised "2"
  // A coefficient -1 arrives already dashed, so only the two blanks stand before it ("2x  – x").
  const QString xTerm = b == 1    ? QStringLiteral("+x")
                        : b == -1 ? QStringLiteral("\u2013 x")
                                  : L3SignedText(b) + "x";
  const QString quadratic = squared + xTerm + L3SignedText(d);

  // The raised "2" of the quadratic bracket stands after its x, over the two blanks kept there.
  Module1::Q[n] = SpacedQuestion("(" + linear + ")(" + quadratic + ")");
  algebra::RaiseTwoAfter(SpacedQuestion("(" + linear + ")(" + platform::CStr(k) + "x"));
  Module1::w = kFormInX;
  if (platform::Rnd() < 0.5) {
    Module1::Q[n] = SpacedQuestion("(" + quadratic + ")(" + linear + ")");
    algebra::RaiseTwoAfter("(" + platform::Trim(squared));
  }
}

}  // namespace

void L3Case3Sums() {
  const double r = platform::Rnd();
  if (r < 0.4) return BracketTimesBracket();
  if (r < 0.5) return TwoLetters();
  if (r < 0.7) return FactorInFront();
  if (r < 0.8) return SquareOfBracket();
  if (r < 0.9) return SumTimesDifference();
  BracketTimesQuadratic();
}

}  // namespace generators
