// DrawAnswer: each layout code's answer at the answer x (label x + 28), raised parts and
// fractions where the text in front of them ends.

#include <memory>

#include "render/AnswerDraw.h"
#include "render/SumLayout.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

using platform::RecordingGraphics;
using render::DrawAnswer;

struct Piece {
  QString text;
  double x, y, size;
  bool italic = false, underline = false;
};

class AnswerTest : public PrintTest {
 protected:
  // The pieces drawn for sum i at (48, 100), label excluded.
  std::vector<Piece> Draw(int i, bool numbered = true) {
    RecordingGraphics rec(612, 792);
    DrawAnswer(rec, i, 48, 100, numbered);
    std::vector<Piece> out;
    for (const Call& c : rec.Strings()) {
      if (c.x == 48 && c.text.endsWith(QStringLiteral(". "))) {
        EXPECT_TRUE(numbered);
        EXPECT_EQ(c.text, platform::CStr(i) + QStringLiteral(". "));
        EXPECT_EQ(c.size, 12);
        labelled_ = true;
        continue;
      }
      out.push_back({c.text, c.x, c.y, c.size, c.italic, c.underline});
    }
    return out;
  }
  static void Expect(const std::vector<Piece>& got, const std::vector<Piece>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
      SCOPED_TRACE(want[k].text.toStdString());
      EXPECT_EQ(got[k].text, want[k].text);
      EXPECT_EQ(got[k].x, want[k].x);
      EXPECT_EQ(got[k].y, want[k].y);
      EXPECT_EQ(got[k].size, want[k].size);
      EXPECT_EQ(got[k].italic, want[k].italic);
      EXPECT_EQ(got[k].underline, want[k].underline);
    }
  }
  bool labelled_ = false;
  static constexpr int ax = 48 + 28;
};

TEST_F(AnswerTest, PlainAndEquationAnswersAreOneLine) {
  const struct {
    int code;
    QString ans1, ans2, sd2;
    QString drawn;
  } cases[] = {
      {1, QStringLiteral("\u201315"), {}, {}, QStringLiteral("\u201315")},
      {13, QStringLiteral("0.046"), {}, {}, QStringLiteral("0.046")},
      {5, QStringLiteral("4"), {}, {}, QStringLiteral("x = 4")},
      {9, QStringLiteral("4"), {}, QStringLiteral(">"), QStringLiteral("x > 4")},
      {6, QStringLiteral("2"), QStringLiteral("\u20131"), {}, QStringLiteral("x = 2; y = \u20131")},
      {7, QStringLiteral("3"), QStringLiteral("\u20132"), {}, QStringLiteral("x = 3 or \u20132")},
      {7, QStringLiteral("5"), QStringLiteral("5"), {}, QStringLiteral("x = 5")},
      {21, QStringLiteral("$120"), {}, {}, QStringLiteral("$120")},
  };
  for (const auto& c : cases) {
    SetUp();
    const int i = AddSum(c.code);
    Module1::Ans1[i] = c.ans1;
    Module1::Ans2[i] = c.ans2;
    Module1::sd2[i] = c.sd2;
    SCOPED_TRACE(c.drawn.toStdString());
    Expect(Draw(i), {{c.drawn, ax, 100, 12}});
    EXPECT_TRUE(labelled_);
    // Without its label the answer stands at the same place.
    labelled_ = false;
    Expect(Draw(i, false), {{c.drawn, ax, 100, 12}});
    EXPECT_FALSE(labelled_);
  }
  // An empty slot draws nothing, not even its label.
  RecordingGraphics rec(612, 792);
  DrawAnswer(rec, 150, 48, 100, true);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(AnswerTest, RaisedExponentsAndSquaresFollowTheirText) {
  const int e = AddSum(2);
  Module1::Ans1[e] = QStringLiteral("6a   b  ");
  Module1::sd1[e] = QStringLiteral("6a");
  Module1::sd2[e] = QStringLiteral("6a   b");
  Module1::APow1[e] = QStringLiteral("2");
  Module1::APow2[e] = QStringLiteral("3");
  Expect(Draw(e), {{Module1::Ans1[e], ax, 100, 12},
                   {"2", double(ax + End("6a")), 98, 10},
                   {"3", double(ax + End("6a   b")), 98, 10}});

  const int x = AddSum(3);
  // As the generator leaves it: Ans2 is Asp(1), two blanks, Asp(2) and two blanks, each pair
  // of blanks keeping an exponent's place. The second exponent follows the text drawn in front
  // of it, blanks of the first included, not the first exponent's own (narrower) width.
  Module1::Ans2[x] = QStringLiteral("121x   - 9y  ");
  Module1::Asp[1][x] = QStringLiteral("121x");
  Module1::Asp[2][x] = QStringLiteral(" - 9y");
  Module1::AnsIndx[1][x] = QStringLiteral("2");
  Module1::AnsIndx[2][x] = QStringLiteral("2");
  Expect(Draw(x), {{Module1::Ans2[x], ax, 100, 12},
                   {"2", double(ax + End("121x")), 98, 10},
                   {"2", double(ax + End("121x   - 9y")), 98, 10}});

  const int f = AddSum(4);
  Module1::Ans1[f] = QStringLiteral("(x + 3)^2");
  Expect(Draw(f), {{"2", double(ax + End("(x + 3)")), 98, 10}, {"(x + 3)", ax, 100, 12}});
  Module1::Ans1[f] = QStringLiteral("(x + 3)(x \u2013 1)");
  Expect(Draw(f), {{Module1::Ans1[f], ax, 100, 12}});
}

TEST_F(AnswerTest, InequalityOfTwoStrokesStandsInItsGap) {
  const int i = AddSum(9);
  Module1::Ans1[i] = QStringLiteral("4");
  for (const QString& sign : {QStringLiteral("^"), QStringLiteral("#")}) {
    Module1::sd2[i] = sign;
    const QString glyph = sign == QStringLiteral("^") ? QStringLiteral(">") : QStringLiteral("<");
    const double gx = ax + W(QStringLiteral("x "));
    Expect(Draw(i), {{glyph, gx, 98, 10}, {"\u2013", gx, 102, 10}, {"x    4", ax, 100, 12}});
  }
}

TEST_F(AnswerTest, IndexAnswersRaiseEveryIndexButOne) {
  const int i = AddSum(8);
  // Each piece a pixel past the advance of the letters before it (truncated) or right after an
  // index, and never on the ink of what stands before it.
  const auto after = [](int off, const QString& t, bool italic) {
    platform::MeasureGraphics m;
    render::SetFont(m, QStringLiteral("Times"), italic ? 12 : 10, italic);
    return render::After(m, off, t, italic ? 1 : 0);
  };
  Module1::Ans1[i] = QStringLiteral("2a^3b^-2c^5");
  int off = after(0, "2a", true);
  std::vector<Piece> want{{"2a", ax, 100, 12, true}, {"3", double(ax + off), 97, 10}};
  off = after(off, "3", false);
  want.push_back({"b", double(ax + off), 100, 12, true});
  off = after(off, "b", true);
  want.push_back({"-2", double(ax + off), 97, 10});
  off = after(off, "-2", false);
  want.push_back({"c", double(ax + off), 100, 12, true});
  off = after(off, "c", true);
  want.push_back({"5", double(ax + off), 97, 10});
  Expect(Draw(i), want);

  // Index 1 and 0 are not written; every power cancelled leaves an italic 1.
  Module1::Ans1[i] = QStringLiteral("a^1b^2");
  off = after(0, "a", true);
  Expect(Draw(i), {{"a", ax, 100, 12, true},
                   {"b", double(ax + off), 100, 12, true},
                   {"2", double(ax + after(off, "b", true)), 97, 10}});
  Module1::Ans1[i] = QStringLiteral("1");
  Expect(Draw(i), {{"1", ax, 100, 12, true}});
}

TEST_F(AnswerTest, FractionAnswersStackNumeratorOverDenominator) {
  const int a = AddSum(10);
  Module1::Ans1[a] = QStringLiteral(" 3 ");
  Module1::Ans2[a] = QStringLiteral("1");
  Expect(Draw(a), {{"3", ax, 100, 12}});
  EXPECT_EQ(Module1::Ans1[a], QStringLiteral(" 3 "));  // drawing the key changes no sum

  Module1::Ans1[a] = QStringLiteral("a + 2");
  Module1::Ans2[a] = QStringLiteral("3b");
  Module1::tq1[a] = QStringLiteral("2");
  const double fx = ax + End("2");
  Expect(Draw(a), {{"2", ax, 100, 12},
                   {"a + 2", fx, 95, 9, false, true},
                   {"3b", fx + platform::ToInt((Wd("a + 2", 9) - Wd("3b", 9)) / 2), 104, 9}});

  const int f = AddSum(11);
  Module1::Ans1[f] = QStringLiteral("2/1/12");
  const auto got = Draw(f);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].text, QStringLiteral("2"));
  EXPECT_EQ(got[1].text.trimmed(), QStringLiteral("1"));
  EXPECT_TRUE(got[1].text.startsWith(QLatin1Char(' ')));  // widened over the bar
  EXPECT_TRUE(got[1].underline);
  EXPECT_EQ(got[1].x, ax + End("2"));
  const int wN = W(got[1].text, 9), wD = W("12", 9);
  EXPECT_GE(wN, wD);
  EXPECT_EQ(got[2].x, ax + End("2") + platform::ToInt((wN - wD) / 2.0));
  EXPECT_EQ(got[2].y, 104);
  // A proper fraction starts at the answer x; a whole number is one text.
  Module1::Ans1[f] = QStringLiteral("/3/4");
  Expect(Draw(f), {{"3", ax, 95, 9, false, true}, {"4", ax, 104, 9}});
  Module1::Ans1[f] = QStringLiteral("7");
  Expect(Draw(f), {{"7", ax, 100, 12}});
}

TEST_F(AnswerTest, StandardFormAndWordProblemPowersAreRaised) {
  const int s = AddSum(14);
  Module1::Ans1[s] = QStringLiteral("-6.4 x 10");  // the hyphen's width is not a whole pixel
  Module1::APow1[s] = QStringLiteral("-3");
  Expect(Draw(s), {{"-6.4 x 10", ax, 100, 12}, {"-3", double(ax + End("-6.4 x 10")), 97, 10}});

  const int w = AddSum(24);
  Module1::Ans1[w] = QStringLiteral("150 mm^2; 125 mm^3");
  const int off = End("150 mm");
  const int off2 = platform::ToInt(off + Wd("2", 10));
  Expect(Draw(w), {{"150 mm", ax, 100, 12},
                   {"2", double(ax + off), 97, 10},
                   {"; 125 mm", double(ax + off2), 100, 12},
                   {"3", double(ax + platform::ToInt(std::ceil(off2 + Wd("; 125 mm")))), 97, 10}});
}

}  // namespace
}  // namespace print_test
