#include "help/HelpText.h"

#include <QStringList>
#include <vector>

#include "platform/Graphics.h"
#include "render/SumLayout.h"

namespace help {

namespace {

constexpr int kClearance = 1;  // pixels: the least room between a piece and the ink before it

bool HasRaised(const QString& text) { return text.contains(QLatin1String("{^")); }

// A line cut into its words and its raised pieces, in order.
struct Segment {
  QString text;
  bool raised;
};

std::vector<Segment> Segments(const QString& line) {
  std::vector<Segment> out;
  qsizetype at = 0;
  for (;;) {
    const qsizetype open = line.indexOf(QLatin1String("{^"), at);
    const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('}'), open);
    if (close < 0) break;
    if (open > at) out.push_back({line.mid(at, open - at), false});
    out.push_back({line.mid(open + 2, close - open - 2), true});
    at = close + 1;
  }
  if (at < line.size()) out.push_back({line.mid(at), false});
  return out;
}

// Lays out one line from x: each word run and raised piece with its place and size, handed to
// put(text, x, raised) in the text size it is drawn in. Returns where the line's advance ends.
template <typename Put>
double LayOut(platform::Graphics& g, const QString& line, double x, const Raising& raising,
              Put put) {
  const double base = g.TextSize;
  double end = x;
  const Segment* last = nullptr;  // the segment before, drawn from lastX
  double lastX = x;
  for (const Segment& s : Segments(line)) {
    double at = x;
    if (last) {
      g.TextSize = last->raised ? raising.size : base;
      // The words after a raised piece go on where it ends, as on the printed page, so that
      // their own blank stands between the two as between any two words.
      at = s.raised ? PlaceAfter(g, lastX, last->text) : render::TextEnd(g, lastX, last->text);
    }
    g.TextSize = s.raised ? raising.size : base;
    put(s.text, at, s.raised);
    end = at + g.StringWidth(s.text);
    last = &s;
    lastX = at;
  }
  g.TextSize = base;
  return end;
}

}  // namespace

double LineStep(const platform::Graphics& g) { return g.TextSize; }

int PlaceAfter(platform::Graphics& g, double x, const QString& text) {
  const int end = render::PxEnd(x + g.StringWidth(text));
  if (text.trimmed().isEmpty()) return end;  // blanks leave no ink to stand clear of
  return std::max(end, render::InkEnd(g, x, text) + kClearance);
}

void DrawWrapped(platform::Graphics& g, const QString& text, double x, double y, double wrap,
                 const Raising& raising) {
  const double step = LineStep(g);
  if (!HasRaised(text)) {
    const QStringList lines = g.WrapText(text, wrap);
    for (int k = 0; k < lines.size(); ++k) g.DrawString(lines[k], x, y + k * step);
    return;
  }
  // A line breaks by the width it takes with its pieces in place; a piece stays with the word
  // it is raised from, since its mark holds no blank.
  const QStringList lines = platform::WrapLines(text, wrap, [&](const QString& line) {
    return LayOut(g, line, 0, raising, [](const QString&, double, bool) {});
  });
  for (int k = 0; k < lines.size(); ++k) {
    const double baseline = y + k * step;
    LayOut(g, lines[k], x, raising, [&](const QString& s, double at, bool raised) {
      g.DrawString(s, at, raised ? baseline - raising.rise : baseline);
    });
  }
}

}  // namespace help
