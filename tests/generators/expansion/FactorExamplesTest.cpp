// Topic 4: the worked examples of every sub-generator from scripted draws, the questions the driver
// writes from their coefficients, and the grouping templates.

#include <cstdlib>
#include <numeric>

#include "generators/Duplicate.h"
#include "generators/expansion/Expansion.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

// En dash, the minus sign expected in the questions built from coefficients. The expected answers
// and the grouping questions use the plain hyphen-minus instead, so the two must not be swapped
// when a row is edited.
const QString d = QStringLiteral("\u2013");

// Expected value for dp1: the text is measured in Times 12 and passed through platform::ToInt.
// Font and size are set before the measurement because the width depends on both, and a fresh
// graphics object keeps one call from affecting the next.
int Times12(const QString& text) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  return platform::ToInt(g.StringWidth(text));
}

// a and b of Round(Rnd*k + 1), then their signs "negative when Rnd > 0.5".
Script PairAbove(int a, int b, double k) {
  // Both magnitudes come before both signs, in the order the generators draw them. PairAbove(3,
  // -5, 29) scripts 3, 5, not negative, negative. With Round(Rnd*k + 1) a magnitude runs from 1 to
  // k + 1, so 30 is the largest for k = 29 and zero cannot be scripted.
  return Script().Mag(std::abs(a), k, 1).Mag(std::abs(b), k, 1).NegAbove(a < 0).NegAbove(b < 0);
}
// s and t of Round(Rnd*29 + 1), then their signs "negative when Rnd < 0.5".
Script PairBelow(int s, int t) {
  // Same order as PairAbove, but the sign test looks at the other side of 0.5. The rows of
  // challenging case 2 need this form; with PairAbove their signs would come out reversed.
  return Script().Mag(std::abs(s), 29, 1).Mag(std::abs(t), 29, 1).Neg(s < 0).Neg(t < 0);
}

// One row of the table: a generator, the draws it is fed and the state it must leave in Module1.
// Rows are brace-initialised by position, so the order of the fields matters.
struct Example {
  const char* name;
  void (*generator)();
  Script draws;
  // Coefficients of the multiplied-out expression in the order it is written, not the drawn
  // numbers. In an ascending row a is therefore the constant and c belongs to the square:
  // (1+2x)(7-x) is 7 + 13x - 2x^2, giving 7, 13, -2.
  int a, b, c;
  // The same factors in both orders, in the compact form the generator writes. A perfect square
  // has the power in ans1 and the repeated bracket in ans2.
  QString ans1, ans2;
  // Expected Flag3: true where the expression starts with its constant. It comes last with a
  // default so that the other rows can leave it out.
  bool ascending = false;
};

// Each row can be checked by hand. For "average factor 2" the draw 0.8 gives the leading
// coefficient 2, and 3 and -4 give (x+3)(2x-4) = 2x^2 + 2x - 12. The bracket 2x-4 holds a common
// 2, which moves to the front: 2(x+3)(x-2).
std::vector<Example> Examples() {
  const auto easy = L4Case1Sums;
  const auto average = L4Case2Sums;
  const auto hard = L4Case3Sums;
  const auto formulas = L4Case4Sums;
  // Challenging case 2: (p, q) = (2, 2), (1, 4), (2, 3) or (1, 6) by one or two draws.
  const auto case2 = [](int p, int q) {
    // 0.5 lies in the band of case 2, which the rows below show to include 0.4 and to end before
    // 0.7, where case 3 starts.
    Script s = Script().Unit(0.5);
    // q alone settles the pair here, since 2 occurs only with p = 2 and 4 only with p = 1. These
    // two pairs take one further draw.
    if (q == 2) return s.Unit(0.1);
    if (q == 4) return s.Unit(0.65);
    // q is 3 or 6, and 0.8 leads to a third draw that separates them: 0.2 for (2, 3) and 0.7 for
    // (1, 6). The s and t that follow fill (px+s)(qx+t), so (2, 3) with 4 and 3 is (2x+4)(3x+3) =
    // 6(x+2)(x+1).
    return s.Unit(0.8).Unit(p == 2 ? 0.2 : 0.7);
  };
  // By Formulas: f, p, q, the factor's draw u.
  const auto formula = [](double f, int p, int q, double u) {
    // A low f (0.1, 0.3) asks for a square and a high one (0.7 and up) for a difference of
    // squares. A square takes one more draw for its sign, so those rows append Neg; a difference
    // takes none. p and q are the drawn numbers and may differ from those in the answer: 6 and 8
    // end up as 7x and 9.
    return Script().Unit(f).Mag(p, 10, 1).Mag(q, 12, 1).Unit(u);
  };
  // In the "drawn again" rows for a and b, or s and t, the rejected pair is scripted as two
  // magnitudes without signs, because the limit is tested before the signs are drawn. The easy row
  // has 3 and 28 (84) refused, then 3 and 27 (81) accepted with their signs. A leading coefficient
  // drawn earlier is kept, so it is scripted once.
  return {
      // Easy.
      {"easy", easy, PairAbove(3, -5, 29), 1, -2, -15, "(x+3)(x-5)", "(x-5)(x+3)"},
      {"easy square", easy, PairAbove(-4, -4, 29), 1, -8, 16, "(x-4)^2", "(x-4)(x-4)"},
      {"easy difference of squares", easy, PairAbove(5, -5, 29), 1, 0, -25, "(x+5)(x-5)",
       "(x-5)(x+5)"},
      {"easy constant 1", easy, PairAbove(1, 1, 29), 1, 2, 1, "(x+1)^2", "(x+1)(x+1)"},
      {"easy B = 1", easy, PairAbove(4, -3, 29), 1, 1, -12, "(x+4)(x-3)", "(x-3)(x+4)"},
      {"easy 84 drawn again, 81 passes", easy,
       Script().Mag(3, 29, 1).Mag(28, 29, 1).Then(PairAbove(3, 27, 29)), 1, 30, 81, "(x+3)(x+27)",
       "(x+27)(x+3)"},

      // Average: the leading coefficient, then a and b with their signs.
      {"average factor 2", average, Script().Unit(0.8).Then(PairAbove(3, -4, 39)), 2, 2, -12,
       "2(x+3)(x-2)", "2(x-2)(x+3)"},
      {"average B = -1", average, Script().Unit(0.6).Then(PairAbove(-2, 5, 39)), 3, -1, -10,
       "(x-2)(3x+5)", "(3x+5)(x-2)"},
      {"average B = 0", average, Script().Unit(0.8).Then(PairAbove(2, -4, 39)), 2, 0, -8,
       "2(x+2)(x-2)", "2(x-2)(x+2)"},
      {"average factor square", average, Script().Unit(0.8).Then(PairAbove(-2, -4, 39)), 2, -8, 8,
       "2(x-2)^2", "2(x-2)(x-2)"},
      {"average square 100", average, Script().Unit(0.2).Then(PairAbove(10, 10, 39)), 1, 20, 100,
       "(x+10)^2", "(x+10)(x+10)"},
      {"average 200 with b even", average, Script().Unit(0.9).Then(PairAbove(25, 4, 39)), 2, 54,
       100, "2(x+25)(x+2)", "2(x+2)(x+25)"},
      {"average b odd over 50 drawn again", average,
       Script().Unit(0.9).Mag(3, 39, 1).Mag(17, 39, 1).Then(PairAbove(4, -3, 39)), 2, 5, -12,
       "(x+4)(2x-3)", "(2x-3)(x+4)"},
      {"average 0.7 is 3, B = 100", average, Script().Unit(0.7).Then(PairAbove(33, 1, 39)), 3, 100,
       33, "(x+33)(3x+1)", "(3x+1)(x+33)"},
      {"average factor 3, (x-1)", average, Script().Unit(0.6).Then(PairAbove(5, -3, 39)), 3, 12,
       -15, "3(x+5)(x-1)", "3(x-1)(x+5)"},
      {"average factor 3 square", average, Script().Unit(0.6).Then(PairAbove(2, 6, 39)), 3, 12, 12,
       "3(x+2)^2", "3(x+2)(x+2)"},

      // By Formulas.
      {"formulas difference", formulas, formula(0.8, 1, 5, 0.5), 1, 0, -25, "(x+5)(x-5)",
       "(x-5)(x+5)"},
      {"formulas square, factor 2, minus", formulas, formula(0.1, 3, 2, 0.05).Neg(true), 18, -24, 8,
       "2(3x-2)^2", "2(3x-2)(3x-2)"},
      {"formulas (x+1) squared", formulas, formula(0.1, 1, 1, 0.5).Neg(false), 1, 2, 1, "(x+1)^2",
       "(x+1)(x+1)"},
      {"formulas 6 and 8 give 7 and 9", formulas, formula(0.75, 6, 8, 0.9), 49, 0, -81,
       "(7x+9)(7x-9)", "(7x-9)(7x+9)"},
      {"formulas 10 and 4 give 5 and 3", formulas, formula(0.95, 10, 4, 0.2), 25, 0, -9,
       "(5x+3)(5x-3)", "(5x-3)(5x+3)"},
      {"formulas 11 and 11 give 12 and 11, factor 5", formulas,
       formula(0.3, 11, 11, 0.95).Neg(false), 720, 1320, 605, "5(12x+11)^2", "5(12x+11)(12x+11)"},
      {"formulas largest B", formulas, formula(0.3, 11, 13, 0.99).Neg(true), 605, -1430, 845,
       "5(11x-13)^2", "5(11x-13)(11x-13)"},
      {"formulas difference, factor 3", formulas, formula(0.7, 2, 5, 0.1), 12, 0, -75,
       "3(2x+5)(2x-5)", "3(2x-5)(2x+5)"},

      // Challenging, case 1: r, r2, s and t, their signs (negative when Rnd > 0.5).
      {"case 1, no factor", hard, Script().Unit(0.1).Unit(0.5).Then(PairAbove(-5, 2, 49)), 3, -13,
       -10, "(x-5)(3x+2)", "(3x+2)(x-5)"},
      {"case 1, factor 7", hard, Script().Unit(0.1).Unit(0.1).Then(PairAbove(3, -14, 49)), 7, 7,
       -42, "7(x+3)(x-2)", "7(x-2)(x+3)"},
      {"case 1, square", hard, Script().Unit(0.1).Unit(0.7).Then(PairAbove(2, 6, 49)), 3, 12, 12,
       "3(x+2)^2", "3(x+2)(x+2)"},
      {"case 1, B = 0", hard, Script().Unit(0.1).Unit(0.3).Then(PairAbove(1, -3, 49)), 3, 0, -3,
       "3(x+1)(x-1)", "3(x-1)(x+1)"},
      {"case 1, largest, 200 drawn again", hard,
       Script().Unit(0.2).Unit(0.2).Mag(50, 49, 1).Mag(4, 49, 1).Then(PairAbove(50, 3, 49)), 7, 353,
       150, "(x+50)(7x+3)", "(7x+3)(x+50)"},
      {"case 1, A = 5", hard, Script().Unit(0.3).Unit(0.8).Then(PairAbove(-4, 3, 49)), 5, -17, -12,
       "(x-4)(5x+3)", "(5x+3)(x-4)"},
      // Case 2, every outcome of the reduction (a draw of exactly 0.4 is case 2).
      {"2,2 both even", hard, case2(2, 2).Then(PairBelow(4, -6)), 4, -4, -24, "4(x+2)(x-3)",
       "4(x-3)(x+2)"},
      {"2,2 even square", hard, case2(2, 2).Then(PairBelow(2, 2)), 4, 8, 4, "4(x+1)^2",
       "4(x+1)(x+1)"},
      {"2,2 s odd", hard, case2(2, 2).Then(PairBelow(3, -4)), 4, -2, -12, "2(2x+3)(x-2)",
       "2(x-2)(2x+3)"},
      {"2,2 t odd", hard, case2(2, 2).Then(PairBelow(-6, 5)), 4, -2, -30, "2(x-3)(2x+5)",
       "2(2x+5)(x-3)"},
      {"2,2 both odd", hard, case2(2, 2).Then(PairBelow(1, -3)), 4, -4, -3, "(2x+1)(2x-3)",
       "(2x-3)(2x+1)"},
      {"2,2 odd square", hard, case2(2, 2).Then(PairBelow(-5, -5)), 4, -20, 25, "(2x-5)^2",
       "(2x-5)(2x-5)"},
      {"2,2 C = 1", hard, case2(2, 2).Then(PairBelow(1, 1)), 4, 4, 1, "(2x+1)^2", "(2x+1)(2x+1)"},
      {"1,4 t multiple of 4", hard, case2(1, 4).Then(PairBelow(3, -8)), 4, 4, -24, "4(x+3)(x-2)",
       "4(x-2)(x+3)"},
      {"1,4 square", hard, case2(1, 4).Then(PairBelow(2, 8)), 4, 16, 16, "4(x+2)^2", "4(x+2)(x+2)"},
      {"1,4 t even", hard, case2(1, 4).Then(PairBelow(-1, 6)), 4, 2, -6, "2(x-1)(2x+3)",
       "2(2x+3)(x-1)"},
      {"1,4 t odd, r3 of exactly 0.7", hard, Script().Unit(0.4).Unit(0.7).Then(PairBelow(2, -5)), 4,
       3, -10, "(x+2)(4x-5)", "(4x-5)(x+2)"},
      {"2,3 factor 6", hard, case2(2, 3).Then(PairBelow(4, 3)), 6, 18, 12, "6(x+2)(x+1)",
       "6(x+1)(x+2)"},
      {"2,3 square", hard, case2(2, 3).Then(PairBelow(-2, -3)), 6, -12, 6, "6(x-1)^2",
       "6(x-1)(x-1)"},
      {"2,3 factor 3", hard, case2(2, 3).Then(PairBelow(5, -6)), 6, 3, -30, "3(2x+5)(x-2)",
       "3(x-2)(2x+5)"},
      {"2,3 factor 2", hard, case2(2, 3).Then(PairBelow(-2, 7)), 6, 8, -14, "2(x-1)(3x+7)",
       "2(3x+7)(x-1)"},
      {"2,3 none", hard, case2(2, 3).Then(PairBelow(1, 2)), 6, 7, 2, "(2x+1)(3x+2)",
       "(3x+2)(2x+1)"},
      {"1,6 factor 6", hard, case2(1, 6).Then(PairBelow(3, -6)), 6, 12, -18, "6(x+3)(x-1)",
       "6(x-1)(x+3)"},
      {"1,6 square", hard, case2(1, 6).Then(PairBelow(1, 6)), 6, 12, 6, "6(x+1)^2", "6(x+1)(x+1)"},
      {"1,6 factor 2", hard, case2(1, 6).Then(PairBelow(4, -2)), 6, 22, -8, "2(x+4)(3x-1)",
       "2(3x-1)(x+4)"},
      {"1,6 factor 3", hard, case2(1, 6).Then(PairBelow(-1, 9)), 6, 3, -9, "3(x-1)(2x+3)",
       "3(2x+3)(x-1)"},
      {"1,6 none", hard, case2(1, 6).Then(PairBelow(2, 5)), 6, 17, 10, "(x+2)(6x+5)",
       "(6x+5)(x+2)"},
      {"1,6 B = 0", hard, case2(1, 6).Then(PairBelow(-2, 12)), 6, 0, -24, "6(x-2)(x+2)",
       "6(x+2)(x-2)"},
      {"1,6 largest B, 150 drawn again", hard,
       case2(1, 6).Mag(30, 29, 1).Mag(5, 29, 1).Then(PairBelow(30, 4)), 6, 184, 120,
       "2(x+30)(3x+2)", "2(3x+2)(x+30)"},
      // Case 3 (from exactly 0.7): k, the sign of b, b.
      {"case 3 9(2x-3)", hard, Script().Unit(0.7).Unit(0.55).Neg(true).Mag(9, 12, 1), 36, -108, 81,
       "9(2x-3)^2", "9(2x-3)(2x-3)"},
      {"case 3 4(3x+2)", hard, Script().Unit(0.75).Unit(0.55).Neg(false).Mag(4, 12, 1), 36, 48, 16,
       "4(3x+2)^2", "4(3x+2)(3x+2)"},
      {"case 3 121(x+1)", hard, Script().Unit(0.75).Unit(0.65).Neg(false).Mag(11, 12, 1), 121, 242,
       121, "121(x+1)^2", "121(x+1)(x+1)"},
      {"case 3 (7x+3)", hard, Script().Unit(0.75).Unit(0.8).Neg(false).Mag(3, 12, 1), 49, 42, 9,
       "(7x+3)^2", "(7x+3)(7x+3)"},
      {"case 3 16(x-3)", hard, Script().Unit(0.75).Unit(0.35).Neg(true).Mag(12, 12, 1), 16, -96,
       144, "16(x-3)^2", "16(x-3)(x-3)"},
      // Case 4 (from exactly 0.8): k, b drawn again while it equals k.
      {"case 4 9(3x+4)", hard, Script().Unit(0.8).Unit(0.35).Mag(12, 13, 1), 81, 0, -144,
       "9(3x+4)(3x-4)", "9(3x-4)(3x+4)"},
      {"case 4 (9x+4)", hard, Script().Unit(0.85).Unit(0.35).Mag(4, 13, 1), 81, 0, -16,
       "(9x+4)(9x-4)", "(9x-4)(9x+4)"},
      {"case 4 (13x+5)", hard, Script().Unit(0.85).Unit(0.65).Mag(5, 13, 1), 169, 0, -25,
       "(13x+5)(13x-5)", "(13x-5)(13x+5)"},
      {"case 4 b = k drawn again", hard, Script().Unit(0.85).Unit(0.1).Mag(3, 13, 1).Mag(6, 13, 1),
       9, 0, -36, "9(x+2)(x-2)", "9(x-2)(x+2)"},
      // Case 5 (from exactly 0.92): a, m and n, drawn again while n equals a.
      {"case 5 (1+2x)(7-x)", hard, Script().Unit(0.92).Unit(0.65).Mag(2, 10, 2).Mag(1, 11, 1), 7,
       13, -2, "(1+2x)(7-x)", "(7-x)(1+2x)", true},
      {"case 5 no x term", hard, Script().Unit(0.95).Unit(0.8).Mag(3, 10, 2).Mag(6, 11, 1), 2, 0,
       -18, "2(1+3x)(1-3x)", "2(1-3x)(1+3x)", true},
      {"case 5 B = 1", hard, Script().Unit(0.95).Unit(0.8).Mag(2, 10, 2).Mag(3, 11, 1), 2, 1, -6,
       "(1+2x)(2-3x)", "(2-3x)(1+2x)", true},
      {"case 5 factor 3, n = a drawn again", hard,
       Script().Unit(0.95).Unit(0.1).Mag(5, 10, 2).Mag(3, 11, 1).Mag(4, 10, 2).Mag(9, 11, 1), 3, 3,
       -36, "3(1+4x)(1-3x)", "3(1-3x)(1+4x)", true},
  };
}

// Fixture for the tests that call a generator directly, without the driver around it.
class FactorExamples : public GeneratorTest {};

TEST_F(FactorExamples, ScriptedDrawsGiveTheWorkedExamples) {
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.name);
    // The rows share the Module1 globals, so the worksheet is emptied before each one; otherwise
    // an answer left by the previous row could satisfy the checks.
    ClearWorksheet();
    // The generator writes to slot N. Using 5 rather than 1 shows that the index is followed.
    Module1::N = 5;
    // Rows that are not ascending expect 0 afterwards, so the flag starts there whatever the row
    // before left in it.
    Module1::Flag3 = 0;
    // Declared before the guard, so that it is destroyed after it and outlives its use as the
    // random source.
    platform::ScriptedRandom source(ex.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    // A failure here leaves the test function at once and the remaining rows are not run, unlike
    // the EXPECT checks below, which carry on.
    ASSERT_NO_THROW(ex.generator());
    // Correct coefficients alone would not prove the path. A generator that accepted a pair it
    // should refuse, or skipped a sign, would leave draws behind.
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
    EXPECT_EQ(Module1::A, ex.a);
    EXPECT_EQ(Module1::B, ex.b);
    EXPECT_EQ(Module1::C, ex.c);
    EXPECT_EQ(Module1::Ans1[5], ex.ans1);
    EXPECT_EQ(Module1::Ans2[5], ex.ans2);
    EXPECT_EQ(Module1::Flag3, ex.ascending ? 1 : 0);
    EXPECT_TRUE(Module1::Q[5].isEmpty()) << "the question is the driver's";
  }
}

// Fixture for sums made through GetSums4, which chooses the generator by Level, refuses repeated
// questions and completes the slot.
class FactorDriver : public GeneratorTest {
 protected:
  // Level and N must be set before GetSums4 is called. n is the slot to fill; a test that wants a
  // repeat puts the earlier question in slot 1 itself. The guard is local, so the scripted source
  // is in place for this call only.
  void Run(int level, const Script& draws, int n = 1) {
    Module1::Level = level;
    Module1::N = n;
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums4();
  }
  // Kept in the fixture, not in Run, so that a test can still ask how many draws remain after Run
  // has returned. Each call of Run replaces it.
  std::unique_ptr<platform::ScriptedRandom> source_;
};

// Goes through the driver to check what the generators leave open: the question text, the position
// of the square and the spacing of the first answer.
TEST_F(FactorDriver, TheQuestionIsWrittenFromTheCoefficients) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    // The question leaves the exponent out: x^2 + 5x + 6 appears as x, three spaces, then the
    // rest. before is the text up to the place of the exponent. In an ascending question the
    // square comes last, so before equals the whole question.
    QString question, before, ans1;
  };
  // A coefficient of 1 is not written and a zero term is left out with its sign. The last row
  // shows the -1 case: (1 + 2x)(5 - 11x) is 5 - 11x + 10x - 22x^2, so the middle term is just x
  // after the dash.
  const std::vector<Case> cases = {
      {"easy", 1, PairAbove(2, 3, 29), "x   + 5x + 6", "x", "(x + 2)(x + 3)"},
      {"easy, B = 1", 1, PairAbove(3, -2, 29), "x   + x " + d + " 6", "x", "(x + 3)(x - 2)"},
      {"easy, B = 0", 1, PairAbove(5, -5, 29), "x   " + d + " 25", "x", "(x + 5)(x - 5)"},
      {"easy, constant 1", 1, PairAbove(1, 1, 29), "x   + 2x + 1", "x", "(x + 1)^2"},
      {"average, leading 2", 2, Script().Unit(0.9).Then(PairAbove(-3, 1, 39)),
       "2x   " + d + " 5x " + d + " 3", "2x", "(x - 3)(2x + 1)"},
      {"by formulas, no x term", 4, Script().Unit(0.8).Mag(3, 10, 1).Mag(2, 12, 1).Unit(0.5),
       "9x   " + d + " 4", "9x", "(3x + 2)(3x - 2)"},
      {"ascending", 3, Script().Unit(0.95).Unit(0.1).Mag(2, 10, 2).Mag(2, 11, 1),
       "3 + 4x " + d + " 4x", "3 + 4x " + d + " 4x", "(1 + 2x)(3 - 2x)"},
      {"ascending, no x term", 3, Script().Unit(0.95).Unit(0.1).Mag(2, 10, 2).Mag(6, 11, 1),
       "3 " + d + " 12x", "3 " + d + " 12x", "3(1 + 2x)(1 - 2x)"},
      {"ascending, x term -1", 3, Script().Unit(0.95).Unit(0.5).Mag(2, 10, 2).Mag(11, 11, 1),
       "5 " + d + " x " + d + " 22x", "5 " + d + " x " + d + " 22x", "(1 + 2x)(5 - 11x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::Flag3 = 1;  // left by an earlier sum of another topic: not read
    ASSERT_NO_THROW(Run(c.level, c.draws));
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[1], c.question);
    EXPECT_EQ(Module1::V1[1], "x");
    EXPECT_EQ(Module1::sdist1[1], c.before);
    // Width of the text in front of the exponent, measured in the same font as in Times12.
    EXPECT_EQ(Module1::dp1[1], Times12(c.before));
    EXPECT_EQ(Module1::Ans1[1], c.ans1);
    EXPECT_FALSE(Module1::Ans2[1].contains(' ')) << "the second answer stays compact";
    // The generator sets Flag3 to 1 for an ascending sum, as the first test shows, but after the
    // driver has written the question it is 0 again for those rows too.
    EXPECT_EQ(Module1::Flag3, 0);
    EXPECT_EQ(Module1::Flag, 0);
  }
}

// The comparison is on the question, not on the draws: 3 and 2 give the same text as 2 and 3. The
// second pair, 1 and -4, gives B = -3 and C = -4 and is accepted.
TEST_F(FactorDriver, ARepeatIsDrawnAgain) {
  Module1::Q[1] = "x   + 5x + 6";  // (x + 2)(x + 3) in the other order asks the same
  Run(1, PairAbove(3, 2, 29).Then(PairAbove(1, -4, 29)), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2], "x   " + d + " 3x " + d + " 4");
  EXPECT_EQ(Module1::Ans1[2], "(x + 1)(x - 4)");
  EXPECT_EQ(Module1::Ans2[2], "(x-4)(x+1)");
  EXPECT_EQ(Module1::sdist1[2], "x");
  EXPECT_EQ(Module1::Flag, 0);
}

// Every scripted pair repeats slot 1, so the driver has to give up. The script holds exactly as
// many pairs as it may try, which fixes the limit from both sides: a shorter loop leaves draws
// over and a longer one runs out of them.
TEST_F(FactorDriver, AfterMaxSumAttemptsRepeatsNoSumIsMade) {
  Module1::Q[1] = "x   + 5x + 6";
  Script draws;
  // Then extends draws in place; its return value is not needed here.
  for (int i = 0; i < MaxSumAttempts; ++i) draws.Then(PairAbove(2, 3, 29));
  Run(1, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u) << "exactly MaxSumAttempts attempts";
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::Flag, 1);
  EXPECT_TRUE(Module1::sdist1[2].isEmpty());
}

// Types 1 to 4 and 6 are the ones used elsewhere in these tests; 5 lies between them and must be
// refused as well as values outside the range. The script is empty because no sum is started.
TEST_F(FactorDriver, ATypeTheTopicLacksLeavesTheSlotUntouched) {
  for (int level : {0, 5, 7, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Module1::Ans1[1] = "kept";
    // Set to the opposite of the expected result, so that NotMade below must come from this run.
    SetSumResult(SumResult::Made);
    ASSERT_NO_THROW(Run(level, Script()));
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::Ans1[1], "kept");
    EXPECT_TRUE(Module1::V1[1].isEmpty());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  }
}

// --- By Grouping ---

// The partners of n from 1 to 9, in the order a draw picks them.
const QList<int>& Partners(int n) {
  // Row 0 is empty so that n can be the index directly. The place in a row is what a draw selects,
  // so the order counts, and the rows are not complete lists of coprime digits: 8 is absent from
  // the rows of 5 and 7. Adding it would change the size of the range that is drawn.
  static const QList<int> rows[10] = {{},
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                      {1, 3, 5, 7, 9},
                                      {1, 2, 4, 5, 7, 8},
                                      {1, 3, 5, 7, 9},
                                      {1, 2, 3, 4, 6, 7, 9},
                                      {1, 5, 7},
                                      {1, 2, 3, 4, 5, 6, 9},
                                      {1, 3, 5, 7, 9},
                                      {1, 2, 4, 5, 7, 8}};
  // There is no bounds check, so n must be from 0 to 9. The table is static, which keeps the
  // returned reference valid.
  return rows[n];
}

// The draws of one grouping sum: the template, the letters, the arrangement, the coefficients
// (e1 with its partner m1, e2 with m2; none for the letter templates) and the term order.
Script Grouping(int k, int k1, int k2, int r, QList<int> coefficients, int t) {
  // k1 and k2 are character codes: 97 to 99 are a to c, and the second letter of a pair is the
  // next one, so 97 and 120 stand for a, b and x, y.
  Script s = Script().Range(1, 16, k).Range(97, 99, k1);
  // The second pair comes from one of two groups, w to y (119 to 121) or p to r (112 to 114), and
  // a draw of 1 or 2 picks the group first. That draw is derived from k2, so k2 must lie in one of
  // the two ranges.
  if (k2 >= 119) {
    s.Range(1, 2, 1).Range(119, 121, k2);
  } else {
    s.Range(1, 2, 2).Range(112, 114, k2);
  }
  // 1 keeps the brackets as the template has them and 2 exchanges the letter pairs: template 1
  // with b and q becomes (q+r)(b+c).
  s.Range(1, 2, r);
  if (k >= 9) {
    // Templates from 9 on read four coefficients, so the list must hold four; the letter templates
    // pass an empty one.
    const int e1 = coefficients[0], m1 = coefficients[1], e2 = coefficients[2],
              m2 = coefficients[3];
    // The partner is drawn as a place counted from 1. For e1 = 2 and m1 = 3 the row is 1, 3, 5, 7,
    // 9, so the draw is 2 out of 5. A partner missing from the row would give place 0, outside the
    // range.
    s.Range(1, 9, e1).Range(1, int(Partners(e1).size()), int(Partners(e1).indexOf(m1)) + 1);
    s.Range(1, 9, e2).Range(1, int(Partners(e2).size()), int(Partners(e2).indexOf(m2)) + 1);
  }
  // Four templates have three orders for their terms, the others two. The upper limit is part of
  // the scripted draw, so it has to match the template.
  const int orders = (k == 3 || k == 7 || k == 12 || k == 15) ? 3 : 2;
  return s.Range(1, orders, t);
}

// Calls the grouping generator directly, which writes the question itself as well as the answer,
// unlike the four generators above.
TEST_F(FactorExamples, GroupingTemplatesMultiplyOutTheirAnswers) {
  struct Case {
    const char* name;
    Script draws;
    QString ans1, question;
  };
  // The question is the answer multiplied out, with the letters of a product in alphabetical
  // order: (3p+2q)(4a+5b) gives 12ap, not 12pa. A coefficient of 1 is dropped before a letter, as
  // in (b+c), but a term that is the number 1 is written, as in (5a+1).
  const std::vector<Case> cases = {
      {"01", Grouping(1, 97, 120, 1, {}, 2), "(a+b)(x+y)", "ax + bx + by + ay"},
      {"01 highest letters", Grouping(1, 99, 121, 1, {}, 1), "(c+d)(y+z)", "cy + dy + cz + dz"},
      {"01 arranged", Grouping(1, 98, 113, 2, {}, 1), "(q+r)(b+c)", "bq + br + cq + cr"},
      {"02", Grouping(2, 97, 119, 2, {}, 2), "(w+x)(a-b)", "aw + ax - bx - bw"},
      {"03 third order", Grouping(3, 97, 112, 1, {}, 3), "(a-b)(p+q)", "ap - bq - bp + aq"},
      {"04", Grouping(4, 98, 114, 1, {}, 1), "(b-c)(r-s)", "br - cr - bs + cs"},
      {"05", Grouping(5, 97, 119, 1, {}, 1), "(a+b)(1+x)", "a + b + ax + bx"},
      {"05 arranged", Grouping(5, 97, 119, 2, {}, 1), "(w+x)(a+1)", "aw + ax + w + x"},
      {"06 arranged", Grouping(6, 97, 112, 2, {}, 1), "(p+q)(1-b)", "p + q - bp - bq"},
      {"07 arranged", Grouping(7, 97, 120, 2, {}, 1), "(x-1)(a+b)", "ax - a + bx - b"},
      {"08", Grouping(8, 97, 120, 1, {}, 1), "(a-b)(1-y)", "a - b - ay + by"},
      {"08 second order", Grouping(8, 97, 120, 1, {}, 2), "(a-b)(1-y)", "a - b + by - ay"},
      {"09", Grouping(9, 97, 112, 1, {2, 3, 5, 4}, 1), "(3a+2b)(4p+5q)",
       "12ap + 8bp + 15aq + 10bq"},
      {"09 arranged", Grouping(9, 97, 112, 2, {2, 3, 5, 4}, 2), "(3p+2q)(4a+5b)",
       "12ap + 8aq + 10bq + 15bp"},
      {"09 largest", Grouping(9, 97, 112, 1, {8, 9, 7, 9}, 1), "(9a+8b)(9p+7q)",
       "81ap + 72bp + 63aq + 56bq"},
      {"10", Grouping(10, 98, 121, 1, {1, 1, 6, 5}, 1), "(b+c)(5y-6z)", "5by + 5cy - 6bz - 6cz"},
      {"11", Grouping(11, 99, 113, 2, {3, 2, 9, 7}, 2), "(2q-3r)(7c+9d)",
       "14cq - 21cr - 27dr + 18dq"},
      {"12 third order", Grouping(12, 97, 119, 1, {9, 2, 8, 5}, 3), "(2a-9b)(5w-8x)",
       "10aw + 72bx - 45bw - 16ax"},
      {"13 arranged", Grouping(13, 98, 121, 2, {1, 1, 7, 3}, 2), "(y+z)(3+7c)",
       "3y + 3z + 7cz + 7cy"},
      {"14 number 1 is written", Grouping(14, 97, 113, 1, {1, 5, 2, 3}, 1), "(5a+1)(3q-2r)",
       "15aq + 3q - 10ar - 2r"},
      {"14 arranged", Grouping(14, 99, 119, 2, {4, 1, 3, 2}, 2), "(1+4x)(2c-3d)",
       "2c + 8cx - 12dx - 3d"},
      {"15 third order", Grouping(15, 98, 112, 1, {3, 1, 1, 9}, 3), "(1-3c)(9p+q)",
       "9p - 3cq - 27cp + q"},
      {"15 arranged", Grouping(15, 97, 120, 2, {1, 2, 5, 1}, 1), "(2x-1)(a+5b)",
       "2ax - a + 10bx - 5b"},
      {"16 arranged", Grouping(16, 99, 112, 2, {7, 4, 9, 1}, 2), "(4p-7q)(c-9)",
       "4cp - 7cq + 63q - 36p"},
      {"16", Grouping(16, 97, 119, 1, {5, 3, 2, 7}, 1), "(3a-5b)(7-2x)", "21a - 35b - 6ax + 10bx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::N = 4;
    // An arbitrary marker, compared again at the end to show that it was not overwritten.
    Module1::A = 11;
    platform::ScriptedRandom source(c.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    ASSERT_NO_THROW(L4GetCase6Sums());
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
    EXPECT_EQ(Module1::Ans1[4], c.ans1);
    EXPECT_EQ(Module1::Q[4], c.question);
    // A grouping sum has no second answer, and no squared variable for V1 to name.
    EXPECT_TRUE(Module1::Ans2[4].isEmpty() && Module1::V1[4].isEmpty());
    EXPECT_EQ(Module1::A, 11) << "the templates leave the coefficients alone";
  }
}

// The first template repeats slot 1 and is refused. The next attempt starts again from the
// template draw, so it can be another template, here 8 after 1. With no exponent to place, V1 and
// sdist1 stay empty and dp1 stays 0.
TEST_F(FactorDriver, AGroupingSumKeepsItsQuestionAndSpacesItsAnswer) {
  Module1::Q[1] = "ax + bx + by + ay";
  Run(6, Grouping(1, 97, 120, 1, {}, 2).Then(Grouping(8, 97, 120, 1, {}, 2)), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2], "a - b + by - ay") << "its minus stays the hyphen-minus";
  EXPECT_EQ(Module1::Ans1[2], "(a - b)(1 - y)");
  EXPECT_TRUE(Module1::V1[2].isEmpty());
  EXPECT_TRUE(Module1::sdist1[2].isEmpty());
  EXPECT_EQ(Module1::dp1[2], 0);
}

// Tries every place of every row, so a changed entry, order or row length is noticed.
TEST_F(FactorExamples, PartnerCoefficientsComeFromTheirRow) {
  Module1::N = 1;
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    const QList<int>& row = Partners(n);
    for (int place = 1; place <= row.size(); ++place) {
      platform::ScriptedRandom source({platform::Draw::Range(1, int(row.size()), place)});
      platform::ScopedRandomSource guard(&source);
      const int partner = L4FindOtherCoefficient(n);
      EXPECT_EQ(partner, row[place - 1]);
      // A common factor of the two coefficients would leave a bracket such as 2a+4b, which can be
      // factored further, so the answer would not be complete.
      EXPECT_EQ(std::gcd(n, partner), 1) << "partner " << partner << " shares a factor with " << n;
    }
  }
#ifdef QT_NO_DEBUG
  // Outside 1 ... 9 no draw is made (a debug build stops on the assertion instead).
  platform::ScriptedRandom none({});
  // Installed without draws, so that a request for a random number would have nothing to take.
  // Both calls return 0, which is no valid partner.
  platform::ScopedRandomSource guard(&none);
  EXPECT_EQ(L4FindOtherCoefficient(0), 0);
  EXPECT_EQ(L4FindOtherCoefficient(10), 0);
#endif
}

}  // namespace
