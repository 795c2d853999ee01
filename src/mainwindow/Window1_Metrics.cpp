// The preview's layout metrics. The content height y is the header plus every row: in the
// answer-space layout one row per sum (question, working space when shown, answer line and
// rule); in the compact layout the rows the preview's own column rule makes. A scroll value v
// stands for v sums scrolled away (v / Adjusted2 rows in the compact layout), AveHeight pixels
// each.
//
// Two guards hold everywhere: an average over no sums or no rows is taken over one (the
// worksheet then fits and nothing is scrolled), so no value is ever infinite or undefined; and
// a scroll value is cut into the bar's range before it is assigned.

#include "mainwindow/Window1_Metrics.h"

#include <QCheckBox>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "render/Preview.h"

namespace previewmetrics {

namespace {

using namespace Module1;

// What the last paint left, as TakeLastPaint found it.
struct PaintState {
  int lastLine = 0;  // yDocLastLine
  int rows = 0;      // rows of the compact layout
};
PaintState g_last;

int Sums() { return std::clamp(N, 0, kMaxSums); }

int CanvasHeight(const Window1& w) { return w.Canvas1->height(); }

bool AnswerSpaces(const Window1& w) { return w.CheckBox7->isChecked(); }

int AnswerRow(int i) { return QHeight1[i] + QHeight2[i] * DisplaySp + 10; }

// Answer-space height of sums 1 ... n.
int AnswerSpaceHeight(int n) {
  int h = 0;
  for (int i = 1; i <= n; ++i) h += AnswerRow(i);
  return h;
}

// Height of the last sum's row in the answer-space layout (the undo slot's when there is none).
int LastSumHeight() { return AnswerRow(std::clamp(N, 0, kSlots - 1)); }

// Factor height and rows of sums 1 ... n from the current row factors.
struct Rows {
  int height = 0;
  int count = 0;
};
Rows FactorRows(int n) {
  Rows r;
  for (int i = 1; i <= n; ++i) {
    if (QHFactor[i] != 1) continue;
    r.height += QHeight1[i] + 2;
    ++r.count;
  }
  return r;
}

// Pixels per scroll unit; over no unit the whole content counts as one.
double Average(double y, int count) { return y / std::max(count, 1); }
// Sums per compact row; 1 when no row is counted.
double SumsPerRow(int rows) { return rows > 0 ? double(Sums()) / rows : 1.0; }

int Value(const Window1& w) { return w.ScrollBar1->value(); }

// The compact layout's rows as the preview lays them out now.
Rows CompactRowsNow() {
  render::ComputeRowFactors(false);
  return FactorRows(Sums());
}

// The end of the last painted row as a paint at the current offset leaves it.
void PaintAtCurrentOffset(const Window1& w) { render::ComputeRowFactors(AnswerSpaces(w)); }

void Enable(Window1& w, bool on) { w.ScrollBar1->setEnabled(on); }

}  // namespace

int LowestFirstLine(const Window1& w) {
  const int rows = AnswerSpaces(w) ? AnswerSpaceHeight(Sums()) : CompactRowsNow().height;
  return std::min(kTop, CanvasHeight(w) - (kHeader + rows));
}

void SetScrollValue(Window1& w, double value) {
  QScrollBar* bar = w.ScrollBar1;
  const double v = std::isfinite(value) ? value : 0.0;
  bar->setValue(std::clamp(platform::ToInt(v), bar->minimum(), bar->maximum()));
}

void TakeLastPaint(const Window1& w) {
  const bool answer = AnswerSpaces(w);
  render::ComputeRowFactors(answer);
  g_last.lastLine = yDocLastLine;
  g_last.rows = answer ? 0 : FactorRows(Sums()).count;
}

// After sums were added or put back: the worksheet's end on the canvas's bottom edge, or, when
// it fits, the whole worksheet from its top (also when it fits exactly). The compact layout's
// rows are counted as the preview will lay them out, not by the factors of a paint that did not
// show the new or restored sums; lastRow gives vScroll from them.
template <class LastRow>
static void ShowEnd(Window1& w, LastRow lastRow) {
  const int n = Sums();
  const int H = CanvasHeight(w);
  double y = kHeader;
  double overflowValue = 0;
  if (AnswerSpaces(w)) {
    y += AnswerSpaceHeight(n);
    AveHeight = Average(y, n);
    vScroll = LastSumHeight();
    overflowValue = n - H / AveHeight + 1;
  } else {
    const Rows r = CompactRowsNow();
    y += r.height;
    AveHeight = Average(y, r.count);
    vScroll = lastRow(r, n);
    overflowValue = n - H / AveHeight;
    Adjusted2 = SumsPerRow(r.count);
  }
  if (y > H - kTop) {
    SetScrollValue(w, overflowValue);
    yDocFirstLine = platform::ToInt(H - y);
  } else {
    SetScrollValue(w, 0);
    yDocFirstLine = kTop;
  }
}

// A worksheet that fits is shown whole, from its top, with nothing to scroll.
static void ShowWhole(Window1& w) {
  yDocFirstLine = kTop;
  SetScrollValue(w, 0);
  Enable(w, false);
}

static void AfterAdd(Window1& w) {
  // The rows the press added since the last paint, each as tall as the last sum.
  ShowEnd(w, [](const Rows& r, int n) { return std::max(r.count - g_last.rows, 0) * QHeight1[n]; });
}

static void AfterDelete(Window1& w) {
  // The last paint showed the worksheet before the deletion (TakeLastPaint).
  const int n = Sums();
  const int H = CanvasHeight(w);
  const int lastLine = g_last.lastLine;
  if (AnswerSpaces(w)) {
    const double y = kHeader + AnswerSpaceHeight(n);
    AveHeight = Average(y, n);
    yDocFirstLine = platform::ToInt(H - y - 15);
    if (y > H - 63) {
      vScroll = LastSumHeight();
      if (y > H) {
        SetScrollValue(w, n - H / AveHeight + 1);
        yDocFirstLine = platform::ToInt(H - y - 15);
      } else if (H - vScroll - 15 <= lastLine) {
        SetScrollValue(w, Value(w) - 1);
        yDocFirstLine = platform::ToInt(H - y - QHeight1[n] - 15);
      } else {
        SetScrollValue(w, 1);
        yDocFirstLine = platform::ToInt(H - y - 15);
      }
      Enable(w, true);
    } else {
      yDocFirstLine = kTop;
      SetScrollValue(w, 0);
      Enable(w, false);
    }
    return;
  }
  // The factors are those of the last paint, where the last remaining sum may have stood beside
  // the deleted one: it is left out and its own height kept as a margin.
  const Rows r = FactorRows(std::max(n - 1, 0));
  const double y = kHeader + r.height;
  AveHeight = Average(y, r.count);
  if (y > H - 63 - QHeight1[n]) {
    vScroll = QHeight1[n] + QHeight2[n] * DisplaySp - 15;
    if (y > H)
      SetScrollValue(w, n - H / AveHeight + 1);
    else if (H - vScroll - 15 <= lastLine)
      SetScrollValue(w, Value(w) - 1);
    else
      SetScrollValue(w, 1);
    yDocFirstLine = platform::ToInt(H - y - QHeight1[n] - 15);
    Enable(w, true);
  } else {
    ShowWhole(w);
  }
  Adjusted2 = SumsPerRow(r.count);
}

static void AfterUndo(Window1& w) {
  // The height of the last row, the next placement's measure of what was last added.
  ShowEnd(w, [](const Rows&, int n) { return n > 0 ? QHeight1[n] + 2 : 0; });
}

static void AfterWorkingSpaceSwitch(Window1& w) {
  const int n = Sums();
  const int H = CanvasHeight(w);
  const double y = kHeader + AnswerSpaceHeight(n);
  AveHeight = Average(y, n);
  yDocFirstLine = platform::ToInt(H - y);
  if (y > H - kTop) {
    vScroll = LastSumHeight();
    if (y > H) {
      SetScrollValue(w, n - H / AveHeight + 1);
      yDocFirstLine = platform::ToInt(H - y);
    } else {
      const bool wasOne = Value(w) == 1;
      SetScrollValue(w, 1);
      if (wasOne) yDocFirstLine = platform::ToInt(H - y);
      // The worksheet's end on the canvas's bottom edge, from where a paint at this offset ends.
      PaintAtCurrentOffset(w);
      yDocFirstLine = yDocFirstLine - yDocLastLine + H;
    }
    Enable(w, true);
  } else {
    ShowWhole(w);
  }
}

static void AfterAnswerSpaceSwitch(Window1& w) {
  const int n = Sums();
  const int H = CanvasHeight(w);
  const Rows r = CompactRowsNow();
  const double y = kHeader + r.height;
  AveHeight = Average(y, r.count);
  yDocFirstLine = platform::ToInt(H - y);
  Adjusted2 = SumsPerRow(r.count);
  if (y > H - kTop) {
    SetScrollValue(w, Value(w) + 1);
    if (y > H) {
      SetScrollValue(w, n - H / AveHeight);
      yDocFirstLine = platform::ToInt(H - y);
    } else {
      PaintAtCurrentOffset(w);
      if (H - vScroll <= yDocLastLine) {
        SetScrollValue(w, Value(w) + 1);
        // A last row left open is not in yDocLastLine.
        yDocFirstLine = yDocFirstLine - yDocLastLine + H - (ColNum == 2 ? QHeight1[n] : 0);
      } else {
        SetScrollValue(w, 1);
        yDocFirstLine = platform::ToInt(H - y);
      }
    }
    Enable(w, true);
  } else {
    ShowWhole(w);
  }
}

static void AfterSumChanged(Window1& w) {
  const int n = Sums();
  const int H = CanvasHeight(w);
  double y = kHeader;
  double perRow = 1;
  if (AnswerSpaces(w)) {
    y += AnswerSpaceHeight(n);
    AveHeight = Average(y, n);
  } else {
    const Rows r = CompactRowsNow();
    y += r.height;
    AveHeight = Average(y, r.count);
    Adjusted2 = SumsPerRow(r.count);
    perRow = Adjusted2;
  }
  if (y <= H - kTop) {
    ShowWhole(w);
    return;
  }
  // Keep the view, but never past the worksheet's end nor above its top.
  const int keep = std::clamp(yDocFirstLine, std::min(platform::ToInt(H - y), kTop), kTop);
  SetScrollValue(w, std::round((kTop - keep) / AveHeight * perRow));
  yDocFirstLine = keep;
  Enable(w, true);
}

void UpdatePreviewMetrics(Window1& w, Caller caller) {
  switch (caller) {
    case Caller::Add:
      AfterAdd(w);
      break;
    case Caller::Delete:
      AfterDelete(w);
      break;
    case Caller::Undo:
      AfterUndo(w);
      break;
    case Caller::CheckBox6:
      AfterWorkingSpaceSwitch(w);
      break;
    case Caller::CheckBox7:
      AfterAnswerSpaceSwitch(w);
      break;
    case Caller::SumChanged:
      AfterSumChanged(w);
      break;
  }
}

}  // namespace previewmetrics
