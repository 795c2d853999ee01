// The drivers of topics 24, 25 and 26: which problem maker each type and draw calls, a repeated
// question drawn again with a new pick, no sum for a type they do not have, the measured row
// height, 200 different problems per press of each type, a worksheet of long prism problems that
// saves and reopens unchanged, and how the preview and the answer key draw a sum.

#include "SolidsFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordsolids_test;

// Deriving an empty class gives these tests their own suite name while they keep the shared
// fixture.
class SolidDrivers : public SolidsTest {};

TEST_F(SolidDrivers, EachPickOfEachTypeCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (unsigned seed : {5u, 6u, 7u}) {
      ClearWorksheet();
      Module1::Level = m.level;
      // A fatal failure inside a helper only returns from that helper, so this macro is what stops
      // the test at the first bad pick.
      ASSERT_NO_FATAL_FAILURE(ExpectDriverCallsMember(Driver(m.topic), m.make,
                                                      MemberCount(m.topic, m.level), m.draw, seed,
                                                      SeededDraws::Units::Refused));
    }
  }
}

TEST_F(SolidDrivers, ARepeatedQuestionIsDrawnAgainWithANewPick) {
  // An earlier sum of another topic with the same text counts as a repeat; answers do not count.
  Module1::Q[1] = QString::fromUtf8(
      "Find the total surface area of a solid cylinder with a diameter of 6 cm "
      "and a height of 4 cm. [Take π = 22/7].");
  // The answer is deliberately different: the repeat must be found from the question text.
  Module1::Ans1[1] = "something else";
  Module1::Topic[1] = 23;
  // Slot 1 holds the earlier sum and slot 2 is the one to fill.
  Module1::N = 2;
  Module1::Level = 1;
  // The first round draws radius 3 and height 4, which is the text already in slot 1 (diameter 6,
  // height 4). The second round draws radius 5 and height 20, and 2 x 3.14 x 5 x (5 + 20) = 785.
  ExpectDriverMakes(GetSums926,
                    Draws({{1, 4, 1},
                           {1, 12, 3},
                           {1, 20, 4},
                           {1, 4, 1},  // the repeat
                           {1, 4, 3},
                           {1, 12, 5},
                           {1, 20, 20},
                           {1, 4, 2}}),
                    QString::fromUtf8("The radius of a solid cylinder is 5 cm and its "
                                      "height is 20 cm. Calculate its surface area. [Take "
                                      "π = 3.14]."),
                    "785 cm^2");
}

TEST_F(SolidDrivers, ATypeTheyDoNotHaveLeavesTheSlotUntouched) {
  for (int topic : {24, 25, 26})
    for (int level : {0, 4, -1}) {
      SCOPED_TRACE(QString("topic %1 level %2").arg(topic).arg(level).toStdString());
      ClearWorksheet();
      Module1::Level = level;
      ExpectNoSumForMissingType(Driver(topic));
    }
}

TEST_F(SolidDrivers, RowHeightIsTheWrappedQuestionPlus16) {
  int wrapped = 0, cubed = 0;
  for (int canvas : {580, 380})
    for (int topic : {24, 25, 26})
      for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(
            QString("canvas %1 topic %2 level %3").arg(canvas).arg(topic).arg(level).toStdString());
        Options().Canvas1Width = canvas;
        for (quint64 seed = 1; seed <= 15; ++seed) {
          ClearWorksheet();
          Module1::Level = level;
          Module1::N = 1;
          // The added term runs from 73 to 81, less than the step of 131, so no two problems at
          // one width share a seed. Both widths use the same seeds and so measure the same draws.
          platform::SeedRandom(seed * 131 + quint64(topic * 3 + level));
          Driver(topic)();
          const QString q = Module1::Q[1];
          ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
          // The height of a one-line text at the same width is the threshold, so a taller row
          // means the question wrapped.
          if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas)) ++wrapped;
          if (q.contains("^3")) ++cubed;
        }
      }
  // The loops make 2 x 3 x 3 x 15 = 270 problems. Both counters guard against a run in which the
  // height check passes without having met the hard cases.
  EXPECT_GT(wrapped, 200) << "most of these problems take more than one line";
  EXPECT_GT(cubed, 0) << "no volume was measured";
}

TEST_F(SolidDrivers, TwoHundredPressesOfEveryTypeGiveTwoHundredDifferentProblems) {
  for (int topic : {24, 25, 26})
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("topic %1 level %2").arg(topic).arg(level).toStdString());
      ClearWorksheet();
      // A fixed seed for each pair, such as 2401 for topic 24 level 1, lets a failure be repeated.
      platform::SeedRandom(quint64(topic * 100 + level));
      Module1::Level = level;
      ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(Driver(topic), topic));
    }
}

TEST_F(SolidDrivers, AWorksheetOfLongPrismProblemsSavesAndReopensUnchanged) {
  Module1::School = "Riverside School";
  Module1::WSTitle = "Prisms";
  platform::SeedRandom(2525);
  int longer = 0;  // questions past the 255 bytes of the classic length byte
  while (Module1::N < Module1::kMaxSums) {
    // The parity of N alternates the types 2 and 3 through the worksheet.
    Module1::Level = 2 + Module1::N % 2;
    PrepareNextSlot(25);
    GetSums925();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
    // The size is taken in UTF-8 bytes, not characters, because signs such as ° take two bytes
    // there.
    longer += Module1::Q[Module1::N].toUtf8().size() > 255;
  }
  // Without some questions past 255 bytes, the save and reopen below would not exercise long
  // texts.
  EXPECT_GT(longer, 5);

  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(SolidDrivers, ThePreviewRaisesTheUnitsAndTheKeyRaisesBothAnswerUnits) {
  Module1::Level = 3;
  Module1::N = 1;
  Module1::Topic[1] = 25;
  platform::ScriptedRandom source(
      Draws({{1, 5, 1}, {1, 10, 3}, {2, 10, 4}, {3, 20, 10}, {1, 3, 1}}).Draws());
  {
    // The block ends the guard's life before the drawing starts, and the source, whose address it
    // takes, outlives it.
    platform::ScopedRandomSource guard(&source);
    GetSums925();
  }
  // The values fit a triangle of 3, 4 and 5 cm and a length of 10 cm: 2 x 6 + 12 x 10 = 132 and 6
  // x 10 = 60.
  ASSERT_EQ(Module1::Ans1[1], "132 cm^2; 60 cm^3");
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("The cross-section of a glass prism");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text.contains('^'));

  // Clearing the recording keeps text drawn by the preview from satisfying the checks on the key.
  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  // The raised digit is looked for as a separate piece of text, so the unit before it must be
  // found without a caret.
  ASSERT_NE(g.Find("132 cm"), nullptr);
  EXPECT_TRUE(DrewRaised(g, "2"));
  EXPECT_TRUE(DrewRaised(g, "3"));
  EXPECT_NE(g.FindContaining("; 60 cm"), nullptr);
}

}  // namespace
