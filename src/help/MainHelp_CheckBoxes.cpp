// The coefficient-type boxes of challenging Simple Equations, as the help copy shows them: one
// of six choices is in force. Boxes 1, 4 and 5 exclude every other box; 2 and 3 exclude 1, 4 and
// 5 but combine with each other; taking away the last tick falls back to box 1. The option label
// names the box under the pointer, and the choice in force once the pointer leaves. Changing a
// box from a handler runs that box's handler at once, so each handler colours its own number
// after those changes. Nothing here repaints the pane or touches LevelGuide.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "help/MainHelp.h"
#include "platform/Controls.h"

namespace {

const QString kAllTypes = QStringLiteral("All Available Types");
const QString kNoDecimals = QStringLiteral("No Decimal Coefficients");
const QString kNoFractions = QStringLiteral("No Fractions");
const QString kIntegersOnly = QStringLiteral("Integer Coefficients Only");
const QString kAllFractions = QStringLiteral("All With Fractions");
const QString kDecimalsOrFractions = QStringLiteral("All Decimals Or Fractions");

void Colour(QLabel* label, QRgb rgb) { platform::SetTextColor(label, QColor(rgb)); }

}  // namespace

// Called once the changed box is clear: with none of boxes 2 to 5 ticked either, box 1 takes the
// tick, since the last tick cannot be taken away.
void MainHelp::FallBackToBox1() {
  for (QCheckBox* b : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
    if (b->isChecked()) return;
  CheckBox1->setChecked(true);
  StaticText17->setText(kAllTypes);
}

// Orange when ticked, black when enabled, light grey when disabled.
void MainHelp::ColourOwnNumber(QCheckBox* box, QLabel* number) {
  if (box->isChecked())
    Colour(number, kOrange);
  else
    Colour(number, box->isEnabled() ? kBlack : kDisabledGrey);
}

void MainHelp::CheckBox1_Action() {
  if (CheckBox1->isChecked()) {
    for (QCheckBox* b : {CheckBox2, CheckBox3, CheckBox4, CheckBox5}) b->setChecked(false);
    StaticText17->setText(kAllTypes);
  } else {
    FallBackToBox1();
  }
  // Outside "Challenging" the box never keeps a tick.
  if (!RadioButton3->isChecked()) {
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
  }
  ColourOwnNumber(CheckBox1, StaticText13);
}

void MainHelp::CheckBox2_Action() {
  if (CheckBox2->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox4, CheckBox5}) b->setChecked(false);
    if (CheckBox3->isChecked()) {
      Colour(StaticText15, kOrange);
      StaticText17->setText(kIntegersOnly);
    } else {
      Colour(StaticText14, kOrange);
      StaticText17->setText(kNoDecimals);
    }
  } else if (CheckBox3->isChecked()) {
    Colour(StaticText15, kOrange);
    StaticText17->setText(kNoFractions);
  } else {
    FallBackToBox1();
  }
  ColourOwnNumber(CheckBox2, StaticText14);
}

void MainHelp::CheckBox3_Action() {
  if (CheckBox3->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox4, CheckBox5}) b->setChecked(false);
    if (CheckBox2->isChecked()) {
      Colour(StaticText14, kOrange);
      StaticText17->setText(kIntegersOnly);
    } else {
      Colour(StaticText15, kOrange);
      StaticText17->setText(kNoFractions);
    }
  } else if (CheckBox2->isChecked()) {
    Colour(StaticText14, kOrange);
    StaticText17->setText(kNoDecimals);
  } else {
    FallBackToBox1();
  }
  ColourOwnNumber(CheckBox3, StaticText15);
}

void MainHelp::CheckBox4_Action() {
  if (CheckBox4->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox5}) b->setChecked(false);
    StaticText17->setText(kAllFractions);
  } else {
    FallBackToBox1();
  }
  ColourOwnNumber(CheckBox4, StaticText16);
}

void MainHelp::CheckBox5_Action() {
  if (CheckBox5->isChecked()) {
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) b->setChecked(false);
    StaticText17->setText(kDecimalsOrFractions);
  } else {
    FallBackToBox1();
  }
  ColourOwnNumber(CheckBox5, StaticText18);
}

// Hover in: the box's option named, its number orange and the other numbers black.
void MainHelp::EnterBox(QCheckBox* box, QLabel* number, const QString& option) {
  if (!box->isEnabled()) return;
  StaticText17->setText(option);
  Colour(number, kOrange);
  for (QLabel* l : {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18})
    if (l != number) Colour(l, kBlack);
}

// Hover out: a clear box's number black, then the choice in force named with its numbers orange.
void MainHelp::ExitBox(QCheckBox* box, QLabel* number) {
  if (!box->isEnabled()) return;
  if (!box->isChecked()) Colour(number, kBlack);
  if (CheckBox2->isChecked() && CheckBox3->isChecked()) {
    StaticText17->setText(kIntegersOnly);
    Colour(StaticText14, kOrange);
    Colour(StaticText15, kOrange);
  } else if (CheckBox2->isChecked()) {
    StaticText17->setText(kNoDecimals);
    Colour(StaticText14, kOrange);
  } else if (CheckBox3->isChecked()) {
    StaticText17->setText(kNoFractions);
    Colour(StaticText15, kOrange);
  } else if (CheckBox4->isChecked()) {
    StaticText17->setText(kAllFractions);
    Colour(StaticText16, kOrange);
  } else if (CheckBox5->isChecked()) {
    StaticText17->setText(kDecimalsOrFractions);
    Colour(StaticText18, kOrange);
  } else {
    // Box 1 is in force whether it shows its tick or not.
    StaticText17->setText(kAllTypes);
    Colour(StaticText13, kOrange);
  }
}

void MainHelp::CheckBox1_MouseEnter() { EnterBox(CheckBox1, StaticText13, kAllTypes); }
void MainHelp::CheckBox2_MouseEnter() { EnterBox(CheckBox2, StaticText14, kNoDecimals); }
void MainHelp::CheckBox3_MouseEnter() { EnterBox(CheckBox3, StaticText15, kNoFractions); }
void MainHelp::CheckBox4_MouseEnter() { EnterBox(CheckBox4, StaticText16, kAllFractions); }
void MainHelp::CheckBox5_MouseEnter() { EnterBox(CheckBox5, StaticText18, kDecimalsOrFractions); }
void MainHelp::CheckBox1_MouseExit() { ExitBox(CheckBox1, StaticText13); }
void MainHelp::CheckBox2_MouseExit() { ExitBox(CheckBox2, StaticText14); }
void MainHelp::CheckBox3_MouseExit() { ExitBox(CheckBox3, StaticText15); }
void MainHelp::CheckBox4_MouseExit() { ExitBox(CheckBox4, StaticText16); }
void MainHelp::CheckBox5_MouseExit() { ExitBox(CheckBox5, StaticText18); }
