// Case 2: a power of one bracketed term in one to three letters, with or without an inner and an
// outer coefficient; the pupil multiplies every index by the outer one.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

void L8Case2Sums() {
  platform::Random random;
  const bool negatives = Module1::NveIndices == 1;
  const auto negated = [&](int v) { return SignByDraw(v, negatives, 1, random); };
  const auto [a, b, c] = DrawLetterTriple(random);
  const int top = random.InRange(0, 20);
  const int letters = top <= 4 ? 1 : top <= 8 ? 2 : 3;
  std::vector<Power> term;
  if (letters == 1) {
    term = {{a, negated(random.InRange(2, 15))}};
  } else if (letters == 2) {
    const int m = negated(random.InRange(2, 9));
    const int n = negated(random.InRange(2, 15));
    term = {{a, m}, {b, n}};
  } else {
    const int m = negated(random.InRange(2, 10));
    const int n = negated(random.InRange(2, 10));
    const int r = ThirdIndexSign(random.InRange(2, 9), m, n, negatives, random);
    term = {{a, m}, {b, n}, {c, r}};
  }
  const int p = random.InRange(2, 5);
  int k = p == 2 ? random.InRange(2, 12) : p == 3 ? random.InRange(2, 5) : random.InRange(2, 3);

  // The sum is outer(inner term)^q; every form leaves out what it does not have (a coefficient of
  // 1 is written as nothing).
  int outer = 1, inner = 1, q = p;
  const int form = random.InRange(0, 10);
  if (form <= 2) {  // bare bracket
    q = negated(p);
  } else if (form <= 4) {  // inner coefficient
    inner = k;
  } else if (form <= 7) {  // two coefficients
    const int v = random.InRange(1, 2);
    if (negatives && v == 1) {
      // Built backwards from its answer: the outer coefficient is u x k^p, so that with the
      // outer index -p the answer's coefficient is the whole number u.
      k = p < 4 ? random.InRange(2, 5) : random.InRange(2, 3);
      const long long kp = WholePower(k, p);
      const int u = kp < 20 ? random.InRange(2, 10) : random.InRange(2, 4);
      outer = static_cast<int>(u * kp);
      q = -p;
    } else {
      outer = random.InRange(2, 3);
    }
    inner = k;
  } else {  // outer coefficient
    outer = random.InRange(2, 10);
    if (letters == 2 && negatives) {
      const int m = term[0].second, n = term[1].second;
      q = m > 0 && n > 0 ? -p : negated(p);
    } else if (letters == 3) {
      q = negated(p);
    }
  }
  const Fraction answer = Fraction(outer) * Fraction::Power(inner, q);
  WriteIndexSum(BracketText(outer, inner, term, q), AnswerText(answer.Num(), RaisedTo(term, q)));
}

}  // namespace generators
