#pragma once
// Word problems: free text wrapped at a fixed width, with the squares and cubes that the text
// marks as "^2" and "^3" drawn as small raised digits right after the word they belong to, also
// when that word lies on a later line of the wrapped text.

#include <QString>
#include <functional>

#include "platform/Graphics.h"
#include "render/SumLayout.h"

namespace render {

// Width, in whole pixels, of the last line of text wrapped at wrap by the program's word wrap,
// each piece measured by width. A text narrower than wrap is its own last line (blanks and all);
// of a wrapped text the last line counts without the blanks around it.
int LastLineWidth(const QString& text, double wrap,
                  const std::function<double(const QString&)>& width);
// The same in the surface's current font, through its kept wraps.
int LastLineWidth(platform::Graphics& g, const QString& text, double wrap);
// Where that last line ends, rounded up to a whole pixel: the place of a raised digit that
// follows the text, which must not start inside its last letter.
int LastLineEnd(platform::Graphics& g, const QString& text, double wrap);

// The last line's width of text wrapped at wrap, measured in Times 12 plain: where the text ends
// on the preview when the word-problem drawing wraps it.
int L919FIdexHWidth(const QString& text, double wrap = kWordWrap);
// The same through the scratch globals: measures Module1::A2 at the preview's wrap and leaves
// the result in Module1::A.
void L919FIdexHWidth();

// The text as drawn: every "^" and the character after it become two blanks.
QString WordProblemText(const QString& q);

// Draws the question text of word problem i (its number excepted) from x0 + 76, first baseline
// y0 + 16, wrapped at wrap, with its raised exponents. Entered and left in Times 12 plain.
void DrawWordProblem(platform::Graphics& g, int i, int x0, int y0, double wrap);

}  // namespace render
