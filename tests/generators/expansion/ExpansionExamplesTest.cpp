// Topic 3: the worked examples of every sub-generator from scripted draws (which also pin the order
// of the draws), and the three answer builders on the coefficients each kind of form leaves.

#include <cstdlib>
#include <numeric>

#include "generators/expansion/Expansion.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

const QString d = QStringLiteral("\u2013");  // the en dash of questions

// The stored offset of a raised "2" is expected to equal this width of the text in front of it,
// converted by platform::ToInt and not rounded up.
int Times12(const QString& text) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  return platform::ToInt(g.StringWidth(text));
}

// Draws of Round(Rnd*29 + 1) for a and b, then their signs ("negative when Rnd > 0.5").
Script Pair29(int a, int b) {
  // Signs are drawn after both magnitudes, so Pair29(5, -5) queues 5, 5, then a positive and a
  // negative sign. Swapping the steps would feed a sign draw to a magnitude.
  return Script().Mag(std::abs(a), 29, 1).Mag(std::abs(b), 29, 1).NegAbove(a < 0).NegAbove(b < 0);
}

// Names the answer builder a form needs. The three XY values stand for the codes 65, 85 and 105
// that a generator leaves in Module1::w; InX is for sums in x alone, and Cubic is recognised by
// Flag3 rather than by a code.
enum class Form { InX, XY65, XY85, XY105, Cubic };

// The expected a, b and c are the coefficients of the expanded sum, not the numbers drawn. For a
// quadratic they belong to x², x and the constant, or to x², xy and y² in two letters. For a cubic
// they belong to x³, x² and x, which is why its constant needs the separate field x.
struct Example {
  const char* name;
  void (*generator)();
  Script draws;
  QString question;
  int a, b, c;
  Form form;
  QString raisedAfter;  // the text in front of the raised "2"; empty for none
  int x = 0;            // the cubic's constant
};

std::vector<Example> Examples() {
  // The generators are called directly and not through GetSums3, so the tests can look at A, B, C,
  // w, X and Flag3 as they stand before an answer builder reads them.
  const auto easy = L3Case1Sums;
  const auto average = L3Case2Sums;
  const auto hard = L3Case3Sums;
  const auto formulas = L3Case4Sums;
  // Challenging, case 3: per pass the sign of a, a, the sign of b, b (negative when Rnd < 0.5).
  const auto pass3 = [](int a, int b) {
    // Sign and magnitude alternate here, unlike in Pair29. A rejected pass costs four draws: case
    // 3a first draws 5 and 8, which is refused, and then 5 and -6, which with the leading 4 gives
    // (x + 5)(4x – 6), written as 2(x + 5)(2x – 3).
    return Script().Neg(a < 0).Mag(std::abs(a), 12, 1).Neg(b < 0).Mag(std::abs(b), 12, 1);
  };
  // Challenging, case 6: a, b, d, then their signs, then the order.
  const auto cubic = [](double k, int a, int b, int dd, double order) {
    // 0.95 selects case 6. The second draw chooses the leading coefficient (0.8 gives 2, 0.65
    // gives 7), and the last one the order: from 0.5 up the short bracket comes first, below that
    // the long one. The constant of the answer is a times dd, so -3 and 4 give -12.
    return Script()
        .Unit(0.95)
        .Unit(k)
        .Mag(std::abs(a), 11, 1)
        .Mag(std::abs(b), 11, 1)
        .Mag(std::abs(dd), 11, 1)
        .Neg(a < 0)
        .Neg(b < 0)
        .Neg(dd < 0)
        .Unit(order);
  };
  // Traced for "average factor in front": 0.8 picks the leading 2, then a = 3 and b = -10 are
  // drawn. As b is a multiple of 2, the factor goes in front as 2(x + 3)(x – 5), so A = 2, B = 6 -
  // 10 = -4 and C = 3 * -10 = -30. A rejected draw is just more entries in the same script: 13 *
  // 14 = 182 is drawn again, while 30 * 6 = 180 is kept. Draws of exactly 0.4, 0.5, 0.7, 0.8 and
  // 0.9 pin the side to which each bound belongs.
  return {
      // Easy.
      {"easy square", easy, Pair29(5, 5), "(x + 5)", 1, 10, 25, Form::InX, "(x + 5)"},
      {"easy negative square", easy, Pair29(-5, -5), "(x " + d + " 5)", 1, -10, 25, Form::InX,
       "(x " + d + " 5)"},
      {"easy difference of squares", easy, Pair29(5, -5), "(x + 5)(x " + d + " 5)", 1, 0, -25,
       Form::InX, ""},
      {"easy product 182 drawn again, 180 passes", easy,
       Script().Mag(13, 29, 1).Mag(14, 29, 1).Then(Pair29(30, 6)), "(x + 30)(x + 6)", 1, 36, 180,
       Form::InX, ""},
      {"easy B = 1", easy, Pair29(-1, 2), "(x " + d + " 1)(x + 2)", 1, 1, -2, Form::InX, ""},

      // Average: the leading coefficient, a and b with their signs, then the order where it may
      // change.
      {"average factor in front", average, Script().Unit(0.8).Then(Pair29(3, -10)),
       "2(x + 3)(x " + d + " 5)", 2, -4, -30, Form::InX, ""},
      {"average factor square", average, Script().Unit(0.8).Then(Pair29(3, 6)), "2(x + 3)", 2, 12,
       18, Form::InX, "2(x + 3)"},
      {"average factor in front, B = 0", average, Script().Unit(0.8).Then(Pair29(3, -6)),
       "2(x + 3)(x " + d + " 3)", 2, 0, -18, Form::InX, ""},
      {"average mixed, a first", average, Script().Unit(0.6).Then(Pair29(2, 7)).Unit(0.75),
       "(x + 2)(3x + 7)", 3, 13, 14, Form::InX, ""},
      {"average mixed, 0.7 is 3, other first", average,
       Script().Unit(0.7).Then(Pair29(2, -7)).Unit(0.25), "(3x " + d + " 7)(x + 2)", 3, -1, -14,
       Form::InX, ""},
      {"average square", average, Script().Unit(0.2).Then(Pair29(-4, -4)), "(x " + d + " 4)", 1, -8,
       16, Form::InX, "(x " + d + " 4)"},
      {"average two brackets swapped", average,
       Script().Unit(0.5 - 1e-9).Then(Pair29(4, -9)).Unit(0.5), "(x " + d + " 9)(x + 4)", 1, -5,
       -36, Form::InX, ""},
      {"average 360 drawn again, 270 passes", average,
       Script().Unit(0.55).Mag(30, 29, 1).Mag(4, 29, 1).Then(Pair29(30, 3)), "3(x + 30)(x + 1)", 3,
       93, 90, Form::InX, ""},

      // By Formulas: the form, p, q, the sign of q.
      {"formulas square", formulas, Script().Unit(0.1).Mag(1, 10, 1).Mag(5, 12, 1).Neg(false),
       "(x + 5)", 1, 10, 25, Form::InX, "(x + 5)"},
      {"formulas square, q negative", formulas,
       Script().Unit(0.1).Mag(10, 10, 1).Mag(13, 12, 1).Neg(true), "(10x " + d + " 13)", 100, -260,
       169, Form::InX, "(10x " + d + " 13)"},
      {"formulas square of 3x + y", formulas,
       Script().Unit(0.5).Mag(3, 10, 1).Mag(1, 12, 1).Neg(false), "(3x + y)", 9, 6, 1, Form::XY85,
       "(3x + y)"},
      {"formulas square of 3x - y", formulas,
       Script().Unit(0.6).Mag(3, 10, 1).Mag(1, 12, 1).Neg(true), "(3x " + d + " y)", 9, -6, 1,
       Form::XY85, "(3x " + d + " y)"},
      {"formulas constant 1 is written", formulas,
       Script().Unit(0.2).Mag(3, 10, 1).Mag(1, 12, 1).Neg(false), "(3x + 1)", 9, 6, 1, Form::InX,
       "(3x + 1)"},
      {"formulas difference in y", formulas,
       Script().Unit(0.95).Mag(4, 10, 1).Mag(13, 12, 1).Neg(false, 0.2),
       "(4x + 13y)(4x " + d + " 13y)", 16, 0, -169, Form::XY105, ""},
      {"formulas difference in y, minus first", formulas,
       Script().Unit(0.9).Mag(4, 10, 1).Mag(13, 12, 1).Neg(true, 0.2),
       "(4x " + d + " 13y)(4x + 13y)", 16, 0, -169, Form::XY105, ""},
      {"formulas difference 2x + y", formulas,
       Script().Unit(0.95).Mag(2, 10, 1).Mag(1, 12, 1).Neg(false, 0.2), "(2x + y)(2x " + d + " y)",
       4, 0, -1, Form::XY105, ""},
      {"formulas 6 and 9 become 3 and 5", formulas,
       Script().Unit(0.7).Mag(6, 10, 1).Mag(9, 12, 1).Neg(false, 0.2), "(3x + 5)(3x " + d + " 5)",
       9, 0, -25, Form::InX, ""},
      {"formulas 11 and 11 become 12 and 11", formulas,
       Script().Unit(0.8).Mag(11, 10, 1).Mag(11, 12, 1).Neg(false, 0.2),
       "(12x + 11)(12x " + d + " 11)", 144, 0, -121, Form::InX, ""},

      // Challenging, case 1 (a redraw while b is a multiple of k).
      {"case 1", hard,
       Script()
           .Unit(0.1)
           .Unit(0.1)
           .Mag(3, 19, 1)
           .Mag(14, 14, 1)
           .Mag(12, 19, 1)
           .Mag(4, 14, 1)
           .NegAbove(true)
           .NegAbove(false),
       "(x " + d + " 12)(7x + 4)", 7, -80, -48, Form::InX, ""},
      // Case 2 (a draw of exactly 0.4).
      {"case 2", hard,
       Script().Unit(0.4).Unit(0.4).Mag(1, 19, 1).Mag(12, 14, 1).NegAbove(true).NegAbove(false),
       "(x " + d + " y)(5x + 12y)", 5, 7, -12, Form::XY65, ""},
      // Case 3 (a draw of exactly 0.5).
      {"case 3a", hard, Script().Unit(0.5).Unit(0.4).Then(pass3(5, 8)).Then(pass3(5, -6)),
       "2(x + 5)(2x " + d + " 3)", 4, 14, -30, Form::InX, ""},
      {"case 3b, b an odd multiple of 3", hard, Script().Unit(0.6).Unit(0.9).Then(pass3(-2, 9)),
       "3(x " + d + " 2)(2x + 3)", 6, -3, -18, Form::InX, ""},
      {"case 3a with q = 6", hard, Script().Unit(0.6).Unit(0.9).Then(pass3(7, -10)),
       "2(x + 7)(3x " + d + " 5)", 6, 32, -70, Form::InX, ""},
      {"case 3c", hard, Script().Unit(0.6).Unit(0.6).Then(pass3(-4, 5)), "2(x " + d + " 2)(3x + 5)",
       6, -2, -20, Form::InX, ""},
      {"case 3d, B = 0", hard, Script().Unit(0.6).Unit(0.1).Then(pass3(5, -5)),
       "(2x + 5)(2x " + d + " 5)", 4, 0, -25, Form::InX, ""},
      {"case 3e", hard, Script().Unit(0.6).Unit(0.1).Then(pass3(-3, -3)), "(2x " + d + " 3)", 4,
       -12, 9, Form::InX, "(2x " + d + " 3)"},
      // Case 4 (a draw of exactly 0.7): k, then per pass a sign and a, then 4c or 4d.
      {"case 4a", hard, Script().Unit(0.7).Unit(0.35).Neg(false).Mag(2, 12, 1), "4(2x + 1)", 16, 16,
       4, Form::InX, "4(2x + 1)"},
      {"case 4a, k = 6", hard, Script().Unit(0.75).Unit(0.55).Neg(true).Mag(4, 12, 1),
       "4(3x " + d + " 2)", 36, -48, 16, Form::InX, "4(3x " + d + " 2)"},
      {"case 4b", hard, Script().Unit(0.75).Unit(0.55).Neg(false).Mag(9, 12, 1), "9(2x + 3)", 36,
       108, 81, Form::InX, "9(2x + 3)"},
      {"case 4c", hard, Script().Unit(0.75).Unit(0.65).Neg(true).Mag(13, 12, 1).Unit(0.2),
       "(11x " + d + " 13)", 121, -286, 169, Form::InX, "(11x " + d + " 13)"},
      {"case 4d", hard, Script().Unit(0.75).Unit(0.9).Neg(true).Mag(1, 12, 1).Unit(0.1),
       "(7x " + d + " y)", 49, -14, 1, Form::XY85, "(7x " + d + " y)"},
      {"case 4, a multiple of k drawn again", hard,
       Script().Unit(0.75).Unit(0.35).Neg(true).Mag(8, 12, 1).Neg(false).Mag(3, 12, 1).Unit(0.5),
       "(4x + 3)", 16, 24, 9, Form::InX, "(4x + 3)"},
      // Case 5 (a draw of exactly 0.8): k, a, then 5b or 5c.
      {"case 5a", hard, Script().Unit(0.8).Unit(0.35).Mag(6, 13, 1), "9(3x + 2)(3x " + d + " 2)",
       81, 0, -36, Form::InX, ""},
      {"case 5b", hard, Script().Unit(0.85).Unit(0.1).Mag(1, 13, 1).Unit(0.1),
       "(3x + y)(3x " + d + " y)", 9, 0, -1, Form::XY105, ""},
      {"case 5c, a multiple of k drawn again", hard,
       Script().Unit(0.85).Unit(0.65).Mag(13, 13, 1).Mag(14, 13, 1).Unit(0.2),
       "(13x + 14)(13x " + d + " 14)", 169, 0, -196, Form::InX, ""},
      // Case 6 (a draw of exactly 0.9): the cubic, in both orders.
      {"case 6a", hard, cubic(0.8, 3, 5, -1, 0.5), "(x + 3)(2x   + 5x " + d + " 1)", 2, 11, 14,
       Form::Cubic, "(x + 3)(2x", -3},
      {"case 6b", hard, cubic(0.8, 3, 5, -1, 0.4), "(2x   + 5x " + d + " 1)(x + 3)", 2, 11, 14,
       Form::Cubic, "(2x", -3},
      {"case 6, b = -1 keeps two blanks", hard, cubic(0.8, 3, -1, -1, 0.7),
       "(x + 3)(2x  " + d + " x " + d + " 1)", 2, 5, -4, Form::Cubic, "(x + 3)(2x", -3},
      {"case 6, b = 1", hard, cubic(0.8, -3, 1, 4, 0.7), "(x " + d + " 3)(2x   + x + 4)", 2, -5, 1,
       Form::Cubic, "(x " + d + " 3)(2x", -12},
      {"case 6, C = 0, b multiple of k drawn again", hard,
       Script()
           .Unit(0.9)
           .Unit(0.8)
           .Mag(1, 11, 1)
           .Mag(4, 11, 1)
           .Mag(3, 11, 1)
           .Mag(1, 11, 1)
           .Mag(3, 11, 1)
           .Mag(3, 11, 1)
           .Neg(false)
           .Neg(false)
           .Neg(true)
           .Unit(0.9),
       "(x + 1)(2x   + 3x " + d + " 3)", 2, 5, 0, Form::Cubic, "(x + 1)(2x", -3},
      {"case 6, k = 7", hard, cubic(0.65, -2, 3, 5, 0.1), "(7x   + 3x + 5)(x " + d + " 2)", 7, -11,
       -1, Form::Cubic, "(7x", -10},
  };
}

class ExpansionExamples : public GeneratorTest {};

TEST_F(ExpansionExamples, ScriptedDrawsGiveTheWorkedExamples) {
  Module1::N = 7;  // any slot: the generators write slot N only
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.name);
    ClearWorksheet();
    // The slot is chosen again after the worksheet is cleared, so each example writes to slot 7
    // whatever the clearing does to N.
    Module1::N = 7;
    Module1::w = kSquareXY;  // every call sets its own form code
    // A marker value no example produces. If a quadratic generator wrote X, the check further down
    // would see something other than 4321.
    Module1::X = 4321;
    platform::ScriptedRandom source(ex.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    ASSERT_NO_THROW(ex.generator());
    // The script must be used up completely. A generator that skipped a redraw or an order draw
    // could still produce a plausible question, but would leave entries here.
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
    EXPECT_EQ(Module1::Q[7], ex.question);
    EXPECT_EQ(Module1::A, ex.a);
    EXPECT_EQ(Module1::B, ex.b);
    EXPECT_EQ(Module1::C, ex.c);
    switch (ex.form) {
      case Form::XY65:
        EXPECT_EQ(Module1::w, 65);
        break;
      case Form::XY85:
        EXPECT_EQ(Module1::w, 85);
        break;
      case Form::XY105:
        EXPECT_EQ(Module1::w, 105);
        break;
      default:
        // For sums in x alone and for cubics the exact code is left open; what counts is that it
        // is none of the three that stand for a form in x and y.
        EXPECT_TRUE(Module1::w != 65 && Module1::w != 85 && Module1::w != 105) << Module1::w;
    }
    // Flag3 is still 1 after a cubic because only the generator has run; the answer builder puts
    // it back to 0.
    EXPECT_EQ(Module1::Flag3, ex.form == Form::Cubic ? 1 : 0);
    EXPECT_EQ(Module1::X, ex.form == Form::Cubic ? ex.x : 4321) << "X is the cubic's alone";
    // A raised "2" needs three fields that agree: the index itself, the text in front of it, and
    // the width of that text. For the cubic in its second order that text is just "(2x", at the
    // start of the question.
    if (ex.raisedAfter.isEmpty()) {
      EXPECT_TRUE(Module1::QIndx[1][7].isEmpty());
      EXPECT_TRUE(Module1::sdist1[7].isEmpty());
    } else {
      EXPECT_EQ(Module1::QIndx[1][7], "2");
      EXPECT_EQ(Module1::sdist1[7], ex.raisedAfter);
      EXPECT_EQ(Module1::Qdp[1][7], Times12(ex.raisedAfter));
    }
    EXPECT_TRUE(Module1::QIndx[2][7].isEmpty());
    EXPECT_TRUE(Module1::Ans1[7].isEmpty()) << "the answer is the driver's";
    // The slots on both sides must stay empty, which would reveal a write to N - 1 or N + 1.
    EXPECT_TRUE(Module1::Q[6].isEmpty() && Module1::Q[8].isEmpty());
  }
}

// Pins how each form treats an index that is already in the slot: 5a and 5c keep it, 5b empties
// it, and none of them touches the text or the offset. A caller that draws again into the same
// slot therefore cannot count on these generators to remove an earlier square's "2".
TEST_F(ExpansionExamples, SumTimesDifferenceLeavesARaisedTwoItFindsExceptInY) {
  struct Case {
    const char* name;
    Script draws;
    QString indexAfter;
  };
  const std::vector<Case> cases = {
      {"5a leaves it", Script().Unit(0.85).Unit(0.35).Mag(6, 13, 1), "2"},
      {"5c leaves it", Script().Unit(0.85).Unit(0.65).Mag(5, 13, 1).Unit(0.5), "2"},
      {"5b empties it", Script().Unit(0.85).Unit(0.1).Mag(1, 13, 1).Unit(0.1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::N = 3;
    // Filled by hand as an earlier square would leave them, with a text and an offset that do not
    // belong together, so that any rewriting by the generator would show.
    Module1::QIndx[1][3] = "2";
    Module1::sdist1[3] = "kept";
    Module1::Qdp[1][3] = 17;
    platform::ScriptedRandom source(c.draws.Draws());
    platform::ScopedRandomSource guard(&source);
    L3Case3Sums();
    EXPECT_EQ(Module1::QIndx[1][3], c.indexAfter);
    EXPECT_EQ(Module1::sdist1[3], "kept");
    EXPECT_EQ(Module1::Qdp[1][3], 17);
  }
}

TEST_F(ExpansionExamples, EveryDrawnPairOfFormulasSharesNoFactor) {
  Module1::N = 1;
  // The ranges are the full span of the two draws: rounding Rnd*10 + 1 gives 1 to 11, and rounding
  // Rnd*12 + 1 gives 1 to 13. All 143 pairs are tried, so the result does not depend on chance.
  for (int p = 1; p <= 11; ++p) {
    for (int q = 1; q <= 13; ++q) {
      SCOPED_TRACE(QString("p %1 q %2").arg(p).arg(q).toStdString());
      // 0.8 selects the product of sum and difference in x alone, whose middle term vanishes. The
      // written coefficients can then be read back from A and C without taking the question text
      // apart.
      platform::ScriptedRandom source(
          Script().Unit(0.8).Mag(p, 10, 1).Mag(q, 12, 1).Neg(false, 0.2).Draws());
      platform::ScopedRandomSource guard(&source);
      L3Case4Sums();
      // A = p², C = -q²: their square roots are the written coefficients.
      int pp = 1, qq = 1;
      while (pp * pp < Module1::A) ++pp;
      while (qq * qq < -Module1::C) ++qq;
      // The loops stop at the first number whose square reaches the value, so equality here
      // confirms a perfect square. For the draws 6 and 9 the generator leaves A = 9 and C = -25,
      // which gives 3 and 5.
      ASSERT_EQ(pp * pp, Module1::A);
      ASSERT_EQ(qq * qq, -Module1::C);
      EXPECT_EQ(std::gcd(pp, qq), 1);
      // One more than the largest drawn p, because the step that removes a common factor may raise
      // a number: 11 and 11 become 12 and 11.
      EXPECT_LE(pp, 12);
      EXPECT_LE(qq, 13);
    }
  }
}

// The answer builders, on the values each kind of form leaves: the compact key text, the display
// text with blanks where the raised 2 and 3 are drawn, and its pieces around those indices.
TEST_F(ExpansionExamples, AnswerBuildersWriteCompactDisplayAndKeyFields) {
  // Each case sets the coefficients by hand, so a builder is tested apart from any generator. The
  // field x is the constant of the cubic and is 0 in the other rows.
  struct Case {
    const char* name;
    void (*builder)();
    int a, b, c, x;
    QString ans1, ans2, asp1, asp2, asp3, indx1, indx2;
  };
  const auto one = L3OneVariableAnswer;
  const auto two = L3TwoVariableAnswer;
  const auto cube = L3CubicAnswer;
  // A coefficient 1 loses its digit only in front of a letter: B = -1 is written "-x", while a
  // constant 1 stays "+1". In two letters C stands before y², so C = 1 becomes "+y^2" there. A
  // zero B, or a zero C in the cubic, drops its term. With a second exponent on the last letter
  // the display text ends in two blanks, as in "x   - 9y  ", and the third piece is empty.
  const std::vector<Case> cases = {
      {"x: plain", one, 1, 5, 6, 0, "x^2+5x+6", "x   + 5x + 6", "x", " + 5x + 6", "", "2", ""},
      {"x: no x term", one, 1, 0, -25, 0, "x^2-25", "x   - 25", "x", " - 25", "", "2", ""},
      {"x: B = 1", one, 1, 1, -2, 0, "x^2+x-2", "x   + x - 2", "x", " + x - 2", "", "2", ""},
      {"x: B = -1", one, 1, -1, -2, 0, "x^2-x-2", "x   - x - 2", "x", " - x - 2", "", "2", ""},
      {"x: C = 1 keeps its digit", one, 1, 2, 1, 0, "x^2+2x+1", "x   + 2x + 1", "x", " + 2x + 1",
       "", "2", ""},
      {"x: C = -1 keeps its digit", one, 4, -4, -1, 0, "4x^2-4x-1", "4x   - 4x - 1", "4x",
       " - 4x - 1", "", "2", ""},
      {"x: leading 2", one, 2, -7, 3, 0, "2x^2-7x+3", "2x   - 7x + 3", "2x", " - 7x + 3", "", "2",
       ""},
      {"x: leading 9, no x term", one, 9, 0, -4, 0, "9x^2-4", "9x   - 4", "9x", " - 4", "", "2",
       ""},
      {"cubic", cube, 2, 11, 14, -3, "2x^3+11x^2+14x-3", "2x   + 11x   + 14x - 3", "2x", " + 11x",
       " + 14x - 3", "3", "2"},
      {"cubic, C = 0", cube, 2, 5, 0, -3, "2x^3+5x^2-3", "2x   + 5x   - 3", "2x", " + 5x", " - 3",
       "3", "2"},
      {"cubic, signs alone", cube, 2, 1, -1, -2, "2x^3+x^2-x-2", "2x   + x   - x - 2", "2x", " + x",
       " - x - 2", "3", "2"},
      {"cubic, B = -1, C = 1", cube, 5, -1, 1, 6, "5x^3-x^2+x+6", "5x   - x   + x + 6", "5x",
       " - x", " + x + 6", "3", "2"},
      {"cubic, constant 1", cube, 3, 4, 2, 1, "3x^3+4x^2+2x+1", "3x   + 4x   + 2x + 1", "3x",
       " + 4x", " + 2x + 1", "3", "2"},
      {"cubic, negative B", cube, 2, -7, -9, 4, "2x^3-7x^2-9x+4", "2x   - 7x   - 9x + 4", "2x",
       " - 7x", " - 9x + 4", "3", "2"},
      {"xy: difference", two, 1, 0, -9, 0, "x^2-9y^2", "x   - 9y  ", "x", " - 9y", "", "2", "2"},
      {"xy: square", two, 1, -6, 9, 0, "x^2-6xy+9y^2", "x   - 6xy + 9y  ", "x", " - 6xy + 9y", "",
       "2", "2"},
      {"xy: leading 4", two, 4, 0, -25, 0, "4x^2-25y^2", "4x   - 25y  ", "4x", " - 25y", "", "2",
       "2"},
      {"xy: B = 1", two, 3, 1, -10, 0, "3x^2+xy-10y^2", "3x   + xy - 10y  ", "3x", " + xy - 10y",
       "", "2", "2"},
      {"xy: B = -1", two, 2, -1, -3, 0, "2x^2-xy-3y^2", "2x   - xy - 3y  ", "2x", " - xy - 3y", "",
       "2", "2"},
      {"xy: C = -1", two, 1, 0, -1, 0, "x^2-y^2", "x   - y  ", "x", " - y", "", "2", "2"},
      {"xy: C = 1", two, 1, 2, 1, 0, "x^2+2xy+y^2", "x   + 2xy + y  ", "x", " + 2xy + y", "", "2",
       "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    Module1::N = 9;
    Module1::A = c.a;
    Module1::B = c.b;
    Module1::C = c.c;
    Module1::X = c.x;
    // Gives the cubic builder the flag its generator would have left. The check after the call
    // expects 0 from all three builders, so the mark cannot reach the next sum.
    Module1::Flag3 = c.builder == cube ? 1 : 0;
    c.builder();
    EXPECT_EQ(Module1::Ans1[9], c.ans1);
    EXPECT_EQ(Module1::Ans2[9], c.ans2);
    EXPECT_EQ(Module1::Asp[1][9], c.asp1);
    EXPECT_EQ(Module1::Asp[2][9], c.asp2);
    // Empty except for the cubic: with one exponent the second piece already holds the rest, and
    // in two letters the second exponent closes the answer.
    EXPECT_EQ(Module1::Asp[3][9], c.asp3);
    EXPECT_EQ(Module1::AnsIndx[1][9], c.indx1);
    EXPECT_EQ(Module1::AnsIndx[2][9], c.indx2);
    EXPECT_EQ(Module1::Flag3, 0);
  }
}

}  // namespace
