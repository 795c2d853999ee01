// The marks field (marks of each sum added from now on), the maximum-marks field, and the key
// filter they share with the edit panel's marks field.

#include <QLineEdit>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/Document.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace {

bool IsDigit(const QString& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

// The end of the text (and its start) is no character: it is neither a number character nor a
// blank, whatever an empty text would match.
bool IsNumberChar(const QString& c) { return IsDigit(c) || (!c.isEmpty() && c == Module1::DecPt); }

bool IsEditingKey(const QString& key) {
  if (key.size() != 1) return false;
  const int code = key[0].unicode();
  return code == 8 || code == 9 || code == 28 || code == 29 || code == 127;
}

}  // namespace

namespace commands {

// The caret position is where typing goes: the start of the selection when text is selected.
bool MarksKeyFilter(const QLineEdit* field, const QString& key) {
  const QString text = field->text();
  const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  const QString before = caret >= 1 && caret <= text.size() ? text.mid(caret - 1, 1) : QString();
  const QString after = caret >= 0 && caret < text.size() ? text.mid(caret, 1) : QString();
  const QString& dec = Module1::DecPt;
  const QString blank = QStringLiteral(" ");
  const bool decIsBlank = dec == blank;

  if (IsEditingKey(key)) return false;
  // Marks beyond the largest a sum may carry are refused as they are typed ("1e37"): their total
  // might not fit a document.
  {
    const int start = field->hasSelectedText() ? field->selectionStart() : caret;
    const int length = field->hasSelectedText() ? int(field->selectedText().size()) : 0;
    const QString after = QString(text).replace(start, length, key);
    if (!Module1::IsStorableMarks(commands::ReadMarksNumber(after))) return true;
  }
  if (key == dec && (before == dec || after == dec)) return true;
  if (key == blank && !decIsBlank && IsNumberChar(before) && IsNumberChar(after)) return true;
  if (key == blank && (before == blank || after == blank)) return true;
  if (!decIsBlank && IsDigit(key) && (before == blank || after == blank)) return true;
  if (!IsNumberChar(key) && caret == 0) return true;
  return false;
}

void DropLeadingBlanks(QLineEdit* field) {
  if (Module1::DecPt == QStringLiteral(" ")) return;
  QString text = field->text();
  while (text.startsWith(QLatin1Char(' '))) text = platform::Mid(text, 2);
  if (text != field->text()) field->setText(text);
}

}  // namespace commands

bool Window1::MarksField_KeyDown(const QString& Key) {
  return commands::MarksKeyFilter(MarksField, Key);
}
bool Window1::MxMkField_KeyDown(const QString& Key) {
  return commands::MarksKeyFilter(MxMkField, Key);
}
bool Window1::EditField3_KeyDown(const QString& Key) {
  return commands::MarksKeyFilter(EditField3, Key);
}

void Window1::MarksField_TextChange() {
  using namespace Module1;
  commands::DropLeadingBlanks(MarksField);
  const commands::MarksValue marks = commands::ReadMarks(MarksField->text());
  // The pending slot: the marks of the next sum added. At 200 sums no sum follows; the slot
  // keeps what it holds.
  if (marks.given)
    commands::StoreMarks(N + 1, marks);
  else if (N < kMaxSums)
    commands::StoreMarks(N + 1, marks);
}

void Window1::MxMkField_TextChange() {
  using namespace Module1;
  if (MxMarks > 0 && (MxMarks < TotalMarks || TotalMarks == 0)) TotalMarks = MxMarks;
  TextHasChanged = true;
  // The repaint takes the new maximum and totals the marks afresh.
  Canvas1->Invalidate();
}
