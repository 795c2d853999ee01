#pragma once
// The worksheet preview: the header, the marks total and notes, and every sum laid out in the
// answer-space layout (one sum per row with its answer line) or the compact two-column layout,
// shifted by the scroll position Module1::yDocFirstLine.
//
// What others read after a paint (the total marks, the row factors QHFactor, the row state
// yDocLastLine / ColNum / ColPosition) is computed by functions that the paint calls and that
// saving, printing and the scroll metrics can call themselves, so nothing depends on a paint
// having happened.

#include <QString>
#include <climits>

#include "platform/Graphics.h"

namespace render {

inline constexpr int kHeaderTop = 48;     // yDocFirstLine of an unscrolled preview
inline constexpr int kHeaderHeight = 92;  // the first row starts this far below the school line
                                          // when the instructions take one line

// --- Marks ---
struct MarksSummary {
  double total = 0;       // the sums' marks added up (uncapped)
  int unmarked = 0;       // sums whose marks are 0
  int firstUnmarked = 0;  // the lowest-numbered of them
  double capped = 0;      // the worksheet's total after the maximum-marks cap
  QString note;           // the red note beside the preview, "" for none
  QString totalLabel;     // "Total N Marks", "" when the sums carry no marks
};
// From Module1::N, Marks and MxMarks (the maximum as last copied from its field).
MarksSummary SummarizeMarks();
// Writes Module1::TotalMarks (the capped total) and returns the summary.
MarksSummary UpdateTotalMarks();

// The instruction line: the instructions followed by " (Total: n Sum)" or " (Total: n Sums)".
QString InstructionLine(const QString& instructions);
QString InstructionLine();  // of Module1::Instructions

// The header's height on a canvas of the given width: 92 pixels, and the instruction line's
// further lines when it wraps.
int PreviewHeaderHeight(const QString& instructions, int canvasWidth);

// --- Layout ---
// The width of sum k as the column decision sees it (Times 12, whole pixels). An indices sum is
// measured (and its width kept in A1d) only when measureIndices is set and it has no width yet.
int MeasureSumWidth(platform::Graphics& g, int k, bool measureIndices);
int MeasureSumWidth(int k, bool measureIndices);  // on a measuring surface

// The column decision for sum i (width w) after sum i - 1 (width wPrev): sets ColPosition and
// may close the row of sum i - 1. Works on Module1::ColNum, ColPosition, yDocLastLine, QHFactor.
void PlaceSumColumn(int i, int w, int wPrev);
// The row bookkeeping after sum i has been drawn.
void AdvanceSumRow(int i);

// The preview's layout without drawing: leaves QHFactor, yDocLastLine, ColNum and ColPosition
// (and the widths of indices sums in A1d) exactly as a paint at the current yDocFirstLine would,
// under a header of the given height (by default that of Module1::Instructions).
void ComputeRowFactors(bool answerSpaces, int headerHeight);
void ComputeRowFactors(bool answerSpaces);

// --- The paint ---
struct PreviewInput {
  int canvasWidth = 580;
  int canvasHeight = 327;
  // The canvas rows that must be drawn: what lies wholly outside them is laid out but not drawn.
  int drawFrom = INT_MIN;
  int drawTo = INT_MAX;
  bool answerSpaces = true;   // "Provide Answer Spaces" ticked
  bool typeSelected = false;  // one of the first four type-of-sum buttons is selected
  QString shownNote;          // the note beside the preview before this paint
};

enum class AddControls { Unchanged, Enable, Disable };

struct PreviewResult {
  QString note;                      // the red note beside the preview ("" empties it)
  QString maxMarksText;              // "Total N Marks" or ""
  bool focusQuestionNumber = false;  // a new note appeared: move the focus to the edit panel once
  AddControls addControls = AddControls::Unchanged;  // Add button and sums-per-press field
};

// Paints the preview from the model: every sum is laid out (the layout is kept between paints,
// see PreviewLayout.h) and the header and the sums that meet the rows drawFrom ... drawTo are
// drawn. The caller copies the header fields into the model first (CopyHeaderFields) and
// applies the result to its controls.
void PaintPreview(platform::Graphics& g, const PreviewInput& in, PreviewResult& out);

}  // namespace render
