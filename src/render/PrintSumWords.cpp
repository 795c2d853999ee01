// Printed number sums that share one head (decimals, whole numbers, ratio, percentages, polygon
// angles) and word problems, whose text wraps at the page's width with its squares and cubes
// raised where the text marks them with "^".

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/PrintSum.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"
#include "render/WordProblem.h"

namespace render::printsum {

using namespace Module1;
using platform::NthField;

namespace {

void WordProblem(platform::Graphics& g, int i, int x0, int y, int pageWidth) {
  const int w = PrintWrapWidth(pageWidth, x0);
  const int x = x0 + 76;
  const QString q = Q[i];
  if (!q.contains(QLatin1Char('^'))) {
    if (!q.isEmpty()) g.DrawString(q, x, y, w);
    return;
  }
  const QString caret = QStringLiteral("^");
  const QString gap = QStringLiteral("  ");
  const int n = q.count(QLatin1Char('^'));
  QString prefix = NthField(q, caret, 1);  // the text in front of the k-th caret, as drawn
  for (int k = 1; k <= n; ++k) {
    const QString after = NthField(q, caret, k + 1);  // begins with the exponent's digit
    if (k > 1) prefix += gap + platform::Mid(NthField(q, caret, k), 2);
    // The digit stands right after the text in front of it, on the line where that text ends.
    const int W = LastLineEnd(g, prefix, w);
    const int H = Px(g.StringHeight(prefix, w));
    const QString e = platform::Str(platform::ToInt(platform::CDbl(after)));
    g.TextSize = 10;
    g.DrawString(e, x + W, y + H - 15);
    g.TextSize = 12;
  }
  g.DrawString(prefix + gap + platform::Mid(NthField(q, caret, n + 1), 2), x, y, w);
}

}  // namespace

void NumberOrWordProblem(platform::Graphics& g, int i, int x0, int& y, int pageWidth) {
  const int code = Topic[i];
  BesideWordProblem(i, x0, y);
  Number(g, i, x0, y);
  Put(g, (code == 12 || code == 15) ? QStringLiteral("Evaluate ") : sd1[i], x0 + 76, y);
  if (code >= 19) {
    WordProblem(g, i, x0, y, pageWidth);
  } else {
    // A polygon-angle question is a whole sentence and starts where the instruction would.
    Put(g, Q1[i], code == 18 ? x0 + 76 : x0 + 126, y);
  }
}

}  // namespace render::printsum
