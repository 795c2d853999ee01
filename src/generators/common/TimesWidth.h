#pragma once
// The one measure of text widths that the generators store as drawing positions (the offset of a
// raised power, an anchor, a stacked fraction): the text in Times, upright, measured on the
// measuring surface when the sum is made.

#include <QString>

namespace generators {

// The width of text in Times of the given size and weight, in whole pixels: `extra` is added
// before the fraction is dropped (truncated toward zero).
int TimesWidth(const QString& text, double size = 12, bool bold = false, double extra = 0);

}  // namespace generators
