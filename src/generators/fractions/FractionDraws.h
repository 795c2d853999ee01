#pragma once
// The draws the Fractions generators share: how an operand is drawn, and the two rules on drawn
// numbers (denominators 11 and 12 never paired, the first whole part of a difference raised).
// Each takes the generator's random-number object and makes its draws with InRange in the order
// given; a range whose upper bound falls below its lower bound gives the lower bound.

#include "generators/fractions/FractionText.h"
#include "platform/Random.h"

namespace generators {

// The second of two denominators as drawn, changed so that 11 and 12 never meet: 12 after an 11
// becomes 11, 11 after a 12 becomes 12.
int MatchElevenTwelve(int first, int second);

// A first whole part above the second by 1 to 5 (one draw), so that a difference of two mixed
// numbers with proper fractions is positive.
int RaiseFirstWhole(int secondWhole, platform::Random& random);

// A proper fraction in lowest terms: denominator 2 ... maxDen, then numerator 1 ... den - 1.
MixedNumber DrawProperFraction(platform::Random& random, int maxDen);

// A mixed number: whole part 0 ... maxWhole, denominator 2 ... maxDen turned by
// MatchElevenTwelve against partner (0 for none), numerator under it, reduced. drawnDen, when
// given, receives the denominator as drawn, before the reduction.
MixedNumber DrawMixedNumber(platform::Random& random, int partner = 0, int* drawnDen = nullptr,
                            int maxWhole = 12, int maxDen = 12);

// The first operand of a product or quotient: whole part 0 ... 12, a denominator up to 20 divided
// by a whole part of 2 or more (12 for 0 and 1), so that its improper numerator stays small.
MixedNumber DrawBoundedMixedNumber(platform::Random& random);

// The second factor of a product: either bounded (the two denominators' product at most 20) or
// of value first.den x t / d for drawn t and d, so that the first denominator cancels.
MixedNumber DrawMultiplier(platform::Random& random, const MixedNumber& first);

// The divisor of a quotient: either free, or over a multiple of the dividend's denominator with
// its improper numerator moved, where it can be, to a multiple of the smallest factor of the
// dividend's improper numerator.
MixedNumber DrawDivisor(platform::Random& random, const MixedNumber& dividend);

// The easy levels' first fraction a/b: the denominator is raised by 1 for each k from a down to 2
// that divides both a and the denominator as raised so far, then the fraction is reduced.
void RaiseFirstDenominator(int& a, int& b);

}  // namespace generators
