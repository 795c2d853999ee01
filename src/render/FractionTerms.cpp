/*
 * Draws coded fractions from left to right, with p as the running offset from x. Each term passes
 * through operator, whole part, fraction and closing bracket, and each piece is measured in the
 * font just used for it before p moves on.
 */
#include "render/FractionTerms.h"

#include "model/Module1.h"
#include "platform/Text.h"
#include "render/ExpressionParts.h"
#include "render/SumLayout.h"

namespace render {

using platform::Len;
using platform::NthField;

// If "1" measures 4, "12" measures 9 and a blank 2, one round gives 8 and the second 12, which
// ends the loop.
QString WidenNumerator(const QString& numerator, const QString& denominator,
                       const std::function<double(const QString&)>& width) {
  QString n = numerator;
  if (Len(n) >= Len(denominator)) return n;
  const double wD = width(denominator);
  double wN = width(n);
  while (wN < wD) {
    const QString wider = QStringLiteral(" ") + n + QStringLiteral(" ");
    const double w = width(wider);
    if (!(w > wN)) break;  // blanks that measure nothing never close the gap
    n = wider;
    wN = w;
  }
  return n;
}

void DrawFractionExpression(platform::Graphics& g, const QString& code, int x, int y0) {
  const auto [terms, ops, count] = SplitExpression(code);
  const auto width = [&g](const QString& s) { return g.StringWidth(s); };

  int p = 0;
  for (int k = 0; k < count; ++k) {
    if (ops[k] == QStringLiteral(" x "))
      SetFont(g, QStringLiteral("Geneva"), 10);
    else
      SetTimes12(g);
    Put(g, ops[k], x + p, y0 + kBaseline);
    p += Px(g.StringWidth(ops[k])) + 1;

    const QString slash = QStringLiteral("/");
    const QString whole = NthField(terms[k], slash, 1);
    SetTimes12(g);
    Put(g, whole, x + p, y0 + kBaseline);
    p += Px(g.StringWidth(whole)) + 1;

    QString num = NthField(terms[k], slash, 2);
    QString den = NthField(terms[k], slash, 3);
    QString closing;
    // The bracket is taken off so that it is drawn full size after the fraction and does not count
    // in the centring.
    if (den.endsWith(QLatin1Char(')'))) {
      closing = QStringLiteral(")");
      den.chop(1);
    }
    g.TextSize = 9;
    // Size 9 must be set by now, as width measures in the surface's current font.
    num = WidenNumerator(num, den, width);
    const double wN = g.StringWidth(num);
    const double wD = g.StringWidth(den);
    // A denominator 9 wide under a numerator 15 wide moves 3 pixels right.
    const int shift = wD < wN ? Px((wN - wD) / 2) : 0;
    g.Underline = true;
    Put(g, num, x + p, y0 + 11);
    g.Underline = false;
    Put(g, den, x + p + shift, y0 + 20);
    g.TextSize = 12;
    Put(g, closing, x + p + Px(wN), y0 + kBaseline);
    p += Px(wN) + Px(g.StringWidth(closing));
  }
  SetTimes12(g);
}

void L911Display(platform::Graphics& g, int i, int x0, int y0) {
  int start = kExpressionX;
  const QString& phrase = Module1::sd1[i];
  if (!phrase.isEmpty()) {
    SetTimes12(g);
    start = kInstructionX + Px(g.StringWidth(phrase));
  }
  DrawFractionExpression(g, Module1::Q1[i], x0 + start, y0);
}

}  // namespace render
