// Worked pairs of simultaneous equations made from scripted draws, through the topic-6 driver:
// the draws are consumed in the order the generators make them, and the stored equations,
// coefficients and answers match.

#include <cstdlib>

#include "generators/Duplicate.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

// Expected equations can be typed with hyphens. A leading minus becomes an en dash too, unlike the
// answers, which Expect compares with their hyphen as typed.
QString Dashed(QString s) { return s.replace('-', QChar(0x2013)); }

class SimultaneousExamples : public GeneratorTest {
 protected:
  // The script is held in a member because Expect reads its remaining count after the guard, local
  // to this call, has gone.
  void Run(int level, const Script& draws, int n = 1) {
    Module1::Level = level;
    Module1::N = n;
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums6();
  }
  // Checks the sum last run. An unused draw fails it, so a matching text reached through the wrong
  // branch is noticed.
  void Expect(const QString& first, const QString& second, const QString& x, const QString& y,
              int n = 1) {
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[n], Dashed(first));
    EXPECT_EQ(Module1::Q1[n], Dashed(second));
    EXPECT_EQ(Module1::Ans1[n], x);
    EXPECT_EQ(Module1::Ans2[n], y);
    EXPECT_EQ(Module1::V1[n], "x");
    EXPECT_EQ(Module1::Flag, 0);
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

// --- Average: x, y, a1 (negated below 0.2), b1, then the band of the second equation.
Script Average(int x, int y, int a1, int b1) {
  // Magnitudes come before signs, and the solution before the coefficients, since the right-hand
  // sides follow from them: x = 3, y = -2 with 2 and 5 gives 6 - 10 = -4.
  return Script()
      .Mag(std::abs(x), 9, 1)
      .Neg(x < 0)
      .Mag(std::abs(y), 9, 1)
      .Neg(y < 0)
      .Mag(std::abs(a1), 7, 1)
      .Neg(a1 < 0, 0.2)
      .Mag(std::abs(b1), 7, 1)
      .Neg(b1 < 0);
}

TEST_F(SimultaneousExamples, Average) {
  struct Row {
    const char* name;
    Script draws;
    QString first, second, x, y;
    double a1, b1, a2, b2;
  };
  // The unit draw picks how the second equation is formed: 0.1 sets a2 to 1, 0.41 copies -a1, 0.6
  // sets b2 to 1, 0.9 copies -b1, and exactly 0.5 draws both. Adjustments follow. With a1 = 6, b1
  // = 8 shares a factor, as do 9 and 10, so 11 is used. With 2 and -3, the second pair -2 and 3 is
  // proportional; 4 would share a factor with -2, so b2 ends at 5. In the last row b2 goes from -1
  // to 1, as 0 would lose the y term.
  const std::vector<Row> rows = {
      {"band 2 copies -a1", Average(3, -2, 2, 5).Unit(0.41).Mag(3, 7, 1), "2x + 5y = -4",
       "-2x + 3y = -12", "3", "-2", 2, 5, -2, 3},
      {"a coefficient 1 is not written; band 3", Average(-4, 1, 1, -3).Unit(0.6).Mag(5, 7, 1),
       "x - 3y = -7", "5x + y = -19", "-4", "1", 1, -3, 5, 1},
      {"b1 raised past shared factors to 11", Average(1, 1, 6, 8).Unit(0.1).Mag(2, 7, 1),
       "6x + 11y = 17", "x + 2y = 3", "1", "1", 6, 11, 1, 2},
      {"a proportional second equation, then a shared factor",
       Average(1, 1, 2, -3).Unit(0.41).Mag(3, 7, 1), "2x - 3y = -1", "-2x + 5y = 3", "1", "1", 2,
       -3, -2, 5},
      {"band 4 copies -b1", Average(2, -1, 3, 4).Unit(0.9).Mag(5, 7, 1), "3x + 4y = 2",
       "5x - 4y = 14", "2", "-1", 3, 4, 5, -4},
      {"a band edge draws both coefficients",
       Average(1, -1, 3, 4).Unit(0.5).Mag(2, 7, 1).Mag(7, 7, 1), "3x + 4y = -1", "2x + 7y = -5",
       "1", "-1", 3, 4, 2, 7},
      {"-1 coefficients, right-hand side 0", Average(-1, -1, -1, 1).Unit(0.9).Mag(1, 7, 1),
       "-x + y = 0", "x + y = -2", "-1", "-1", -1, 1, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClearWorksheet();
    ASSERT_NO_THROW(Run(1, r.draws));
    Expect(r.first, r.second, r.x, r.y);
    EXPECT_EQ(Module1::A1d[1], r.a1);
    EXPECT_EQ(Module1::B1[1], r.b1);
    EXPECT_EQ(Module1::A2d[1], r.a2);
    EXPECT_EQ(Module1::B2[1], r.b2);
  }
}

TEST_F(SimultaneousExamples, ARepeatedPairInEitherOrderDrawsOnlyTheSecondEquationAgain) {
  // Sum 1 holds the pair of the first example in swapped order, with en dashes.
  Module1::Q[1] = Dashed("-2x + 3y = -12");
  Module1::Q1[1] = Dashed("2x + 5y = -4");
  // The first try rebuilds the planted pair. Only a band and a coefficient are scripted after it,
  // so the solution and first equation must be kept: 3 + 2 * -2 gives the new right-hand side -1.
  Run(1, Average(3, -2, 2, 5).Unit(0.41).Mag(3, 7, 1).Unit(0.1).Mag(2, 7, 1), 2);
  Expect("2x + 5y = -4", "x + 2y = -1", "3", "-2", 2);
}

TEST_F(SimultaneousExamples, EveryRepeatStopsAtTheBound) {
  Module1::Q[1] = Dashed("2x + 5y = -4");
  Module1::Q1[1] = Dashed("-2x + 3y = -12");
  Script draws = Average(3, -2, 2, 5);
  // Each try yields the same second equation. The script's length comes from MaxSumAttempts, so an
  // empty script at the end shows that exactly this many tries were made before giving up.
  for (int i = 0; i < MaxSumAttempts; ++i) draws.Unit(0.41).Mag(3, 7, 1);
  Run(1, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
}

// Levels 0 and 3 lie on either side of the two in use. Besides the kept question, V1 must stay
// empty, as a made sum sets it to "x".
TEST_F(SimultaneousExamples, OtherLevelsMakeNothing) {
  for (int level : {0, 3}) {
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Run(level, Script());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::V1[1], "");
  }
}

// --- Challenging: x0 with its sign and the offset draw, the same for y, k and r; then the
// coefficients as the table of the solutions' kinds asks.
Script Solutions(int x0, double rx, int y0, double ry) {
  // The offset draw decides whether a solution is whole. In the rows below 0.5 leaves it as drawn,
  // 0.03 takes away 0.8, 0.01 takes 0.5, 0.06 takes 0.75 and 0.09 takes 0.25. So x0 = -3 with 0.03
  // becomes -3.80, and 2 with 0.09 becomes 1.75.
  return Script()
      .Mag(std::abs(x0), 14, 1)
      .Neg(x0 < 0)
      .Unit(rx)
      .Mag(std::abs(y0), 14, 1)
      .Neg(y0 < 0)
      .Unit(ry);
}
// A coefficient j drawn as Round(Rnd*k + 1) and negated below the given chance.
Script J(int v, double chance, double k = 9) {
  return Script().Mag(std::abs(v), k, 1).Neg(v < 0, chance);
}

TEST_F(SimultaneousExamples, Challenging) {
  struct Row {
    const char* name;
    Script draws;
    QString first, second, x, y;
  };
  // Fractional solutions get coefficients that keep the right-hand side whole: for -3.80 and 1.75
  // the draws 2 and 3 become 2 * 5 and 3 * 4, so 10x + 12y = -38 + 21 = -17. In the second row 10x
  // + 8y = 30 is halved to 5x + 4y = 15. In the row compared in tenths, 3 and 10 are parallel to
  // 0.9 and 3 because 0.9 * 10 = 3 * 3; raising 3 to 4 brings a factor shared with 10, and the
  // pair ends as 4 and 11.
  const std::vector<Row> rows = {
      {"fifths and quarters",
       Solutions(-3, 0.03, 2, 0.09)
           .Mag(4, 9, 1)
           .Unit(0.5)
           .Mag(2, 5, 1)
           .Mag(3, 7, 1)
           .Mag(1, 5, 1)
           .Mag(2, 7, 1),
       "10x + 12y = -17", "5x + 8y = -5", "-3.80", "1.75"},
      {"neither whole, reduced by a common factor",
       Solutions(2, 0.03, 3, 0.06)
           .Mag(4, 9, 1)
           .Unit(0.5)
           .Mag(2, 5, 1)
           .Mag(2, 7, 1)
           .Mag(3, 5, 1)
           .Mag(1, 7, 1),
       "5x + 4y = 15", "15x + 4y = 27", "1.20", "2.25"},
      {"both whole, y's coefficient raised",
       Solutions(3, 0.5, 1, 0.5)
           .Mag(2, 9, 1)
           .Unit(0.5)
           .Neg(false, 0.2)
           .Then(J(4, 0.5))
           .Then(J(1, 0.2))
           .Then(J(3, 0.2)),
       "2x + 5y = 11", "x + 3y = 6", "3", "1"},
      {"a parallel second equation, x's coefficient raised",
       Solutions(1, 0.5, 1, 0.5)
           .Mag(2, 9, 1)
           .Unit(0.5)
           .Neg(false, 0.2)
           .Then(J(3, 0.5))
           .Then(J(4, 0.2))
           .Then(J(6, 0.2)),
       "2x + 3y = 5", "5x + 6y = 11", "1", "1"},
      {"a solution ending in 5 gets no matching coefficient",
       Solutions(3, 0.01, 3, 0.5)
           .Mag(3, 9, 1)
           .Unit(0.5)
           .Neg(false, 0.2)
           .Then(J(2, 0.5))
           .Then(J(5, 0.2, 11))
           .Then(J(-1, 0.5)),
       "3x + 2y = 13.5", "5x - y = 9.5", "2.50", "3"},
      {"tenths",
       Solutions(4, 0.5, -2, 0.5)
           .Mag(3, 9, 1)
           .Unit(0.05)
           .Neg(false, 0.2)
           .Mag(7, 9, 1)
           .Unit(0.5)
           .Then(J(1, 0.2))
           .Then(J(2, 0.2)),
       "0.3x + 7y = -12.8", "x + 2y = 0", "4", "-2"},
      {"tenths in y too, negated",
       Solutions(4, 0.5, -2, 0.5)
           .Mag(3, 9, 1)
           .Unit(0.05)
           .Neg(true, 0.2)
           .Mag(7, 9, 1)
           .Unit(0.1)
           .Neg(true)
           .Then(J(1, 0.2))
           .Then(J(2, 0.2)),
       "-0.3x - 0.7y = 0.2", "x + 2y = 0", "4", "-2"},
      {"parallel only when compared in tenths",
       Solutions(1, 0.5, 1, 0.5)
           .Mag(9, 9, 1)
           .Unit(0.05)
           .Neg(false, 0.2)
           .Mag(3, 9, 1)
           .Unit(0.5)
           .Then(J(3, 0.2))
           .Then(J(10, 0.2)),
       "0.9x + 3y = 3.9", "4x + 11y = 15", "1", "1"},
      {"the parallel adjustment steps over 0",
       Solutions(2, 0.03, 3, 0.5)
           .Mag(4, 9, 1)
           .Unit(0.5)
           .Mag(1, 5, 1)
           .Then(J(-1, 0.5))
           .Mag(1, 5, 1)
           .Then(J(-1, 0.5)),
       "5x - y = 3", "5x + y = 9", "1.20", "3"},
      {"a positive decimal x below its whole number",
       Solutions(1, 0.03, 4, 0.5)
           .Mag(4, 9, 1)
           .Unit(0.5)
           .Mag(1, 5, 1)
           .Then(J(2, 0.5))
           .Mag(2, 5, 1)
           .Then(J(1, 0.5)),
       "5x + 2y = 9", "10x + y = 6", ".20", "4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row writes sum 1, so the one before it has to be cleared away first.
    ClearWorksheet();
    ASSERT_NO_THROW(Run(2, r.draws));
    Expect(r.first, r.second, r.x, r.y);
  }
}

TEST_F(SimultaneousExamples, ACommaSeparatorIsWrittenInEquationsAndAnswers) {
  // The number separators and DecPt are separate global settings, and the test switches both. The
  // first run shows the comma in an equation, the second in the answers.
  platform::SetNumberSeparators(",", ".");
  Module1::DecPt = ",";
  Run(2, Solutions(4, 0.5, -2, 0.5)
             .Mag(3, 9, 1)
             .Unit(0.05)
             .Neg(false, 0.2)
             .Mag(7, 9, 1)
             .Unit(0.5)
             .Then(J(1, 0.2))
             .Then(J(2, 0.2)));
  Expect("0,3x + 7y = -12,8", "x + 2y = 0", "4", "-2");
  ClearWorksheet();
  Run(2, Solutions(-3, 0.03, 2, 0.09)
             .Mag(4, 9, 1)
             .Unit(0.5)
             .Mag(2, 5, 1)
             .Mag(3, 7, 1)
             .Mag(1, 5, 1)
             .Mag(2, 7, 1));
  Expect("10x + 12y = -17", "5x + 8y = -5", "-3,80", "1,75");
  // Later tests expect the point again. The checks in Expect do not end the test when they fail,
  // so a mismatch above still leads to this reset.
  platform::ResetNumberSeparators();
  Module1::DecPt = ".";
}

}  // namespace
