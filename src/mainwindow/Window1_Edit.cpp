// The edit panel: one sum's working space and marks, changed after it was made.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Desktop.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace {

constexpr int kMostLines = 15;

// Pasted text is not filtered by the keys: a question number keeps its digits only.
void KeepDigits(QLineEdit* field) {
  const QString digits = commands::DigitsOnly(field->text());
  if (digits != field->text()) field->setText(digits);
}

// A working space is a whole number of lines, 0 ... 15; a pasted text that is none becomes the
// whole lines it reads as, at least 0 (above 15 beeps, as typing does).
bool KeepLines(QLineEdit* field) {
  const QString text = field->text();
  if (commands::DigitsOnly(text) == text) return false;
  const int lines = std::max(platform::ToInt(platform::CDbl(text)), 0);
  field->setText(platform::Str(lines));
  return true;
}

void ClosePanel(Window1& w) {
  Module1::QNo = 0;
  w.EditField1->setText(QString());
  w.EditField2->setText(QString());
  w.EditField3->setText(QString());
  w.EditField2->setEnabled(false);
  w.EditField3->setEnabled(false);
  w.EditButton->setEnabled(false);
}

}  // namespace

bool commands::DigitKeyFilter(const QString& key) {
  if (key.size() != 1) return true;
  const int code = key[0].unicode();
  if (key[0] >= '0' && key[0] <= '9') return false;
  return !(code == 8 || code == 9 || code == 28 || code == 29 || code == 127);
}

bool Window1::EditField1_KeyDown(const QString& Key) { return commands::DigitKeyFilter(Key); }
bool Window1::EditField2_KeyDown(const QString& Key) { return commands::DigitKeyFilter(Key); }

void Window1::EditField1_TextChange() {
  using namespace Module1;
  KeepDigits(EditField1);
  QNo = platform::ToInt(platform::CDbl(EditField1->text()));
  if (QNo >= 1 && QNo <= N) {
    EditField2->setEnabled(true);
    EditField3->setEnabled(true);
    // Setting the two texts runs their handlers, which enable Confirm Edit.
    commands::SetFieldText(*this, EditField2, platform::CStr(QHeight2[QNo] / 24.0),
                           &Window1::EditField2_TextChange);
    QString marks = platform::ReplaceAll(MarksIndi[QNo], QStringLiteral("["), QString());
    marks = platform::ReplaceAll(marks, QStringLiteral("]"), QString());
    commands::SetFieldText(*this, EditField3, marks, &Window1::EditField3_TextChange);
  } else {
    // The button last: emptying the fields runs the handlers that enable it.
    ClosePanel(*this);
  }
}

void Window1::EditField2_TextChange() {
  EditButton->setEnabled(true);
  const bool pasted = KeepLines(EditField2);
  if (platform::CDbl(EditField2->text()) > kMostLines) {
    platform::desktop().Beep();
    EditField2->setText(platform::Str(kMostLines));
    commands::CaretToEnd(EditField2);
  } else if (pasted) {
    commands::CaretToEnd(EditField2);
  }
}

void Window1::EditField3_TextChange() {
  commands::DropLeadingBlanks(EditField3);
  EditButton->setEnabled(true);
}

void Window1::EditButton_Action() {
  using namespace Module1;
  // The panel writes only to a sum of the worksheet: a number left over from an earlier
  // worksheet closes the panel instead.
  if (QNo < 1 || QNo > N) {
    platform::desktop().Beep();
    ClosePanel(*this);
    return;
  }
  WkSpace = std::clamp(platform::ToInt(platform::CDbl(EditField2->text())), 0, kMostLines);
  QHeight2[QNo] = WkSpace * 24;
  DisplaySp = CheckBox6->isChecked() ? 1 : 0;
  commands::StoreMarks(QNo, commands::ReadMarks(EditField3->text()));
  TextHasChanged = true;
  Canvas1->Invalidate();
  // The working space changed the sum's height: every sum stays within reach of the scroll bar.
  previewmetrics::UpdatePreviewMetrics(*this, previewmetrics::Caller::SumChanged);
  EditField2->setEnabled(false);
  EditField3->setEnabled(false);
  EditField1->setText(QString());
  EditField2->setText(QString());
  EditField3->setText(QString());
  QNo = 0;
  UndMenuActive = 0;
  EditButton->setEnabled(false);
  EditField4->setFocus();
  commands::CaretToEnd(EditField4);
}
