#include "render/WordProblem.h"

#include "model/Module1.h"
#include "platform/Text.h"

namespace render {

using platform::Mid;

namespace {

// The last line's width of a text that lines wraps at wrap, each piece measured by width.
template <class Width, class Lines>
double LastLineOf(const QString& text, double wrap, const Width& width, const Lines& lines) {
  const double whole = width(text);
  if (whole < wrap) return whole;
  // The shared word wrap ends for any text (trailing blanks, blanks that measure nothing), and
  // it is the wrap the text is drawn with, so the width found is where the drawn text ends.
  // Blanks at the end of a wrapped text do not make a line of their own.
  const QStringList wrapped = lines(text);
  for (qsizetype k = wrapped.size() - 1; k >= 0; --k) {
    const QString line = platform::Trim(wrapped[k]);
    if (!line.isEmpty()) return width(line);
  }
  return 0;
}

}  // namespace

int LastLineWidth(const QString& text, double wrap,
                  const std::function<double(const QString&)>& width) {
  return Px(LastLineOf(text, wrap, width,
                       [&](const QString& t) { return platform::WrapLines(t, wrap, width); }));
}

namespace {

double LastLineOf(platform::Graphics& g, const QString& text, double wrap) {
  return LastLineOf(
      text, wrap, [&g](const QString& t) { return g.StringWidth(t); },
      [&](const QString& t) { return g.WrapText(t, wrap); });
}

}  // namespace

int LastLineWidth(platform::Graphics& g, const QString& text, double wrap) {
  return Px(LastLineOf(g, text, wrap));
}

int LastLineEnd(platform::Graphics& g, const QString& text, double wrap) {
  return PxEnd(LastLineOf(g, text, wrap));
}

int L919FIdexHWidth(const QString& text, double wrap) {
  platform::MeasureGraphics m;
  SetTimes12(m);
  return LastLineWidth(m, text, wrap);
}

void L919FIdexHWidth() { Module1::A = L919FIdexHWidth(Module1::A2, kWordWrap); }

QString WordProblemText(const QString& q) {
  QString out;
  out.reserve(q.size() + 2);
  for (int k = 0; k < q.size(); ++k) {
    if (q[k] == QLatin1Char('^')) {
      out += QStringLiteral("  ");
      ++k;  // the exponent's digit
    } else {
      out += q[k];
    }
  }
  return out;
}

void DrawWordProblem(platform::Graphics& g, int i, int x0, int y0, double wrap) {
  const QString q = Module1::Q[i];
  const int x = x0 + kInstructionX;
  SetTimes12(g);
  if (!q.contains(QLatin1Char('^'))) {
    if (!q.isEmpty()) g.DrawString(q, x, y0 + kBaseline, wrap);
    return;
  }
  const QStringList f = q.split(QLatin1Char('^'));
  QString prefix = f[0];
  for (int k = 1; k < f.size(); ++k) {
    // Each prefix is exactly the drawn text up to an exponent's gap, so the exponent lands where
    // the wrapped text has put that gap: at the end of the prefix's last line (the whole prefix
    // when it is narrower than the wrap), rounded up so that the digit never touches the letter.
    const int dx = LastLineEnd(g, prefix, wrap);
    const int h = Px(g.StringHeight(prefix, wrap));
    const QString exponent = platform::Str(platform::ToInt(platform::Val(f[k])));
    g.TextSize = 10;
    g.DrawString(exponent, x + dx, y0 + h + 1);
    g.TextSize = 12;
    prefix += QStringLiteral("  ") + Mid(f[k], 2);
  }
  g.DrawString(prefix, x, y0 + kBaseline, wrap);
}

}  // namespace render
