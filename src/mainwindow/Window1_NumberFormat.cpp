// The number-format options: the separator box sets the separator between groups of three
// digits, the two format buttons whether decimals are grouped with it too, and the sample shows
// the choice on 1234.56789. The values are in force whether the controls are shown or not.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Desktop.h"
#include "platform/Text.h"

namespace {

// A separator may be neither the decimal separator nor a digit or run of digits. An empty box
// is no digit: it means no grouping, as "(None)" does.
bool Refused(const QString& text) {
  if (text.isEmpty()) return false;
  return text == Module1::DecPt || platform::InStr("1234567890", text) != 0;
}

}  // namespace

void Window1::WriteFormatSample() {
  StaticText31->setText("1" + Module1::TSep + "234" + Module1::DecPt + "567" + Module1::TSepDec +
                        "89");
}

// Both of the box's events run this one handling, which never starts again while it runs (its
// own cut of a two-character text changes the box's text).
void Window1::SeparatorHandling() {
  if (inSeparatorHandling_) return;
  inSeparatorHandling_ = true;
  QString text = ComboBox2->currentText();
  if (Refused(text)) {
    platform::desktop().Beep();
    inSeparatorHandling_ = false;
    return;
  }
  if (platform::Len(text) == 2) {
    // Only the first character is kept, so it is the one tested: "21" must not make the digit
    // 2 the separator, nor ".x" the decimal separator.
    const QString kept = platform::Left(text, 1);
    if (Refused(kept)) {
      platform::desktop().Beep();
      inSeparatorHandling_ = false;
      return;
    }
    ComboBox2->setEditText(kept);
  }
  text = ComboBox2->currentText();
  if (text == "(Space)")
    Module1::TSep = " ";
  else if (text == "(None)")
    Module1::TSep = QString();
  else
    Module1::TSep = text;
  if (FmButton1->isChecked()) Module1::TSepDec = Module1::TSep;
  if (FmButton2->isChecked()) Module1::TSepDec = QString();
  WriteFormatSample();
  inSeparatorHandling_ = false;
}

void Window1::ComboBox2_Change() { SeparatorHandling(); }
void Window1::ComboBox2_TextChanged() { SeparatorHandling(); }

void Window1::FmButton1_Action() {
  Module1::TSepDec = Module1::TSep;
  WriteFormatSample();
}

void Window1::FmButton2_Action() {
  Module1::TSepDec = QString();
  WriteFormatSample();
}

void Window1::StaticText31_Open() {
  if (FmButton1->isChecked()) Module1::TSepDec = Module1::TSep;
  if (FmButton2->isChecked()) Module1::TSepDec = QString();
  WriteFormatSample();
}
