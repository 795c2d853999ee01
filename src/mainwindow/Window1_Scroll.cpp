// The preview's scroll bar: its value turns into the offset of the worksheet's first line.

#include <QScrollBar>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/Module1.h"
#include "platform/Canvas.h"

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
  yDocFirstLine = previewmetrics::FirstLineAt(*this, ScrollBar1->value());
  if (yDocFirstLine < previewmetrics::kTop) ScrollBar1->setEnabled(true);
  if (UdDisplay == 1) {
    // A repaint at once: what it leaves (row flags, the end of the last row) is there for the
    // steps of a command that follow, and the picture comes in the one paint after the running
    // handler, with the others it asked for.
    previewmetrics::TakePaintState(*this);
    if (UdDisplay2 == 0) UdDisplay = 0;
  }
  // The wheel and the keys move the bar without a press on it: the preview follows all the same.
  Canvas1->Invalidate();
}
