// Topic 15, "Whole Numbers": worked examples of the operations and the twelve order-of-calculation
// forms through scripted draws, the driver's choice of member and twin, and over many seeds every
// answer equal to the value of its question, every division exact.

#include <QSet>

#include "NumbersFixture.h"
#include "generators/numbers/Numbers.h"
#include "generators/support/IntegerExpression.h"

namespace {

using namespace generators;
using numbers_test::NumbersTest;

// Draws as a list of (lo, hi, value).
Script Draws(std::initializer_list<std::array<int, 3>> draws) {
  Script s;
  for (const auto& d : draws) s.Range(d[0], d[1], d[2]);
  return s;
}

class WholeNumbers : public NumbersTest {};

// The rows fix how draws become operands, including the values at which a range or a form changes.
// Expected texts are written out in full, so spacing, the dash and the division sign are checked
// along with the arithmetic.
TEST_F(WholeNumbers, WorkedExamples) {
  struct Example {
    const char* name;
    void (*member)();
    // In the addition and subtraction rows a draw from 1 to 5 first picks the size of an operand,
    // and the next draw takes the operand from that range: for L915Add, 1 leads to 102 to 999, 3
    // to 1000 to 9999 and 5 to 10000 to 99999. The two draws have to stay in pairs.
    Script draws;
    QString question, answer;
  };
  // Divisions are built backwards so that they come out whole: quotient 1999 and divisor 9 give
  // the dividend 17991. Form 7 draws c, b and a quotient: 4, 3 and 6 would give 18 ÷ 3 ÷ 4, which
  // is not whole, so the dividend is multiplied by c to 72 and the answer is 6. Form 5 builds its
  // first number from the rest: b = 40 + 9 = 49, then 49 + 40 + 10 = 99, which keeps the running
  // result positive.
  const Example examples[] = {
      // The four operations.
      {"three terms on t = 2", L915Add,
       Draws({{1, 5, 1},
              {102, 999, 102},
              {1, 5, 5},
              {10000, 99999, 99999},
              {1, 5, 3},
              {1000, 9999, 1000},
              {1, 2, 2}}),
       "102 + 99999 + 1000", "101101"},
      {"Easy: three terms on t = 1 with a second term below 1000", L915AddEz,
       Draws({{1, 5, 4}, {1000, 4999, 4999}, {1, 5, 1}, {12, 999, 12}, {12, 999, 999}, {1, 2, 1}}),
       "4999 + 12 + 999", "6010"},
      {"Easy: a second term from 1000 keeps two terms", L915AddEz,
       Draws({{1, 5, 1}, {12, 999, 12}, {1, 5, 5}, {1000, 4999, 1000}, {12, 999, 999}, {1, 2, 1}}),
       "12 + 1000", "1012"},
      {"larger first", L915Subtract,
       Draws({{1, 5, 1}, {102, 999, 200}, {1, 5, 3}, {1000, 9999, 1234}}), "1234 \u2013 200",
       "1034"},
      {"equal operands give 0", L915SubtractEz,
       Draws({{1, 5, 1}, {102, 999, 500}, {1, 5, 2}, {12, 999, 500}}), "500 \u2013 500", "0"},
      {"a large first factor takes a small second", L915Multiply,
       Draws({{1, 10, 10}, {1000, 2999, 2999}, {1, 5, 1}, {2, 12, 12}}), "2999 x 12", "35988"},
      {"largest product", L915Multiply,
       Draws({{1, 10, 1}, {102, 999, 999}, {1, 5, 2}, {100, 999, 999}}), "999 x 999", "998001"},
      {"Easy product", L915MultiplyEz,
       Draws({{1, 10, 3}, {102, 499, 499}, {1, 5, 3}, {11, 99, 99}}), "499 x 99", "49401"},
      {"quotient and divisor give the dividend", L915Divide,
       Draws({{1, 10, 10}, {1000, 1999, 1999}, {1, 5, 1}, {2, 9, 9}}), "17991 \u00F7 9", "1999"},
      {"Easy quotient below 300 may take 11 or 12", L915DivideEz,
       Draws({{102, 499, 299}, {1, 5, 3}, {11, 12, 12}}), "3588 \u00F7 12", "299"},

      // Forms 1 to 7.
      {"form 1", L915Order01, Draws({{1, 5, 4}, {100, 999, 250}, {2, 99, 9}, {11, 99, 11}}),
       "250 + 9 x 11", "349"},
      {"form 1 Easy, b = 10 takes c from 2 to 10", L915Order01Ez,
       Draws({{1, 5, 1}, {10, 99, 10}, {2, 30, 10}, {2, 10, 10}}), "10 + 10 x 10", "110"},
      {"form 2", L915Order02, Draws({{1, 5, 1}, {10, 99, 57}, {2, 12, 4}, {6, 15, 9}}),
       "57 + 36 \u00F7 4", "66"},
      {"form 2, c = 10 takes k from 2 to 5", L915Order02,
       Draws({{1, 5, 5}, {100, 999, 999}, {2, 12, 10}, {2, 5, 5}}), "999 + 50 \u00F7 10", "1004"},
      {"form 3, four digits without a separator", L915Order03,
       Draws({{2, 99, 99}, {2, 10, 10}, {2, 999, 999}}), "1989 \u2013 99 x 10", "999"},
      {"form 3 Easy, the smallest answer", L915Order03Ez,
       Draws({{2, 99, 9}, {11, 30, 30}, {1, 299, 1}}), "271 \u2013 9 x 30", "1"},
      {"form 4, first number smaller than the second", L915Order04,
       Draws({{2, 12, 10}, {2, 5, 2}, {2, 999, 2}}), "4 \u2013 20 \u00F7 10", "2"},
      {"form 5, b = 49 keeps u's wide range", L915Order05,
       Draws({{2, 49, 40}, {2, 9, 9}, {10, 35, 10}, {12, 199, 12}}), "99 \u2013 49 \u2013 40 + 12",
       "22"},
      {"form 5 Easy", L915Order05Ez, Draws({{2, 19, 5}, {10, 25, 25}, {7, 25, 7}, {6, 99, 6}}),
       "42 \u2013 30 \u2013 5 + 6", "13"},
      {"form 6, k = 10 takes c from 13", L915Order06,
       Draws({{2, 12, 3}, {2, 20, 10}, {13, 30, 13}}), "30 \u00F7 3 x 13", "130"},
      {"form 6, k = 11 takes c up to 12", L915Order06, Draws({{2, 12, 3}, {2, 20, 11}, {2, 12, 2}}),
       "33 \u00F7 3 x 2", "22"},
      {"form 6 Easy, k = 7 takes c up to 12", L915Order06Ez,
       Draws({{2, 10, 2}, {2, 10, 7}, {2, 12, 12}}), "14 \u00F7 2 x 12", "84"},
      {"form 7, quotient not whole: the dividend times c", L915Order07,
       Draws({{2, 12, 4}, {2, 12, 3}, {2, 30, 6}}), "72 \u00F7 3 \u00F7 4", "6"},
      {"form 7, whole quotient", L915Order07, Draws({{2, 12, 3}, {2, 12, 3}, {2, 30, 6}}),
       "18 \u00F7 3 \u00F7 3", "2"},
      {"form 7, c = 6 and b = 5", L915Order07, Draws({{2, 12, 6}, {2, 5, 5}, {2, 30, 12}}),
       "60 \u00F7 5 \u00F7 6", "2"},

      // Forms 8 to 12.
      {"form 8, the bracket divides c", L915Order08,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 12, 4}, {2, 49, 14}, {2, 12, 5}}), "14 \u00F7 (4 + 3) x 5",
       "10"},
      {"form 8, it does not: the dividend times it", L915Order08,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 12, 4}, {2, 49, 15}, {2, 12, 5}}),
       "105 \u00F7 (4 + 3) x 5", "75"},
      {"form 8, quotient 1", L915Order08,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 12, 4}, {2, 49, 7}, {2, 12, 5}}), "7 \u00F7 (4 + 3) x 5",
       "5"},
      {"form 8, difference: Average always multiplies", L915Order08,
       Draws({{1, 2, 2}, {2, 99, 20}, {2, 12, 5}, {2, 49, 10}, {2, 12, 3}}),
       "50 \u00F7 (25 \u2013 20) x 3", "30"},
      {"form 8 Easy, difference: only when needed", L915Order08Ez,
       Draws({{1, 2, 2}, {2, 99, 20}, {2, 10, 5}, {2, 29, 10}, {2, 10, 3}}),
       "10 \u00F7 (25 \u2013 20) x 3", "6"},
      {"form 8, a sum at the limit goes into a difference", L915Order08,
       Draws({{1, 2, 1}, {2, 10, 10}, {2, 12, 3}, {2, 49, 6}, {2, 12, 2}}),
       "18 \u00F7 (13 \u2013 10) x 2", "12"},
      {"form 9, sum", L915Order09,
       Draws({{1, 2, 1}, {2, 10, 2}, {2, 99, 50}, {2, 30, 3}, {2, 12, 10}}), "50 + 3 x (10 + 2)",
       "86"},
      {"form 9 Easy, at the limit", L915Order09Ez,
       Draws({{1, 2, 2}, {2, 49, 9}, {2, 49, 5}, {2, 20, 4}, {2, 10, 2}}), "5 + 4 x (11 \u2013 9)",
       "13"},
      {"form 10, first variant", L915Order10,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 99, 20}, {2, 30, 5}, {2, 12, 4}}),
       "(20 \u2013 5) x (4 + 3)", "105"},
      {"form 10, c equal to b gives the second", L915Order10,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 99, 5}, {2, 30, 5}, {2, 12, 4}}), "(5 + 5) x (7 \u2013 3)",
       "40"},
      {"form 11, minus", L915Order11,
       Draws({{1, 2, 1}, {2, 10, 5}, {2, 99, 40}, {2, 12, 3}, {2, 12, 4}, {1, 2, 1}}),
       "40 + (3 x 4 \u2013 5)", "47"},
      {"form 11, a equal to c x d gives plus", L915Order11,
       Draws({{1, 2, 2}, {2, 99, 12}, {2, 99, 40}, {2, 12, 3}, {2, 12, 4}, {1, 2, 1}}),
       "40 + (3 x 4 + 12)", "64"},
      {"form 12, difference", L915Order12,
       Draws({{2, 10, 2}, {2, 29, 5}, {2, 10, 3}, {2, 10, 6}, {2, 10, 4}, {2, 12, 2}, {1, 2, 1}}),
       "5 + 3 [(6 \u2013 2) x 4 + 2]", "59"},
      {"form 12, e divides the sum", L915Order12,
       Draws({{2, 10, 2}, {2, 29, 5}, {2, 10, 3}, {2, 10, 6}, {2, 10, 4}, {2, 12, 2}, {1, 2, 2}}),
       "5 + 3 [(6 + 2) \u00F7 4 + 2]", "17"},
      {"form 12, e does not divide it", L915Order12,
       Draws({{2, 10, 2}, {2, 29, 5}, {2, 10, 3}, {2, 10, 6}, {2, 10, 5}, {2, 12, 2}, {1, 2, 2}}),
       "5 + 3 [(6 + 2) x 5 + 2]", "131"},
      {"form 12 Easy, a equal to d", L915Order12Ez,
       Draws({{1, 8, 6}, {2, 12, 2}, {2, 5, 2}, {2, 10, 6}, {2, 8, 3}, {1, 5, 1}, {1, 2, 1}}),
       "2 + 2 [(6 + 6) \u00F7 3 + 1]", "12"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    Run(e.member, e.draws);
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
    // This topic has no instruction word, so a sum has to leave both sd1 and Q empty. The two are
    // tested as one condition, and a failure does not tell which was filled.
    EXPECT_TRUE(Module1::sd1[1].isEmpty() && Module1::Q[1].isEmpty());
  }
}

// Two choices are tested together: the level and a first draw select the member, and PopupMenu5
// selects its Average twin at 0 or its Easy twin at 1. The first draw runs from 1 to 2 for levels
// 1 and 2, to 12 for level 3 and to 16 for level 4.
TEST_F(WholeNumbers, DriverPicksTheMemberAndItsTwin) {
  struct Case {
    const char* name;
    int level, menu;
    Script draws;
    QString question;
  };
  // The operands are drawn as 200 and 1234, and the larger is put first. The script serves both
  // level 1 and the miscellaneous level, which must reach the same member by different first
  // draws.
  const Script sub = Draws({{1, 5, 1}, {102, 999, 200}, {1, 5, 3}, {1000, 9999, 1234}});
  // The Easy twin starts with the same bounds as the Average one, but its size 2 means 12 to 999.
  // The values 500 and 499 are one apart, so a repeat of the equal pair from the worked examples
  // is not involved.
  const Script subEz = Draws({{1, 5, 1}, {102, 999, 500}, {1, 5, 2}, {12, 999, 499}});
  const Script div = Draws({{1, 10, 10}, {1000, 1999, 1999}, {1, 5, 1}, {2, 9, 9}});
  const Script form7 = Draws({{2, 12, 4}, {2, 12, 3}, {2, 30, 6}});
  // The values are those of form7, so both twins produce 72 ÷ 3 ÷ 4 and the question text cannot
  // tell them apart. What differs is the bounds: 10, 10 and 20 here against 12, 12 and 30.
  const Script form7Ez = Draws({{2, 10, 4}, {2, 10, 3}, {2, 20, 6}});
  // The last row needs two rounds. The first draws 3, 3 and 6 and makes 18 ÷ 3 ÷ 3, which slot 1
  // already holds; the second begins again with the draw from 1 to 12, which shows that a repeat
  // chooses the member anew and does not just redraw the operands.
  const Case cases[] = {
      {"addition and subtraction, Average", 1, 0, Script().Range(1, 2, 2).Then(sub),
       "1234 \u2013 200"},
      {"addition and subtraction, Easy", 1, 1, Script().Range(1, 2, 2).Then(subEz),
       "500 \u2013 499"},
      {"multiplication and division, Average", 2, 0, Script().Range(1, 2, 2).Then(div),
       "17991 \u00F7 9"},
      {"order of calculation, Average", 3, 0, Script().Range(1, 12, 7).Then(form7),
       "72 \u00F7 3 \u00F7 4"},
      {"order of calculation, Easy", 3, 1, Script().Range(1, 12, 7).Then(form7Ez),
       "72 \u00F7 3 \u00F7 4"},
      {"miscellaneous 14 is a subtraction", 4, 0, Script().Range(1, 16, 14).Then(sub),
       "1234 \u2013 200"},
      {"miscellaneous 16 is a division, Easy twin", 4, 1,
       Script().Range(1, 16, 16).Then(Draws({{102, 499, 299}, {1, 5, 3}, {11, 12, 12}})),
       "3588 \u00F7 12"},
      {"a repeat is drawn again, the member too", 3, 0,
       Script()
           .Range(1, 12, 7)
           .Then(Draws({{2, 12, 3}, {2, 12, 3}, {2, 30, 6}}))
           .Range(1, 12, 7)
           .Then(form7),
       "72 \u00F7 3 \u00F7 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    // The text must match, character for character, what the first round of the last case builds,
    // or that case would end after one round. The other cases make different questions and are not
    // affected by it.
    Module1::Q1[1] = "18 \u00F7 3 \u00F7 3";  // an earlier sum
    Module1::Level = c.level;
    Options().PopupMenu5 = c.menu;
    // The sum goes to slot 2 so that slot 1 stays in place as the earlier question it is compared
    // with.
    Run(GetSums915, c.draws, 2);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[2], c.question);
  }
}

// A level without a type must be reported as NotMade, with no draw needed and the question in the
// slot left as it was.
TEST_F(WholeNumbers, OtherTypeLeavesTheSlotUntouched) {
  Module1::Level = 5;
  Module1::Q1[1] = "kept";
  // The result is preset to the opposite value, so NotMade below can only come from this run and
  // not from an earlier one.
  SetSumResult(SumResult::Made);
  ASSERT_NO_THROW(Run(GetSums915, Script()));
  EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  EXPECT_EQ(Module1::Q1[1], "kept");
}

// The answer is checked against a separate evaluation of the question text, so the test does not
// depend on how a member worked it out. Each of the eight pairs of level and menu runs up to 3000
// seeds and stops early after five failures.
TEST_F(WholeNumbers, EveryAnswerIsTheQuestionsValueOverManySeeds) {
  const QChar dash(0x2013);
  for (int level = 1; level <= 4; ++level) {
    for (int menu : {0, 1}) {
      SCOPED_TRACE(QString("level %1 menu %2").arg(level).arg(menu).toStdString());
      Options().PopupMenu5 = menu;
      // Collects the characters of the questions for one pair of level and menu, and starts empty
      // for the next, so one level cannot cover for another.
      QSet<QChar> seen;
      int failures = 0;
      for (quint64 seed = 1; seed <= 3000 && failures < 5; ++seed) {
        // With N back at 0 each seed fills slot 1, and the check reads a fresh first sum instead
        // of one that had to differ from earlier ones.
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(15);
        // The added part, level * 2 + menu, runs from 2 to 9 and differs for each pair. As it
        // stays below 613, no two runs of this test share a seed.
        platform::SeedRandom(seed * 613 + level * 2 + menu);
        GetSums915();
        const QString q = Module1::Q1[1], a = Module1::Ans1[1];
        const auto value = testing_support::Evaluate(q);
        const QString layout = testing_support::LayoutFault(q, dash);
        // The answer is compared as text, so a grouping separator or a leading zero fails even
        // when the value is right. Zero is accepted, since equal operands may be subtracted, but a
        // negative value is not.
        const bool ok = value.ok && layout.isEmpty() && QString::number(value.value) == a &&
                        value.value >= 0 && Module1::sd1[1].isEmpty();
        if (!ok) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": \"" << q.toStdString() << "\" = \""
                        << a.toStdString() << "\" evaluates to " << value.value << " "
                        << value.error.toStdString() << " " << layout.toStdString();
        }
        // This stands outside the failure branch, so the characters of faulty questions are
        // counted as well.
        for (QChar c : q) seen.insert(c);
      }
      // Checking answers alone would pass even if some forms were never chosen. Levels 3 and 4
      // draw from the order-of-calculation forms and so must show each operator and both opening
      // brackets; levels 1 and 2 hold single operations and cannot.
      if (level >= 3) {
        for (QChar c : QString("([\u00F7x\u2013+"))
          EXPECT_TRUE(seen.contains(c)) << "no question with " << QString(c).toStdString();
      }
    }
  }
}

}  // namespace
