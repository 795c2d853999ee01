// The drivers of topics 22 and 23: the draw that picks each member, the types they do not have,
// the measured row height, the redraw of a repeated question, 200 presses of every type, a
// worksheet saved and reopened, and the raised squares in the preview and the key.

#include "WordAreasFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace wordareas_test {
namespace {

using namespace generators;

// Each member starts on a cleared worksheet, so the driver's sum is sum 1 and the member's own is
// sum 2, both from seed 31. The fatal-failure guard stops the test before the height check reads a
// slot that was not filled.
TEST_F(WordAreasTest, EveryDrawOfTheDriverCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    ClearWorksheet();
    Module1::Level = m.level;
    PrepareNextSlot(m.topic);
    ASSERT_NO_FATAL_FAILURE(ExpectDriverCallsMember(Driver(m.topic), m.make,
                                                    MemberCount(m.topic, m.level), m.draw, 31));
    EXPECT_EQ(Module1::QHeight1[1], ExpectedHeight(Module1::Q[1], 580));
  }
}

TEST_F(WordAreasTest, TypesTheTopicLacksMakeNothing) {
  // The rows sit just outside each topic's range: zero, a negative number, and the first number
  // past the last type, 5 for topic 22 and 6 for topic 23.
  const struct { int topic, level; } rows[] = {{22, 0}, {22, 5}, {22, -1}, {23, 0}, {23, 6}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    ClearWorksheet();
    Module1::Level = row.level;
    ExpectNoSumForMissingType(Driver(row.topic));
  }
}

// A long area question: parallelogram 6, 5, 4 in phrasing 3, picked by the driver's draw 2.
Script LongAreaQuestion() {
  return Draws({{1, 4, 2}, {2, 26, 6}, {2, 20, 5}, {2, 20, 4}, {1, 5, 3}});
}

TEST_F(WordAreasTest, TheRowHeightIsTheWrappedQuestionPlus16) {
  // The same draws give the same question at both widths, so a height measured at a fixed width
  // shows up as soon as the narrower canvas wraps it into more lines.
  for (const int width : {580, 300}) {
    SCOPED_TRACE(width);
    ClearWorksheet();
    Options().Canvas1Width = width;
    Module1::Level = 3;
    PrepareNextSlot(23);
    platform::ScriptedRandom source(LongAreaQuestion().Draws());
    platform::ScopedRandomSource scoped(&source);
    GetSums923();
    ASSERT_TRUE(Module1::Q[1].contains("cm^2"));
    EXPECT_EQ(Module1::QHeight1[1], ExpectedHeight(Module1::Q[1], width));
    // Taking off the 16 of padding, more than 28 must be left for the text itself, so a one-line
    // question cannot satisfy the height check by chance.
    EXPECT_GT(Module1::QHeight1[1], 16 + 2 * 14) << "a question of several lines";
  }
}

TEST_F(WordAreasTest, ARepeatIsDrawnAgainAndTheHeightIsTheAcceptedQuestions) {
  Module1::Level = 3;
  PrepareNextSlot(23);
  {
    // The inner block removes this source before the next one is installed, so the count of
    // remaining draws below covers the second press alone.
    platform::ScriptedRandom source(LongAreaQuestion().Draws());
    platform::ScopedRandomSource scoped(&source);
    GetSums923();
  }
  const QString first = Module1::Q[1];
  PrepareNextSlot(23);
  Script script = LongAreaQuestion();                                  // repeats sum 1 ...
  script.Then(Draws({{1, 4, 1}, {2, 26, 3}, {2, 20, 2}, {1, 5, 1}}));  // ... so a parallelogram
  platform::ScriptedRandom source(script.Draws());
  platform::ScopedRandomSource scoped(&source);
  GetSums923();
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  // Zero left over shows that both rounds were drawn: five values for the repeat and four for its
  // replacement, the choice of member included.
  EXPECT_EQ(source.Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2],
            "Find the area of a parallelogram with a base of 3 cm and height of 2 cm.");
  EXPECT_EQ(Module1::Ans1[2], "6 cm^2");
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(Module1::QHeight1[2], ExpectedHeight(Module1::Q[2], 580));
  // Without this the check above would prove nothing: if both questions had the same height, one
  // left over from the rejected question would pass.
  EXPECT_NE(Module1::QHeight1[2], ExpectedHeight(first, 580));
}

TEST_F(WordAreasTest, TwoHundredPressesOfEveryTypeGiveTwoHundredDifferentProblems) {
  for (const int topic : {22, 23}) {
    for (int level = 1; level <= Levels(topic); ++level) {
      SCOPED_TRACE(testing::Message() << "topic " << topic << " type " << level);
      ClearWorksheet();
      // The seed differs for every topic and type (topic 22 type 1 gives 9221, topic 23 type 5
      // gives 9235), so a failing pair can be run again alone.
      platform::SeedRandom(9000 + 10 * topic + level);
      Module1::Level = level;
      ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(Driver(topic), topic));
    }
  }
}

TEST_F(WordAreasTest, AWorksheetSavesAndReopensByteIdentical) {
  platform::SeedRandom(4242);
  for (const int topic : {22, 23}) {
    for (int level = 1; level <= Levels(topic); ++level) {
      Module1::Level = level;
      for (int k = 0; k < 4; ++k) {
        PrepareNextSlot(topic);
        Driver(topic)();
        ASSERT_EQ(LastSumResult(), SumResult::Made);
      }
    }
  }
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(WordAreasTest, ThePreviewAndTheKeyRaiseTheSquares) {
  Module1::Level = 1;
  PrepareNextSlot(23);
  {
    // Rectangle 30 mm by 17 mm, phrasing 3: the area is stated in mm^2.
    platform::ScriptedRandom source(Draws({{1, 5, 5}, {1, 15, 3}, {5, 26, 17}, {1, 4, 3}}).Draws());
    platform::ScopedRandomSource scoped(&source);
    GetSums923();
  }
  ASSERT_EQ(Module1::Q[1],
            "The area of a rectangle is 510 mm^2. Find its length if its breadth is 17 mm.");
  Module1::Level = 5;
  PrepareNextSlot(23);
  {
    platform::ScriptedRandom source(Draws({{1, 10, 8}, {7, 42, 7}, {1, 4, 2}}).Draws());
    platform::ScopedRandomSource scoped(&source);
    GetSums923();
  }
  // With a diameter of 7 and pi as 22/7 the semicircle has the area 22/7 x 49 / 8 = 19.25 and the
  // perimeter 11 + 7 = 18.
  ASSERT_EQ(Module1::Ans1[2], "19.25 cm^2; 18 cm");

  platform::RecordingGraphics preview;
  render::DrawSum(preview, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = preview.FindContaining("510 mm  . Find");
  ASSERT_NE(text, nullptr) << "the caret and its digit are drawn as two blanks";
  const auto* raised = preview.Find("2");
  ASSERT_NE(raised, nullptr);
  EXPECT_LT(raised->size, 12);
  // The y coordinate grows downwards, so a smaller value means higher on the page.
  EXPECT_LT(raised->y, text->y);

  platform::RecordingGraphics key;
  render::DrawAnswer(key, 2, 0, 20, true);
  ASSERT_NE(key.Find("19.25 cm"), nullptr);
  ASSERT_NE(key.Find("; 18 cm"), nullptr);
  const auto* square = key.Find("2");
  ASSERT_NE(square, nullptr);
  EXPECT_LT(square->size, 12);
  EXPECT_LT(square->y, key.Find("19.25 cm")->y);
}

}  // namespace
}  // namespace wordareas_test
