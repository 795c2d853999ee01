#include "help/HelpText.h"

#include <QStringList>

#include "platform/Graphics.h"

namespace help {

double LineStep(const platform::Graphics& g) { return g.TextSize; }

void DrawWrapped(platform::Graphics& g, const QString& text, double x, double y, double wrap) {
  const QStringList lines = g.WrapText(text, wrap);
  const double step = LineStep(g);
  for (int k = 0; k < lines.size(); ++k) g.DrawString(lines[k], x, y + k * step);
}

}  // namespace help
