// Undo: one level, of the last Add, Delete Last Sum or replacement.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"

namespace commands {

namespace {
int g_replaced = 0;  // the number of the sum the last replacement replaced
}

void RecordReplacement(int sumNumber) { g_replaced = sumNumber; }
int ReplacedSumNumber() { return g_replaced; }

void SumChangedInPlace(Window1& w) {
  previewmetrics::UpdatePreviewMetrics(w, previewmetrics::Caller::SumChanged);
}

namespace {

bool UndoReplacement(Window1& w) {
  using namespace Module1;
  const int nr = ReplacedSumNumber();
  if (nr < 1 || nr > N) return false;  // no sum of this worksheet was replaced
  NrToSend = 0;
  NrToReceive = nr;
  DataReplace();
  // The restored sum may be taller or shorter than its replacement.
  previewmetrics::UpdatePreviewMetrics(w, previewmetrics::Caller::SumChanged);
  return true;
}

bool UndoDeletion(Window1& w) {
  using namespace Module1;
  if (N >= kMaxSums) return false;
  N = N + 1;
  NrToSend = 0;
  NrToReceive = N;
  DataReplace();
  if (N == kMaxSums) {
    commands::SetFieldText(w, w.EditField4, QStringLiteral("0"), &Window1::EditField4_TextChange);
    commands::CaretToEnd(w.EditField4);
    Window1::SetTextColor(w.RorWStaticText, QColor(Window1::kRed));
    w.RorWStaticText->setText(
        QStringLiteral("You have reached the maximum number of sums for the worksheet."));
  } else if (NrOfQuestions > kMaxSums - N) {
    NrOfQuestions = kMaxSums - N;
    commands::SetFieldText(w, w.EditField4, platform::Str(NrOfQuestions),
                           &Window1::EditField4_TextChange);
    commands::CaretToEnd(w.EditField4);
  }
  previewmetrics::UpdatePreviewMetrics(w, previewmetrics::Caller::Undo);
  return true;
}

bool UndoAdd(Window1& w) {
  using namespace Module1;
  for (int k = std::min(N, kMaxSums); k >= std::max(KeepStartNr, 1); --k) {
    NumToClean = k;
    ClearArrayN();
    N = N - 1;
  }
  commands::SetFieldText(w, w.EditField4, platform::Str(PreviousNoQ),
                         &Window1::EditField4_TextChange);
  commands::CaretToEnd(w.EditField4);
  // After the field's handler: the count of the press stands (it fitted when the press began).
  NrOfQuestions = std::clamp(PreviousNoQ, 1, std::max(kMaxSums - N, 1));
  Window1::SetTextColor(w.RorWStaticText, QColor(Window1::kBlack));
  w.RorWStaticText->setText(GuidanceText(w));
  previewmetrics::UpdatePreviewMetrics(w, previewmetrics::Caller::Undo);
  return true;
}

}  // namespace

void UndoLastOperation(Window1& w) {
  using namespace Module1;
  bool undone = false;
  const int state = UndMenuActive;
  switch (state) {
    case 1:
      undone = UndoReplacement(w);
      break;
    case 2:
      undone = UndoDeletion(w);
      break;
    case 3:
      undone = UndoAdd(w);
      break;
    default:
      return;
  }
  UndMenuActive = 0;
  if (!undone) return;

  w.Canvas1->Invalidate();
  // After a replacement the metrics have decided it: a worksheet shown from its top may still
  // be taller than the canvas.
  if (state != 1) w.ScrollBar1->setEnabled(yDocFirstLine < previewmetrics::kTop);
  w.DeleteButton->setEnabled(N != 0);
  w.PrintButton->setEnabled(N > 0);
  TextHasChanged = true;
  // The next sum takes the marks the marks field shows, as after any other command.
  w.MarksField_TextChange();
  // A panel showing a sum that is gone closes, so that Confirm Edit never writes past the last
  // sum.
  if (QNo > N || platform::CDbl(w.EditField1->text()) > N)
    commands::SetFieldText(w, w.EditField1, QString(), &Window1::EditField1_TextChange);
  w.EditField1->setEnabled(N > 0);
}

}  // namespace commands

void Window1::UndoLastOperation() { commands::UndoLastOperation(*this); }
