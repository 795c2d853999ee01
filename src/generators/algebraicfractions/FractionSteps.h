#pragma once
// The steps every algebraic-fractions generator shares: the letters of a sum, division by a
// common factor, the texts of binomials and of a combined numerator, and the last step that
// orders the fractions, writes the key and pads the numerators for drawing.

#include <QChar>
#include <QString>
#include <initializer_list>

namespace platform {
class Random;
}

namespace generators::algfrac {

// One lower-case letter other than e, l and o (a draw of one of those gives the next letter).
QChar PickLetter(platform::Random& random);

// Three letters L1 < L2 < L3, none of them e, l or o; a draw of y or z gives x, y, z.
struct LetterTriple {
  QChar L1, L2, L3;
};
LetterTriple PickLetterTriple(platform::Random& random);

// For k = start, start - 1, ..., 2: when k divides every value, each is divided by k. Returns
// the product of the divisors (1 when none divided). A 0 is divided by every k; signs stay.
int ReduceByCommonFactor(int start, std::initializer_list<int*> values);

// The same division on two numbers, from the start value the kind gives:
//   Absolute   the smaller of |x| and |y|;
//   Signed     the smaller of x and y as they are (a negative one divides nothing);
//   KeepFactor x, or |y| when |y| <= x, and only when x > 1.
// Returns the product of the divisors.
enum class TrialStart { Absolute, Signed, KeepFactor };
int ReduceByTrialDivision(TrialStart kind, int& x, int& y);

// The numbers of a product or quotient of two monomial fractions: a/b and c/d in the question,
// n/m in the answer.
struct MonomialNumbers {
  int a = 0, b = 0, c = 0, d = 0, n = 0, m = 0;
};

// A monomial as a pattern gives it: "[a]12" is a's digits, left out when a is 1, followed by the
// letters L1 and L2; "b3" is b's digits, always written, followed by L3; "c" is c's digits alone.
QString MonomialText(const char* pattern, const MonomialNumbers& v, const LetterTriple& letters);

// The decimal text of a coefficient in front of letters: empty for 1.
QString Coefficient(int a);

// a·L + b with a > 0 and b != 0: "3y + 5", "y - 5" (the minus between blanks).
QString BinomialText(int a, QChar letter, int b);

// The numerator P·L + R of a sum of two fractions, with the common factor m of a two-term
// numerator in front of a bracket: "5 - x", "–(x + 5)", "-2(x + 2)", "3(2x + 1)", "-4", "-x", "0".
// P and R are divided by m here; m is 1 for a numerator of one term or none.
QString CombinedNumerator(int& P, int& R, int& m, QChar letter);

// Pads Af1 against Af2, Cf1 against Cf2 and Ans1 against Ans2 of sum n (a blank on each side
// per pass, until the numerator is at least as wide in Times 9) and writes dist1 and dist2, the
// offsets that centre each question denominator under its numerator. An answer the key shows
// without a bar (Ans2 "1", or a numerator 0) keeps its numerator unpadded.
void PadFraction(int n);

// The last step of the multiplication and division generators: shows the operands (in an order
// drawn from `order` when given; after "÷" the second one turned over), writes the key Q1 from
// the unpadded texts, then PadFraction.
void FinishFractionSum(int n, platform::Random* order);

}  // namespace generators::algfrac
