// Printed questions of integers, algebraic expressions, expansion and factors: an expression on
// one baseline with blanks where its raised parts stand, each raised part drawn where the printed
// text in front of it ends.

#include "model/Module1.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render::printsum {

using namespace Module1;

void Algebra(platform::Graphics& g, int i, int x0, int& y) {
  const int ex = x0 + 126;
  const auto W = [&g](const QString& t) { return Px(g.StringWidth(t)); };
  switch (Topic[i]) {
    case 1: {
      const int d1 = TextEnd(g, sdist1[i]);
      const int d2 = TextEnd(g, sdist2[i]);
      BesideWordProblem(i, x0, y);
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Evaluate "), x0 + 76, y);
      Put(g, Q1[i], ex, y);
      g.TextSize = 10;
      Put(g, QPow1[i], ex + d1, y - 2);
      Put(g, QPow2[i], ex + d2, y - 2);
      g.TextSize = 12;
      break;
    }
    case 2: {
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Simplify "), x0 + 76, y);
      // The expression is italic, so every offset into it is an italic width; the exponents
      // start one pixel after their anchor.
      g.Italic = true;
      const int d1 = Px(g.StringWidth(sdist1[i]) + 1);
      const int d2 = Px(g.StringWidth(sdist2[i]) + 1);
      const int t1 = W(tq1[i]);
      const int t2 = W(tq2[i]);
      Put(g, Q1[i], ex, y);
      g.TextSize = 10;
      g.Italic = false;
      Put(g, QPow1[i], ex + d1, y - 2);
      Put(g, QPow2[i], ex + d2, y - 2);
      g.TextFont = QStringLiteral("Geneva");
      g.TextSize = 10;
      Put(g, xsign1[i], ex + t1, y);
      Put(g, xsign2[i], ex + t2, y);
      SetTimes12(g);
      break;
    }
    case 3: {
      const int d1 = TextEnd(g, sdist1[i]);
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Expand "), x0 + 76, y);
      Put(g, Q[i], ex, y);
      g.TextSize = 10;
      Put(g, QIndx[1][i], ex + d1, y - 2);
      SetTimes12(g);
      break;
    }
    case 4: {
      const int d1 = TextEnd(g, sdist1[i]);
      Number(g, i, x0, y);
      Put(g, QStringLiteral("Factorise "), x0 + 76, y);
      Put(g, Q[i], ex, y);
      // A sum factorised by grouping has no square to raise.
      if (V1[i] == QStringLiteral("x")) {
        g.TextSize = 10;
        g.DrawString(QStringLiteral("2"), ex + d1, y - 2);
      }
      g.TextSize = 12;
      break;
    }
    default:
      break;
  }
}

}  // namespace render::printsum
