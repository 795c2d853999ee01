// Over many seeds, for both levels: the answers, read back from their texts (".50" as 0.5),
// satisfy both equations as the texts write them; the equations are never proportional, share no
// common factor, write no coefficient 0 or 1, and carry no hyphen-minus; a "," separator gives ","
// throughout; and 200 presses give 200 different pairs.

#include <QSet>
#include <numeric>

#include "EquationReader.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;
using namespace quadratics_test;

class SimultaneousInvariants : public GeneratorTest {
 protected:
  void TearDown() override {
    platform::ResetNumberSeparators();
    Module1::DecPt = ".";
    GeneratorTest::TearDown();
  }

  // Checks the sum at slot 1; returns what is wrong, empty when nothing.
  static QString Fault(int level, const QString& sep) {
    QString fault;
    const QString texts[] = {Module1::Q[1], Module1::Q1[1]};
    Linear eq[2];
    for (int i = 0; i < 2; ++i) {
      if (texts[i].contains('-')) return "a hyphen-minus in an equation";
      if (texts[i].contains("  ")) return "a double blank";
      const QString other = sep == "." ? "," : ".";
      if (texts[i].contains(other)) return "the other decimal separator";
      const auto read = ReadLinear(texts[i], sep, &fault);
      if (!read) return fault;
      eq[i] = *read;
    }
    const auto x = ReadDecimal(Module1::Ans1[1], sep);
    const auto y = ReadDecimal(Module1::Ans2[1], sep);
    if (!x || !y) return "unreadable answers";
    if (*x == 0 || *y == 0) return "a solution 0";
    for (const Linear& e : eq) {
      // a x + b y in 10^-6, against c in 10^-3.
      if (e.a * *x + e.b * *y != e.c * kUnit) return "the answers do not satisfy an equation";
      if (level == 1 &&
          (e.a % kUnit != 0 || e.b % kUnit != 0 || std::gcd(e.a / kUnit, e.b / kUnit) != 1))
        return "coefficients with a common factor";
      if (e.a % kUnit == 0 && e.b % kUnit == 0 && e.c % kUnit == 0) {
        for (long long d = 2; d <= 12; ++d)
          if ((e.a / kUnit) % d == 0 && (e.b / kUnit) % d == 0 && (e.c / kUnit) % d == 0)
            return "a common factor of the whole equation";
      }
    }
    if (eq[0].a * eq[1].b == eq[1].a * eq[0].b) return "proportional equations";
    // The stored values are those the texts show.
    if (std::llround(Module1::Ans1d[1] * kUnit) != *x ||
        std::llround(Module1::Ans2d[1] * kUnit) != *y)
      return "answers differ from the stored solutions";
    return "";
  }

  void Check(int level, const QString& sep, quint64 seeds) {
    int failures = 0;
    bool tenths = false, decimals = false;
    for (quint64 seed = 1; seed <= seeds && failures < 5; ++seed) {
      ClearWorksheet();
      Module1::Level = level;
      Module1::N = 1;
      platform::SeedRandom(seed * 104729 + level);
      GetSums6();
      const QString fault =
          LastSumResult() == SumResult::Made ? Fault(level, sep) : QString("not made");
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q[1].toStdString() << "\" and \""
                      << Module1::Q1[1].toStdString()
                      << "\", x = " << Module1::Ans1[1].toStdString()
                      << ", y = " << Module1::Ans2[1].toStdString() << ": " << fault.toStdString();
      }
      tenths = tenths || Module1::Q[1].split(" = ")[0].contains(sep);
      decimals = decimals || Module1::Ans1[1].contains(sep);
    }
    if (level == 2) {
      EXPECT_TRUE(tenths) << "no equation with tenths";
      EXPECT_TRUE(decimals) << "no decimal solution";
    }
  }
};

TEST_F(SimultaneousInvariants, AnswersSolveBothEquations) {
  Check(1, ".", 3000);
  Check(2, ".", 3000);
}

TEST_F(SimultaneousInvariants, ACommaSeparatorThroughout) {
  platform::SetNumberSeparators(",", ".");
  Module1::DecPt = ",";
  Check(2, ",", 1000);
}

TEST_F(SimultaneousInvariants, TwoHundredPressesGiveTwoHundredDifferentPairs) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(4242 + level);
    Module1::Level = level;
    QSet<QString> pairs;
    while (Module1::N < Module1::kMaxSums) {
      PrepareNextSlot(6);
      GetSums6();
      ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
      const QString a = Module1::Q[Module1::N], b = Module1::Q1[Module1::N];
      pairs.insert(a < b ? a + "|" + b : b + "|" + a);  // either order is the same pair
    }
    EXPECT_EQ(pairs.size(), Module1::kMaxSums);
    EXPECT_EQ(Module1::QHeight1[200], 34);
  }
}

}  // namespace
