// Printed equations and inequalities: simple equations and inequalities with their stacked
// fractions and signs of two strokes, simultaneous equations on two lines, quadratics with a
// raised square.

#include "model/Module1.h"
#include "platform/Text.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render::printsum {

using namespace Module1;
using platform::NthField;
using platform::ReplaceAll;

namespace {

void SimpleOrInequality(platform::Graphics& g, int i, int x0, int y) {
  const int ex = x0 + 126;
  // The second and third fractions stand where the text before them ends (a mixed number's
  // whole part, the first fraction of an equation of two).
  const auto end = [&g](const QString& t) { return TextEnd(g, t); };
  int a1 = 0, a2 = 0;
  const QString two = QStringLiteral("  ");
  if (Q[i] == QStringLiteral("=")) {
    // Fraction = fraction: the anchors measure fraction texts, so in the fractions' size.
    g.TextSize = 8;
    a1 = end(dp1str[i]);
    a2 = end(dp2str[i]);
    g.TextSize = 12;
    g.DrawString(Q[i], ex + a1, y);
  } else if (Topic[i] == 9 && (sd1[i] == QStringLiteral("^") || sd1[i] == QStringLiteral("#"))) {
    // A sign of two strokes has no character of its own: two blanks keep its place and the
    // sign is drawn there over an en dash.
    const QString line =
        ReplaceAll(ReplaceAll(Q[i], QStringLiteral("^"), two), QStringLiteral("#"), two);
    Put(g, line, ex, y);
    const QString glyph = sd1[i] == QStringLiteral("^") ? QStringLiteral(">") : QStringLiteral("<");
    const int s = Px(g.StringWidth(NthField(Q[i], sd1[i], 1)) + 1);
    g.TextSize = 10;
    g.DrawString(glyph, ex + s, y - 2);
    g.DrawString(QStringLiteral("\u2013"), ex + s, y + 2);
    g.TextSize = 12;
    a1 = end(dp1str[i]);
    a2 = end(dp2str[i]);
  } else {
    a1 = end(dp1str[i]);
    a2 = end(dp2str[i]);
    Put(g, Q[i], ex, y);
  }
  if (V1[i] == QStringLiteral("1")) {
    g.TextFont = QStringLiteral("Times");
    g.Bold = false;
    g.TextSize = 8;
    const struct {
      const QString& num;
      const QString& den;
      int x;
    } fractions[] = {{Af1[i], Af2[i], ex}, {Bf1[i], Bf2[i], ex + a1}, {Cf1[i], Cf2[i], ex + a2}};
    for (const auto& f : fractions) {
      g.Underline = true;  // the numerator's underline is the fraction bar
      Put(g, f.num, f.x, y - 5);
      g.Underline = false;
      Put(g, f.den, f.x, y + 3);
    }
  }
  g.TextSize = 12;
}

}  // namespace

void Equation(platform::Graphics& g, int i, int x0, int y) {
  const int ex = x0 + 126;
  switch (Topic[i]) {
    case 5:
    case 9:
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Solve "), x0 + 76, y);
      SimpleOrInequality(g, i, x0, y);
      break;
    case 6:
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Solve "), x0 + 76, y);
      Put(g, Q[i], ex, y);
      Put(g, Q1[i], ex, y + 14);
      break;
    case 7: {
      const int a1 = TextEnd(g, dp1str[i]);  // the square follows its term
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Solve "), x0 + 76, y);
      Put(g, Q[i], ex, y);
      g.TextSize = 10;
      g.DrawString(QStringLiteral("2"), ex + a1, y - 2);
      g.TextSize = 12;
      break;
    }
    default:
      break;
  }
}

}  // namespace render::printsum
