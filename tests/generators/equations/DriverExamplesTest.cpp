// Worked examples of the two drivers with the whole-number and simple-fraction generators they
// call, through scripted draws: the question as the teacher sees it, its key text, the answer and,
// for inequalities, the answer's sign.

#include "ExampleRunner.h"
#include "generators/equations/Equations.h"

namespace {

using namespace equations_test;
using generators::GetSums5;
using generators::GetSums9;

// L5Level1Sums: x, then a and b as drawn, then their sign draws.
Script Easy(int x, int a0, int b0, bool aNegative, bool bNegative) {
  // The magnitudes of a and b come before either sign, and x's sign directly follows its
  // magnitude, so the script must queue them in this order. The a0 and b0 given here may differ
  // from what the sum shows, because the generator adjusts them: Easy(1, 6, 9, false, false) ends
  // as 6x + 11 = 17.
  return Whole(std::abs(x), 19, 1)
      .Neg(x < 0)
      .Then(Whole(a0, 11, 1))
      .Mag(b0, 11, 1)
      .Neg(aNegative)
      .Neg(bNegative);
}

// L5Level2Sums: x, a, b and c as drawn, the sign draws of a and b, then the form draw.
Script Average(int x, int a, int b, int c, bool aNegative, bool bNegative, double form) {
  // x and c carry their sign draw with them, while the signs of a and b wait until c has been
  // drawn. c is queued even for the one-sided form, which does not show it: Average(1, 12, 12, 1,
  // false, false, 0.1) gives 12x + 13 = 25. In the examples a form of 0.1 gives a one-sided sum,
  // 0.3 puts x on both sides with the x term first, and 0.7 puts the constant first.
  return SignedMag(x, 19, 1)
      .Mag(a, 11, 1)
      .Mag(b, 11, 1)
      .Then(SignedMag(c, 19, 1))
      .Neg(aNegative)
      .Neg(bNegative)
      .Unit(form);
}

// L5Fraction5Sums at level 1: the denominator 3, b, c and (for a positive b) the form draw.
Script XOverA(int a, double aRange, int b, int c, double cRange, double form = -1) {
  // The ranges are parameters because they depend on the level: the level 1 examples pass 4 for a
  // and 49 for c, the level 2 example passes 8 and 99. A script with the wrong range would not
  // describe the draw the generator makes.
  Script s =
      Script().Mag(a, aRange, 2).Then(SignedMag(b, 11, 1)).Then(Whole(std::abs(c), cRange, 1));
  // The sign of c is a draw of its own, queued for a positive c too. Leaving it out there would
  // hand the form value to the sign draw.
  s.Neg(c < 0);
  // The default -1 means that no form is drawn, as with a negative b, which has a single form. For
  // a positive b the examples use 0.2 for x/3 + 5, 0.5 for 5 + x/3 and 0.8 for 5 – x/3.
  if (form >= 0) s.Unit(form);
  return s;
}

// L5Fraction6Sums at level 2 with d = 4 (k = 3): b, c, and the form draw for a positive b.
Script KxOverD(int b, int c, double form = -1) {
  // With k = 3 and d = 4 the solution of 3x/4 + b = c is (c - b) * 4 / 3, so c - b must be a
  // multiple of 3 for the sum to be accepted. For b = -7 and c = 5 that is 12 * 4 / 3 = 16.
  Script s = Script().Range(3, 7, 4).Then(SignedMag(b, 11, 1)).Then(Whole(std::abs(c), 99, 1));
  s.Neg(c < 0);
  // A positive b may also come without a form, when the attempt is rejected before the form is
  // drawn. The next value in the script then belongs to the new attempt, which starts again from
  // the denominator.
  if (form >= 0) s.Unit(form);
  return s;
}

// The inequality driver draws its sign before anything else, so this goes in front of the rest of
// the script. Reversing a sign swaps 1 with 2 and 3 with 4.
Script Sign(int k) { return Script().Range(1, 4, k); }  // 1 "<", 2 ">", 3 "#", 4 "^"

// The right-hand side is not drawn but computed as ax + b from the drawn solution: 3 * 2 + 5 = 11.
// Two adjustments come first. While a and b share a factor, b is raised by 1, so 6 and 9 pass over
// 10 and stop at 11. If a, b and the result would all be negative, a turns positive: –3x – 5 = –11
// becomes 3x – 5 = 1. With x = -4 the result is 7, so both minus signs stay.
TEST_F(EquationTest, EasyWholeNumberEquations) {
  // The expected texts are literal. Q carries the long dash as its minus, while Ans1 has the plain
  // hyphen, as in x – 4 = –10 with the answer -6, so the two must not be interchanged when an
  // example is edited.
  RunExamples({
      {"3x + 5 = 11",
       GetSums5,
       5,
       1,
       Easy(2, 3, 5, false, false),
       {{"Q", "3x + 5 = 11"}, {"Q1", "3x + 5 = 11"}, {"Ans1", "2"}, {"V1", ""}},
       {},
       1},
      {"a negative with b positive puts the constant first",
       GetSums5,
       5,
       1,
       Easy(2, 3, 5, true, false),
       {{"Q", "5 – 3x = –1"}, {"Ans1", "2"}},
       {},
       1},
      {"a coefficient 1 is dropped",
       GetSums5,
       5,
       1,
       Easy(-6, 1, 4, false, true),
       {{"Q", "x – 4 = –10"}, {"Ans1", "-6"}},
       {},
       1},
      {"a coefficient -1 keeps its sign",
       GetSums5,
       5,
       1,
       Easy(1, 1, 1, true, false),
       {{"Q", "1 – x = 0"}, {"Ans1", "1"}},
       {},
       1},
      {"a and b negative with c positive",
       GetSums5,
       5,
       1,
       Easy(-4, 3, 5, true, true),
       {{"Q", "–3x – 5 = 7"}},
       {},
       1},
      {"never all three negative",
       GetSums5,
       5,
       1,
       Easy(2, 3, 5, true, true),
       {{"Q", "3x – 5 = 1"}, {"A1d", "3"}},
       {},
       1},
      {"6 and 9 share a factor: b becomes 11",
       GetSums5,
       5,
       1,
       Easy(1, 6, 9, false, false),
       {{"Q", "6x + 11 = 17"}, {"B1", "11"}},
       {},
       1},
      {"6 and 2: b is raised three times",
       GetSums5,
       5,
       1,
       Easy(1, 6, 2, false, false),
       {{"Q", "6x + 5 = 11"}},
       {},
       1},
      {"inequality: a negative coefficient reverses the sign",
       GetSums9,
       9,
       1,
       Sign(3).Then(Easy(2, 3, 5, true, false)),
       {{"Q", "5 – 3x # –1"}, {"sd1", "#"}, {"sd2", "^"}, {"Ans1", "2"}},
       {},
       1},
  });
}

// The left side is ax + c, and the right side gets the bx term with its sign turned, plus whatever
// constant makes x a solution. With x = 2, a = 3, b = 2 and c = 4 that constant is (3 + 2) * 2 + 4
// = 14, and 14 – 2x is written 2(7 – x), with B2 holding the -1 inside the bracket. If both x
// coefficients came out equal the x terms would cancel, so b's sign is changed: x + 3 = x + 3
// becomes x + 3 = 7 – x.
TEST_F(EquationTest, AverageWholeNumberEquations) {
  // The answer's sign follows the x coefficient after all x terms are gathered on the left. 3x + 5
  // < –2x has 3 + 2 = 5, so "<" stays, while 5 – 3x < –4 has -3 and gives ">".
  RunExamples({
      {"a bracket on the right",
       GetSums5,
       5,
       2,
       Average(2, 3, 2, 4, false, false, 0.3),
       {{"Q", "3x + 4 = 2(7 – x)"}, {"B2", "-1"}, {"Ans1", "2"}},
       {},
       1},
      {"the minus stands in front of the bracket",
       GetSums5,
       5,
       2,
       Average(2, 3, 2, -20, false, false, 0.3),
       {{"Q", "3x – 20 = –2(5 + x)"}, {"B2", "1"}},
       {},
       1},
      {"the x term first in the bracket",
       GetSums5,
       5,
       2,
       Average(2, 3, 2, -20, false, true, 0.3),
       {{"Q", "3x – 20 = 2(x – 9)"}},
       {},
       1},
      {"x terms that would cancel",
       GetSums5,
       5,
       2,
       Average(2, 1, 1, 3, false, true, 0.3),
       {{"Q", "x + 3 = 7 – x"}, {"B1", "1"}},
       {},
       1},
      // The raw text has " = -2x"; the blank after the relation is added after the blank after the
      // minus, as specified, so two blanks stand between them.
      {"a right-hand side of 0, x first",
       GetSums5,
       5,
       2,
       Average(-1, 3, 2, 5, false, false, 0.3),
       {{"Q", "3x + 5 =  – 2x"}, {"Ans1", "-1"}},
       {},
       1},
      {"a right-hand side of 0, constant first",
       GetSums5,
       5,
       2,
       Average(-1, 3, 2, 5, false, false, 0.7),
       {{"Q", "5 + 3x =  – 2x"}},
       {},
       1},
      {"12 and 12: b becomes 13",
       GetSums5,
       5,
       2,
       Average(1, 12, 12, 1, false, false, 0.1),
       {{"Q", "12x + 13 = 25"}},
       {},
       1},
      {"inequality, right-hand side 0",
       GetSums9,
       9,
       2,
       Sign(1).Then(Average(-1, 3, 2, 5, false, false, 0.3)),
       {{"Q", "3x + 5 <  – 2x"}, {"sd2", "<"}},
       {},
       1},
      {"inequality, one-sided with the constant first",
       GetSums9,
       9,
       2,
       Sign(1).Then(Average(3, 3, 5, 1, true, false, 0.1)),
       {{"Q", "5 – 3x < –4"}, {"sd2", ">"}, {"Ans1", "3"}},
       {},
       1},
  });
}

// Here b and c are drawn and the solution follows from them, the reverse of the whole-number sums.
// x/3 – 5 = 7 gives 3 * (7 + 5) = 36, and 5 – x/3 = 7 gives 3 * (5 – 7) = -6. The leading
// Unit(0.7) is the driver's choice of this generator; at level 2 a 0.9 leads to the kx/d generator
// instead.
TEST_F(EquationTest, SimpleFractionOfX) {
  // dist1 is the width of the anchor text dp1str, where the stacked fraction begins. It is
  // measured here rather than typed as a number, and turned into text because the expected fields
  // are compared as strings.
  const QString after5plus = QString::number(TimesPx("5 + ", 12, false, 1));
  // Q leaves blanks where the fraction will be stacked, and their number grows with the
  // denominator: three before the minus for x/3, five for x/10, whose numerator is padded to " x
  // ". A fraction standing first fills Af1 and Af2; one standing after the constant fills Bf1 and
  // Bf2 and leaves the A fields empty. Q1 spells the fraction out, and its uneven spacing, as in
  // x/3- 5=7, is part of the expected text.
  RunExamples({
      {"x/3 - 5 = 7",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, -5, 7, 49)),
       {{"Q1", "x/3- 5=7"},
        {"Q", "   – 5 = 7"},
        {"Af1", "x"},
        {"Af2", "3"},
        {"Bf1", ""},
        {"Ans1", "36"},
        {"V1", "1"}}},
      {"a negative c stands one blank after =",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, -5, -7, 49)),
       {{"Q1", "x/3- 5=-7"}, {"Q", "   – 5 = –7"}, {"Ans1", "-6"}}},
      {"x/3 + 5 = 7",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, 5, 7, 49, 0.2)),
       {{"Q1", "x/3 + 5=7"}, {"Q", "   + 5 = 7"}, {"Ans1", "6"}}},
      {"5 + x/3 = -7: the fraction second",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, 5, -7, 49, 0.5)),
       {{"Q1", "5 + x/3 = -7"},
        {"Q", "5 +    = –7"},
        {"Af1", ""},
        {"Af2", ""},
        {"Bf1", "x"},
        {"Bf2", "3"},
        {"dp1str", "5 + "},
        {"dist1", after5plus},
        {"Ans1", "-36"}}},
      {"5 - x/3 = 7",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, 5, 7, 49, 0.8)),
       {{"Q1", "5 – x/3 = 7"}, {"Q", "5 –    = 7"}, {"Ans1", "-6"}}},
      {"c = b gives the answer 0",
       GetSums5,
       5,
       1,
       Script().Unit(0.7).Then(XOverA(3, 4, 5, 5, 49, 0.2)),
       {{"Ans1", "0"}}},
      {"a two-digit denominator",
       GetSums5,
       5,
       2,
       Script().Unit(0.7).Then(XOverA(10, 8, -5, 7, 99)),
       {{"Q1", "x/10- 5=7"},
        {"Q", "     – 5 = 7"},
        {"Af1", " x "},
        {"Af2", "10"},
        {"Ans1", "120"}}},
      {"inequality with the fraction first keeps the sign",
       GetSums9,
       9,
       1,
       Sign(1).Unit(0.7).Then(XOverA(3, 4, -5, -7, 49)),
       {{"Q1", "x/3- 5<-7"}, {"Q", "   – 5 < –7"}, {"sd2", "<"}, {"Ans1", "-6"}}},
      {"inequality b - x/a reverses the sign",
       GetSums9,
       9,
       1,
       Sign(1).Unit(0.7).Then(XOverA(3, 4, 5, 7, 49, 0.8)),
       {{"Q1", "5 – x/3 < 7"}, {"Q", "5 –    < 7"}, {"sd2", ">"}, {"Ans1", "-6"}}},
  });
}

// Only whole solutions are kept. 3x/4 + 7 = 5 would give -2 * 4 / 3 = -8/3, so everything from the
// denominator on is drawn again, but not the Unit that chose the generator. In the form b – kx/d
// the solution is negated, and when c equals b the zero must still be written 0, without a minus.
TEST_F(EquationTest, FractionKxOverD) {
  // The anchor is the same "5 + " as in the x/a sums, but this generator measures it in bold, so
  // the plain width cannot serve for dist1 here.
  const QString after5plusBold = QString::number(TimesPx("5 + ", 12, true, 1));
  // The single-digit denominator is padded to " 4" to stand under the two characters of 3x, and Q
  // leaves four blanks before the minus instead of the three of x/3.
  RunExamples({
      {"3x/4 - 7 = 5",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(-7, 5)),
       {{"Q1", "3x/4- 7=5"}, {"Q", "    – 7 = 5"}, {"Af1", "3x"}, {"Af2", " 4"}, {"Ans1", "16"}}},
      {"3x/4 + 8 = 5",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(8, 5, 0.2)),
       {{"Q1", "3x/4 + 8=5"}, {"Q", "    + 8 = 5"}, {"Ans1", "-4"}}},
      {"3x/4 + 7 = -5",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(7, -5, 0.2)),
       {{"Q1", "3x/4 + 7=-5"}, {"Q", "    + 7 = –5"}, {"Ans1", "-16"}}},
      {"an answer of -8/3 is drawn again",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(7, 5)).Then(KxOverD(-7, 5)),
       {{"Q1", "3x/4- 7=5"}, {"Ans1", "16"}}},
      {"5 + 3x/4 = -7: measured in bold",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(5, -7, 0.5)),
       {{"Q1", "5 + 3x/4 = -7"},
        {"Q", "5 +     = –7"},
        {"Af1", ""},
        {"Bf1", "3x"},
        {"Bf2", " 4"},
        {"dp1str", "5 + "},
        {"dist1", after5plusBold},
        {"Ans1", "-16"}}},
      {"5 - 3x/4 < -7 reverses the sign",
       GetSums9,
       9,
       2,
       Sign(1).Unit(0.9).Then(KxOverD(5, -7, 0.8)),
       {{"Q1", "5 – 3x/4 < -7"}, {"Q", "5 –     < –7"}, {"sd2", ">"}, {"Ans1", "16"}}},
      {"a negated zero answer is written 0",
       GetSums5,
       5,
       2,
       Script().Unit(0.9).Then(KxOverD(5, 5, 0.8)),
       {{"Q1", "5 – 3x/4 = 5"}, {"Ans1", "0"}}},
  });
}

// The LevelThree arguments after the solution and its kind are the two factors, then the
// coefficient and constant of each bracket; unused ones are still queued. The decimal part is
// subtracted whatever the sign, so -8 with kLess08 means -8.8. The next draw picks the form: 0.1 a
// bracket with terms, 20/99 a bracket equal to terms, 40/99 two brackets, 0.6 decimals. After
// 40/99, a 0.8 keeps both brackets on the left and a 0.5 moves the second across.
TEST_F(EquationTest, ChallengingEquationsOfWholeAndDecimalCoefficients) {
  // The remaining number is computed from the solution. In 2(3x – 4) = 5x – 11 with x = -3, the
  // left side is -26 and 5x is -15, which leaves -11. Several forms with terms on the right have
  // two blanks after the equals sign, and the expected texts keep both. Decimal coefficients are
  // drawn in tenths: 37 stands for 3.7, and 20 prints as plain 2.
  RunExamples({
      {"bracket with terms",
       GetSums5,
       5,
       3,
       LevelThree(20, kWhole, 6, 2, 3, -5, -4, 9).Unit(0.1),
       {{"Q", "6(3x – 5) – 4x + 9 = 259"}, {"Ans2d", "259"}, {"Ans1", "20"}, {"V1", ""}}},
      {"bracket with terms, C1 positive",
       GetSums5,
       5,
       3,
       LevelThree(2, kWhole, 3, 2, 2, 5, 4, -7).Unit(0.1),
       {{"Q", "3(2x + 5) + 4x – 7 = 28"}}},
      {"bracket equals terms, k < 0",
       GetSums5,
       5,
       3,
       LevelThree(-3, kWhole, 2, 2, 3, -4, -5, 1).Unit(20 / 99.0),
       {{"Q", "2(3x – 4) =  5x – 11"}, {"Ans1", "-3"}}},
      {"bracket equals terms, constant first",
       GetSums5,
       5,
       3,
       LevelThree(2, kWhole, 3, 2, 2, 5, 4, -7).Unit(20 / 99.0),
       {{"Q", "3(2x + 5) =  35 – 4x"}}},
      {"bracket equals terms, k > 0",
       GetSums5,
       5,
       3,
       LevelThree(2, kWhole, 3, 2, 2, 5, -4, -7).Unit(20 / 99.0),
       {{"Q", "3(2x + 5) =  4x + 19"}}},
      {"bracket equals terms, k = 0",
       GetSums5,
       5,
       3,
       LevelThree(-2, kWhole, 2, 2, 1, 3, 1, 6).Unit(20 / 99.0),
       {{"Q", "2(x + 3) =  – x"}}},
      {"two brackets on the left",
       GetSums5,
       5,
       3,
       LevelThree(-18, kWhole, 3, -2, 4, 3, 2, -3).Unit(40 / 99.0).Unit(0.8),
       {{"Q", "3(4x + 3) – 2(2x – 3) = –129"}, {"Ans1", "-18"}}},
      {"integer coefficients only, a decimal solution",
       GetSums5,
       5,
       3,
       LevelThree(-8, kLess08, 5, 5, 3, -4, -4, 5).Unit(40 / 49.0).Unit(0.8),
       {{"Q", "5(3x – 4) + 5(5 – 4x) = 49"}, {"Ans1", "-8.8"}},
       {},
       0,
       23},
      {"second bracket moved across, number last",
       GetSums5,
       5,
       3,
       LevelThree(-9, kWhole, 3, -4, 5, -3, -3, 7).Unit(40 / 99.0).Unit(0.5),
       {{"Q", "3(5x – 3) =  4(7 – 3x) – 280"}}},
      {"second bracket moved across, number first",
       GetSums5,
       5,
       3,
       LevelThree(24, kWhole, 4, 4, 4, 3, 1, -4).Unit(40 / 99.0).Unit(0.5),
       {{"Q", "4(4x + 3) = 476 – 4(x – 4)"}, {"A2d", "-4"}}},
      {"no decimal coefficients: the decimal band becomes two brackets",
       GetSums5,
       5,
       3,
       LevelThree(-18, kWhole, 3, -2, 4, 3, 2, -3).Unit(0.6).Unit(0.8),
       {{"Q", "3(4x + 3) – 2(2x – 3) = –129"}},
       {},
       0,
       2},
      {"decimal, one-sided",
       GetSums5,
       5,
       3,
       LevelThree(4, kWhole, 2, 2, 1, 1, 1, 1)
           .Unit(0.6)
           .Mag(37, 60, 10)
           .Unit(0.5)
           .Mag(39, 60, 10)
           .Neg(false)
           .Neg(false)
           .Unit(0.7),
       {{"Q", "3.7x + 3.9 =  18.7"}, {"Ans1", "4"}}},
      {"decimal, two decimals on the right",
       GetSums5,
       5,
       3,
       LevelThree(9, kLess06, 2, 2, 1, 1, 1, 1)
           .Unit(0.6)
           .Mag(64, 60, 10)
           .Unit(0.1)
           .Mag(57, 60, 10)
           .Neg(true)
           .Neg(false)
           .Unit(0.7),
       {{"Q", "–6.4x – 5.7 =  – 59.46"}, {"Ans1", "8.4"}}},
      {"decimal, x on both sides",
       GetSums5,
       5,
       3,
       LevelThree(18, kWhole, 2, 2, 1, 1, 2, 1)
           .Unit(0.6)
           .Mag(62, 60, 10)
           .Unit(0.5)
           .Mag(26, 60, 10)
           .Neg(true)
           .Neg(false)
           .Unit(0.2),
       {{"Q", "6.2x – 2.6 =  73 + 2x"}, {"Ans2d", "73"}}},
      {"decimal, both sides with 0 on the right",
       GetSums5,
       5,
       3,
       LevelThree(2, kWhole, 2, 2, 1, 1, 3, 1)
           .Unit(0.6)
           .Mag(20, 60, 10)
           .Unit(0.5)
           .Mag(20, 60, 10)
           .Neg(false)
           .Neg(false)
           .Unit(0.2),
       {{"Q", "2x + 2 =  3x"}}},
      {"decimal, equal coefficients are kept apart",
       GetSums5,
       5,
       3,
       LevelThree(1, kWhole, 2, 2, 1, 1, 3, 1)
           .Unit(0.6)
           .Mag(30, 60, 10)
           .Unit(0.5)
           .Mag(10, 60, 10)
           .Neg(false)
           .Neg(false)
           .Unit(0.2),
       {{"Q", "3x + 1 =  7 – 3x"}, {"C1", "-3"}}},
  });
}

TEST_F(EquationTest, ChallengingEquationsHandedToFractionGenerators) {
  // In the first example both sides equal the drawn 2 at x = 3, so the constants follow from the
  // denominators: 2 * 5 - 3 = 7 and 2 * 7 - 3 = 11. Both fractions are stacked, which leaves only
  // "=" in Q.
  RunExamples({
      {"all with fractions: fraction = fraction",
       GetSums5,
       5,
       3,
       LevelThree(3, kWhole, 2, 2, 1, 1, 1, 1)
           .Then(Seed(1, 4))
           .Unit(0.7)
           .Mag(5, 10, 2)
           .Mag(2, 2, 1)
           .Mag(7, 10, 2),
       {{"Q1", "(x + 7)/5=(x +  11)/7"},
        {"Q", "="},
        {"V1", "1"},
        {"Ans1", "3"},
        {"Fourth", "1"},
        {"Cf1", "(x + 11)"}},
       {},
       0,
       4},
      {"a solution that rounds to 0 is handed on as 1",
       GetSums5,
       5,
       3,
       LevelThree(1, kLess06, 2, 2, 1, 1, 1, 1)
           .Then(Seed(2, 3))
           .Unit(0.3)
           .Then(SignedMag(2, 20, 1)),
       {{"Q1", "2/3 (x + 2) = 2"}, {"Q", "  (x + 2) = 2"}, {"Ans1", "1"}, {"V1", "1"}},
       {},
       0,
       4},
      {"-30.7 is handed on as -31",
       GetSums5,
       5,
       3,
       LevelThree(-30, kLess07, 2, 2, 1, 1, 1, 1)
           .Then(Seed(2, 3))
           .Unit(0.3)
           .Then(SignedMag(1, 20, 1)),
       {{"Q1", "2/3 (x + 1) = –20"}, {"Ans1", "-31"}},
       {},
       0,
       4},
      {"all decimals or fractions",
       GetSums5,
       5,
       3,
       LevelThree(4, kWhole, 2, 2, 1, 1, 1, 1)
           .Unit(0.2)
           .Mag(37, 60, 10)
           .Unit(0.5)
           .Mag(39, 60, 10)
           .Neg(false)
           .Neg(false)
           .Unit(0.7),
       {{"Q", "3.7x + 3.9 =  18.7"}, {"V1", ""}},
       {},
       0,
       5},
  });
}

// Whether the sign turns depends on the x coefficient gathered on the left, not on how any single
// term looks. 3(2x + 5) + 4(7 – 3x) has 6 - 12 = -6 and reverses; 2(3x – 4) # 93 – 5(2x + 1) has 6
// + 10 = 16 and keeps its sign despite the minus in front of the second bracket.
TEST_F(EquationTest, ChallengingInequalitiesWithTwoBrackets) {
  // In the two-bracket examples a first Unit of 0.1 moves the second bracket across, while 0.3 and
  // 0.5 leave it on the left. The fraction example does not use the solution 5 from LevelThree:
  // its own draws give 1/2 – 3x < 2 1/2 – 2x, whose gathered coefficient -1 reverses the sign and
  // whose boundary is -2.
  RunExamples({
      {"3(2x + 5) + 4(7 - 3x) < -12.8",
       GetSums9,
       9,
       3,
       Sign(1).Then(LevelThree(10, kLess07, 3, 4, 2, 5, -3, 7)).Unit(0.3).Unit(0.5),
       {{"Q", "3(2x + 5) + 4(7 – 3x) < –12.8"},
        {"Q1", "3(2x + 5) + 4(7 – 3x) < –12.8"},
        {"Ans1", "9.3"},
        {"sd2", ">"},
        {"Ans2d", "-12.8"},
        {"V1", ""}}},
      {"L1 keeps the sign",
       GetSums9,
       9,
       3,
       Sign(4).Then(LevelThree(-17, kWhole, 5, 6, 3, 7, 1, -5)).Unit(0.5).Unit(0.9),
       {{"Q", "5(3x + 7) + 6(x – 5) ^ –352"}, {"sd2", "^"}, {"Ans1", "-17"}},
       {},
       1},
      {"T1: the number last as a subtraction",
       GetSums9,
       9,
       3,
       Sign(2).Then(LevelThree(15, kLess05, 4, -2, 1, 3, 3, -5)).Unit(0.1).Unit(0.5),
       {{"Q", "4(x + 3) > 2(3x – 5) – 7"}, {"sd2", "<"}, {"Ans1", "14.5"}},
       {},
       1},
      {"T2: the second bracket constant first",
       GetSums9,
       9,
       3,
       Sign(3).Then(LevelThree(-22, kWhole, 6, -2, 3, -8, -2, 5)).Unit(0.1).Unit(0.5),
       {{"Q", "6(3x – 8) # 2(5 – 2x) – 542"}, {"sd2", "#"}, {"Ans1", "-22"}},
       {},
       1},
      {"T3: a negative factor after the number",
       GetSums9,
       9,
       3,
       Sign(3).Then(LevelThree(6, kWhole, 2, 5, 3, -4, 2, 1)).Unit(0.1).Unit(0.5),
       {{"Q", "2(3x – 4) # 93 – 5(2x + 1)"}, {"sd2", "#"}, {"Ans1", "6"}},
       {},
       1},
      {"T4: a number with one decimal",
       GetSums9,
       9,
       3,
       Sign(4).Then(LevelThree(16, kLess04, 3, -6, 5, 4, -3, 7)).Unit(0.1).Unit(0.5),
       {{"Q", "3(5x + 4) ^ 484.8 + 6(7 – 3x)"}, {"sd2", "^"}, {"Ans1", "15.6"}},
       {},
       1},
      {"fractions only: a fraction generator",
       GetSums9,
       9,
       3,
       Sign(1)
           .Then(LevelThree(5, kWhole, 2, 2, 1, 1, 1, 1))
           .Unit(0.5)
           .Then(Seed(1, 2))
           .Unit(0.6)
           .Then(SignedMag(-3, 9, 1))
           .Unit(0.9)
           .Mag(4, 37, 3)
           .Neg(true),
       {{"Q1", "1/2 – 3x < 2 1/2 – 2x"},
        {"Q", "   – 3x < 2   – 2x"},
        {"sd2", ">"},
        {"V1", "1"},
        {"Ans1", "-2"}},
       {},
       2},
  });
}

}  // namespace
