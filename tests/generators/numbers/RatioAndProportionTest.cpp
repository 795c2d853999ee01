// Topic 16, "Ratio and Proportion": worked examples through scripted draws, the driver, and over
// many seeds ratios in lowest terms that match the quantities after unit conversion, shares that
// add up to the total in the ratio asked, scaled values and satisfied proportions, all checked
// with the tests' own fractions.

#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "NumbersFixture.h"
#include "Rational.h"
#include "generators/Duplicate.h"
#include "generators/numbers/Numbers.h"

namespace {

using namespace generators;
using numbers_test::NumbersTest;
using numbers_test::ParseDecimal;
using numbers_test::Rational;

// A triple is lower bound, upper bound and the value the draw yields. The order of the list is the
// order in which the code under test draws, so moving a random call in a generator means moving
// its triple too.
Script Draws(std::initializer_list<std::array<int, 3>> draws) {
  Script s;
  for (const auto& d : draws) s.Range(d[0], d[1], d[2]);
  return s;
}

class RatioAndProportion : public NumbersTest {};

// The answers follow from the draws by hand: 2, 5 and multiplier 7 give the total 7 x (2 + 5) = 49
// and the shares 14 and 35. A last draw of 2 instead of 1 swaps both the terms and the shares.
TEST_F(RatioAndProportion, WorkedExamples) {
  struct Example {
    const char* name;
    // A plain function pointer lets one table hold rows for the four generators, which take their
    // input from the draws and leave their result in the Module1 arrays.
    void (*member)();
    Script draws;
    QString word, question, answer;
  };
  const QString lowest = " as a ratio (lowest terms)";
  // Some rows pin down adjustments. With first term 3 a drawn 6 becomes 7, and with first term 2 a
  // drawn 4 becomes 5, as the pair would otherwise share a factor. In the decrease row 11 x 2 / 5
  // = 4.4 is refused and the quantity alone is drawn again: 8 x 2 / 5 = 3.2.
  const Example examples[] = {
      {"express, halves of case 3", L916ExpressAsRatio,
       Draws({{1, 6, 3}, {4, 13, 4}, {2, 15, 3}, {1, 2, 1}, {1, 10, 7}, {1, 2, 1}}), "Express",
       "13.5 m to 18 m" + lowest, "3 : 4"},
      {"express, case 3 without halves", L916ExpressAsRatio,
       Draws({{1, 6, 3}, {4, 13, 6}, {2, 15, 2}, {1, 2, 2}, {1, 10, 3}, {1, 2, 1}}), "Express",
       "600 g to 1.4 kg" + lowest, "3 : 7"},
      {"express, second quantity first", L916ExpressAsRatio,
       Draws({{1, 6, 1}, {2, 15, 2}, {2, 15, 2}, {1, 10, 6}, {1, 2, 2}}), "Express",
       "0.04 m to 2 cm" + lowest, "2 : 1"},
      {"express, an even b becomes odd", L916ExpressAsRatio,
       Draws({{1, 6, 2}, {3, 15, 4}, {2, 15, 3}, {1, 10, 4}, {1, 2, 1}}), "Express",
       "36 s to 1.5 min" + lowest, "2 : 5"},
      {"express, bare numbers", L916ExpressAsRatio,
       Draws({{1, 6, 2}, {3, 15, 5}, {2, 15, 3}, {1, 10, 10}, {1, 2, 1}}), "Express",
       "6 to 15" + lowest, "2 : 5"},
      {"divide in two terms", L916DivideRatio1,
       Draws({{1, 4, 2}, {3, 9, 5}, {2, 25, 7}, {1, 2, 1}}), "Divide", "49 in the ratio 2 : 5",
       "14, 35"},
      {"divide in two terms, other order", L916DivideRatio1,
       Draws({{1, 4, 2}, {3, 9, 4}, {2, 25, 7}, {1, 2, 2}}), "Divide", "49 in the ratio 5 : 2",
       "35, 14"},
      {"divide, case 3 in hundreds", L916DivideRatio1,
       Draws({{1, 4, 3}, {4, 8, 4}, {2, 25, 2}, {1, 3, 2}, {1, 2, 1}}), "Divide",
       "1400 in the ratio 3 : 4", "600, 800"},
      {"divide, case 3 in halves", L916DivideRatio1,
       Draws({{1, 4, 3}, {4, 8, 4}, {2, 25, 3}, {1, 3, 1}, {1, 2, 1}}), "Divide",
       "31.5 in the ratio 3 : 4", "13.5, 18"},
      {"divide in three terms, order 5", L916DivideRatio2,
       Draws({{1, 18, 6}, {2, 25, 5}, {1, 6, 5}}), "Divide", "45 in the ratio 4 : 2 : 3",
       "20, 10, 15"},
      {"three terms, case 3 in hundreds", L916DivideRatio2,
       Draws({{1, 18, 3}, {4, 8, 4}, {2, 25, 2}, {1, 3, 2}, {1, 6, 1}}), "Divide",
       "1600 in the ratio 1 : 3 : 4", "200, 600, 800"},
      {"three terms, case 3 in halves", L916DivideRatio2,
       Draws({{1, 18, 3}, {4, 8, 5}, {2, 25, 3}, {1, 3, 1}, {1, 6, 1}}), "Divide",
       "40.5 in the ratio 1 : 3 : 5", "4.5, 13.5, 22.5"},
      {"three terms, case 5: 4 becomes 5", L916DivideRatio2,
       Draws({{1, 18, 5}, {3, 7, 4}, {2, 25, 2}, {1, 6, 6}}), "Divide", "18 in the ratio 5 : 2 : 2",
       "10, 4, 4"},
      {"decrease", L916IncreaseDecRatio, Draws({{1, 7, 1}, {3, 12, 5}, {1, 2, 1}, {8, 150, 40}}),
       "Decrease", "40 in the ratio 2 : 5", "16"},
      {"decrease, 4.4 is drawn again", L916IncreaseDecRatio,
       Draws({{1, 7, 1}, {3, 12, 5}, {1, 2, 1}, {8, 150, 11}, {8, 150, 8}}), "Decrease",
       "8 in the ratio 2 : 5", "3.2"},
      {"increase", L916IncreaseDecRatio, Draws({{1, 7, 1}, {3, 12, 4}, {1, 2, 2}, {8, 150, 40}}),
       "Increase", "40 in the ratio 5 : 2", "100"},
      {"increase, case 5: 12 becomes 13", L916IncreaseDecRatio,
       Draws({{1, 7, 5}, {7, 12, 12}, {1, 2, 2}, {8, 150, 12}}), "Increase",
       "12 in the ratio 13 : 6", "26"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    // The Module1 arrays are shared by the rows, so text left from the row before could hide a
    // field that the member failed to write.
    ClearWorksheet();
    Run(e.member, e.draws);
    EXPECT_EQ(Module1::sd1[1], e.word);
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
  }
}

TEST_F(RatioAndProportion, ProportionExamples) {
  struct Example {
    const char* name;
    Script draws;
    QString question, answer;
  };
  // These draws give the ratio 3 : 4 and the quantity 6, so x = 6 x 3 / 4 = 4.5. The draw for the
  // arrangement is left off and added by each row that uses them; Range appends in place, hence
  // the copies.
  const Script case2 = Draws({{1, 7, 2}, {4, 12, 4}, {5, 15, 6}});
  // A refused x repeats the draws of b and c but not the first one. For 7 : 8, c = 15 gives 13.125
  // and is refused, while 14 gives 12.25. The lower bound of c is b + 1, so b = 13 leaves 14 and
  // 15, and neither 28 / 13 nor 30 / 13 ends as a decimal; b must then be drawn anew.
  const Example examples[] = {
      {"arrangement 1", Script(case2).Range(1, 4, 1), "x : 6 = 3 : 4", "4.5"},
      {"arrangement 2", Script(case2).Range(1, 4, 2), "6 : x = 4 : 3", "4.5"},
      {"arrangement 3", Script(case2).Range(1, 4, 3), "3 : 4 = x : 6", "4.5"},
      {"arrangement 4", Script(case2).Range(1, 4, 4), "4 : 3 = 6 : x", "4.5"},
      {"4.4 is drawn again, b and c together",
       Draws({{1, 7, 1}, {3, 12, 5}, {6, 15, 11}, {3, 12, 4}, {6, 15, 10}, {1, 4, 1}}),
       "x : 10 = 2 : 5", "4"},
      {"three decimals are drawn again",
       Draws({{1, 7, 6}, {8, 12, 8}, {9, 15, 15}, {8, 12, 8}, {9, 15, 14}, {1, 4, 1}}),
       "x : 14 = 7 : 8", "12.25"},
      {"b = 13 takes c from 14 and admits none",
       Draws({{1, 7, 1}, {3, 12, 12}, {14, 15, 14}, {3, 12, 3}, {4, 15, 6}, {1, 4, 1}}),
       "x : 6 = 2 : 3", "4"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    Run(L916Proportion, e.draws);
    EXPECT_EQ(Module1::sd1[1], "Find x.");
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
  }
}

// Level 2 covers two members and so spends an extra draw from 1 to 2 before the member's own
// draws. The other levels from 1 to 4 go straight to their member.
TEST_F(RatioAndProportion, DriverPicksTheMember) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString question;
  };
  const Case cases[] = {
      {"express", 1, Draws({{1, 6, 2}, {3, 15, 5}, {2, 15, 3}, {1, 10, 10}, {1, 2, 1}}),
       "6 to 15 as a ratio (lowest terms)"},
      {"divide in two terms", 2, Draws({{1, 2, 1}, {1, 4, 2}, {3, 9, 5}, {2, 25, 7}, {1, 2, 1}}),
       "49 in the ratio 2 : 5"},
      {"divide in three terms", 2, Draws({{1, 2, 2}, {1, 18, 6}, {2, 25, 5}, {1, 6, 5}}),
       "45 in the ratio 4 : 2 : 3"},
      {"increase or decrease", 3, Draws({{1, 7, 1}, {3, 12, 5}, {1, 2, 1}, {8, 150, 40}}),
       "40 in the ratio 2 : 5"},
      {"proportion", 4, Draws({{1, 7, 2}, {4, 12, 4}, {5, 15, 6}, {1, 4, 1}}), "x : 6 = 3 : 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::Level = c.level;
    Run(GetSums916, c.draws);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[1], c.question);
    EXPECT_FALSE(Module1::sd1[1].isEmpty());
  }
  // Level 5 has no member. The script is empty and slot 2 holds a marker text, so the test sees
  // both the reported result and that the question was not overwritten.
  Module1::Level = 5;
  Module1::Q1[2] = "kept";
  Run(GetSums916, Script(), 2);
  EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  EXPECT_EQ(Module1::Q1[2], "kept");
}

// Slot 1 already holds the question that the scripted draws produce, so each attempt for slot 2 is
// a repeat. The driver must give up with NoMoreDifferent and still leave the instruction word in
// place.
TEST_F(RatioAndProportion, RepeatsKeepTheInstructionWordEvenWhenAttemptsRunOut) {
  Module1::Q1[1] = "x : 6 = 3 : 4";
  Module1::Level = 4;
  Script draws;
  // One full round of four draws is needed per attempt, because a repeat starts again from the
  // first draw.
  for (int i = 0; i < MaxSumAttempts; ++i)
    draws.Then(Draws({{1, 7, 2}, {4, 12, 4}, {5, 15, 6}, {1, 4, 1}}));
  Run(GetSums916, draws, 2);
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::sd1[2], "Find x.");
}

// --- The evaluator --------------------------------------------------------------------------

// A quantity "number[ unit]" in the unit's base (mm, g, s); the dimension names the base.
struct Quantity {
  Rational value;
  // Bare numbers get "none", so a number without a unit does not compare as equal in kind to a
  // length, mass or time.
  QString dimension;
};

// Gives no value for a malformed number, an unknown unit or more than two parts. "1.5 min" becomes
// 90 with dimension "time", which can be compared directly with "36 s".
std::optional<Quantity> ParseQuantity(const QString& text, const QString& decPt) {
  static const std::map<QString, std::pair<int, QString>> units = {
      {"mm", {1, "length"}}, {"cm", {10, "length"}}, {"m", {1000, "length"}},
      {"g", {1, "mass"}},    {"kg", {1000, "mass"}}, {"s", {1, "time"}},
      {"min", {60, "time"}}, {"h", {3600, "time"}},
  };
  const QStringList parts = text.split(' ');
  const auto number = ParseDecimal(parts[0], decPt);
  if (!number || parts.size() > 2) return std::nullopt;
  if (parts.size() == 1) return Quantity{*number, "none"};
  const auto unit = units.find(parts[1]);
  if (unit == units.end()) return std::nullopt;
  return Quantity{*number * Rational::Of(unit->second.first), unit->second.second};
}

// One bad part fails the whole list, so a returned list has as many entries as the text has parts.
// The separator includes its space: with a decimal comma, "13,5, 18" splits at ", " into 13,5 and
// 18.
std::optional<std::vector<Rational>> ParseList(const QString& text, const QString& sep,
                                               const QString& decPt) {
  std::vector<Rational> out;
  for (const QString& part : text.split(sep)) {
    const auto v = ParseDecimal(part, decPt);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// Checks slot 1 from its texts alone and returns the first fault found, or an empty string when
// there is none. The shape checks come first because the later ones dereference the parsed values.
QString RatioFault(int level, const QString& decPt) {
  const QString word = Module1::sd1[1], q = Module1::Q1[1], a = Module1::Ans1[1];
  switch (level) {
    case 1: {
      static const QRegularExpression shape("^(.+) to (.+) as a ratio \\(lowest terms\\)$");
      const auto m = shape.match(q);
      const auto ratio = ParseList(a, " : ", decPt);
      if (word != "Express" || !m.hasMatch() || !ratio || ratio->size() != 2) return "shape";
      const auto u = ParseQuantity(m.captured(1), decPt), v = ParseQuantity(m.captured(2), decPt);
      if (!u || !v || u->dimension != v->dimension) return "quantities";
      const Rational x = (*ratio)[0], y = (*ratio)[1];
      // The gcd works on numerators, which equal the values only once both are known to be whole.
      if (!x.IsWhole() || !y.IsWhole() || std::gcd(x.num, y.num) != 1) return "not lowest terms";
      // Cross products compare the ratios exactly without dividing: for 13.5 m to 18 m and 3 : 4,
      // 13500 x 4 = 18000 x 3.
      if (!(u->value * y == v->value * x)) return "ratio does not match the quantities";
      return {};
    }
    case 2: {
      static const QRegularExpression shape("^(.+) in the ratio (.+)$");
      const auto m = shape.match(q);
      if (word != "Divide" || !m.hasMatch()) return "shape";
      const auto total = ParseDecimal(m.captured(1), decPt);
      const auto terms = ParseList(m.captured(2), " : ", decPt);
      const auto shares = ParseList(a, ", ", decPt);
      // Equal sizes are required here because the loops below index the shares by the position of
      // the terms.
      if (!total || !terms || !shares || terms->size() != shares->size()) return "parts";
      Rational termSum, shareSum;
      for (std::size_t i = 0; i < terms->size(); ++i) {
        termSum = termSum + (*terms)[i];
        shareSum = shareSum + (*shares)[i];
      }
      if (!(shareSum == *total)) return "shares do not add up to the total";
      // The sum alone would accept shares in the wrong order. For 49 in the ratio 2 : 5, 14 x 7 =
      // 49 x 2 holds, but a first share of 35 fails.
      for (std::size_t i = 0; i < terms->size(); ++i)
        if (!((*shares)[i] * termSum == *total * (*terms)[i])) return "share not in the ratio";
      return {};
    }
    case 3: {
      static const QRegularExpression shape("^([0-9]+) in the ratio ([0-9]+) : ([0-9]+)$");
      const auto m = shape.match(q);
      const auto x = ParseDecimal(a, decPt);
      if (!m.hasMatch() || !x) return "shape";
      // The new size stands first in the ratio and the old one second: 40 in the ratio 5 : 2 is an
      // increase to 40 x 5 / 2 = 100.
      const int n = m.captured(1).toInt(), to = m.captured(2).toInt(), from = m.captured(3).toInt();
      if (word != (to > from ? "Increase" : "Decrease")) return "instruction word";
      if (!(*x == Rational::Of(n * to, from)) || !x->HasAtMostDecimals(2)) return "scaled value";
      return {};
    }
    default: {
      static const QRegularExpression shape("^(x|[0-9]+) : (x|[0-9]+) = (x|[0-9]+) : (x|[0-9]+)$");
      const auto m = shape.match(q);
      const auto x = ParseDecimal(a, decPt);
      // The pattern would accept x in several places, so the count makes sure there is exactly one
      // unknown.
      if (word != "Find x." || !m.hasMatch() || !x || q.count('x') != 1) return "shape";
      Rational t[4];
      for (int i = 0; i < 4; ++i)
        t[i] = m.captured(i + 1) == "x" ? *x : Rational::Of(m.captured(i + 1).toInt());
      // The outer product must equal the inner one wherever x stands: x : 6 = 3 : 4 with x = 4.5
      // gives 18 on both sides.
      if (!(t[0] * t[3] == t[1] * t[2])) return "proportion not satisfied";
      if (!x->HasAtMostDecimals(2)) return "more than two decimals";
      return {};
    }
  }
}

TEST_F(RatioAndProportion, AnswersMatchTheirQuestionsOverManySeeds) {
  for (const QString& decPt : {QString("."), QString(",")}) {
    // The second separator is always the other character, so the two never coincide.
    UseSeparators(decPt, decPt == "." ? "," : ".");
    for (int level = 1; level <= 4; ++level) {
      SCOPED_TRACE(QString("separator %1, level %2").arg(decPt).arg(level).toStdString());
      int failures = 0;
      for (quint64 seed = 1; seed <= 3000 && failures < 5; ++seed) {
        // Resetting N makes the next slot slot 1 again, the one RatioFault reads, so no earlier
        // question is there to count as a repeat.
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(16);
        // The level is smaller than the factor 389, so no two pairs of seed and level start the
        // same stream. Both decimal separators get the same seeds.
        platform::SeedRandom(seed * 389 + level);
        GetSums916();
        const QString fault = RatioFault(level, decPt);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": " << Module1::sd1[1].toStdString() << " | "
                        << Module1::Q1[1].toStdString() << " = " << Module1::Ans1[1].toStdString()
                        << ": " << fault.toStdString();
        }
      }
    }
  }
}

}  // namespace
