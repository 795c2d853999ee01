// Raised exponents at their stored offsets, inequality signs built from two glyphs, and stacked
// fractions whose bar is the numerator's underline.

#include "RenderFixture.h"
#include "platform/Text.h"
#include "render/DrawSum.h"
#include "render/FractionTerms.h"

namespace render_test {
namespace {

using namespace Module1;

// Checks DrawSum through a recorder: each test fills the Module1 arrays by hand, draws one sum and
// looks up the recorded strings by text. The offsets are inputs here, so a test shows that drawing
// uses the stored values.
class RaisedParts : public RenderTest {
 protected:
  // Clears and returns the same recorder on each call, so a reference kept from an earlier Draw
  // shows the latest drawing, and a check that a string is absent is not misled by older ones.
  platform::RecordingGraphics& Draw(int i, int x0 = 0, int y0 = 0) {
    g_.Clear();
    render::DrawSum(g_, i, x0, y0, true, 474, std::nullopt);
    return g_;
  }
  platform::RecordingGraphics g_;
};

TEST_F(RaisedParts, ExponentsOfIntegerSumsAtTheirMeasuredOffsets) {
  // As the generator leaves it: the exponents' places are blanks in the text, their offsets the
  // Times 12 widths of the text in front of them.
  const int i = AddSum(1);
  Q1[i] = "(–3)   + 2   x 5";
  QPow1[i] = "2";
  QPow2[i] = "3";
  // Measured up to the place of the raised digit, without the blanks that hold it open. The second
  // offset counts the first exponent's blanks, since they are part of the line.
  Qp1Dist[i] = W("(–3)");
  Qp2Dist[i] = W("(–3)   + 2");
  for (int x0 : {0, 254}) {
    const auto& g = Draw(i, x0, 40);
    const Call& two = One(g, "2");
    const Call& three = One(g, "3");
    EXPECT_EQ(two.x, x0 + 126 + Qp1Dist[i]);
    EXPECT_EQ(three.x, x0 + 126 + Qp2Dist[i]);
    for (const Call* c : {&two, &three}) {
      // The line's text stands 16 below y0 and a raised digit 14 below, so y0 = 40 gives 54, two
      // pixels above the baseline.
      EXPECT_EQ(c->y, 54);
      EXPECT_EQ(c->size, 10);
      EXPECT_EQ(c->font, "Times");
    }
  }
}

TEST_F(RaisedParts, AlgebraicExpressionItalicWithUprightExponentsAndGenevaSigns) {
  const int i = AddSum(2);
  Q1[i] = "3a    b  + 4ab";
  QPow1[i] = "2";
  // The expression is drawn in italic, so its offsets must be italic widths too; upright widths
  // would put the exponent and the sign in the wrong place.
  Qp1Dist[i] = W("3a", "Times", 12, true);
  xsign1[i] = "x";
  dist1[i] = W("3a   ", "Times", 12, true);
  const auto& g = Draw(i, 254, 0);
  EXPECT_TRUE(One(g, Q1[i]).italic);
  EXPECT_EQ(One(g, Q1[i]).x, 380);
  EXPECT_FALSE(One(g, "2").italic);
  EXPECT_EQ(One(g, "2").x, 380 + Qp1Dist[i]);
  EXPECT_EQ(One(g, "2").y, 14);
  EXPECT_EQ(One(g, "x").font, "Geneva");
  EXPECT_EQ(One(g, "x").size, 10);
  EXPECT_EQ(One(g, "x").x, 380 + dist1[i]);
  // The sign stays on the text's baseline at 16, unlike the exponent at 14.
  EXPECT_EQ(One(g, "x").y, 16);
}

TEST_F(RaisedParts, SquaresOfExpansionFactorsAndQuadratics) {
  const int e = AddSum(3);
  Q[e] = "(2x – 1)  ";
  QIndx[1][e] = "2";
  QIndx[2][e] = "9";  // row 2 is never drawn
  Qdp[1][e] = W("(2x – 1)");
  // Kept as a reference to the shared recorder: the later Draw calls in this test drop their
  // result and are read through g.
  auto& g = Draw(e);
  EXPECT_EQ(One(g, "2").x, 126 + Qdp[1][e]);
  EXPECT_EQ(One(g, "2").y, 14);
  EXPECT_EQ(g.Find("9"), nullptr);

  const int f = AddSum(4);
  Q[f] = "x   – 9";
  V1[f] = "x";
  dp1[f] = W("x");
  Draw(f);
  EXPECT_EQ(One(g, "2").x, 126 + dp1[f]);
  V1[f] = "";  // factorising by grouping: no square
  Draw(f);
  EXPECT_EQ(g.Find("2"), nullptr);

  const int q = AddSum(7);
  Q[q] = "3x   + 2x – 1 = 0";
  dist1[q] = W("3x");
  Draw(q, 254, 10);
  EXPECT_EQ(One(g, "2").x, 380 + dist1[q]);
  EXPECT_EQ(One(g, "2").y, 24);
  EXPECT_EQ(One(g, "2").size, 10);
}

TEST_F(RaisedParts, InequalitySignsFromTwoGlyphs) {
  struct Case {
    QString q, sd1, glyph;
    bool twoGlyphs;
  } cases[] = {
      {"2x + 1 # 7", "#", "<", true}, {"# 3x", "#", "<", true}, {"5 – x ^ 2", "^", ">", true},
      {"x ^ 2 # 9", "#", "<", true},  // one sign only, at the marker sd1 names
      {"2x < 8", "<", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q.toStdString());
    SetUp();
    const int i = AddSum(9);
    Q[i] = c.q;
    sd1[i] = c.sd1;
    const auto& g = Draw(i, 0, 100);
    if (!c.twoGlyphs) {
      EXPECT_EQ(One(g, c.q).x, 126);
      EXPECT_EQ(g.Find("\u2013"), nullptr);
      continue;
    }
    // Both markers are blanked, whichever one sd1 names: "x ^ 2 # 9" loses its caret as well,
    // although the sign is built at the # alone.
    QString shown = c.q;
    shown.replace("#", "  ").replace("^", "  ");
    EXPECT_EQ(One(g, shown).x, 126);
    // The width is taken from the text with its markers still in it, plus one pixel, then rounded.
    // For "# 3x" nothing stands in front, so the sign starts at 126 + 1 = 127.
    const int w = render::Px(W(c.q.left(c.q.indexOf(c.sd1))) + 1);
    const Call& sign = One(g, c.glyph);
    const Call& dash = One(g, "\u2013");
    EXPECT_EQ(sign.x, 126 + w);
    // With the baseline at 116, the sign stands two pixels above it and the dash two below, at the
    // same x, which together read as "or equal".
    EXPECT_EQ(sign.y, 114);
    EXPECT_EQ(dash.x, 126 + w);
    EXPECT_EQ(dash.y, 118);
    EXPECT_EQ(sign.size, 10);
    // Counts whole strings, so the dash inside "5 – x ^ 2" is not taken for a second bar.
    EXPECT_EQ(All(g, "\u2013").size(), 1u);
  }
  // The markers belong to inequalities: an equation draws them as they are.
  const int e = AddSum(5);
  Q[e] = "x # 2";
  sd1[e] = "#";
  EXPECT_NE(Draw(e).Find("x # 2"), nullptr);
}

TEST_F(RaisedParts, StackedFractionsOfEquations) {
  const int i = AddSum(5);
  Q[i] = "        +         = 5";
  V1[i] = "1";
  Af1[i] = " x ";
  Af2[i] = " 2";
  Bf1[i] = " x ";
  Bf2[i] = " 3";
  // Round numbers, not measured widths: the second fraction must land at 126 + 30 = 156 whatever
  // the text measures. dist2 comes into play further down, for the Cf pair.
  dist1[i] = 30;
  dist2[i] = 60;
  auto& g = Draw(i, 0, 100);
  struct Part {
    QString text;
    int x, y;
    bool underline;
  } parts[] = {{" x ", 126, 110, true}, {" 2", 126, 120, false}, {" 3", 156, 120, false}};
  for (const auto& p : parts) {
    const Call& c = One(g, p.text);
    EXPECT_EQ(c.x, p.x);
    EXPECT_EQ(c.y, p.y);
    EXPECT_EQ(c.size, 9);
    EXPECT_EQ(c.underline, p.underline);
  }
  // Both numerators read " x ", so the second is told apart by its place in drawing order.
  EXPECT_EQ(All(g, " x ")[1].x, 156);
  EXPECT_EQ(One(g, Q[i]).y, 116);

  // Fraction fields without V1 = "1" draw nothing.
  V1[i] = "";
  Draw(i);
  EXPECT_EQ(g.Find(" x "), nullptr);

  // Fraction equals fraction: only "=" of the line, at dist1.
  Q[i] = "=";
  V1[i] = "1";
  // The Bf pair is emptied because dist1 now places the "=" instead of a fraction.
  Bf1[i] = Bf2[i] = "";
  Cf1[i] = "3x";
  Cf2[i] = " 4";
  Draw(i);
  EXPECT_EQ(One(g, "=").x, 126 + 30);
  EXPECT_EQ(One(g, "3x").x, 126 + 60);
  EXPECT_TRUE(One(g, "3x").underline);
}

TEST_F(RaisedParts, AlgebraicFractionsAroundTheirSign) {
  for (const QString op : {"x", "+"}) {
    SCOPED_TRACE(op.toStdString());
    SetUp();
    const int i = AddSum(10);
    Af1[i] = " 2a ";
    Af2[i] = " 3b";
    Cf1[i] = "a + 1";
    Cf2[i] = "  4";
    Q[i] = op;
    dist1[i] = 3;
    dist2[i] = 5;
    const auto& g = Draw(i);
    const int w1 = W(Af1[i], "Times", 9);
    const QString opFont = op == "x" ? "Geneva" : "Times";
    const double opSize = op == "x" ? 10 : 12;
    const Call& sign = One(g, "  " + op);
    EXPECT_EQ(sign.x, 126 + w1);
    EXPECT_EQ(sign.font, opFont);
    // The sign is drawn with two blanks before it, and four are counted here, which leaves two as
    // the gap before the second fraction. They are measured in the sign's own font and size.
    const int c = w1 + W(op + "    ", opFont, opSize);
    EXPECT_EQ(One(g, Af1[i]).x, 126);
    EXPECT_EQ(One(g, Af1[i]).y, 10);
    EXPECT_TRUE(One(g, Af1[i]).underline);
    EXPECT_EQ(One(g, Cf1[i]).x, 126 + c);
    EXPECT_EQ(One(g, Af2[i]).x, 126 + 3);
    EXPECT_EQ(One(g, Af2[i]).y, 20);
    // dist2 counts from the second fraction's left edge, not from 126 as in the equations, so both
    // offsets here shift a denominator under its own numerator.
    EXPECT_EQ(One(g, Cf2[i]).x, 126 + c + 5);
    EXPECT_FALSE(One(g, Cf2[i]).underline);
  }
}

// --- Fractions and mixed numbers ---

class MixedNumbers : public RenderTest {
 protected:
  // A term is written whole/numerator/denominator, with the whole part empty in "/1/4"; blanks set
  // the operators apart. Each call adds a new sum and draws it with L911Display directly, at y0 =
  // 100.
  platform::RecordingGraphics& Draw(const QString& code, int x0 = 0) {
    const int i = AddSum(11);
    Q1[i] = Q[i] = code;
    g_.Clear();
    render::L911Display(g_, i, x0, 100);
    return g_;
  }
  platform::RecordingGraphics g_;
};

TEST_F(MixedNumbers, ProperFractionStartsTwoPixelsIn) {
  const auto& g = Draw("/1/4");
  // One pixel before the whole part and one after it; with no whole part both remain, so 126 + 1 +
  // 0 + 1 = 128.
  EXPECT_EQ(One(g, "1").x, 128);
  EXPECT_EQ(One(g, "1").y, 111);
  EXPECT_TRUE(One(g, "1").underline);
  EXPECT_EQ(One(g, "1").size, 9);
  EXPECT_EQ(One(g, "4").x, 128);
  EXPECT_EQ(One(g, "4").y, 120);
  EXPECT_FALSE(One(g, "4").underline);
}

TEST_F(MixedNumbers, ShortNumeratorIsWidenedToCoverItsDenominator) {
  const auto& g = Draw("1/1/12");
  const int wWhole = W("1");
  // The whole part and the trimmed numerator are both "1", so the numerator is picked by position:
  // it is drawn second.
  const Call num = g.Strings()[1];
  EXPECT_TRUE(num.underline);
  EXPECT_EQ(platform::Trim(num.text), "1");
  EXPECT_TRUE(num.text.startsWith(" ") && num.text.endsWith(" "));
  EXPECT_GE(num.w, W("12", "Times", 9));
  EXPECT_EQ(num.x, 126 + 1 + wWhole + 1);
  // One blank pair fewer would not cover the denominator.
  const QString narrower = num.text.mid(1, num.text.size() - 2);
  platform::MeasureGraphics m;
  render::SetFont(m, "Times", 9);
  EXPECT_LT(m.StringWidth(narrower), m.StringWidth("12"));
}

TEST_F(MixedNumbers, WideNumeratorCentresItsDenominator) {
  const auto& g = Draw("/13/4");
  platform::MeasureGraphics m;
  render::SetFont(m, "Times", 9);
  // Half the difference of the unrounded widths, rounded once. The numerator is already the wider
  // one, so it gets no blanks and stays at 128.
  const int shift = render::Px((m.StringWidth("13") - m.StringWidth("4")) / 2);
  EXPECT_EQ(One(g, "13").x, 128);
  EXPECT_EQ(One(g, "4").x, 128 + shift);
}

TEST_F(MixedNumbers, BracketsOperatorsAndTermLimits) {
  const auto& g = Draw("(3/1/4 x /5/6) + 2 – 9 – 7");
  // "(3", then the fraction, " x " in Geneva 10, "/5/6)" with its bracket at full size.
  const Call& open = One(g, "(3");
  EXPECT_EQ(open.x, 127);
  // The start, the whole part with its bracket, a one pixel gap and the numerator's rounded width:
  // the operator begins where the fraction's bar ends.
  const int afterFirst = 127 + W("(3") + 1 + render::Px(One(g, "1").w);
  const Call& times = One(g, " x ");
  EXPECT_EQ(times.font, "Geneva");
  EXPECT_EQ(times.size, 10);
  EXPECT_EQ(times.x, afterFirst);
  const Call& close = One(g, ")");
  EXPECT_EQ(close.size, 12);
  EXPECT_EQ(close.y, 116);
  EXPECT_EQ(close.x, One(g, "5").x + render::Px(One(g, "5").w));
  EXPECT_EQ(One(g, " + ").font, "Times");
  EXPECT_NE(g.Find("2"), nullptr);
  // Only three terms and two operators.
  EXPECT_EQ(g.Find(" – "), nullptr);
  EXPECT_EQ(g.Find("9"), nullptr);

  // Without a first operator only one term is drawn.
  const auto& single = Draw("/1/2  + 3");
  EXPECT_EQ(single.Find("3"), nullptr);
}

TEST_F(MixedNumbers, ConversionPhraseMovesTheStart) {
  const int i = AddSum(11);
  sd1[i] = "Express as a mixed number ";
  Q1[i] = "/7/3";
  platform::RecordingGraphics g;
  render::L911Display(g, i, 254, 0);
  // The start moves from 126 to the end of the phrase, which itself begins at 76; the two pixels
  // of an empty whole part are still added.
  EXPECT_EQ(One(g, "7").x, 254 + 76 + W(sd1[i]) + 2);
}

TEST(WidenNumerator, EndsWhenBlanksMeasureNothing) {
  const auto noBlanks = [](const QString& s) {
    double w = 0;
    for (QChar c : s) w += c == u' ' ? 0 : 5;
    return w;
  };
  // "1" measures 5 and "12" measures 10, and zero-width blanks can never close that gap, so the
  // numerator must come back unchanged instead of growing without end.
  EXPECT_EQ(render::WidenNumerator("1", "12", noBlanks), "1");
  const auto real = [](const QString& s) { return s.size() * 4.0; };
  // At 4 per character, one blank on each side brings "1" from 4 to 12, equal to "123", and equal
  // is wide enough.
  EXPECT_EQ(render::WidenNumerator("1", "123", real), " 1 ");
  EXPECT_EQ(render::WidenNumerator("12", "3", real), "12");
  // Blanks come in pairs, so an empty numerator goes from 0 straight to 8, past the 4 it needs.
  EXPECT_EQ(render::WidenNumerator("", "4", real), "  ");
}

}  // namespace
}  // namespace render_test
