// The steps the worksheet commands share.

#include "mainwindow/Window1_Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/Window1.h"
#include "model/Document.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace commands {

void SetFieldText(Window1& w, QLineEdit* field, const QString& text, Handler handler) {
  // The handler passed must be the one that the field's own change runs, so that both branches do
  // the same work.
  if (field->text() == text)
    (w.*handler)();
  else
    field->setText(text);
}

void SetRow(Window1& w, QComboBox* menu, int row, Handler handler) {
  if (menu->currentIndex() == row)
    (w.*handler)();
  else
    menu->setCurrentIndex(row);
}

void SetTicked(Window1& w, QCheckBox* box, bool ticked, Handler handler) {
  if (box->isChecked() == ticked)
    (w.*handler)();
  else
    box->setChecked(ticked);
}

void CaretToEnd(QLineEdit* field) { field->setCursorPosition(int(field->text().size())); }

double ReadMarksNumber(const QString& text) {
  QString number = text;
  // Leading blanks are passed over first because DecPt may itself be a blank: " 5" would otherwise
  // become ".5".
  qsizetype i = 0;
  while (i < number.size() && (number[i] == u' ' || number[i] == u'\t')) ++i;
  // Only the first separator is rewritten, so "1,234.5" becomes "1.234.5" and counts as 1.234.
  for (; i < number.size(); ++i) {
    const QChar c = number[i];
    if (c == u'.' || c == u',' || Module1::DecPt == QString(c)) {
      number[i] = u'.';
      break;
    }
  }
  // "." as the point and no grouping: a second separator ends the number.
  return platform::Val(number);
}

MarksValue ReadMarks(const QString& text) {
  MarksValue m;
  if (text.isEmpty() || text == QStringLiteral(" ")) return m;
  const QString trimmed = platform::RTrim(text);
  const double value = ReadMarksNumber(trimmed);
  // Beyond the largest marks a sum may carry, a value counts as no marks (code can set one).
  if (!(value > 0) || !Module1::IsStorableMarks(value)) return m;
  m.given = true;
  // The label keeps the separator as typed: "2,5 " gives the label "[2,5]" and the value 2.5.
  m.label = QStringLiteral("[") + trimmed + QStringLiteral("]");
  m.value = value;
  return m;
}

double ReadMaxMarks(const QString& text) {
  const double value = ReadMarksNumber(text);
  return value > 0 && Module1::IsStorableMarks(value) ? value : 0.0;
}

void StoreMarks(int slot, const MarksValue& marks) {
  // The bound is the slot count, not N, because Add also stores pending marks in slot N + 1. Marks
  // that were not given carry an empty label and 0, which clears the slot.
  if (slot < 0 || slot >= Module1::kSlots) return;
  Module1::MarksIndi[slot] = marks.label;
  Module1::Marks[slot] = marks.value;
}

QString GuidanceText(const Window1& w) {
  // The caption is read at the time of the call, so a switch between "Add New Sum" and "Add New
  // Sums" must be made on the button first.
  return QStringLiteral("Select suitable working space, then click '") + w.AddButton->text() +
         QStringLiteral("'.");
}

bool TypeSelected(const Window1& w) {
  for (const QRadioButton* b :
       {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4, w.RadioButton5})
    if (b->isChecked()) return true;
  return false;
}

QString DigitsOnly(const QString& text) {
  QString digits;
  // Only the digits 0 to 9 count, not those of other scripts: "1a2" gives "12", and text without
  // digits gives an empty string.
  for (const QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  return digits;
}

}  // namespace commands
