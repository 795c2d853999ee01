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

// The separator a text of the box gives: one blank for "(Space)", none for "(None)", otherwise
// the text itself.
QString SeparatorOf(const QString& text) {
  if (text == "(Space)") return " ";
  if (text == "(None)") return QString();
  return text;
}

// A separator stands between the digits of generated numbers, so it may hold no digit (nor any
// other number character) and not the decimal separator: "197000409" grouped with "000" would
// read as another number. This covers the single digits and runs of digits (a mathematical digit
// such as 𝟎 too), "." where it is the decimal separator and the first character kept of a
// two-character text alike. An empty separator is no grouping, as "(None)" is.
bool Refused(const QString& separator) {
  for (const char32_t c : separator.toUcs4())
    if (QChar::isNumber(c)) return true;
  return !Module1::DecPt.isEmpty() && separator.contains(Module1::DecPt);
}

}  // namespace

void Window1::WriteFormatSample() {
  StaticText31->setText("1" + Module1::TSep + "234" + Module1::DecPt + "567" + Module1::TSepDec +
                        "89");
}

// Both of the box's events run this one handling, which never starts again while it runs (its
// own changes of the box's text).
void Window1::SeparatorHandling() {
  if (inSeparatorHandling_) return;
  inSeparatorHandling_ = true;
  QString text = ComboBox2->currentText();
  // A text of exactly two characters is cut to its first, so that is what is tested. Characters
  // are counted as the teacher sees them: an emoji or a mathematical digit such as 𝟎 is one.
  const QStringList characters = platform::Characters(text);
  const QString kept = characters.size() == 2 ? characters.first() : text;
  if (Refused(SeparatorOf(kept))) {
    // The box goes back to the separator in force, so that it never shows one that is not.
    platform::desktop().Beep();
    const int row = ComboBox2->findText(separatorInForceText_);
    if (row >= 0) ComboBox2->setCurrentIndex(row);
    ComboBox2->setEditText(separatorInForceText_);
    inSeparatorHandling_ = false;
    return;
  }
  if (kept != text) ComboBox2->setEditText(kept);
  text = ComboBox2->currentText();
  separatorInForceText_ = text;
  Module1::TSep = SeparatorOf(text);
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
