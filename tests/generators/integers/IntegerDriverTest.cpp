// The integer sums driver: which sub-generator each type and level runs, the answer and the
// displayed texts, the redraw on a repeat and its bound, and the exponents cut out of the text.

#include <cstdlib>

#include "generators/support/GeneratorTest.h"
#include "generators/Duplicate.h"
#include "generators/Exponents.h"
#include "generators/Topics.h"
#include "generators/integers/Integers.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

const QString kDash = QStringLiteral("\u2013");

// Works on a copy because QString::replace changes the string in place.
QString Dashed(const QString& s) { return QString(s).replace('-', kDash); }

// Draws of whole sums, as in the worked examples.
Script Product23x5() {  // L1Case2Sums: -23 x 5
  return Script()
      .Mag(23, 30, 1)
      .Neg(true)
      .Mag(5, 10, 3)
      .Neg(false)
      .Mag(8, 10, 2)
      .NegAbove(true)
      .Unit(0.2);
}
// Differs from Product23x5 in the sign of the second number and in the last draw: 0.5 gives a
// product of three where 0.2 gives two.
Script Product23x5x8() {  // L1Case2Sums: -23 x (-5) x (-8)
  return Script()
      .Mag(23, 30, 1)
      .Neg(true)
      .Mag(5, 10, 3)
      .Neg(true)
      .Mag(8, 10, 2)
      .NegAbove(true)
      .Unit(0.5);
}
Script Product7x12() {  // L1Case2EzSums: 7 x (-12)
  return Script().Mag(7, 20, 1).Neg(false).Mag(12, 10, 3).Neg(true).Unit(0.25);
}
// The sign belongs to the 7, although it is drawn after both sizes.
Script EzSums1() {  // -7 + 12
  return Script().Mag(7, 20, 1).Mag(12, 25, 3).Neg(true, 0.8).Unit(0.2);
}
Script EzSums2() {  // -3 + 10 - 5
  return Script().Mag(3, 20, 1).Mag(10, 25, 3).Neg(true, 0.8).Mag(5, 20, 3).Unit(0.4);
}
// Both sizes come first and then both signs, in the order of the two numbers.
Script EzSums() {  // -45 - (-67)
  return Script().Mag(45, 120, 1).Mag(67, 125, 5).Neg(true).Neg(true).Unit(0.7);
}
// The signs of 200 and 5 follow those two sizes, and the third number brings its own sign directly
// after it. The last draw picks the pattern of plus and minus.
Script AverageSums() {  // 200 + (-5) - (-53)
  return Script()
      .Mag(200, 250, 1)
      .Mag(5, 150, 5)
      .Neg(false)
      .Neg(true)
      .Mag(53, 50, 3)
      .Neg(true)
      .Unit(0.55);
}
// The form number is an integer range draw here, not a rounded size as in Powers.
Script Mixed1() {  // L1Case3EzSums form 1: -12 + 5 x (-3)
  return Script().Mag(12, 30, 3).Neg(true).Mag(5, 12, 2).Neg(false).Mag(3, 10, 2).Neg(true).Range(
      1, 5, 1);
}
// The first size, 10, is drawn for every form but is not part of this question. Size 2 drawn as
// Mag(2, 10, 1) is the form number, and the two sizes before the last draw are the exponents 2 and
// 3. The value is 25 + 7 + 27 = 59.
Script Powers() {  // L1Case3Sums form 2a: (-5)^2 - (-7) + 3^3
  return Script()
      .Mag(10, 30, 3)
      .Mag(3, 10, 2)
      .Neg(false)
      .Neg(false)
      .Mag(7, 10, 2)
      .Neg(true)
      .Mag(2, 10, 1)
      .Mag(5, 10, 2)
      .Neg(true)
      .Mag(2, 1, 2)
      .Mag(3, 2, 1)
      .Unit(0.1);
}

// Drives GetSums1() through the shared Module1 and option state. Tests set up earlier slots first,
// call Run(), then read slot n and what is left of the script.
class IntegerDriver : public GeneratorTest {
 protected:
  void Run(int level, int menu, const Script& draws, int n = 1) {
    Module1::Level = level;
    Options().PopupMenu5 = menu;
    Module1::N = n;
    // Held in a member and not a local, so that a test can still ask for the remaining draws after
    // Run() returns. The guard is local, so the source is installed just for this call.
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums1();
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

// The level is the type of sum and the menu row the difficulty. Easy addition makes a pick of 1
// ... 3 before the sum, easy miscellaneous one of 1 ... 4 and average miscellaneous one of 1 ...
// 2; the other combinations go straight to the sum's own draws.
TEST_F(IntegerDriver, TypeAndLevelChooseTheSubGenerator) {
  struct Case {
    const char* name;
    int level, menu;
    Script draws;
    QString question, answer;
  };
  // The bounds of the pick are part of what is tested. Pick 3 shows why: with bounds 1 ... 3 it
  // leads to a subtraction, with 1 ... 4 to the product 7 x (-12).
  const std::vector<Case> cases = {
      {"Multiplication, Average: no pick is drawn", 2, 0, Product23x5(), "-23 x 5", "-115"},
      {"Multiplication, any row but Easy is Average", 2, 2, Product23x5(), "-23 x 5", "-115"},
      {"Multiplication, Easy", 2, 1, Product7x12(), "7 x (-12)", "-84"},
      {"Addition, Average", 1, 0, AverageSums(), "200 + (-5) - (-53)", "248"},
      {"Addition, Easy pick 1", 1, 1, Script().Range(1, 3, 1).Then(EzSums1()), "-7 + 12", "5"},
      {"Addition, Easy pick 2", 1, 1, Script().Range(1, 3, 2).Then(EzSums2()), "-3 + 10 - 5", "2"},
      {"Addition, Easy pick 3", 1, 1, Script().Range(1, 3, 3).Then(EzSums()), "-45 - (-67)", "22"},
      {"Miscellaneous, Easy pick 1", 3, 1, Script().Range(1, 4, 1).Then(EzSums1()), "-7 + 12", "5"},
      {"Miscellaneous, Easy pick 2", 3, 1, Script().Range(1, 4, 2).Then(EzSums2()), "-3 + 10 - 5",
       "2"},
      {"Miscellaneous, Easy pick 3", 3, 1, Script().Range(1, 4, 3).Then(Product7x12()), "7 x (-12)",
       "-84"},
      {"Miscellaneous, Easy pick 4", 3, 1, Script().Range(1, 4, 4).Then(Mixed1()), "-12 + 5 x (-3)",
       "-27"},
      {"Miscellaneous, Average pick 1", 3, 0, Script().Range(1, 2, 1).Then(Mixed1()),
       "-12 + 5 x (-3)", "-27"},
      {"Miscellaneous, Average pick 2", 3, 0, Script().Range(1, 2, 2).Then(Powers()),
       "(-5)^2 - (-7) + 3^3", "59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 1 is used again by each case, so texts and offsets of the case before must not remain.
    ClearWorksheet();
    ASSERT_NO_THROW(Run(c.level, c.menu, c.draws));
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Flag, 0);
    EXPECT_EQ(Module1::Q[1], c.question);
    EXPECT_EQ(Module1::Ans1[1], c.answer);
    // With a power in the question the displayed text is more than a dashed copy, because
    // exponents are cut out and measured. ExponentsAreCutOutOfTheDisplayedText covers that.
    if (!c.question.contains('^')) {
      EXPECT_EQ(Module1::Q1[1], Dashed(c.question));
      EXPECT_TRUE(Module1::sdist1[1].isEmpty() && Module1::sdist2[1].isEmpty());
      EXPECT_EQ(Module1::Qp1Dist[1], 0);
      EXPECT_EQ(Module1::Qp2Dist[1], 0);
    }
  }
}

TEST_F(IntegerDriver, RepeatOfAnEarlierSumOfAnyTopicIsDrawnAgain) {
  Module1::Q[1] = "-23 x 5";
  // The earlier sum carries a topic number of its own, to show that a repeat is recognised by its
  // question text whatever the topic.
  Module1::Topic[1] = 7;
  // The first attempt reproduces slot 1 and is refused, so the second whole sum in the script is
  // the one that lands in slot 2.
  Run(2, 0, Product23x5().Then(Product23x5x8()), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2], "-23 x (-5) x (-8)");
  EXPECT_EQ(Module1::Ans1[2], "-920");
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
}

// The refused first attempt has the exponents 2 and 3, and its replacement has none. The pick is
// drawn again with the new attempt, so the second sum may come from a different sub-generator.
TEST_F(IntegerDriver, RedrawEmptiesTheExponentsOfTheRepeatedQuestion) {
  Module1::Q[1] = "(-5)^2 - (-7) + 3^3";
  Run(3, 0, Script().Range(1, 2, 2).Then(Powers()).Range(1, 2, 1).Then(Mixed1()), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(Module1::Q[2], "-12 + 5 x (-3)");
  EXPECT_EQ(Module1::Q1[2], Dashed("-12 + 5 x (-3)"));
  EXPECT_TRUE(Module1::QPow1[2].isEmpty());
  EXPECT_TRUE(Module1::QPow2[2].isEmpty());
  EXPECT_EQ(Module1::Qp1Dist[2], 0);
}

// Bounds the redraw loop. The script holds the same sum MaxSumAttempts times, so each attempt
// repeats slot 1; the driver then gives up, sets Flag to 1 and reports NoMoreDifferent.
TEST_F(IntegerDriver, AfterMaxSumAttemptsRepeatsNoSumIsMade) {
  Module1::Q[1] = "7 x (-12)";
  Script draws;
  for (int i = 0; i < MaxSumAttempts; ++i) draws.Then(Product7x12());
  Run(2, 1, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u) << "exactly MaxSumAttempts attempts";
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::Flag, 1);
  EXPECT_TRUE(Module1::Q1[2].isEmpty()) << "no displayed text for a refused sum";
}

// A slot may still hold exponents from an earlier worksheet. A sum without powers must empty them,
// or they would be drawn beside the new text.
TEST_F(IntegerDriver, ReusedSlotShowsNoOldExponent) {
  Module1::QPow1[201] = "2";
  Module1::QPow2[201] = "3";
  Run(2, 0, Product23x5(), 201);
  EXPECT_EQ(Module1::Q[201], "-23 x 5");
  EXPECT_TRUE(Module1::QPow1[201].isEmpty());
  EXPECT_TRUE(Module1::QPow2[201].isEmpty());
}

// Levels outside 1 ... 3 must return before drawing or clearing, so the question, answer and
// exponent already in the slot survive.
TEST_F(IntegerDriver, UnknownTypeOfSumLeavesTheSlotUntouched) {
  for (int level : {0, 4, -1}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Module1::Ans1[1] = "kept";
    Module1::QPow1[1] = "2";
    // Preset to the opposite outcome, so that NotMade can only pass if the driver writes it.
    SetSumResult(SumResult::Made);
    ASSERT_NO_THROW(Run(level, 0, Script()));  // no draw at all
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::Ans1[1], "kept");
    EXPECT_EQ(Module1::QPow1[1], "2");
    EXPECT_TRUE(Module1::Q1[1].isEmpty());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  }
}

// Checks the two display steps without the driver. An exponent of 2 or more is replaced by one
// blank per character, caret included, so ^10 leaves three; ^0 and ^1 leave a single blank and no
// exponent text. The sdist strings hold the displayed text in front of each power, and their
// widths say where the small digits go.
TEST_F(IntegerDriver, ExponentsAreCutOutOfTheDisplayedText) {
  struct Case {
    QString question;
    QString q1, pow1, pow2, sdist1, sdist2;
  };
  const QString d = kDash;
  const std::vector<Case> cases = {
      {"(-4 + 1)^2 - (6 - 9)^3", "(" + d + "4 + 1)   " + d + " (6 " + d + " 9)  ", "2", "3",
       "(" + d + "4 + 1)", "(" + d + "4 + 1)   " + d + " (6 " + d + " 9)"},
      {"(3 - 8)^1 + 2", "(3 " + d + " 8)  + 2", "", "", "(3 " + d + " 8)", ""},
      {"(2 - 5)^0 + 1", "(2 " + d + " 5)  + 1", "", "", "(2 " + d + " 5)", ""},
      {"(-5)^2 - 7 + (-3)^1", "(" + d + "5)   " + d + " 7 + (" + d + "3) ", "2", "", "(" + d + "5)",
       "(" + d + "5)   " + d + " 7 + (" + d + "3)"},
      {"12^10 + 1", "12    + 1", "10", "", "12", ""},
      {"4^3 + 6 - (-2)^2", "4   + 6 " + d + " (" + d + "2)  ", "3", "2", "4",
       "4   + 6 " + d + " (" + d + "2)"},
  };
  // The expected offsets are measured in the same font and size as the driver's display, Times 12,
  // not written as fixed pixel counts.
  platform::MeasureGraphics times;
  times.TextFont = "Times";
  times.TextSize = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.toStdString());
    ClearWorksheet();
    Module1::Q[5] = c.question;
    // Several cases have no second exponent, so this old value must be emptied and not merely
    // overwritten.
    Module1::QPow2[5] = "stale";
    MakeDisplayedQuestion(5);
    // Has to follow MakeDisplayedQuestion(), which fills the strings whose widths are measured
    // here.
    MeasureExponentOffsets(5);
    EXPECT_EQ(Module1::Q[5], c.question) << "the question keeps its hyphens";
    EXPECT_EQ(Module1::Q1[5], c.q1);
    EXPECT_EQ(Module1::QPow1[5], c.pow1);
    EXPECT_EQ(Module1::QPow2[5], c.pow2);
    EXPECT_EQ(Module1::sdist1[5], c.sdist1);
    EXPECT_EQ(Module1::sdist2[5], c.sdist2);
    EXPECT_EQ(Module1::Qp1Dist[5], platform::ToInt(times.StringWidth(c.sdist1)));
    EXPECT_GT(Module1::Qp1Dist[5], 0);
    EXPECT_EQ(Module1::Qp2Dist[5],
              c.sdist2.isEmpty() ? 0 : platform::ToInt(times.StringWidth(c.sdist2)));
    // The second string begins with the whole of the first, so its offset must lie further right.
    // Without a second power the offset is 0 and there is nothing to compare.
    if (!c.sdist2.isEmpty()) {
      EXPECT_GT(Module1::Qp2Dist[5], Module1::Qp1Dist[5]);
    }
  }
}

// Without a caret MakeDisplayedQuestion() leaves QPow1 alone, while the strings before the powers
// and the offsets are reset. Callers that reuse a slot therefore have to empty the exponents
// first, as the driver is shown to do in ReusedSlotShowsNoOldExponent.
TEST_F(IntegerDriver, QuestionWithoutPowersKeepsItsExponentFields) {
  Module1::Q[3] = "-5 + (-7)";
  Module1::QPow1[3] = "9";
  Module1::sdist1[3] = "old";
  Module1::Qp1Dist[3] = 44;
  MakeDisplayedQuestion(3);
  MeasureExponentOffsets(3);
  EXPECT_EQ(Module1::Q1[3], Dashed("-5 + (-7)"));
  EXPECT_EQ(Module1::QPow1[3], "9");
  EXPECT_TRUE(Module1::sdist1[3].isEmpty());
  EXPECT_EQ(Module1::Qp1Dist[3], 0);
}

}  // namespace
