// The topic-20 driver: which member each type and draw calls, the redraw of a repeated question
// from the type's draw on, no sum for a type it does not have, the measured row height, 200
// different problems per press of each type, a worksheet that saves and reopens unchanged, and
// the preview and answer key drawing a problem with a square unit.

#include "WordRatesFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordrates_test;

class WordRatesDriver : public WordRatesTest {};

TEST_F(WordRatesDriver, EachDrawOfEachTypeCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (unsigned seed : {11u, 12u, 13u}) {
      ClearWorksheet();
      Module1::Level = m.level;
      ASSERT_NO_FATAL_FAILURE(
          ExpectDriverCallsMember(GetSums920, m.make, MemberCount(m.level), m.draw, seed));
    }
  }
}

TEST_F(WordRatesDriver, ARepeatIsDrawnAgainFromTheTypesDraw) {
  // An earlier sum of another topic with the same text counts as a repeat.
  Module1::Q[1] =
      "A typist can type 1,200 words in an hour. Find her typing speed in words per minute.";
  Module1::Topic[1] = 19;
  Module1::N = 2;
  Module1::Level = 1;
  ExpectDriverMakes(GetSums920,
                    Draws({{1, 22, 1},
                           {20, 120, 20},  // the repeat
                           {1, 22, 4},
                           {4, 50, 5},
                           {3, 12, 3}}),
                    "A man is paid $15 for 3 hours of work. At what rate is he paid?",
                    "$5 per hour");
}

TEST_F(WordRatesDriver, ATypeItDoesNotHaveLeavesTheSlotUntouched) {
  for (int level : {0, 4, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Level = level;
    ExpectNoSumForMissingType(GetSums920);
  }
}

TEST_F(WordRatesDriver, RowHeightIsTheWrappedQuestionPlus16) {
  int wrapped = 0, raised = 0;
  for (int canvas : {580, 380}) {
    Options().Canvas1Width = canvas;
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("canvas %1 level %2").arg(canvas).arg(level).toStdString());
      for (quint64 seed = 1; seed <= 80; ++seed) {
        ClearWorksheet();
        Module1::Level = level;
        Module1::N = 1;
        platform::SeedRandom(seed * 31 + level);
        GetSums920();
        const QString q = Module1::Q[1];
        ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
        if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas)) ++wrapped;
        if (q.contains("^")) ++raised;
      }
    }
  }
  EXPECT_GT(wrapped, 200) << "most word problems take more than one line";
  EXPECT_GT(raised, 0) << "no problem with a square or cubic unit was measured";
}

TEST_F(WordRatesDriver, ASquareUnitIsMeasuredAsTwoBlanks) {
  Module1::Level = 3;
  Module1::N = 1;
  platform::ScriptedRandom source(
      Draws({{1, 20, 5}, {8, 20, 20}, {3, 12, 12}, {3, 42, 42}, {1, 3, 1}}).Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums920();
  }
  const QString q = Module1::Q[1];
  ASSERT_EQ(q,
            "A worker can turf 240 m^2 of a lawn in 12 hours. What area can he turf in 42 hours?");
  EXPECT_EQ(Module1::QHeight1[1], ExpectedHeight(QString(q).replace("^2", "  "), 580));
}

TEST_F(WordRatesDriver, TwoHundredPressesGiveTwoHundredDifferentProblems) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(2020 + level);
    Module1::Level = level;
    ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(GetSums920, kTopic));
  }
}

TEST_F(WordRatesDriver, AWorksheetSavesAndReopensUnchanged) {
  // The longest symbol a teacher can type, of three-byte characters, before every amount.
  Module1::CurrSymbol = QString::fromUtf8("€€€€€€");
  Module1::School = "Riverside School";
  Module1::WSTitle = "Rates";
  platform::SeedRandom(77);
  while (Module1::N < Module1::kMaxSums) {
    Module1::Level = 1 + Module1::N % 3;
    PrepareNextSlot(kTopic);
    GetSums920();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
  }
  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(WordRatesDriver, ThePreviewAndTheKeyRaiseTheCubicUnit) {
  // "If 100 cm^3 of a liquid weighs 120 g, find the volume of 1008 g of the liquid." (840 cm^3)
  Module1::Level = 1;
  Module1::N = 1;
  Module1::Topic[1] = 20;
  platform::ScriptedRandom source(
      Draws({{1, 22, 22}, {11, 200, 120}, {10, 90, 10}, {30, 99, 84}, {1, 3, 3}}).Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums920();
  }
  ASSERT_EQ(Module1::Ans1[1], "840 cm^3");
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("of a liquid weighs");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text.contains('^'));
  EXPECT_TRUE(text->text.contains("If 100 cm   of a liquid"));
  EXPECT_TRUE(DrewRaised(g, "3")) << "the cube is drawn raised in the question";

  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  EXPECT_NE(g.Find("840 cm"), nullptr);
  EXPECT_TRUE(DrewRaised(g, "3")) << "the cube is drawn raised in the answer key";
}

}  // namespace
