#pragma once
// Indices expressions: up to three terms joined by " x " or " ÷ ", each a base with raised
// indices written after "^" in the text, powers of powers with brackets, e.g. "(a^2b^3)^4 ÷ a^-2".

#include <QString>

#include "platform/Graphics.h"

namespace render {

// Draws the indices expression text with its left edge at x (base text on baseline y0 + 16,
// indices raised to y0 + 13). Leaves the surface in Times 10, upright.
void DrawIndices(platform::Graphics& g, const QString& text, int x, int y0);

// The width of the expression as DrawIndices draws it (same fonts, same gaps), which the column
// layout counts. Leaves Times 10, upright.
int MeasureIndices(platform::Graphics& g, const QString& text);
int MeasureIndices(const QString& text);  // on a measuring surface

// The expression of indices sum i (its Q1) at the sum's origin: left edge x0 + 126.
void L8Display(platform::Graphics& g, int i, int x0, int y0);
// Measures the expression of the sum numbered Module1::A and keeps the width in its A1d.
void L8CalQLen();

}  // namespace render
