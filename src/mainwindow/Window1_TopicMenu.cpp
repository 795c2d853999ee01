// The topic menu: every change clears the selection area, then shows the chosen topic's type
// buttons with their captions and the options that belong to the topic as a whole.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Controls.h"

namespace {

enum class TopicOption {
  None,
  LevelMenu,
  CheckBoxes,
  Indices,
  FractionsLevel,
  NumberFormat,
  Currency,
  Ratio
};

struct TopicRow {
  std::array<bool, 5> shown;            // RadioButton1 ... 5
  std::array<const char*, 5> captions;  // StaticText1 ... 4, StaticText32; nullptr: left alone
  TopicOption option;
};

constexpr bool Y = true, n = false;
constexpr const char* _ = nullptr;

// Row t is topic t (row 0, no topic, is unused). The fractions captions come from the level
// menu (WriteFractionsCaptions), so topic 11's row leaves them alone.
// clang-format off
const std::array<TopicRow, 32> kTopicRows = {{
    {{n, n, n, n, n}, {_, _, _, _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::LevelMenu},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::LevelMenu},
    {{Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formulas", _}, TopicOption::None},
    {{Y, Y, Y, Y, Y}, {"Easy", "Average", "Challenging", "By Formulas", "By Grouping"}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::CheckBoxes},
    {{Y, Y, n, n, n}, {"Average", "Challenging", _, _, _}, TopicOption::None},
    {{Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formula", _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication", "Miscellaneous", _, _}, TopicOption::Indices},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::None},
    {{n, Y, Y, Y, n}, {_, _, _, _, _}, TopicOption::FractionsLevel},
    {{Y, Y, Y, Y, n}, {"Addition", "Subtraction", "Multiplication", "Division", _}, TopicOption::None},
    {{Y, Y, Y, Y, n}, {"Whole Numbers", "Decimals", "Mixed Numbers", "Miscellaneous", _}, TopicOption::NumberFormat},
    {{Y, Y, Y, Y, n}, {"Convert to Standard Form", "Convert to Ordinary Form", "Addition and Subtraction", "Multiplication and Division", _}, TopicOption::NumberFormat},
    {{Y, Y, Y, Y, n}, {"Addition and Subtraction", "Multiplication and Division", "Order of Calculations", "Miscellaneous", _}, TopicOption::LevelMenu},
    {{Y, Y, Y, Y, n}, {"Express as a Ratio", "Divide a Value in Ratio", "Increase/Decrease Ratio", "Proportion", _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Express as a Percentage", "Percentage of a Value", "Increase/Decrease Percent", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Interior Angles", "Exterior Angles", "Number of Sides", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Simple Equations", "Simultaneous Equations", "Quadratic Equations", _, _}, TopicOption::Currency},
    {{Y, Y, Y, n, n}, {"Rate", "Ratio", "Proportion", _, _}, TopicOption::Currency},
    {{Y, Y, Y, Y, Y}, {"Profit and Loss", "Commission", "Discount", "Simple Interest", "Hire Purchase"}, TopicOption::Currency},
    {{Y, Y, Y, Y, n}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circumference of a Circle", _}, TopicOption::None},
    {{Y, Y, Y, Y, Y}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circles", "Misc: Area and Perimeter"}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::Ratio},
}};
// clang-format on

}  // namespace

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
    const TopicRow& row = kTopicRows[topic];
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
