// The topic driver: which case each type of sum and each row of the negative-indices menu runs,
// the copy of the accepted question, the redraw on a repeat and its bound, and a type it lacks.

#include "IndexScripts.h"
#include "generators/Duplicate.h"
#include "generators/indices/Indices.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;
using namespace indices_test;
using Rows = std::vector<std::array<int, 3>>;

// Joins two scripts in the order they are drawn; a is a copy, so the caller's rows stay as they
// were.
Rows Then(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class IndexDriver : public GeneratorTest {
 protected:
  // NveIndices is global, so it is set back to 0 lest the choice of one test reach the next.
  void TearDown() override {
    Module1::NveIndices = 0;
    GeneratorTest::TearDown();
  }
  // Runs the driver once for slot n with the given type and menu row, on scripted draws. The slots
  // below n hold the sums it must not repeat, so a test fills them before the call.
  void Run(int level, int nve, const Rows& draws, int n = 1) {
    Module1::Level = level;
    Module1::NveIndices = nve;
    Module1::N = n;
    // Held in a member because the tests read Remaining after Run has returned, when the guard is
    // already gone.
    source_ = std::make_unique<platform::ScriptedRandom>(Draws(draws));
    platform::ScopedRandomSource guard(source_.get());
    GetSums8();
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

TEST_F(IndexDriver, TypeAndMenuRowChooseTheCase) {
  struct Case {
    const char* name;
    int level, nve;
    Rows pick;  // the driver's own draws before the case's
    Sample sum;
  };
  // Each pick row gives a range and the number drawn from it. The picks stand at the ends of their
  // groups: 4 and 11 run case 3, 12 and 15 case 4, 16 and 19 case 5, 20 and 25 case 6.
  const std::vector<Case> cases = {
      {"Addition and Subtraction: no pick is drawn", 1, 0, {}, Case1Sample()},
      {"Multiplication: no pick is drawn", 2, 0, {}, Case2Sample()},
      {"Multiplication with negative indices", 2, 1, {}, Case2NegSample()},
      {"Addition and Subtraction with negative indices", 1, 1, {}, Case1NegSample()},
      {"Miscellaneous 1", 3, 0, {{1, 25, 1}}, Case1Sample()},
      {"Miscellaneous 1, negative", 3, 1, {{1, 25, 1}}, Case1NegSample()},
      {"Miscellaneous 2", 3, 0, {{1, 25, 2}}, Case2Sample()},
      {"Miscellaneous 3", 3, 1, {{1, 25, 3}}, Case2NegSample()},
      {"Miscellaneous 4, positive: no second draw", 3, 0, {{1, 25, 4}}, Case3Sample()},
      {"Miscellaneous 11, positive", 3, 0, {{1, 25, 11}}, Case3Sample()},
      {"Miscellaneous 4, negative, second draw 1", 3, 1, {{1, 25, 4}, {1, 2, 1}}, Case3NegSample()},
      {"Miscellaneous 11, negative, second draw 2",
       3,
       1,
       {{1, 25, 11}, {1, 2, 2}},
       Case3SignedSample()},
      {"Miscellaneous 12", 3, 0, {{1, 25, 12}}, Case4Sample()},
      {"Miscellaneous 15", 3, 1, {{1, 25, 15}}, Case4NegSample()},
      {"Miscellaneous 16", 3, 0, {{1, 25, 16}}, Case5Sample()},
      {"Miscellaneous 19", 3, 1, {{1, 25, 19}}, Case5NegSample()},
      {"Miscellaneous 20, positive", 3, 0, {{1, 25, 20}}, Case6Sample()},
      {"Miscellaneous 25, positive", 3, 0, {{1, 25, 25}}, Case6Sample()},
      {"Miscellaneous 20, negative", 3, 1, {{1, 25, 20}}, Case6NegSample()},
      {"Miscellaneous 25, negative", 3, 1, {{1, 25, 25}}, Case6NegSample()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neighbouring rows can expect the same sample, as picks 4 and 11 do, so without clearing, the
    // texts of the last run could pass for this one's.
    ClearWorksheet();
    ASSERT_NO_THROW(Run(c.level, c.nve, Then(c.pick, c.sum.draws)));
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[1], c.sum.question);
    EXPECT_EQ(Module1::Ans1[1], c.sum.answer);
    EXPECT_EQ(Module1::Q1[1], c.sum.question);
    EXPECT_EQ(Module1::A1d[1], 0) << "the preview measures the width, not the driver";
  }
}

TEST_F(IndexDriver, RepeatIsDrawnAgainAndMiscellaneousMayChangeCase) {
  Module1::Q[1] = "(x^7)^3";
  Module1::Q[2] = "a^2 x a^3";
  // The first attempt, pick 2, repeats an earlier question and is refused. The second draws a
  // fresh pick, 1, and so ends in another case.
  Run(3, 0, Then(Then(Then({{1, 25, 2}}, Case2Sample().draws), {{1, 25, 1}}), Case1Sample().draws),
      3);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[3], Case1Sample().question);
  EXPECT_EQ(Module1::Q1[3], Case1Sample().question);
  EXPECT_EQ(Module1::Ans1[3], Case1Sample().answer);
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
}

TEST_F(IndexDriver, ReplaceCandidateEqualToTheSumItReplacesIsDrawnAgain) {
  // The candidate slot is one past the last sum, so it is compared with every sum.
  Module1::Q[5] = Case1OtherSample().question;
  // Type 1 draws no pick, so the two samples follow each other directly: the first equals slot 5
  // and is refused, the second is kept in slot 6.
  Run(1, 0, Then(Case1OtherSample().draws, Case1Sample().draws), 6);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q1[6], Case1Sample().question);
}

TEST_F(IndexDriver, AfterMaxSumAttemptsRepeatsNoSumIsMade) {
  Module1::Q[1] = Case2Sample().question;
  Rows draws;
  // Every attempt gets the same draws and so the question already in slot 1, until the bound is
  // reached.
  for (int i = 0; i < MaxSumAttempts; ++i) draws = Then(draws, Case2Sample().draws);
  Run(2, 0, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u) << "exactly MaxSumAttempts attempts";
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::Flag, 1);
  EXPECT_TRUE(Module1::Q1[2].isEmpty()) << "a refused sum is not handed to the preview";
}

TEST_F(IndexDriver, TypeItLacksLeavesTheSlotUntouched) {
  for (int level : {0, 4, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Q[1] = Module1::Ans1[1] = "kept";
    // The old result is set to Made, so NotMade must come from this run.
    SetSumResult(SumResult::Made);
    ASSERT_NO_THROW(Run(level, 1, {}));  // no draw at all
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::Ans1[1], "kept");
    EXPECT_TRUE(Module1::Q1[1].isEmpty());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  }
}

}  // namespace
