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
  if (CheckBox2->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox4, CheckBox5}) b->setChecked(false);
    if (CheckBox3->isChecked()) {
      SetTextColor(StaticText15, QColor(kOrange));
      StaticText17->setText("Integer Coefficients Only");
    } else {
      SetTextColor(StaticText14, QColor(kOrange));
      StaticText17->setText("No Decimal Coefficients");
    }
  } else if (CheckBox3->isChecked()) {
    SetTextColor(StaticText15, QColor(kOrange));
    StaticText17->setText("No Fractions");
  } else if (NoneTicked({CheckBox3, CheckBox4, CheckBox5})) {
    CheckBox1->setChecked(true);
    StaticText17->setText("All Available Types");
  }
  ColourOwnNumberLabel(CheckBox2, StaticText14);
}

void Window1::CheckBox3_Action() {
  if (CheckBox3->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox4, CheckBox5}) b->setChecked(false);
    if (CheckBox2->isChecked()) {
      SetTextColor(StaticText14, QColor(kOrange));
      StaticText17->setText("Integer Coefficients Only");
    } else {
      SetTextColor(StaticText15, QColor(kOrange));
      StaticText17->setText("No Fractions");
    }
  } else if (CheckBox2->isChecked()) {
    SetTextColor(StaticText14, QColor(kOrange));
    StaticText17->setText("No Decimal Coefficients");
  } else if (NoneTicked({CheckBox2, CheckBox4, CheckBox5})) {
    CheckBox1->setChecked(true);
    StaticText17->setText("All Available Types");
  }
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
