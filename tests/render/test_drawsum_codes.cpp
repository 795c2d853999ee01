// One sum of every layout code drawn by DrawSum: number, instruction word, expression, answer
// line with its marks, and the surface's text state afterwards.

#include <functional>

#include "RenderFixture.h"
#include "render/DrawSum.h"

namespace render_test {
namespace {

using namespace Module1;

// One row of the table below. The test finds its expected texts by drawing order, so expression
// has to be whatever DrawSum draws first after the instruction word, which for fractions is the
// operator.
struct CodeCase {
  int code;
  QString instruction;  // "" for none
  QString expression;   // the first text drawn after the instruction
  int exprX;            // its x from the origin
  QString answer;       // the answer text before the marks
  // Receives the slot number AddSum returned and sets just the model fields this layout code
  // needs; it has to run after SetUp and AddSum.
  std::function<void(int)> fill;
};

QString Dots(int n) { return QString(n, u'.'); }

// Expected x values count from the column's origin: an instruction word stands at 76 and an
// expression 50 pixels on, at 126. Codes 8 and 11 begin one pixel later, at 127, because their
// walk opens with an empty operator that still leaves its gap.
std::vector<CodeCase> Cases() {
  const QString wp = "A number is doubled and 7 is added. The result is 25. Find the number.";
  std::vector<CodeCase> cases = {
      {1, "Evaluate ", "–3 + 4 x (–2)", 126, "Ans: " + Dots(31) + "  ",
       [](int i) { Q1[i] = "–3 + 4 x (–2)"; }},
      {2, "Simplify ", "3a + 2ab", 126, "Ans: " + Dots(27) + "  ",
       [](int i) { Q1[i] = "3a + 2ab"; }},
      {3, "Expand ", "(x + 3)(x – 2)", 126, "Ans: " + Dots(60) + "  ",
       [](int i) { Q[i] = "(x + 3)(x – 2)"; }},
      {4, "Factorise ", "x   + 5x + 6", 126, "Ans: " + Dots(60) + "  ",
       [](int i) {
         Q[i] = "x   + 5x + 6";
         V1[i] = "x";
       }},
      {5, "Solve ", "3x + 4 = 19", 126, "Ans: x = " + Dots(21) + "  ",
       [](int i) { Q[i] = "3x + 4 = 19"; }},
      {6, "Solve ", "2x + y = 7", 126, "Ans: x = " + Dots(23) + " ; y = " + Dots(23) + "  ",
       [](int i) {
         Q[i] = "2x + y = 7";
         Q1[i] = "x – y = 2";
       }},
      {7, "Solve ", "x   – 5x + 6 = 0", 126, "Ans: x = " + Dots(50) + "  ",
       [](int i) { Q[i] = "x   – 5x + 6 = 0"; }},
      {8, "Simplify ", "a", 127, "Ans: " + Dots(40) + "  ",
       [](int i) { Q1[i] = Q[i] = "a^5 x a^3"; }},
      {9, "Solve ", "2x + 3 > 7", 126, "Ans: " + Dots(27) + "  ",
       [](int i) {
         Q[i] = "2x + 3 > 7";
         sd1[i] = ">";
       }},
      {10, "Simplify ", "  +", 126 + W("  3  ", "Times", 9), "Ans: " + Dots(40) + "  ",
       [](int i) {
         // The operator is drawn with two blanks before it and ahead of both fractions. Its x is
         // 126 plus the width of this numerator in size 9, padding blanks included, so changing
         // the padding here means changing exprX too.
         Af1[i] = "  3  ";
         Af2[i] = "x + 1";
         Q[i] = "+";
         Cf1[i] = "  2  ";
         Cf2[i] = "x – 1";
       }},
      {11, "Evaluate ", "1", 127, "Ans: " + Dots(23) + "  ",
       [](int i) { Q1[i] = Q[i] = "1/1/2 + /3/4"; }},
      {12, "Evaluate ", "3.25 + 1.4", 126, "Ans: " + Dots(23) + "  ",
       [](int i) { Q1[i] = "3.25 + 1.4"; }},
      {13, "Round off ", " 12 345 correct to 3 sig. fig.", 126, "Ans: " + Dots(40) + "  ",
       [](int i) {
         // Q holds the number and Q1 the count of figures; the drawn sentence is put together from
         // both and starts with a blank.
         Q[i] = "12 345";
         Q1[i] = "3";
       }},
      {14, "Express ", "45 000", 126, "Ans: " + Dots(52) + "  ",
       [](int i) {
         Q[i] = "45 000";
         sd1[i] = " in Std. Form.";
       }},
      {15, "Evaluate ", "24 ÷ 6 + 2", 126, "Ans: " + Dots(31) + "  ",
       [](int i) { Q1[i] = "24 ÷ 6 + 2"; }},
      {16, "Divide", "$60 in the ratio 2 : 3", 126, "Ans: " + Dots(31) + "  ",
       [](int i) {
         // For codes 16 and 17 the instruction word comes from sd1 in the model, so it has no
         // trailing blank as the fixed words do.
         sd1[i] = "Divide";
         Q1[i] = "$60 in the ratio 2 : 3";
       }},
      {17, "Increase", "80 by 15%", 126, "Ans: " + Dots(31) + "  ",
       [](int i) {
         sd1[i] = "Increase";
         Q1[i] = "80 by 15%";
       }},
      {18, "", "Find the size of each interior angle of a regular hexagon.", 76,
       "Ans: " + Dots(21) + "  ",
       [](int i) { Q1[i] = "Find the size of each interior angle of a regular hexagon."; }},
  };
  // Word problems have no instruction word, so their text starts at 76. The lambda copies wp,
  // since the returned table outlives this function's local string.
  for (int code = 19; code <= 31; ++code)
    cases.push_back({code, "", wp, 76, "Ans: " + Dots(60) + "  ", [wp](int i) { Q[i] = wp; }});
  return cases;
}

class DrawSumCodes : public RenderTest {};

TEST_F(DrawSumCodes, EveryLayoutCodeDrawsItsFrame) {
  for (const CodeCase& c : Cases()) {
    SCOPED_TRACE("layout code " + std::to_string(c.code));
    // All cases share one test body, so the model is emptied by hand between them. Setting N to 6
    // makes AddSum hand out slot 7, hence the label "7. ".
    SetUp();
    Module1::N = 6;
    const int i = AddSum(c.code, 3);
    c.fill(i);
    // The origins of the left and right columns. Number, instruction and expression shift with x0;
    // the answer line does not.
    for (int x0 : {0, 254}) {
      SCOPED_TRACE("x0 " + std::to_string(x0));
      platform::RecordingGraphics g;
      render::DrawSum(g, i, x0, 100, true, 474, 150);
      const auto strings = g.Strings();
      // Number, expression and answer are the least a sum draws. This also keeps strings[k] in
      // range, as k is at most 2.
      ASSERT_GE(strings.size(), 3u);
      EXPECT_EQ(strings[0].text, "7. ");
      EXPECT_EQ(strings[0].x, x0 + 48);
      EXPECT_EQ(strings[0].y, 116);
      size_t k = 1;
      if (!c.instruction.isEmpty()) {
        EXPECT_EQ(strings[k].text, c.instruction);
        EXPECT_EQ(strings[k].x, x0 + 76);
        EXPECT_EQ(strings[k].y, 116);
        ++k;
      }
      EXPECT_EQ(strings[k].text, c.expression);
      EXPECT_EQ(strings[k].x, x0 + c.exprX);
      EXPECT_EQ(strings[k].y, 116);
      // Stops before the expression, whose font may differ: code 8, for one, starts with an italic
      // base.
      for (size_t j = 0; j < k; ++j) {
        EXPECT_EQ(strings[j].font, "Times");
        EXPECT_EQ(strings[j].size, 12);
        EXPECT_FALSE(strings[j].italic || strings[j].underline || strings[j].bold);
      }
      // The answer line ends at x 550 in both columns, the marks two blanks after the dots.
      const Call& answer = strings.back();
      EXPECT_EQ(answer.text, c.answer + "[3]");
      EXPECT_EQ(render::AnswerText(c.code), c.answer);
      EXPECT_EQ(answer.x, 550 - W(answer.text));
      EXPECT_EQ(answer.y, 150);
      EXPECT_EQ(answer.font, "Times");
      EXPECT_EQ(answer.size, 12);
      // Left as entered: Times 12 plain.
      EXPECT_EQ(g.TextFont, "Times");
      EXPECT_EQ(g.TextSize, 12);
      EXPECT_FALSE(g.Italic || g.Underline || g.Bold);
    }
  }
}

// With no marks MarksIndi is empty, but the two blanks that end the answer text still count in its
// width, so the dots stop short of 550.
TEST_F(DrawSumCodes, WithoutMarksTheDotsEndTwoBlanksBeforeTheEdge) {
  const int i = AddSum(7, 0);
  Q[i] = "x   + x – 6 = 0";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 0, 0, true, 474, 40);
  const Call answer = g.Strings().back();
  EXPECT_EQ(answer.text, render::AnswerText(7));
  EXPECT_TRUE(answer.text.endsWith(".  "));
  EXPECT_EQ(answer.x, 550 - W(answer.text));
}

TEST_F(DrawSumCodes, NoAnswerBaselineNoNumberNoCode) {
  const int i = AddSum(12);
  Q1[i] = "0.5 x 0.3";
  platform::RecordingGraphics g;
  // Without a number and without an answer baseline just the instruction and expression remain.
  render::DrawSum(g, i, 0, 0, false, 474, std::nullopt);
  EXPECT_EQ(g.Texts(), QStringList({"Evaluate ", "0.5 x 0.3"}));

  // Code 0 draws nothing at all, even though a number and an answer line are asked for.
  const int empty = AddSum(0);
  platform::RecordingGraphics none;
  render::DrawSum(none, empty, 0, 0, true, 474, 30);
  EXPECT_TRUE(none.calls.empty());
}

TEST_F(DrawSumCodes, ConversionPhraseReplacesEvaluateAndTheExpressionFollowsIt) {
  const int i = AddSum(11);
  sd1[i] = "Express as an improper fraction ";
  // Parts are whole/numerator/denominator, so this is three and a quarter.
  Q1[i] = Q[i] = "3/1/4";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 0, 0, true, 474, std::nullopt);
  // A phrase in sd1 takes the place of "Evaluate ", and the expression then starts after the
  // phrase's own width instead of at the fixed 126.
  EXPECT_EQ(One(g, sd1[i]).x, 76);
  // Empty operator and whole part... here the whole part "3" follows the empty operator's gap.
  EXPECT_EQ(One(g, "3").x, 76 + W(sd1[i]) + 1);
}

TEST_F(DrawSumCodes, SimultaneousPairOnTwoLines) {
  const int i = AddSum(6);
  Q[i] = "3x + 2y = 12";
  Q1[i] = "x – y = –1";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 0, 200, true, 474, 236);
  // The first equation sits 16 below the row's top of 200, and the second 14 below the first at
  // the same x.
  EXPECT_EQ(One(g, Q[i]).y, 216);
  EXPECT_EQ(One(g, Q1[i]).y, 230);
  EXPECT_EQ(One(g, Q1[i]).x, 126);
}

TEST_F(DrawSumCodes, SignificantFiguresAndStandardForm) {
  const int i = AddSum(14);
  // Drawn in the order Q, QPow1, Q1, QPow2, sd1. With these fields code 14 says "Evaluate ", where
  // the table's plain number gets "Express ".
  Q[i] = "3.2 x 10";
  QPow1[i] = "4";
  Q1[i] = " x 2 x 10";
  QPow2[i] = "-3";
  sd1[i] = " (Ans. in Std. Form).";
  platform::RecordingGraphics g;
  render::DrawSum(g, i, 0, 0, true, 474, std::nullopt);
  // Each piece starts where the one before it ends, rounded up to a whole pixel.
  const auto end = [](const QString& t, double size) {
    // A separate surface, so measuring leaves the text state of g alone.
    platform::MeasureGraphics m;
    render::SetFont(m, "Times", size);
    return render::PxEnd(m.StringWidth(t));
  };
  // Rounding up happens at each piece, not once on the total: three pieces 10.2 wide end at 33,
  // not 31. The powers are measured in size 10, the size they are drawn in.
  const int power1 = 126 + end(Q[i], 12);
  const int second = power1 + end("4", 10);
  const int power2 = second + end(Q1[i], 12);
  EXPECT_EQ(One(g, "Evaluate ").x, 76);
  EXPECT_EQ(One(g, Q1[i]).x, second);
  EXPECT_EQ(One(g, "4").x, power1);
  // Raised three pixels above the baseline at 16.
  EXPECT_EQ(One(g, "4").y, 13);
  EXPECT_EQ(One(g, "4").size, 10);
  EXPECT_EQ(One(g, "-3").x, power2);
  EXPECT_EQ(One(g, sd1[i]).x, power2 + end("-3", 10));
  EXPECT_EQ(One(g, sd1[i]).y, 16);
}

}  // namespace
}  // namespace render_test
