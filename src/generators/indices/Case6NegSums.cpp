// Case 6 with negative indices: three letters, nine indices of either sign, and the product
// forms; the quotient forms are in Case6NegQuotients.cpp.

#include "generators/indices/IndexRules.h"
#include "generators/indices/IndexTexts.h"
#include "generators/indices/Indices.h"
#include "generators/indices/ThreeLetterTerms.h"
#include "platform/Random.h"

namespace generators {

using namespace indices;

namespace {

// A draw with a sign drawn right after it (also for 0, which stays 0).
int Signed(int lo, platform::Random& random) {
  return SignByDraw(random.InRange(lo, 12), true, 1, random);
}

void Product(ThreeLetterSum& s, platform::Random& random) {
  s.k[0] = random.InRange(1, 8);
  s.k[1] = random.InRange(1, 6);
  const int p = static_cast<int>(s.k[0] * s.k[1]);
  s.ops = {kIndexTimes, kIndexTimes};
  s.coefficient = p;
  if (p < 12) {
    s.terms = 3;
    s.k[2] = random.InRange(1, 5);
    s.coefficient = p * s.k[2];
  } else if (p > 20) {
    s.terms = 3;
    s.ops[1] = kIndexDivide;
    s.k[2] = DrawDivisor(6, p, random);
    s.coefficient = p / s.k[2];
  }
}

}  // namespace

void L8Case6NegSums() {
  platform::Random random;
  ThreeLetterSum s;
  s.letters = DrawLetterTriple(random);
  auto& e = s.e;
  e[0][0] = Signed(1, random);
  e[0][1] = Signed(0, random);
  e[0][2] = Signed(0, random);
  e[1][0] = Signed(0, random);
  // With the first four indices all positive, the fifth is negative, so the sum always holds a
  // negative index.
  if (e[0][0] > 0 && e[0][1] > 0 && e[0][2] > 0 && e[1][0] > 0)
    e[1][1] = -random.InRange(1, 12);
  else
    e[1][1] = Signed(1, random);
  e[1][2] = Signed(0, random);
  for (int l = 0; l < 3; ++l) e[2][l] = Signed(0, random);
  if (random.InRange(0, 10) <= 4)
    Product(s, random);
  else
    WriteCase6NegQuotient(s, random);
  WriteThreeLetterSum(s);
}

}  // namespace generators
