// Indices expressions (drawing walk and the width the layout counts) and word problems (wrapped
// text with raised squares and cubes, and the last-line width that places them).

#include "RenderFixture.h"
#include "platform/Text.h"
#include "render/DrawSum.h"
#include "render/Indices.h"
#include "render/Preview.h"
#include "render/WordProblem.h"

namespace render_test {
namespace {

using namespace Module1;

// Draws text as an indices expression at E = 126 on row 0.
struct Drawn : platform::RecordingGraphics {
  explicit Drawn(const QString& text) { render::DrawIndices(*this, text, 126, 0); }
};

TEST(Indices, SingleTermBaseThenRaisedIndex) {
  const Drawn g("a^5");
  const auto s = g.Strings();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].text, "a");
  EXPECT_EQ(s[0].x, 127);  // the empty operator's gap
  EXPECT_TRUE(s[0].italic);
  EXPECT_EQ(s[0].y, 16);
  EXPECT_EQ(s[1].text, "5");
  EXPECT_EQ(s[1].x, 127 + W("a", "Times", 12, true) + 1);
  EXPECT_EQ(s[1].y, 13);
  EXPECT_EQ(s[1].size, 10);
  EXPECT_FALSE(s[1].italic);
  // The layout's width is the drawn extent.
  const int extent = s[1].x - 126 + W("5", "Times", 10);
  EXPECT_EQ(render::MeasureIndices("a^5"), extent);
}

TEST(Indices, WalkOfPartsTable) {
  struct Case {
    QString text;
    QStringList drawn;  // texts drawn, in order
    QStringList raised;
  } cases[] = {
      {"a^1", {"a"}, {}},
      {"a^0", {"a"}, {}},
      {"a^-2", {"a", "-2"}, {"-2"}},
      {"(a^2b^3)^4", {"(a", "2", "b", "3", ")", "4"}, {"2", "3", "4"}},
      {"(a^2b^3c^4)^5^9", {"(a", "2", "b", "3", "c", "4", ")", "5"}, {"2", "3", "4", "5"}},
      {"a^b", {"a"}, {}},  // an index that is no number raises nothing, drawn from its 2nd char
      {"a^bc", {"a", "c"}, {}},
      {"^3", {"3"}, {"3"}},
      {"abc", {"abc"}, {}},
      {"2a^3 x b^2 ÷ c^4 x d^9", {"2a", "3", " x ", "b", "2", " ÷ ", "c", "4"}, {"3", "2", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const Drawn g(c.text);
    EXPECT_EQ(g.Texts(), c.drawn);
    QStringList raised;
    for (const Call& s : g.Strings())
      if (s.y == 13) {
        raised << s.text;
        EXPECT_EQ(s.size, 10);
      }
    EXPECT_EQ(raised, c.raised);
  }
}

TEST(Indices, OperatorsFontsAndTheirMeasure) {
  const Drawn g("a^2 x b ÷ c");
  ASSERT_TRUE(g.Find(" x ") && g.Find(" ÷ "));
  EXPECT_EQ(g.Find(" x ")->font, "Geneva");
  EXPECT_EQ(g.Find(" x ")->size, 10);
  EXPECT_EQ(g.Find(" ÷ ")->font, "Times");
  EXPECT_EQ(g.Find(" ÷ ")->size, 12);
  // Drawn: a, 2, " x ", b, " ÷ ", c with a gap after each operator and base.
  const int a = W("a", "Times", 12, true) + 1;
  const int two = W("2", "Times", 10);
  const int b = W("b", "Times", 12, true) + 1;
  const int c = W("c", "Times", 12, true) + 1;
  EXPECT_EQ(g.Find(" x ")->x, 126 + 1 + a + two);
  // Measured as drawn: the drawn extent, operators in their drawing fonts with their gaps.
  const auto* last = g.Find("c");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->x,
            126 + 1 + a + two + W(" x ", "Geneva", 10) + 1 + b + W(" ÷ ", "Times", 12) + 1);
  EXPECT_EQ(render::MeasureIndices("a^2 x b ÷ c"), last->x - 126 + c);
  EXPECT_EQ(render::MeasureIndices(""), 2);
}

class IndicesSum : public RenderTest {};

TEST_F(IndicesSum, WidthIsMeasuredOnceAndKept) {
  const int i = AddSum(8);
  Q1[i] = Q[i] = "a^5 x a^3";
  EXPECT_EQ(A1d[i], 0);
  EXPECT_EQ(render::MeasureSumWidth(i, false), 0);  // the previous sum is never measured
  EXPECT_EQ(render::MeasureSumWidth(i, true), render::MeasureIndices(Q1[i]));
  EXPECT_EQ(A1d[i], render::MeasureIndices(Q1[i]));
  A1d[i] = 77;  // a kept width is used as it is
  EXPECT_EQ(render::MeasureSumWidth(i, true), 77);
  A = i;
  A1d[i] = 0;
  render::L8CalQLen();
  EXPECT_EQ(A1d[i], render::MeasureIndices(Q1[i]));
}

TEST_F(IndicesSum, InTheRightColumnTheFirstBaseStartsAt381) {
  const int i = AddSum(8);
  Q1[i] = "x^3";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 254, 0, true, 474, std::nullopt);
  EXPECT_EQ(One(g, "x").x, 381);
  EXPECT_EQ(One(g, "Simplify ").x, 330);
}

TEST_F(IndicesSum, ColumnWidthsByLayoutCode) {
  const int d = AddSum(12);
  Q[d] = "";  // a decimal sum shows (and is measured by) its Q1
  Q1[d] = "12.5 + 3.75 x 2";
  EXPECT_EQ(render::MeasureSumWidth(d, true), W(Q1[d]));
  const int s = AddSum(13);
  Q[s] = "0.004 56";
  Q1[s] = "2";
  EXPECT_EQ(render::MeasureSumWidth(s, true), W(" 0.004 56 correct to 2 sig. fig."));
  const int f = AddSum(14);
  Q[f] = "4 x 10";
  QPow1[f] = "5";
  Q1[f] = " ÷ 2 x 10";
  QPow2[f] = "-2";
  sd1[f] = ".";
  EXPECT_EQ(render::MeasureSumWidth(f, true),
            W("4 x 10 ÷ 2 x 10.") + W("5", "Times", 10) + W("-2", "Times", 10));
  const int p = AddSum(18);
  Q1[p] = "Find the size of each interior angle of a regular octagon.";
  EXPECT_EQ(render::MeasureSumWidth(p, true), W(Q1[p]) - 50);
  const int w = AddSum(25);
  Q[w] = "A prism is 5 cm long.";
  EXPECT_EQ(render::MeasureSumWidth(w, true), W(Q[w]) - 50);
  const int e = AddSum(5);
  Q[e] = "=";
  EXPECT_EQ(render::MeasureSumWidth(e, true), W("="));
}

// --- Word problems ---

class WordProblems : public RenderTest {};

TEST_F(WordProblems, SquareOnTheFirstLine) {
  const int i = AddSum(23);
  Q[i] = "A square has an area of 49 cm^2. Find the length of its side.";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 0, 100, true, 474, std::nullopt);
  const QString shown = "A square has an area of 49 cm  . Find the length of its side.";
  EXPECT_EQ(One(g, shown).x, 76);
  EXPECT_EQ(One(g, shown).y, 116);
  EXPECT_EQ(One(g, shown).wrap, 474);
  const Call& two = One(g, "2");
  EXPECT_EQ(two.x, 76 + End("A square has an area of 49 cm"));
  EXPECT_EQ(two.y, 100 + render::Px(LineHeight()) + 1);
  EXPECT_EQ(two.size, 10);
  EXPECT_EQ(g.TextSize, 12);
}

TEST_F(WordProblems, ExponentsAfterWrappedLines) {
  // Long enough that the square falls on the second line and the cube on the third.
  const QString lead =
      "A rectangular garden is surrounded by a path and the gardener wants to know how much "
      "gravel he needs to cover it completely; the area of the path is 36 m^2 and it is "
      "laid 10 cm deep over the whole of the area, which is much larger than the lawn it "
      "surrounds on each of its four sides, so that the volume is not less than 3.6 m^3 "
      "in all. Find the width of the path.";
  const int i = AddSum(24);
  Q[i] = lead;
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 254, 0, true, 474, 200);

  const QString shown = render::WordProblemText(lead);
  platform::MeasureGraphics m;
  render::SetTimes12(m);
  // "^2" and "^3" become two blanks each, so the drawn text up to each mark is the prefix.
  const QString prefix1 = shown.left(lead.indexOf("^2"));
  const QString prefix2 = shown.left(lead.indexOf("^3"));
  const QStringList lines1 = m.WrapText(prefix1, 474);
  const QStringList lines2 = m.WrapText(prefix2, 474);
  ASSERT_GE(lines1.size(), 2);
  ASSERT_GT(lines2.size(), lines1.size());
  const double lh = m.TextHeight();

  const Call& two = One(g, "2");
  const Call& three = One(g, "3");
  EXPECT_EQ(two.x, 254 + 76 + End(platform::Trim(lines1.last())));
  EXPECT_EQ(two.y, render::Px(lines1.size() * lh) + 1);
  EXPECT_EQ(three.x, 254 + 76 + End(platform::Trim(lines2.last())));
  EXPECT_EQ(three.y, render::Px(lines2.size() * lh) + 1);
  // The text drawn is the one the exponents were placed against.
  EXPECT_EQ(One(g, shown).x, 254 + 76);
  EXPECT_EQ(g.Strings().back().text, render::AnswerText(24) + "[2]");
}

TEST(LastLineWidth, NarrowEmptyWrappedAndDegenerateTexts) {
  EXPECT_EQ(render::L919FIdexHWidth(""), 0);
  EXPECT_EQ(render::L919FIdexHWidth("Find the area."), W("Find the area."));
  EXPECT_EQ(render::L919FIdexHWidth("Find   "), W("Find   "));

  const auto fixed = [](const QString& s) { return s.size() * 10.0; };
  // 10 px a character, wrap 100: "aaaa bbbb" is 90, "aaaa bbbb cccc" 140.
  EXPECT_EQ(render::LastLineWidth("aaaa bbbb cccc dd", 100, fixed), 70);
  EXPECT_EQ(render::LastLineWidth("aaaa bbbb cccc dd" + QString(40, u' '), 100, fixed), 70);
  // A text exactly as wide as the wrap already breaks.
  EXPECT_EQ(render::LastLineWidth("aaaa bbbbb", 100, fixed), 50);
  // Blanks that measure nothing end too.
  const auto noBlanks = [](const QString& s) { return double(s.count(u'a')) * 30; };
  EXPECT_EQ(render::LastLineWidth("aa aa aa aa" + QString(10, u' '), 100, noBlanks), 60);
  EXPECT_EQ(render::LastLineWidth(QString(50, u' '), 0.0, noBlanks), 0);

  A2 = "Find the area.";
  render::L919FIdexHWidth();
  EXPECT_EQ(A, W(A2));
}

}  // namespace
}  // namespace render_test
