// Topic 17, "Percentages": worked examples through scripted draws, the driver, and over many
// seeds answers equal to 100a/b (after unit conversion), c·b/100 or (100 ± c)·b/100 as the type
// asks, with their units, checked with the tests' own fractions.

#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "NumbersFixture.h"
#include "Rational.h"
#include "generators/numbers/Numbers.h"

namespace {

using namespace generators;
using numbers_test::NumbersTest;
using numbers_test::ParseDecimal;
using numbers_test::Rational;

// Tests the percentage sums with scripted draws for exact texts, with the driver for the choice of
// member, and with thousands of seeds for correct answers. Draws turns triples of low bound, high
// bound and drawn value into the Script that Run plays back; Run fails on a draw that was not
// expected and on draws left over. In the seeded test PercentFault reads the question and answer
// back through ParseMeasure and recomputes the result in Rational, which keeps rounding errors out
// of the check. An empty fault text means that the sum is right.
Script Draws(std::initializer_list<std::array<int, 3>> draws) {
  Script s;
  for (const auto& d : draws) s.Range(d[0], d[1], d[2]);
  return s;
}

class Percentages : public NumbersTest {};

TEST_F(Percentages, WorkedExamples) {
  struct Example {
    const char* name;
    void (*member)();
    Script draws;
    QString word, question, answer;
  };
  const QString of = " as a percentage of ";
  // Where a draw is rejected, the script holds the rejected values followed by the new ones, since
  // every draw must be used. In the centimetres of metres example, 99 cm of 0.32 m would be
  // 309.375%, over the limit, so both values are drawn again and 95 cm gives 296.875%.
  const Example examples[] = {
      {"same units", L917ExpressPercent1, Draws({{5, 99, 12}, {6, 150, 48}, {1, 10, 1}}), "Express",
       "12 cm" + of + "48 cm", "25%"},
      {"a whole of 100 is drawn again; the largest percentage", L917ExpressPercent1,
       Draws({{5, 99, 12}, {6, 150, 100}, {5, 99, 5}, {2, 150, 2}, {1, 10, 6}}), "Express",
       "5" + of + "2", "250%"},
      {"mm of cm, a whole measure", L917ExpressPercent2, Draws({{1, 99, 5}, {1, 9, 8}}), "Express",
       "5 mm" + of + "8 cm", "6.25%"},
      {"1.1 mm of 1 cm fails in double precision", L917ExpressPercent2,
       Draws({{1, 99, 11}, {1, 9, 1}, {1, 99, 15}, {1, 9, 2}}), "Express", "1.5 mm" + of + "2 cm",
       "7.5%"},
      {"cm of m below 300 per cent", L917ExpressPercent3,
       Draws({{1, 99, 99}, {2, 500, 32}, {1, 99, 95}, {2, 500, 32}}), "Express",
       "95 cm" + of + "0.32 m", "296.875%"},
      {"thousandths", L917ExpressPercent4, Draws({{1, 999, 5}, {1, 9, 2}, {1, 10, 10}}), "Express",
       "5 ml" + of + "2 l", "0.25%"},
      {"thousandths of a kilometre", L917ExpressPercent4,
       Draws({{1, 999, 999}, {1, 9, 1}, {1, 10, 3}}), "Express", "999 m" + of + "1 km", "99.9%"},
      {"sixtieths, minutes of an hour", L917ExpressPercent5,
       Draws({{1, 599, 300}, {1, 9, 1}, {1, 2, 1}}), "Express", "30 min" + of + "1 h", "50%"},
      {"sixtieths, seconds of a minute", L917ExpressPercent5,
       Draws({{1, 599, 3}, {1, 9, 2}, {1, 2, 2}}), "Express", "3 s" + of + "2 min", "2.5%"},
      {"percentage of a value without a unit", L917PercentOfValue,
       Draws({{1, 10, 8}, {5, 500, 120}, {2, 99, 37}}), "Evaluate", "37% of 120", "44.4"},
      {"percentage of a value, smallest", L917PercentOfValue,
       Draws({{1, 10, 1}, {5, 500, 5}, {2, 99, 2}}), "Evaluate", "2% of 5 mm", "0.1 mm"},
      {"increase", L917IncrDecrPercent, Draws({{1, 10, 2}, {1, 2, 1}, {5, 500, 200}, {2, 99, 15}}),
       "Increase", "200 cm by 15%", "230 cm"},
      {"decrease, smallest", L917IncrDecrPercent,
       Draws({{1, 10, 4}, {1, 2, 2}, {5, 500, 5}, {2, 99, 99}}), "Decrease", "5 km by 99%",
       "0.05 km"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    Run(e.member, e.draws);
    EXPECT_EQ(Module1::sd1[1], e.word);
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
  }
}

TEST_F(Percentages, DriverPicksTheMember) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString question;
  };
  // Level 1 starts with an extra draw from 1 to 5 that picks the member; levels 2 and 3 go
  // straight to the member's own draws.
  const Case cases[] = {
      {"express, member 4", 1, Draws({{1, 5, 4}, {1, 999, 5}, {1, 9, 2}, {1, 10, 10}}),
       "5 ml as a percentage of 2 l"},
      {"percentage of a value", 2, Draws({{1, 10, 8}, {5, 500, 120}, {2, 99, 37}}), "37% of 120"},
      {"an increase repeating an earlier decrease is drawn again", 3,
       Draws({{1, 10, 2},
              {1, 2, 1},
              {5, 500, 200},
              {2, 99, 15},
              {1, 10, 2},
              {1, 2, 1},
              {5, 500, 200},
              {2, 99, 16}}),
       "200 cm by 16%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    // The driver must treat a question as a repeat by its Q1 text alone: the third case first
    // draws an increase, yet "200 cm by 15%" is refused although the word stored here is
    // "Decrease". The other cases do not collide with this slot.
    Module1::Q1[1] = "200 cm by 15%";  // an earlier decrease
    Module1::sd1[1] = "Decrease";
    Module1::Level = c.level;
    Run(GetSums917, c.draws, 2);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[2], c.question);
  }
  // No member belongs to level 4. The empty script turns any draw into a failure, and the text
  // already in the slot must survive.
  Module1::Level = 4;
  Module1::Q1[3] = "kept";
  Run(GetSums917, Script(), 3);
  EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  EXPECT_EQ(Module1::Q1[3], "kept");
}

// "number[ unit]" in the unit's base; the dimension names the base.
struct Measure {
  // Already converted to the base unit, so 8 cm is held as 80.
  Rational value;
  // A number without a unit gets "none", so it can be compared only with another bare number.
  QString dimension;
  // Kept as written, because two measures of one dimension may still differ in unit.
  QString unit;
};

// Returns nothing when the number cannot be read, the unit is not in the table or there are more
// than two parts. "0.32 m" becomes 0.32 times 1000, that is 320 of dimension length.
std::optional<Measure> ParseMeasure(const QString& text, const QString& decPt) {
  static const std::map<QString, std::pair<int, QString>> units = {
      {"mm", {1, "length"}},       {"cm", {10, "length"}},  {"m", {1000, "length"}},
      {"km", {1000000, "length"}}, {"g", {1, "mass"}},      {"kg", {1000, "mass"}},
      {"ml", {1, "volume"}},       {"l", {1000, "volume"}}, {"s", {1, "time"}},
      {"min", {60, "time"}},       {"h", {3600, "time"}},
  };
  const QStringList parts = text.split(' ');
  const auto number = ParseDecimal(parts[0], decPt);
  if (!number || parts.size() > 2) return std::nullopt;
  if (parts.size() == 1) return Measure{*number, "none", ""};
  const auto unit = units.find(parts[1]);
  if (unit == units.end()) return std::nullopt;
  return Measure{*number * Rational::Of(unit->second.first), unit->second.second, parts[1]};
}

// Returns the first fault found in slot 1, or an empty string. The separator passed in must be the
// one in force when the sum was made, or its decimals will not parse.
QString PercentFault(int level, const QString& decPt) {
  const QString word = Module1::sd1[1], q = Module1::Q1[1], a = Module1::Ans1[1];
  const Rational hundred = Rational::Of(100);
  if (level == 1) {
    static const QRegularExpression shape("^(.+) as a percentage of (.+)$");
    const auto m = shape.match(q);
    if (word != "Express" || !m.hasMatch() || !a.endsWith('%')) return "shape";
    const auto part = ParseMeasure(m.captured(1), decPt),
               whole = ParseMeasure(m.captured(2), decPt);
    const auto p = ParseDecimal(a.chopped(1), decPt);
    // Units may differ here as long as the dimension agrees: millimetres of centimetres is fine,
    // millimetres of litres is not.
    if (!part || !whole || !p || part->dimension != whole->dimension) return "measures";
    // Both measures are in base units by now, so "5 mm as a percentage of 8 cm" is 100 times 5
    // over 80, exactly 6.25.
    if (!(*p == hundred * part->value / whole->value)) return "percentage is not 100a/b";
    if (!p->HasAtMostDecimals(3)) return "more than three decimals";
    return {};
  }
  static const QRegularExpression ofShape("^([0-9]+)% of (.+)$");
  static const QRegularExpression byShape("^(.+) by ([0-9]+)%$");
  // The two shapes hold their parts in opposite order: the percentage is the first group in "37%
  // of 120" but the second in "200 cm by 15%". The captures below swap with the level for that
  // reason.
  const auto m = (level == 2 ? ofShape : byShape).match(q);
  if (!m.hasMatch()) return "shape";
  const auto base = ParseMeasure(m.captured(level == 2 ? 2 : 1), decPt);
  const auto answer = ParseMeasure(a, decPt);
  const Rational c = Rational::Of(m.captured(level == 2 ? 1 : 2).toInt());
  // Here the unit itself must match, so an answer of 2.3 m to a question in centimetres is a fault
  // even though the lengths are equal.
  if (!base || !answer || base->unit != answer->unit) return "units";
  Rational expected;
  if (level == 2) {
    if (word != "Evaluate") return "instruction word";
    expected = c * base->value / hundred;
  } else if (word == "Increase") {
    // For "200 cm by 15%" this is 115 times 2000 over 100, or 2300 in millimetres, which equals
    // the answer 230 cm.
    expected = (hundred + c) * base->value / hundred;
  } else if (word == "Decrease") {
    expected = (hundred - c) * base->value / hundred;
  } else {
    return "instruction word";
  }
  if (!(answer->value == expected)) return "answer is " + expected.Show();
  return {};
}

TEST_F(Percentages, AnswersMatchTheirQuestionsOverManySeeds) {
  for (const QString& decPt : {QString("."), QString(",")}) {
    // The group separator changes along with the decimal one so that the two are never the same
    // character.
    UseSeparators(decPt, decPt == "." ? "," : ".");
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("separator %1, level %2").arg(decPt).arg(level).toStdString());
      int failures = 0;
      for (quint64 seed = 1; seed <= 3000 && failures < 5; ++seed) {
        // Starting from 0 makes PrepareNextSlot choose slot 1 for each seed, the slot PercentFault
        // reads.
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(17);
        // Seeding comes last before the driver, so a seed reported in a failure reproduces the
        // same draws.
        platform::SeedRandom(seed * 211 + level);
        GetSums917();
        const QString fault = PercentFault(level, decPt);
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
