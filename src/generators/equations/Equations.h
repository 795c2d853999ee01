#pragma once
// Topic 5, "Simple Equations", and topic 9, "Inequalities": the two drivers and the generators
// they share.
//
// Module1::Level is the type of sum: 1 "Easy", 2 "Average", 3 "Challenging". Options().PopupMenu2
// is the fractions menu (0 "With Simple Fractions", 1 "Without Fractions", 2 "Fractions Only",
// the last only at Challenging inequalities); Options().CheckBox2 ... CheckBox5 choose the
// coefficient types of Challenging equations. The shared generators read Options().PopupMenu1:
// 9 makes them write an inequality with the sign the Inequalities driver left in sd1(N).
//
// Every sum is one of two forms. A plain-text form is one line: its generator leaves the raw
// question in Q1(N) (signs stuck to their numbers, every coefficient of x written, "1x"
// included), which the driver tidies and copies into Q(N). A fraction form is drawn with stacked
// fractions: its generator writes Q(N) (blanks where the fractions stand), the one-line key text
// Q1(N) and the fraction parts Af1/Af2, Bf1/Bf2 (at dist1, anchor dp1str), Cf1/Cf2 (at dist2,
// anchor dp2str). Every generator leaves the solution in Ans1d(N); the drivers write Ans1(N) and
// the fraction mark V1(N).

namespace generators {

// Makes one Simple Equations sum at slot Module1::N. Leaves the slot untouched for a Level other
// than 1, 2 or 3, or a fractions-menu row the type does not offer.
void GetSums5();

// Makes one Inequalities sum at slot Module1::N: draws the question's sign into sd1(N) once, then
// the inequality. Leaves the slot untouched for a Level other than 1, 2 or 3, or a fractions-menu
// row the type does not offer.
void GetSums9();

// sd2(N) := sd1(N) reversed ("<" and ">" swapped, "#" and "^" swapped); any other sd1(N) leaves
// sd2(N) as it was.
void FindAnswerSign();

// a x + b = c with whole numbers (Easy).
void L5Level1Sums();
// x on one side, on both sides, or a bracket on the right (Average).
void L5Level2Sums();

// A fraction coefficient of x and a constant fraction; takes the seeded solution and fraction.
void L5Fraction1Sums();
// A fraction times a bracket; takes the seeded solution and fraction.
void L5Fraction2Sums();
// A fraction and a whole multiple of x, x possibly on both sides; takes the seeded fraction and
// draws its own decimal solution.
void L5Fraction3Sums();
// Fraction = fraction (equations only); takes the seeded solution.
void L5Fraction4Sums();
// x over a whole number, plus or minus a whole number.
void L5Fraction5Sums();
// k x over d, plus or minus a whole number.
void L5Fraction6Sums();

}  // namespace generators
