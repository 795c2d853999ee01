#pragma once
// How the help window sets wrapped text: the description pane's paragraphs and notes and the
// tabs' instruction labels. Their lines stand one text size apart (12 pixels at 12 points), as
// the help window's Helvetica sets them, closer than the preview's line height: the fixed
// baselines of the pane's worked examples and the places of the mock-up controls on the tabs
// are laid out for lines that close.
//
// A text may carry raised pieces, written "{^...}" right after what they are raised from
// ("x{^2} - 3x", "10{^3}"): a piece is drawn smaller and higher, clear of the ink before it,
// and the text after it goes on from where the piece ends, so the words around a piece keep their
// own blanks and no room has to be left for it.

#include <QString>

namespace platform {
class Graphics;
}

namespace help {

// How a text's raised pieces are drawn: their text size and how far their baseline stands above
// the text's.
struct Raising {
  double size = 10;
  double rise = 2;
};

// The distance between wrapped lines in the surface's current text size.
double LineStep(const platform::Graphics& g);

// Where a piece that follows text drawn from x stands (a raised index, a stacked fraction, a sign
// set after it): where the text's advance ends, rounded up to a whole pixel, and at least a pixel
// past the text's ink, so that the two never read as touching. Measured in the current font.
int PlaceAfter(platform::Graphics& g, double x, const QString& text);

// Draws text wrapped at `wrap` (and at its line breaks) with its first baseline at y and the
// further lines LineStep apart. A wrap of 0 or less breaks only at line breaks. Raised pieces
// ("{^...}") are drawn as `raising` says, and the lines break by the width they take with them.
void DrawWrapped(platform::Graphics& g, const QString& text, double x, double y, double wrap,
                 const Raising& raising = {});

}  // namespace help
