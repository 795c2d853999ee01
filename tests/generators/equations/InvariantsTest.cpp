// Over many seeds, for every type, fractions-menu row and coefficient option of both topics: the
// stated answer solves the question (its own parser, exact arithmetic), an inequality's answer
// sign is right on both sides of the answer, the texts follow the conventions, the stacked
// fractions are the key text's fractions, the options hold, 200 presses give 200 different sums,
// with "," as the decimal separator every decimal is written with ",", and in the preview and
// on the printed page every stacked fraction and two-stroke sign lies on blanks of the question.

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "EquationEvaluator.h"
#include "EquationTest.h"
#include "generators/SumOptions.h"
#include "generators/equations/Equations.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "render/DrawSum.h"
#include "render/PrintSum.h"

namespace {

using namespace equations_test;
using generators::Options;

struct Setting {
  const char* name;
  int topic;
  int level;
  int menu;
  int boxes;  // 23: boxes 2 and 3 ticked
};

// Every choice the window lets a teacher make for these topics.
const Setting kSettings[] = {
    {"equations, Easy, with fractions", 5, 1, 0, 0},
    {"equations, Easy, without fractions", 5, 1, 1, 0},
    {"equations, Average, with fractions", 5, 2, 0, 0},
    {"equations, Average, without fractions", 5, 2, 1, 0},
    {"equations, Challenging, all types", 5, 3, 0, 0},
    {"equations, Challenging, no decimals", 5, 3, 0, 2},
    {"equations, Challenging, no fractions", 5, 3, 0, 3},
    {"equations, Challenging, integers only", 5, 3, 0, 23},
    {"equations, Challenging, all with fractions", 5, 3, 0, 4},
    {"equations, Challenging, decimals or fractions", 5, 3, 0, 5},
    {"inequalities, Easy, with fractions", 9, 1, 0, 0},
    {"inequalities, Easy, without fractions", 9, 1, 1, 0},
    {"inequalities, Average, with fractions", 9, 2, 0, 0},
    {"inequalities, Average, without fractions", 9, 2, 1, 0},
    {"inequalities, Challenging, with fractions", 9, 3, 0, 0},
    {"inequalities, Challenging, without fractions", 9, 3, 1, 0},
    {"inequalities, Challenging, fractions only", 9, 3, 2, 0},
};

void Apply(const Setting& s) {
  Module1::Level = s.level;
  auto& o = Options();
  o.PopupMenu1 = s.topic;
  o.PopupMenu2 = s.menu;
  const QString boxes = QString::number(s.boxes);
  o.CheckBox2 = boxes.contains('2');
  o.CheckBox3 = boxes.contains('3');
  o.CheckBox4 = boxes.contains('4');
  o.CheckBox5 = boxes.contains('5');
}

void RunDriver(int topic) { topic == 9 ? generators::GetSums9() : generators::GetSums5(); }

QString Squeezed(QString s) { return s.remove(' '); }

// What is wrong with sum n, or "".
QString Fault(int n, int topic, const QString& dec) {
  using namespace Module1;
  if (generators::LastSumResult() != generators::SumResult::Made) return "not made";
  const bool fraction = V1[n] == "1";
  const QString relation = topic == 9 ? sd1[n] : QStringLiteral("=");
  const QString wrong =
      CheckAnswer(Q1[n], relation, Ans1[n], topic == 9 ? sd2[n] : QString("="), dec);
  if (!wrong.isEmpty()) return wrong;
  if (topic == 9 && !QRegularExpression("^[<>#^]$").match(sd1[n]).hasMatch()) return "sd1";
  if (Q[n].count(relation) != 1 || Q1[n].count(relation) != 1)
    return "the relation must stand once in Q and in Q1";
  // The displayed text shows every minus as an en dash.
  if (Q[n].contains('-')) return "a hyphen-minus in Q";
  for (const QString& t : {Q[n], Q1[n], Ans1[n]}) {
    if (t.contains("e+") || t.contains("nan") || t.contains("inf")) return "a number text " + t;
    if (dec != "." && t.contains('.')) return "a point in " + t;
  }
  // A plain-text sum is one line of text; a fraction form's stacked fractions are exactly the
  // fractions of its key text.
  if (!fraction) {
    if (Q[n] != Q1[n] || Q1[n].contains('/')) return "plain text with a fraction";
    for (const QString& f : {Af1[n], Af2[n], Bf1[n], Bf2[n], Cf1[n], Cf2[n], dp1str[n], dp2str[n]})
      if (!f.isEmpty()) return "fraction parts left on a plain-text sum";
    return QString();
  }
  const QString key = Squeezed(Q1[n]);
  int stacked = 0;
  for (const auto& [num, den] : {std::pair{Af1[n], Af2[n]}, {Bf1[n], Bf2[n]}, {Cf1[n], Cf2[n]}}) {
    if (num.isEmpty() != den.isEmpty()) return "half a fraction";
    if (num.isEmpty()) continue;
    ++stacked;
    if (!key.contains(Squeezed(num) + "/" + Squeezed(den))) return "a fraction not in Q1: " + num;
  }
  if (stacked != Q1[n].count('/')) return "stacked fractions do not match Q1";
  if (!Bf1[n].isEmpty() && (dp1str[n].isEmpty() || dist1[n] < 1)) return "no offset for Bf";
  if (!Cf1[n].isEmpty() && (dp2str[n].isEmpty() || dist2[n] < 1)) return "no offset for Cf";
  return QString();
}

// A coefficient written with decimals: a decimal number right before x or a bracket.
bool HasDecimalCoefficient(const QString& q, const QString& dec) {
  return QRegularExpression("\\d" + QRegularExpression::escape(dec) + "\\d+(x|\\()")
      .match(q)
      .hasMatch();
}

TEST_F(EquationTest, EveryAnswerSolvesItsQuestion) {
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    int failures = 0, fractions = 0, decimals = 0, sums = 2500;
    for (int seed = 1; seed <= sums && failures < 5; ++seed) {
      PrepareSlot(1, s.topic);
      Apply(s);
      platform::SeedRandom(quint64(seed) * 7919 + s.topic * 1000 + s.level * 100 + s.boxes);
      RunDriver(s.topic);
      const QString fault = Fault(1, s.topic, ".");
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString() << " in \""
                      << Module1::Q1[1].toStdString() << "\" answer "
                      << Module1::sd2[1].toStdString() << " " << Module1::Ans1[1].toStdString();
      }
      const bool fraction = Module1::V1[1] == "1";
      fractions += fraction;
      decimals += HasDecimalCoefficient(Module1::Q1[1], ".");
      // The options restrict what is made.
      const bool plainOnly = s.menu == 1 || s.boxes == 3 || s.boxes == 23;
      EXPECT_FALSE(plainOnly && fraction) << "seed " << seed;
      EXPECT_FALSE((s.menu == 2 || s.boxes == 4) && !fraction) << "seed " << seed;
      EXPECT_FALSE((s.boxes == 2 || s.boxes == 23) && HasDecimalCoefficient(Module1::Q1[1], "."))
          << "seed " << seed << " " << Module1::Q1[1].toStdString();
      // Decimals or fractions: whole-coefficient forms all have brackets, the decimal form none.
      EXPECT_FALSE(s.boxes == 5 && !fraction && Module1::Q1[1].contains('('))
          << "seed " << seed << " " << Module1::Q1[1].toStdString();
    }
    // The mix offers what the setting allows.
    const bool mixed = s.menu == 0 && s.boxes != 3 && s.boxes != 23 && s.boxes != 4;
    if (mixed) {
      EXPECT_GT(fractions, sums / 10);
      EXPECT_LT(fractions, sums * 9 / 10);
    }
    if (s.topic == 5 && s.level == 3 && (s.boxes == 0 || s.boxes == 3 || s.boxes == 5)) {
      EXPECT_GT(decimals, 0);
    }
  }
}

TEST_F(EquationTest, TwoHundredPressesGiveTwoHundredDifferentSums) {
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    ClearWorksheet();
    Apply(s);
    platform::SeedRandom(20260117 + s.topic * 100 + s.level * 10 + s.boxes);
    QSet<QString> keys;
    for (int n = 1; n <= Module1::kMaxSums; ++n) {
      PrepareSlot(n, s.topic);
      Module1::QHeight2[n] = 48;
      RunDriver(s.topic);
      ASSERT_EQ(generators::LastSumResult(), generators::SumResult::Made) << "sum " << n;
      const QString fault = Fault(n, s.topic, ".");
      ASSERT_TRUE(fault.isEmpty()) << "sum " << n << ": " << fault.toStdString();
      keys.insert(Module1::Q1[n]);
    }
    EXPECT_EQ(keys.size(), Module1::kMaxSums);
    for (int n = 1; n <= Module1::kMaxSums; ++n) {
      ASSERT_EQ(Module1::Topic[n], s.topic) << "the driver leaves the layout code alone";
      ASSERT_EQ(Module1::QHeight1[n], 22);
      ASSERT_EQ(Module1::QHeight2[n], 48);
    }
  }
}

TEST_F(EquationTest, ACommaSeparatorWritesEveryDecimalWithAComma) {
  platform::SetNumberSeparators(",", ".");
  Module1::DecPt = ",";
  for (const Setting& s : kSettings) {
    if (s.level != 3) continue;
    SCOPED_TRACE(s.name);
    int failures = 0, withComma = 0;
    for (int seed = 1; seed <= 400 && failures < 5; ++seed) {
      PrepareSlot(1, s.topic);
      Apply(s);
      platform::SeedRandom(quint64(seed) * 104729 + s.topic + s.boxes);
      RunDriver(s.topic);
      const QString fault = Fault(1, s.topic, ",");
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString() << " in \""
                      << Module1::Q1[1].toStdString() << "\" " << Module1::Ans1[1].toStdString();
      }
      withComma += Module1::Ans1[1].contains(',') || Module1::Q1[1].contains(',');
    }
    if (s.menu != 2 && s.boxes != 4) {
      EXPECT_GT(withComma, 0) << "no decimal was drawn";
    }
  }
}

// What of the drawn question line on `baseline` a part drawn over it in a smaller size (a
// numerator, a denominator, a sign's glyph or bar) covers besides blanks, or "". A numerator's
// underline, the fraction bar, must also span its denominator.
QString CoveredText(const platform::RecordingGraphics& g, int baseline) {
  using Call = platform::RecordingGraphics::Call;
  std::vector<std::pair<double, double>> letters;  // spans of the line's non-blank characters
  std::vector<const Call*> parts;
  for (const Call& c : g.calls) {
    if (c.op != "DrawString") continue;
    if (c.size == 12 && c.y == baseline && c.x >= 126) {
      platform::MeasureGraphics m;
      m.TextFont = "Times";
      m.TextSize = 12;
      for (int i = 0; i < c.text.size(); ++i)
        if (c.text[i] != ' ')
          letters.push_back(
              {c.x + m.StringWidth(c.text.left(i)), c.x + m.StringWidth(c.text.left(i + 1))});
    } else if (c.size < 12 && !c.text.trimmed().isEmpty()) {
      parts.push_back(&c);
    }
  }
  for (const Call* p : parts) {
    for (const auto& [from, to] : letters)
      if (std::min(to, p->x + p->w) - std::max(from, p->x) > 1) return p->text;
    if (!p->underline) continue;
    for (const Call* d : parts)
      if (d != p && !d->underline && d->x == p->x && d->w > p->w + 0.1) return "bar " + p->text;
  }
  return QString();
}

TEST_F(EquationTest, FractionsAndSignsAreDrawnOnTheBlanksOfTheQuestion) {
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    for (int seed = 1; seed <= 300; ++seed) {
      PrepareSlot(1, s.topic);
      Apply(s);
      platform::SeedRandom(quint64(seed) * 6151 + s.topic * 1000 + s.level * 100 + s.boxes);
      RunDriver(s.topic);
      platform::RecordingGraphics preview;
      render::DrawSum(preview, 1, 0, 0, true, 474, std::nullopt);
      platform::RecordingGraphics page(595, 842);
      page.TextFont = "Times";
      page.TextSize = 12;
      int y = 200;
      render::PrintSum(page, 1, 0, y, 595);
      const std::string key = Module1::Q1[1].toStdString();
      ASSERT_EQ(CoveredText(preview, 16).toStdString(), "") << "preview of " << key;
      ASSERT_EQ(CoveredText(page, 200).toStdString(), "") << "page of " << key;
    }
  }
}

}  // namespace
