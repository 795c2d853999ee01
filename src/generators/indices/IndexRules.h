#pragma once
// The rules the index sums share: how letters are chosen, how the coefficients of two bracketed
// powers are chosen, and the sign draws. Every rule draws from the caller's random-number object.

#include <QString>
#include <array>

namespace platform {
class Random;
}

namespace generators::indices {

// One draw InRange(97, 122); "e", "l" and "o" move on to "f", "m" and "p", so those three never
// appear (they are too easily misread as a number or a coefficient).
QString DrawIndexLetter(platform::Random& random);
// The drawn letter and the next one of the 23-letter alphabet; after "y" or "z" the one before.
std::array<QString, 2> DrawLetterPair(platform::Random& random);
// The drawn letter and the next one; "z" gives "y", "z", so the pair always rises.
std::array<QString, 2> DrawRisingLetterPair(platform::Random& random);
// Three consecutive letters of the 23-letter alphabet from the drawn one; "y" and "z" give
// "x", "y", "z".
std::array<QString, 3> DrawLetterTriple(platform::Random& random);

// The coefficients of two bracketed powers d1(c1 ...)^p1 and d2(c2 ...)^p2: c inner, d outer.
struct BracketCoefficients {
  int c1 = 1, c2 = 1, d1 = 1, d2 = 1;
  long long G = 1;  // product: c1^p1 x c2^p2; quotient: H = c2^p2
  long long V = 1;  // the whole coefficient of the two bracketed powers taken together
};

// A product (p1, p2 of 2 ... 5): exactly one inner coefficient above 1, and the larger its power
// the fewer outer coefficients, so V = G x d1 x d2 stays within 16 ... 300.
BracketCoefficients BracketProductCoefficients(int p1, int p2, platform::Random& random);
// A quotient (p1, p2 of 2 ... 4; i2 the divisor's inner index as it stands when the rule runs):
// c1^p1 is a multiple of c2^p2 and d1 of d2, so V = (d1 x c1^p1) / (d2 x H) is whole, 1 ... 6075.
BracketCoefficients BracketQuotientCoefficients(int p1, int p2, int i2, platform::Random& random);

// The value, negated when negative indices are allowed and a further InRange(1, 2) gives
// `negateOn`; with negatives not allowed nothing is drawn. The cases differ in which of the two
// draws negates.
int SignByDraw(int value, bool negatives, int negateOn, platform::Random& random);

// The third bracket's inner index: with negatives allowed it is negated outright when the first
// two inner indices are both positive (so every such sum has a negative index), else by a draw
// that negates on 1.
int ThirdIndexSign(int i3, int i1, int i2, bool negatives, platform::Random& random);

}  // namespace generators::indices
