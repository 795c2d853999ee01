#pragma once
// Topic 10, "Algebraic Fractions": the driver and its eight sub-generators.
//
// Module1::Level is the type of sum: 1 "Addition and Subtraction", 2 "Multiplication and
// Division", 3 "Miscellaneous".
//
// Every sub-generator writes one sum at slot Module1::N: the operator alone in Q ("+", "–", "x"
// or "÷"), the two operands as built in As1/As2 and Cs1/Cs2, the fractions as drawn in Af1/Af2
// and Cf1/Cf2 (numerators padded with blanks so that their underline spans the denominator),
// the centring offsets of the denominators in dist1/dist2, the repeat key in Q1, and the answer
// in Ans1 over Ans2 ("1" for an answer shown without a bar), with a whole part or the sign "– "
// in tq1 for some answers. A sub-generator never empties tq1: the driver does that.

namespace generators {

// Makes one sum at slot Module1::N, drawing again (with the sub-generator chosen afresh) while
// its key Q1 repeats an earlier sum. Makes nothing for a Level other than 1, 2 or 3.
void GetSums910();

// Addition and subtraction.
void L910Level1Sums1();  // single-term numerators or denominators: 3a/4 + a/6, 5/6p – 1/4p
void L910Level1Sums2();  // binomial numerators over whole numbers: (2x + 3)/4 + (x - 1)/6
void L910Level1Sums3();  // whole numbers over binomials: 3/(2x + 4) + 5/(x - 3)

// Multiplication and division.
void L910Level2Sums1();  // product of two monomial fractions
void L910Level2Sums2();  // quotient of two monomial fractions
void L910Level2Sums3();  // binomial fractions where a binomial and a letter factor cancel
void L910Level2Sums4();  // fractions with a reversed binomial; the answer is negative
void L910Level2Sums5();  // fractions of binomials; a binomial cancels, sometimes both

}  // namespace generators
