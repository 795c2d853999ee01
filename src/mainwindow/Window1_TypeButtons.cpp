// The type buttons: each sets the type of sum, enables Add within the 200-sum limit and shows
// the options that belong to its type. One set of steps; the members differ as the comments say.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/Window1.h"
#include "model/Module1.h"

namespace {
constexpr int kFractions = 11;
}

// Step 3 of every member: the status line and the Add button.
void Window1::TypeButtonStatus() {
  if (Module1::N < Module1::kMaxSums) {
    AddButton->setEnabled(true);
    SetTextColor(RorWStaticText, QColor(kBlack));
    RorWStaticText->setText("Select suitable working space, then click '" + AddButton->text() +
                            "'.");
  } else {
    SetTextColor(RorWStaticText, QColor(kRed));
    RorWStaticText->setText("You have reached the maximum number of sums for the worksheet.");
    AddButton->setEnabled(false);
  }
}

// Step 2 of the first two members: the row "Fractions Only" belongs to challenging inequalities.
void Window1::RemoveFractionsOnlyRow() {
  if (PopupMenu2->count() != 3) return;
  if (PopupMenu2->currentIndex() == 2) PopupMenu2->setCurrentIndex(0);
  PopupMenu2->removeItem(2);
}

namespace {

// Step 4 of the first two members.
void FractionsOptionOfEasyTypes(Window1& w, int topic) {
  if (topic == 5) {
    w.PopupMenu2->show();
    for (QCheckBox* b : {w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5}) b->setChecked(false);
    for (QCheckBox* b : {w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5}) b->setEnabled(false);
    w.StaticText17->setText(QString());
    for (QLabel* l :
         {w.StaticText13, w.StaticText14, w.StaticText15, w.StaticText16, w.StaticText18})
      Window1::SetTextColor(l, QColor(Window1::kDisabledGrey));
  } else if (topic == 9) {
    w.PopupMenu2->show();
  } else {
    w.PopupMenu2->hide();
  }
}

void ShowLevelMenu(Window1& w, bool shown) {
  w.PopupMenu5->setVisible(shown);
  w.StaticText23->setVisible(shown);
}

}  // namespace

void Window1::RadioButton1_Action() {
  const int topic = PopupMenu1->currentIndex();
  Module1::Level = 1;
  RemoveFractionsOnlyRow();
  TypeButtonStatus();
  FractionsOptionOfEasyTypes(*this, topic);
  if (topic == 14) ShowLevelMenu(*this, false);
  if (topic == 27 || topic == 28) ShowLevelMenu(*this, true);
}

void Window1::RadioButton2_Action() {
  const int topic = PopupMenu1->currentIndex();
  Module1::Level = topic == kFractions ? 1 : 2;
  RemoveFractionsOnlyRow();
  TypeButtonStatus();
  FractionsOptionOfEasyTypes(*this, topic);
  if (topic == 14 || topic == 27 || topic == 28) ShowLevelMenu(*this, false);
}

void Window1::RadioButton3_Action() {
  const int topic = PopupMenu1->currentIndex();
  Module1::Level = topic == kFractions ? 2 : 3;
  TypeButtonStatus();
  PopupMenu2->hide();
  if (RadioButton3->isChecked() && topic == 5) {
    // Challenging equations: the coefficient types open with "All Available Types".
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
      b->setEnabled(true);
    if (!CheckBox2->isChecked() && !CheckBox3->isChecked() && !CheckBox4->isChecked() &&
        !CheckBox5->isChecked()) {
      CheckBox1->setChecked(true);
      StaticText17->show();
      StaticText17->setText("All Available Types");
      for (QLabel* l : {StaticText14, StaticText15, StaticText16, StaticText18})
        SetTextColor(l, QColor(kBlack));
    }
  } else if (topic == 9) {
    PopupMenu2->show();
    if (PopupMenu2->count() == 2) PopupMenu2->addItem("Fractions Only");
  }
  if ((topic == 14 && RadioButton3->isChecked()) || topic == 27 || topic == 28)
    ShowLevelMenu(*this, true);
}

void Window1::RadioButton4_Action() {
  const int topic = PopupMenu1->currentIndex();
  Module1::Level = topic == kFractions ? 3 : 4;
  TypeButtonStatus();
  PopupMenu2->hide();
  if (topic == 14 && RadioButton4->isChecked()) ShowLevelMenu(*this, true);
}

void Window1::RadioButton5_Action() {
  // The fifth type of Algebraic Factors, "By Grouping", is level 6.
  Module1::Level = PopupMenu1->currentIndex() == 4 ? 6 : 5;
  TypeButtonStatus();
}
