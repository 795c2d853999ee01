// The product of two fractions of monomials, 3p/4q x 2/9p = 1/6q: the coefficients of the answer
// in lowest terms, and every letter that stands above and below struck out.

#include <utility>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace generators {

namespace {

using namespace algfrac;

// The letters of each pattern: As1, As2, Cs1, Cs2, Ans1, Ans2. Each letter stands at most once
// above and once below, so none is ever raised to a power.
struct Pattern {
  const char* texts[6];
};
constexpr Pattern kPatterns[8] = {
    {{"[a]1", "b2", "c", "d1", "n", "m2"}},       {{"[a]1", "b", "c", "d1", "n", "m"}},
    {{"[a]12", "b3", "c", "d12", "n", "m3"}},     {{"[a]12", "b3", "[c]3", "d2", "[n]1", "m"}},
    {{"[a]1", "b3", "[c]23", "d", "[n]12", "m"}}, {{"[a]1", "b", "[c]3", "d12", "[n]3", "m2"}},
    {{"[a]1", "b2", "[c]2", "d3", "[n]1", "m3"}}, {{"[a]12", "b3", "c", "d1", "[n]2", "m3"}},
};

}  // namespace

void L910Level2Sums1() {
  using namespace Module1;
  const int n = N;
  platform::Random random;
  const LetterTriple letters = PickLetterTriple(random);
  Q[n] = QStringLiteral("x");
  MonomialNumbers v;
  v.a = random.InRange(1, 12);
  v.b = random.InRange(2, 12);
  if (v.b < v.a) std::swap(v.a, v.b);
  if (v.a == v.b) ++v.b;
  v.c = random.InRange(1, 12);
  v.d = random.InRange(2, 12);
  if (v.d < v.c) std::swap(v.c, v.d);
  if (v.c == v.d) ++v.d;
  if (v.a == v.c && v.b == v.d) ++v.b;
  v.n = v.a * v.c;
  v.m = v.b * v.d;
  ReduceByTrialDivision(TrialStart::Absolute, v.n, v.m);
  const Pattern& pattern = kPatterns[random.InRange(1, 8) - 1];
  QString* fields[6] = {&As1[n], &As2[n], &Cs1[n], &Cs2[n], &Ans1[n], &Ans2[n]};
  for (int k = 0; k < 6; ++k) *fields[k] = MonomialText(pattern.texts[k], v, letters);
  FinishFractionSum(n, nullptr);
}

}  // namespace generators
