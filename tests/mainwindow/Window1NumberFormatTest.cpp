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

// A separator stands between digits: one that holds a digit or the decimal separator would make
// numbers read as other numbers ("197000409" for 197409 grouped with "000"). A refused choice
// beeps and the box shows the separator in force again.
TEST_F(Window1Test, RefusedSeparatorsBeepAndTheBoxShowsTheOneInForce) {
  struct InForce {
    const char* text;  // chosen from the list or typed
    const char* tsep;
    const char* sample;
  };
  // "21" and ".x" would keep a digit or the decimal separator once cut to one character.
  const char* refused[] = {".",   "7",   "12",  "789", "1234567890", "21", ".x", "000",
                           "321", "9x9", "5 5", "a.b", "x 1",        "٣",  "½"};
  for (const InForce& f :
       {InForce{",", ",", "1,234.567,89"}, InForce{"abc", "abc", "1abc234.567abc89"},
        InForce{"(Space)", " ", "1 234.567 89"}}) {
    w->ComboBox2->setEditText(f.text);
    ASSERT_EQ(Module1::TSep, f.tsep);
    for (const char* text : refused) {
      SCOPED_TRACE(std::string(f.text) + " then " + text);
      const int before = desk.beeps;
      w->ComboBox2->setEditText(QString::fromUtf8(text));
      EXPECT_GT(desk.beeps, before);
      EXPECT_EQ(w->ComboBox2->currentText(), f.text);
      EXPECT_EQ(Module1::TSep, f.tsep);
      EXPECT_EQ(Module1::TSepDec, f.tsep);
      EXPECT_EQ(w->StaticText31->text(), f.sample);
    }
    // Choosing "." from the list is refused the same way, and the list shows the one in force.
    const int before = desk.beeps;
    w->ComboBox2->setCurrentIndex(0);
    EXPECT_GT(desk.beeps, before);
    EXPECT_EQ(w->ComboBox2->currentText(), f.text);
    EXPECT_EQ(Module1::TSep, f.tsep);
  }
  // Typed over the whole box, a digit is refused as it is typed.
  w->ComboBox2->setCurrentIndex(3);  // "'"
  QLineEdit* edit = w->ComboBox2->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "0");
  EXPECT_EQ(edit->text(), "'");
  EXPECT_EQ(Module1::TSep, "'");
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

// Characters outside the basic plane are two UTF-16 units but one character each: the box
// counts, tests and keeps them whole, so neither the box nor the separator ever holds half of
// one (a grouped number would then carry a broken glyph, and "?" once saved).
TEST_F(Window1Test, SeparatorsOutsideTheBasicPlaneAreWholeCharacters) {
  const QString emoji = QStringLiteral("\U0001F600");  // 😀
  const QString zero = QStringLiteral("\U0001D7CE");   // 𝟎, a digit
  const QString x = QStringLiteral("\U0001D465");      // 𝑥
  struct Case {
    const char* name;
    QString typed;
    QString kept;  // empty: refused
  };
  const Case cases[] = {
      {"one emoji", emoji, emoji},
      {"one mathematical digit", zero, {}},
      {"one mathematical letter", x, x},
      {"a letter before an emoji", QStringLiteral("a") + emoji, QStringLiteral("a")},
      {"an emoji before a letter", emoji + QStringLiteral("a"), emoji},
      {"a mathematical digit before a letter", zero + QStringLiteral("a"), {}},
      {"two emoji", emoji + emoji, emoji},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->ComboBox2->setEditText(QStringLiteral("'"));
    ASSERT_EQ(Module1::TSep, "'");
    const int before = desk.beeps;
    w->ComboBox2->setEditText(c.typed);
    const QString want = c.kept.isEmpty() ? QStringLiteral("'") : c.kept;
    EXPECT_EQ(desk.beeps, before + (c.kept.isEmpty() ? 1 : 0));
    EXPECT_EQ(w->ComboBox2->currentText(), want);
    EXPECT_EQ(Module1::TSep, want);
    EXPECT_EQ(w->StaticText31->text(), "1" + want + "234.567" + want + "89");
    EXPECT_TRUE(Module1::TSep.isValidUtf16());
  }
  // Typed into the box (one key event for the whole character, as a keyboard or an input method
  // sends it), a digit outside the basic plane is refused as the plain digits are.
  w->ComboBox2->setEditText(QStringLiteral("'"));
  QLineEdit* edit = w->ComboBox2->lineEdit();
  edit->selectAll();
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, zero, Qt::NoModifier);
  EXPECT_EQ(edit->text(), "'");
  edit->selectAll();
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, emoji, Qt::NoModifier);
  EXPECT_EQ(edit->text(), emoji);
  EXPECT_EQ(Module1::TSep, emoji);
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
  EXPECT_EQ(w->ComboBox2->currentText(), ".");
  for (const char* text : {",a", "a,b", "1"}) {
    w->ComboBox2->setEditText(text);
    EXPECT_EQ(Module1::TSep, ".") << text;
    EXPECT_EQ(w->ComboBox2->currentText(), ".") << text;
  }
  // Where "," is the decimal separator, "." is no decimal separator and may group.
  w->ComboBox2->setEditText("a.b");
  EXPECT_EQ(Module1::TSep, "a.b");
}
