// What the two drivers do around their generators: types and menu rows they do not offer make
// nothing, a repeat is drawn again from a fresh choice with the fraction parts of the rejected
// attempt emptied and the inequality's sign kept, the answer's sign is reversed by the shared
// rule, and the raw one-line questions are tidied as both topics show them.

#include <stdexcept>

#include "EquationTest.h"
#include "generators/SumOptions.h"
#include "generators/equations/EquationParts.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace {

using namespace equations_test;
using generators::Options;

// Each row pairs a topic with a level or menu row for which its driver has to stop before it draws
// or writes anything.
TEST_F(EquationTest, ATypeOrMenuRowNotOfferedMakesNothing) {
  const struct {
    const char* name;
    int topic, level, menu;
  } kRows[] = {
      {"equations without a type", 5, 0, 0},     {"equations, a fourth type", 5, 4, 0},
      {"equations, Easy, row 2", 5, 1, 2},       {"equations, Average, row 2", 5, 2, 2},
      {"inequalities without a type", 9, 0, 0},  {"inequalities, Easy, row 2", 9, 1, 2},
      {"inequalities, Average, row 2", 9, 2, 2}, {"inequalities, Challenging, row 3", 9, 3, 3},
      {"inequalities, row -1", 9, 3, -1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    ClearWorksheet();
    PrepareSlot(1, row.topic);
    Module1::Level = row.level;
    Options().PopupMenu2 = row.menu;
    platform::ScriptedRandom none({});  // any draw fails the test
    platform::ScopedRandomSource scope(&none);
    // The result is preset to Made, so a NotMade read below must come from this driver call and
    // not from an earlier row.
    generators::SetSumResult(generators::SumResult::Made);
    EXPECT_NO_THROW(row.topic == 9 ? generators::GetSums9() : generators::GetSums5());
    EXPECT_EQ(generators::LastSumResult(), generators::SumResult::NotMade);
    // PrepareSlot has emptied slot 1, so any text found here was written by the driver during this
    // row.
    EXPECT_TRUE(Module1::Q1[1].isEmpty() && Module1::Q[1].isEmpty() && Module1::sd1[1].isEmpty() &&
                Module1::Ans1[1].isEmpty());
  }
}

// Row 2 makes nothing for equations at Easy and Average, as the test above shows, yet at level 3
// the same value must not stop the driver.
TEST_F(EquationTest, ChallengingEquationsDoNotReadTheHiddenFractionsMenu) {
  PrepareSlot(1, 5);
  Module1::Level = 3;
  Options().PopupMenu2 = 2;
  platform::SeedRandom(5);
  generators::GetSums5();
  EXPECT_EQ(generators::LastSumResult(), generators::SumResult::Made);
  EXPECT_FALSE(Module1::Ans1[1].isEmpty());
}

// Runs the driver of the topic at slot 2 on the script, sum 1 holding the key text `earlier`.
void RunAfter(const QString& earlier, int topic, int level, const Script& draws) {
  // The order matters: preparing slot 1 empties it, so the earlier key goes in afterwards, and
  // preparing slot 2 last leaves N at 2 with slot 1 untouched.
  ClearWorksheet();
  PrepareSlot(1, topic);
  Module1::Q1[1] = earlier;
  PrepareSlot(2, topic);
  Module1::Level = level;
  platform::ScriptedRandom script(draws.Draws());
  // Declared after the script, the scope ends first, while the script it points to still exists.
  platform::ScopedRandomSource scope(&script);
  // A logic_error leaving the driver becomes a failure with its text, so the checks after it still
  // run.
  try {
    topic == 9 ? generators::GetSums9() : generators::GetSums5();
  } catch (const std::logic_error& error) {
    ADD_FAILURE() << error.what();
  }
  // The script holds the draws of both attempts; had the first been accepted, those of the second
  // would remain here.
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_EQ(generators::LastSumResult(), generators::SumResult::Made);
  EXPECT_EQ(Module1::Flag, 0);
}

TEST_F(EquationTest, ARepeatedFractionSumLeavesNothingOfItsLayout) {
  // A first attempt 5 + x/3 = -7 repeats sum 1; the second is a plain-text equation.
  const Script fractionSecond = Script()
                                    .Unit(0.7)
                                    .Mag(3, 8, 2)
                                    .Then(SignedMag(5, 11, 1))
                                    .Then(Whole(7, 99, 1))
                                    .Neg(true)
                                    .Unit(0.5);
  // The draws give the root 2, the coefficients 3 and 2 and the constant 4. The 7 has no draw of
  // its own: 3*2 + 4 = 10 must equal 2(7 - 2).
  const Script plain = Script()
                           .Unit(0.3)
                           .Then(SignedMag(2, 19, 1))
                           .Mag(3, 11, 1)
                           .Mag(2, 11, 1)
                           .Then(SignedMag(4, 19, 1))
                           .Neg(false)
                           .Neg(false)
                           .Unit(0.3);
  RunAfter("5 + x/3 = -7", 5, 2, Script(fractionSecond).Then(plain));
  EXPECT_EQ(Module1::Q[2], "3x + 4 = 2(7 – x)");
  // V1 is "1" on a fraction sum, and Bf1, Bf2, dp1str and dist1 describe its stacked fraction, so
  // a value left over from the first attempt would contradict the plain text now in Q.
  EXPECT_EQ(Module1::V1[2], "");
  EXPECT_EQ(Module1::Bf1[2], "");
  EXPECT_EQ(Module1::Bf2[2], "");
  EXPECT_EQ(Module1::dp1str[2], "");
  EXPECT_EQ(Module1::dist1[2], 0);
  EXPECT_EQ(Module1::Ans1[2], "2");
}

TEST_F(EquationTest, ARepeatedFractionEqualsFractionIsReset) {
  // The rejected attempt has the root 3, where (3 + 7)/5 and (3 + 11)/7 are both 2.
  const Script fourth = LevelThree(3, kWhole, 2, 2, 1, 1, 1, 1)
                            .Unit(0.75)
                            .Then(Seed(1, 4))
                            .Unit(0.7)
                            .Mag(5, 10, 2)
                            .Mag(2, 2, 1)
                            .Mag(7, 10, 2);
  // With x = 20 the left side is 6*55 - 80 + 9 = 259. The second bracket factor, 2, is drawn too
  // but does not appear in this form.
  const Script whole = LevelThree(20, kWhole, 6, 2, 3, -5, -4, 9).Unit(0.1);
  RunAfter("(x + 7)/5=(x +  11)/7", 5, 3, Script(fourth).Then(whole));
  EXPECT_EQ(Module1::Q[2], "6(3x – 5) – 4x + 9 = 259");
  EXPECT_EQ(Module1::Fourth[2], 0);
  EXPECT_EQ(Module1::Af1[2], "");
  EXPECT_EQ(Module1::Cf2[2], "");
  EXPECT_EQ(Module1::dist2[2], 0);
  EXPECT_EQ(Module1::dp2str[2], "");
  EXPECT_EQ(Module1::V1[2], "");
}

TEST_F(EquationTest, ARepeatedInequalityKeepsItsSign) {
  // Both attempts are L5Level1Sums at Easy "Without Fractions"; the sign is drawn once.
  const auto easy = [](int x, int a, int b) {
    // The arguments are the root, the coefficient and the constant: easy(2, 3, 5) leads to 3*2 + 5
    // = 11 on the right, and easy(2, 3, 7) to 13.
    return Whole(x, 19, 1).Neg(false).Then(Whole(a, 11, 1)).Mag(b, 11, 1).Neg(false).Neg(false);
  };
  Options().PopupMenu2 = 1;
  RunAfter("3x + 5 > 11", 9, 1, Script().Range(1, 4, 2).Then(easy(2, 3, 5)).Then(easy(2, 3, 7)));
  EXPECT_EQ(Module1::Q[2], "3x + 7 > 13");
  EXPECT_EQ(Module1::sd1[2], ">");
  // The coefficient 3 is positive, so the answer keeps the question's sign.
  EXPECT_EQ(Module1::sd2[2], ">");
}

TEST_F(EquationTest, TheAnswersSignIsTheQuestionsReversed) {
  const struct {
    QString question, answer;
  } kRows[] = {{"<", ">"}, {">", "<"}, {"#", "^"}, {"^", "#"}, {"", "kept"}, {"=", "kept"}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.question.toStdString());
    Module1::N = 5;
    // Slots 4 and 6 get the same signs as slot 5, so a change outside slot N would show.
    for (int i = 4; i <= 6; ++i) {
      Module1::sd1[i] = row.question;
      Module1::sd2[i] = "kept";
    }
    generators::FindAnswerSign();
    // Reversing sd2 in place would pass after one call but not after two: "<" would give ">" and
    // then "<" again. The result has to be derived from sd1 each time.
    generators::FindAnswerSign();  // the question's sign is left as it was
    EXPECT_EQ(Module1::sd2[5], row.answer);
    EXPECT_EQ(Module1::sd1[5], row.question);
    EXPECT_EQ(Module1::sd2[4], "kept");
    EXPECT_EQ(Module1::sd2[6], "kept");
  }
}

TEST_F(EquationTest, RawQuestionsAreTidiedAsTheTopicsShowThem) {
  // A coefficient of 1 is dropped only where it is the whole number, so 1x becomes x while 11x and
  // 21x stay. A minus between terms gets a blank on both sides, but one that opens a side stays
  // tight, as in "= –10".
  const struct {
    const char* raw;
    const char* relation;
    const char* shown;
  } kRows[] = {
      {"3x +4 =2(7 -1x)", "=", "3x + 4 = 2(7 – x)"},
      {"1x -4 =-10", "=", "x – 4 = –10"},
      {"-1x +5 =6", "=", "–x + 5 = 6"},
      {"5 -1x >-7", ">", "5 – x > –7"},
      {"11x +21x #1", "#", "11x + 21x # 1"},
      {"3(1x +5) -2(7 +1x) ^-12.8", "^", "3(x + 5) – 2(7 + x) ^ –12.8"},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(generators::equations::TidyRawQuestion(row.raw, row.relation), row.shown) << row.raw;
}

}  // namespace
