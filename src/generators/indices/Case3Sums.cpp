// Case 3: the product of two bracketed powers of one letter, or their quotient, possibly with a
// bracketed power of a second letter; the answer's coefficient always comes out whole.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

void L8Case3Sums() {
  platform::Random random;
  const bool negatives = Module1::NveIndices == 1;
  const auto negated = [&](int v) { return SignByDraw(v, negatives, 1, random); };
  const auto [l1, l2] = DrawRisingLetterPair(random);
  const bool product = random.InRange(0, 10) <= 5;

  int i1 = 0, p1 = 0, i2 = 0, p2 = 0, i3 = 0, p3 = 0, d3 = 1;
  BracketCoefficients k;
  bool three = false;
  if (product) {
    i1 = negated(random.InRange(2, 9));
    p1 = random.InRange(2, 5);
    i2 = negated(random.InRange(2, 9));
    p2 = random.InRange(2, 5);
    k = BracketProductCoefficients(p1, p2, random);
    three = random.InRange(0, 10) >= 6;
    if (three) {
      i3 = ThirdIndexSign(random.InRange(2, 9), i1, i2, negatives, random);
      p3 = random.InRange(2, 5);
      d3 = k.V < 50 ? random.InRange(2, 4) : k.V < 100 ? 2 : 1;
    }
  } else {
    i2 = random.InRange(2, 5);
    p2 = random.InRange(2, 4);
    p1 = random.InRange(2, 4);
    // The dividend's index outweighs the divisor's; 11 always passes, since i2 x p2 <= 20.
    do {
      i1 = random.InRange(2, 11);
    } while (i1 * p1 <= i2 * p2);
    k = BracketQuotientCoefficients(p1, p2, i2, random);
    i1 = negated(i1);
    i2 = negated(i2);
    three = random.InRange(0, 10) >= 6;
    if (three) {
      i3 = random.InRange(2, 9);
      p3 = random.InRange(2, 5);
      d3 = k.V < 20 ? random.InRange(2, 5) : k.V < 80 ? 2 : 1;
      i3 = ThirdIndexSign(i3, i1, i2, negatives, random);
    }
  }

  const QString power1 = BracketText(k.d1, k.c1, {{l1, i1}}, p1);
  const QString power2 = BracketText(k.d2, k.c2, {{l1, i2}}, p2);
  const QString power3 = three ? BracketText(d3, 1, {{l2, i3}}, p3) : QString();
  const QString x = kIndexTimes, d = kIndexDivide;
  QString question;
  if (product)  // the second letter's power stands between the two of the first
    question = three ? JoinFactors({power1, power3, power2}, {x, x}) : power1 + x + power2;
  else
    question = JoinFactors({power1, power2, power3}, {d, x});
  const int t1 = product ? i1 * p1 + i2 * p2 : i1 * p1 - i2 * p2;
  WriteIndexSum(question, AnswerText(k.V * d3, {{l1, t1}, {l2, i3 * p3}}));
}

}  // namespace generators
