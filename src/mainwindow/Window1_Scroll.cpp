// The preview's scroll bar: its value turns into the offset of the worksheet's first line.

#include <QCheckBox>
#include <QScrollBar>
#include <algorithm>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"

// A press on the bar: from now on every change of the value repaints at once, so that dragging
// shows the worksheet moving.
bool Window1::ScrollBar1_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  Module1::UdDisplay = 1;
  Module1::UdDisplay2 = 1;
  return false;
}

void Window1::ScrollBar1_ValueChanged() {
  using namespace Module1;
  const double v = ScrollBar1->value();
  // Adjusted2 is never 0 once a compact variant has run; before that the value is 0 as well.
  const double rows = CheckBox7->isChecked() || Adjusted2 <= 0 ? v : v / Adjusted2;
  yDocFirstLine = platform::ToInt(previewmetrics::kTop - rows * AveHeight);
  // The bar's range is fixed at 200 sums whatever the worksheet holds: past the worksheet's end
  // the preview would go blank, so the view stops with the end on the canvas's bottom edge.
  yDocFirstLine = std::max(yDocFirstLine, previewmetrics::LowestFirstLine(*this));
  if (yDocFirstLine < previewmetrics::kTop) ScrollBar1->setEnabled(true);
  if (UdDisplay == 1) {
    Canvas1->Refresh();
    if (UdDisplay2 == 0) UdDisplay = 0;
  } else {
    // The wheel and the keys move the bar without a press on it: the preview follows all the
    // same, once the running handler has ended (a command's own value changes repaint then too).
    Canvas1->Invalidate();
  }
}
