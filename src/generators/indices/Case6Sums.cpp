// Case 6 with positive indices: two or three terms in three letters, multiplied and divided; a
// divisor's indices stay below what it divides, so every answer index is at least 0.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "generators/indices/ThreeLetterTerms.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

// InRange(0, hi) drawn again until it is below `bound` (0 always passes, bound >= 1).
int DrawBelow(int hi, int bound, platform::Random& random) {
  int v = 0;
  do {
    v = random.InRange(0, hi);
  } while (v >= bound);
  return v;
}

void Product(ThreeLetterSum& s, platform::Random& random) {
  auto& e = s.e;
  e[0][0] = random.InRange(1, 12);
  e[0][1] = random.InRange(0, 12);
  e[0][2] = random.InRange(0, 12);
  e[1][0] = random.InRange(0, 12);
  e[1][1] = random.InRange(1, 12);
  e[1][2] = random.InRange(0, 12);
  s.k[0] = random.InRange(1, 8);
  s.k[1] = random.InRange(1, 6);
  const int p = static_cast<int>(s.k[0] * s.k[1]);
  s.ops = {kIndexTimes, kIndexTimes};
  s.coefficient = p;
  if (p < 12) {
    s.terms = 3;
    for (int l = 0; l < 3; ++l) e[2][l] = random.InRange(0, 12);
    s.k[2] = random.InRange(1, 5);
    s.coefficient = p * s.k[2];
  } else if (p > 20) {
    // A letter stands in the divisor only when it stands in both factors, and below their sum.
    s.terms = 3;
    s.ops[1] = kIndexDivide;
    if (e[1][0] > 0) e[2][0] = DrawBelow(12, e[0][0] + e[1][0], random);
    if (e[0][1] > 0) e[2][1] = DrawBelow(12, e[0][1] + e[1][1], random);
    if (e[0][2] > 0 && e[1][2] > 0) e[2][2] = DrawBelow(12, e[0][2] + e[1][2], random);
    s.k[2] = DrawDivisor(6, p, random);
    s.coefficient = p / s.k[2];
  }
}

void Quotient(ThreeLetterSum& s, platform::Random& random) {
  auto& e = s.e;
  e[1][0] = random.InRange(1, 13);
  e[0][0] = random.InRange(e[1][0] + 1, 15);
  e[0][1] = random.InRange(1, 15);
  e[0][2] = random.InRange(0, 15);
  e[1][1] = DrawBelow(15, e[0][1], random);
  if (e[0][2] > 0) e[1][2] = DrawBelow(12, e[0][2], random);
  s.k[1] = random.InRange(1, 5);
  const int m = random.InRange(1, 10);
  s.k[0] = s.k[1] * m;
  s.ops = {kIndexDivide, kIndexTimes};
  s.coefficient = m;
  if (m >= 5 && m <= 7) return;
  s.terms = 3;
  s.k[2] = DrawDivisor(5, m, random);
  if (m < 5) {
    for (int l = 0; l < 3; ++l) e[2][l] = random.InRange(0, 12);
    s.coefficient = m * s.k[2];
    return;
  }
  // A letter left with an index of 0 or 1 after the first division is not divided again.
  s.ops[1] = kIndexDivide;
  for (int l = 0; l < 3; ++l) {
    const int r = e[0][l] - e[1][l];
    if (r > 1) e[2][l] = DrawBelow(12, r, random);
  }
  s.coefficient = m / s.k[2];
}

}  // namespace

void L8Case6Sums() {
  platform::Random random;
  ThreeLetterSum s;
  s.letters = DrawLetterTriple(random);
  if (random.InRange(0, 10) <= 4)
    Product(s, random);
  else
    Quotient(s, random);
  WriteThreeLetterSum(s);
}

}  // namespace generators
