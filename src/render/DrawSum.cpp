/*
 * Lays out one sum at a row origin, choosing the pieces, fonts and offsets by the layout code in
 * Module1::Topic. DrawSum checks the slot and its code, draws the number, then branches to short
 * drawing steps or to the helpers for equations, algebraic fractions, indices, fractions, standard
 * form and word problems. The texts and many horizontal offsets are read from Module1's parallel
 * arrays, with i as the shared index. Text size, font, italic and underline are state of the
 * surface, so a width must be measured in the font its text is drawn in, and each step puts back
 * what it changed or relies on the closing SetTimes12.
 */
#include "render/DrawSum.h"

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/FractionTerms.h"
#include "render/Indices.h"
#include "render/SumLayout.h"
#include "render/WordProblem.h"

namespace render {
namespace {

using Module1::Q;
using Module1::Q1;
using Module1::sd1;

const QString kTimes = QStringLiteral("Times");

QString Dots(int n) { return QString(n, QLatin1Char('.')); }

QString Answer(int dots) { return QStringLiteral("Ans: ") + Dots(dots) + QStringLiteral("  "); }
QString AnswerX(int dots) {
  return QStringLiteral("Ans: x = ") + Dots(dots) + QStringLiteral("  ");
}

// Raised part in Times 10, two pixels above the question's baseline, at an offset stored with the
// sum (measured from the expression's left edge when the sum was made).
void Raised(platform::Graphics& g, const QString& text, int x, int y0) {
  g.TextSize = 10;
  Put(g, text, x, y0 + kRaised);
  g.TextSize = 12;
}

// Codes 5 and 9: an equation or inequality on one line, with up to three stacked fractions laid
// over it and, for inequalities, the signs "less/greater than or equal" built from two glyphs
// because the text carries them as the markers "#" and "^".
void DrawEquationLine(platform::Graphics& g, int i, int code, int ex, int y0) {
  const QString& q = Q[i];
  const QString& m = sd1[i];
  // A bare "=" is moved right by dist1, because at ex it would share its place with the first
  // stacked fraction.
  if (q == QStringLiteral("=")) {
    Put(g, q, ex + Module1::dist1[i], y0 + kBaseline);
  } else if (code == 9 && (m == QStringLiteral("^") || m == QStringLiteral("#"))) {
    // Two blanks take the marker's place and leave room for the sign. With q "2x ^ 5" and m "^",
    // the line is drawn without the marker and the sign goes one pixel past the width of "2x ".
    QString shown = platform::ReplaceAll(q, QStringLiteral("^"), QStringLiteral("  "));
    shown = platform::ReplaceAll(shown, QStringLiteral("#"), QStringLiteral("  "));
    Put(g, shown, ex, y0 + kBaseline);
    const QString glyph = m == QStringLiteral("^") ? QStringLiteral(">") : QStringLiteral("<");
    // Measured before the size drops to 10, because the text in front of the sign was drawn in
    // size 12.
    const int w = Px(g.StringWidth(platform::NthField(q, m, 1)) + 1);
    g.TextSize = 10;
    g.DrawString(glyph, ex + w, y0 + 14);
    g.DrawString(QStringLiteral("\u2013"), ex + w, y0 + 18);
    g.TextSize = 12;
  } else {
    Put(g, q, ex, y0 + kBaseline);
  }
  if (Module1::V1[i] == QStringLiteral("1")) {
    SetFont(g, kTimes, 9);
    const struct {
      const QString& num;
      const QString& den;
      int dx;
    } fractions[] = {{Module1::Af1[i], Module1::Af2[i], 0},
                     {Module1::Bf1[i], Module1::Bf2[i], Module1::dist1[i]},
                     {Module1::Cf1[i], Module1::Cf2[i], Module1::dist2[i]}};
    for (const auto& f : fractions) {
      g.Underline = true;  // the numerator's underline is the fraction bar
      Put(g, f.num, ex + f.dx, y0 + 10);
      g.Underline = false;
      Put(g, f.den, ex + f.dx, y0 + 20);
    }
  }
  SetTimes12(g);
}

// Code 10: two algebraic fractions around an operator sign.
void DrawAlgebraicFractions(platform::Graphics& g, int i, int ex, int y0) {
  const QString& op = Q[i];
  g.TextSize = 9;
  // The numerator is drawn in size 9, so it is measured in size 9; in size 12 the operator would
  // stand too far right.
  const int w1 = Px(g.StringWidth(Module1::Af1[i]));
  SetTimes12(g);
  if (op == QStringLiteral("x")) SetFont(g, QStringLiteral("Geneva"), 10);
  Put(g, QStringLiteral("  ") + op, ex + w1, y0 + kBaseline);
  // Four blanks count the two drawn before the operator and two more after it, in the operator's
  // own font, so this must come before the change to Times 9. With w1 = 40 and 20 for the operator
  // and blanks, the second fraction starts at ex + 60.
  const int c = w1 + Px(g.StringWidth(op + QStringLiteral("    ")));
  SetFont(g, kTimes, 9);
  g.Underline = true;
  Put(g, Module1::Af1[i], ex, y0 + 10);
  Put(g, Module1::Cf1[i], ex + c, y0 + 10);
  g.Underline = false;
  Put(g, Module1::Af2[i], ex + Module1::dist1[i], y0 + 20);
  Put(g, Module1::Cf2[i], ex + c + Module1::dist2[i], y0 + 20);
  SetTimes12(g);
}

}  // namespace

// Has no upper limit: a code of 19 or more is drawn as a word problem, while 0 and negative codes
// draw nothing.
bool HasDrawing(int code) { return code >= 1; }

// All five offsets are worked out before anything is drawn, each piece measured in its drawing
// size. If the first three pieces end after 60, 6 and 50 pixels, the first power stands at 60, the
// second number at 66 and the second power at 116.
void DrawStandardForm(platform::Graphics& g, int i, int ex, int y0) {
  // A line of pieces, each starting where the one before it ends: the first number and its
  // " x 10", the raised power, the operator and second number, the second power, the phrase.
  const auto end = [&g](const QString& t, double size) {
    g.TextSize = size;
    return TextEnd(g, t);
  };
  const int power1 = end(Q[i], 12);
  const int second = power1 + end(Module1::QPow1[i], 10);
  const int power2 = second + end(Q1[i], 12);
  const int phrase = power2 + end(Module1::QPow2[i], 10);
  g.TextSize = 12;
  Put(g, Q[i], ex, y0 + kBaseline);
  Put(g, Q1[i], ex + second, y0 + kBaseline);
  g.TextSize = 10;
  Put(g, Module1::QPow1[i], ex + power1, y0 + 13);
  Put(g, Module1::QPow2[i], ex + power2, y0 + 13);
  g.TextSize = 12;
  Put(g, sd1[i], ex + phrase, y0 + kBaseline);
}

QString AnswerText(int code) {
  switch (code) {
    case 1:
    case 15:
    case 16:
    case 17:
      return Answer(31);
    case 18:
      return Answer(21);
    case 2:
    case 9:
      return Answer(27);
    case 3:
    case 4:
      return Answer(60);
    case 5:
      return AnswerX(21);
    case 6:
      return QStringLiteral("Ans: x = ") + Dots(23) + QStringLiteral(" ; y = ") + Dots(23) +
             QStringLiteral("  ");
    case 7:
      return AnswerX(50);
    case 8:
    case 10:
    case 13:
      return Answer(40);
    case 11:
    case 12:
      return Answer(23);
    case 14:
      return Answer(52);
    default:
      // Codes 1 to 18 have their own cases, so this parts word problems from slots without a
      // drawing.
      return code >= 19 ? Answer(60) : QString();
  }
}

// Reads the arrays without checking i, so the caller must pass a valid slot, as DrawSum does.
// Marks are measured with the dots: a longer label moves the start left and the right end stays
// put.
void DrawAnswerLine(platform::Graphics& g, int i, int y) {
  SetTimes12(g);
  const QString text = AnswerText(Module1::Topic[i]) + Module1::MarksIndi[i];
  g.DrawString(text, kAnswerRight - Px(g.StringWidth(text)), y);
}

void DrawSum(platform::Graphics& g, int i, int x0, int y0, bool drawNumber, double wrap,
             std::optional<int> answerBaseline) {
  // Comes before the first array access; a slot outside 0 to kSlots - 1 is left undrawn without
  // any message.
  if (i < 0 || i >= Module1::kSlots) return;
  const int code = Module1::Topic[i];
  if (!HasDrawing(code)) return;
  const int ex = x0 + kExpressionX;
  const int base = y0 + kBaseline;
  SetTimes12(g);
  if (drawNumber) g.DrawString(platform::CStr(i) + QStringLiteral(". "), x0 + kNumberX, base);
  const auto instruction = [&](const QString& word) { Put(g, word, x0 + kInstructionX, base); };

  switch (code) {
    case 1:
    case 15:
    case 16:
    case 17:
    case 18:
      instruction(code == 1 || code == 15 ? QStringLiteral("Evaluate ") : sd1[i]);
      // A polygon-angle question is a whole sentence and starts where the instruction would.
      Put(g, Q1[i], code == 18 ? x0 + kInstructionX : ex, base);
      Raised(g, Module1::QPow1[i], ex + Module1::Qp1Dist[i], y0);
      Raised(g, Module1::QPow2[i], ex + Module1::Qp2Dist[i], y0);
      break;
    case 2:
      instruction(QStringLiteral("Simplify "));
      g.Italic = true;
      Put(g, Q1[i], ex, base);
      g.Italic = false;  // exponents and signs stand upright beside the italic letters
      Raised(g, Module1::QPow1[i], ex + Module1::Qp1Dist[i], y0);
      Raised(g, Module1::QPow2[i], ex + Module1::Qp2Dist[i], y0);
      SetFont(g, QStringLiteral("Geneva"), 10);
      Put(g, Module1::xsign1[i], ex + Module1::dist1[i], base);
      Put(g, Module1::xsign2[i], ex + Module1::dist2[i], base);
      break;
    case 3:
      instruction(QStringLiteral("Expand "));
      Put(g, Q[i], ex, base);
      Raised(g, Module1::QIndx[1][i], ex + Module1::Qdp[1][i], y0);
      break;
    case 4:
      instruction(QStringLiteral("Factorise "));
      Put(g, Q[i], ex, base);
      // The raised 2 is not part of Q; it is added only when V1 is "x", at the offset kept in dp1.
      if (Module1::V1[i] == QStringLiteral("x"))
        Raised(g, QStringLiteral("2"), ex + Module1::dp1[i], y0);
      break;
    case 5:
    case 9:
      instruction(QStringLiteral("Solve "));
      DrawEquationLine(g, i, code, ex, y0);
      break;
    case 6:
      instruction(QStringLiteral("Solve "));
      Put(g, Q[i], ex, base);
      Put(g, Q1[i], ex, y0 + 30);  // the second equation of the pair, in the row's 34 pixels
      break;
    case 7:
      instruction(QStringLiteral("Solve "));
      Put(g, Q[i], ex, base);
      Raised(g, QStringLiteral("2"), ex + Module1::dist1[i], y0);
      break;
    case 8:
      // Drawing changes shared state here: A stays at i afterwards. L8CalQLen measures the sum
      // that A names, so set A again before calling it for another sum.
      Module1::A = i;
      instruction(QStringLiteral("Simplify "));
      L8Display(g, i, x0, y0);
      break;
    case 10:
      instruction(QStringLiteral("Simplify "));
      DrawAlgebraicFractions(g, i, ex, y0);
      break;
    case 11:
      Module1::A = i;
      instruction(sd1[i].isEmpty() ? QStringLiteral("Evaluate ") : sd1[i]);
      L911Display(g, i, x0, y0);
      break;
    case 12:
      instruction(QStringLiteral("Evaluate "));
      Put(g, Q1[i], ex, base);
      break;
    case 13:
      instruction(QStringLiteral("Round off "));
      g.DrawString(QStringLiteral(" ") + Q[i] + QStringLiteral(" correct to ") + Q1[i] +
                       QStringLiteral(" sig. fig."),
                   ex, base);
      break;
    case 14:
      // An empty Q1 means there is no second number to work with, so the sum asks to express one
      // number, not to evaluate.
      instruction(Q1[i].isEmpty() ? QStringLiteral("Express ") : QStringLiteral("Evaluate "));
      DrawStandardForm(g, i, ex, y0);
      break;
    default:  // word problems
      DrawWordProblem(g, i, x0, y0, wrap);
      break;
  }
  // Needed because some cases end in another font: code 2 in Geneva 10, code 8 in Times 10.
  SetTimes12(g);
  if (answerBaseline) DrawAnswerLine(g, i, *answerBaseline);
}

}  // namespace render
