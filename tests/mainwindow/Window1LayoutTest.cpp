// The window as built and opened: controls, places, starting states, the default button, the
// typing limits and the bottom-anchored preview.

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QClipboard>
#include <QTest>

#include "Window1Fixture.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"

namespace {

// Compares a newly built window with fixed tables of names, rectangles, texts and opening globals,
// then drives it with Return, typing, pasting and resizing. Names and Controls turn the widget
// tree into sets of object names, so a failure names the controls that differ. The fixture builds
// the window before a test starts, so a test that needs globals set beforehand must destroy it and
// build another.
QSet<QString> Names(const QList<QWidget*>& ws) {
  QSet<QString> s;
  for (QWidget* c : ws) s.insert(c->objectName());
  return s;
}

// The search goes through all levels, so controls inside group boxes are found too. The content
// widget, unnamed widgets and Qt's internal helpers, whose names begin with "qt_", are left out.
QList<QWidget*> Controls(Window1* w) {
  QList<QWidget*> out;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (!c->objectName().isEmpty() && c->objectName() != "Window1Content" &&
        !c->objectName().startsWith("qt_"))
      out << c;
  return out;
}

}  // namespace

TEST_F(Window1Test, FreshWindowHidesDisablesAndTicksExactlyWhatTheLayoutSays) {
  const QList<QWidget*> all = Controls(w.get());
  // The count catches a new control that is visible and enabled, which neither of the two sets
  // below would show.
  EXPECT_EQ(all.size(), 87);

  QList<QWidget*> hidden, disabled;
  for (QWidget* c : all) {
    // isHidden is true only for a control hidden in its own right. isVisible would be false for
    // all of them here, because the window has not been shown.
    if (c->isHidden()) hidden << c;
    if (!c->isEnabled()) disabled << c;
  }
  const QSet<QString> expectHidden = {
      "StaticText5",  "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
      "RadioButton5", "StaticText32", "CheckBox1",    "CheckBox2",    "CheckBox3",
      "CheckBox4",    "CheckBox5",    "StaticText13", "StaticText14", "StaticText15",
      "StaticText16", "StaticText18", "PopupMenu2",   "StaticText19", "PopupMenu4",
      "StaticText23", "PopupMenu5",   "NegPopup",     "TrigoType",    "TrigoPopup",
      "CurrencyText", "EditCurrency", "ComboBox2",    "StaticText29", "StaticText30",
      "StaticText31", "GroupBox1",    "FmButton1",    "FmButton2",    "PushButton1"};
  EXPECT_EQ(Names(hidden), expectHidden);
  const QSet<QString> expectDisabled = {"CheckBox1",  "CheckBox2",  "CheckBox3",    "CheckBox4",
                                        "CheckBox5",  "AddButton",  "DeleteButton", "PrintButton",
                                        "EditButton", "EditField1", "EditField2",   "EditField3",
                                        "ScrollBar1"};
  EXPECT_EQ(Names(disabled), expectDisabled);

  EXPECT_TRUE(w->CheckBox6->isChecked());
  EXPECT_TRUE(w->CheckBox7->isChecked());
  EXPECT_TRUE(w->CheckBox8->isChecked());
  EXPECT_EQ(w->CheckBox8->text(), "Print Answer Key");
  EXPECT_TRUE(w->FmButton1->isChecked());
  EXPECT_FALSE(w->FmButton2->isChecked());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(TypeButton(i)->isChecked());
  // One prompt and 31 topics: row 0 is the prompt, so the row number passed to Choose is the
  // topic's number.
  EXPECT_EQ(w->PopupMenu1->count(), 32);
  EXPECT_EQ(w->PopupMenu1->itemText(0), "Click To Select A Topic");
  EXPECT_EQ(w->PopupMenu1->itemText(31), "Problems (Trigonometrical Ratios)");
  EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
  EXPECT_EQ(w->PopupMenu3->count(), 16);
  // Rows 1 and 15 pin both ends of the list, where the row number equals the number of lines.
  EXPECT_EQ(w->PopupMenu3->itemText(1), "1 Line");
  EXPECT_EQ(w->PopupMenu3->itemText(15), "15 Lines");
  EXPECT_EQ(w->PopupMenu3->currentIndex(), 0);
  EXPECT_EQ(w->EditField4->text(), "1");
  EXPECT_EQ(w->WSTField->text(), "Mathematics Worksheet #1");
  EXPECT_EQ(w->InstrField->text(), "Do all the sums.");
  EXPECT_EQ(w->NameSpField->text(), "Name: " + QString(65, '.'));
  EXPECT_EQ(w->ClassSpField->text().size(), 37);
  EXPECT_EQ(w->DateSpField->text(), "Date: " + QString(30, '.'));
  EXPECT_EQ(w->AddButton->text(), "Add New Sum");
  EXPECT_EQ(w->EditButton->toolTip(), "Key in a Question Number.");
  EXPECT_EQ(w->windowTitle(), "Untitled");
  EXPECT_EQ(w->ScrollBar1->maximum(), 200);
  EXPECT_EQ(w->ScrollBar1->pageStep(), 20);
  // The fifth caption, StaticText32, is among the hidden controls above and is not looked at here.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(TypeCaption(i)->text().isEmpty());
    EXPECT_EQ(Colour(TypeCaption(i)), C(Window1::kCaptionGrey));
  }
}

TEST_F(Window1Test, ControlsStandInWindowCoordinatesAlsoInsideTheirContainers) {
  struct Place {
    QWidget* c;
    QRect r;
  };
  const Place places[] = {
      {w->PopupMenu1, {15, 35, 220, 20}},      {w->RadioButton5, {28, 166, 18, 18}},
      {w->StaticText1, {58, 80, 190, 15}},     {w->FmButton1, {194, 188, 20, 20}},
      {w->FmButton2, {214, 188, 20, 20}},      {w->Canvas1, {28, 239, 580, 327}},
      {w->ScrollBar1, {610, 239, 16, 327}},    {w->AddButton, {653, 347, 120, 20}},
      {w->RorWStaticText, {17, 579, 618, 22}}, {w->StaticText29, {-134, -63, 98, 16}},
      {w->Line2, {16, 232, 770, 1}},           {w->Line1, {249, 35, 1, 188}},
  };
  QWidget* content = w->centralWidget();
  for (const Place& p : places) {
    // A control's own position counts from its container. mapTo adds the offsets up to the content
    // widget, so the table holds window places whatever the nesting.
    const QRect got(p.c->mapTo(content, QPoint(0, 0)), p.c->size());
    EXPECT_EQ(got, p.r) << p.c->objectName().toStdString();
  }
  EXPECT_EQ(content->size(), QSize(822, 605));
}

TEST_F(Window1Test, BuildingRunsNoBoundHandlerButTheOpeningHandlers) {
  // The old window goes first, because reset(new Window1()) alone would build the second one while
  // the first still lived. The globals are then set with no window there to change them.
  w.reset();
  ResetSelectionGlobals();
  Module1::Level = 7;       // the topic menu's change would reset it
  Module1::NveIndices = 5;  // the indices menu's change would rewrite it
  w.reset(new Window1());
  EXPECT_EQ(Module1::Level, 7);
  EXPECT_EQ(Module1::NveIndices, 5);
  // The fractions level menu is set to "Average" while hidden: no caption is written.
  EXPECT_EQ(w->PopupMenu4->currentIndex(), 1);
  EXPECT_TRUE(w->StaticText2->text().isEmpty());
  EXPECT_EQ(w->EditCurrency->text(), "$");
  // ResetSelectionGlobals emptied the symbol, so "$" here shows that the opening wrote it.
  EXPECT_EQ(Module1::CurrSymbol, "$");
  EXPECT_EQ(w->TrigoPopup->currentIndex(), 0);
}

TEST_F(Window1Test, OpeningOnAPointSystemSetsSeparatorCountersAndSample) {
  EXPECT_EQ(Module1::DecPt, ".");
  EXPECT_EQ(w->RorWStaticText->text(),
            "To begin, enter the particulars and click to select a topic.");
  EXPECT_EQ(Colour(w->RorWStaticText), C(Window1::kBlack));
  EXPECT_EQ(Module1::yDocFirstLine, 48);
  EXPECT_EQ(Module1::WSNumber, 1);
  EXPECT_EQ(Module1::NrOfQuestions, 1);
  EXPECT_EQ(Module1::VerNo, 430);
  // The fixture gives "," as the system's group separator, yet the window opens with a space.
  EXPECT_EQ(w->ComboBox2->currentText(), "(Space)");
  EXPECT_EQ(Module1::TSep, " ");
  EXPECT_EQ(Module1::TSepDec, " ");
  // Digits are grouped in threes away from the decimal point on both sides: TSep parts 1 from 234,
  // and TSepDec parts 567 from 89.
  EXPECT_EQ(w->StaticText31->text(), "1 234.567 89");
  // A refused separator beeps, so silence shows that the opening choice was accepted.
  EXPECT_EQ(desk.beeps, 0);
}

// SetUp asks these virtual methods for the separators before it builds the window, so overriding
// them is enough to open it on a comma system.
class Window1CommaTest : public Window1Test {
 protected:
  QString decimalSeparator() const override { return ","; }
  QString groupSeparator() const override { return "."; }
};

TEST_F(Window1CommaTest, OpeningOnACommaSystemStartsWithoutGrouping) {
  EXPECT_EQ(Module1::DecPt, ",");
  EXPECT_EQ(Module1::TSep, "");
  EXPECT_EQ(Module1::TSepDec, "");
  EXPECT_EQ(w->ComboBox2->currentText(), "(None)");
  // With both grouping separators empty, only the decimal separator from DecPt is left in the
  // sample.
  EXPECT_EQ(w->StaticText31->text(), "1234,56789");
  EXPECT_EQ(Module1::VerNo, 430);
  EXPECT_EQ(Module1::NrOfQuestions, 1);
  EXPECT_EQ(desk.beeps, 0);
}

TEST_F(Window1Test, ReturnPressesAddOnlyWhileItIsEnabled) {
  int presses = 0;
  platform::OnAction(w->AddButton, [&] { ++presses; });
  w->show();
  QTest::keyClick(w.get(), Qt::Key_Return);
  // No topic is chosen yet, so the Add button is still disabled and Return must not reach its
  // action.
  EXPECT_EQ(presses, 0);

  Choose(1);
  Click(w->RadioButton1);
  ASSERT_TRUE(w->AddButton->isEnabled());
  QTest::keyClick(w.get(), Qt::Key_Return);
  EXPECT_EQ(presses, 1);
  // From a text field too, including one whose key filter lets Return pass (a marks field with
  // a number before the caret); the empty marks field's filter swallows it.
  QTest::keyClick(w->SchoolField, Qt::Key_Return);
  QTest::keyClick(w->MarksField, Qt::Key_Enter);
  // One press from before, one from SchoolField and none from the empty MarksField make 2.
  EXPECT_EQ(presses, 2);
  w->MarksField->setText("2");
  w->MarksField->setCursorPosition(1);
  QTest::keyClick(w->MarksField, Qt::Key_Enter);
  EXPECT_EQ(presses, 3);
}

TEST_F(Window1Test, TypingLimitsNeverCutTheProgramsOwnText) {
  // The Date line starts one over its limit of 35 and keeps its whole text.
  QLineEdit* date = w->DateSpField;
  ASSERT_EQ(date->text().size(), 36);
  date->setCursorPosition(36);
  QTest::keyClicks(date, "x");
  EXPECT_EQ(date->text().size(), 36);
  // Two characters must go before one fits: 36 - 2 = 34 leaves room for one under the limit of 35.
  // So "a" is taken and "b" refused, giving 6 + 28 + 1 = 35 characters.
  QTest::keyClick(date, Qt::Key_Backspace);
  QTest::keyClick(date, Qt::Key_Backspace);
  QTest::keyClicks(date, "ab");
  EXPECT_EQ(date->text(), "Date: " + QString(28, '.') + "a");

  QLineEdit* currency = w->EditCurrency;
  currency->setText("1234567");  // from code: not cut
  EXPECT_EQ(currency->text(), "1234567");
  currency->clear();
  // The limit of six applies to typing, so the seventh letter is dropped.
  QTest::keyClicks(currency, "abcdefg");
  EXPECT_EQ(currency->text(), "abcdef");

  // A paste longer than the room left is cut to it, wherever it goes in; the typed text stays.
  struct Paste {
    QString text;
    int caret;
    QString pasted;
    QString result;
  } pastes[] = {{"", 0, "RM1234567", "RM1234"},
                {"abcd", 2, "XYZW", "abXYcd"},
                {"abcdef", 6, "g", "abcdef"},
                {"ab", 2, "€€€€€€€€", "ab€€€€"}};
  // The room is six less the text already there: "abcd" leaves two, so "XY" goes in at the caret
  // and "cd" stays behind it. The euro row shows that characters are counted, not UTF-8 bytes: two
  // letters leave room for four signs.
  for (const Paste& p : pastes) {
    currency->setText(p.text);
    currency->setCursorPosition(p.caret);
    QApplication::clipboard()->setText(p.pasted);
    QTest::keyClick(currency, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(currency->text(), p.result) << p.pasted.toStdString();
  }
}

TEST_F(Window1Test, PreviewFollowsTheBottomEdgeAtTheMinimumSize) {
  w->show();
  // The height the window needs beyond its central widget. Adding it to a resize gives the central
  // widget exactly the height wanted.
  const int extra = w->height() - w->centralWidget()->height();
  w->resize(800, 600 + extra);
  QApplication::processEvents();
  // The numbers below hold for this size only, so the test stops here if the resize gave another.
  ASSERT_EQ(w->centralWidget()->size(), QSize(800, 600));
  // The content is 5 lower than its built height of 605, so the preview and its scroll bar shrink
  // from 327 to 322 and the status line moves up from 579 to 574. The Add button keeps its place,
  // and the preview its width.
  EXPECT_EQ(w->Canvas1->height(), 322);
  EXPECT_EQ(w->Canvas1->width(), 580);
  EXPECT_EQ(w->ScrollBar1->height(), 322);
  EXPECT_EQ(w->RorWStaticText->y(), 574);
  EXPECT_EQ(w->QuitButton->y(), 569);
  EXPECT_EQ(w->AddButton->geometry(), QRect(653, 347, 120, 20));

  // A picture of the window with a topic's options, for a look at the layout.
  ChallengingEquations();
  // Back to the built content size of 822 by 605, so the picture shows the layout at its opening
  // size.
  w->resize(822, 605 + extra);
  QApplication::processEvents();
  const QPixmap shot = w->grab();
  EXPECT_EQ(shot.size(), w->size());
  shot.save("/tmp/w-window.png");
}
