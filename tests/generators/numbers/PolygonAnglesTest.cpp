// Topic 18, "Angle Properties of Polygons": worked examples through scripted draws, the driver,
// and over many seeds every answer right for the polygon its sentence names, by the tests' own
// integer arithmetic (exterior angles written as 360/n to three decimals or rounded to one).

#include <QRegularExpression>

#include "NumbersFixture.h"
#include "Rational.h"
#include "generators/numbers/Numbers.h"
#include "support/Slips.h"

namespace {

using namespace generators;
using numbers_test::NumbersTest;
using numbers_test::ParseDecimal;
using numbers_test::Rational;

// Tests the polygon sums with scripted draws for exact sentences and answers, with the driver for
// the choice of member, and with many seeds for correct answers. Draws builds the Script for Run
// from triples of low bound, high bound and drawn value. In the seeded test PolygonFault
// recognises the kind of question by its opening words, finds the number of sides through SidesOf
// or from the angle given, and recomputes the answer with integers and Rational. ExteriorText does
// the same for exterior angles as text, since some of those are rounded. An empty fault text means
// that the sum is right.
Script Draws(std::initializer_list<std::array<int, 3>> draws) {
  Script s;
  for (const auto& d : draws) s.Range(d[0], d[1], d[2]);
  return s;
}

// These openings build the expected sentences and are also what PolygonFault matches, so a change
// of wording in the generator is made here once. The sum's opening stops before the article, which
// varies with the polygon.
const QString kInterior = "Find the size of each interior angle of a regular ";
const QString kSum = "Find the sum of the interior angles of ";
const QString kExterior = "Find the size of each exterior angle of a regular ";
const QString kSides = "Find the number of sides of a polygon if each ";
const QString kSides2 = "How many sides has a polygon whose sum of interior angles is ";

class PolygonAngles : public NumbersTest {};

TEST_F(PolygonAngles, WorkedExamples) {
  struct Example {
    const char* name;
    void (*member)();
    Script draws;
    QString question, answer;
  };
  // Polygons of five to ten sides have names and need no further draw; from eleven on, a draw from
  // 1 to 2 chooses between "-sided polygon" and "-gon". The first example rejects 7 because 180 -
  // 360/7 has no finite decimal form, while 8 gives 180 - 45 = 135.
  const Example examples[] = {
      {"a heptagon's interior angle is drawn again", L918FindIntAngle,
       Draws({{5, 120, 7}, {5, 120, 8}}), kInterior + "octagon.", "135\u00B0"},
      {"named by its sides, after the other draws", L918FindIntAngle,
       Draws({{5, 120, 16}, {1, 2, 1}}), kInterior + "16-sided polygon.", "157.5\u00B0"},
      {"angle sum with a thousands separator, article an", L918FindIntAngleSum,
       Draws({{5, 120, 8}}), kSum + "an octagon.", "1,080\u00B0"},
      {"angle sum without a separator", L918FindIntAngleSum, Draws({{5, 120, 5}}),
       kSum + "a pentagon.", "540\u00B0"},
      {"an n-gon", L918FindIntAngleSum, Draws({{5, 120, 11}, {1, 2, 2}}), kSum + "an 11-gon.",
       "1,620\u00B0"},
      {"largest angle sum", L918FindIntAngleSum, Draws({{5, 120, 120}, {1, 2, 2}}),
       kSum + "a 120-gon.", "21,240\u00B0"},
      // The article goes by the number as it is said: eleven, eighteen, eighty-one take "an".
      {"an 18-sided polygon", L918FindIntAngleSum, Draws({{5, 120, 18}, {1, 2, 1}}),
       kSum + "an 18-sided polygon.", "2,880\u00B0"},
      {"an 81-sided polygon", L918FindIntAngleSum, Draws({{5, 120, 81}, {1, 2, 1}}),
       kSum + "an 81-sided polygon.", "14,220\u00B0"},
      {"an 85-gon", L918FindIntAngleSum, Draws({{5, 120, 85}, {1, 2, 2}}), kSum + "an 85-gon.",
       "14,940\u00B0"},
      {"a 12-sided polygon", L918FindIntAngleSum, Draws({{5, 120, 12}, {1, 2, 1}}),
       kSum + "a 12-sided polygon.", "1,800\u00B0"},
      {"exterior angle with one decimal", L918FindExtAngle, Draws({{5, 120, 16}, {1, 2, 2}}),
       kExterior + "16-gon.", "22.5\u00B0"},
      {"exterior angle with three decimals", L918FindExtAngle, Draws({{5, 120, 64}, {1, 2, 2}}),
       kExterior + "64-gon.", "5.625\u00B0"},
      {"two decimals", L918FindExtAngle, Draws({{5, 120, 32}, {1, 2, 1}}),
       kExterior + "32-sided polygon.", "11.25\u00B0"},
      {"rounded to one decimal", L918FindExtAngle, Draws({{5, 120, 7}}), kExterior + "heptagon.",
       "51.4\u00B0"},
      {"rounded up", L918FindExtAngle, Draws({{5, 120, 23}, {1, 2, 2}}), kExterior + "23-gon.",
       "15.7\u00B0"},
      {"rounded to a whole number", L918FindExtAngle, Draws({{5, 120, 89}, {1, 2, 2}}),
       kExterior + "89-gon.", "4\u00B0"},
      {"rounded up to a whole number", L918FindExtAngle, Draws({{5, 120, 91}, {1, 2, 2}}),
       kExterior + "91-gon.", "4\u00B0"},
      {"sides from an exterior angle", L918FindNoOfSides,
       Draws({{5, 240, 7}, {5, 240, 240}, {1, 2, 1}}), kSides + "exterior angle is 1.5\u00B0.",
       "240"},
      {"sides from an interior angle", L918FindNoOfSides, Draws({{5, 240, 240}, {1, 2, 2}}),
       kSides + "interior angle is 178.5\u00B0.", "240"},
      {"sides from the angle sum", L918FindNoOfSides2, Draws({{5, 180, 180}}),
       kSides2 + "32,040\u00B0?", "180"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    Run(e.member, e.draws);
    EXPECT_EQ(Module1::Q1[1], e.question);
    EXPECT_EQ(Module1::Ans1[1], e.answer);
    // The sentence carries its own instruction, so the separate instruction word must stay empty.
    EXPECT_TRUE(Module1::sd1[1].isEmpty());
  }
}

TEST_F(PolygonAngles, DriverPicksTheMember) {
  struct Case {
    const char* name;
    int level;
    Script draws;
    QString question;
  };
  // Levels 1 and 3 have two members each and begin with a draw that picks one; level 2 has no such
  // draw. In the last case the octagon's angle sum is already in slot 1, so the retry draws the
  // member again and the same 8 sides pass as an interior angle question.
  const Case cases[] = {
      {"interior angle", 1, Draws({{1, 2, 1}, {5, 120, 8}}), kInterior + "octagon."},
      {"angle sum", 1, Draws({{1, 2, 2}, {5, 120, 5}}), kSum + "a pentagon."},
      {"exterior angle", 2, Draws({{5, 120, 7}}), kExterior + "heptagon."},
      {"sides from an angle", 3, Draws({{1, 2, 1}, {5, 240, 240}, {1, 2, 1}}),
       kSides + "exterior angle is 1.5\u00B0."},
      {"sides from the sum", 3, Draws({{1, 2, 2}, {5, 180, 5}}), kSides2 + "540\u00B0?"},
      {"a repeat is drawn again, the member too", 1,
       Draws({{1, 2, 2}, {5, 120, 8}, {1, 2, 1}, {5, 120, 8}}), kInterior + "octagon."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::Q1[1] = kSum + "an octagon.";  // an earlier sum
    Module1::Level = c.level;
    Run(GetSums918, c.draws, 2);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q1[2], c.question);
  }
  // As no member serves level 4, the driver must draw nothing, report NotMade and leave the slot
  // as it was.
  Module1::Level = 4;
  Module1::Q1[3] = "kept";
  Run(GetSums918, Script(), 3);
  EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  EXPECT_EQ(Module1::Q1[3], "kept");
}

// The number of sides a name gives; 0 for an unknown name.
int SidesOf(const QString& name) {
  // The order carries the meaning: the index plus 5 is the number of sides, so "octagon" at index
  // 3 gives 8.
  static const QStringList names = {"pentagon", "hexagon", "heptagon",
                                    "octagon",  "nonagon", "decagon"};
  if (names.contains(name)) return int(names.indexOf(name)) + 5;
  static const QRegularExpression numbered("^([0-9]+)(-sided polygon|-gon)$");
  const auto m = numbered.match(name);
  const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
  // Numbered names count only from eleven sides, so "8-gon" is unknown and a polygon that has a
  // word for its name must use it.
  return n >= 11 ? n : 0;
}

// The article before a polygon's name, as the name is said ("an octagon", "an 18-gon").
QString ArticleOf(const QString& name) { return slips::StartsWithVowelSound(name) ? "an" : "a"; }

// An angle sum as written, its thousands separators taken out.
int AngleSumValue(QString text) {
  // Text that is not a number becomes 0, which cannot pass for an angle sum because the smallest,
  // for five sides, is 540.
  text.remove(platform::GroupSeparator());
  return text.toInt();
}

// 360/n as the answer key shows it: exactly when it has at most three decimals, else rounded
// half up on its hundredths to one decimal (a whole result without decimals).
QString ExteriorText(int n, const QString& decPt) {
  // Kept exact so that the choice between writing in full and rounding does not depend on binary
  // fractions.
  const Rational e = Rational::Of(360, n);
  if (e.HasAtMostDecimals(3)) {
    // Scales the value to thousandths; 1000 / den is exact because a reduced fraction with at most
    // three decimals has a denominator that divides 1000. For 64 sides, 45/8 gives 45 * 125 = 5625
    // and then "5.625".
    QString digits = QString::number(e.num * (1000 / e.den));
    while (digits.size() < 4) digits.prepend('0');
    QString text = digits.left(digits.size() - 3) + decPt + digits.right(3);
    while (text.endsWith('0')) text.chop(1);
    // Once the zeros are gone a whole value ends in the separator, as in "45." for eight sides,
    // and that goes too.
    return text.endsWith(decPt) ? text.chopped(1) : text;
  }
  // 36000 / n is the angle in hundredths, cut off; adding 5 before dividing by 10 rounds it half
  // up to tenths. For 7 sides 5142 becomes 514, shown as "51.4"; for 89 sides 404 becomes 40,
  // shown as "4".
  const int tenths = (36000 / n + 5) / 10;
  return tenths % 10 == 0 ? QString::number(tenths / 10)
                          : QString::number(tenths / 10) + decPt + QString::number(tenths % 10);
}

// Tries the question shapes one after another and returns the first fault. The level is not passed
// in, because the sentence alone decides which check applies.
QString PolygonFault(const QString& decPt) {
  const QString q = Module1::Q1[1], a = Module1::Ans1[1];
  const QString deg = QStringLiteral("\u00B0");
  if (!Module1::sd1[1].isEmpty()) return "instruction word written";
  // Gives 0 both when the opening differs and when the polygon's name is unknown, so a misspelt
  // name falls through to "unknown question" at the end.
  const auto named = [&](const QString& start) {
    return q.startsWith(start) && q.endsWith('.') ? SidesOf(q.mid(start.size()).chopped(1)) : 0;
  };
  if (int n = named(kInterior)) {
    const auto angle = ParseDecimal(a.chopped(1), decPt);
    // The interior angle must be exact; a rounded one is a fault, unlike an exterior angle.
    if (!a.endsWith(deg) || !angle || !(*angle == Rational::Of(180) - Rational::Of(360, n)))
      return "interior angle";
    return n > 120 ? "too many sides" : QString();
  }
  static const QRegularExpression sumOf("^" + QRegularExpression::escape(kSum) + "(an?) (.+)\\.$");
  if (const auto m = sumOf.match(q); m.hasMatch()) {
    const int n = SidesOf(m.captured(2));
    if (n == 0) return "unknown polygon";
    if (m.captured(1) != ArticleOf(m.captured(2))) return "article";
    // The value is checked first and the grouping separately below, because AngleSumValue ignores
    // where the separators stand.
    if (!a.endsWith(deg) || AngleSumValue(a.chopped(1)) != (n - 2) * 180) return "angle sum";
    QString grouped = QString::number((n - 2) * 180);
    // One separator is enough, as the largest sum drawn, for 120 sides, is 21,240.
    if (grouped.size() > 3) grouped.insert(grouped.size() - 3, platform::GroupSeparator());
    if (a != grouped + deg) return "angle sum's groups";
    return {};
  }
  if (int n = named(kExterior)) return a == ExteriorText(n, decPt) + deg ? QString() : "exterior";
  static const QRegularExpression fromAngle("^" + QRegularExpression::escape(kSides) +
                                            "(exterior|interior) angle is (.+)\u00B0\\.$");
  if (const auto m = fromAngle.match(q); m.hasMatch()) {
    const auto angle = ParseDecimal(m.captured(2), decPt);
    if (!angle) return "angle text";
    // An interior angle is turned into its exterior one so that both kinds share the division:
    // 178.5 leaves 1.5, and 360 / 1.5 = 240 sides.
    const Rational exterior = m.captured(1) == "exterior" ? *angle : Rational::Of(180) - *angle;
    const Rational n = Rational::Of(360) / exterior;
    return n.IsWhole() && QString::number(n.num) == a && n.num >= 5 ? QString() : "sides";
  }
  if (q.startsWith(kSides2) && q.endsWith(deg + "?")) {
    // Drops the degree sign and the question mark before reading the number.
    const int sum = AngleSumValue(q.mid(kSides2.size()).chopped(2));
    // Reverses (n - 2) * 180: a sum of 540 gives 540 / 180 + 2 = 5 sides, and a sum that is no
    // multiple of 180 belongs to no polygon.
    return sum % 180 == 0 && QString::number(sum / 180 + 2) == a ? QString() : "sides from sum";
  }
  return "unknown question";
}

TEST_F(PolygonAngles, AnswersMatchTheirQuestionsOverManySeeds) {
  for (const QString& decPt : {QString("."), QString(",")}) {
    // With the comma as decimal separator the angle sums are grouped by a point, so AngleSumValue
    // and the grouping check are tried with both characters.
    UseSeparators(decPt, decPt == "." ? "," : ".");
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("separator %1, level %2").arg(decPt).arg(level).toStdString());
      int failures = 0;
      for (quint64 seed = 1; seed <= 2000 && failures < 5; ++seed) {
        Module1::N = 0;
        Module1::Level = level;
        PrepareNextSlot(18);
        platform::SeedRandom(seed * 101 + level);
        GetSums918();
        const QString fault = PolygonFault(decPt);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": " << Module1::Q1[1].toStdString() << " = "
                        << Module1::Ans1[1].toStdString() << ": " << fault.toStdString();
        }
      }
    }
  }
}

}  // namespace
