#pragma once
// The preview's layout metrics: from the sums' row heights, how tall the laid-out worksheet is,
// whether it fits the canvas, where the scroll bar stands and at which canvas y the worksheet's
// first line is drawn (Module1::yDocFirstLine). One entry per command that changes the
// worksheet or its layout; each differs in its margin and in where it leaves the view.

#include "render/Preview.h"

class Window1;

namespace previewmetrics {

// The preview's own measure, so the metrics and the paint cannot disagree.
inline constexpr int kTop = render::kHeaderTop;  // yDocFirstLine of an unscrolled preview

// The row state the preview's last paint left (row factors, the end of its last row, its column
// state), computed afresh from the model at the current offset, as a paint would leave it. Run
// before a command changes the worksheet, so that the later steps read the state of the
// worksheet the teacher saw.
void TakeLastPaint(const Window1& w);

// Who asks, and so how the view is placed afterwards.
enum class Caller {
  Add,        // after a press that made sums (TakeLastPaint ran before the press)
  Delete,     // after Delete Last Sum; decides the scroll bar's enabled state, with a margin
  Undo,       // after the undo of an Add or a Delete; the enabled state is the caller's
  CheckBox6,  // the "Include Working Spaces" switch (answer-space heights whatever the layout)
  CheckBox7,  // the "Provide Answer Spaces" switch when unticked: the compact layout
  SumChanged  // a sum changed its height in place (Confirm Edit, a replacement, its undo): the
              // view stays where it was unless the worksheet now fits or ends above it
};

// Recomputes Module1::AveHeight, vScroll, Adjusted2 and yDocFirstLine and the scroll bar.
void UpdatePreviewMetrics(Window1& w, Caller caller);

// After the instructions were edited: when they now wrap into more or fewer lines, the sums
// below them moved, and the metrics follow (the view stays where it was while it can).
void HeaderEdited(Window1& w);

// The highest the worksheet can be scrolled: its end on the canvas's bottom edge (kTop when it
// fits).
int LowestFirstLine(const Window1& w);

// The scroll value (in the metrics' units: sums, or sums of compact rows), cut into the bar's
// range; the scroll handler runs when the value changes.
void SetScrollValue(Window1& w, double value);

// The first line's offset for a position of the scroll bar: the header at the top, the
// worksheet's end on the canvas's bottom edge at the bottom.
int FirstLineAt(const Window1& w, int position);

// Leaves in the model what a paint at the current offset leaves (row flags, end of the last row,
// column state), without painting.
void TakePaintState(const Window1& w);

}  // namespace previewmetrics
