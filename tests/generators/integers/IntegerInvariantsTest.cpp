// Over many seeds: every question evaluates to its answer with exact divisions, follows the
// spacing and bracket conventions, stays in its range; the displayed text with its exponents
// shows the same sum; and 200 presses give 200 different sums.

#include <QSet>
#include <cstdlib>

#include "generators/Topics.h"
#include "generators/integers/Integers.h"
#include "generators/support/GeneratorTest.h"
#include "generators/support/IntegerExpression.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;
using testing_support::Evaluate;
using testing_support::LayoutFault;

// Runs the integer sums over many seeds in three ways and judges each result with its own
// evaluator rather than against stored texts. The first test calls the sub-generators directly and
// checks the raw question in Q against A. The second goes through GetSums1 and uses DisplayedSum
// to turn Q1, its anchors and its raised powers back into one line, which must equal Q with en
// dashes. The third fills a whole worksheet through MakeSum and looks for repeats. All state
// passes through the Module1 globals, so level, menu option, slot and seed must be set before a
// sum is made.
const QChar kDash(0x2013);

// Rebuilds the displayed sum from Q1 and its exponents: each exponent goes back where its
// anchor text ends, in place of the blanks that stand for it (an empty exponent shows a power 1).
QString DisplayedSum(int n, QString* fault) {
  const QString q1 = Module1::Q1[n], s1 = Module1::sdist1[n], s2 = Module1::sdist2[n];
  if (s1.isEmpty()) {
    // The first anchor has to be filled before the second; a sum with a single power uses sdist1
    // alone.
    if (!s2.isEmpty()) *fault = "second anchor without a first";
    return q1;
  }
  // Takes one power off the front of text and leaves what follows in rest. The blanks number one
  // more than the digits of the power, the same length as the caret and digits that replace them:
  // anchor "3" with power "2" must be followed by two blanks and becomes "3^2". A mismatch sets
  // the fault and returns an empty string, so callers must look at the fault before trusting the
  // result.
  auto rejoin = [&](const QString& text, const QString& anchor, const QString& pow, QString& rest) {
    const int blanks = pow.size() + 1;
    if (!text.startsWith(anchor) || text.mid(anchor.size(), blanks) != QString(blanks, ' ')) {
      *fault = "anchor or blanks do not match the displayed text";
      return QString();
    }
    rest = text.mid(anchor.size() + blanks);
    return anchor + "^" + (pow.isEmpty() ? QString("1") : pow);
  };
  QString rest;
  if (s2.isEmpty()) {
    const QString head = rejoin(q1, s1, Module1::QPow1[n], rest);
    return head + rest;
  }
  // The second anchor is the displayed text from the start of the sum, so it still holds the
  // blanks of the first power and must be rejoined first. With s1 "3", powers "2" and "3" and a
  // second base of 4, head1 is "3^2" and middle is " + 4"; head2 repeats s2, so only its "3" after
  // the caret is kept, giving "3^2 + 4^3".
  QString middle, tail;
  const QString head1 = rejoin(s2, s1, Module1::QPow1[n], middle);
  const QString head2 = rejoin(q1, s2, Module1::QPow2[n], tail);
  return head1 + middle + "^" + head2.mid(s2.size() + 1) + tail;
}

struct SubGenerator {
  const char* name;
  void (*run)();
  int largest;  // the largest size an answer can have
};

const SubGenerator kSubGenerators[] = {
    {"L1Case1Sums", L1Case1Sums, 459},      {"L1Case1EzSums", L1Case1EzSums, 251},
    {"L1Case1EzSums1", L1Case1EzSums1, 49}, {"L1Case1EzSums2", L1Case1EzSums2, 72},
    {"L1Case2Sums", L1Case2Sums, 4836},     {"L1Case2EzSums", L1Case2EzSums, 273},
    {"L1Case3EzSums", L1Case3EzSums, 1000}, {"L1Case3Sums", L1Case3Sums, 13836},
};

class IntegerInvariants : public GeneratorTest {};

TEST_F(IntegerInvariants, EveryQuestionEvaluatesToItsAnswer) {
  Module1::N = 1;
  for (const SubGenerator& g : kSubGenerators) {
    SCOPED_TRACE(g.name);
    QSet<QChar> seen;
    int failures = 0;
    // Stopping after five failures keeps a broken sub-generator from flooding the log; the count
    // starts afresh for the next one.
    for (quint64 seed = 1; seed <= 3000 && failures < 5; ++seed) {
      platform::SeedRandom(seed);
      g.run();
      const QString q = Module1::Q[1];
      const auto value = Evaluate(q);
      const QString layout = LayoutFault(q, '-');
      // At most two carets are allowed because the displayed form has just two power slots, QPow1
      // and QPow2.
      const bool ok = value.ok && value.value == Module1::A && layout.isEmpty() &&
                      std::abs(Module1::A) <= g.largest && q.count('^') <= 2;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": \"" << q.toStdString() << "\" A=" << Module1::A
                      << " evaluates to " << value.value << " " << value.error.toStdString() << " "
                      << layout.toStdString();
      }
      for (QChar c : q) seen.insert(c);
    }
    // Correct sums alone would not show that brackets, powers, division and multiplication are
    // ever drawn, so the characters of all seeds are pooled and checked here.
    if (QString(g.name) == "L1Case3Sums") {
      for (QChar c : QString("^{[(\u00F7x"))
        EXPECT_TRUE(seen.contains(c)) << "no question with " << QString(c).toStdString();
    }
  }
}

TEST_F(IntegerInvariants, DisplayedSumIsTheQuestionWithDashesAndRaisedExponents) {
  // The anchor widths stored in Qp1Dist and Qp2Dist are compared with widths measured in this font
  // and size, so a change of font in the generator must be made here too.
  platform::MeasureGraphics times;
  times.TextFont = "Times";
  times.TextSize = 12;
  for (int level = 1; level <= 3; ++level) {
    for (int menu : {0, 1}) {
      SCOPED_TRACE(QString("level %1 menu %2").arg(level).arg(menu).toStdString());
      Module1::Level = level;
      Options().PopupMenu5 = menu;
      int failures = 0;
      for (quint64 seed = 1; seed <= 400 && failures < 5; ++seed) {
        ClearWorksheet();
        Module1::Level = level;
        Module1::N = 1;
        // The level and menu part stays far below 7919, so no two combinations share a seed.
        platform::SeedRandom(seed * 7919 + level * 31 + menu);
        GetSums1();
        QString fault;
        const QString shown = DisplayedSum(1, &fault);
        const auto value = Evaluate(shown);
        const QString expected = QString(Module1::Q[1]).replace('-', kDash);
        const bool ok =
            LastSumResult() == SumResult::Made && fault.isEmpty() && value.ok &&
            shown == expected && Module1::Ans1[1] == platform::CStr(Module1::A) &&
            value.value == Module1::A && LayoutFault(shown, kDash).isEmpty() &&
            Module1::Qp1Dist[1] == (Module1::sdist1[1].isEmpty()
                                        ? 0
                                        : platform::ToInt(times.StringWidth(Module1::sdist1[1]))) &&
            Module1::Qp2Dist[1] == (Module1::sdist2[1].isEmpty()
                                        ? 0
                                        : platform::ToInt(times.StringWidth(Module1::sdist2[1])));
        if (!ok) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": Q \"" << Module1::Q[1].toStdString()
                        << "\" shown as \"" << shown.toStdString() << "\" " << fault.toStdString()
                        << " " << value.error.toStdString() << " Ans1 "
                        << Module1::Ans1[1].toStdString();
        }
      }
    }
  }
}

TEST_F(IntegerInvariants, TwoHundredPressesGiveTwoHundredDifferentSums) {
  for (int level = 1; level <= 3; ++level) {
    for (int menu : {0, 1}) {
      SCOPED_TRACE(QString("level %1 menu %2").arg(level).arg(menu).toStdString());
      ClearWorksheet();
      platform::SeedRandom(20261217 + level * 10 + menu);
      Module1::Level = level;
      Options().PopupMenu5 = menu;
      QSet<QString> questions;
      // PrepareNextSlot moves N on, which is what ends this loop. The assertion on MakeSum leaves
      // the test at the first sum that is not made.
      while (Module1::N < Module1::kMaxSums) {
        PrepareNextSlot(1);
        ASSERT_EQ(MakeSum(1), SumResult::Made) << "sum " << Module1::N;
        const int n = Module1::N;
        EXPECT_FALSE(Module1::Q[n].isEmpty());
        EXPECT_FALSE(Module1::Ans1[n].isEmpty());
        EXPECT_FALSE(Module1::Q1[n].isEmpty());
        questions.insert(Module1::Q[n]);
      }
      EXPECT_EQ(questions.size(), Module1::kMaxSums);
      // Checked after the loop, so a later sum that disturbs an earlier slot is noticed as well.
      for (int i = 1; i <= Module1::kMaxSums; ++i) {
        ASSERT_EQ(Module1::Topic[i], 1) << "the driver must leave the layout code alone";
        ASSERT_EQ(Module1::QHeight1[i], 22);
        ASSERT_EQ(Module1::QHeight2[i], 48);
      }
    }
  }
}

}  // namespace
