// The topic-19 driver: which member each type and draw calls, the redraw of a repeated question
// from the type's draw on, no sum for a type it does not have, the measured row height, 200
// different problems per press of each type, and a worksheet that saves and reopens unchanged.

#include "WordProblemFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordeq_test;

class WordProblemDriver : public WordEquationsTest {};

TEST_F(WordProblemDriver, EachDrawOfEachTypeCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (unsigned seed : {11u, 12u, 13u}) {
      ClearWorksheet();
      Module1::Level = m.level;
      ASSERT_NO_FATAL_FAILURE(
          ExpectDriverCallsMember(GetSums919, m.make, MemberCount(m.level), m.draw, seed));
    }
  }
}

TEST_F(WordProblemDriver, ARepeatIsDrawnAgainFromTheTypesDraw) {
  // An earlier sum of another topic with the same text counts as a repeat.
  Module1::Q[1] =
      "The sum of the squares of two consecutive positive odd numbers is 10. Find the numbers.";
  Module1::Topic[1] = 7;
  Module1::N = 2;
  Module1::Level = 3;
  ExpectDriverMakes(GetSums919,
                    Draws({{1, 15, 7},
                           {1, 2, 1},
                           {1, 11, 1},  // the repeat
                           {1, 15, 1},
                           {2, 12, 2},
                           {1, 3, 1}}),
                    "The sum of a number and its square is 6. Find the number.", "2 or -3");
}

TEST_F(WordProblemDriver, ATypeItDoesNotHaveLeavesTheSlotUntouched) {
  for (int level : {0, 4, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Level = level;
    ExpectNoSumForMissingType(GetSums919);
  }
}

TEST_F(WordProblemDriver, RowHeightIsTheWrappedQuestionPlus16) {
  int wrapped = 0, raised = 0;
  for (int canvas : {580, 380}) {
    Options().Canvas1Width = canvas;
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("canvas %1 level %2").arg(canvas).arg(level).toStdString());
      Module1::Level = level;
      for (quint64 seed = 1; seed <= 60; ++seed) {
        ClearWorksheet();
        Module1::Level = level;
        Module1::N = 1;
        platform::SeedRandom(seed * 31 + level);
        GetSums919();
        const QString q = Module1::Q[1];
        ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
        if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas)) ++wrapped;
        if (q.contains("^2")) {
          ++raised;
          EXPECT_EQ(Module1::QHeight1[1], ExpectedHeight(QString(q).replace("^2", "  "), canvas));
        }
      }
    }
  }
  EXPECT_GT(wrapped, 100) << "most word problems take more than one line";
  EXPECT_GT(raised, 0) << "no area problem was measured";
}

TEST_F(WordProblemDriver, TwoHundredPressesGiveTwoHundredDifferentProblems) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(4242 + level);
    Module1::Level = level;
    ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(GetSums919, kTopic));
  }
}

TEST_F(WordProblemDriver, AWorksheetOfLongProblemsSavesAndReopensUnchanged) {
  // The longest symbol a teacher can type, of three-byte characters, before every amount: the
  // longest texts the topic writes (no question of the topic reaches the 255 bytes of the classic
  // length byte; the model's own tests store longer texts).
  Module1::CurrSymbol = QString::fromUtf8("€€€€€€");
  Module1::School = "Riverside School";
  Module1::WSTitle = "Problems";
  platform::SeedRandom(77);
  int longest = 0;
  while (Module1::N < Module1::kMaxSums) {
    Module1::Level = 1 + Module1::N % 3;
    PrepareNextSlot(kTopic);
    GetSums919();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
    longest = std::max(longest, int(Module1::Q[Module1::N].toUtf8().size()));
  }
  EXPECT_GT(longest, 190);

  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(WordProblemDriver, ThePreviewDrawsTheQuestionWithARaisedSquareAndTheAnswerAsWritten) {
  Module1::Level = 3;
  Module1::N = 1;
  Module1::Topic[1] = 19;
  platform::ScriptedRandom source(Draws({{1, 15, 10}, {2, 10, 2}, {1, 6, 1}, {1, 2, 1}}).Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums919();
  }
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("The length of a rectangle");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text.contains('^'));
  EXPECT_TRUE(text->text.contains("6 cm  . Find"));
  EXPECT_TRUE(DrewRaised(g, "2")) << "the square is drawn raised";

  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  EXPECT_NE(g.Find("L 3 cm, B 2 cm"), nullptr);
}

}  // namespace
