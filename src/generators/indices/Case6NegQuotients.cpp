// The quotient forms of case 6 with negative indices: a quotient of two terms, alone or followed
// by a product or a quotient with the third term.

#include "generators/indices/IndexTexts.h"
#include "generators/indices/ThreeLetterTerms.h"
#include "platform/Random.h"

namespace generators::indices {

void WriteCase6NegQuotient(ThreeLetterSum& s, platform::Random& random) {
  s.k[1] = random.InRange(1, 5);
  const int m = random.InRange(1, 10);
  s.k[0] = s.k[1] * m;  // the first coefficient is a whole multiple of the second
  s.ops = {kIndexDivide, kIndexTimes};
  s.coefficient = m;
  s.terms = 2;
  if (m >= 5 && m <= 7) return;
  s.terms = 3;
  // c3 divides m, also where it multiplies (where any c3 would give a whole answer).
  const int k3 = DrawDivisor(5, m, random);
  s.k[2] = k3;
  if (m < 5) {
    s.coefficient = m * k3;
  } else {
    s.ops[1] = kIndexDivide;
    s.coefficient = m / k3;
  }
}

}  // namespace generators::indices
