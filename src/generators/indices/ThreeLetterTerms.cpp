/*
 * Draws exact divisors, and turns a filled three-letter sum into question and answer text by
 * combining each letter's indices across the terms.
 */
#include "generators/indices/ThreeLetterTerms.h"

#include <vector>

#include "generators/indices/IndexTexts.h"
#include "platform/Random.h"

namespace generators::indices {

int DrawDivisor(int hi, int whole, platform::Random& random) {
  int v = 1;
  do {
    v = random.InRange(1, hi);
  } while (whole % v != 0);
  return v;
}

void WriteThreeLetterSum(const ThreeLetterSum& sum) {
  std::vector<QString> factors;
  std::array<int, 3> sign{1, 0, 0};
  for (int t = 0; t < sum.terms; ++t) {
    std::vector<Power> powers;
    for (int l = 0; l < 3; ++l) powers.push_back({sum.letters[l], sum.e[t][l]});
    factors.push_back(TermText(sum.k[t], powers));
    if (t > 0) sign[t] = sum.ops[t - 1] == kIndexDivide ? -1 : 1;
  }
  std::vector<Power> answer;
  // All three terms are added up even when terms is 2, so an absent third term must keep its
  // indices at 0; its sign stays 1.
  for (int l = 0; l < 3; ++l)
    answer.push_back({sum.letters[l], sum.e[0][l] + sign[1] * sum.e[1][l] + sign[2] * sum.e[2][l]});
  WriteIndexSum(JoinFactors(factors, {sum.ops[0], sum.ops[1]}),
                AnswerText(sum.coefficient, answer));
}

}  // namespace generators::indices
