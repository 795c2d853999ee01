// The quotient of two fractions of monomials, 3pq/4r ÷ 2pq/9 = 27/8r: the coefficients of the
// answer in lowest terms, the letters that cancel struck out, and a mixed number where every
// letter cancels.

#include <utility>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using namespace algfrac;

// The letters of each pattern: As1, As2, Cs1, Cs2, Ans1, Ans2. Dividing turns the second
// fraction over, so a letter cancels when it stands in both numerators or both denominators.
struct Pattern {
  const char* texts[6];
};
constexpr Pattern kPatterns[8] = {
    {{"[a]1", "b2", "[c]1", "d", "n", "[m]2"}},     {{"[a]1", "b", "[c]1", "d", "n", "m"}},
    {{"[a]12", "b3", "[c]12", "d", "n", "[m]3"}},   {{"[a]12", "b3", "[c]2", "d3", "[n]1", "m"}},
    {{"[a]1", "b3", "c", "d23", "[n]12", "m"}},     {{"[a]1", "b", "[c]12", "d3", "[n]3", "[m]2"}},
    {{"[a]1", "b2", "[c]3", "d2", "[n]1", "[m]3"}}, {{"[a]12", "b3", "[c]1", "d", "[n]2", "[m]3"}},
};
constexpr int kNumbersOnly = 2;  // the pattern in which every letter cancels

}  // namespace

void L910Level2Sums2() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const LetterTriple letters = PickLetterTriple(random);
  Q[n] = QStringLiteral("\u00F7");
  MonomialNumbers v;
  v.a = random.InRange(1, 12);
  v.b = random.InRange(2, 12);
  if (v.b < v.a) std::swap(v.a, v.b);
  if (v.a == v.b) ++v.b;
  v.d = random.InRange(2, 12);  // the second fraction draws its denominator first
  v.c = random.InRange(1, 12);
  if (v.d < v.c) std::swap(v.c, v.d);
  if (v.c == v.d) ++v.d;
  if (v.a == v.c && v.b == v.d) ++v.b;
  v.n = v.a * v.d;
  v.m = v.b * v.c;
  ReduceByTrialDivision(TrialStart::Absolute, v.n, v.m);
  const int row = random.InRange(1, 8);
  const Pattern& pattern = kPatterns[row - 1];
  QString* fields[6] = {&As1[n], &As2[n], &Cs1[n], &Cs2[n], &Ans1[n], &Ans2[n]};
  for (int k = 0; k < 6; ++k) *fields[k] = MonomialText(pattern.texts[k], v, letters);
  if (row == kNumbersOnly && v.m < v.n && v.m >= 2) {
    tq1[n] = platform::Str(v.n / v.m);
    Ans1[n] = platform::Str(v.n % v.m);
  }
  FinishFractionSum(n, nullptr);
}

}  // namespace generators
