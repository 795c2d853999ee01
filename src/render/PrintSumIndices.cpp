// Printed indices expressions and algebraic fractions.

#include "model/Module1.h"
#include "platform/Text.h"
#include "render/ExpressionParts.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render::printsum {

using namespace Module1;
using platform::NthField;

namespace {

// An expression in indices: up to three terms joined by " x " or " ÷ ", each term a base and
// indices written after "^" ("(a^2b)^3"). The pieces are drawn one after another, bases italic,
// indices smaller and raised, each at the printed widths of the pieces before it.
void Indices(platform::Graphics& g, int i, int x0, int y) {
  const int X0 = x0 + 126;
  const ExpressionParts e = SplitExpression(Q1[i]);

  const auto italic12 = [&g] {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Italic = true;
  };
  const auto upright10 = [&g] {
    g.TextSize = 10;
    g.Italic = false;
  };
  int o = 0;
  for (int k = 0; k < e.count; ++k) {
    const QString& term = e.terms[k];
    const bool isX = e.ops[k] == QStringLiteral(" x ");  // the times sign is Geneva 10
    g.TextFont = isX ? QStringLiteral("Geneva") : QStringLiteral("Times");
    g.TextSize = isX ? 10 : 12;
    g.Italic = false;
    Put(g, e.ops[k], X0 + o, y);
    o = After(g, o, e.ops[k], 1);

    const QString base = NthField(term, QStringLiteral("^"), 1);
    italic12();
    Put(g, base, X0 + o, y);
    o = After(g, o, base, 1);

    QString rest;
    for (int f = 2; f <= 4; ++f) {
      const LeadingIndex idx = SplitIndex(NthField(term, QStringLiteral("^"), f));
      if (f >= 3 && !rest.isEmpty()) {
        italic12();
        o = After(g, o, rest, 1);
      }
      rest = idx.rest;
      // An index of 0 or 1 is not written.
      const QString s = (idx.value == 0 || idx.value == 1) ? QString() : idx.text;
      upright10();
      Put(g, s, X0 + o, y - 3);
      o = After(g, o, s, 0);
      italic12();
      Put(g, rest, X0 + o, y);
    }
    const QString last = NthField(term, QStringLiteral("^"), 5);
    if (!rest.isEmpty()) {
      italic12();
      o = After(g, o, rest, 1);
    }
    upright10();
    Put(g, last, X0 + o, y - 3);
    o = After(g, o, last, 0);
  }
  SetTimes12(g);
}

// Two stacked fractions with a sign between them; the second denominator is centred under its
// numerator by half the difference of their widths.
void AlgebraicFraction(platform::Graphics& g, int i, int x0, int y) {
  const int X0 = x0 + 126;
  g.TextFont = QStringLiteral("Times");
  g.TextSize = 9;
  const int wA = Px(g.StringWidth(Af1[i]));
  const int dA = Px((wA - g.StringWidth(Af2[i])) / 2);
  const int dC = Px((g.StringWidth(Cf1[i]) - g.StringWidth(Cf2[i])) / 2);
  g.TextSize = 12;
  Number(g, i, x0, y);
  Put(g, QStringLiteral("Simplify "), x0 + 76, y);
  if (Q[i] == QStringLiteral("x")) {
    g.TextFont = QStringLiteral("Geneva");
    g.TextSize = 10;
  }
  g.DrawString(QStringLiteral("  ") + Q[i], X0 + wA, y);
  const int xC = Px(wA + g.StringWidth(Q[i] + QStringLiteral("    ")));
  g.TextFont = QStringLiteral("Times");
  g.TextSize = 9;
  g.Underline = true;
  Put(g, Af1[i], X0, y - 5);
  Put(g, Cf1[i], X0 + xC, y - 5);
  g.Underline = false;
  Put(g, Af2[i], X0 + dA, y + 4);
  Put(g, Cf2[i], X0 + xC + dC, y + 4);
  g.TextSize = 12;
}

}  // namespace

void IndicesOrAlgebraicFraction(platform::Graphics& g, int i, int x0, int y) {
  if (Topic[i] == 8) {
    Number(g, i, x0, y);
    Put(g, QStringLiteral("Simplify "), x0 + 76, y);
    Indices(g, i, x0, y);
  } else {
    AlgebraicFraction(g, i, x0, y);
  }
}

}  // namespace render::printsum
