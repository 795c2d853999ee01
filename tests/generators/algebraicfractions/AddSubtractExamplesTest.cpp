// The worked examples of the addition and subtraction sums, each made from scripted draws: the
// draws are consumed in the order the generator makes them, and the texts match.

#include <cstdlib>

#include "AlgFracFixture.h"
#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "model/Module1.h"

namespace {

using namespace algfrac_test;
using namespace generators;

// These are the values of the draw that chooses the operation, so they go into the scripts as they
// are.
constexpr int kPlus = 1, kMinus = 2;

// The expected answer is text, compared character for character, spaces and kind of minus sign
// included.
struct Answer {
  // Numerator, denominator and the whole part of a mixed number. (x + 5)/2 - (x + 2)/2 is 3/2 and
  // is expected as "1", "2" and "1". With -7/2 the sign goes to the whole part alone: "1", "2" and
  // "-3".
  QString ans1, ans2, tq1 = {};
};

// Reads slot 1, where Run puts its sum unless told otherwise. The numerator is compared without
// its padding. A row that names no whole part still demands an empty one, so a leftover or
// unwanted whole part fails.
void ExpectAnswer(const Answer& want) {
  EXPECT_EQ(Unpadded(Module1::Ans1[1]), want.ans1);
  EXPECT_EQ(Module1::Ans2[1], want.ans2);
  EXPECT_EQ(Module1::tq1[1], want.tq1);
}

// ---- Single-term fractions -------------------------------------------------------------------

struct SingleTermCase {
  const char* name;
  // In the order of the draws. A form of 1 puts the letter in the numerators, as in 3a/4, and 2
  // puts it in the denominators, as in 5/6p.
  int letterDraw, op, a1, d1, a2, d2, form;
  QString key;
  Answer answer;
};

// The rows give raw draws, not the fractions shown, because the point is how draws are altered
// before they become a question: letters replaced, fractions reduced, turned over or kept apart
// from each other.
TEST_F(AlgFracTest, SingleTermSums) {
  // In the first row 3a/4 + a/6 is 9a/12 + 2a/12, so 11a/12. Where 2/5 is drawn twice, the first
  // becomes 2/6 and is shown as 1/3, and 5/15 + 6/15 gives 11/15. The twelves fit the same rules:
  // 12/12 is shown as 12/13, and its equal is raised again to 12/14, which is 6/7; 78/91 + 84/91
  // then gives 162/91, left improper beside the letter.
  const SingleTermCase cases[] = {
      {"numerators", 'a', kPlus, 3, 4, 1, 6, 1, "3a/4+a/6", {"11a", "12"}},
      {"denominators, o drawn gives p", 'o', kMinus, 5, 6, 1, 4, 2, "5/6p\u20131/4p", {"7", "12p"}},
      {"negative answer", 'l', kMinus, 1, 3, 3, 4, 1, "m/3\u20133m/4", {"-5m", "12"}},
      {"numerator -1 is -letter", 'a', kMinus, 1, 4, 1, 2, 1, "a/4\u2013a/2", {"-a", "4"}},
      {"numerator -1 beside denominators",
       'a',
       kMinus,
       1,
       4,
       1,
       2,
       2,
       "1/4a\u20131/2a",
       {"-1", "4a"}},
      {"denominator 1 is written", 'a', kPlus, 1, 3, 2, 3, 1, "a/3+2a/3", {"a", "1"}},
      {"denominator 1 beside the letter", 'a', kPlus, 1, 3, 2, 3, 2, "1/3a+2/3a", {"1", "a"}},
      {"equal draws raise the first denominator",
       'a',
       kPlus,
       2,
       5,
       2,
       5,
       1,
       "a/3+2a/5",
       {"11a", "15"}},
      {"equal after reduction: 2/4 stays", 'a', kPlus, 2, 3, 4, 6, 1, "2a/4+2a/3", {"7a", "6"}},
      {"twelves", 'b', kPlus, 12, 12, 12, 12, 1, "6b/7+12b/13", {"162b", "91"}},
      {"6/6 becomes 6/7", 'x', kMinus, 6, 6, 1, 2, 1, "6x/7\u2013x/2", {"5x", "14"}},
      {"9 over 4 is exchanged", 'x', kPlus, 9, 4, 1, 3, 1, "4x/9+x/3", {"7x", "9"}},
  };
  for (const SingleTermCase& c : cases) {
    // ExpectAnswer reports the same source line for all rows, so this name is what tells which row
    // failed.
    SCOPED_TRACE(c.name);
    // Each step gives the range the generator has to ask for and the value it receives. Adding,
    // dropping or reordering a draw in the generator therefore means changing this chain too, and
    // Run fails if a draw is left over.
    Run(L910Level1Sums1, Script()
                             .Range(97, 122, c.letterDraw)
                             .Range(1, 2, c.op)
                             .Range(1, 12, c.a1)
                             .Range(2, 12, c.d1)
                             .Range(1, 12, c.a2)
                             .Range(2, 12, c.d2)
                             .Range(1, 2, c.form));
    EXPECT_EQ(Module1::Q1[1], c.key);
    // The minus between the fractions is an en dash, while an answer such as "-5m" starts with a
    // plain hyphen; the two do not compare equal.
    EXPECT_EQ(Module1::Q[1], c.op == kPlus ? "+" : kDash);
    ExpectAnswer(c.answer);
    // The parts kept for display have to agree with the stored parts of the same two fractions.
    // Unpadded also fails a numerator whose blanks differ in number on its two sides.
    EXPECT_EQ(Unpadded(Module1::Af1[1]), Module1::As1[1]);
    EXPECT_EQ(Module1::Af2[1], Module1::As2[1]);
    EXPECT_EQ(Unpadded(Module1::Cf1[1]), Module1::Cs1[1]);
    EXPECT_EQ(Module1::Cf2[1], Module1::Cs2[1]);
  }
}

// ---- Binomial fractions ----------------------------------------------------------------------

// The draws of the operand phase, the constants given as drawn sizes and the signs as drawn.
Script OperandDraws(int largestB, int letter, int op, int a1, int d1, int b1, int a2, int d2,
                    int b2, int sign1, int sign2) {
  // The constants are drawn as sizes from 1 up, so none is zero, and both signs come last, after
  // all the sizes: 0 gives minus and 1 gives plus. The upper bound is a parameter because the sums
  // with binomial numerators draw up to 12 and those with binomial denominators up to 10.
  return Script()
      .Range(97, 122, letter)
      .Range(1, 2, op)
      .Range(1, 12, a1)
      .Range(2, 12, d1)
      .Range(1, largestB, b1)
      .Range(1, 12, a2)
      .Range(2, 12, d2)
      .Range(1, largestB, b2)
      .Range(0, 1, sign1)
      .Range(0, 1, sign2);
}

struct OperandCase {
  const char* name;
  // Kept in the row because the table mixes two generators; it has to go with the right bound in
  // the draws, 12 for L910Level1Sums2 and 10 for L910Level1Sums3.
  void (*generator)();
  Script draws;
  // The first text of each pair is the binomial and the second the whole number, whichever of them
  // stands on top; the key alone shows which way up the fraction is.
  QString as1, as2, cs1, cs2, key;
};

TEST_F(AlgFracTest, BinomialOperands) {
  // Drawn as 12, 8 and 4, a binomial loses the common factor 4 and becomes 3f + 1 over 2. Drawn as
  // 8, 4 and 12, the whole number 4 divides both coefficients, so the constant goes up by one and
  // 8x + 13 over 4 is shown. That step can take a constant past its largest draw: 12 becomes 13,
  // and 10 becomes 11.
  const OperandCase cases[] = {
      {"numerators: e gives f, 12 8 4 reduce by 4", L910Level1Sums2,
       OperandDraws(12, 'e', kMinus, 12, 8, 4, 3, 5, 5, 1, 0), "3f + 1", "2", "3f - 5", "5",
       "3f + 1/2\u20133f - 5/5"},
      {"denominators: 3 divides 6 and 9, b2 raised", L910Level1Sums3,
       OperandDraws(10, 'k', kPlus, 1, 4, 6, 6, 3, 9, 0, 1), "k - 6", "4", "6k + 10", "3",
       "4/k - 6+3/6k + 10"},
      {"numerators: equal draws, then d divides both", L910Level1Sums2,
       OperandDraws(12, 'x', kPlus, 7, 7, 7, 8, 4, 12, 1, 1), "7x + 8", "7", "8x + 13", "4",
       "7x + 8/7+8x + 13/4"},
      {"largest constant over a whole number", L910Level1Sums2,
       OperandDraws(12, 'x', kPlus, 12, 12, 12, 1, 2, 1, 1, 1), "12x + 13", "12", "x + 1", "2",
       "12x + 13/12+x + 1/2"},
      {"largest constant under a whole number", L910Level1Sums3,
       OperandDraws(10, 'x', kPlus, 10, 10, 10, 1, 2, 1, 1, 1), "10x + 11", "10", "x + 1", "2",
       "10/10x + 11+2/x + 1"},
  };
  for (const OperandCase& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.generator, c.draws);
    EXPECT_EQ(Module1::As1[1], c.as1);
    EXPECT_EQ(Module1::As2[1], c.as2);
    EXPECT_EQ(Module1::Cs1[1], c.cs1);
    EXPECT_EQ(Module1::Cs2[1], c.cs2);
    EXPECT_EQ(Module1::Q1[1], c.key);
  }
}

// A binomial operand a·x + b with the whole number d, as the question shows it.
struct Operand {
  // The constant carries its sign here. The values should be ones the generator leaves as they
  // are: no factor common to all three, and no d that divides both a and b. {8, 12, 4}, for
  // example, would be shown with 13 in place of 12. A constant of 0 cannot be drawn.
  int a, b, d;
};

// Turns operands as shown back into draws, with the letter fixed as x. A constant of -3 becomes
// the size 3 and the sign draw 0, and +3 the same size with the sign draw 1.
Script DrawsFor(int largestB, int op, Operand f, Operand g) {
  return OperandDraws(largestB, 'x', op, f.a, f.d, std::abs(f.b), g.a, g.d, std::abs(g.b),
                      f.b < 0 ? 0 : 1, g.b < 0 ? 0 : 1);
}

struct AnswerCase {
  // Serves only as the label of a failure. Nothing compares it with the operands beside it, so the
  // two have to be kept in step by hand.
  const char* question;
  int op;
  Operand first, second;
  Answer answer;
};

// (2x + 3)/4 + (x - 1)/6 becomes 3(2x + 3) + 2(x - 1) over 12, which is (8x + 7)/12. Common
// factors are taken out, so 9x + 15 over 10 is expected as 3(3x + 5). A negative x term goes
// behind a positive constant, as in 5 - x, and if both are negative the minus stands before a
// bracket. A difference of zero is "0" over the product of the denominators, here 4.
TEST_F(AlgFracTest, BinomialNumeratorAnswers) {
  const AnswerCase cases[] = {
      {"(2x + 3)/4 + (x - 1)/6", kPlus, {2, 3, 4}, {1, -1, 6}, {"8x + 7", "12"}},
      {"(x + 2)/3 + (x + 4)/3", kPlus, {1, 2, 3}, {1, 4, 3}, {"2(x + 3)", "3"}},
      {"(x + 1)/2 + (2x + 5)/5", kPlus, {1, 1, 2}, {2, 5, 5}, {"3(3x + 5)", "10"}},
      {"(x + 5)/2 - (x + 1)/4", kMinus, {1, 5, 2}, {1, 1, 4}, {"x + 9", "4"}},
      {"(x + 1)/4 - (x + 2)/2", kMinus, {1, 1, 4}, {1, 2, 2}, {"\u2013(x + 3)", "4"}},
      {"(x + 1)/5 - (3x + 4)/5", kMinus, {1, 1, 5}, {3, 4, 5}, {"\u2013(2x + 3)", "5"}},
      {"(x + 1)/2 - (4x + 4)/5", kMinus, {1, 1, 2}, {4, 4, 5}, {"-3(x + 1)", "10"}},
      {"(x + 3)/4 - (x - 1)/2", kMinus, {1, 3, 4}, {1, -1, 2}, {"5 - x", "4"}},
      {"(x + 1)/2 - (4x + 1)/5", kMinus, {1, 1, 2}, {4, 1, 5}, {"3(1 - x)", "10"}},
      {"(2x - 1)/3 + (x - 2)/6", kPlus, {2, -1, 3}, {1, -2, 6}, {"5x - 4", "6"}},
      {"(x - 1)/3 + (x - 5)/3", kPlus, {1, -1, 3}, {1, -5, 3}, {"2(x - 3)", "3"}},
      {"(x + 1)/2 - (x + 3)/6", kMinus, {1, 1, 2}, {1, 3, 6}, {"x", "3"}},
      {"(x + 1)/3 - (2x + 1)/3", kMinus, {1, 1, 3}, {2, 1, 3}, {"-x", "3"}},
      {"(x + 5)/2 - (x + 2)/2", kMinus, {1, 5, 2}, {1, 2, 2}, {"1", "2", "1"}},
      {"(x - 5)/2 - (x + 2)/2", kMinus, {1, -5, 2}, {1, 2, 2}, {"1", "2", "-3"}},
      {"(x + 1)/2 - (2x + 7)/4", kMinus, {1, 1, 2}, {2, 7, 4}, {"1", "4", "-1"}},
      {"(x + 2)/4 - (x + 3)/4", kMinus, {1, 2, 4}, {1, 3, 4}, {"-1", "4"}},
      {"(x + 3)/2 - (x + 1)/2", kMinus, {1, 3, 2}, {1, 1, 2}, {"1", "1"}},
      {"(x + 1)/2 + (x + 3)/2", kPlus, {1, 1, 2}, {1, 3, 2}, {"x + 2", "1"}},
      {"(x + 1)/2 - (x + 1)/2", kMinus, {1, 1, 2}, {1, 1, 2}, {"0", "4"}},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.question);
    // The bound 12 belongs to this generator; with 10 the script would no longer match the range
    // asked for the constants.
    Run(L910Level1Sums2, DrawsFor(12, c.op, c.first, c.second));
    ExpectAnswer(c.answer);
    // Each question fraction shows its binomial over its whole number.
    EXPECT_EQ(Unpadded(Module1::Af1[1]), Module1::As1[1]);
    EXPECT_EQ(Module1::Af2[1], Module1::As2[1]);
    EXPECT_EQ(Unpadded(Module1::Cf1[1]), Module1::Cs1[1]);
    EXPECT_EQ(Module1::Cf2[1], Module1::Cs2[1]);
  }
}

// The binomials are factorised before the common denominator is formed: 2x + 4 is 2(x + 2), so
// 3/(2x + 4) + 5/(x - 3) has 3(x - 3) + 10(x + 2), or 13x + 11, over 2(x + 2)(x - 3). A bracket
// found in both denominators is written once, except where the answer is zero, when both brackets
// stay. No row expects a whole part.
TEST_F(AlgFracTest, BinomialDenominatorAnswers) {
  const AnswerCase cases[] = {
      // Common denominators.
      {"3/(2x + 4) + 5/(x - 3)", kPlus, {2, 4, 3}, {1, -3, 5}, {"13x + 11", "2(x + 2)(x - 3)"}},
      {"3/(2x + 4) + 3/(2x - 2)", kPlus, {2, 4, 3}, {2, -2, 3}, {"3(2x + 1)", "2(x + 2)(x - 1)"}},
      {"3/(2x + 4) - 3/(2x + 6)", kMinus, {2, 4, 3}, {2, 6, 3}, {"3", "2(x + 2)(x + 3)"}},
      {"3/(2x + 2) + 3/(4x - 2)", kPlus, {2, 2, 3}, {4, -2, 3}, {"9x", "2(x + 1)(2x - 1)"}},
      {"2/(x + 3) - 2/(x - 1)", kMinus, {1, 3, 2}, {1, -1, 2}, {"-8", "(x + 3)(x - 1)"}},
      {"3/(2x + 4) + 3/(5x + 5)", kPlus, {2, 4, 3}, {5, 5, 3}, {"3(7x + 9)", "10(x + 2)(x + 1)"}},
      {"3/(x + 2) + 5/(x + 2)", kPlus, {1, 2, 3}, {1, 2, 5}, {"8", "(x + 2)"}},
      {"3/(2x + 4) + 5/(x + 2)", kPlus, {2, 4, 3}, {1, 2, 5}, {"13", "2(x + 2)"}},
      {"3/(x + 2) - 3/(x + 2)", kMinus, {1, 2, 3}, {1, 2, 3}, {"0", "(x + 2)(x + 2)"}},
      // Numerators.
      {"2/(x + 1) - 3/(x - 1)", kMinus, {1, 1, 2}, {1, -1, 3}, {"\u2013(x + 5)", "(x + 1)(x - 1)"}},
      {"2/(2x + 1) - 3/(x - 1)",
       kMinus,
       {2, 1, 2},
       {1, -1, 3},
       {"\u2013(4x + 5)", "(2x + 1)(x - 1)"}},
      {"2/(2x + 1) - 2/(x - 1)", kMinus, {2, 1, 2}, {1, -1, 2}, {"-2(x + 2)", "(2x + 1)(x - 1)"}},
      {"2/(2x + 1) - 4/(x + 1)", kMinus, {2, 1, 2}, {1, 1, 4}, {"-2(3x + 1)", "(2x + 1)(x + 1)"}},
      {"2/(x - 1) - 3/(x + 1)", kMinus, {1, -1, 2}, {1, 1, 3}, {"5 - x", "(x - 1)(x + 1)"}},
      {"2/(2x - 1) - 3/(x - 1)", kMinus, {2, -1, 2}, {1, -1, 3}, {"1 - 4x", "(2x - 1)(x - 1)"}},
      {"6/(5x - 9) - 3/(2x + 8)", kMinus, {5, -9, 6}, {2, 8, 3}, {"3(25 - x)", "2(5x - 9)(x + 4)"}},
      {"2/(2x - 1) - 4/(x - 1)", kMinus, {2, -1, 2}, {1, -1, 4}, {"2(1 - 3x)", "(2x - 1)(x - 1)"}},
      {"3/(2x + 2) - 11/(8x - 10)",
       kMinus,
       {2, 2, 3},
       {8, -10, 11},
       {"x - 26", "2(x + 1)(4x - 5)"}},
      {"2/(x - 1) + 3/(x + 1)", kPlus, {1, -1, 2}, {1, 1, 3}, {"5x - 1", "(x - 1)(x + 1)"}},
      {"2/(x + 1) - 2/(2x - 1)", kMinus, {1, 1, 2}, {2, -1, 2}, {"2(x - 2)", "(x + 1)(2x - 1)"}},
      {"2/(x - 2) + 4/(3x - 1)", kPlus, {1, -2, 2}, {3, -1, 4}, {"10(x - 1)", "(x - 2)(3x - 1)"}},
      {"3/(x - 1) - 2/(x + 1)", kMinus, {1, -1, 3}, {1, 1, 2}, {"x + 5", "(x - 1)(x + 1)"}},
      {"2/(x + 1) + 3/(x - 1)", kPlus, {1, 1, 2}, {1, -1, 3}, {"5x + 1", "(x + 1)(x - 1)"}},
      {"2/(x - 1) - 2/(2x + 1)", kMinus, {1, -1, 2}, {2, 1, 2}, {"2(x + 2)", "(x - 1)(2x + 1)"}},
      {"12/(11x - 8) + 6/(9x + 10)",
       kPlus,
       {11, -8, 12},
       {9, 10, 6},
       {"6(29x + 12)", "(11x - 8)(9x + 10)"}},
      {"2/(2x + 1) - 3/(2x + 1)", kMinus, {2, 1, 2}, {2, 1, 3}, {"\u20131", "(2x + 1)"}},
      {"5/(7x + 7) - 9/(5x + 5)", kMinus, {7, 7, 5}, {5, 5, 9}, {"-38", "35(x + 1)"}},
      {"2/(2x - 1) - 3/(2x - 1)", kMinus, {2, -1, 2}, {2, -1, 3}, {"-1", "(2x - 1)"}},
      {"3/(12x - 10) - 11/(12x - 10)", kMinus, {12, -10, 3}, {12, -10, 11}, {"-4", "(6x - 5)"}},
      {"12/(3x - 2) - 5/(9x - 6)", kMinus, {3, -2, 12}, {9, -6, 5}, {"31", "3(3x - 2)"}},
      {"7/(x + 7) + 9/(x + 7)", kPlus, {1, 7, 7}, {1, 7, 9}, {"16", "(x + 7)"}},
      {"2/(x - 1) - 2/(x - 1)", kMinus, {1, -1, 2}, {1, -1, 2}, {"0", "(x - 1)(x - 1)"}},
      {"11/(6x + 3) - 11/(6x + 3)", kMinus, {6, 3, 11}, {6, 3, 11}, {"0", "9(2x + 1)(2x + 1)"}},
      {"2/(x + 1) - 2/(x - 1)", kMinus, {1, 1, 2}, {1, -1, 2}, {"-4", "(x + 1)(x - 1)"}},
      {"3/(x - 3) - 2/(x - 2)", kMinus, {1, -3, 3}, {1, -2, 2}, {"x", "(x - 3)(x - 2)"}},
      {"2/(x - 2) - 3/(x - 3)", kMinus, {1, -2, 2}, {1, -3, 3}, {"-x", "(x - 2)(x - 3)"}},
      {"2/(2x - 1) - 2/(x - 1)", kMinus, {2, -1, 2}, {1, -1, 2}, {"-2x", "(2x - 1)(x - 1)"}},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.question);
    // The same scripted order of draws as for binomial numerators, with the constants drawn up to
    // 10.
    Run(L910Level1Sums3, DrawsFor(10, c.op, c.first, c.second));
    ExpectAnswer(c.answer);
    // Each question fraction shows its whole number over its binomial as drawn.
    EXPECT_EQ(Unpadded(Module1::Af1[1]), Module1::As2[1]);
    // The stored parts keep their roles when the fraction is turned over: the binomial is still
    // the first part, so here it is compared with the denominator.
    EXPECT_EQ(Module1::Af2[1], Module1::As1[1]);
    EXPECT_EQ(Unpadded(Module1::Cf1[1]), Module1::Cs2[1]);
    EXPECT_EQ(Module1::Cf2[1], Module1::Cs1[1]);
  }
}

}  // namespace
