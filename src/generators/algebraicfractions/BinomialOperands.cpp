#include "generators/algebraicfractions/BinomialOperands.h"

#include <algorithm>

#include "generators/algebraicfractions/FractionSteps.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators::algfrac {

namespace {

void DrawOperand(platform::Random& random, int largestB, int& a, int& d, int& b) {
  a = random.InRange(1, 12);
  d = random.InRange(2, 12);
  b = random.InRange(1, largestB);
  if (a == b && a == d) ++b;
}

// Lowest terms, then the sign of the constant. A whole number that divides both terms of the
// binomial would leave a denominator 1 or a numerator 1, so the constant moves on first.
void Complete(platform::Random& random, int& a, int& b, int& d) {
  if (a % d == 0 && b % d == 0) ++b;
  ReduceByCommonFactor(std::min({a, b, d}), {&a, &b, &d});
  if (random.InRange(0, 1) == 0) b = -b;
}

}  // namespace

BinomialOperands DrawBinomialOperands(platform::Random& random, BinomialPlace place, int n) {
  using namespace Module1;
  BinomialOperands o;
  o.letter = PickLetter(random);
  o.add = random.InRange(1, 2) == 1;
  Q[n] = o.add ? QStringLiteral("+") : QStringLiteral("\u2013");
  // Constants over a binomial stay a little smaller.
  const int largestB = place == BinomialPlace::Numerator ? 12 : 10;
  DrawOperand(random, largestB, o.a1, o.d1, o.b1);
  DrawOperand(random, largestB, o.a2, o.d2, o.b2);
  Complete(random, o.a1, o.b1, o.d1);
  Complete(random, o.a2, o.b2, o.d2);

  As1[n] = BinomialText(o.a1, o.letter, o.b1);
  Cs1[n] = BinomialText(o.a2, o.letter, o.b2);
  As2[n] = platform::Str(o.d1);
  Cs2[n] = platform::Str(o.d2);
  const QString slash = QStringLiteral("/");
  Q1[n] = place == BinomialPlace::Numerator
              ? As1[n] + slash + As2[n] + Q[n] + Cs1[n] + slash + Cs2[n]
              : As2[n] + slash + As1[n] + Q[n] + Cs2[n] + slash + Cs1[n];
  return o;
}

}  // namespace generators::algfrac
