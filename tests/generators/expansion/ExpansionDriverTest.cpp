// The topic-3 driver: which builder writes the answer, the redraw of a repeated question with what
// it empties, its bound, and a type of sum the topic lacks.

#include "generators/Duplicate.h"
#include "generators/expansion/Expansion.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;

// The minus of question texts; the expected answers in these tests use the plain hyphen instead.
const QString d = QStringLiteral("\u2013");

// Equal numbers with equal signs make one squared bracket, with its "2" kept outside the question
// text.
Script EasySquare5() {  // (x + 5), squared
  return Script().Mag(5, 29, 1).Mag(5, 29, 1).NegAbove(false).NegAbove(false);
}
Script EasyProduct23() {  // (x + 2)(x + 3)
  return Script().Mag(2, 29, 1).Mag(3, 29, 1).NegAbove(false).NegAbove(false);
}
// 0.95 picks the cubic and 0.8 its leading 2; then come 3, 5 and 1, their three signs, and 0.9,
// which puts (x + 3) first. Multiplied out this is 2x³ + 11x² + 14x – 3.
Script Cubic() {  // (x + 3)(2x² + 5x – 1)
  return Script()
      .Unit(0.95)
      .Unit(0.8)
      .Mag(3, 11, 1)
      .Mag(5, 11, 1)
      .Mag(1, 11, 1)
      .Neg(false)
      .Neg(false)
      .Neg(true)
      .Unit(0.9);
}
Script TwoLetters() {  // (x – y)(5x + 12y)
  return Script().Unit(0.45).Unit(0.4).Mag(1, 19, 1).Mag(12, 14, 1).NegAbove(true).NegAbove(false);
}
Script SquareInY() {  // (3x + y), squared
  return Script().Unit(0.6).Mag(3, 10, 1).Mag(1, 12, 1).Neg(false);
}
Script BracketTimesBracket() {  // (x – 12)(7x + 4)
  return Script().Unit(0.1).Unit(0.1).Mag(12, 19, 1).Mag(4, 14, 1).NegAbove(true).NegAbove(false);
}

class ExpansionDriver : public GeneratorTest {
 protected:
  // Sets the slot directly instead of preparing it as the Add command does, so a test can place an
  // earlier question in slot 1 and run the driver on slot 2. The source is a member because the
  // tests ask for its remaining draws after the call.
  void Run(int level, const Script& draws, int n = 1) {
    Module1::Level = level;
    Module1::N = n;
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums3();
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

TEST_F(ExpansionDriver, TheFormChoosesTheAnswerBuilder) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString question, ans1, indx2;
  };
  const std::vector<Case> cases = {
      {"easy: in x", 1, EasySquare5(), "(x + 5)", "x^2+10x+25", ""},
      {"challenging cubic", 3, Cubic(), "(x + 3)(2x   + 5x " + d + " 1)", "2x^3+11x^2+14x-3", "2"},
      {"challenging in x and y", 3, TwoLetters(), "(x " + d + " y)(5x + 12y)", "5x^2+7xy-12y^2",
       "2"},
      {"by formulas in x and y", 4, SquareInY(), "(3x + y)", "9x^2+6xy+y^2", "2"},
      {"average: in x", 2,
       Script().Unit(0.8).Mag(3, 29, 1).Mag(6, 29, 1).NegAbove(false).NegAbove(false), "2(x + 3)",
       "2x^2+12x+18", ""},
  };
  // Both stale values belong to real forms: 85 is the code of a square in x and y, and a set Flag3
  // marks the cubic. If the driver trusted either one, the easy square would get the wrong answer
  // layout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    // Stale scratch of an earlier sum of any topic never picks the builder.
    Module1::w = 85;
    Module1::Flag3 = 1;
    ASSERT_NO_THROW(Run(c.level, c.draws));
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[1], c.question);
    EXPECT_EQ(Module1::Ans1[1], c.ans1);
    EXPECT_EQ(Module1::AnsIndx[2][1], c.indx2);
    EXPECT_EQ(Module1::V1[1], "x");
    EXPECT_EQ(Module1::Flag3, 0);
    EXPECT_EQ(Module1::Flag, 0);
  }
}

TEST_F(ExpansionDriver, ARepeatIsDrawnAgainWithoutTheRejectedSquare) {
  Module1::Q[1] = "(x + 5)";  // of another topic: every earlier sum counts
  Module1::Topic[1] = 8;
  // The first script repeats slot 1 and is rejected; the second supplies the sum that stays. No
  // remaining draws proves that exactly both were used.
  Run(1, EasySquare5().Then(EasyProduct23()), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Q[2], "(x + 2)(x + 3)");
  EXPECT_EQ(Module1::Ans1[2], "x^2+5x+6");
  EXPECT_TRUE(Module1::QIndx[1][2].isEmpty()) << "no raised 2 in a product of two brackets";
  EXPECT_TRUE(Module1::sdist1[2].isEmpty());
  EXPECT_EQ(Module1::Flag, 0);
}

// The cubic fills more fields than a product of two brackets, whose answer has one exponent and
// two pieces. Anything left from the rejected attempt would be drawn beside 7x² – 80x – 48.
TEST_F(ExpansionDriver, ARepeatedCubicLeavesNoSecondExponent) {
  Module1::Q[1] = "(x + 3)(2x   + 5x " + d + " 1)";
  Run(3, Cubic().Then(BracketTimesBracket()), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2], "(x " + d + " 12)(7x + 4)");
  EXPECT_EQ(Module1::Ans1[2], "7x^2-80x-48");
  EXPECT_EQ(Module1::Ans2[2], "7x   - 80x - 48");
  EXPECT_TRUE(Module1::AnsIndx[2][2].isEmpty());
  EXPECT_TRUE(Module1::Asp[3][2].isEmpty());
  EXPECT_TRUE(Module1::QIndx[1][2].isEmpty());
  EXPECT_TRUE(Module1::sdist1[2].isEmpty());
  EXPECT_EQ(Module1::Flag3, 0);
}

TEST_F(ExpansionDriver, AfterMaxSumAttemptsRepeatsNoSumIsMade) {
  Module1::Q[1] = "(x + 5)";
  Script draws;
  // One full set of draws per allowed attempt, each giving the same repeated question, so the
  // driver must use them up and then give up.
  for (int i = 0; i < MaxSumAttempts; ++i) draws.Then(EasySquare5());
  Run(1, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u) << "exactly MaxSumAttempts attempts";
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::Flag, 1);
  EXPECT_EQ(Module1::Flag3, 0);
}

TEST_F(ExpansionDriver, ATypeTheTopicLacksLeavesTheSlotUntouched) {
  // Topic 3 has levels 1 to 4; level 6 belongs to topic 4 only.
  for (int level : {0, 5, 6, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Module1::Ans1[1] = "kept";
    // Starts from the opposite result, so the NotMade expected below has to come from the driver.
    SetSumResult(SumResult::Made);
    ASSERT_NO_THROW(Run(level, Script()));  // no draw at all
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::Ans1[1], "kept");
    EXPECT_TRUE(Module1::V1[1].isEmpty());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  }
}

}  // namespace
