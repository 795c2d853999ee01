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
// Called once the changed box is unticked: with none of boxes 2 to 5 ticked either, box 1 takes
// the tick, since the last tick cannot be taken away.
void FallBackToBox1(Window1& w) {
  for (QCheckBox* b : {w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5})
    if (b->isChecked()) return;
  w.CheckBox1->setChecked(true);
  w.StaticText17->setText("All Available Types");
}

// Boxes 1, 4 and 5: a tick takes every other box's away.
void SoleBoxChanged(Window1& w, QCheckBox* box, const char* caption) {
  if (box->isChecked()) {
    for (QCheckBox* b : {w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5})
      if (b != box) b->setChecked(false);
    w.StaticText17->setText(caption);
  } else {
    FallBackToBox1(w);
  }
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
  } else {
    FallBackToBox1(w);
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
  SoleBoxChanged(*this, CheckBox1, "All Available Types");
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
  SoleBoxChanged(*this, CheckBox4, "All With Fractions");
  ColourOwnNumberLabel(CheckBox4, StaticText16);
}

void Window1::CheckBox5_Action() {
  SoleBoxChanged(*this, CheckBox5, "All Decimals Or Fractions");
  ColourOwnNumberLabel(CheckBox5, StaticText18);
}
