#pragma once
// One sum's answer as the answer key shows it, by the sum's layout code: raised exponents and
// indices in a smaller size, fractions as an underlined numerator over a denominator, inequality
// signs of two strokes, the squares and cubes of word-problem units.

#include "platform/Graphics.h"

namespace render {

// How far right of its number label an answer starts.
inline constexpr int kAnswerIndent = 28;

// Draws the answer of sum i with its left edge at x + kAnswerIndent on baseline y; when numbered,
// the label "i. " stands at x first (the answer is at the same place either way). A slot without a
// layout code draws nothing. The text size is left as the last step set it.
//
// An algebraic-fractions answer over the denominator 1 (or a numerator of 0) is drawn as its
// trimmed numerator; the sum itself is not changed.
//
// room, when above 0, is how far right of the answer's left edge its ink may reach: a word
// problem's answer whose ink reaches further in Times 12 is drawn in the largest smaller whole
// size at which it stays within (not below 8), its raised squares and cubes shrinking with it,
// so that it stops short of what stands at its right.
void DrawAnswer(platform::Graphics& g, int i, int x, int y, bool numbered, double room = 0);

}  // namespace render
