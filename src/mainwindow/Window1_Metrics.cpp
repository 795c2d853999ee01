// The preview's layout metrics. The content height y is the header plus every row: in the
// answer-space layout one row per sum (question, working space when shown, answer line and
// rule); in the compact layout the rows the preview's own column rule makes. A scroll value v
// stands for v sums scrolled away (v / Adjusted2 rows in the compact layout), AveHeight pixels
// each.
//
// Two guards hold everywhere: an average over no sums or no rows is taken over one (the
// worksheet then fits and nothing is scrolled), so no value is ever infinite or undefined; and
// a scroll value is cut into the bar's range before it is assigned.
//
// Whatever a command leaves, the bar then fits the view: its range ends where the worksheet's
// end reaches the canvas's bottom edge, the thumb stands where the view is (at the top exactly
// when the header shows), a page step moves less than the canvas's height, and a step is never
// taller than half the canvas (a sum taller than that is scrolled in parts). So the thumb at the
// top shows the header, the thumb at the bottom the last sum, and paging never skips a sum.

#include "mainwindow/Window1_Metrics.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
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

// How the bar's positions stand for the metrics' scroll units (a sum, or a sum's share of a
// compact row): unitsPerSum positions to a unit, more than one when a unit would be too tall a
// step for the canvas.
int g_unitsPerSum = 1;

// The header's height the metrics last laid the worksheet out under.
int g_header = render::kHeaderHeight;

// A page step keeps this much of the page before it in view.
constexpr int kKeptInView = 24;

int Sums() { return std::clamp(N, 0, kMaxSums); }

int CanvasHeight(const Window1& w) { return w.Canvas1->height(); }

bool AnswerSpaces(const Window1& w) { return w.CheckBox7->isChecked(); }

// The header's height as the next paint draws it: the instructions as the field holds them.
int Header(const Window1& w) {
  return render::PreviewHeaderHeight(platform::Trim(w.InstrField->text()), w.Canvas1->width());
}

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

// The bar's value in scroll units.
double Value(const Window1& w) { return double(w.ScrollBar1->value()) / g_unitsPerSum; }

// The compact layout's rows as the preview lays them out now.
Rows CompactRowsNow(const Window1& w) {
  render::ComputeRowFactors(false, Header(w));
  return FactorRows(Sums());
}

// The end of the last painted row as a paint at the current offset leaves it.
void PaintAtCurrentOffset(const Window1& w) {
  render::ComputeRowFactors(AnswerSpaces(w), Header(w));
}

// Pixels the view moves per scroll unit, as the scroll handler turns a value into an offset.
double UnitPixels(const Window1& w) {
  const double perRow = AnswerSpaces(w) || Adjusted2 <= 0 ? 1.0 : Adjusted2;
  const double px = AveHeight / perRow;
  return std::isfinite(px) && px > 0 ? px : 1.0;
}

void Enable(Window1& w, bool on) { w.ScrollBar1->setEnabled(on); }

}  // namespace

int LowestFirstLine(const Window1& w) {
  const int rows = AnswerSpaces(w) ? AnswerSpaceHeight(Sums()) : CompactRowsNow(w).height;
  return std::min(kTop, CanvasHeight(w) - (Header(w) + rows));
}

void SetScrollValue(Window1& w, double value) {
  QScrollBar* bar = w.ScrollBar1;
  const double v = std::isfinite(value) ? value : 0.0;
  const double position = double(platform::ToInt(v)) * g_unitsPerSum;
  bar->setValue(int(std::clamp(position, double(bar->minimum()), double(bar->maximum()))));
}

int FirstLineAt(const Window1& w, int position) {
  const QScrollBar* bar = w.ScrollBar1;
  if (position <= bar->minimum()) return kTop;  // the thumb at the top: the header
  const int lowest = LowestFirstLine(w);
  if (position >= bar->maximum()) return lowest;  // at the bottom: the worksheet's end
  const double units = double(position) / g_unitsPerSum;
  const int y = platform::ToInt(kTop - units * UnitPixels(w));
  // Never past the worksheet's end: the view stops with it on the canvas's bottom edge.
  return std::clamp(y, lowest, kTop);
}

void TakePaintState(const Window1& w) { PaintAtCurrentOffset(w); }

void TakeLastPaint(const Window1& w) {
  const bool answer = AnswerSpaces(w);
  render::ComputeRowFactors(answer, Header(w));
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
  double y = Header(w);
  double overflowValue = 0;
  if (AnswerSpaces(w)) {
    y += AnswerSpaceHeight(n);
    AveHeight = Average(y, n);
    vScroll = LastSumHeight();
    overflowValue = n - H / AveHeight + 1;
  } else {
    const Rows r = CompactRowsNow(w);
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
    const double y = Header(w) + AnswerSpaceHeight(n);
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
  const double y = Header(w) + r.height;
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
  const double y = Header(w) + AnswerSpaceHeight(n);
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
  const Rows r = CompactRowsNow(w);
  const double y = Header(w) + r.height;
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
  double y = Header(w);
  double perRow = 1;
  if (AnswerSpaces(w)) {
    y += AnswerSpaceHeight(n);
    AveHeight = Average(y, n);
  } else {
    const Rows r = CompactRowsNow(w);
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

// Before a variant assigns its values: a range that cuts none of them (the one of the last
// layout may be too short for the new worksheet).
static void OpenRange(Window1& w) { w.ScrollBar1->setRange(0, (kMaxSums + 1) * g_unitsPerSum); }

// After it: the bar fits the view the variant chose, which stays as it is.
static void FitRange(Window1& w) {
  QScrollBar* bar = w.ScrollBar1;
  const int lowest = LowestFirstLine(w);
  if (lowest >= kTop) {
    // Everything fits: shown whole from the top, nothing to scroll.
    yDocFirstLine = kTop;
    const QSignalBlocker quiet(bar);
    bar->setRange(0, 0);
    bar->setValue(0);
    Enable(w, false);
    return;
  }
  const double view = std::max(CanvasHeight(w) - kKeptInView, 2);
  const double unit = UnitPixels(w);
  const int oldUnits = g_unitsPerSum;
  g_unitsPerSum = int(std::clamp(std::ceil(2 * unit / view), 1.0, 1000.0));
  const double step = unit / g_unitsPerSum;  // pixels per position of the bar
  const int maximum = int(std::ceil((kTop - lowest) / step));
  const int page = std::max(1, int(std::floor(view / step)) - 1);

  // The thumb where the view is: at the top exactly when the header shows, at the bottom only
  // when the end does, and otherwise within a step of the view's own position, so that the
  // first step from it moves no further than any other.
  const double here = (kTop - yDocFirstLine) / step;
  int value = int(std::lround(double(bar->value()) * g_unitsPerSum / oldUnits));
  if (yDocFirstLine >= kTop) {
    value = 0;
  } else if (value <= 0 || std::abs(value - here) > 1 ||
             (value >= maximum && yDocFirstLine > lowest)) {
    value = int(std::clamp(std::lround(here), 1L, long(maximum)));
    if (value == maximum && yDocFirstLine > lowest && maximum > 1) value = maximum - 1;
  }
  const QSignalBlocker quiet(bar);  // the view stays where the command put it
  bar->setRange(0, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(page);
  bar->setValue(std::clamp(value, 0, maximum));
  Enable(w, true);
}

void UpdatePreviewMetrics(Window1& w, Caller caller) {
  g_header = Header(w);
  OpenRange(w);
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
  FitRange(w);
}

void HeaderEdited(Window1& w) {
  if (Header(w) != g_header) UpdatePreviewMetrics(w, Caller::SumChanged);
}

}  // namespace previewmetrics
