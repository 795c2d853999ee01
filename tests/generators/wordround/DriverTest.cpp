// The drivers of topics 27 to 29: which member each type, menu row and draw calls ("Easy" keeps
// only the first members where it applies), a repeat drawn again from the choice of member, no sum
// for a type they do not have, the measured row height, 200 different problems per press of every
// type and menu row, a worksheet of the longest questions saved and reopened, and the preview and
// the answer key drawing a problem with its raised units.

#include "Fixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordround_test;

class SolidsDriver : public SolidsTest {};

TEST_F(SolidsDriver, EachDrawOfEachTypeAndMenuRowCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    const Choice& choice = kChoices[(m.topic - 27) * 3 + m.level - 1];
    ASSERT_EQ(choice.topic, m.topic);
    for (int menu : {0, 1}) {
      const int count = menu == 1 ? choice.easy : choice.average;
      if (m.draw > count) continue;  // "Easy" does not reach this member
      for (unsigned seed : {11u, 12u}) {
        ClearWorksheet();
        Options().PopupMenu5 = menu;
        Module1::Level = m.level;
        ASSERT_NO_FATAL_FAILURE(
            ExpectDriverCallsMember(Driver(m.topic), m.make, count, m.draw, seed));
      }
    }
  }
}

TEST_F(SolidsDriver, ARepeatIsDrawnAgainFromTheChoiceOfMember) {
  // The replace window's candidate meets every sum, the one it replaces included.
  Module1::Q[1] = QString::fromUtf8(
      "Find the radius of a sphere with a surface area of 154 cm^2. [Take "
      "π = 22/7].");
  Module1::Q[2] = "Another problem.";
  Module1::N = 3;
  Module1::Level = 1;
  Options().PopupMenu5 = 1;  // not read for spheres
  ExpectDriverMakes(GetSums929,
                    Draws({{1, 8, 3}, {1, 4, 1}, {1, 2, 1}, {1, 8, 7}, {1, 3, 1}, {1, 2, 1}}),
                    QString::fromUtf8("The total surface area of a solid hemisphere is 462 "
                                      "cm^2. Find its radius. [Take π = 22/7]."),
                    "7 cm");
}

TEST_F(SolidsDriver, ATypeItDoesNotHaveLeavesTheSlotUntouched) {
  for (int topic : {27, 28, 29}) {
    for (int level : {0, 4, -1}) {
      SCOPED_TRACE(QString("topic %1 level %2").arg(topic).arg(level).toStdString());
      ClearWorksheet();
      Module1::Level = level;
      ExpectNoSumForMissingType(Driver(topic));
    }
  }
}

TEST_F(SolidsDriver, RowHeightIsTheWrappedQuestionPlus16) {
  const int oneLine = ExpectedHeight("One line.", 580);
  int wrapped = 0, raised = 0;
  for (int canvas : {580, 380}) {
    Options().Canvas1Width = canvas;
    for (const Choice& c : kChoices) {
      SCOPED_TRACE(QString("canvas %1 topic %2 level %3")
                       .arg(canvas)
                       .arg(c.topic)
                       .arg(c.level)
                       .toStdString());
      for (quint64 seed = 1; seed <= 40; ++seed) {
        ClearWorksheet();
        Module1::Level = c.level;
        Module1::N = 1;
        platform::SeedRandom(seed * 131 + c.topic * 3 + c.level);
        Driver(c.topic)();
        const QString q = Module1::Q[1];
        ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
        if (Module1::QHeight1[1] > oneLine) ++wrapped;
        if (q.contains('^')) ++raised;
      }
    }
  }
  EXPECT_GT(wrapped, 300) << "most of these problems take more than one line";
  EXPECT_GT(raised, 50) << "stated areas and volumes were measured";
}

TEST_F(SolidsDriver, TwoHundredPressesOfEveryTypeAndMenuRowGiveTwoHundredDifferentProblems) {
  for (const Choice& c : kChoices) {
    for (int menu : {0, 1}) {
      SCOPED_TRACE(
          QString("topic %1 level %2 menu %3").arg(c.topic).arg(c.level).arg(menu).toStdString());
      ClearWorksheet();
      Options().PopupMenu5 = menu;
      platform::SeedRandom(4242 + c.topic * 10 + c.level + menu * 100);
      Module1::Level = c.level;
      ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(Driver(c.topic), c.topic));
    }
  }
}

TEST_F(SolidsDriver, AWorksheetOfTheLongestQuestionsSavesAndReopensUnchanged) {
  // Rectangular pyramids with all their measures write questions of more than 255 bytes.
  Module1::School = "Riverside School";
  Module1::WSTitle = "Solids";
  Module1::Level = 3;
  platform::SeedRandom(77);
  int longest = 0;
  while (Module1::N < Module1::kMaxSums) {
    PrepareNextSlot(27);
    GetSums927();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
    longest = std::max(longest, int(Module1::Q[Module1::N].toUtf8().size()));
  }
  EXPECT_GT(longest, 255);

  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(SolidsDriver, ThePreviewRaisesTheSquareAndTheAnswerKeyTheCube) {
  Module1::Level = 3;
  Module1::N = 1;
  Module1::Topic[1] = 29;
  platform::ScriptedRandom source(Draws({{1, 6, 3}, {10, 100, 100}, {1, 4, 1}}).Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums929();
  }
  ASSERT_EQ(Module1::Ans1[1], "10 cm; 4,186.67 cm^3");
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("The surface area of a sphere is 1,256 cm  . Find");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(DrewRaised(g, "2"));

  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  const auto* answer = g.Find("10 cm; 4,186.67 cm");
  ASSERT_NE(answer, nullptr);
  const auto* cube = g.Find("3");
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->size, 10);
  EXPECT_LT(cube->y, answer->y) << "raised";
}

}  // namespace
