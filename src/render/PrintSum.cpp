/*
 * Chooses the drawing routine for a sum by its topic code and measures sums for the page layout.
 * Widths and heights must be taken with the font and text the drawing uses, or the page-fit
 * decisions would not match what is printed. The helpers in printsum are shared by the drawing
 * groups.
 */
#include "render/PrintSum.h"

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/DrawSum.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render {

using namespace Module1;
using platform::CStr;
using platform::ReplaceAll;

void PrintSum(platform::Graphics& g, int i, int x0, int& y, int pageWidth) {
  if (i < 1 || i >= kSlots) return;
  const int code = Topic[i];
  if (code <= 0) return;
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      printsum::Algebra(g, i, x0, y);
      break;
    case 5:
    case 6:
    case 7:
    case 9:
      printsum::Equation(g, i, x0, y);
      break;
    case 8:
    case 10:
      printsum::IndicesOrAlgebraicFraction(g, i, x0, y);
      break;
    case 11:
    case 13:
    case 14:
      printsum::FractionOrNumber(g, i, x0, y);
      break;
    // Codes 12 and 15 upwards. Like Algebra, this group takes y by reference and may lower the
    // row.
    default:
      printsum::NumberOrWordProblem(g, i, x0, y, pageWidth);
      break;
  }
}

QString PrintWordText(const QString& q) {
  return ReplaceAll(ReplaceAll(q, QStringLiteral("^2"), QStringLiteral("  ")), QStringLiteral("^3"),
                    QStringLiteral("  "));
}

int PrintSumWidth(platform::Graphics& g, int j) {
  if (j < 0 || j >= kSlots) return 0;
  SetTimes12(g);
  const auto w = [&g](const QString& t) { return g.StringWidth(t); };
  switch (Topic[j]) {
    case 1:
    case 2:
    case 15:
    case 16:
    case 17:
      return Px(w(Q1[j]));
    case 8:
      return Px(A1d[j]);
    case 13:
      return Px(w(QStringLiteral(" ") + Q[j] + QStringLiteral(" correct to ") + Q1[j] +
                  QStringLiteral(" sig. fig.")));
    case 14: {
      // Powers are measured at the size 10 they are drawn in; size 12 must be back before the main
      // text is measured.
      g.TextSize = 10;
      const int p1 = Px(w(QPow1[j]));
      const int p2 = Px(w(QPow2[j]));
      g.TextSize = 12;
      return Px(w(Q[j] + Q1[j] + sd1[j]) + p1 + p2);
    }
    case 18:
      // This text starts at x0 + 76, not x0 + 126, so 50 comes off to compare it with the
      // expression column: 200 pixels count as 150. Word problems do the same.
      return Px(w(Q1[j]) - 50);
    default:
      if (Topic[j] >= 19) return Px(w(PrintWordText(Q[j])) - 50);
      return Px(w(Q[j]));
  }
}

int PrintRowHeight(platform::Graphics& g, int j, int x0, int pageWidth) {
  if (j < 0 || j >= kSlots) return 0;
  if (Topic[j] < 19) return QHeight1[j];
  SetTimes12(g);
  // On a page 580 wide the text wraps at 467 in the left column but at 213 in the right, so the
  // same sum can be taller there.
  return Px(g.StringHeight(PrintWordText(Q[j]), PrintWrapWidth(pageWidth, x0))) + 16;
}

QString PrintAnswerText(int code) {
  // A decimals sum (code 12) prints the longer line of code 1; every other code prints the line
  // the preview shows.
  return AnswerText(code == 12 ? 1 : code);
}

namespace printsum {

void Number(platform::Graphics& g, int i, int x0, int y) {
  g.DrawString(CStr(i) + QStringLiteral(". "), x0 + 48, y);
}

void BesideWordProblem(int i, int x0, int& y) {
  if (i >= 1 && Topic[i - 1] >= 19 && x0 == 254) y += 6;
}

LeadingIndex SplitIndex(const QString& field) {
  LeadingIndex out;
  int k = 0;
  if (k < field.size() && field[k] == QLatin1Char('-')) ++k;
  const int digitsFrom = k;
  qint64 v = 0;
  // The limit of 128 keeps out other scripts' digits, which isDigit accepts but subtracting '0'
  // would misread.
  while (k < field.size() && field[k].isDigit() && field[k].unicode() < 128) {
    // The cap holds v to at most 999999999, which fits an int.
    if (v < 100000000) v = v * 10 + (field[k].unicode() - '0');
    ++k;
  }
  // No digits, even after a lone minus, means no index.
  if (k == digitsFrom) {
    out.rest = field;
    return out;
  }
  out.value = static_cast<int>(digitsFrom == 1 ? -v : v);
  out.text = platform::Str(out.value);
  out.rest = platform::Mid(field, platform::Len(out.text) + 1);
  return out;
}

}  // namespace printsum
}  // namespace render
