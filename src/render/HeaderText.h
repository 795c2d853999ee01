#pragma once
// Header lines of the preview and of the printed pages. Every header text stays inside the
// printable width (left margin 48, right margin 550, where the answer lines end) and clear of the
// text beside it: a line too long for its room is cut and ends in "…"; the instructions wrap
// within the margins and push everything below them down.

#include <QString>

#include "platform/Graphics.h"

namespace render {

inline constexpr int kLeftMargin = 48;
inline constexpr int kRightMargin = 550;
inline constexpr int kHeaderGap = 6;  // kept free between a cut text and the text beside it

// The text itself when it fits in room pixels in the surface's text state; otherwise its longest
// start that fits followed by "…" (blanks before the "…" dropped), "" when not even "…" fits.
QString FitText(platform::Graphics& g, const QString& text, double room);

// Draws text at (x, y) cut to end by x + room; an empty text draws nothing.
void PutFitted(platform::Graphics& g, const QString& text, int x, int y, double room);

// The room of a text that starts at x and must end before the text beside it starts at
// nextX (kHeaderGap apart), or by the right margin when nothing stands beside it.
inline double RoomBefore(int x, int nextX) { return nextX - kHeaderGap - x; }
inline double RoomToMargin(int x) { return kRightMargin - x; }

// The wrap width of the instruction line on a surface of the given width: within the margins.
int InstructionWrap(int surfaceWidth);

// How many pixels the instruction line's second and later lines take, in the surface's text
// state (Times 12): what follows the header moves down by this much. 0 for a one-line text.
int InstructionDrop(platform::Graphics& g, const QString& text, double wrap);

}  // namespace render
