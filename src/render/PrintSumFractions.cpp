// Printed fractions (terms of whole part, numerator and denominator, stacked), significant
// figures and standard form (numbers with raised powers of ten).

#include "model/Module1.h"
#include "platform/Text.h"
#include "render/DrawSum.h"
#include "render/ExpressionParts.h"
#include "render/FractionTerms.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render::printsum {

using namespace Module1;
using platform::Len;
using platform::NthField;

namespace {

void Fractions(platform::Graphics& g, int i, int X, int Y) {
  SetTimes12(g);
  int E = X + 126;
  QString instruction = QStringLiteral("Evaluate ");
  if (!sd1[i].isEmpty()) {
    instruction = sd1[i];
    E = X + Px(76 + g.StringWidth(sd1[i]));  // the expression follows the phrase directly
  }
  Number(g, i, X, Y);
  Put(g, instruction, X + 76, Y);

  const ExpressionParts e = SplitExpression(Q1[i]);
  int p = 0;
  const auto W = [&g](const QString& t) { return Px(g.StringWidth(t)); };
  for (int k = 0; k < e.count; ++k) {
    const QString& o = e.ops[k];
    if (o == QStringLiteral(" x ")) {
      g.TextFont = QStringLiteral("Helvetica");
      g.TextSize = 9;
    } else {
      SetTimes12(g);
    }
    Put(g, o, E + p, Y);
    p += W(o);

    const QString slash = QStringLiteral("/");
    const QString whole = NthField(e.terms[k], slash, 1);
    SetTimes12(g);
    Put(g, whole, E + p, Y);
    p += TextEnd(g, whole);  // the fraction starts where the whole part ends

    QString num = NthField(e.terms[k], slash, 2);
    QString den = NthField(e.terms[k], slash, 3);
    QString closing;
    if (den.endsWith(QLatin1Char(')'))) {
      closing = QStringLiteral(")");
      den.chop(1);
    }
    g.TextSize = 9;
    // The bar is the numerator's underline: a numerator with fewer characters than its
    // denominator is widened with blanks until it spans it.
    num = WidenNumerator(num, den, [&W](const QString& t) { return double(W(t)); });
    const int wN = W(num);
    const int wD = W(den);
    const int s = wD < wN ? Px((wN - wD) / 2.0) : 0;
    g.Underline = true;
    Put(g, num, E + p, Y - 5);
    g.Underline = false;
    Put(g, den, E + p + s, Y + 4);
    p += TextEnd(g, num);  // a closing bracket starts where the bar ends
    g.TextSize = 12;
    Put(g, closing, E + p, Y);
    p += W(closing);
  }
  SetTimes12(g);
}

void SignificantFigures(platform::Graphics& g, int i, int X, int Y) {
  Number(g, i, X, Y);
  Put(g, QStringLiteral("Round off "), X + 76, Y);
  g.DrawString(QStringLiteral(" ") + Q[i] + QStringLiteral(" correct to ") + Q1[i] +
                   QStringLiteral(" sig. fig."),
               X + 126, Y);
}

void StandardForm(platform::Graphics& g, int i, int X, int Y) {
  Number(g, i, X, Y);
  Put(g, Q1[i].isEmpty() ? QStringLiteral("Express ") : QStringLiteral("Evaluate "), X + 76, Y);
  DrawStandardForm(g, i, X + 126, Y - kBaseline);
}

}  // namespace

void FractionOrNumber(platform::Graphics& g, int i, int x0, int y) {
  switch (Topic[i]) {
    case 11:
      Fractions(g, i, x0, y);
      break;
    case 13:
      SignificantFigures(g, i, x0, y);
      break;
    case 14:
      StandardForm(g, i, x0, y);
      break;
    default:
      break;
  }
}

}  // namespace render::printsum
