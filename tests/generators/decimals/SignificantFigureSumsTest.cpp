// Topic 13, "Significant Figures": worked examples through scripted draws, the driver's choices
// and repeat test, and over many seeds answers that are the question rounded half up, checked by
// the tests' own arithmetic, with the digit groups in force.

#include "DecimalTopicsFixture.h"
#include "ExactNumber.h"
#include "generators/decimals/Decimals.h"

namespace {

using namespace generators;
using namespace decimals_test;

// The draws of a whole number in the order they are consumed: form, number, figures. The third
// argument of each Range is the value drawn, and the number's upper limit depends on the form t.
Script Whole(int t, int n, int k) {
  return Script().Range(1, 10, t).Range(10, t <= 2 ? 100000000 : 1000000, n).Range(1, 5, k);
}
// The number is m with p decimal places: 1250 with 5 is 0.0125. An m from 10000 up needs at least
// 7 places, which keeps the value from passing 1.
Script Decimal(int t, int m, int p, int k) {
  return Script()
      .Range(1, 3, t)
      .Range(1, t == 1 ? 10000 : 10000000, m)
      .Range(m < 10000 ? 5 : 7, 9, p)
      .Range(1, 5, k);
}
// As for decimals, m is written with p places: 9876543 with 2 is 98765.43. The tables are indexed
// by the form t, which starts at 1, so entry 0 is only padding. The most places allowed grow with
// the size of m.
Script Mixed(int t, int m, int p, int k) {
  static const int top[] = {0, 10000, 100000, 10000000};
  static const int low[] = {0, 1000, 10000, 100000};
  return Script()
      .Range(1, 3, t)
      .Range(low[t], top[t], m)
      .Range(1,
             m < 10000    ? 3
             : m < 100000 ? 4
                          : 6,
             p)
      .Range(1, 5, k);
}

class SignificantFigureSums : public DecimalTopicTest {
 protected:
  // The guard holds a pointer to source and is declared after it, so it is destroyed first. A
  // generator that stops early, for instance by accepting a number it should have drawn again,
  // leaves draws behind and fails the last check.
  void Run(void (*maker)(), const Script& draws, int n = 1) {
    Module1::N = n;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    maker();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  }
};

TEST_F(SignificantFigureSums, WorkedExamples) {
  struct Example {
    const char* name;
    void (*generator)();
    Script draws;
    QString number, figures, answer;
  };
  // The figures drawn are not always those asked: 45 with a draw of 4 is asked to 1 figure, since
  // more would leave nothing to round. 9999999 with 7 places is 0.9999999, which carries to 1 and
  // needs four zeros to show 5 figures. Exactly 1 or 0.1 is no mixed number, and both end up as
  // 10.0.
  const Example examples[] = {
      {"more figures than significant digits", L913SFigWholeNos, Whole(3, 374000, 5), "374 000",
       "5", "374 000"},
      {"large whole number", L913SFigWholeNos, Whole(1, 12345678, 3), "12 345 678", "3",
       "12 300 000"},
      {"two digits are asked to 1 figure", L913SFigWholeNos, Whole(5, 45, 4), "45", "1", "50"},
      {"ten million with seven places is 0.1", L913SFigDecimal, Decimal(2, 10000000, 7, 3), "0.1",
       "1", "0.1"},
      {"one significant digit to 1 figure", L913SFigDecimal, Decimal(1, 5, 7, 2), "0.000 000 5",
       "1", "0.000 000 5"},
      {"half up below 1", L913SFigDecimal, Decimal(1, 1250, 5, 2), "0.012 5", "2", "0.013"},
      {"carry to 1 keeps its zeros", L913SFigDecimal, Decimal(3, 9999999, 7, 5), "0.999 999 9", "5",
       "1.000 0"},
      {"whole mixed number written with a zero", L913SFigMixedNos, Mixed(1, 1200, 2, 5), "12.0",
       "1", "10"},
      {"exactly 1 goes on to 10", L913SFigMixedNos, Mixed(1, 1000, 3, 2), "10.0", "1", "10"},
      {"0.1 goes on to 10", L913SFigMixedNos, Mixed(3, 100000, 6, 4), "10.0", "1", "10"},
      {"significant zero after a carry", L913SFigMixedNos, Mixed(2, 99996, 4, 3), "9.999 6", "3",
       "10.0"},
      {"long mixed number", L913SFigMixedNos, Mixed(3, 9876543, 2, 5), "98 765.43", "5", "98 765"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    // Each example is made in slot 1, so the texts of the one before must go first.
    ClearWorksheet();
    Run(e.generator, e.draws);
    EXPECT_EQ(Module1::Q[1], e.number);
    EXPECT_EQ(Module1::Q1[1], e.figures);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
  }
}

// The stored texts are final. Sum 1 keeps its blanks after the separators change, and only sum 2
// is written with the new ones: 9876543 with 3 places is 9'876,543, and to 5 figures 9'876,5.
TEST_F(SignificantFigureSums, SeparatorsChosenLaterLeaveMadeSumsAlone) {
  Run(L913SFigWholeNos, Whole(1, 12345678, 3));
  Use(kCommaWholeOnly);
  PrepareNextSlot(13);
  Run(L913SFigMixedNos, Mixed(3, 9876543, 3, 5), 2);
  EXPECT_EQ(Module1::Q[1], "12 345 678");
  EXPECT_EQ(Module1::Ans1[1], "12 300 000");
  EXPECT_EQ(Module1::Q[2], "9'876,543");
  EXPECT_EQ(Module1::Ans1[2], "9'876,5");
}

TEST_F(SignificantFigureSums, DriverChoosesByTypeAndRedrawsRepeats) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString number, figures;
  };
  // Slot 1 will hold 374 000 to 5 figures. The same number to 4 figures is therefore accepted, as
  // number and figures must both match to make a repeat. In the last case both match, and the new
  // attempt starts from the choice of type, so the script goes on with another choice draw.
  const Case cases[] = {
      {"whole numbers", 1, Whole(3, 374000, 4), "374 000", "4"},
      {"decimals", 2, Decimal(1, 1250, 5, 2), "0.012 5", "2"},
      {"mixed numbers", 3, Mixed(1, 1200, 2, 5), "12.0", "1"},
      {"miscellaneous 1 is a whole number", 4, Script().Range(1, 3, 1).Then(Whole(3, 374000, 4)),
       "374 000", "4"},
      {"miscellaneous 2 is a mixed number", 4, Script().Range(1, 3, 2).Then(Mixed(1, 1200, 2, 5)),
       "12.0", "1"},
      {"miscellaneous 3 is a decimal", 4, Script().Range(1, 3, 3).Then(Decimal(1, 1250, 5, 2)),
       "0.012 5", "2"},
      {"the same number to the same figures is drawn again, the choice too", 4,
       Script().Range(1, 3, 1).Then(Whole(3, 374000, 5)).Range(1, 3, 2).Then(Mixed(1, 1200, 2, 5)),
       "12.0", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::Q[1] = "374 000";  // an earlier sum, as stored: grouped
    Module1::Q1[1] = "5";
    Module1::Level = c.level;
    Run(GetSums913, c.draws, 2);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[2], c.number);
    EXPECT_EQ(Module1::Q1[2], c.figures);
  }
}

// Level 5 names no type. The result is set to Made beforehand so that NotMade can only come from
// the driver, and the empty script gives it nothing to draw.
TEST_F(SignificantFigureSums, OtherTypeLeavesTheSlotUntouched) {
  Module1::Level = 5;
  Module1::Q[1] = "kept";
  SetSumResult(SumResult::Made);
  ASSERT_NO_THROW(Run(GetSums913, Script()));
  EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  EXPECT_EQ(Module1::Q[1], "kept");
  EXPECT_TRUE(Module1::Q1[1].isEmpty() && Module1::Ans1[1].isEmpty());
}

// What is wrong with the groups of a stored number; empty when they are right.
QString GroupingFault(const QString& text, const Separators& s) {
  const qsizetype at = text.indexOf(s.decPt);
  const QString whole = at < 0 ? text : text.left(at);
  const QString decimals = at < 0 ? QString() : text.mid(at + 1);
  // Without a separator the whole part counts as one group of any length, because splitting on an
  // empty text would cut it into single characters.
  const QStringList wholeGroups = s.tSep.isEmpty() ? QStringList{whole} : whole.split(s.tSep);
  for (qsizetype i = 0; i < wholeGroups.size(); ++i) {
    const qsizetype size = wholeGroups[i].size();
    // Only the first group may be short: "12 345 678" gives sizes 2, 3, 3. A whole part left
    // ungrouped, such as "1234", fails when a separator is in force.
    if (s.tSep.isEmpty() ? size == 0 : (i == 0 ? size < 1 || size > 3 : size != 3))
      return "whole part grouped wrongly: " + text;
  }
  if (at < 0) return {};
  const QStringList decimalGroups =
      s.tSepDec.isEmpty() ? QStringList{decimals} : decimals.split(s.tSepDec);
  for (qsizetype i = 0; i < decimalGroups.size(); ++i) {
    const qsizetype size = decimalGroups[i].size();
    const bool last = i + 1 == decimalGroups.size();
    // Mirrored after the point, where only the last group may be short: "0.012 5" gives sizes 3
    // and 1.
    if (s.tSepDec.isEmpty() ? size == 0 : (last ? size < 1 || size > 3 : size != 3))
      return "decimals grouped wrongly: " + text;
  }
  return {};
}

// What is wrong with sum 1 of the kind (1 whole, 2 decimal, 3 mixed; 0 any); empty when right.
QString SignificantFigureFault(int kind, const Separators& s) {
  const QString q = Module1::Q[1], a = Module1::Ans1[1];
  const QStringList seps = {s.tSep, s.tSepDec};
  // Grouping has to be checked before Parse, which removes separators wherever they stand.
  for (const QString& text : {q, a})
    if (const QString fault = GroupingFault(text, s); !fault.isEmpty()) return fault;
  const auto value = Parse(q, s.decPt, seps);
  const auto answer = Parse(a, s.decPt, seps);
  if (!value || !answer) return "not a number";
  const int k = Module1::Q1[1].toInt();
  // The comparison with the text refuses forms such as "03" that toInt would accept.
  if (k < 1 || k > 5 || Module1::Q1[1] != QString::number(k)) return "figures " + Module1::Q1[1];

  const Exact one = Make(1, 0);
  const bool hasPoint = q.contains(s.decPt);
  // The point decides first, so 12.0 counts as mixed although its value is whole.
  const int found = !hasPoint ? 1 : *value < one ? 2 : 3;
  if (kind != 0 && found != kind) return "another kind of number";
  const int digits = SignificantDigits(*value);
  switch (found) {
    case 1:
      if (*value < Make(10, 0) || Make(1, 8) < *value) return "whole number out of range";
      // A whole number's trailing zeros count here: 374000 has magnitude 5 and so six digits, and
      // may be asked to 5 figures although only three are significant.
      if (k >= Magnitude(*value) + 1) return "as many figures as digits";
      break;
    case 2:
      if (!q.startsWith("0" + s.decPt) || Decimals(*value) > 9) return "decimal's form";
      // 0.0125 has three significant digits and may be asked to 1 or 2 figures. A single digit has
      // nothing to drop, so only 1 is right.
      if (digits == 1 ? k != 1 : k >= digits) return "figures for a decimal";
      break;
    case 3:
      if (!(one < *value) || Make(1, 6) < *value || Decimals(*value) > 6) return "mixed range";
      if (Decimals(*value) == 0 && !q.endsWith(s.decPt + "0")) return "whole mixed number";
      if (digits == 1 ? k != 1 : k >= digits) return "figures for a mixed number";
      break;
  }

  // The answer is the number rounded half up to k figures and shows exactly k of them: its
  // decimals are those the k-th figure needs.
  const Exact rounded = RoundToFigures(*value, k);
  if (!(*answer == rounded)) return "rounded value is " + Show(rounded);
  const qsizetype at = a.indexOf(s.decPt);
  QString shownDecimals = at < 0 ? QString() : a.mid(at + 1);
  if (!s.tSepDec.isEmpty()) shownDecimals.remove(s.tSepDec);
  // Taken from the rounded value, because a carry moves the first digit. 9.9996 to 3 figures
  // becomes 10, magnitude 1, so 3 - 1 - 1 = 1 decimal: 10.0. For 0.013 to 2 figures it is 2 - 1 +
  // 2 = 3.
  const int wanted = std::max(k - 1 - Magnitude(rounded), 0);
  if (shownDecimals.size() != wanted) return "answer shows the wrong number of figures";
  if (rounded < one && !a.startsWith("0" + s.decPt)) return "answer below 1 without its 0";
  return {};
}

TEST_F(SignificantFigureSums, AnswersAreTheQuestionRoundedHalfUpOverManySeeds) {
  for (const Separators& s : {kPointAndBlanks, kCommaAndPoints, kCommaWholeOnly}) {
    Use(s);
    for (int level = 1; level <= 4; ++level) {
      SCOPED_TRACE(QString("%1, level %2").arg(s.name).arg(level).toStdString());
      int failures = 0;
      // Stopping after five failures keeps a broken generator from flooding the output.
      for (quint64 seed = 1; seed <= 2000 && failures < 5; ++seed) {
        // Starting from N = 0 puts each seed's sum in slot 1, the one SignificantFigureFault
        // reads.
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(13);
        // The level is far below the factor 977, so no two pairs of seed and level start the same
        // sequence. Seeding comes last, right before the draws it is meant to fix.
        platform::SeedRandom(seed * 977 + level);
        GetSums913();
        // Level 4 mixes the kinds, so its sums are checked by whatever kind they turn out to be.
        const QString fault = SignificantFigureFault(level == 4 ? 0 : level, s);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q[1].toStdString() << "\" to "
                        << Module1::Q1[1].toStdString() << " is \""
                        << Module1::Ans1[1].toStdString() << "\": " << fault.toStdString();
        }
      }
    }
  }
}

}  // namespace
