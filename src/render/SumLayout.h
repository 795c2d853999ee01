#pragma once
// Shared geometry and text-state helpers of the worksheet drawing. Every sum is laid out from an
// origin (x0, y0): y0 is the top of the sum's row, x0 the left edge of its column.

#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace render {

inline constexpr int kNumberX = 48;          // the sum's number, "7. "
inline constexpr int kInstructionX = 76;     // the instruction word, word-problem text
inline constexpr int kExpressionX = 126;     // the expression
inline constexpr int kBaseline = 16;         // question baseline below the row's top
inline constexpr int kRaised = 14;           // baseline of raised parts (exponents, squares)
inline constexpr int kRightColumn = 254;     // x offset of the compact layout's right column
inline constexpr int kAnswerRight = 550;     // the answer line ends here, whatever the column
inline constexpr int kWordWrapMargin = 106;  // word problems wrap at the canvas width less this
inline constexpr int kPreviewWidth = 580;    // the preview canvas's fixed width
inline constexpr int kWordWrap = kPreviewWidth - kWordWrapMargin;  // 474

// The one conversion of a measured (real) width to whole pixels, used for every position.
inline int Px(double v) { return platform::ToInt(v); }

// Where a piece stands after a measured text it must not touch (a raised index or a fraction
// after its text, a bracket or number after a raised power or a fraction): the text's measured
// end, rounded up to a whole pixel. Truncating, as Px does, can put the piece up to a pixel
// inside the text, and on paper the two then touch.
inline int PxEnd(double end) { return platform::ToInt(std::ceil(end)); }
// Where the ink of text t drawn from x ends in the surface's current font, rounded up. An italic
// letter's ink reaches past its advance (an italic f by almost two pixels at 12), so a piece
// placed by the advance alone would stand on it.
inline int InkEnd(platform::Graphics& g, double x, const QString& t) {
  return PxEnd(x + g.InkRight(t));
}
// Where text t drawn from x ends in the surface's current font, rounded up, or where its ink
// ends if that is further: the place of what follows it.
inline int TextEnd(platform::Graphics& g, double x, const QString& t) {
  return std::max(PxEnd(x + g.StringWidth(t)), InkEnd(g, x, t));
}
inline int TextEnd(platform::Graphics& g, const QString& t) { return TextEnd(g, 0, t); }
// The place of a piece that follows text t drawn from x in an indices expression, which lays
// its pieces out `gap` pixels past each advance, truncated: there, but never on the text's ink.
inline int After(platform::Graphics& g, int x, const QString& t, int gap) {
  return std::max(Px(x + g.StringWidth(t) + gap), InkEnd(g, x, t));
}

// Sets the text state the drawing relies on. Bold and underline are always switched off: no sum
// draws in bold, and underlines are switched on only around a fraction's numerator.
inline void SetFont(platform::Graphics& g, const QString& family, double size,
                    bool italic = false) {
  g.TextFont = family;
  g.TextSize = size;
  g.Italic = italic;
  g.Bold = false;
  g.Underline = false;
}

// Times 12 plain: the state in which a sum is entered and left.
inline void SetTimes12(platform::Graphics& g) { SetFont(g, QStringLiteral("Times"), 12); }

// An empty text draws nothing; skipping it keeps recordings to what is visible.
inline void Put(platform::Graphics& g, const QString& text, double x, double y) {
  if (!text.isEmpty()) g.DrawString(text, x, y);
}

}  // namespace render
