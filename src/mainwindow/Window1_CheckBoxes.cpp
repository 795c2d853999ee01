// The coefficient-type check boxes of challenging Simple Equations: exactly one of six choices
// is in force. Boxes 1, 4 and 5 exclude every other box; 2 and 3 exclude 1, 4 and 5 but combine
// with each other; taking away the last tick falls back to box 1, "All Available Types".
// Unticking another box from a handler runs that box's handler at once, so each handler writes
// its own caption after those changes.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/Window1.h"

namespace {
bool NoneTicked(std::initializer_list<QCheckBox*> boxes) {
  for (QCheckBox* b : boxes)
    if (b->isChecked()) return false;
  return true;
}

// Boxes 2 and 3, each with its own label and caption and the other of the pair: both ticked
// ask for integer coefficients only.
void PairedBoxChanged(Window1& w, QCheckBox* box, QLabel* label, const char* caption,
                      QCheckBox* other, QLabel* otherLabel, const char* otherCaption) {
  const QColor orange(Window1::kOrange);
  if (box->isChecked()) {
    for (QCheckBox* b : {w.CheckBox1, w.CheckBox4, w.CheckBox5}) b->setChecked(false);
    if (other->isChecked()) {
      Window1::SetTextColor(otherLabel, orange);
      w.StaticText17->setText("Integer Coefficients Only");
    } else {
      Window1::SetTextColor(label, orange);
      w.StaticText17->setText(caption);
    }
  } else if (other->isChecked()) {
    Window1::SetTextColor(otherLabel, orange);
    w.StaticText17->setText(otherCaption);
  } else if (NoneTicked({other, w.CheckBox4, w.CheckBox5})) {
    w.CheckBox1->setChecked(true);
    w.StaticText17->setText("All Available Types");
  }
}
}  // namespace

// Orange when ticked, black when enabled, light grey when disabled.
void Window1::ColourOwnNumberLabel(QCheckBox* box, QLabel* label) {
  if (box->isChecked())
    SetTextColor(label, QColor(kOrange));
  else
    SetTextColor(label, QColor(box->isEnabled() ? kBlack : kDisabledGrey));
}

void Window1::CheckBox1_Action() {
  if (CheckBox1->isChecked()) {
    for (QCheckBox* b : {CheckBox2, CheckBox3, CheckBox4, CheckBox5}) b->setChecked(false);
    StaticText17->setText("All Available Types");
  } else if (NoneTicked({CheckBox2, CheckBox3, CheckBox4, CheckBox5})) {
    CheckBox1->setChecked(true);  // the last tick cannot be taken away
    StaticText17->setText("All Available Types");
  }
  // Outside the challenging type the box never keeps a tick.
  if (!RadioButton3->isChecked()) {
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
  }
  ColourOwnNumberLabel(CheckBox1, StaticText13);
}

void Window1::CheckBox2_Action() {
  PairedBoxChanged(*this, CheckBox2, StaticText14, "No Decimal Coefficients", CheckBox3,
                   StaticText15, "No Fractions");
  ColourOwnNumberLabel(CheckBox2, StaticText14);
}

void Window1::CheckBox3_Action() {
  PairedBoxChanged(*this, CheckBox3, StaticText15, "No Fractions", CheckBox2, StaticText14,
                   "No Decimal Coefficients");
  ColourOwnNumberLabel(CheckBox3, StaticText15);
}

void Window1::CheckBox4_Action() {
  if (CheckBox4->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5}) b->setChecked(false);
    StaticText17->setText("All With Fractions");
  } else if (NoneTicked({CheckBox2, CheckBox3, CheckBox5})) {
    CheckBox1->setChecked(true);
    StaticText17->setText("All Available Types");
  }
  ColourOwnNumberLabel(CheckBox4, StaticText16);
}

void Window1::CheckBox5_Action() {
  if (CheckBox5->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) b->setChecked(false);
    StaticText17->setText("All Decimals Or Fractions");
  } else if (NoneTicked({CheckBox2, CheckBox3, CheckBox4})) {
    CheckBox1->setChecked(true);
    StaticText17->setText("All Available Types");
  }
  ColourOwnNumberLabel(CheckBox5, StaticText18);
}
