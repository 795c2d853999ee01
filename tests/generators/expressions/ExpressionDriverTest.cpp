// The topic-2 driver: the spacing of signs, the display texts with their exponents and "x" signs,
// which generator each type runs, the redraw on a repeat and its bound, and where the preview and
// the answer key draw the raised parts.

#include <cmath>

#include "generators/Duplicate.h"
#include "generators/expressions/ExpressionLayout.h"
#include "generators/expressions/Expressions.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace generators::expressions;

const QString kDash = QStringLiteral("\u2013");
QString Dashed(QString s) { return s.replace('-', kDash); }

TEST(ExpressionSpacing, QuestionSigns) {
  struct Row {
    const char* name;
    QString raw, spaced;
  } rows[] = {
      {"signs with a blank after", "3x + 4y - 2x", "3x + 4y – 2x"},
      {"signs glued to the next term", "3x +4y -2x", "3x + 4y – 2x"},
      {"a negative number in brackets", "5x + (-3x)", "5x + (–3x)"},
      {"a leading minus", "-2a + 5a", "–2a + 5a"},
      {"the blanks a repeat test must not see", "2a +(-3a)", "2a + (–3a)"},
      {"a minus before a bracket", "-4 * 3b -(-5b) -8b", "–4 * 3b – (–5b) – 8b"},
      {"a bracket opening with a minus", "r{2p +[-(2p -11) -11]}", "r{2p + [–(2p – 11) – 11]}"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SpaceQuestionSigns(r.raw), Dashed(r.spaced));
  }
  EXPECT_EQ(SpaceQuestionSigns("2a +(-3a)"), SpaceQuestionSigns("2a + (-3a)"));
}

TEST(ExpressionSpacing, AnswerSigns) {
  struct Row {
    const char* name;
    QString raw, spaced;
  } rows[] = {
      {"leading plus removed", "+3x-2y", "3x - 2y"},
      {"leading minus glued", "-x+4", "-x + 4"},
      {"one negative term", "-x", "-x"},
      {"zero", "0", "0"},
      {"exponent kept for the next step", "-a^2b", "-a^2b"},
      {"two exponents", "+16x+18x^2", "16x + 18x^2"},
      {"plain term", "15b", "15b"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SpaceAnswerSigns(r.raw), r.spaced);
  }
}

// The display texts of a question: exponents lifted, then the multiplication signs placed.
TEST(ExpressionLayoutSteps, QuestionDisplayTexts) {
  struct Row {
    const char* name;
    QString q;
    QString q1, pow1, pow2, sdist1, sdist2, tq1, tq2, tq3;
    int signs;
  } rows[] = {
      {"two exponents", "3x^2 – 5x^2 + 4", "3x   – 5x   + 4", "2", "2", "3x", "3x   – 5x", "", "",
       "", 0},
      {"exponents inside a bracket", "5a^2b + (–3ba^2)", "5a  b + (–3ba  )", "2", "2", "5a",
       "5a  b + (–3ba", "", "", "", 0},
      {"one exponent and one sign", "12a^2 * 3b ÷ (–4a)", "12a      3b ÷ (–4a)", "2", "", "12a", "",
       "12a   ", "12a      3b ÷ (–4a)", "12a      3b ÷ (–4a)", 1},
      {"two exponents and two signs", "2x^3 * 3x^2 * (–4y)", "2x      3x      (–4y)", "3", "2",
       "2x", "2x      3x", "2x   ", "2x      3x   ", "2x      3x      (–4y)", 2},
      {"a sign without exponent", "6a + 5 * (–2a)", "6a + 5    (–2a)", "", "", "", "", "6a + 5 ",
       "6a + 5    (–2a)", "6a + 5    (–2a)", 1},
      {"a two-digit exponent", "x^12y", "x   y", "12", "", "x", "", "", "", "", 0},
      {"an exponent 0 is not raised", "x^0y", "x y", "", "", "x", "", "", "", "", 0},
      {"neither mark", "3x + 4y", "3x + 4y", "", "", "", "", "", "", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClearWorksheet();
    Module1::Q1[1] = Dashed(r.q);
    LiftQuestionExponents(1);
    PlaceMultiplicationSigns(1);
    EXPECT_EQ(Module1::Q1[1], Dashed(r.q1));
    EXPECT_EQ(Module1::QPow1[1], r.pow1);
    EXPECT_EQ(Module1::QPow2[1], r.pow2);
    EXPECT_EQ(Module1::sdist1[1], Dashed(r.sdist1));
    EXPECT_EQ(Module1::sdist2[1], Dashed(r.sdist2));
    EXPECT_EQ(Module1::tq1[1], Dashed(r.tq1));
    EXPECT_EQ(Module1::tq2[1], Dashed(r.tq2));
    EXPECT_EQ(Module1::tq3[1], Dashed(r.tq3));
    EXPECT_EQ(Module1::xsign1[1], r.signs >= 1 ? "x" : "");
    EXPECT_EQ(Module1::xsign2[1], r.signs >= 2 ? "x" : "");
    EXPECT_EQ(Module1::xsign3[1], "");
  }
}

TEST(ExpressionLayoutSteps, AnswerDisplayTexts) {
  struct Row {
    const char* name;
    QString ans, shown, pow1, pow2, sd1, sd2;
  } rows[] = {
      {"one exponent", "-24x^5y", "-24x  y", "5", "", "-24x", ""},
      {"two exponents", "6a^2b^3 - 2", "6a  b   - 2", "2", "3", "6a", "6a  b"},
      {"exponent at the end", "16x + 18x^2", "16x + 18x  ", "2", "", "16x + 18x", ""},
      {"none", "-x + 4", "-x + 4", "", "", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ClearWorksheet();
    Module1::Ans1[1] = r.ans;
    LiftAnswerExponents(1);
    EXPECT_EQ(Module1::Ans1[1], r.shown);
    EXPECT_EQ(Module1::APow1[1], r.pow1);
    EXPECT_EQ(Module1::APow2[1], r.pow2);
    EXPECT_EQ(Module1::sd1[1], r.sd1);
    EXPECT_EQ(Module1::sd2[1], r.sd2);
  }
}

// Draws of whole sums, as in the worked examples.
Script Product7a3b() {  // L2CASE2Sums, Easy: -7a * (-3b) = 21ab
  return Script()
      .Mag(7, 7, 2)
      .Mag(3, 5, 2)
      .Neg(true)
      .Neg(true)
      .Mag(5, 11, 2)
      .Unit(0.7)
      .Mag(97, 3, 97)
      .Mag(1, 63, 1);
}
Script LikeForm1() {  // L2CASE1Sums, Easy form 1: 7x + (-5x) = 2x
  return Script()
      .Mag(7, 10, 2)
      .Mag(5, 12, 3)
      .Neg(false)
      .Neg(true)
      .Mag(3, 50, 3)
      .Neg(false)
      .Mag(3, 50, 3)
      .Neg(false)
      .Range(1, 3, 1);
}
Script BracketForm1Sum() {  // L2CASE3Sums, Easy form 1: 3a -6 * (-2a) +4a = 19a
  return Script()
      .Mag(3, 9, 1)
      .Mag(6, 8, 2)
      .Mag(2, 10, 2)
      .Mag(1, 1, 1)
      .Neg(false)
      .NegAbove(true)
      .Neg(true)
      .Mag(4, 17, 3)
      .Neg(false)
      .Range(1, 2, 2);
}
Script PowerProduct() {  // L2CASE2Sums, Average: 6a^2 * (-5b) * 3b = -90a^2b^2
  return Script()
      .Mag(6, 70, 3)
      .Mag(5, 8, 5)
      .Neg(false)
      .Neg(true)
      .Mag(3, 11, 2)
      .Unit(0.7)
      .Mag(97, 3, 97)
      .Mag(70, 99, 1)
      .Mag(2, 1, 2)
      .Unit(0.8);
}

class ExpressionDriver : public GeneratorTest {
 protected:
  void Run(int level, int menu, const Script& draws, int n = 1) {
    Module1::Level = level;
    Options().PopupMenu5 = menu;
    Module1::N = n;
    source_ = std::make_unique<platform::ScriptedRandom>(draws.Draws());
    platform::ScopedRandomSource guard(source_.get());
    GetSums2();
  }
  std::unique_ptr<platform::ScriptedRandom> source_;
};

TEST_F(ExpressionDriver, TypeChoosesTheGenerator) {
  struct Case {
    const char* name;
    int level, menu;
    Script draws;
    QString question, answer;
  };
  const std::vector<Case> cases = {
      {"Addition and Subtraction", 1, 1, LikeForm1(), "7x + (–5x)", "2x"},
      {"Multiplication and Division", 2, 1, Product7a3b(), "–7a * (–3b)", "21ab"},
      {"Miscellaneous, pick 1", 3, 1, Script().Range(1, 3, 1).Then(LikeForm1()), "7x + (–5x)",
       "2x"},
      {"Miscellaneous, pick 2", 3, 1, Script().Range(1, 3, 2).Then(Product7a3b()), "–7a * (–3b)",
       "21ab"},
      {"Miscellaneous, pick 3", 3, 1, Script().Range(1, 3, 3).Then(BracketForm1Sum()),
       "3a – 6 * (–2a) + 4a", "19a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    ASSERT_NO_THROW(Run(c.level, c.menu, c.draws));
    EXPECT_EQ(source_->Remaining(), 0u);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[1], c.question);
    EXPECT_EQ(Module1::Ans1[1], c.answer);
    EXPECT_EQ(Module1::Flag, 0);
  }
}

TEST_F(ExpressionDriver, AnOtherTypeMakesNothing) {
  for (int level : {0, 4}) {
    ClearWorksheet();
    Module1::Q[1] = "kept";
    Module1::Qp1Dist[1] = 7;
    Run(level, 0, Script());
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(source_->Used(), 0u);
    EXPECT_EQ(Module1::Q[1], "kept");
    EXPECT_EQ(Module1::Qp1Dist[1], 7);
  }
}

TEST_F(ExpressionDriver, ARepeatIsDrawnAgainAndLeavesNoLayoutBehind) {
  // Sum 1 is the product; the first draw for sum 2 repeats it, and with "Miscellaneous" the
  // second draw picks its generator afresh.
  Module1::Q[1] = "–7a * (–3b)";
  Module1::dist1[2] = 9;
  Module1::xsign1[2] = "x";
  Module1::sdist1[2] = "old";
  Module1::QPow1[2] = "3";
  Run(3, 1, Script().Range(1, 3, 2).Then(Product7a3b()).Range(1, 3, 1).Then(LikeForm1()), 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(Module1::Q[2], "7x + (–5x)");
  EXPECT_EQ(Module1::Q1[2], "7x + (–5x)");
  EXPECT_EQ(Module1::dist1[2], 0);
  EXPECT_EQ(Module1::xsign1[2], "");
  EXPECT_EQ(Module1::sdist1[2], "");
  EXPECT_EQ(Module1::QPow1[2], "");
  EXPECT_EQ(Module1::Qp1Dist[2], 1);  // an empty anchor still gives the offset 1
}

TEST_F(ExpressionDriver, EveryDrawRepeatingStopsAtTheBound) {
  Module1::Q[1] = "7x + (–5x)";
  Script draws;
  for (int i = 0; i < MaxSumAttempts; ++i) draws.Then(LikeForm1());
  Run(1, 1, draws, 2);
  EXPECT_EQ(source_->Remaining(), 0u);
  EXPECT_EQ(LastSumResult(), SumResult::NoMoreDifferent);
  EXPECT_EQ(Module1::Flag, 1);
}

// The preview and the answer key put each raised part and each "x" sign where the text in front
// of it ends as drawn: the question in Times 12 italic (an exponent one pixel further), the answer
// in Times 12. The places are found in the question's own text, not in the stored anchors.
TEST_F(ExpressionDriver, PreviewAndAnswerKeyDrawRaisedPartsAtTheirAnchors) {
  Run(2, 0, PowerProduct());
  ASSERT_EQ(LastSumResult(), SumResult::Made);
  const int n = 1;
  Module1::Topic[n] = 2;
  const QString q = Module1::Q[n];
  ASSERT_EQ(q, "6a^2 * (–5b) * 3b");
  ASSERT_EQ(Module1::Ans1[n], "-90a  b  ");

  platform::MeasureGraphics italic;
  italic.TextFont = "Times";
  italic.TextSize = 12;
  italic.Italic = true;
  platform::MeasureGraphics plain;
  plain.TextFont = "Times";
  plain.TextSize = 12;
  const auto width = [](platform::Graphics& g, const QString& t) {
    return platform::ToInt(g.StringWidth(t));
  };

  platform::RecordingGraphics preview;
  render::DrawSum(preview, n, 0, 0, false, 0, std::nullopt);
  const int ex = 126;
  const auto* shown = preview.Find(Module1::Q1[n]);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->italic);
  EXPECT_EQ(shown->x, ex);
  const QString q1 = Module1::Q1[n];
  std::vector<const platform::RecordingGraphics::Call*> raised, signs;
  for (const auto& call : preview.calls) {
    if (call.op != "DrawString") continue;
    if (call.text == "2") raised.push_back(&call);
    if (call.text == "x") signs.push_back(&call);
  }
  ASSERT_EQ(raised.size(), 1u);
  const int caret = int(q.indexOf('^'));
  EXPECT_EQ(raised[0]->x, ex + platform::ToInt(italic.StringWidth(q1.left(caret)) + 1));
  EXPECT_EQ(raised[0]->size, 10);
  EXPECT_LT(raised[0]->y, shown->y);
  // Each "*" of the question stands as two blanks in the display text, one character more than
  // it had, so the k-th sign is k - 1 characters further on.
  ASSERT_EQ(signs.size(), 2u);
  const int star1 = int(q.indexOf('*'));
  const int star2 = int(q.indexOf('*', star1 + 1)) + 1;
  EXPECT_EQ(q1.mid(star1, 2), "  ");
  EXPECT_EQ(q1.mid(star2, 2), "  ");
  EXPECT_EQ(signs[0]->x, ex + width(italic, q1.left(star1)));
  EXPECT_EQ(signs[1]->x, ex + width(italic, q1.left(star2)));
  EXPECT_EQ(signs[0]->font, "Geneva");
  EXPECT_EQ(signs[0]->y, shown->y);

  platform::RecordingGraphics key;
  render::DrawAnswer(key, n, 0, 100, false);
  const auto* answer = key.Find(Module1::Ans1[n]);
  ASSERT_NE(answer, nullptr);
  const int ax = 28;
  EXPECT_EQ(answer->x, ax);
  std::vector<const platform::RecordingGraphics::Call*> powers;
  for (const auto& call : key.calls)
    if (call.op == "DrawString" && call.text == "2") powers.push_back(&call);
  ASSERT_EQ(powers.size(), 2u);
  // The answer "-90a^2b^2" keeps its length with each exponent as two blanks; each exponent
  // stands where the text in front of it ends.
  const auto end = [&plain](const QString& t) {
    return platform::ToInt(std::ceil(plain.StringWidth(t)));
  };
  EXPECT_EQ(powers[0]->x, ax + end(Module1::Ans1[n].left(4)));
  EXPECT_EQ(powers[1]->x, ax + end(Module1::Ans1[n].left(7)));
  EXPECT_EQ(powers[0]->y, 98);
}

}  // namespace
