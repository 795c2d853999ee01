// Case 5: two bracketed powers multiplied or divided, each bracket a term in up to three letters.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

// The first bracket holds indices a1, a2, a3 under outer power u, the second b1, b2, b3 under v.
// Both branches only pick these numbers and the coefficients; the text and the answer are then
// built once for both.
void L8Case5Sums() {
  platform::Random random;
  const bool negatives = Module1::NveIndices == 1;
  const auto negated = [&](int v) { return SignByDraw(v, negatives, 1, random); };
  const auto [l1, l2, l3] = DrawLetterTriple(random);
  const bool product = random.InRange(0, 10) <= 4;

  int a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0, u = 0, v = 0;
  BracketCoefficients k;
  if (product) {
    // An index of 0 takes no sign draw: its letter is simply absent from that bracket.
    const auto maybeNegated = [&](int x) { return x > 0 ? negated(x) : x; };
    a1 = negated(random.InRange(2, 9));
    u = random.InRange(2, 5);
    a2 = maybeNegated(random.InRange(0, 7));
    a3 = maybeNegated(random.InRange(0, 7));
    b1 = random.InRange(2, 9);
    // Three positive indices in the first bracket force a negative one here; if a2 or a3 is 0 or
    // negative, the sign is left to the draw.
    b1 = negatives && a1 > 0 && a2 > 0 && a3 > 0 ? -b1 : negated(b1);
    b2 = maybeNegated(random.InRange(0, 7));
    b3 = maybeNegated(random.InRange(0, 7));
    v = random.InRange(2, 5);
    k = BracketProductCoefficients(u, v, random);
  } else {
    b1 = random.InRange(2, 5);
    v = random.InRange(2, 4);
    u = random.InRange(2, 4);
    if (negatives) {
      a1 = negated(random.InRange(2, 11));
    } else {
      do {  // 11 always passes: b1 x v <= 20
        a1 = random.InRange(2, 11);
      } while (a1 * u <= b1 * v);
    }
    // This runs while b1 is still positive; in a quotient b1 is never negated.
    k = BracketQuotientCoefficients(u, v, b1, random);
    a2 = negated(random.InRange(1, 11));
    if (negatives) {
      b2 = random.InRange(0, 5);
      b2 = a1 > 0 && a2 > 0 ? -b2 : negated(b2);
    } else {
      do {  // 0 always passes: a2 >= 1
        b2 = random.InRange(0, 5);
      } while (b2 * v >= a2 * u);
    }
    // The third letter takes no sign even with negatives allowed. When a3 is 0 or 1, b3 stays 0,
    // so the divisor never holds a third letter that the dividend lacks. From 2 up, a b3 of 0
    // always ends the loop.
    a3 = random.InRange(0, 9);
    if (a3 >= 2) {
      do {
        b3 = random.InRange(0, 5);
      } while (b3 * v >= a3 * u);
    }
  }

  const QString op = product ? kIndexTimes : kIndexDivide;
  const QString question = BracketText(k.d1, k.c1, {{l1, a1}, {l2, a2}, {l3, a3}}, u) + op +
                           BracketText(k.d2, k.c2, {{l1, b1}, {l2, b2}, {l3, b3}}, v);
  // Raising a bracket multiplies its indices, and dividing subtracts them: a1 = 5, u = 2, b1 = 3,
  // v = 3 gives 10 - 9 = 1.
  const int sign = product ? 1 : -1;
  WriteIndexSum(question, AnswerText(k.V, {{l1, a1 * u + sign * b1 * v},
                                           {l2, a2 * u + sign * b2 * v},
                                           {l3, a3 * u + sign * b3 * v}}));
}

}  // namespace generators
