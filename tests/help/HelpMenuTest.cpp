// The Help menu's command: one help window however often it is chosen, a fresh one after a
// close, and nothing done in it reaches the main window or the worksheet.

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>

#include "app/AppFixture.h"
#include "help/MainHelp.h"

namespace {

// The help window's state that a teacher could have changed, as text, to compare two moments.
QString SelectionState(const MainHelp* w) {
  QStringList s;
  s << QString::number(w->TabPanel1->currentIndex()) << QString::number(w->LevelGuide);
  for (QComboBox* m : {w->PopupMenu1, w->PopupMenu4, w->PopupMenu5, w->TrigoPopup})
    s << QString::number(m->currentIndex());
  for (QRadioButton* r :
       {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
    s << QString::number(r->isChecked());
  s << w->EditField1->text() << w->EditField2->text();
  // The separator keeps neighbouring values apart: "1" and "12" can't read the same as "11" and
  // "2".
  return s.join('|');
}

}  // namespace

// ---- Through the application's Help menu ----

class HelpMenuTest : public AppTest {
 protected:
  // Takes the path of the menu's action rather than creating the window directly, so the tests
  // cover the command itself.
  void ChooseHelp() { Choose(bar->ProgHelp); }
};

TEST_F(HelpMenuTest, HelpTwiceGivesTheSameWindowAsTheUserLeftIt) {
  ChooseHelp();
  ASSERT_TRUE(MainHelp::exists());
  MainHelp* first = MainHelp::instance();
  EXPECT_TRUE(first->isVisible());
  // Each value set here differs from the one a fresh window opens with, so a reset by the second
  // command would show in the state. The topic comes before the type button because a new topic
  // clears the type.
  first->TabPanel1->setCurrentIndex(1);
  first->PopupMenu1->setCurrentIndex(31);
  first->RadioButton2->click();
  first->TrigoPopup->setCurrentIndex(2);
  const QString state = SelectionState(first);

  ChooseHelp();
  ChooseHelp();
  EXPECT_EQ(MainHelp::instance(), first);
  EXPECT_EQ(SelectionState(first), state);
  // instance() can return only one window, so a stray second one is looked for among the
  // application's top-level widgets.
  int helpWindows = 0;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (qobject_cast<MainHelp*>(t) && t->isVisible()) ++helpWindows;
  EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpMenuTest, AfterACloseHelpOpensAFreshWindowOnTheFirstTab) {
  ChooseHelp();
  MainHelp* first = MainHelp::instance();
  // Moves the tab, the fields, the menus and the type off their opening values, so that anything
  // surviving the close is noticed below.
  first->TabPanel1->setCurrentIndex(2);
  first->EditField1->setText("7");
  first->PopupMenu1->setCurrentIndex(11);
  first->PopupMenu4->setCurrentIndex(3);
  first->RadioButton3->click();
  platform::Push(first->PushButton1);  // "Close"
  // exists() turns false as soon as the window closes, though the object itself may go only with a
  // later turn of the event loop. From here on, first must not be used.
  EXPECT_FALSE(MainHelp::exists());

  ChooseHelp();
  MainHelp* second = MainHelp::instance();
  EXPECT_EQ(second->TabPanel1->currentIndex(), 0);
  EXPECT_EQ(second->TabPanel1->tabText(0), "Getting Started");
  EXPECT_EQ(second->PopupMenu1->currentIndex(), 0);
  EXPECT_EQ(second->PopupMenu1->currentText(), "Click To Select A Topic");
  EXPECT_EQ(second->PopupMenu4->currentText(), "Average");  // its open handler's row
  EXPECT_EQ(second->PopupMenu5->currentText(), "Average");
  EXPECT_EQ(second->TrigoPopup->currentText(), "Miscellaneous");
  EXPECT_EQ(second->PopupMenu2->currentText(), "With Simple Fractions");
  // 0 means that no type is chosen.
  EXPECT_EQ(second->LevelGuide, 0);
  EXPECT_TRUE(second->EditField1->text().isEmpty());
  EXPECT_TRUE(second->EditField2->text().isEmpty());
  EXPECT_FALSE(second->EditButton->isEnabled());
  EXPECT_FALSE(second->AddButton->isEnabled());
  EXPECT_TRUE(second->StaticText5->isHidden());
}

TEST_F(HelpMenuTest, EscapeClosesTheWindowAsItsCancelButton) {
  ChooseHelp();
  MainHelp* help = MainHelp::instance();
  help->activateWindow();
  // The key goes to the window itself, not to one of its fields.
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(MainHelp::exists());
}

// Here w is the main window, whose controls bear the same names as those of the help window, so
// each help action has a namesake that must stay as it was.
TEST_F(HelpMenuTest, NothingDoneInTheHelpWindowReachesTheMainWindowOrTheWorksheet) {
  ChooseIntegers();
  AddSums(2);
  // Row 1 here against row 0 in the help window later, so a change passed on would be seen.
  w->PopupMenu5->setCurrentIndex(1);
  const int topic = w->PopupMenu1->currentIndex();
  const int level = Module1::Level;
  const QString captions = w->StaticText1->text() + w->StaticText2->text();
  const QString status = w->RorWStaticText->text();
  // Taken after the two sums are added and before help opens, so any difference at the end comes
  // from the help window.
  const modeltest::ModelState model = modeltest::CaptureModel();

  ChooseHelp();
  MainHelp* help = MainHelp::instance();
  help->PopupMenu1->setCurrentIndex(4);
  help->RadioButton5->click();
  // Box 4 can be clicked only with topic 5 and its third type selected; without both it is
  // disabled and the click would test nothing.
  help->PopupMenu1->setCurrentIndex(5);
  help->RadioButton3->click();
  help->CheckBox4->click();
  help->PopupMenu1->setCurrentIndex(1);
  help->PopupMenu5->setCurrentIndex(0);
  // A question number of 1 puts "0" in the working-space field, and that change enables EditButton
  // for the push below.
  help->EditField1->setText("1");
  platform::Push(help->AddButton);
  platform::Push(help->EditButton);

  EXPECT_EQ(w->PopupMenu1->currentIndex(), topic);
  EXPECT_EQ(Module1::Level, level);
  EXPECT_EQ(w->PopupMenu5->currentIndex(), 1);
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_FALSE(w->CheckBox4->isChecked());
  EXPECT_EQ(w->StaticText1->text() + w->StaticText2->text(), captions);
  EXPECT_EQ(w->RorWStaticText->text(), status);
  EXPECT_TRUE(w->EditField1->text().isEmpty());
  // The count is checked apart from the whole model because it gives a readable number when sums
  // were added or lost.
  EXPECT_EQ(Module1::N, 2);
  EXPECT_TRUE(model == modeltest::CaptureModel());
}
