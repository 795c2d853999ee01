// The generator frame: the repeat test, the redraw loop with its bound, and the topic table.

#include "generators/support/GeneratorTest.h"
#include "generators/Duplicate.h"
#include "generators/Topics.h"
#include "generators/integers/Integers.h"

namespace {

using namespace generators;

class Frame : public GeneratorTest {};

TEST_F(Frame, RepeatTestScansOnlyTheEarlierSums) {
  struct Case {
    const char* name;
    int n;
    std::vector<std::pair<int, QString>> sums;  // slot -> question
    bool repeat;
  };
  const std::vector<Case> cases = {
      {"first sum of a worksheet", 1, {{1, "1 + 2"}}, false},
      {"equal to the first sum", 3, {{1, "1 + 2"}, {2, "5 - 1"}, {3, "1 + 2"}}, true},
      {"equal to the sum just before", 3, {{1, "7"}, {2, "5 - 1"}, {3, "5 - 1"}}, true},
      {"undo slot is not compared", 2, {{0, "1 + 2"}, {1, "3"}, {2, "1 + 2"}}, false},
      {"slots above N are not compared", 2, {{1, "3"}, {2, "1 + 2"}, {3, "1 + 2"}}, false},
      {"whole texts are compared", 2, {{1, "1 + 2 + 3"}, {2, "1 + 2"}}, false},
      {"candidate slot 201 against sums 1 ... 200", 201, {{200, "9"}, {201, "9"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    // Slots the case does not list keep what ClearWorksheet left, so a match can come only from
    // the listed texts.
    for (const auto& [slot, q] : c.sums) Module1::Q[slot] = q;
    Module1::N = c.n;
    Module1::Flag = 1 - int(c.repeat);  // the test must set the flag either way
    EXPECT_EQ(IsDuplicateSum(Module1::Q), c.repeat);
    EXPECT_EQ(Module1::Flag, int(c.repeat));
  }
}

TEST_F(Frame, RepeatTestNeedsEveryArrayOfTheKeyToMatch) {
  Module1::N = 3;
  Module1::Q[1] = "x";
  Module1::Topic[1] = 2;
  Module1::Q[2] = "x";
  Module1::Topic[2] = 5;
  Module1::Q[3] = "x";
  Module1::Topic[3] = 5;
  EXPECT_TRUE(IsDuplicateSum(Module1::Q));  // any topic counts on Q alone
  Module1::Topic[2] = 4;
  // All three texts are equal, but the earlier topics are now 2 and 4 against 5 in slot 3, so no
  // slot matches in both arrays.
  EXPECT_FALSE(IsDuplicateSum(Module1::Q, Module1::Topic));
  EXPECT_EQ(Module1::Flag, 0);
  // A topic with its own comparison: the scan stops at the first earlier slot that matches.
  std::vector<int> compared;
  EXPECT_TRUE(IsDuplicateSum(SameSum([&](int earlier, int current) {
    compared.push_back(earlier);
    EXPECT_EQ(current, 3);
    return earlier == 2;
  })));
  // With N at 3 the scan visits slot 1, then slot 2, and passes neither slot 0 nor the candidate
  // itself as the earlier one.
  EXPECT_EQ(compared, (std::vector<int>{1, 2}));
}

TEST_F(Frame, RedrawStopsAtTheFirstNewSumOrAfterTheBound) {
  for (int repeatsBeforeNew : {0, 1, MaxSumAttempts - 1, MaxSumAttempts, MaxSumAttempts + 5}) {
    SCOPED_TRACE(repeatsBeforeNew);
    int attempts = 0, cleared = 0;
    // The second callback reports a repeat until enough attempts are counted, and the third runs
    // after each repeat. With repeatsBeforeNew 1, attempt 1 is a repeat and is cleared, attempt 2
    // is new: two attempts, one clearing.
    const bool made = DrawNewSum([&] { ++attempts; }, [&] { return attempts <= repeatsBeforeNew; },
                                 [&] { ++cleared; });
    // 999 repeats still leave the 1000th attempt to succeed; 1000 use up the bound, and the last
    // repeat is cleared too.
    const bool expectMade = repeatsBeforeNew < MaxSumAttempts;
    EXPECT_EQ(made, expectMade);
    EXPECT_EQ(LastSumResult(), expectMade ? SumResult::Made : SumResult::NoMoreDifferent);
    EXPECT_EQ(attempts, expectMade ? repeatsBeforeNew + 1 : MaxSumAttempts);
    EXPECT_EQ(cleared, expectMade ? repeatsBeforeNew : MaxSumAttempts);
  }
  EXPECT_EQ(MaxSumAttempts, 1000);
}

TEST_F(Frame, TopicTableRunsTopicOneAndNothingForTheRest) {
  EXPECT_EQ(DriverOfTopic(1), &GetSums1);
  for (int t : {0, -1, 32, 100}) EXPECT_EQ(DriverOfTopic(t), nullptr) << t;

  // A topic without a driver leaves the slot as it is and draws nothing.
  platform::ScriptedRandom none({});
  platform::ScopedRandomSource guard(&none);
  Module1::N = 1;
  Module1::Q[1] = "kept";
  // Runs from one below the first topic to one past kTopicCount, so both ends of the table are
  // covered.
  for (int t = 0; t <= kTopicCount + 1; ++t) {
    if (DriverOfTopic(t)) continue;
    // Made is set first so that NotMade can only come from this call of MakeSum.
    SetSumResult(SumResult::Made);
    EXPECT_EQ(MakeSum(t), SumResult::NotMade) << t;
  }
  EXPECT_EQ(Module1::Q[1], "kept");
}

}  // namespace
