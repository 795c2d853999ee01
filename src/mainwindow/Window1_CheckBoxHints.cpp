// Hover hints of the coefficient-type check boxes: entering a box names its option and says
// what a click does; leaving it shows the choice in force again. Only texts and colours change.

#include <QCheckBox>
#include <QLabel>

#include "mainwindow/Window1.h"

namespace {

const QString kSelect = "To select this option, click the mouse.";
const QString kChange = "To change the option, click the mouse.";
const QString kDeselect = "To deselect this option, click the mouse.";

// Every enter handler comes through here. The hovered label is orange and the other four black,
// whatever is ticked. With boxes 2 and 3 both ticked, entering box 2 leaves only StaticText14
// orange and shows "No Decimal Coefficients"; leaving it brings back both orange labels and
// "Integer Coefficients Only".
void EnterBox(Window1& w, QCheckBox* box, QLabel* own, const QString& option, const QString& hint) {
  if (!box->isEnabled()) return;
  w.StaticText17->setText(option);
  Window1::SetTextColor(own, QColor(Window1::kOrange));
  for (QLabel* l : {w.StaticText13, w.StaticText14, w.StaticText15, w.StaticText16, w.StaticText18})
    if (l != own) Window1::SetTextColor(l, QColor(Window1::kBlack));
  w.RorWStaticText->setText(hint);
}

}  // namespace

// The choice that the ticks make, with its label or labels orange.
void Window1::ShowChoiceOfTickedBoxes() {
  const QColor orange(kOrange);
  // The pair must be tested before either box alone, or the CheckBox2 branch would catch it and
  // the integer choice would never show. The branches only paint orange and never clear a label,
  // so the caller must already have blackened the one it left.
  if (CheckBox2->isChecked() && CheckBox3->isChecked()) {
    StaticText17->setText("Integer Coefficients Only");
    SetTextColor(StaticText14, orange);
    SetTextColor(StaticText15, orange);
  } else if (CheckBox2->isChecked()) {
    StaticText17->setText("No Decimal Coefficients");
    SetTextColor(StaticText14, orange);
  } else if (CheckBox3->isChecked()) {
    StaticText17->setText("No Fractions");
    SetTextColor(StaticText15, orange);
  } else if (CheckBox4->isChecked()) {
    StaticText17->setText("All With Fractions");
    SetTextColor(StaticText16, orange);
  } else if (CheckBox5->isChecked()) {
    StaticText17->setText("All Decimals Or Fractions");
    SetTextColor(StaticText18, orange);
  } else {
    // Reached when none of boxes 2 to 5 is ticked; CheckBox1 itself is not consulted.
    StaticText17->setText("All Available Types");
    SetTextColor(StaticText13, orange);
  }
}

namespace {
// Leaving a box: the standing guidance again. False, and nothing done, when the box is disabled.
bool ExitBox(Window1& w, QCheckBox* box, QLabel* own) {
  // False also makes the caller skip ShowChoiceOfTickedBoxes, so a disabled box changes no text or
  // colour on leaving, just as on entering.
  if (!box->isEnabled()) return false;
  w.RorWStaticText->setText("Click 'Add New Sum' then select suitable working space.");
  if (!box->isChecked()) Window1::SetTextColor(own, QColor(Window1::kBlack));
  return true;
}
}  // namespace

void Window1::CheckBox1_MouseEnter() {
  // Unticking box 1 when no other box is ticked only ticks it again, so its hint points to another
  // box.
  EnterBox(*this, CheckBox1, StaticText13, "All Available Types",
           CheckBox1->isChecked() ? "To change this option, click another Check Box." : kSelect);
}

void Window1::CheckBox2_MouseEnter() {
  // When both boxes of the pair are ticked, a click drops this one and the other stays in force.
  // When this one is ticked alone, the click falls back to box 1, which is a change of option.
  const QString hint = !CheckBox2->isChecked()  ? kSelect
                       : CheckBox3->isChecked() ? kDeselect
                                                : kChange;
  EnterBox(*this, CheckBox2, StaticText14, "No Decimal Coefficients", hint);
}

void Window1::CheckBox3_MouseEnter() {
  const QString hint = !CheckBox3->isChecked()  ? kSelect
                       : CheckBox2->isChecked() ? kDeselect
                                                : kChange;
  EnterBox(*this, CheckBox3, StaticText15, "No Fractions", hint);
}

void Window1::CheckBox4_MouseEnter() {
  EnterBox(*this, CheckBox4, StaticText16, "All With Fractions",
           CheckBox4->isChecked() ? kChange : kSelect);
}

void Window1::CheckBox5_MouseEnter() {
  EnterBox(*this, CheckBox5, StaticText18, "All Decimals Or Fractions",
           CheckBox5->isChecked() ? kChange : kSelect);
}

void Window1::CheckBox1_MouseExit() {
  if (ExitBox(*this, CheckBox1, StaticText13)) ShowChoiceOfTickedBoxes();
}

void Window1::CheckBox2_MouseExit() {
  if (ExitBox(*this, CheckBox2, StaticText14)) ShowChoiceOfTickedBoxes();
}

void Window1::CheckBox3_MouseExit() {
  if (ExitBox(*this, CheckBox3, StaticText15)) ShowChoiceOfTickedBoxes();
}

void Window1::CheckBox4_MouseExit() {
  if (ExitBox(*this, CheckBox4, StaticText16)) ShowChoiceOfTickedBoxes();
}

void Window1::CheckBox5_MouseExit() {
  if (ExitBox(*this, CheckBox5, StaticText18)) ShowChoiceOfTickedBoxes();
}
