// Delete Last Sum: the last sum goes into the undo slot, its marks become the marks of the next
// sum, and the window follows the shorter worksheet.

#include <QComboBox>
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
#include "platform/Text.h"

void Window1::DeleteButton_Action() {
  using namespace Module1;
  if (N < 1 || N > kMaxSums) return;  // the button is disabled on an empty worksheet
  previewmetrics::TakeLastPaint(*this);

  NrToSend = N;
  NrToReceive = 0;
  DataReplace();
  UndMenuActive = 2;
  NumToClean = N;
  ClearArrayN();
  // The working space of the sum that becomes the last (the deleted one's when none is left),
  // as one of the menu's rows.
  const int lines = std::clamp(platform::ToInt(QHeight2[N - 1] / 24.0), 0, 15);
  commands::SetRow(*this, PopupMenu3, lines, &Window1::PopupMenu3_Change);
  QHFactor[N] = 0;
  // The marks that were pending are dropped: the deleted sum's marks, left in its slot by the
  // clearing, are the next sum's.
  Marks[N + 1] = 0;
  MarksIndi[N + 1] = QString();
  N = N - 1;

  if (N == 0) {
    DeleteButton->setEnabled(false);
    yDocFirstLine = previewmetrics::kTop;
    previewmetrics::SetScrollValue(*this, 0);
    PrintButton->setEnabled(false);
  }
  ScrollBar1->setEnabled(false);
  previewmetrics::UpdatePreviewMetrics(*this, previewmetrics::Caller::Delete);
  SetTextColor(RorWStaticText, QColor(kBlack));
  if (EditField4->text() == QStringLiteral("0")) {
    EditField4->setText(QStringLiteral("1"));
    commands::CaretToEnd(EditField4);
  }

  // A panel showing the deleted sum (or a later one) closes.
  if (N < platform::CDbl(EditField1->text())) {
    EditField1->setText(QString());
    EditField2->setText(QString());
    EditField3->setText(QString());
    EditField2->setEnabled(false);
    EditField3->setEnabled(false);
    EditButton->setEnabled(false);
  }
  EditField1->setEnabled(N != 0);

  RorWStaticText->setText(commands::TypeSelected(*this)
                              ? commands::GuidanceText(*this)
                              : QStringLiteral("Click a button to select the type of sums."));
  EditField4->setEnabled(true);
  TextHasChanged = true;
  Canvas1->Invalidate();
  UdDisplay = 0;

  // The deleted sum's marks, bare, in the marks field; its handler makes them the pending marks.
  QString marks = MarksIndi[N + 1];
  marks = platform::ReplaceAll(marks, QStringLiteral("["), QString());
  marks = platform::ReplaceAll(marks, QStringLiteral("]"), QString());
  commands::SetFieldText(*this, MarksField, marks, &Window1::MarksField_TextChange);
  commands::CaretToEnd(MarksField);
}
