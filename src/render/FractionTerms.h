#pragma once
// Fractions and mixed numbers: an expression coded as terms and operators separated by single
// blanks, each term "whole/numerator/denominator" ("3/1/4", "/1/4", "(–2/1/3", "/5/6)", "5").
// A fraction is a small numerator over a small denominator; the bar is the numerator's
// underline, so a numerator narrower than its denominator is widened with blanks.

#include <QString>
#include <functional>

#include "platform/Graphics.h"

namespace render {

// Pads a numerator with a blank on each side until it is at least as wide as its denominator,
// only when it has fewer characters than the denominator. Stops as soon as a blank adds no width,
// so a font whose blank measures nothing cannot hang the drawing.
QString WidenNumerator(const QString& numerator, const QString& denominator,
                       const std::function<double(const QString&)>& width);

// Draws the coded expression with its left edge at x, on the row whose top is y0 (main baseline
// y0 + 16, numerators y0 + 11, denominators y0 + 20). Leaves Times 12, underline off.
void DrawFractionExpression(platform::Graphics& g, const QString& code, int x, int y0);

// The expression of fractions sum i (its Q1) at the sum's origin: from x0 + 126, or directly
// after the sum's own instruction phrase sd1 when it has one.
void L911Display(platform::Graphics& g, int i, int x0, int y0);

}  // namespace render
