// The topic-21 driver: which member each type and draw calls, the redraw of a repeated question
// from the type's draw on, no sum for a type it does not have, the measured row height, 200
// different problems per press of each type, a worksheet of long hire purchase problems that saves
// and reopens byte for byte, and what the preview and the answer key draw.

#include "WordPercentFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordpercent_test;

class PercentDriver : public WordPercentTest {};

TEST_F(PercentDriver, EachDrawOfEachTypeCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (unsigned seed : {11u, 12u, 13u}) {
      ClearWorksheet();
      Module1::Level = m.level;
      ASSERT_NO_FATAL_FAILURE(ExpectDriverCallsMember(GetSums921, m.make, MemberCount(m.level),
                                                      m.draw, seed, SeededDraws::Units::Refused));
    }
  }
}

TEST_F(PercentDriver, ARepeatIsDrawnAgainFromTheTypesDraw) {
  // An earlier sum of another topic with the same text counts as a repeat.
  Module1::Q[1] =
      "A tour agent is paid a commission of 0.5% for bringing tourists to a store. If he receives "
      "a "
      "commission of $3, find the amount of sales.";
  Module1::Topic[1] = 17;
  Module1::N = 2;
  Module1::Level = 2;
  ExpectDriverMakes(
      GetSums921,
      Draws({{1, 4, 3},
             {5, 80, 6},
             {1, 6, 1},
             {1, 5, 5},  // the repeat
             {1, 4, 1},
             {20, 200, 21},
             {5, 20, 5},
             {1, 5, 1}}),
      "A salesman is paid a commission of $10.50 for a TV set sold for $210. Express his "
      "commission as a percentage of the sale price.",
      "5%");
}

TEST_F(PercentDriver, ATypeItDoesNotHaveLeavesTheSlotUntouched) {
  for (int level : {0, 6, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Level = level;
    ExpectNoSumForMissingType(GetSums921);
  }
}

TEST_F(PercentDriver, RowHeightIsTheWrappedQuestionPlus16) {
  // A symbol ending in "^" before an amount that begins with 2 or 3 is measured as two blanks.
  const QString symbols[] = {"$", QString::fromUtf8("€€€€€€"), "^"};
  int taller = 0, caret = 0;
  for (int canvas : {580, 380}) {
    Options().Canvas1Width = canvas;
    for (int level = 1; level <= 5; ++level) {
      for (quint64 seed = 1; seed <= 30; ++seed) {
        ClearWorksheet();
        Module1::CurrSymbol = symbols[seed % 3];
        Module1::Level = level;
        Module1::N = 1;
        platform::SeedRandom(seed * 31 + level);
        GetSums921();
        const QString q = Module1::Q[1];
        ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
        if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas) + 20) ++taller;
        if (q.contains("^2") || q.contains("^3")) ++caret;
      }
    }
  }
  EXPECT_GT(taller, 100) << "most problems take three lines or more";
  EXPECT_GT(caret, 0) << "no symbol \"^\" stood before a 2 or a 3";
}

TEST_F(PercentDriver, TwoHundredPressesGiveTwoHundredDifferentProblems) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(4242 + level);
    Module1::Level = level;
    ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(GetSums921, kTopic));
  }
}

TEST_F(PercentDriver, AWorksheetOfHirePurchaseProblemsSavesAndReopensByteIdentical) {
  // The longest symbol the currency field takes, of three-byte characters, before every amount:
  // many hire purchase questions pass the 255 bytes of the classic length byte.
  Module1::CurrSymbol = QString::fromUtf8("€€€€€€");
  Module1::School = "Riverside School";
  Module1::WSTitle = "Hire Purchase";
  Module1::Level = 5;
  platform::SeedRandom(77);
  int longest = 0, longTexts = 0;
  while (Module1::N < Module1::kMaxSums) {
    PrepareNextSlot(kTopic);
    GetSums921();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
    const int bytes = int(Module1::Q[Module1::N].toUtf8().size());
    longest = std::max(longest, bytes);
    if (bytes > 255) ++longTexts;
  }
  EXPECT_GT(longest, 330);
  EXPECT_GT(longTexts, 100);

  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(PercentDriver, ThePreviewWrapsTheQuestionInTheMeasuredHeightAndTheKeyShowsTheAnswer) {
  Module1::Level = 5;
  Module1::N = 1;
  Module1::Topic[1] = 21;
  Module1::CurrSymbol = QString::fromUtf8("RM€");
  platform::ScriptedRandom source(
      Draws({{1, 3, 3}, {80, 400, 100}, {50, 200, 100}, {13, 24, 15}, {5, 20, 12}, {1, 8, 4}})
          .Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums921();
  }
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.Find(Module1::Q[1]);
  ASSERT_NE(text, nullptr) << "the question is drawn whole";
  EXPECT_TRUE(text->text.startsWith(QString::fromUtf8("A computer cost RM€1,000 by cash.")));
  EXPECT_EQ(text->wrap, 474);
  EXPECT_EQ(platform::ToInt(text->h) + 16, Module1::QHeight1[1]);
  EXPECT_GT(Module1::QHeight1[1], 16 + 3 * 12) << "a long problem wraps onto several lines";

  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  EXPECT_NE(g.Find(QString::fromUtf8("(i) RM€135, (ii) 13.5%")), nullptr);
}

}  // namespace
