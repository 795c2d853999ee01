#pragma once
// Drawing one sum of the worksheet by its layout code (the sum's topic number): its number, its
// instruction word, its expression with raised parts, stacked fractions, multiplication and
// inequality signs, word-problem text, and its answer line with the marks.
//
// The frame shared by every layout code, from the sum's origin (x0, y0), y0 being the top of its
// row: the number "7. " at x0 + 48, the instruction word at x0 + 76, the expression at x0 + 126,
// all on the baseline y0 + 16; raised parts in Times 10 two pixels higher. The surface is entered
// and left in Times 12 plain.

#include <QString>
#include <optional>

#include "platform/Graphics.h"

namespace render {

// Whether a layout code has a drawing (every topic 1 ... 31; word problems are 19 and above).
bool HasDrawing(int code);

// The answer line's text before the marks, "Ans: " and a run of dots of the layout code's length,
// ending in two blanks ("" for a code without a drawing).
QString AnswerText(int code);

// The expression of a standard-form sum i (code 14), terms "mantissa x 10" with their powers
// raised after them, from ex on the row whose top is y0; the printout draws it the same way.
// Entered and left in Times 12.
void DrawStandardForm(platform::Graphics& g, int i, int ex, int y0);

// Draws sum i at (x0, y0). drawNumber: whether "i. " is drawn. wrap: the wrap width of word
// problems. answerBaseline: when given, the answer line (AnswerText + the marks label) is drawn
// there, its right end at x 550.
void DrawSum(platform::Graphics& g, int i, int x0, int y0, bool drawNumber, double wrap,
             std::optional<int> answerBaseline);

// The answer line alone: AnswerText(code of sum i) followed by its marks label, Times 12, right
// end at x 550 on baseline y.
void DrawAnswerLine(platform::Graphics& g, int i, int y);

}  // namespace render
