#pragma once
// How the help window sets wrapped text: the description pane's paragraphs and notes and the
// tabs' instruction labels. Their lines stand one text size apart (12 pixels at 12 points), as
// the help window's Helvetica sets them, closer than the preview's line height: the fixed
// baselines of the pane's worked examples and the places of the mock-up controls on the tabs
// are laid out for lines that close.

#include <QString>

namespace platform {
class Graphics;
}

namespace help {

// The distance between wrapped lines in the surface's current text size.
double LineStep(const platform::Graphics& g);

// Draws text wrapped at `wrap` (and at its line breaks) with its first baseline at y and the
// further lines LineStep apart. A wrap of 0 or less breaks only at line breaks.
void DrawWrapped(platform::Graphics& g, const QString& text, double x, double y, double wrap);

}  // namespace help
