// The hidden "Replace" button, which only the replace window presses: it makes that window's
// candidate sum.

#include <QComboBox>

#include "generators/Redraw.h"
#include "generators/Topics.h"
#include "mainwindow/Window1.h"
#include "model/ModelOps.h"
#include "model/Module1.h"

// One sum of the selected topic and type in the slot after the last sum, as Add makes a sum but
// without changing the worksheet: no marks are read or written (the slot keeps its pending
// marks), the undo state, the preview and its metrics stay as they are. N is raised only around
// the generator's call, so that the generator writes that slot and compares it with every sum of
// the worksheet, while everything else goes on counting the worksheet's own sums. The caller
// empties the slot first and reads generators::LastSumResult() afterwards; a draw that made no
// sum leaves nothing in the slot.
void Window1::PushButton1_Action() {
  using namespace Module1;
  const int slot = N + 1;
  if (N < 0 || slot >= kSlots) return;
  A = 0;
  B = 0;
  C = 0;
  const int topic = PopupMenu1->currentIndex();
  if (topic >= 1 && topic <= generators::kTopicCount) Topic[slot] = topic;
  FillSumOptions();
  N = slot;
  const generators::SumResult result = generators::MakeSum(topic);
  N = slot - 1;
  if (result != generators::SumResult::Made) {
    NumToClean = slot;
    ClearArrayN();
    return;
  }
  if (Topic[slot] == 6) {
    QHeight1[slot] = 34;
  } else if (Topic[slot] < 19) {
    QHeight1[slot] = 22;
  }  // a word problem keeps the height its generator measured
  QHeight2[slot] = WkSpace * 24;
}
