// Basic level: one number to be converted. The driver adds the instruction phrase.

#include "generators/fractions/FractionSum.h"
#include "generators/fractions/Fractions.h"
#include "platform/Random.h"

namespace generators {

void EquivalentFractions() {
  platform::Random random;
  int d = random.InRange(2, 12);
  int n = random.InRange(1, d - 1);
  // A numerator that divides its denominator would make a unit fraction of 1/2 or a whole
  // number; the denominator one larger keeps the answer a proper fraction other than 1/2.
  if (Divides(n, d)) ++d;
  ReduceFraction(n, d);
  // The first three sums of a worksheet use the smaller multipliers.
  const int m = Module1::N < 4 ? random.InRange(2, 6) : random.InRange(2, 12);
  Module1::Q[Module1::N] = CodedFraction(0, n * m, d * m);
  Module1::Ans1[Module1::N] = CodedFraction(0, n, d);
}

void ToMixedNos() {
  platform::Random random;
  int d = random.InRange(2, 12);
  int n = random.InRange(d + 1, 200);
  if (Divides(d, n)) ++n;  // never a whole number
  ReduceFraction(n, d);
  Module1::Q[Module1::N] = CodedFraction(0, n, d);
  Module1::Ans1[Module1::N] = CodedAnswer(n, d);
}

void ImpropFractions() {
  platform::Random random;
  MixedNumber m;
  m.whole = random.InRange(1, 10);
  m.den = random.InRange(2, 10);
  m.num = random.InRange(1, m.den - 1);
  ReduceFraction(m);
  Module1::Q[Module1::N] = CodedFraction(m);
  // The one answer of the topic written as an improper fraction.
  Module1::Ans1[Module1::N] = CodedFraction(0, m.Improper(), m.den);
}

}  // namespace generators
