// Over many seeds, for every level: the question, with its raised "2" put back where its
// measured anchor ends, is a quadratic whose roots, found exactly from the text, rounded half
// away from zero to two decimals (whole roots without decimals), are the answers; the key
// coefficients are the text's; signs stand between single blanks; a "," separator gives "," in
// the answers; and 200 presses give 200 different equations.

#include <QSet>

#include "EquationReader.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;
using namespace quadratics_test;

class QuadraticInvariants : public GeneratorTest {
 protected:
  void TearDown() override {
    platform::ResetNumberSeparators();
    Module1::DecPt = ".";
    GeneratorTest::TearDown();
  }

  static QString Fault(int level, int n, const QString& sep) {
    const QString q = Module1::Q[n], anchor = Module1::dp1str[n];
    if (!q.startsWith(anchor) || q.mid(anchor.size(), 2) != "  ")
      return "the anchor is not followed by the room for the 2";
    platform::MeasureGraphics times;
    times.TextFont = "Times";
    times.TextSize = 12;
    if (Module1::dist1[n] != platform::ToInt(times.StringWidth(anchor)))
      return "the offset is not the anchor's width";
    const QString shown = anchor + "^2" + q.mid(anchor.size() + 2);
    if (shown.contains("  ")) return "a double blank besides the room for the 2";
    // Only a constant that opens a reversed equation keeps its hyphen-minus.
    if (shown.mid(1).contains('-')) return "a hyphen-minus inside the question";
    QString fault;
    const auto eq = ReadQuadratic(shown, &fault);
    if (!eq) return fault;
    if (eq->a != Module1::Ai[n] || eq->b != Module1::Bi[n] || eq->c != Module1::Ci[n])
      return "the key coefficients are not the text's";
    if (eq->a == 0 || eq->c == 0) return "no square or no constant";
    if (eq->b * eq->b - 4 * eq->a * eq->c < 0) return "no real roots";
    QString first = HundredthsText(RootHundredths(*eq, 1), sep);
    QString second = HundredthsText(RootHundredths(*eq, -1), sep);
    const QString a1 = Module1::Ans1[n], a2 = Module1::Ans2[n];
    // The formula's first root is the one with +sqrt; factors give theirs in either order.
    const bool ok = (a1 == first && a2 == second) || (level < 4 && a1 == second && a2 == first);
    if (!ok) return "roots are " + first + " and " + second;
    if (Module1::V1[n] != "x") return "no answer layout";
    return "";
  }

  void Check(int level, const QString& sep, quint64 seeds) {
    int failures = 0;
    bool decimals = false;
    QSet<int> codes;
    for (quint64 seed = 1; seed <= seeds && failures < 5; ++seed) {
      ClearWorksheet();
      Module1::Level = level;
      // Sums past the eighth may move the constant or change the sign of the square term.
      Module1::N = int(seed % 12) + 1;
      platform::SeedRandom(seed * 7727 + level);
      GetSums7();
      const QString fault =
          LastSumResult() == SumResult::Made ? Fault(level, Module1::N, sep) : QString("not made");
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q[Module1::N].toStdString()
                      << "\" answers " << Module1::Ans1[Module1::N].toStdString() << ", "
                      << Module1::Ans2[Module1::N].toStdString() << ": " << fault.toStdString();
      }
      decimals = decimals || Module1::Ans1[Module1::N].contains(sep) ||
                 Module1::Ans2[Module1::N].contains(sep);
      codes.insert(Module1::w);
    }
    if (level > 1) {
      EXPECT_TRUE(decimals) << "no root with decimals";
    }
    const QSet<int> expected[] = {
        {1, 2, 3, 25}, {1, 2, 3, 25, 4, 5, 6, 7, 26}, {4, 5, 6, 7, 8, 26}, {9, 10, 11}};
    EXPECT_EQ(codes, expected[level - 1]) << "level " << level;
  }
};

TEST_F(QuadraticInvariants, AnswersAreTheRootsOfTheQuestion) {
  for (int level = 1; level <= 4; ++level) Check(level, ".", 3000);
}

TEST_F(QuadraticInvariants, ACommaSeparatorInTheAnswers) {
  platform::SetNumberSeparators(",", ".");
  Module1::DecPt = ",";
  Check(4, ",", 500);
}

TEST_F(QuadraticInvariants, TwoHundredPressesGiveTwoHundredDifferentEquations) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    ClearWorksheet();
    platform::SeedRandom(777 + level);
    Module1::Level = level;
    QSet<QString> questions;
    while (Module1::N < Module1::kMaxSums) {
      Module1::A = Module1::B = Module1::C = 0;
      ++Module1::N;
      Module1::Topic[Module1::N] = 7;
      GetSums7();
      ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
      questions.insert(Module1::Q[Module1::N]);
    }
    EXPECT_EQ(questions.size(), Module1::kMaxSums);
  }
}

}  // namespace
