// The number-format options: the separator box, the decimal-grouping buttons and the sample.

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "Window1Fixture.h"

TEST_F(Window1Test, SeparatorChoicesSetTheGlobalsAndTheSample) {
  const struct {
    const char* text;    // chosen from the list, or typed
    bool groupDecimals;  // FmButton1, else FmButton2
    const char* tsep;
    const char* sample;
  } cases[] = {
      {"(Space)", true, " ", "1 234.567 89"},   {"(Space)", false, " ", "1 234.56789"},
      {",", true, ",", "1,234.567,89"},         {"'", false, "'", "1'234.56789"},
      {"(None)", true, "", "1234.56789"},       {"(None)", false, "", "1234.56789"},
      {"abc", true, "abc", "1abc234.567abc89"}, {"ab", true, "a", "1a234.567a89"},
      {"x1", false, "x", "1x234.56789"},        {"", true, "", "1234.56789"},
  };
  Choose(13);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Click(c.groupDecimals ? w->FmButton1 : w->FmButton2);
    const int row = w->ComboBox2->findText(c.text);
    if (row >= 0) {
      w->ComboBox2->setCurrentIndex(row);
      // A row chosen again runs no change: choose it from its text as well.
      w->ComboBox2->setEditText(c.text);
    } else {
      w->ComboBox2->setEditText(c.text);
    }
    EXPECT_EQ(Module1::TSep, c.tsep);
    EXPECT_EQ(Module1::TSepDec, c.groupDecimals ? QString(c.tsep) : QString());
    EXPECT_EQ(w->StaticText31->text(), c.sample);
    EXPECT_EQ(desk.beeps, 0);
  }
  // A two-character text is cut in the box itself.
  w->ComboBox2->setEditText("ab");
  EXPECT_EQ(w->ComboBox2->currentText(), "a");
}

TEST_F(Window1Test, RefusedSeparatorsBeepAndChangeNothingButTheBox) {
  w->ComboBox2->setCurrentIndex(1);  // ","
  ASSERT_EQ(Module1::TSep, ",");
  // "21" and ".x" would keep a digit or the decimal separator once cut to one character.
  for (const char* text : {".", "7", "12", "789", "1234567890", "21", ".x"}) {
    SCOPED_TRACE(text);
    const int before = desk.beeps;
    w->ComboBox2->setEditText(text);
    EXPECT_GT(desk.beeps, before);
    EXPECT_EQ(w->ComboBox2->currentText(), text);
    EXPECT_EQ(Module1::TSep, ",");
    EXPECT_EQ(Module1::TSepDec, ",");
    EXPECT_EQ(w->StaticText31->text(), "1,234.567,89");
  }
  // Choosing "." from the list is refused the same way.
  const int before = desk.beeps;
  w->ComboBox2->setCurrentIndex(0);
  EXPECT_GT(desk.beeps, before);
  EXPECT_EQ(Module1::TSep, ",");
}

TEST_F(Window1Test, TypedSeparatorsAreTakenAsTheyAreTyped) {
  Choose(14);
  QLineEdit* edit = w->ComboBox2->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "_");
  EXPECT_EQ(Module1::TSep, "_");
  EXPECT_EQ(w->StaticText31->text(), "1_234.567_89");
  // A second character typed after the first is cut away again.
  QTest::keyClicks(edit, "-");
  EXPECT_EQ(edit->text(), "_");
  EXPECT_EQ(Module1::TSep, "_");
}

TEST_F(Window1Test, DecimalGroupingButtonsCopyOrClearTheSeparator) {
  Click(w->FmButton2);
  EXPECT_EQ(Module1::TSepDec, "");
  EXPECT_EQ(w->StaticText31->text(), "1 234.56789");
  w->ComboBox2->setCurrentIndex(3);  // "'"
  EXPECT_EQ(Module1::TSepDec, "");
  Click(w->FmButton1);
  EXPECT_TRUE(w->FmButton1->isChecked());
  EXPECT_FALSE(w->FmButton2->isChecked());
  EXPECT_EQ(Module1::TSepDec, "'");
  EXPECT_EQ(w->StaticText31->text(), "1'234.567'89");
  // The format buttons are a group of their own: the type buttons are left alone.
  Choose(13);
  Click(w->RadioButton2);
  Click(w->FmButton2);
  EXPECT_TRUE(w->RadioButton2->isChecked());
  Click(w->RadioButton3);
  EXPECT_TRUE(w->FmButton2->isChecked());
}

TEST_F(Window1Test, HiddenControlsWorkAndATopicChangeLeavesTheSampleAlone) {
  ASSERT_TRUE(w->ComboBox2->isHidden());
  w->ComboBox2->setCurrentIndex(1);
  EXPECT_EQ(w->StaticText31->text(), "1,234.567,89");
  Choose(13);
  Choose(2);
  EXPECT_EQ(w->StaticText31->text(), "1,234.567,89");
  EXPECT_EQ(Module1::TSep, ",");
}

class Window1CommaFormatTest : public Window1Test {
 protected:
  QString decimalSeparator() const override { return ","; }
  QString groupSeparator() const override { return "."; }
};

TEST_F(Window1CommaFormatTest, TheCommaIsRefusedWhereItIsTheDecimalSeparator) {
  w->ComboBox2->setCurrentIndex(0);  // "."
  EXPECT_EQ(Module1::TSep, ".");
  EXPECT_EQ(w->StaticText31->text(), "1.234,567.89");
  const int before = desk.beeps;
  w->ComboBox2->setCurrentIndex(1);  // ","
  EXPECT_GT(desk.beeps, before);
  EXPECT_EQ(Module1::TSep, ".");
  w->ComboBox2->setEditText(",a");
  EXPECT_EQ(Module1::TSep, ".");
}
