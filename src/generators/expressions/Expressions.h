#pragma once
// Topic 2, "Algebraic Expressions": the driver and its three sub-generators.
//
// Module1::Level is the type of sum: 1 "Addition and Subtraction", 2 "Multiplication and
// Division", 3 "Miscellaneous" (any of the three generators, brackets included);
// Options().PopupMenu5 == 1 selects the Easy variant of each generator, any other row Average.
//
// A sub-generator writes a raw question Module1::Q(N) and a raw answer Module1::Ans1(N), and its
// scratch values (Module1::A, A1, A2, w). Raw questions: a sign between terms is a blank and "+"
// or "-", with or without one blank after it; a negative number is written with "-"; "*" is a
// multiplication sign between blanks, " ÷ " a division; an exponent is "^" and its digits.
// Raw answers have no blanks: terms joined by "+" and "-", perhaps a "+" at the very start.

namespace generators {

// Makes one sum at slot Module1::N: draws until the question repeats no earlier sum, spaces the
// signs of question and answer, lifts the exponents out of both texts and measures where the
// preview draws them and the question's multiplication signs. Makes nothing for a Level other
// than 1, 2 or 3.
void GetSums2();

// Like terms to be collected (forms 1 ... 9; Easy: forms 1, 4 and 9).
void L2CASE1Sums();
// Products and quotients of terms (Easy: no powers); every quotient divides exactly.
void L2CASE2Sums();
// Brackets to be removed before collecting (forms 1 ... 12; Easy: forms 1 and 2).
void L2CASE3Sums();

}  // namespace generators
