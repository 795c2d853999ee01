// The topic driver: which sub-generator each type of sum runs for each value of its draw, no
// sum for a type the topic lacks, a repeat drawn again with its whole part emptied, 200 presses
// of every type giving 200 different sums, and a worksheet that saves and reopens unchanged.

#include <QSet>

#include "AlgFracFixture.h"
#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/support/SaveAndReopen.h"
#include "model/Module1.h"

namespace {

using namespace algfrac_test;
using namespace generators;

// Draws that each sub-generator consumes to the last; a wrong sub-generator fails on its first
// draw after the letter, since no two of them draw the same ranges.
Script SingleTerms() {
  return Script()
      .Range(97, 122, 'a')
      .Range(1, 2, 1)
      .Range(1, 12, 3)
      .Range(2, 12, 4)
      .Range(1, 12, 1)
      .Range(2, 12, 6)
      .Range(1, 2, 1);
}
Script Binomials(int largestB) {
  return Script()
      .Range(97, 122, 'x')
      .Range(1, 2, 1)
      .Range(1, 12, 2)
      .Range(2, 12, 4)
      .Range(1, largestB, 3)
      .Range(1, 12, 1)
      .Range(2, 12, 6)
      .Range(1, largestB, 1)
      .Range(0, 1, 1)
      .Range(0, 1, 0);
}
Script Monomials(int pattern) {
  return Script()
      .Range(97, 122, 'p')
      .Range(1, 12, 3)
      .Range(2, 12, 4)
      .Range(pattern == 0 ? 1 : 2, 12, pattern == 0 ? 2 : 9)
      .Range(pattern == 0 ? 2 : 1, 12, pattern == 0 ? 9 : 2)
      .Range(1, 8, pattern == 0 ? 1 : pattern);
}
Script LetterFactor() {
  return Script()
      .Range(97, 122, 'r')
      .Range(1, 5, 3)
      .Range(1, 2, 1)
      .Range(1, 12, 2)
      .Range(2, 12, 4)
      .Range(1, 12, 3)
      .Range(1, 12, 3)
      .Range(2, 5, 2)
      .Range(1, 12, 6)
      .Range(0, 1, 1)
      .Range(0, 1, 1)
      .Range(0, 1, 0);
}
Script Reversed() {
  return Script()
      .Range(97, 122, 'y')
      .Range(1, 2, 1)
      .Range(1, 12, 3)
      .Range(2, 12, 4)
      .Range(1, 12, 5)
      .Range(1, 12, 4)
      .Range(2, 5, 2)
      .Range(1, 12, 6)
      .Range(0, 1, 1)
      .Range(0, 1, 0);
}
Script BinomialFractions() {
  return Script()
      .Range(97, 122, 'y')
      .Range(1, 2, 1)
      .Range(1, 12, 2)
      .Range(2, 12, 3)
      .Range(1, 12, 4)
      .Range(1, 12, 4)
      .Range(2, 5, 3)
      .Range(1, 12, 2)
      .Range(1, 12, 6)
      .Range(0, 1, 1)
      .Range(0, 1, 0)
      .Range(0, 1, 1)
      .Range(1, 5, 2)
      .Range(0, 1, 0);
}

// The key each script gives.
const QString kSingleTerms = "3a/4+a/6";
const QString kNumerators = "2x + 3/4+x - 1/6";
const QString kDenominators = "4/2x + 3+6/x - 1";
const QString kProduct = "3p/4qx2/9p";
const QString kQuotient = "3p/4\u00F72p/9";
const QString kLetterFactor = "2r + 3/4stx3rs + 6s/4r + 6";
const QString kReversed = "3y - 5/4x4y + 7/10 - 6y";
const QString kBinomialFractions = "2y + 4/3y - 6x4y + 2/6y + 12";

class AlgFracDriver : public AlgFracTest {
 protected:
  void Press(int level, const Script& draws, int n = 1) {
    Module1::Level = level;
    Module1::N = n;
    Module1::Topic[n] = 10;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    GetSums910();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  }
};

TEST_F(AlgFracDriver, TypeAndDrawChooseTheSubGenerator) {
  struct Case {
    int level, range, value;
    Script draws;
    QString key;
  };
  const Case cases[] = {
      {1, 3, 1, SingleTerms(), kSingleTerms},
      {1, 3, 2, Binomials(12), kNumerators},
      {1, 3, 3, Binomials(10), kDenominators},
      {2, 5, 1, Monomials(0), kProduct},
      {2, 5, 2, Monomials(2), kQuotient},
      {2, 5, 3, LetterFactor(), kLetterFactor},
      {2, 5, 4, Reversed(), kReversed},
      {2, 5, 5, BinomialFractions(), kBinomialFractions},
      {3, 11, 1, SingleTerms(), kSingleTerms},
      {3, 11, 2, Binomials(12), kNumerators},
      {3, 11, 3, Binomials(10), kDenominators},
      {3, 11, 4, Binomials(10), kDenominators},
      {3, 11, 5, Monomials(0), kProduct},
      {3, 11, 6, Monomials(2), kQuotient},
      {3, 11, 7, LetterFactor(), kLetterFactor},
      {3, 11, 8, LetterFactor(), kLetterFactor},
      {3, 11, 9, Reversed(), kReversed},
      {3, 11, 10, BinomialFractions(), kBinomialFractions},
      {3, 11, 11, BinomialFractions(), kBinomialFractions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("level %1, draw %2").arg(c.level).arg(c.value).toStdString());
    ClearWorksheet();
    Press(c.level, Script().Range(1, c.range, c.value).Then(c.draws));
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[1], c.key);
    EXPECT_EQ(Module1::Flag, 0);
  }
}

TEST_F(AlgFracDriver, ATypeTheTopicLacksMakesNothing) {
  for (int level : {0, 4, 5}) {
    SCOPED_TRACE(level);
    Module1::Q1[1] = "kept";
    SetSumResult(SumResult::Made);
    Press(level, Script());  // any draw would fail the empty script
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(Module1::Q1[1], "kept");
  }
}

TEST_F(AlgFracDriver, ARepeatIsDrawnAgainWithItsWholePartEmptied) {
  Press(2, Script().Range(1, 5, 2).Then(Monomials(2)));
  ASSERT_EQ(Module1::tq1[1], "3");  // 27/8 as a mixed number
  // Sum 2 repeats sum 1 (and writes its whole part), then another kind is drawn.
  Press(2, Script().Range(1, 5, 2).Then(Monomials(2)).Range(1, 5, 1).Then(Monomials(0)), 2);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Q1[2], kProduct);
  EXPECT_EQ(Module1::tq1[2], "");
  EXPECT_EQ(Module1::Flag, 0);
}

TEST_F(AlgFracDriver, AnOldWholePartInTheSlotIsEmptied) {
  Module1::tq1[1] = "7";  // left by a candidate the replace window discarded
  Press(1, Script().Range(1, 3, 1).Then(SingleTerms()));
  EXPECT_EQ(Module1::tq1[1], "");
}

TEST_F(AlgFracDriver, TwoHundredPressesGiveTwoHundredDifferentSumsThatReopenUnchanged) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(7001 + level);
    Module1::Level = level;
    QSet<QString> keys;
    while (Module1::N < Module1::kMaxSums) {
      PrepareNextSlot(10);
      GetSums910();
      ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
      keys.insert(Module1::Q1[Module1::N]);
    }
    EXPECT_EQ(keys.size(), Module1::kMaxSums);

    ASSERT_NO_FATAL_FAILURE(ExpectSavedAndReopenedUnchanged());
  }
}

}  // namespace
