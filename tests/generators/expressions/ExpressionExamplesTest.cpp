// The worked sums of the three topic-2 generators, each made from scripted draws: the draws are
// consumed in the order the generator makes them, and the raw question and answer it writes (the
// driver spaces them later) and its scratch coefficients match.

#include <cstdlib>
#include <optional>

#include "generators/expressions/BracketForms.h"
#include "generators/expressions/Expressions.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;

const QString kDivide = QStringLiteral("\u00F7");

// One scripted sum and everything it must leave behind. An empty a1 is also a check: it says that
// the form must not write Module1::A1 at all.
struct Example {
  const char* name;
  void (*generator)();
  int menu;  // 1 Easy, 0 Average
  Script draws;
  QString question, answer;
  int a;                  // Module1::A
  std::optional<int> a1;  // Module1::A1 where the form writes it
  int w;                  // Module1::w (-1: left as it was)
};

class ExpressionExamples : public GeneratorTest {
 protected:
  // The generators write to shared module variables, so the worksheet is cleared and w and A1 get
  // marker values before each run. A marker still there afterwards shows that the form left the
  // variable alone. A failed ASSERT leaves only this function, so the calling loop goes on to the
  // next example.
  void Check(const Example& e) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    Module1::N = 1;
    Module1::w = -1;
    Module1::A1 = -12345;
    Options().PopupMenu5 = e.menu;
    platform::ScriptedRandom source(e.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    ASSERT_NO_THROW(e.generator());
    // A draw left over means that the generator took another path than the script, even if the
    // texts happen to agree.
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(Module1::Q[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
    EXPECT_EQ(Module1::A, e.a);
    EXPECT_EQ(Module1::A1, e.a1.value_or(-12345));
    EXPECT_EQ(Module1::w, e.w);
  }
};

// --- Like terms: the sizes of Num1 and Num2, their signs, Num3 and Num4 each with its sign, and
// the form from the random-number object.
Script Like(bool easy, int n1, int n2, int n3, int n4, int form) {
  // All four numbers and their signs are scripted for each form, even where the form prints only
  // two. That is why form 1 rows still pass 3, 3 for n3 and n4.
  Script s;
  if (easy)
    s.Mag(std::abs(n1), 10, 2).Mag(std::abs(n2), 12, 3);
  else
    s.Mag(std::abs(n1), 250, 2).Mag(std::abs(n2), 150, 5);
  // The order matters: n1 and n2 have both sizes drawn before both signs, while n3 and n4 each
  // have the sign straight after the size.
  s.Neg(n1 < 0)
      .Neg(n2 < 0)
      .Mag(std::abs(n3), 50, 3)
      .Neg(n3 < 0)
      .Mag(std::abs(n4), 50, 3)
      .Neg(n4 < 0);
  // Easy picks from three forms only, so the form number is turned into a pick: 1 gives 1, 4 gives
  // 2, and 9 gives 3. Average draws the form number itself.
  if (easy) return s.Range(1, 3, form == 1 ? 1 : form == 4 ? 2 : 3);
  return s.Range(1, 9, form);
}
// Form 9 needs this fifth number after the form has been chosen, so it is chained on with Then.
// The sign is a pick from 1 to 2, with 1 for negative: -1 scripts the picks 1 and 1, 20 scripts 20
// and 2.
Script Num5(int n5) { return Script().Range(1, 20, std::abs(n5)).Range(1, 2, n5 < 0 ? 1 : 2); }

TEST_F(ExpressionExamples, LikeTerms) {
  // A and A1 are the collected coefficients. In the form 2 row, 7 - 5 gives A = 2 and -12 - 3
  // gives A1 = -15. The rows also pin the writing of the answer: a coefficient of 1 or -1 drops
  // its digit, a group that cancels disappears, and two cancelled groups leave "0". A leading plus
  // may remain, as in "+4x", because this is the raw text.
  const std::vector<Example> examples = {
      {"form 1", L2CASE1Sums, 1, Like(true, 7, -5, 3, 3, 1), "7x + (-5x)", "2x", 2, {}, 1},
      {"form 1, Average, cancels",
       L2CASE1Sums,
       0,
       Like(false, -40, 40, 3, 3, 1),
       "-40x + 40x",
       "0",
       0,
       {},
       1},
      {"form 2", L2CASE1Sums, 0, Like(false, 7, -5, 12, -3, 2), "7x - 12y + (-5x) + (-3y)",
       "+2x-15y", 2, -15, 2},
      {"form 3, both groups cancel", L2CASE1Sums, 0, Like(false, 5, 5, 7, 7, 3),
       "5x + 7y - 5x - 7y", "0", 0, 0, 2},
      {"form 3, y terms cancel", L2CASE1Sums, 0, Like(false, 9, 5, 7, 7, 3), "9x + 7y - 5x - 7y",
       "+4x", 4, 0, 2},
      {"form 3, x terms cancel", L2CASE1Sums, 0, Like(false, 5, 5, 14, 7, 3), "5x + 14y - 5x - 7y",
       "7y", 0, 7, 2},
      {"form 2, a y coefficient -1", L2CASE1Sums, 0, Like(false, -4, 5, 8, 7, 2),
       "-4x - 8y + 5x + 7y", "+x-y", 1, -1, 2},
      {"form 4, Easy, coefficient -1",
       L2CASE1Sums,
       1,
       Like(true, 2, 3, 3, 3, 4),
       "2x - 3x",
       "-x",
       -1,
       {},
       1},
      {"form 5, subtracted negative term",
       L2CASE1Sums,
       0,
       Like(false, 10, 10, -4, 3, 5),
       "10x - (-4y) - 10x",
       "+4y",
       0,
       {},
       2},
      {"form 6, squares cancel, y coefficient 1", L2CASE1Sums, 0, Like(false, 9, 9, 8, 7, 6),
       "9x^2 + 8y - 9x^2 - 7y", "+y", 0, 1, 25},
      {"form 7",
       L2CASE1Sums,
       0,
       Like(false, 8, 6, -12, 3, 7),
       "8x^2 - (-12x) - 6x^2",
       "+2x^2+12x",
       2,
       {},
       25},
      {"form 8, reversed letters collected",
       L2CASE1Sums,
       0,
       Like(false, -4, -7, 3, 3, 8),
       "-4a^2b + (-7ba^2)",
       "-11a^2b",
       -11,
       {},
       25},
      {"form 9",
       L2CASE1Sums,
       1,
       Like(true, 7, -5, 3, 3, 9).Then(Num5(-1)),
       "7x -5x -x",
       "x",
       1,
       {},
       -1},
      {"form 9, positive later terms",
       L2CASE1Sums,
       0,
       Like(false, -30, 12, 3, 3, 9).Then(Num5(20)),
       "-30x + 12x + 20x",
       "2x",
       2,
       {},
       -1},
  };
  // The check after the loop reads what the last example left in the worksheet, so the form 9 row
  // with the answer "2x" has to stay last.
  for (const Example& e : examples) Check(e);
  // Form 9 writes the answer twice.
  EXPECT_EQ(Module1::Ans2[1], "2x");
}

// --- Products and quotients: F1 and F2 by the level, their signs, F3 with the remembered sign
// draw, the first letter, the form number.
Script Terms(bool easy, int f1, int f2, int f3, double signOfF3, char letter, int form) {
  // signOfF3 is a plain number and not a yes or no because its size matters beyond the sign. In
  // the Average term quotients, the row with 0.8 divides by a further 2, the row with 0.55 by a
  // further 3, and the row with 0.9 by nothing more.
  Script s;
  if (easy)
    s.Mag(std::abs(f1), 7, 2).Mag(std::abs(f2), 5, 2);
  else
    s.Mag(std::abs(f1), 70, 3).Mag(std::abs(f2), 8, 5);
  // The letter is passed as its character code, 'a' being 97. The second letter is not scripted:
  // it follows from the first, b after a, c after b, d after c, but g after d.
  s.Neg(f1 < 0).Neg(f2 < 0).Mag(std::abs(f3), 11, 2).Unit(signOfF3).Mag(letter, 3, 97);
  return easy ? s.Mag(form, 63, 1) : s.Mag(form, 99, 1);
}

// Quotients are built backwards so that they divide evenly: the dividend is F1 times F2 and the
// divisor is F2 in size. In the rows where both are positive the divisor is printed negative, so 5
// and 3 give 15ab divided by -3a.
TEST_F(ExpressionExamples, ProductsAndQuotients) {
  const QString d = " " + kDivide + " ";
  // Draws chained after Terms belong to the chosen form. In the term quotients with an extra
  // factor they are its size, its sign and a number that picks its letter: 0.2 repeats the
  // divisor's letter, 0.8 takes the other one. For power forms the exponent is drawn first. Traced
  // for the row divided by 3: 15 * -5 is -75, divided by -5 is 15, divided by 3 is 5, and the a
  // cancels, leaving 5b.
  const std::vector<Example> examples = {
      {"two-term product",
       L2CASE2Sums,
       1,
       Terms(true, -7, -3, 5, 0.7, 'a', 1),
       "-7a * (-3b)",
       "21ab",
       21,
       {},
       3},
      {"three-factor product",
       L2CASE2Sums,
       1,
       Terms(true, 5, 4, -11, 0.3, 'b', 20),
       "5b * 4c * (-11)",
       "-220bc",
       -220,
       {},
       3},
      {"term quotient, Easy",
       L2CASE2Sums,
       1,
       Terms(true, 5, 3, 2, 0.55, 'a', 40).Mag(4, 5, 2).NegAbove(false).Unit(0.2),
       "15ab" + d + "(-3a) * 4a",
       "-20ab",
       -20,
       {},
       4},
      {"term quotient, letters d and g",
       L2CASE2Sums,
       1,
       Terms(true, 5, 6, 2, 0.55, 'd', 64).Mag(4, 5, 2).NegAbove(false).Unit(0.2),
       "30dg" + d + "(-6d) * 4d",
       "-20dg",
       -20,
       {},
       4},
      {"term quotient, other letter multiplied on",
       L2CASE2Sums,
       1,
       Terms(true, -3, 2, 2, 0.55, 'b', 30).Mag(7, 5, 2).NegAbove(true).Unit(0.8),
       "-6bc" + d + "2b * (-7c)",
       "21c^2",
       21,
       {},
       4},
      {"term quotient, halved",
       L2CASE2Sums,
       0,
       Terms(false, -12, 7, 2, 0.8, 'c', 50),
       "-84cd" + d + "7d" + d + "2",
       "-6c",
       -6,
       {},
       4},
      {"term quotient, divided by 3",
       L2CASE2Sums,
       0,
       Terms(false, 15, -5, 2, 0.55, 'a', 40),
       "-75ab" + d + "(-5a)" + d + "3",
       "5b",
       5,
       {},
       4},
      {"term quotient, plain",
       L2CASE2Sums,
       0,
       Terms(false, 13, 6, 2, 0.9, 'a', 64),
       "78ab" + d + "(-6b)",
       "-13a",
       -13,
       {},
       4},
      {"power product, third factor in the second letter",
       L2CASE2Sums,
       0,
       Terms(false, 6, -5, 3, 0.7, 'a', 70).Mag(2, 1, 2).Unit(0.8),
       "6a^2 * (-5b) * 3b",
       "-90a^2b^2",
       -90,
       {},
       45},
      {"power product, third factor in the first letter",
       L2CASE2Sums,
       0,
       Terms(false, 6, -5, 3, 0.7, 'a', 79).Mag(2, 1, 2).Unit(0.2),
       "6a^2 * (-5b) * 3a",
       "-90a^3b",
       -90,
       {},
       45},
      {"power quotient",
       L2CASE2Sums,
       0,
       Terms(false, 20, 6, 2, 0.9, 'b', 90).Mag(3, 1, 2),
       "120bc^3" + d + "(-6c)",
       "-20bc^2",
       -20,
       {},
       45},
      {"power quotient without a power left",
       L2CASE2Sums,
       0,
       Terms(false, 12, 7, 2, 0.9, 'a', 80).Mag(2, 1, 2),
       "84ab^2" + d + "(-7b)",
       "-12ab",
       -12,
       {},
       45},
      {"power quotient with extra factor",
       L2CASE2Sums,
       0,
       Terms(false, -4, 9, 2, 0.55, 'a', 100).Mag(2, 1, 2).Mag(3, 5, 2).NegAbove(true),
       "-36ab^2" + d + "9a * (-3a)",
       "12ab^2",
       12,
       {},
       45},
      {"power quotient with extra factor, divisor in the second letter",
       L2CASE2Sums,
       0,
       Terms(false, 5, 5, 2, 0.9, 'c', 85).Mag(3, 1, 2).Mag(2, 5, 2).NegAbove(false),
       "25cd^3" + d + "(-5d) * 2c",
       "-10c^2d^2",
       -10,
       {},
       45},
  };
  for (const Example& e : examples) Check(e);
}

// --- Brackets: the shared numbers and the form by the level.
Script Frame(bool easy, int k1, int k2, int k3, int form) {
  // K1, K2 and K3 are drawn before the form is known, so each row scripts all three. Forms such as
  // 4, 6 and 11 print no K3, and their rows pass 2 for it.
  Script s;
  if (easy)
    s.Mag(k1, 9, 1).Mag(k2, 8, 2).Mag(k3, 10, 2).Mag(form, 1, 1);
  else
    s.Mag(k1, 30, 1).Mag(k2, 10, 2).Mag(k3, 10, 2).Mag(form, 11, 1);
  return s;
}
// Forms 1 and 2 after the frame: the signs of K1, K2 (negated above 0.5), K3; K4; the variant.
Script Signs12(bool n1, bool n2, bool n3, int k4, int variant) {
  // Both variants take all these draws. Variant 1 prints a shorter sum: form 1 then leaves out K4,
  // and form 2 leaves out K3.
  return Script()
      .Neg(n1)
      .NegAbove(n2)
      .Neg(n3)
      .Mag(std::abs(k4), 17, 3)
      .Neg(k4 < 0)
      .Range(1, 2, variant);
}
// For numbers whose sign is drawn straight after the size; k and l are handed on to Mag unchanged.
Script Signed(int v, double k, double l) { return Script().Mag(std::abs(v), k, l).Neg(v < 0); }

TEST_F(ExpressionExamples, BracketFormsOneAndTwo) {
  // Traced for the first row: K1 = 3, K2 = -6, K3 = -2 and K4 = 4 give 3 + 12 + 4 = 19. The
  // printed numbers can differ from the drawn ones: a K1 of 1 or -1 is moved to 2 or -2, and the
  // form 2 row with variant 1 prints K2 as -3 although its sign draw says positive.
  const std::vector<Example> examples = {
      {"form 1, variant 2",
       L2CASE3Sums,
       1,
       Frame(true, 3, 6, 2, 1).Then(Signs12(false, true, true, 4, 2)),
       "3a -6 * (-2a) +4a",
       "19a",
       19,
       {},
       5},
      {"form 1, variant 1",
       L2CASE3Sums,
       1,
       Frame(true, 6, 5, 2, 1).Then(Signs12(false, false, true, 3, 1)),
       "6a +5 * (-2a)",
       "-4a",
       -4,
       {},
       5},
      {"form 1, answer 0",
       L2CASE3Sums,
       1,
       Frame(true, 2, 2, 5, 1).Then(Signs12(false, true, false, 8, 2)),
       "2a -2 * 5a +8a",
       "0",
       0,
       {},
       5},
      {"form 1, K1 of 1 becomes 2",
       L2CASE3Sums,
       0,
       Frame(false, 1, 2, 5, 1).Then(Signs12(false, true, false, 8, 2)),
       "2a -2 * 5a +8a",
       "0",
       0,
       {},
       5},
      {"form 2, variant 2",
       L2CASE3Sums,
       1,
       Frame(true, 4, 3, 5, 2).Then(Signs12(true, false, true, -8, 2)),
       "-4 * 3b -(-5b) -8b",
       "-15b",
       -15,
       {},
       5},
      {"form 2, variant 1, K2 made negative",
       L2CASE3Sums,
       1,
       Frame(true, 7, 3, 4, 2).Then(Signs12(false, false, false, 20, 1)),
       "7 * (-3b) +20b",
       "-b",
       -1,
       {},
       5},
      {"form 2, K1 of -1 becomes -2",
       L2CASE3Sums,
       0,
       Frame(false, 1, 4, 2, 2).Then(Signs12(true, true, true, 5, 2)),
       "-2 * (-4b) -(-2b) +5b",
       "15b",
       15,
       {},
       5},
  };
  for (const Example& e : examples) Check(e);
}

// From here on the rows are Average only, and A and A1 hold the two collected coefficients. In
// form 3 these are the letter's coefficient and the constant.
TEST_F(ExpressionExamples, BracketFormsThreeToFive) {
  // Form 3, first row: 5 * -3 - 4 = -19 for c and 12 + 5 * 7 = 47. A constant of 1 must print as
  // "+1", while a coefficient of -1 prints as a bare minus before its letter. In form 5 the
  // multiplier of the first bracket is drawn last. Its second row changes both brackets: (6, -3)
  // becomes (6, -1) and (3, -3) becomes (3, -1), so x gives 12 - 3 = 9 and y gives -2 + 1 = -1.
  const std::vector<Example> examples = {
      {"form 3", L2CASE3Sums, 0,
       Frame(false, 5, 3, 7, 3)
           .Then(Signed(12, 17, 3))
           .Neg(false)
           .NegAbove(true)
           .Neg(false)
           .Then(Signed(-4, 15, 2)),
       "12 + 5(-3c +7) -4c", "-19c+47", -19, 47, 6},
      {"form 3, answer 0", L2CASE3Sums, 0,
       Frame(false, 1, 5, 4, 3)
           .Then(Signed(-4, 17, 3))
           .Neg(false)
           .NegAbove(true)
           .Neg(false)
           .Then(Signed(5, 15, 2)),
       "-4 +(-5c +4) +5c", "0", 0, 0, 6},
      {"form 3, common factors broken, constant 1 keeps its digit", L2CASE3Sums, 0,
       Frame(false, 2, 6, 4, 3)  // (6, 4) -> (7, 4)
           .Then(Signed(-7, 17, 3))
           .Neg(true)
           .NegAbove(false)
           .Neg(true)
           .Then(Signed(14, 15, 2)),
       "-7 -2(7c -4) +14c", "+1", 0, 1, 6},
      {"form 4", L2CASE3Sums, 0,
       Frame(false, 3, 5, 2, 4)
           .Mag(7, 18, 2)
           .Mag(4, 4, 2)
           .Neg(false)
           .NegAbove(true)
           .Neg(false)
           .Then(Signed(-9, 15, 2)),
       "4(3d -5e) + 7d -9e", "+19d-29e", 19, -29, 6},
      {"form 4, K1 of -1", L2CASE3Sums, 0,
       Frame(false, 1, 5, 2, 4)
           .Mag(2, 18, 2)
           .Mag(4, 4, 2)
           .Neg(true)
           .NegAbove(false)
           .Neg(true)
           .Then(Signed(3, 15, 2)),
       "4(-d + 5e) -2d +3e", "-6d+23e", -6, 23, 6},
      {"form 5", L2CASE3Sums, 0,
       Frame(false, 5, 2, 3, 5)
           .Then(Signed(5, 10, 3))
           .Neg(true)
           .NegAbove(false)
           .Then(Signed(4, 4, 1))
           .Mag(3, 3, 2),
       "3(5x -2y) + 4(3x + 5y)", "+27x+14y", 27, 14, 7},
      {"form 5, -3 raised to -1 by a common 3, multiplier -1", L2CASE3Sums, 0,
       Frame(false, 6, 3, 3, 5)
           .Then(Signed(-3, 10, 3))
           .Neg(true)
           .NegAbove(false)
           .Then(Signed(-1, 4, 1))
           .Mag(2, 3, 2),
       "2(6x -y) -(3x -y)", "+9x-y", 9, -1, 7},
  };
  for (const Example& e : examples) Check(e);
}

TEST_F(ExpressionExamples, BracketFormsSixToEight) {
  // Work from the inside out. Form 6, first row: 3 * (-5 + 2 * 7) = 27 for x and 3 * 2 * 4 + 6 =
  // 30 for y. In the form 6 and 7 rows the x term before the inner bracket has the opposite sign
  // to the multiplier after it, so the two partly or wholly cancel. Form 8 draws the first
  // bracket's multiplier last: 3 * 5 - 4 * 7 = -13 and 3 * 2 + 4 * 3 = 18.
  const std::vector<Example> examples = {
      {"form 6", L2CASE3Sums, 0,
       Frame(false, 7, 5, 2, 6)
           .Then(Signed(6, 18, 2))
           .Then(Signed(4, 10, 3))
           .Mag(2, 4, 1)
           .Neg(false)
           .Neg(false)
           .Mag(3, 4, 1),
       "3[-5x + 2(7x + 4y)] + 6y", "+27x+30y", 27, 30, 8},
      {"form 6, drawn multiplier 1 becomes -1, answer 0", L2CASE3Sums, 0,
       Frame(false, 2, 2, 2, 6)
           .Then(Signed(3, 18, 2))
           .Then(Signed(3, 10, 3))
           .Mag(1, 4, 1)
           .Neg(false)
           .Neg(false)
           .Mag(1, 4, 1),
       "-[-2x +(2x + 3y)] + 3y", "0", 0, 0, 8},
      {"form 6, K2 raised when it and K5 are even", L2CASE3Sums, 0,
       Frame(false, 5, 4, 2, 6)  // K2 4 with K5 2 -> 5
           .Then(Signed(-2, 18, 2))
           .Then(Signed(3, 10, 3))
           .Mag(2, 4, 1)
           .Neg(false)
           .Neg(true)
           .Mag(2, 4, 1),
       "2[5x -2(5x + 3y)] -2y", "-10x-14y", -10, -14, 8},
      {"form 7", L2CASE3Sums, 0,
       Frame(false, 2, 5, 2, 7)
           .Then(Signed(4, 18, 2))
           .Then(Signed(7, 10, 3))
           .Neg(false)
           .Then(Signed(3, 4, 1)),
       "-5x + 3x(2y + 7) + 4xy", "+16x+10xy", 16, 10, 9},
      {"form 7, constant -1 keeps its digit", L2CASE3Sums, 0,
       Frame(false, 3, 6, 2, 7)  // K4 -3 with K1 3 -> -1
           .Then(Signed(4, 18, 2))
           .Then(Signed(-3, 10, 3))
           .Neg(true)
           .Then(Signed(-2, 4, 1)),
       "6x -2x(3y -1) -4xy", "+8x-10xy", 8, -10, 9},
      {"form 8", L2CASE3Sums, 0,
       Frame(false, 5, 2, 7, 8)
           .Then(Signed(-3, 10, 3))
           .Neg(false)
           .NegAbove(false)
           .Then(Signed(-4, 4, 1))
           .Mag(3, 3, 1),
       "3z(5x + 2y) -4z(7x -3y)", "-13xz+18yz", -13, 18, 9},
      {"form 8, multiplier 1, answer 0", L2CASE3Sums, 0,
       Frame(false, 2, 3, 2, 8)
           .Then(Signed(3, 10, 3))
           .Neg(false)
           .NegAbove(false)
           .Then(Signed(-1, 4, 1))
           .Mag(1, 3, 1),
       "z(2x + 3y) -z(2x + 3y)", "0", 0, 0, 9},
  };
  for (const Example& e : examples) Check(e);
}

TEST_F(ExpressionExamples, BracketFormsNineToTwelve) {
  // Deeper brackets multiply along the way out. Form 9, first row: -7 + 3 * -2 * 3 = -25 for pq
  // and 3 * (5 - 2 * 4) = -9 for q. Form 10, first row: 2 * (3 - 2 * 3 * 4) = -42 for pr and 2 *
  // -2 * (3 * 5 - 4) = -44 for r. Forms 11 and 12 each have a row where one coefficient is 0 and
  // only the other term is printed, so A or A1 must still be written as 0.
  const std::vector<Example> examples = {
      {"form 9", L2CASE3Sums, 0,
       Frame(false, 3, 5, 2, 9)
           .Mag(7, 18, 2)
           .Then(Signed(4, 10, 3))
           .Mag(2, 3, 1)
           .Neg(true)
           .Neg(true)
           .Then(Signed(3, 3, 1)),
       "-7pq +3q[5 -2(3p + 4)]", "-25pq-9q", -25, -9, 10},
      {"form 9, answer 0", L2CASE3Sums, 0,
       Frame(false, 8, 9, 2, 9)
           .Mag(8, 18, 2)
           .Then(Signed(-9, 10, 3))
           .Mag(1, 3, 1)
           .Neg(true)
           .Neg(false)
           .Then(Signed(1, 3, 1)),
       "-8pq +q[9 +(8p -9)]", "0", 0, 0, 10},
      {"form 9, K4 -3 raised to -1, K5 raised for a common 3", L2CASE3Sums, 0,
       Frame(false, 3, 6, 2, 9)  // (3, -3) -> (3, -1); (6, 3) -> (6, 5)
           .Mag(2, 18, 2)
           .Then(Signed(-3, 10, 3))
           .Mag(3, 3, 1)
           .Neg(false)
           .Neg(false)
           .Then(Signed(-1, 3, 1)),
       "2pq -q[6 +5(3p -1)]", "-13pq-q", -13, -1, 10},
      {"form 10", L2CASE3Sums, 0,
       Frame(false, 3, 4, 2, 10)
           .Then(Signed(5, 10, 2))
           .Mag(4, 8, 1)
           .Mag(2, 3, 1)
           .Mag(3, 3, 1)
           .NegAbove(true)
           .Neg(false)
           .Neg(false)
           .Neg(true)
           .Then(Signed(2, 2, 1)),
       "2r{3p -2[3(4p +5) -4]}", "-42pr-44r", -42, -44, 11},
      {"form 10, answer 0", L2CASE3Sums, 0,
       Frame(false, 2, 11, 2, 10)
           .Then(Signed(-11, 10, 2))
           .Mag(2, 8, 1)
           .Mag(1, 3, 1)
           .Mag(1, 3, 1)
           .NegAbove(true)
           .Neg(false)
           .Neg(false)
           .Neg(false)
           .Then(Signed(1, 2, 1)),
       "r{2p +[-(2p -11) -11]}", "0", 0, 0, 11},
      {"form 11", L2CASE3Sums, 0,
       Frame(false, 4, 5, 2, 11)
           .Then(Signed(6, 18, 2))
           .Then(Signed(7, 10, 3))
           .Then(Signed(3, 4, 1)),
       "-5x + 3x(4x + 7) + 6x^2", "+16x+18x^2", 16, 18, 12},
      {"form 11, first coefficient 0", L2CASE3Sums, 0,
       Frame(false, 5, 6, 2, 11)
           .Then(Signed(4, 18, 2))
           .Then(Signed(3, 10, 3))
           .Then(Signed(2, 4, 1)),
       "-6x + 2x(5x + 3) + 4x^2", "+14x^2", 0, 14, 12},
      {"form 12", L2CASE3Sums, 0,
       Frame(false, 4, 5, 7, 12)
           .Then(Signed(-3, 10, 3))
           .Neg(false)
           .NegAbove(false)
           .Then(Signed(-2, 4, 1))
           .Mag(3, 3, 1),
       "3x(4x + 5y) -2x(7x -3y)", "-2x^2+21xy", -2, 21, 12},
      {"form 12, second coefficient 0", L2CASE3Sums, 0,
       Frame(false, 3, 2, 9, 12)
           .Then(Signed(4, 10, 3))
           .Neg(false)
           .NegAbove(false)
           .Then(Signed(-1, 4, 1))
           .Mag(2, 3, 1),
       "2x(3x + 2y) -x(9x + 4y)", "-3x^2", -3, 0, 12},
  };
  for (const Example& e : examples) Check(e);
}

// A shared 2 raises U by 1; a shared 3 or 5 raises V by 2, and a shared 7 or 11 raises it by 1.
// The result may share a factor again and is left so: (15, 3) ends as (15, 5) and (22, 11) as (22,
// 12). One raise can also lead to another: 8 becomes 9, which shares a 3 with 6, so 6 becomes 8.
TEST(CommonFactorAdjustment, RaisesOnceAndTestsNothingAgain) {
  using generators::expressions::AdjustCommonFactor;
  struct Row {
    const char* name;
    int u, v, u2, v2;
  } rows[] = {
      {"both even: U raised, then nothing shared", 4, 2, 5, 2},
      {"both even, then a common 7", 14, -7, 14, -6},
      {"common 3 before common 5", 15, 3, 15, 5},
      {"a -3 raised to -1", 6, -3, 6, -1},
      {"common 5", 10, 5, 10, 7},
      {"common 11", 22, 11, 22, 12},
      {"nothing shared", 7, 4, 7, 4},
      {"even U raised to share a 3", 8, 6, 9, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int u = r.u, v = r.v;
    // Both numbers are changed in place, so the row's values are copied first.
    AdjustCommonFactor(u, v);
    EXPECT_EQ(u, r.u2);
    EXPECT_EQ(v, r.v2);
  }
  int u = 3, v = 6;  // a list whose test raises U
  // A caller can pass its own tests instead of the usual ones. Here the shared 3 raises U by 2,
  // from 3 to 5, where the rows above raise V for a shared 3.
  AdjustCommonFactor(u, v, {{3, true, 2}});
  EXPECT_EQ(u, 5);
  EXPECT_EQ(v, 6);
}

}  // namespace
