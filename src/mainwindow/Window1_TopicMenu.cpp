// The topic menu: every change clears the selection area, then shows the chosen topic's type
// buttons with their captions and the options that belong to the topic as a whole.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/SelectionTables.h"
#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Controls.h"

using selection::TopicOption;
using selection::TopicRow;

void Window1::PopupMenu1_Change() {
  QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
  QRadioButton* types[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  QLabel* captions[] = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32};

  // 1. Reset, in this order: unticking the boxes runs their handlers while the type buttons
  // still hold their selection.
  Module1::Level = 0;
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
  FmButton1->hide();
  FmButton2->hide();
  ComboBox2->hide();
  GroupBox1->hide();
  for (QLabel* l : captions) SetTextColor(l, QColor(kCaptionGrey));
  for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText17}) l->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{
           StaticText19, StaticText29, StaticText30, StaticText31, StaticText32, PopupMenu4,
           NegPopup, CurrencyText, EditCurrency, TrigoType, TrigoPopup})
    w->hide();
  TrigoPopup->setCurrentIndex(0);

  // 2. The topic's type buttons, captions and options.
  const int topic = PopupMenu1->currentIndex();
  if (topic >= 1 && topic <= 31) {
    const TopicRow& row = selection::TopicRowOf(topic);
    StaticText5->show();
    for (int i = 0; i < 5; ++i)
      if (row.captions[i]) captions[i]->setText(row.captions[i]);
    for (int i = 0; i < 5; ++i)
      if (row.shown[i]) types[i]->show();
    if (row.shown[4]) StaticText32->show();
    switch (row.option) {
      case TopicOption::CheckBoxes:
        // A tick left on CheckBox1 by the reset goes now that no type is selected.
        CheckBox1->setChecked(false);
        for (QCheckBox* b : boxes) b->show();
        for (QLabel* l : {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18})
          l->show();
        break;
      case TopicOption::Indices:
        NegPopup->show();
        break;
      case TopicOption::FractionsLevel:
        StaticText19->show();
        PopupMenu4->show();
        // The captions follow the level the menu still shows, so that "Basic" reads as the
        // conversions the sums will be.
        WriteFractionsCaptions();
        break;
      case TopicOption::NumberFormat:
        for (QWidget* w :
             std::initializer_list<QWidget*>{FmButton1, FmButton2, ComboBox2, StaticText29,
                                             StaticText30, StaticText31, GroupBox1})
          w->show();
        break;
      case TopicOption::Currency:
        CurrencyText->show();
        EditCurrency->show();
        break;
      case TopicOption::Ratio:
        TrigoType->show();
        TrigoPopup->show();
        break;
      case TopicOption::None:
      case TopicOption::LevelMenu:
        break;
    }
  }

  // 3. The level menu starts at "Average" after every change of topic.
  if (topic == 1 || topic == 2 || topic == 15) {
    StaticText23->show();
    PopupMenu5->show();
    PopupMenu5->setCurrentIndex(0);
  } else {
    StaticText23->hide();
    PopupMenu5->setCurrentIndex(0);
    PopupMenu5->hide();
  }

  // 4. Status line.
  SetTextColor(RorWStaticText, QColor(kBlack));
  if (topic != 0)
    RorWStaticText->setText("Click a button to select the type of sums.");
  else if (Module1::N == 200)
    RorWStaticText->setText("Print the worksheet or edit it.");
  else if (Module1::N > 0)
    RorWStaticText->setText("Print the worksheet, edit it or select a topic to add a new sum.");
  else
    RorWStaticText->setText("To begin, enter the particulars and click to select a topic.");
}
