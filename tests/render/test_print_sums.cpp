// Each layout code's printed question: every raised, stacked or inserted element stands at the
// printed width of the text in front of it (a raised part or a fraction where that text ends),
// in the font the layout gives it.

#include <memory>

#include "platform/Text.h"
#include "render/PrintSum.h"
#include "render/SumLayout.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

using platform::RecordingGraphics;
using render::PrintSum;

int Wi(const QString& t) {  // Times 12 italic, whole pixels
  return W(t, 12, QStringLiteral("Times"), true);
}
double Wr(const QString& t, double size = 12, const QString& font = QStringLiteral("Times"),
          bool italic = false) {
  platform::MeasureGraphics m;
  m.TextFont = font;
  m.TextSize = size;
  m.Italic = italic;
  return m.StringWidth(t);
}

// Where a wrapped text ends, rounded up to a whole pixel: the width of its last line (the
// text's own when it fits on one).
int EndOfText(const QString& text, double wrap) {
  if (Wr(text) < wrap) return render::PxEnd(Wr(text));
  platform::MeasureGraphics m;
  m.TextFont = QStringLiteral("Times");
  m.TextSize = 12;
  return render::PxEnd(Wr(m.WrapText(text, wrap).last().trimmed()));
}

class PrintSumTest : public PrintTest {
 protected:
  // Prints sum i at (x0, y) and returns the recording; y is updated as PrintSum moves it.
  std::unique_ptr<RecordingGraphics> Print(int i, int x0, int& y, int pageWidth = 612) {
    auto rec = std::make_unique<RecordingGraphics>(pageWidth, 792);
    rec->TextFont = QStringLiteral("Times");
    rec->TextSize = 12;
    PrintSum(*rec, i, x0, y, pageWidth);
    EXPECT_EQ(rec->TextFont, QStringLiteral("Times"));  // left as it was entered
    EXPECT_EQ(rec->TextSize, 12);
    EXPECT_FALSE(rec->Italic);
    EXPECT_FALSE(rec->Underline);
    return rec;
  }
  static void ExpectAt(const RecordingGraphics& rec, const QString& text, double x, double y,
                       double size, bool italic = false, bool underline = false,
                       const QString& font = QStringLiteral("Times")) {
    SCOPED_TRACE(text.toStdString());
    const Call* c = rec.Find(text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, x);
    EXPECT_EQ(c->y, y);
    EXPECT_EQ(c->size, size);
    EXPECT_EQ(c->italic, italic);
    EXPECT_EQ(c->underline, underline);
    EXPECT_EQ(c->font, font);
  }
};

TEST_F(PrintSumTest, IntegerExponentsFollowTheirAnchorsAndBesideAWordProblemTheRowDrops) {
  AddSum(20);  // a word problem before it
  const int i = AddInteger(QStringLiteral("(\u20133)   x 2   + 1"));
  Module1::sdist1[i] = QStringLiteral("(\u20133)");
  Module1::QPow1[i] = QStringLiteral("2");
  Module1::sdist2[i] = QStringLiteral("(\u20133)   x 2");
  Module1::QPow2[i] = QStringLiteral("3");
  for (int x0 : {0, 254}) {
    int y = 200;
    auto rec = Print(i, x0, y);
    const int base = x0 == 254 ? 206 : 200;  // only the right column drops beside it
    EXPECT_EQ(y, base);
    ExpectAt(*rec, QStringLiteral("2. "), x0 + 48, base, 12);
    ExpectAt(*rec, QStringLiteral("Evaluate "), x0 + 76, base, 12);
    ExpectAt(*rec, QStringLiteral("2"), x0 + 126 + End(Module1::sdist1[i]), base - 2, 10);
    ExpectAt(*rec, QStringLiteral("3"), x0 + 126 + End(Module1::sdist2[i]), base - 2, 10);
  }
  // Code 2 in the same place does not move.
  Module1::Topic[i] = 2;
  int y = 200;
  Print(i, 254, y);
  EXPECT_EQ(y, 200);
}

TEST_F(PrintSumTest, AlgebraicExpressionIsItalicWithUprightExponentsAndGenevaSigns) {
  const int i = AddSum(2);
  Module1::Q1[i] = QStringLiteral("3a   b  4c");
  Module1::sdist1[i] = QStringLiteral("3a");
  Module1::QPow1[i] = QStringLiteral("2");
  Module1::tq1[i] = QStringLiteral("3a   b");
  Module1::xsign1[i] = QStringLiteral("x");
  int y = 300;
  auto rec = Print(i, 0, y);
  ExpectAt(*rec, QStringLiteral("Simplify "), 76, 300, 12);
  ExpectAt(*rec, Module1::Q1[i], 126, 300, 12, true);
  ExpectAt(*rec, QStringLiteral("2"),
           126 + platform::ToInt(Wr(QStringLiteral("3a"), 12, QStringLiteral("Times"), true) + 1),
           298, 10);
  ExpectAt(*rec, QStringLiteral("x"), 126 + Wi(Module1::tq1[i]), 300, 10, false, false,
           QStringLiteral("Geneva"));
}

TEST_F(PrintSumTest, ExpansionAndFactorsRaiseTheirSquareOnlyWhenTheyHaveOne) {
  const int e = AddSum(3);
  Module1::Q[e] = QStringLiteral("(x + 2)   ");
  Module1::sdist1[e] = QStringLiteral("(x + 2)");
  Module1::QIndx[1][e] = QStringLiteral("2");
  const int f = AddSum(4);
  Module1::Q[f] = QStringLiteral("x   + 5x + 6");
  Module1::sdist1[f] = QStringLiteral("x");
  Module1::V1[f] = QStringLiteral("x");
  int y = 100;
  ExpectAt(*Print(e, 0, y), QStringLiteral("2"), 126 + End(QStringLiteral("(x + 2)")), 98, 10);
  ExpectAt(*Print(f, 0, y), QStringLiteral("2"), 126 + End(QStringLiteral("x")), 98, 10);
  Module1::V1[f] = QStringLiteral("g");  // by grouping
  EXPECT_EQ(Print(f, 0, y)->Find(QStringLiteral("2")), nullptr);
}

TEST_F(PrintSumTest, IndicesPiecesFollowEachOther) {
  const int i = AddIndices(100);  // "a^3 x a^5"
  int y = 100;
  auto rec = Print(i, 254, y);
  const int X0 = 254 + 126;
  std::vector<Call> pieces;
  for (const Call& c : rec->Strings())
    if (c.x >= X0) pieces.push_back(c);
  ASSERT_EQ(pieces.size(), 5u);  // a, 3, " x ", a, 5
  int o = 1;
  EXPECT_EQ(pieces[0].text, QStringLiteral("a"));
  EXPECT_EQ(pieces[0].x, X0 + o);
  EXPECT_TRUE(pieces[0].italic);
  o = platform::ToInt(o + Wr(QStringLiteral("a"), 12, QStringLiteral("Times"), true) + 1);
  EXPECT_EQ(pieces[1].text, QStringLiteral("3"));
  EXPECT_EQ(pieces[1].x, X0 + o);
  EXPECT_EQ(pieces[1].y, 97);
  EXPECT_FALSE(pieces[1].italic);
  EXPECT_EQ(pieces[1].size, 10);
  o = platform::ToInt(o + Wr(QStringLiteral("3"), 10));
  EXPECT_EQ(pieces[2].text, QStringLiteral(" x "));
  EXPECT_EQ(pieces[2].font, QStringLiteral("Geneva"));
  EXPECT_EQ(pieces[2].x, X0 + o);
  o = platform::ToInt(o + Wr(QStringLiteral(" x "), 10, QStringLiteral("Geneva")) + 1);
  EXPECT_EQ(pieces[3].x, X0 + o);
  o = platform::ToInt(o + Wr(QStringLiteral("a"), 12, QStringLiteral("Times"), true) + 1);
  EXPECT_EQ(pieces[4].text, QStringLiteral("5"));
  EXPECT_EQ(pieces[4].x, X0 + o);

  // Indices 0 and 1 are not written; a letter after an index follows it; a bracket's power
  // follows the bracket one pixel on.
  const struct {
    QString expr;
    QStringList drawn;  // the pieces, in order
  } cases[] = {
      {QStringLiteral("a^1b^2"), {"a", "b", "2"}},
      {QStringLiteral("(a^2b)^3"), {"(a", "2", "b)", "3"}},
      {QStringLiteral("x^-2"), {"x", "-2"}},
      {QStringLiteral("a^2 \u00f7 a"), {"a", "2", " \u00f7 ", "a"}},
      {QStringLiteral("a  x b"), {"a"}},  // an empty first operator ends the expression
  };
  for (const auto& c : cases) {
    Module1::Q1[i] = c.expr;
    int yy = 100;
    QStringList drawn;
    for (const Call& call : Print(i, 0, yy)->Strings())
      if (call.x >= 126) drawn << call.text;
    EXPECT_EQ(drawn, c.drawn) << c.expr.toStdString();
  }
}

TEST_F(PrintSumTest, InequalityOfTwoStrokesDrawsItsSignOverABar) {
  const int i = AddSum(9);
  Module1::Q[i] = QStringLiteral("2x + 1 ^ 7");
  Module1::sd1[i] = QStringLiteral("^");
  int y = 100;
  auto rec = Print(i, 0, y);
  ExpectAt(*rec, QStringLiteral("2x + 1    7"), 126, 100, 12);
  const int s = platform::ToInt(Wr(QStringLiteral("2x + 1 ")) + 1);
  ExpectAt(*rec, QStringLiteral(">"), 126 + s, 98, 10);
  ExpectAt(*rec, QStringLiteral("\u2013"), 126 + s, 102, 10);
  // Code 5 prints the same line as it stands.
  Module1::Topic[i] = 5;
  EXPECT_NE(Print(i, 0, y)->Find(QStringLiteral("2x + 1 ^ 7")), nullptr);
}

TEST_F(PrintSumTest, EquationFractionsStackAtTheirAnchors) {
  const int i = AddSum(5);
  Module1::Q[i] = QStringLiteral("     + 1 =      ");
  Module1::V1[i] = QStringLiteral("1");
  Module1::Af1[i] = QStringLiteral("x");
  Module1::Af2[i] = QStringLiteral("3");
  Module1::dp1str[i] = QStringLiteral("     + 1 = ");
  Module1::Bf1[i] = QStringLiteral("5");
  Module1::Bf2[i] = QStringLiteral("6");
  int y = 100;
  auto rec = Print(i, 0, y);
  ExpectAt(*rec, QStringLiteral("x"), 126, 95, 8, false, true);
  ExpectAt(*rec, QStringLiteral("3"), 126, 103, 8);
  // A fraction after text starts where that text ends, rounded up.
  ExpectAt(*rec, QStringLiteral("5"), 126 + End(Module1::dp1str[i]), 95, 8, false, true);
  // Fraction = fraction: the anchors are measured in the fractions' size.
  Module1::Q[i] = QStringLiteral("=");
  ExpectAt(*Print(i, 0, y), QStringLiteral("="), 126 + End(Module1::dp1str[i], 8), 100, 12);
}

TEST_F(PrintSumTest, AlgebraicFractionsCentreTheSecondDenominator) {
  const int i = AddSum(10);
  Module1::Af1[i] = QStringLiteral("a + 1");
  Module1::Af2[i] = QStringLiteral("3");
  Module1::Cf1[i] = QStringLiteral("a");
  Module1::Cf2[i] = QStringLiteral("6b");
  for (const QString& sign : {QStringLiteral("x"), QStringLiteral("+")}) {
    Module1::Q[i] = sign;
    int y = 100;
    auto rec = Print(i, 0, y);
    const QString font =
        sign == QStringLiteral("x") ? QStringLiteral("Geneva") : QStringLiteral("Times");
    const double signSize = sign == QStringLiteral("x") ? 10 : 12;
    const int wA = W(QStringLiteral("a + 1"), 9);
    ExpectAt(*rec, QStringLiteral("  ") + sign, 126 + wA, 100, signSize, false, false, font);
    const int xC = platform::ToInt(wA + Wr(sign + QStringLiteral("    "), signSize, font));
    ExpectAt(*rec, QStringLiteral("a + 1"), 126, 95, 9, false, true);
    ExpectAt(*rec, QStringLiteral("3"),
             126 + platform::ToInt((wA - Wr(QStringLiteral("3"), 9)) / 2), 104, 9);
    ExpectAt(*rec, QStringLiteral("a"), 126 + xC, 95, 9, false, true);
    // A denominator wider than its numerator starts left of it.
    ExpectAt(
        *rec, QStringLiteral("6b"),
        126 + xC + platform::ToInt((Wr(QStringLiteral("a"), 9) - Wr(QStringLiteral("6b"), 9)) / 2),
        104, 9);
  }
}

TEST_F(PrintSumTest, FractionTermsWidenNarrowNumeratorsAndFollowTheirPhrase) {
  const int i = AddSum(11);
  Module1::Q1[i] = QStringLiteral("(\u20133/1/12 x /5/6)");
  int y = 100;
  {
    auto rec = Print(i, 0, y);
    ExpectAt(*rec, QStringLiteral("Evaluate "), 76, 100, 12);
    ExpectAt(*rec, QStringLiteral("(\u20133"), 126, 100, 12);
    // "1" over "12" is widened with blanks until its bar spans the denominator.
    const Call* num = nullptr;
    const std::vector<Call> strings = rec->Strings();  // held: num points into it
    for (const Call& c : strings)
      if (c.underline && c.text.trimmed() == QStringLiteral("1")) num = &c;
    ASSERT_NE(num, nullptr);
    EXPECT_TRUE(num->text.startsWith(QLatin1Char(' ')));
    // The fraction stands where the whole part ends: "(" is not a whole pixel wide.
    const int p = End(QStringLiteral("(\u20133"));
    EXPECT_EQ(num->x, 126 + p);
    const int wN = W(num->text, 9), wD = W(QStringLiteral("12"), 9);
    EXPECT_GE(wN, wD);
    ExpectAt(*rec, QStringLiteral("12"), 126 + p + platform::ToInt((wN - wD) / 2.0), 104, 9);
    // What follows a fraction starts where its bar ends.
    const int afterBar = p + End(num->text, 9);
    ExpectAt(*rec, QStringLiteral(" x "), 126 + afterBar, 100, 9, false, false,
             QStringLiteral("Helvetica"));
    // The closing bracket follows the second fraction in Times 12.
    const int p2 = afterBar + W(QStringLiteral(" x "), 9, QStringLiteral("Helvetica"));
    ExpectAt(*rec, QStringLiteral("5"), 126 + p2, 95, 9, false, true);
    ExpectAt(*rec, QStringLiteral(")"), 126 + p2 + End(QStringLiteral("5"), 9), 100, 12);
  }
  Module1::sd1[i] = QStringLiteral("Reduce to lowest terms ");
  Module1::Q1[i] = QStringLiteral("/6/8");
  auto rec = Print(i, 0, y);
  ExpectAt(*rec, QStringLiteral("Reduce to lowest terms "), 76, 100, 12);
  ExpectAt(*rec, QStringLiteral("6"),
           platform::ToInt(76 + Wr(QStringLiteral("Reduce to lowest terms "))), 95, 9, false, true);
}

TEST_F(PrintSumTest, StandardFormPowersStandAfterTheirNumbers) {
  const int i = AddSum(14);
  Module1::Q[i] = QStringLiteral("(3.2 x 10");
  Module1::QPow1[i] = QStringLiteral("4");
  Module1::Q1[i] = QStringLiteral(") \u00f7 (2 x 10");
  Module1::QPow2[i] = QStringLiteral("-3");
  Module1::sd1[i] = QStringLiteral(") (Ans. in Std. Form).");
  int y = 100;
  auto rec = Print(i, 0, y);
  // Each piece starts where the one before it ends, so the brackets and powers never touch.
  const int power1 = 126 + End(Module1::Q[i]);
  const int second = power1 + End(QStringLiteral("4"), 10);
  const int power2 = second + End(Module1::Q1[i]);
  ExpectAt(*rec, QStringLiteral("Evaluate "), 76, 100, 12);
  ExpectAt(*rec, Module1::Q[i], 126, 100, 12);
  ExpectAt(*rec, QStringLiteral("4"), power1, 97, 10);
  ExpectAt(*rec, Module1::Q1[i], second, 100, 12);
  ExpectAt(*rec, QStringLiteral("-3"), power2, 97, 10);
  ExpectAt(*rec, Module1::sd1[i], power2 + End(QStringLiteral("-3"), 10), 100, 12);
  Module1::Q1[i].clear();
  EXPECT_NE(Print(i, 0, y)->Find(QStringLiteral("Express ")), nullptr);
}

TEST_F(PrintSumTest, WordProblemDigitsLandInTheirGapsOnAnyLine) {
  const int i = AddSum(23);
  Module1::Q[i] = QStringLiteral("A square has an area of 49 cm^2. Find the volume in cm^3.");
  for (int x0 : {0, 254}) {
    int y = 100;
    auto rec = Print(i, x0, y);
    const int wrap = 612 - 113 - x0;
    const QString drawn =
        QStringLiteral("A square has an area of 49 cm  . Find the volume in cm  .");
    const Call* text = rec->Find(drawn);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, x0 + 76);
    EXPECT_EQ(text->wrap, wrap);
    const QString p1 = QStringLiteral("A square has an area of 49 cm");
    const QString p2 = p1 + QStringLiteral("  . Find the volume in cm");
    ExpectAt(*rec, QStringLiteral("2"), x0 + 76 + EndOfText(p1, wrap),
             100 + platform::ToInt(Height(p1, wrap)) - 15, 10);
    ExpectAt(*rec, QStringLiteral("3"), x0 + 76 + EndOfText(p2, wrap),
             100 + platform::ToInt(Height(p2, wrap)) - 15, 10);
  }
  // A caret on a later line: its digit follows the last line's text, on that line.
  Module1::Q[i] =
      QString(QStringLiteral("The floor of a large hall is covered with square tiles. "))
          .repeated(3) +
      QStringLiteral("Find its area in m^2.");
  int y = 100;
  auto rec = Print(i, 0, y);
  const QString prefix = platform::NthField(Module1::Q[i], QStringLiteral("^"), 1);
  ASSERT_GE(Height(prefix, 499), 2 * Height(QStringLiteral("x"), 499));
  ExpectAt(*rec, QStringLiteral("2"), 76 + EndOfText(prefix, 499),
           100 + platform::ToInt(Height(prefix, 499)) - 15, 10);
}

TEST_F(PrintSumTest, AWordWiderThanANarrowPageStillEnds) {
  const int i = AddSum(30);
  Module1::Q[i] = QStringLiteral("Hypotenuse^2 of a triangle with sides 3 cm and 4 cm in cm^2.");
  int y = 100;
  auto rec = Print(i, 0, y, 160);  // wraps at 47, narrower than "Hypotenuse"
  EXPECT_EQ(rec->StringsContaining(QStringLiteral("2")).size(), 2u);  // both digits drawn
  EXPECT_NE(rec->FindContaining(QStringLiteral("Hypotenuse   of")), nullptr);
}

TEST_F(PrintSumTest, NumberSumsShareOneHead) {
  const struct {
    int code;
    QString instruction;  // "" when the sd1 is used
    double exprX;
  } cases[] = {{12, QStringLiteral("Evaluate "), 126},
               {15, QStringLiteral("Evaluate "), 126},
               {16, QString(), 126},
               {17, QString(), 126},
               {18, QString(), 76}};
  for (const auto& c : cases) {
    SetUp();
    const int i = AddSum(c.code);
    Module1::Q1[i] = QStringLiteral("the expression");
    Module1::sd1[i] = c.code == 18 ? QString() : QStringLiteral("Express ");
    int y = 100;
    auto rec = Print(i, 0, y);
    SCOPED_TRACE(c.code);
    ExpectAt(*rec,
             c.instruction.isEmpty()
                 ? Module1::sd1[i].isEmpty() ? QStringLiteral("the expression") : Module1::sd1[i]
                 : c.instruction,
             76, 100, 12);
    ExpectAt(*rec, QStringLiteral("the expression"), c.exprX, 100, 12);
  }
  // Significant figures: one line after "Round off ".
  const int i = AddSum(13);
  Module1::Q[i] = QStringLiteral("0.04567");
  Module1::Q1[i] = QStringLiteral("2");
  int y = 100;
  ExpectAt(*Print(i, 0, y), QStringLiteral(" 0.04567 correct to 2 sig. fig."), 126, 100, 12);
}

}  // namespace
}  // namespace print_test
