// The working copy of the selection panel: the topic menu shows the topic's type buttons and
// options, a type button records the type in LevelGuide and shows the options of that type,
// hovering colours the captions, and the level and ratio menus make the pane explain the row
// they show. Every change of what is explained asks the description pane to paint again.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "help/MainHelp.h"
#include "mainwindow/SelectionTables.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"

namespace {

constexpr int kEquations = 5;
constexpr int kStandardForm = 14;
constexpr int kPyramids = 27;
constexpr int kCones = 28;

// Where the help copy names a type otherwise than the main window does.
struct HelpCaption {
  int topic;
  int button;  // 1 ... 5
  const char* caption;
};
const HelpCaption kHelpCaptions[] = {
    {16, 4, "Ratio and Proportion"},
};

void Colour(QLabel* label, QRgb rgb) { platform::SetTextColor(label, QColor(rgb)); }

// The first two types of Simple Equations show the fractions option and clear and disable boxes
// 2 to 5. Box 1 is not touched here: when clearing the last of 2 to 5 hands it the tick, its own
// handler takes the tick back, since "Challenging" is no longer selected.
void FractionsOptionOfEasyTypes(MainHelp& w, int topic) {
  if (topic != kEquations) {
    w.PopupMenu2->hide();
    return;
  }
  w.PopupMenu2->show();
  for (QCheckBox* b : {w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5}) b->setChecked(false);
  for (QCheckBox* b : {w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5}) b->setEnabled(false);
  w.StaticText17->setText(QString());
  for (QLabel* l : {w.StaticText13, w.StaticText14, w.StaticText15, w.StaticText16, w.StaticText18})
    Colour(l, MainHelp::kDisabledGrey);
}

}  // namespace

void MainHelp::PopupMenu1_Change() {
  QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
  QRadioButton* types[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  QLabel* captions[] = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32};

  // 1. Reset, in this order: unticking the boxes runs their handlers while the type buttons
  // still hold the selection made before the change.
  LevelGuide = 0;
  Canvas1->Invalidate();
  AddButton->setEnabled(false);
  StaticText5->hide();
  for (QCheckBox* b : boxes) b->hide();
  for (QCheckBox* b : boxes) b->setChecked(false);
  for (QCheckBox* b : boxes) b->setEnabled(false);
  for (QLabel* l :
       {StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18})
    l->hide();
  for (QRadioButton* r : types) r->hide();
  PopupMenu2->hide();
  for (QRadioButton* r : types) platform::ClearRadio(r);
  // The heading stays grey from here on whenever it shows.
  for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5, StaticText32})
    Colour(l, kCaptionGrey);
  for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText17}) l->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{StaticText19, StaticText32, PopupMenu4,
                                                    TrigoType, TrigoPopup})
    w->hide();
  TrigoPopup->setCurrentIndex(0);

  // 2. The topic's type buttons with their captions, and the options of the topic as a whole.
  const int topic = PopupMenu1->currentIndex();
  const selection::TopicRow& row = selection::TopicRowOf(topic);
  if (topic >= 1 && topic <= 31) {
    StaticText5->show();
    for (int i = 0; i < 5; ++i)
      if (row.captions[i]) captions[i]->setText(row.captions[i]);
    for (const HelpCaption& c : kHelpCaptions)
      if (c.topic == topic) captions[c.button - 1]->setText(c.caption);
    for (int i = 0; i < 5; ++i)
      if (row.shown[i]) types[i]->show();
    if (row.shown[4]) StaticText32->show();
    switch (row.option) {
      case selection::TopicOption::CheckBoxes:
        // A tick that CheckBox1's handler gave back during the reset goes, now that no type is
        // selected; the boxes wait, disabled, for "Challenging".
        CheckBox1->setChecked(false);
        for (QCheckBox* b : boxes) b->show();
        for (QLabel* l : {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18})
          l->show();
        break;
      case selection::TopicOption::FractionsLevel: {
        // The captions follow the level the menu still shows, as on the main window, so that
        // "Basic" reads as the conversions the pane explains.
        const std::array<QString, 3> fractions =
            selection::FractionsCaptions(PopupMenu4->currentIndex());
        StaticText2->setText(fractions[0]);
        StaticText3->setText(fractions[1]);
        StaticText4->setText(fractions[2]);
        StaticText19->show();
        PopupMenu4->show();
        break;
      }
      case selection::TopicOption::Ratio:
        TrigoType->show();
        TrigoPopup->show();
        break;
      default:
        // The main window's number-format, indices and currency options have no copy here.
        break;
    }
  }

  // 3. The level menu starts at "Average" after every change of topic.
  if (row.option == selection::TopicOption::LevelMenu) {
    StaticText23->show();
    PopupMenu5->show();
    PopupMenu5->setCurrentIndex(0);
  } else {
    StaticText23->hide();
    PopupMenu5->setCurrentIndex(0);
    PopupMenu5->hide();
  }
}

void MainHelp::ShowLevelMenu(bool shown) {
  PopupMenu5->setVisible(shown);
  StaticText23->setVisible(shown);
}

void MainHelp::RadioButton1_Action() {
  const int topic = PopupMenu1->currentIndex();
  LevelGuide = 1;
  AddButton->setEnabled(true);
  FractionsOptionOfEasyTypes(*this, topic);
  if (topic == kStandardForm && (!RadioButton3->isChecked() || !RadioButton4->isChecked()))
    ShowLevelMenu(false);
  else if (topic == kPyramids || topic == kCones)
    ShowLevelMenu(true);
  Canvas1->Invalidate();
}

void MainHelp::RadioButton2_Action() {
  const int topic = PopupMenu1->currentIndex();
  LevelGuide = 2;
  AddButton->setEnabled(true);
  FractionsOptionOfEasyTypes(*this, topic);
  if (topic == kStandardForm || topic == kPyramids || topic == kCones) ShowLevelMenu(false);
  Canvas1->Invalidate();
}

void MainHelp::RadioButton3_Action() {
  const int topic = PopupMenu1->currentIndex();
  LevelGuide = 3;
  AddButton->setEnabled(true);
  PopupMenu2->hide();
  if (RadioButton3->isChecked() && topic == kEquations) {
    // "Challenging" opens the coefficient types, with "All Available Types" when no other is
    // ticked; CheckBox1's own handler colours its number.
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
      b->setEnabled(true);
    if (!CheckBox2->isChecked() && !CheckBox3->isChecked() && !CheckBox4->isChecked() &&
        !CheckBox5->isChecked()) {
      CheckBox1->setChecked(true);
      StaticText17->show();
      StaticText17->setText("All Available Types");
      for (QLabel* l : {StaticText14, StaticText15, StaticText16, StaticText18}) Colour(l, kBlack);
    }
  }
  if (topic == kStandardForm && RadioButton3->isChecked())
    ShowLevelMenu(true);
  else if (topic == kPyramids || topic == kCones)
    ShowLevelMenu(true);
  Canvas1->Invalidate();
}

void MainHelp::RadioButton4_Action() {
  const int topic = PopupMenu1->currentIndex();
  LevelGuide = 4;
  AddButton->setEnabled(true);
  PopupMenu2->hide();
  if (topic == kStandardForm && RadioButton4->isChecked()) ShowLevelMenu(true);
  Canvas1->Invalidate();
}

// The fifth type of every topic that has one is 5 here (the main window's "By Grouping" level
// is 6); nothing is tested first.
void MainHelp::RadioButton5_Action() {
  LevelGuide = 5;
  AddButton->setEnabled(true);
  PopupMenu2->hide();
  Canvas1->Invalidate();
}

// Hover: the caption of the button under the pointer is black, the others grey; the first four
// buttons grey the heading too.
void MainHelp::EnterTypeButton(QRadioButton* button, QLabel* caption) {
  if (!button->isEnabled()) return;
  for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32})
    if (l != caption) Colour(l, kCaptionGrey);
  Colour(caption, kBlack);
  if (button != RadioButton5) Colour(StaticText5, kCaptionGrey);
}

// Whichever button is left, the selected type's caption is black again.
void MainHelp::ExitTypeButton(QRadioButton* button) {
  if (!button->isEnabled()) return;
  QLabel* captions[] = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32};
  QRadioButton* types[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  for (QLabel* l : captions) Colour(l, kCaptionGrey);
  for (int i = 0; i < 5; ++i) {
    if (types[i]->isChecked()) {
      Colour(captions[i], kBlack);
      break;
    }
  }
}

void MainHelp::RadioButton1_MouseEnter() { EnterTypeButton(RadioButton1, StaticText1); }
void MainHelp::RadioButton2_MouseEnter() { EnterTypeButton(RadioButton2, StaticText2); }
void MainHelp::RadioButton3_MouseEnter() { EnterTypeButton(RadioButton3, StaticText3); }
void MainHelp::RadioButton4_MouseEnter() { EnterTypeButton(RadioButton4, StaticText4); }
void MainHelp::RadioButton5_MouseEnter() { EnterTypeButton(RadioButton5, StaticText32); }
void MainHelp::RadioButton1_MouseExit() { ExitTypeButton(RadioButton1); }
void MainHelp::RadioButton2_MouseExit() { ExitTypeButton(RadioButton2); }
void MainHelp::RadioButton3_MouseExit() { ExitTypeButton(RadioButton3); }
void MainHelp::RadioButton4_MouseExit() { ExitTypeButton(RadioButton4); }
void MainHelp::RadioButton5_MouseExit() { ExitTypeButton(RadioButton5); }

void MainHelp::PopupMenu4_Open() { PopupMenu4->setCurrentIndex(1); }

// A row chosen while the menu is hidden (as at opening) changes nothing and paints nothing.
void MainHelp::PopupMenu4_Change() {
  if (PopupMenu4->isHidden()) return;
  const std::array<QString, 3> captions = selection::FractionsCaptions(PopupMenu4->currentIndex());
  StaticText2->setText(captions[0]);
  StaticText3->setText(captions[1]);
  StaticText4->setText(captions[2]);
  Canvas1->Invalidate();
}

void MainHelp::PopupMenu5_Change() { Canvas1->Invalidate(); }

void MainHelp::TrigoPopup_Open() { TrigoPopup->setCurrentIndex(0); }

void MainHelp::TrigoPopup_Change() { Canvas1->Invalidate(); }
