// The mock edit panel of the third tab: what its number fields let in, the working space of "0"
// a question number brings, and "Confirm Edit" enabled by either field's change.

#include <QPointer>
#include <QTest>
#include <vector>

#include "HelpFixture.h"

TEST_F(HelpTest, NumberFieldsLetInDigitsAndEditingKeysOnly) {
  struct Key {
    const char* name;
    QString key;
    bool swallowed;
  };
  const std::vector<Key> keys = {
      {"zero", "0", false},          {"nine", "9", false},        {"backspace", QChar(8), false},
      {"tab", QChar(9), false},      {"left", QChar(28), false},  {"right", QChar(29), false},
      {"delete", QChar(127), false}, {"letter", "a", true},       {"blank", " ", true},
      {"minus", "-", true},          {"point", ".", true},        {"comma", ",", true},
      {"return", QChar(13), true},   {"escape", QChar(27), true}, {"up", QChar(30), true},
      {"down", QChar(31), true},
  };
  for (const Key& k : keys) {
    EXPECT_EQ(w->EditField1_KeyDown(k.key), k.swallowed) << k.name;
    EXPECT_EQ(w->EditField2_KeyDown(k.key), k.swallowed) << k.name;
  }
}

// Typed as the teacher types: swallowed keys leave the text alone, a fourth digit is refused.
TEST_F(HelpTest, QuestionNumberFieldTakesWhatIsTyped) {
  w->TabPanel1->setCurrentIndex(2);
  w->Show();
  QApplication::processEvents();
  QTest::keyClicks(w->EditField1, "a-1.,x2 ");
  EXPECT_EQ(w->EditField1->text(), "12");
  QTest::keyClicks(w->EditField1, "34");
  EXPECT_EQ(w->EditField1->text(), "123");
  QTest::keyClick(w->EditField1, Qt::Key_Backspace);
  EXPECT_EQ(w->EditField1->text(), "12");
  QTest::keyClick(w->EditField1, Qt::Key_Left);
  QTest::keyClick(w->EditField1, Qt::Key_Delete);
  EXPECT_EQ(w->EditField1->text(), "1");
  // A paste, which no key filter sees, is held to digits too.
  w->EditField1->clear();
  w->EditField1->insert("4b");
  EXPECT_TRUE(w->EditField1->text().isEmpty());
}

TEST_F(HelpTest, QuestionNumberShowsAWorkingSpaceOfZero) {
  struct Row {
    const char* typed;
    const char* fieldAfter;
    const char* workingSpace;
  };
  const std::vector<Row> rows = {
      {"7", "7", "0"},     {"0", "", ""},       {"05", "05", "0"}, {"00", "00", ""},
      {"999", "999", "0"}, {"100", "100", "0"}, {"", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    w->EditField1->setText("3");
    w->EditField1->setText(r.typed);
    EXPECT_EQ(w->EditField1->text(), r.fieldAfter);
    EXPECT_EQ(w->EditField2->text(), r.workingSpace);
    EXPECT_FALSE(w->EditField2->isEnabled());
    EXPECT_FALSE(w->EditField3->isEnabled());
    EXPECT_TRUE(w->EditField3->text().isEmpty());
  }
}

// "Confirm Edit" comes on with the first change of the working-space field and stays on; it
// does nothing.
TEST_F(HelpTest, ConfirmEditIsEnabledByAWorkingSpaceOrMarksChange) {
  EXPECT_FALSE(w->EditButton->isEnabled());
  w->EditField1->setText("0");  // the field empties at once; the working space stays empty
  EXPECT_FALSE(w->EditButton->isEnabled());
  w->EditField1->setText("7");
  EXPECT_EQ(w->EditField2->text(), "0");
  EXPECT_TRUE(w->EditButton->isEnabled());
  w->EditField1->clear();
  EXPECT_TRUE(w->EditField2->text().isEmpty());
  EXPECT_TRUE(w->EditButton->isEnabled());
  w->EditButton->click();
  EXPECT_TRUE(w->EditField1->text().isEmpty());

  delete w;
  w = MainHelp::instance();
  EXPECT_FALSE(w->EditButton->isEnabled());
  w->EditField3_TextChange();
  EXPECT_TRUE(w->EditButton->isEnabled());
}

// Escape in either number field is the Close button, as everywhere in the window: the field's key
// filter, which swallows every other key but digits and the editing keys, does not keep it from
// the window, and the field keeps its text. The working-space field stays disabled and so never
// has the focus; a key sent to it reaches the window all the same.
TEST_F(HelpTest, EscapeInANumberFieldClosesTheWindowAndLeavesTheText) {
  const struct {
    const char* name;
    QLineEdit* MainHelp::*field;
  } fields[] = {{"Question No:", &MainHelp::EditField1}, {"Working Space:", &MainHelp::EditField2}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    if (!MainHelp::exists()) w = MainHelp::instance();
    w->TabPanel1->setCurrentIndex(2);
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(w->EditField1, "12");
    QLineEdit* field = w->*f.field;
    if (field->isEnabled()) {
      field->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), field);
    }
    const QString text = field->text();
    ASSERT_FALSE(text.isEmpty());
    const QPointer<QLineEdit> alive = field;
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(MainHelp::exists()) << "Escape did not close the window";
    ASSERT_TRUE(alive);  // a closed window goes only with the next turn of the event loop
    EXPECT_EQ(field->text(), text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
