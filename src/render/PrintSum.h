#pragma once
// One sum's question on a printed question page, by its layout code (the sum's topic number):
// its number at x0 + 48, its instruction at x0 + 76 and its expression from x0 + 126 on the
// row's baseline y, every offset measured on the page's own surface. Entered with Times 12 plain
// and left in Times 12 plain.

#include <QString>

#include "platform/Graphics.h"

namespace render {

// Draws sum i at column origin x0 (0 or 254) on baseline y. Beside a word problem in the right
// column some codes lower the row's baseline by 6 first, so y is updated for the rows after it.
void PrintSum(platform::Graphics& g, int i, int x0, int& y, int pageWidth);

// Word problems wrap 37 pixels before the page's right edge.
inline int PrintWrapWidth(int pageWidth, int x0) { return pageWidth - 113 - x0; }

// The width that decides whether sum j may share a row (whole pixels, Times 12).
int PrintSumWidth(platform::Graphics& g, int j);
// The height by which sum j's row advances: for a word problem the height of its text wrapped at
// the wrap width of the column it is printed in, + 16; for any other sum its stored row height.
int PrintRowHeight(platform::Graphics& g, int j, int x0, int pageWidth);
// A word problem's text with its squares and cubes as two blanks each, as its height is measured.
QString PrintWordText(const QString& q);

// The answer line's text in front of the marks label: "Ans: " or "Ans: x = ", a code's run of
// dots and two blanks ("" for a code without a drawing).
QString PrintAnswerText(int code);

}  // namespace render
