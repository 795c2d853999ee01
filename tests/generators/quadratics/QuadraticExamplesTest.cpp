// Worked quadratic equations made from scripted draws, through the topic-7 driver: the choice
// of the leading coefficient, the factors' constants and the variations, the question forms with
// the anchor of the raised "2", the roots as answers, and the repeat test.

#include <cmath>
#include <cstdlib>

#include "EquationReader.h"
#include "generators/Duplicate.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

// Lets a text be typed with plain hyphens where the worksheet holds en dashes; s is a copy, so the
// caller's text is unchanged.
QString Dashed(QString s) { return s.replace('-', QChar(0x2013)); }

// The factors' constants m (1 ... 12) and n (2 ... 13), each after its sign draw, then t.
Script Factors(int m, int n, double t) {
  // With x + m and x + n as factors the roots are -m and -n: Factors(2, -5, 0.5) stands for x^2 -
  // 3x - 10 with roots -2 and 5. The sign is scripted before the magnitude here, the reverse of
  // Coefficient, and the order matters because draws are consumed in sequence.
  return Script().Neg(m < 0).Mag(std::abs(m), 11, 1).Neg(n < 0).Mag(std::abs(n), 11, 2).Unit(t);
}
// A coefficient of the formula type: 1 ... 100, negated below the chance.
Script Coefficient(int v, double chance) {
  return Script().Mag(std::abs(v), 99, 1).Neg(v < 0, chance);
}
Script Formula(int a, int b, int c) {
  return Coefficient(a, 0.1).Then(Coefficient(b, 0.4)).Then(Coefficient(c, 0.4));
}

class QuadraticExamples : public GeneratorTest {
 protected:
  // Fills sum n from the scripted draws. The guard puts the script in place for this call only,
  // while source_ lives on so that a test can ask afterwards how many draws were left.
  void Run(int level, const Script& draws, int n = 1) {
    Module1::Level = level;
    Module1::N = n;
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums7();
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

TEST_F(QuadraticExamples, FormsAnchorsAndAnswers) {
  struct Row {
    const char* name;
    int level, n;
    Script draws;
    // The anchor is everything printed before the raised "2". Three blanks follow it in the
    // question: two leave room for the "2" and one is the ordinary space before the next sign.
    QString question, anchor, first, second;
    int code;
  };
  const Script average2 = Script().Unit(0.8);                // a = 2: p = 1, r = 2
  const Script challenging6 = Script().Unit(0.8).Unit(0.3);  // a = 6 as 2 * 3
  // In the factored levels the answers follow the factors, -m/p and then -n/r: a = 3 with m = -4
  // and n = 5 is (x - 4)(3x + 5) = 3x^2 - 7x - 20, giving 4 and -1.67. By formula the root with
  // +sqrt comes first, so for -x^2 + 6x - 5 the smaller root 1 leads. The rows that differ only in
  // n, such as 8 against 9, pin the sum from which a variation may appear. In the redrawn row, 3,
  // 2, 1 has the discriminant -8, so 4, 12, 8 is drawn next and halved once.
  const std::vector<Row> rows = {
      {"Easy", 1, 1, Factors(2, -5, 0.5), "x   – 3x – 10 = 0", "x", "-2", "5", 2},
      {"Easy, no x term", 1, 1, Factors(3, -3, 0.5), "x   – 9 = 0", "x", "-3", "3", 3},
      {"Easy, equal roots", 1, 1, Factors(4, 4, 0.5), "x   + 8x + 16 = 0", "x", "-4", "-4", 25},
      {"Easy, positive constant", 1, 1, Factors(-1, -2, 0.5), "x   – 3x + 2 = 0", "x", "1", "2", 1},
      {"Average, a root to two decimals", 2, 1,
       Script().Unit(0.6).Then(Factors(-4, 5, 0.5)).Unit(0.5), "3x   – 7x – 20 = 0", "3x", "4",
       "-1.67", 6},
      {"Average, no x term doubled", 2, 1, Script(average2).Then(Factors(3, -6, 0.2)).Unit(0.5),
       "4x   – 36 = 0", "4x", "-3", "3", 7},
      {"Challenging, sign changed, reversed", 3, 6,
       Script(challenging6).Then(Factors(3, -4, 0.1)).Unit(0.5), "12 – x – 6x   = 0", "12 – x – 6x",
       "-1.50", "1.33", 8},
      {"Challenging, the first five sums keep their sign", 3, 5,
       Script(challenging6).Then(Factors(3, -4, 0.1)).Unit(0.5), "6x   + x – 12 = 0", "6x", "-1.50",
       "1.33", 6},
      {"Average, constant moved", 2, 9, Script(average2).Then(Factors(3, -5, 0.5)).Unit(0.9),
       "2x   + x = 15", "2x", "-3", "2.50", 4},
      {"Average, the first eight sums never move the constant", 2, 8,
       Script(average2).Then(Factors(3, -5, 0.5)).Unit(0.9), "2x   + x – 15 = 0", "2x", "-3",
       "2.50", 6},
      {"Challenging, no x term tripled", 3, 1,
       Script().Unit(0.9).Then(Factors(1, -7, 0.2)).Unit(0.5), "21x   – 21 = 0", "21x", "-1", "1",
       7},
      {"Challenging, equal roots", 3, 1,
       Script().Unit(0.55).Unit(0.3).Then(Factors(3, 3, 0.5)).Unit(0.5), "4x   + 12x + 9 = 0", "4x",
       "-1.50", "-1.50", 26},
      {"By Formula", 4, 1, Formula(1, -3, -5), "x   – 3x – 5 = 0", "x", "4.19", "-1.19", 9},
      {"By Formula, negative a reversed", 4, 1, Formula(-1, 6, -5).Unit(0.5), "-5 + 6x – x   = 0",
       "-5 + 6x – x", "1", "5", 11},
      {"By Formula, no real roots drawn again, one common factor taken out", 4, 1,
       Formula(3, 2, 1).Then(Formula(4, 12, 8)).Unit(0.5), "2x   + 6x + 4 = 0", "2x", "-1", "-2",
       9},
      {"By Formula, divided by 9 and by 2, equal roots", 4, 1, Formula(18, 36, 18),
       "x   + 2x + 1 = 0", "x", "-1", "-1", 9},
      {"By Formula, constant moved", 4, 9, Formula(2, 3, -7).Unit(0.9), "2x   + 3x = 7", "2x",
       "1.27", "-2.77", 10},
      {"By Formula, equal roots with a negative a are reversed and spaced", 4, 1,
       Formula(-1, 2, -1).Unit(0.5), "-1 + 2x – x   = 0", "-1 + 2x – x", "1", "1", 11},
  };
  // The expected offset is measured afresh, so font and size must be those behind the stored
  // dist1.
  platform::MeasureGraphics times;
  times.TextFont = "Times";
  times.TextSize = 12;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Rows reuse the same sum numbers, so an equation left by an earlier row must not count as a
    // repeat.
    ClearWorksheet();
    ASSERT_NO_THROW(Run(r.level, r.draws, r.n));
    // A leftover draw would mean that the generator took another branch than the row scripts, even
    // if the text happened to match.
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[r.n], r.question);
    EXPECT_EQ(Module1::dp1str[r.n], r.anchor);
    EXPECT_EQ(Module1::dist1[r.n], platform::ToInt(times.StringWidth(r.anchor)));
    EXPECT_EQ(Module1::Ans1[r.n], r.first);
    EXPECT_EQ(Module1::Ans2[r.n], r.second);
    EXPECT_EQ(Module1::V1[r.n], "x");
    EXPECT_EQ(Module1::w, r.code);
  }
}

// A by-formula root can lie exactly on a half hundredth, and with a denominator of 40 (a = 40 or
// 80) its double is not exact: 40x^2 - 81x + 41 = 0 has the root 1.025. Every such equation is
// made through the driver and its answers are checked against the roots of the printed question,
// rounded exactly, halves away from zero.
TEST_F(QuadraticExamples, ByFormulaRootsOnAHalfHundredthRoundAwayFromZero) {
  using namespace quadratics_test;
  int checked = 0;
  for (int a : {40, 80, -40, -80})
    for (int b = -100; b <= 100; ++b)
      for (int c = -100; c <= 100; ++c) {
        const long long d = (long long)b * b - 4LL * a * c;
        // A coefficient's magnitude is scripted from 1 to 100, so 0 cannot be asked for, and an
        // equation without real roots would be drawn again.
        if (b == 0 || c == 0 || d < 0) continue;
        const auto s = (long long)std::llround(std::sqrt(double(d)));
        // Only a whole square root gives rational roots, and a root on a half hundredth is
        // rational.
        if (s * s != d) continue;
        // A root (-b +- s) / 2a whose thousandths are whole and end in 5.
        bool onHalf = false;
        // The root in thousandths is num * 1000 / 2a, that is num * 500 / a. For 40, -81, 41 the
        // discriminant is 1, so num is 82 or 80 and the roots are 1025 and 1000 thousandths; the
        // first ends in 5.
        for (long long num : {-b + s, -b - s})
          onHalf = onHalf || ((num * 500) % a == 0 && std::llabs(num * 500 / a) % 10 == 5);
        if (!onHalf) continue;
        SCOPED_TRACE(QString("%1, %2, %3").arg(a).arg(b).arg(c).toStdString());
        ClearWorksheet();
        Run(4, Formula(a, b, c).Unit(0.5));
        ASSERT_EQ(LastSumResult(), SumResult::Made);
        const QString q = Module1::Q[1], anchor = Module1::dp1str[1];
        QString fault;
        // Puts "^2" in place of the two blanks after the anchor, giving the reader the square as
        // text. The expected roots then come from what was printed, after any common factor was
        // taken out.
        const auto eq = ReadQuadratic(anchor + "^2" + q.mid(anchor.size() + 2), &fault);
        ASSERT_TRUE(eq) << fault.toStdString();
        EXPECT_EQ(Module1::Ans1[1], HundredthsText(RootHundredths(*eq, 1), "."));
        EXPECT_EQ(Module1::Ans2[1], HundredthsText(RootHundredths(*eq, -1), "."));
        ++checked;
      }
  // Keeps the test from passing emptily if the filters above ever let too few equations through.
  EXPECT_GT(checked, 100);
}

// Calls the choosing functions directly and checks a with its split into p * r. Draws on and
// beside the band edges show which side each edge belongs to: 0.7 still gives 3 at Average, while
// 0.71 gives 2. At Challenging, 4 and 6 take a second draw for the split, and 0.5 there already
// selects 1 * a.
TEST_F(QuadraticExamples, LeadingCoefficientChoice) {
  struct Row {
    const char* name;
    void (*choose)();
    Script draws;
    int a, p, r;
  } rows[] = {
      {"Average below one half", L7Level2Sums, Script().Unit(0.49), 1, 1, 1},
      {"Average at one half", L7Level2Sums, Script().Unit(0.5), 3, 1, 3},
      {"Average at 0.7", L7Level2Sums, Script().Unit(0.7), 3, 1, 3},
      {"Average above 0.7", L7Level2Sums, Script().Unit(0.71), 2, 1, 2},
      {"Challenging below 0.2", L7Level3Sums, Script().Unit(0.1), 5, 1, 5},
      {"Challenging at 0.2", L7Level3Sums, Script().Unit(0.2), 3, 1, 3},
      {"Challenging at 0.5, split 2 * 2", L7Level3Sums, Script().Unit(0.5).Unit(0.4), 4, 2, 2},
      {"Challenging at 0.5, split 1 * 4", L7Level3Sums, Script().Unit(0.5).Unit(0.5), 4, 1, 4},
      {"Challenging at 0.7, split 2 * 3", L7Level3Sums, Script().Unit(0.7).Unit(0.1), 6, 2, 3},
      {"Challenging at 0.7, split 1 * 6", L7Level3Sums, Script().Unit(0.7).Unit(0.5), 6, 1, 6},
      {"Challenging at 0.9", L7Level3Sums, Script().Unit(0.9), 7, 1, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClearWorksheet();
    Module1::N = 1;
    // Declared before the guard, so it is destroyed after it and outlives its time as the random
    // source.
    platform::ScriptedRandom source(row.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    row.choose();
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(Module1::Ai[1], row.a);
    EXPECT_EQ(Module1::Aa1, row.p);
    EXPECT_EQ(Module1::Ab1, row.r);
  }
}

// Sum 1 is planted by hand and sum 2 is generated against it. The first row has coefficients but
// no text and the third has text but zero coefficients, so each way of matching is tested alone.
// The doubled equation has the same roots yet is accepted as different.
TEST_F(QuadraticExamples, RepeatsAreKnownByCoefficientsOrByText) {
  struct Row {
    const char* name;
    int a, b, c;
    QString text;
    bool repeat;
  } rows[] = {
      {"the same coefficients", 1, -3, -10, "", true},
      {"a multiple is no repeat", 2, -6, -20, "", false},
      {"the same text, from an opened worksheet", 0, 0, 0, Dashed("x   - 3x - 10 = 0"), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClearWorksheet();
    Module1::Ai[1] = r.a;
    Module1::Bi[1] = r.b;
    Module1::Ci[1] = r.c;
    Module1::Q[1] = r.text;
    Script draws = Factors(2, -5, 0.5);
    // A repeat must reject the first factors and draw a whole new set, here those of x^2 - 9.
    // Without a repeat nothing more is scripted, so the count of remaining draws also shows that
    // no second try was made.
    if (r.repeat) draws.Then(Factors(3, -3, 0.5));
    Run(1, draws, 2);
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Flag, 0);
    EXPECT_EQ(Module1::Q[2], r.repeat ? "x   – 9 = 0" : "x   – 3x – 10 = 0");
  }
}

// Levels 0 and 5 lie just outside the four that the other tests run; a text already in the slot
// must survive.
TEST_F(QuadraticExamples, OtherLevelsMakeNothing) {
  for (int level : {0, 5}) {
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Run(level, Script());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(Module1::Q[1], "kept");
  }
}

}  // namespace
