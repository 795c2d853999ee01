// Topic 12, "Decimals": worked examples through scripted draws, the driver's choices, and over
// many seeds exact answers checked by the tests' own arithmetic on the question text.

#include <memory>

#include "DecimalTopicsFixture.h"
#include "ExactNumber.h"
#include "generators/decimals/Decimals.h"

namespace {

using namespace generators;
using namespace decimals_test;

// A decimal operand: n from its range, then the scale 1 ... 3.
Script Operand(int lo, int hi, int n, int scale) {
  // The operand's value is n divided by 10 to the power of the scale, so 25 with scale 1 is 2.5
  // and 25 with scale 2 is 0.25. Trailing zeros vanish: 1200 with scale 2 is 12.
  return Script().Range(lo, hi, n).Range(1, 3, scale);
}

class DecimalSums : public DecimalTopicTest {
 protected:
  // This runs one generator on slot 1 and checks that it used up the script. A draw left over
  // means that the generator took another path than the example describes.
  void Run(void (*generator)(), const Script& draws) {
    Module1::N = 1;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    generator();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  }
};

// The examples pin down how awkward operands are replaced. Here 50 with scale 2 is 0.5 and 1200
// with scale 2 is a whole 12, so 0.25 is added to the second. A whole first number, such as 2000
// with scale 3, is drawn again before the second number is drawn at all.
TEST_F(DecimalSums, WorkedExamples) {
  struct Example {
    const char* name;
    void (*generator)();
    Script draws;
    QString question, answer;
  };
  // In subtraction the second number is adjusted first and the larger one then goes in front: 1.25
  // and 1 become 1.5 and 1.25. In multiplication the last draw sets the order, and 2 puts the
  // second number first. In division the draws are the quotient and the divisor, and the dividend
  // is their product: 145.6 times 2.5 gives 364, so the question is 364 ÷ 2.5.
  const Example examples[] = {
      {"first number below 1 meets a whole second: 0.25 added", DecimalAdd2Nos,
       Operand(11, 9999, 50, 2).Then(Operand(11, 5555, 1200, 2)), "0.5 + 12.25", "12.75"},
      {"whole first number drawn again as a pair", DecimalAdd2Nos,
       Operand(11, 9999, 2000, 3).Then(Operand(11, 9999, 25, 1)).Then(Operand(11, 5555, 12, 1)),
       "2.5 + 1.2", "3.7"},
      {"exact sum without noise", DecimalAdd2Nos,
       Operand(11, 9999, 11, 2).Then(Operand(11, 5555, 200, 3)), "0.11 + 0.2", "0.31"},
      {"a first number of 1 or more keeps a whole second", DecimalAdd2Nos,
       Operand(11, 9999, 25, 1).Then(Operand(11, 5555, 1200, 2)), "2.5 + 12", "14.5"},
      {"seven digits kept", DecimalAdd2Nos,
       Operand(11, 9999, 9999, 1).Then(Operand(11, 5555, 5555, 3)), "999.9 + 5.555", "1005.455"},
      {"three numbers, whole third drawn again", DecimalAdd3Nos,
       Operand(11, 9999, 9999, 1)
           .Then(Operand(11, 5555, 5555, 1))
           .Then(Operand(11, 999, 100, 2))
           .Then(Operand(11, 999, 999, 1)),
       "999.9 + 555.5 + 99.9", "1655.3"},
      {"second number 1 becomes 1.5 before the order", DecimalSubtract,
       Operand(11, 9999, 125, 2).Then(Operand(11, 5555, 1000, 3)), "1.5 \u2013 1.25", "0.25"},
      {"second number 10 becomes 10.5", DecimalSubtract,
       Operand(11, 9999, 1234, 2).Then(Operand(11, 5555, 100, 1)), "12.34 \u2013 10.5", "1.84"},
      {"other whole second numbers stay", DecimalSubtract,
       Operand(11, 9999, 1234, 2).Then(Operand(11, 5555, 2000, 3)), "12.34 \u2013 2", "10.34"},
      {"equal numbers give 0", DecimalSubtract,
       Operand(11, 9999, 55, 1).Then(Operand(11, 5555, 550, 2)), "5.5 \u2013 5.5", "0"},
      {"smallest product, six decimals", DecimalMultiply,
       Operand(11, 9999, 11, 3).Then(Operand(2, 99, 2, 3)).Range(1, 2, 1), "0.011 x 0.002",
       "0.000022"},
      {"largest product, second order", DecimalMultiply,
       Operand(11, 9999, 9999, 1).Then(Operand(2, 99, 99, 1)).Range(1, 2, 2), "9.9 x 999.9",
       "9899.01"},
      {"0.1 becomes 0.8 and 1 becomes 6", DecimalMultiply,
       Operand(11, 9999, 100, 3).Then(Operand(2, 99, 10, 1)).Range(1, 2, 1), "0.8 x 6", "4.8"},
      {"second 0.1 becomes 0.9, 0.01 becomes 0.02", DecimalMultiply,
       Operand(11, 9999, 15, 1).Then(Operand(2, 99, 10, 3)).Range(1, 2, 1), "1.5 x 0.02", "0.03"},
      {"whole divisor", DecimalDivide, Operand(2, 1456, 25, 1).Then(Operand(2, 25, 20, 1)),
       "5 \u00F7 2", "2.5"},
      {"largest quotient and divisor: whole dividend", DecimalDivide,
       Operand(2, 1456, 1456, 1).Then(Operand(2, 25, 25, 1)), "364 \u00F7 2.5", "145.6"},
      {"smallest dividend", DecimalDivide, Operand(2, 1456, 2, 3).Then(Operand(2, 25, 2, 3)),
       "0.000004 \u00F7 0.002", "0.002"},
      {"quotient 0.1 becomes 0.8, divisor 1 becomes 4", DecimalDivide,
       Operand(2, 1456, 100, 3).Then(Operand(2, 25, 10, 1)), "3.2 \u00F7 4", "0.8"},
      {"divisor 0.01 becomes 0.02", DecimalDivide,
       Operand(2, 1456, 5, 1).Then(Operand(2, 25, 10, 3)), "0.01 \u00F7 0.02", "0.5"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    // All examples use slot 1, so the text of the one before must be gone, also for the check
    // below that the other fields stay empty.
    ClearWorksheet();
    Run(e.generator, e.draws);
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
    EXPECT_TRUE(Module1::Q[1].isEmpty() && Module1::sd1[1].isEmpty()) << "only Q1 and Ans1";
  }
}

// The comma in 5,555 marks decimals here, not thousands. The sum 999.9 + 5.555 passes 1000, which
// is what shows that no group separator is put in.
TEST_F(DecimalSums, CommaSeparatorInQuestionAndAnswer) {
  Use(kCommaAndPoints);
  Run(DecimalAdd2Nos, Operand(11, 9999, 9999, 1).Then(Operand(11, 5555, 5555, 3)));
  EXPECT_EQ(Module1::Q1[1], "999,9 + 5,555");
  EXPECT_EQ(Module1::Ans1[1], "1005,455") << "decimal sums are not grouped";
}

// Type 1 draws first whether to add two or three numbers, while the other types go straight to
// their operands. In the repeat case 50 with scale 2 and 500 with scale 3 give "0.5 + 0.5", the
// text already in slot 1. The driver then starts over, and that includes the choice between two
// and three numbers.
TEST_F(DecimalSums, DriverChoosesByTypeAndRedrawsRepeats) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString question;
  };
  // These draws give 0.11 and 0.2, which need no adjustment, so the cases can share them.
  const Script add2 = Operand(11, 9999, 11, 2).Then(Operand(11, 5555, 200, 3));
  const Case cases[] = {
      {"addition of two", 1, Script().Range(1, 2, 1).Then(add2), "0.11 + 0.2"},
      {"addition of three", 1, Script().Range(1, 2, 2).Then(add2).Then(Operand(11, 999, 15, 1)),
       "0.11 + 0.2 + 1.5"},
      {"a repeat draws the choice again", 1,
       Script()
           .Range(1, 2, 1)
           .Then(Operand(11, 9999, 50, 2))
           .Then(Operand(11, 5555, 500, 3))
           .Range(1, 2, 1)
           .Then(add2),
       "0.11 + 0.2"},
      {"subtraction", 2, Operand(11, 9999, 125, 2).Then(Operand(11, 5555, 1000, 3)),
       "1.5 \u2013 1.25"},
      {"multiplication", 3, Operand(11, 9999, 100, 3).Then(Operand(2, 99, 10, 1)).Range(1, 2, 1),
       "0.8 x 6"},
      {"division", 4, Operand(2, 1456, 25, 1).Then(Operand(2, 25, 20, 1)), "5 \u00F7 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::Q1[1] = "0.5 + 0.5";  // an earlier sum
    Module1::Level = c.level;
    // Slot 2 is filled so that the earlier sum in slot 1 counts as one to avoid.
    Module1::N = 2;
    platform::ScriptedRandom source(c.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    GetSums912();
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[2], c.question);
  }
}

// Levels just below and just above the valid 1 to 4, and a negative one, must be refused without a
// draw and without touching the slot.
TEST_F(DecimalSums, OtherTypeLeavesTheSlotUntouched) {
  for (int level : {0, 5, -1}) {
    ClearWorksheet();
    Module1::Level = level;
    Module1::N = 1;
    Module1::Q1[1] = "kept";
    // Starting from Made makes sure that the NotMade checked below was set by this call.
    SetSumResult(SumResult::Made);
    platform::ScriptedRandom none({});
    platform::ScopedRandomSource guard(&none);
    ASSERT_NO_THROW(GetSums912()) << "no draw for level " << level;
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(Module1::Q1[1], "kept");
    EXPECT_TRUE(Module1::Ans1[1].isEmpty());
  }
}

// Splits "a op b [op c]" at its operator; empty when the text has another shape.
QStringList Terms(const QString& question, const QString& op) {
  // A text without the operator splits into a single part, which is turned into an empty list so
  // that the caller sees a wrong shape.
  const QStringList parts = question.split(op);
  return parts.size() >= 2 ? parts : QStringList();
}

// What is wrong with sum 1 of the given type, by the tests' own arithmetic; empty when right.
QString DecimalFault(int level, const QString& decPt) {
  const QString q = Module1::Q1[1], a = Module1::Ans1[1];
  // The operators stand in the order of the levels, since the index is the level less 1. The
  // blanks around them belong to the separator, so the terms come out without blanks at their
  // ends.
  static const QString ops[] = {" + ", " \u2013 ", " x ", " \u00F7 "};
  const QStringList texts = Terms(q, ops[level - 1]);
  // Two terms are right at each level, and three only for addition.
  if (texts.size() != 2 && !(level == 1 && texts.size() == 3)) return "shape";
  std::vector<Exact> t;
  for (const QString& text : texts) {
    // The text is checked first, because the next line takes the parsed value without testing
    // whether there is one.
    if (!PlainFault(text, decPt).isEmpty()) return PlainFault(text, decPt);
    t.push_back(*Parse(text, decPt));
  }
  if (!PlainFault(a, decPt).isEmpty()) return "answer " + PlainFault(a, decPt);
  const Exact ans = *Parse(a, decPt);
  // Sums are compared as exact numbers and not as doubles, so 0.11 + 0.2 has to equal 0.31 to the
  // last digit.
  const Exact one = Make(1, 0);
  switch (level) {
    case 1: {
      Exact sum = t[0] + t[1];
      if (t.size() == 3) {
        sum = sum + t[2];
        if (Decimals(t[2]) == 0) return "whole third number";
      }
      if (Decimals(t[0]) == 0) return "whole first number";
      // A whole second number is allowed only beside a first number of 1 or more: 2.5 + 12 passes,
      // but 0.5 + 12 is a fault.
      if (t[0] < one && Decimals(t[1]) == 0) return "first below 1 with a whole second";
      if (!(ans == sum)) return "sum is " + Show(sum);
      break;
    }
    case 2:
      // Equal numbers are allowed and give 0.
      if (t[0] < t[1]) return "smaller number first";
      if (!(ans == t[0] - t[1])) return "difference is " + Show(t[0] - t[1]);
      break;
    case 3:
      if (!(ans == t[0] * t[1])) return "product is " + Show(t[0] * t[1]);
      // Two factors with at most three decimals each can't need more than six.
      if (Decimals(ans) > 6) return "more than six decimals";
      break;
    case 4:
      // The quotient is checked by multiplying back, which stays exact, whereas a division may not
      // end: 145.6 times 2.5 must be 364.
      if (!(ans * t[1] == t[0])) return "quotient times divisor is not the dividend";
      // A whole quotient counts as a fault, because the quotient is drawn as a decimal, and its
      // scale stops at three.
      if (Decimals(ans) == 0 || Decimals(ans) > 3) return "quotient's decimals";
      break;
  }
  // The dividend is a product of two numbers with up to three decimals, so division allows six, as
  // in 0.000004. Elsewhere three is the limit. Zero and negative operands are faults throughout.
  for (const Exact& x : t)
    if (Decimals(x) > (level == 4 ? 6 : 3) || !(Make(0, 0) < x)) return "operand out of range";
  return {};
}

// Four levels run under two sets of separators, each with 2500 seeds. A combination stops after
// five failures, so one broken rule doesn't flood the log.
TEST_F(DecimalSums, EveryAnswerIsExactOverManySeeds) {
  for (const Separators& s : {kPointAndBlanks, kCommaAndPoints}) {
    Use(s);
    for (int level = 1; level <= 4; ++level) {
      SCOPED_TRACE(QString("%1, level %2").arg(s.name).arg(level).toStdString());
      int failures = 0;
      for (quint64 seed = 1; seed <= 2500 && failures < 5; ++seed) {
        // Starting from 0 each time puts the new sum in slot 1, the slot that DecimalFault reads.
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(12);
        // The levels are smaller than 131, so no two pairs of seed and level share a random
        // sequence. To repeat a reported failure, use this formula with the printed seed and its
        // level.
        platform::SeedRandom(seed * 131 + level);
        GetSums912();
        const QString fault = DecimalFault(level, s.decPt);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q1[1].toStdString() << "\" = \""
                        << Module1::Ans1[1].toStdString() << "\": " << fault.toStdString();
        }
      }
    }
  }
}

}  // namespace
