// The Fractions driver: which generator each draw of each type and level runs, the Basic level's
// instruction phrases, the copy of the question that the preview draws, the slot left alone for
// a type or level the topic lacks, and the redraw of a repeated question with its bound.

#include <utility>
#include <vector>

#include "DrawScript.h"
#include "generators/Duplicate.h"
#include "generators/fractions/Fractions.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;
using fraction_tests::DrawScript;

using Generator = void (*)();

// The sum a run leaves in slot 1.
std::pair<QString, QString> MadeSum() { return {Module1::Q[1], Module1::Ans1[1]}; }

class FractionDriver : public GeneratorTest {
 protected:
  // Runs the driver for slot 1 with the given first draws, the rest seeded.
  std::pair<QString, QString> Driven(int row, int level, const QString& first, unsigned seed) {
    ClearWorksheet();
    Options().PopupMenu4 = row;
    Module1::Level = level;
    Module1::N = 1;
    DrawScript script(first);
    script.ThenSeeded(seed);
    platform::ScopedRandomSource scoped(&script);
    GetSums911();
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_TRUE(script.Done()) << script.Report();
    return MadeSum();
  }
  // Runs one generator for slot 1 on the same seeded draws.
  std::pair<QString, QString> Direct(Generator g, unsigned seed) {
    ClearWorksheet();
    Module1::N = 1;
    DrawScript script{QString()};
    script.ThenSeeded(seed);
    platform::ScopedRandomSource scoped(&script);
    g();
    return MadeSum();
  }
};

// Each type and level's generators in the order of the driver's draw, with how many of its
// values take each.
struct Dispatch {
  const char* name;
  int row, level;
  std::vector<std::pair<Generator, int>> picks;
};

const std::vector<Dispatch>& Dispatches() {
  static const std::vector<Dispatch> table = {
      {"Advanced add/subtract", 0, 1, {{AdvanceAdd, 1}, {AdvanceSubtr, 1}}},
      {"Advanced multiply/divide", 0, 2, {{AdvanceMulti, 1}, {AdvanceDivide, 1}}},
      {"Advanced miscellaneous",
       0,
       3,
       {{AdvanceAdd, 1},
        {AdvanceSubtr, 1},
        {AdvanceMulti, 1},
        {AdvanceDivide, 1},
        {AdvMiscMultiAdd, 5},
        {AdvMiscMultiSub, 5},
        {AdvMiscDivAdd, 5},
        {AdvMiscDivSub, 6}}},
      {"Average add/subtract", 1, 1, {{AddSubtract1, 1}, {AddSubtract2, 2}}},
      {"Average multiply/divide", 1, 2, {{MultiDivide1, 1}, {MultiDivide2, 2}}},
      {"Average miscellaneous",
       1,
       3,
       {{AddSubtract1, 1},
        {AddSubtract2, 2},
        {MultiDivide1, 1},
        {MultiDivide2, 2},
        {MiscMultiply, 4},
        {MiscDivide, 4},
        {MiscBracketAdd, 4},
        {MiscBracketSubt, 4}}},
      {"Easy add/subtract", 2, 1, {{EzAddSubtract1, 1}, {EzAddSubtract2, 2}}},
      {"Easy multiply/divide", 2, 2, {{EzMultiDivide1, 1}, {EzMultiDivide2, 2}}},
      {"Easy miscellaneous",
       2,
       3,
       {{EzAddSubtract1, 1},
        {EzAddSubtract2, 2},
        {EzMultiDivide1, 1},
        {EzMultiDivide2, 2},
        {EzMiscMultiply, 4},
        {EzMiscDivide, 5}}},
  };
  return table;
}

TEST_F(FractionDriver, EveryDrawValueRunsItsGenerator) {
  for (const Dispatch& d : Dispatches()) {
    int total = 0;
    for (const auto& pick : d.picks) total += pick.second;
    int value = 0;
    for (const auto& [generator, count] : d.picks) {
      for (int k = 0; k < count; ++k) {
        ++value;
        SCOPED_TRACE(std::string(d.name) + ", draw " + std::to_string(value));
        // The driver's draw bounds are checked by the script; the generator's sum must be the
        // one it makes on the same later draws, for two different seeds.
        for (unsigned seed : {11u, 4242u}) {
          const QString first = QString("%1[1..%2]").arg(value).arg(total);
          EXPECT_EQ(Driven(d.row, d.level, first, seed), Direct(generator, seed));
        }
      }
    }
  }
}

TEST_F(FractionDriver, BasicTypesDrawNothingThemselvesAndWriteTheirPhrase) {
  const struct {
    int level;
    Generator generator;
    const char* phrase;
  } rows[] = {{1, EquivalentFractions, "Reduce to lowest terms "},
              {2, ToMixedNos, "Express as a mixed number "},
              {3, ImpropFractions, "Express as an improper fraction "}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.phrase);
    const auto driven = Driven(3, r.level, QString(), 77);
    EXPECT_EQ(Module1::sd1[1], QString::fromUtf8(r.phrase));
    EXPECT_EQ(Module1::Q1[1], Module1::Q[1]);
    EXPECT_EQ(driven, Direct(r.generator, 77));
  }
}

TEST_F(FractionDriver, OtherLevelsLeaveThePhraseAsHandedOverAndCopyTheQuestion) {
  for (int row = 0; row <= 2; ++row) {
    for (int level = 1; level <= 3; ++level) {
      ClearWorksheet();
      Options().PopupMenu4 = row;
      Module1::Level = level;
      Module1::N = 1;
      Module1::sd1[1] = "kept";
      platform::SeedRandom(row * 10 + level);
      GetSums911();
      EXPECT_EQ(LastSumResult(), SumResult::Made);
      EXPECT_EQ(Module1::sd1[1], "kept");
      EXPECT_FALSE(Module1::Q[1].isEmpty());
      EXPECT_EQ(Module1::Q1[1], Module1::Q[1]);
    }
  }
}

TEST_F(FractionDriver, ATypeOrLevelTheTopicLacksMakesNothing) {
  const struct { int row, level; } cases[] = {{1, 0}, {1, 4}, {-1, 1}, {4, 1}, {0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("row %1 level %2").arg(c.row).arg(c.level).toStdString());
    ClearWorksheet();
    Options().PopupMenu4 = c.row;
    Module1::Level = c.level;
    Module1::N = 1;
    Module1::Q[1] = "old";
    Module1::sd1[1] = "old phrase";
    DrawScript script{QString()};  // any draw at all fails
    platform::ScopedRandomSource scoped(&script);
    SetSumResult(SumResult::Made);
    GetSums911();
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_TRUE(script.Done()) << script.Report();
    EXPECT_EQ(Module1::Q[1], "old");
    EXPECT_EQ(Module1::sd1[1], "old phrase");
    EXPECT_TRUE(Module1::Q1[1].isEmpty());
    EXPECT_TRUE(Module1::Ans1[1].isEmpty());
  }
}

TEST_F(FractionDriver, ARepeatedQuestionIsMadeAgainWithTheGeneratorChosenAfresh) {
  // Sum 1, of another topic, has the question the first attempt makes.
  Module1::Topic[1] = 12;
  Module1::Q[1] = "/1/4 + /1/3";
  Module1::N = 2;
  Options().PopupMenu4 = 2;
  Module1::Level = 3;
  // Attempt 1: EzAddSubtract1 makes /1/4 + /1/3 again; attempt 2: EzMultiDivide1.
  DrawScript script("1[1..15]; 4, 1, 6, 2, 0; 4[1..15]; 4, 1, 0, 0, 5, 2");
  platform::ScopedRandomSource scoped(&script);
  GetSums911();
  EXPECT_TRUE(script.Done()) << script.Report();
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(Module1::Q[2], "/1/4 x /2/5");
  EXPECT_EQ(Module1::Ans1[2], "/1/10");
  EXPECT_EQ(Module1::Q1[2], "/1/4 x /2/5");
}

TEST_F(FractionDriver, QuestionsInAnotherOrderAreDifferentSums) {
  Module1::Q[1] = "3/1/4 + 2/5/6";
  Module1::N = 2;
  Options().PopupMenu4 = 1;
  Module1::Level = 1;
  DrawScript script("1[1..3]; 2, 6, 5, 3, 4, 1, 0");
  platform::ScopedRandomSource scoped(&script);
  GetSums911();
  EXPECT_TRUE(script.Done()) << script.Report();
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Q[2], "2/5/6 + 3/1/4");
}

TEST_F(FractionDriver, AQuestionThatAlwaysRepeatsStopsAfterTheLastAttempt) {
  Module1::Q[1] = "7/3/4";
  Module1::N = 2;
  Options().PopupMenu4 = 3;
  Module1::Level = 3;
  DrawScript script("7, 4, 3");
  script.Cycling();
  platform::ScopedRandomSource scoped(&script);
  GetSums911();
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(script.Drawn(), std::size_t(3 * MaxSumAttempts));
  EXPECT_TRUE(Module1::Q1[2].isEmpty()) << "no copy of a question that was not accepted";
}

}  // namespace
