#pragma once
// The preview's sums placed in rows: each sum's column and row, its answer line and rule, the
// band it draws in, and the row state a paint leaves in the model (row flags, end of the last
// row, column state). Placing the sums needs every sum's width, so the layout is kept between
// paints and scroll steps and made again only when the worksheet or the layout switches change;
// a sum is measured again only when its own texts or heights change. With it a paint draws just
// the sums that meet the canvas.

#include <array>
#include <vector>

#include "model/Module1.h"

namespace render {

struct SumPlace {
  int x0 = 0;          // column origin: 0, or 254 for the compact layout's right column
  int top = 0;         // top of the sum's row
  int inkTop = 0;      // the band of rows every pixel of the sum lies in
  int inkBottom = 0;   //   (its text, answer line and rule, with a margin)
  bool drawn = false;  // its layout code has a drawing
  int answer = -1;     // baseline of its answer line (answer-space layout), -1 for none
  int rule = -1;       // baseline of the rule under it (answer-space layout), -1 for none
};

// Every y is measured from the top of the first row (the header's bottom).
struct PreviewLayout {
  int n = 0;
  std::vector<SumPlace> places;                   // places[i] for sum i, 1 ... n
  std::array<int, Module1::kSlots> rowFactors{};  // QHFactor of sums 1 ... n as it leaves them
  int colNum = 0;                                 // Module1::ColNum after the last sum
  int colPosition = 0;                            // Module1::ColPosition after the last sum
  int end = 0;                                    // Module1::yDocLastLine after the last sum
  int lastScratch = 0;  // the sum whose drawing leaves its number in Module1::A, 0 for none
};

// The layout of the worksheet the model holds now, in the answer-space or the compact layout,
// word problems wrapped at wordWrap. Measures (and, for an indices sum without a width, stores
// its width in A1d) only what changed since the last call.
const PreviewLayout& CurrentLayout(bool answerSpaces, double wordWrap);

// Leaves in the model what a paint with the first row's top at firstRow leaves: QHFactor,
// ColNum, ColPosition, yDocLastLine and the scratch Module1::A.
void ApplyLayout(const PreviewLayout& layout, int firstRow);

// Whether sum i's drawing meets the canvas rows [from, to) with the first row's top at firstRow.
inline bool Meets(const SumPlace& p, int firstRow, int from, int to) {
  return firstRow + p.inkBottom >= from && firstRow + p.inkTop < to;
}

}  // namespace render
