#include "render/HeaderText.h"

#include <algorithm>

#include "platform/Text.h"
#include "render/SumLayout.h"

namespace render {

namespace {
const QString kEllipsis = QStringLiteral("\u2026");
}  // namespace

QString FitText(platform::Graphics& g, const QString& text, double room) {
  if (g.StringWidth(text) <= room) return text;
  const auto cut = [&text](qsizetype n) {
    return platform::RTrim(text.left(platform::CutPoint(text, n))) + kEllipsis;
  };
  if (g.StringWidth(kEllipsis) > room) return QString();
  // The longest start that fits: widths grow with the length, so halve the range.
  qsizetype lo = 0, hi = text.size();
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    if (g.StringWidth(cut(mid)) <= room)
      lo = mid;
    else
      hi = mid - 1;
  }
  return cut(lo);
}

void PutFitted(platform::Graphics& g, const QString& text, int x, int y, double room) {
  Put(g, FitText(g, text, room), x, y);
}

int InstructionWrap(int surfaceWidth) {
  return std::min(surfaceWidth - 52, kRightMargin - kLeftMargin);
}

int InstructionDrop(platform::Graphics& g, const QString& text, double wrap) {
  if (text.isEmpty()) return 0;
  // Asked on every paint and every scroll step for the same few texts: the last answer is kept.
  struct Last {
    QString text, font;
    double wrap = 0, size = 0;
    bool bold = false, italic = false;
    int drop = 0;
  };
  static Last last;
  if (last.text != text || last.wrap != wrap || last.font != g.TextFont ||
      last.size != g.TextSize || last.bold != g.Bold || last.italic != g.Italic) {
    const qsizetype lines = g.WrapText(text, wrap).size();
    last = {text, g.TextFont, wrap, g.TextSize, g.Bold, g.Italic, Px((lines - 1) * g.TextHeight())};
  }
  return last.drop;
}

}  // namespace render
