/*
 * Measures on a fresh surface with its font fully set; a width of 20.6 with an extra of 0.5 gives
 * 21, not 20.
 */
#include "generators/common/TimesWidth.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace generators {

int TimesWidth(const QString& text, double size, bool bold, double extra) {
  platform::MeasureGraphics g;
  g.TextFont = QStringLiteral("Times");
  g.TextSize = size;
  g.Bold = bold;
  g.Italic = false;
  g.Underline = false;
  return platform::ToInt(g.StringWidth(text) + extra);
}

}  // namespace generators
