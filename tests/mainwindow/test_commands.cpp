// The worksheet commands through the main window's controls: Add with its 200-sum limit, the
// sums-per-press field, Delete Last Sum and Undo, the marks fields, the edit panel, the layout
// switches and scrolling. Every case starts from a fresh window and an empty worksheet, with the
// random source seeded so that a failure reproduces.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <clocale>
#include <cmath>

#include "Window1Fixture.h"
#include "app/App.h"
#include "app/InfoBox.h"
#include "app/QuitDialogBox.h"
#include "generators/Topics.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/Window1_Commands.h"
#include "mainwindow/Window1_Metrics.h"
#include "model/Document.h"
#include "model/ModelFixture.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

using namespace Module1;

namespace {

const QString kGuidanceOne = "Select suitable working space, then click 'Add New Sum'.";
const QString kGuidanceMany = "Select suitable working space, then click 'Add New Sums'.";
const QString kReached = "You have reached the maximum number of sums for the worksheet.";
const QString kRefused = "The maximum number of sums is 200. Unable to add new sum.";

class CommandsTest : public Window1Test {
 protected:
  void SetUp() override {
    modeltest::ResetModel();
    KeepStartNr = PreviousNoQ = WkSpace = DisplaySp = QNo = 0;
    AveHeight = Adjusted2 = 0;
    vScroll = UdDisplay = UdDisplay2 = 0;
    Flag2 = Switch = 0;
    Window1Test::SetUp();
    platform::SeedRandom(20261217);
  }
  void TearDown() override {
    Window1Test::TearDown();
    modeltest::ResetModel();
  }

  // Topic 1, "Addition and Subtraction": the integer generator.
  void Integers() {
    Choose(1);
    Click(w->RadioButton1);
  }
  // One press of Add with k sums per press.
  void Press(int k) {
    w->EditField4->setText(QString::number(k));
    platform::Push(w->AddButton);
  }
  void Undo() { w->UndoLastOperation(); }
  // What a repaint does, without a visible window.
  void Paint() {
    platform::RecordingGraphics g;
    w->Canvas1_Paint(g);
  }
  QString Status() const { return w->RorWStaticText->text(); }
  QColor StatusColour() const { return Colour(w->RorWStaticText); }
  int H() const { return w->Canvas1->height(); }
};

// ---- Add ----

TEST_F(CommandsTest, PressMakesTheCountOfSumsWithWorkingSpaceMarksAndUndoRecord) {
  Integers();
  Press(5);
  ASSERT_EQ(N, 5);
  w->MarksField->setText("2");
  w->PopupMenu3->setCurrentIndex(3);
  Press(10);

  EXPECT_EQ(N, 15);
  for (int i = 6; i <= 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Topic[i], 1);
    EXPECT_EQ(QHeight1[i], 22);
    EXPECT_EQ(QHeight2[i], 72);
    EXPECT_EQ(MarksIndi[i], "[2]");
    EXPECT_EQ(Marks[i], 2.0);
    EXPECT_FALSE(Q[i].isEmpty());
  }
  EXPECT_EQ(MarksIndi[16], "[2]");
  EXPECT_EQ(Marks[16], 2.0);
  EXPECT_TRUE(Q[16].isEmpty());
  EXPECT_EQ(KeepStartNr, 6);
  EXPECT_EQ(PreviousNoQ, 10);
  EXPECT_EQ(UndMenuActive, 3);
  EXPECT_TRUE(TextHasChanged);
  EXPECT_EQ(Status(), kGuidanceMany);
  for (QWidget* c : {static_cast<QWidget*>(w->DeleteButton), static_cast<QWidget*>(w->PrintButton),
                     static_cast<QWidget*>(w->EditField1)})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

// A driver that makes nothing (asked for a type its topic lacks) adds nothing and says so.
TEST_F(CommandsTest, APressThatMakesNothingAddsNothingAndSaysSo) {
  Integers();
  Press(2);
  Level = 9;  // no topic has a ninth type
  platform::Push(w->AddButton);

  EXPECT_EQ(N, 2);
  EXPECT_TRUE(Q[3].isEmpty());
  EXPECT_EQ(Topic[3], 0);
  EXPECT_EQ(Status(), "Sums of this topic cannot be made yet.");
  // What Undo takes back is still the press that made sums.
  EXPECT_EQ(UndMenuActive, 3);
  EXPECT_EQ(KeepStartNr, 1);
  Undo();
  EXPECT_EQ(N, 0);
  EXPECT_FALSE(w->PrintButton->isEnabled());
}

// Every draw the same: a generator can make one sum and then only repeats of it.
class SameDraws : public platform::RandomSource {
 public:
  double Unit() override { return 0.5; }
  int InRange(int a, int b) override { return b < a ? a : (a + b) / 2; }
};

TEST_F(CommandsTest, PressStopsWhenNoDifferentSumCanBeMade) {
  Integers();
  SameDraws same;
  platform::ScopedRandomSource guard(&same);
  Press(3);
  EXPECT_EQ(N, 1);
  EXPECT_TRUE(Q[2].isEmpty());
  EXPECT_EQ(Topic[2], 0);
  EXPECT_EQ(Status(), "No more different sums of this type can be made.");
  EXPECT_EQ(StatusColour(), C(Window1::kRed));
  Undo();
  EXPECT_EQ(N, 0);
}

TEST_F(CommandsTest, LimitOf200SumsWithBothRedMessagesAndAnUnspoiltUndo) {
  Integers();
  Press(195);
  ASSERT_EQ(N, 195);
  EXPECT_EQ(w->EditField4->text(), "5");  // cut to the room left
  const int beeps = desk.beeps;

  platform::Push(w->AddButton);
  EXPECT_EQ(N, 200);
  EXPECT_EQ(desk.beeps, beeps + 1);
  EXPECT_EQ(Status(), kReached);
  EXPECT_EQ(StatusColour(), C(Window1::kRed));
  EXPECT_FALSE(w->AddButton->isEnabled());
  EXPECT_EQ(PreviousNoQ, 5);
  EXPECT_EQ(w->EditField4->text(), "0");
  EXPECT_EQ(NrOfQuestions, 1);
  EXPECT_EQ(w->AddButton->text(), "Add New Sum");

  // A press at 200 (the menu pushes the button) adds nothing and keeps the undo record.
  platform::Push(w->AddButton);
  EXPECT_EQ(N, 200);
  EXPECT_EQ(desk.beeps, beeps + 2);
  EXPECT_EQ(Status(), kRefused);
  EXPECT_EQ(StatusColour(), C(Window1::kRed));
  EXPECT_EQ(UndMenuActive, 3);
  EXPECT_EQ(KeepStartNr, 196);

  Undo();
  EXPECT_EQ(N, 195);
  EXPECT_EQ(w->EditField4->text(), "5");
  EXPECT_EQ(NrOfQuestions, 5);
  EXPECT_EQ(w->AddButton->text(), "Add New Sums");
}

TEST_F(CommandsTest, UndoOfADeletionKeepsTheCountWithinTheRoomLeft) {
  Integers();
  Press(200);
  ASSERT_EQ(N, 200);
  platform::Push(w->DeleteButton);
  EXPECT_EQ(w->EditField4->text(), "1");
  EXPECT_TRUE(w->EditField4->isEnabled());
  Undo();
  EXPECT_EQ(N, 200);
  EXPECT_EQ(w->EditField4->text(), "0");
  EXPECT_EQ(Status(), kReached);
  EXPECT_EQ(StatusColour(), C(Window1::kRed));

  // 149 sums and 51 per press fit; the deleted sum's return leaves room for 50.
  for (int i = 0; i < 51; ++i) platform::Push(w->DeleteButton);
  ASSERT_EQ(N, 149);
  w->EditField4->setText("51");
  ASSERT_EQ(NrOfQuestions, 51);
  Undo();
  EXPECT_EQ(N, 150);
  EXPECT_EQ(NrOfQuestions, 50);
  EXPECT_EQ(w->EditField4->text(), "50");
}

TEST_F(CommandsTest, OpeningAFullWorksheetOffersNoSumsToAdd) {
  Integers();
  Press(200);
  ASSERT_EQ(N, 200);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  ASSERT_TRUE(SaveDocumentFile(dir.filePath("full.oqy"), error)) << error.toStdString();
  Document2 = dir.filePath("full.oqy");
  OpenTheFile();
  ASSERT_EQ(N, 200);
  EXPECT_EQ(NrOfQuestions, 1);
  EXPECT_FALSE(Status().contains("you can add")) << Status().toStdString();
}

// ---- Sums per press ----

struct PerPressCase {
  int sums;        // sums on the worksheet
  QString typed;   // text put into the field
  QString field;   // the field afterwards
  int count;       // NrOfQuestions
  QString status;  // status line ("" = the guidance for the caption)
  QString caption;
};

TEST_F(CommandsTest, SumsPerPressFieldKeepsTheCountWithinTheRoomLeft) {
  const PerPressCase cases[] = {
      {190, "25", "10", 10, "The maximum number of sums you can add is 10.", "Add New Sums"},
      {0, "250", "200", 200, "The maximum number of sums you can add is 200.", "Add New Sums"},
      {10, "0", "1", 1, "", "Add New Sum"},
      {10, "", "", 1, "", "Add New Sum"},
      {10, "3", "3", 3, "", "Add New Sums"},
      {10, "-4", "4", 4, "", "Add New Sums"},  // pasted: the digits stay
  };
  for (const PerPressCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    modeltest::ResetModel();
    N = c.sums;
    Integers();
    w->EditField4->setText("7");
    w->EditField4->setText(c.typed);
    EXPECT_EQ(w->EditField4->text(), c.field);
    EXPECT_EQ(NrOfQuestions, c.count);
    EXPECT_EQ(Status(), c.status.isEmpty()
                            ? "Select suitable working space, then click '" + c.caption + "'."
                            : c.status);
    EXPECT_EQ(w->AddButton->text(), c.caption);
    EXPECT_EQ(w->StaticText22->text(), c.count == 1 ? "New Sum" : "New Sums");
  }
}

TEST_F(CommandsTest, FullWorksheetOffersNoCount) {
  // As after opening a document of 200 sums: the field's text does not promise sums.
  N = 200;
  w->RorWStaticText->setText("Print the worksheet or select a topic and edit it.");
  w->EditField4->setText("7");
  EXPECT_EQ(NrOfQuestions, 1);
  EXPECT_EQ(Status(), "Print the worksheet or select a topic and edit it.");
}

TEST_F(CommandsTest, SumsPerPressKeyFilterLetsInDigitsAndEditingKeysOnly) {
  for (const QString& k :
       QStringList{"0", "7", QString(QChar(8)), QString(QChar(13)), QString(QChar(127))})
    EXPECT_FALSE(w->EditField4_KeyDown(k)) << k.toStdString();
  for (const QString& k : QStringList{"a", " ", ".", "-", QString(QChar(30)), QString(QChar(31))})
    EXPECT_TRUE(w->EditField4_KeyDown(k)) << k.toStdString();
}

// ---- Delete and Undo ----

TEST_F(CommandsTest, DeleteThenUndoRestoresEverythingOfTheSum) {
  Integers();
  w->MarksField->setText("3");
  w->PopupMenu3->setCurrentIndex(2);
  Press(3);
  const auto before = modeltest::SlotValues(3);
  const auto second = modeltest::SlotValues(2);
  w->MarksField->setText("5");  // pending marks, dropped by the deletion

  platform::Push(w->DeleteButton);
  EXPECT_EQ(N, 2);
  EXPECT_TRUE(Q[3].isEmpty());
  EXPECT_EQ(UndMenuActive, 2);
  // The deleted sum's marks, bare, are the marks of the next sum.
  EXPECT_EQ(w->MarksField->text(), "3");
  EXPECT_EQ(MarksIndi[3], "[3]");
  EXPECT_EQ(w->PopupMenu3->currentIndex(), 2);

  Undo();
  EXPECT_EQ(N, 3);
  EXPECT_EQ(modeltest::SlotValues(3), before);
  EXPECT_EQ(modeltest::SlotValues(2), second);
  EXPECT_EQ(UndMenuActive, 0);
  EXPECT_TRUE(w->DeleteButton->isEnabled());
  EXPECT_TRUE(w->PrintButton->isEnabled());

  // The marks the field shows go to the next sum again.
  EXPECT_EQ(MarksIndi[4], "[3]");
  Press(1);
  EXPECT_EQ(MarksIndi[4], "[3]");
}

TEST_F(CommandsTest, DeletingTheOnlySumEmptiesTheWorksheetAndUndoBringsPrintBack) {
  Integers();
  Press(1);
  platform::Push(w->DeleteButton);
  EXPECT_EQ(N, 0);
  for (QWidget* c : {static_cast<QWidget*>(w->DeleteButton), static_cast<QWidget*>(w->PrintButton),
                     static_cast<QWidget*>(w->ScrollBar1), static_cast<QWidget*>(w->EditField1)})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w->ScrollBar1->value(), 0);
  EXPECT_EQ(yDocFirstLine, 48);

  Undo();
  EXPECT_EQ(N, 1);
  EXPECT_TRUE(w->DeleteButton->isEnabled());
  EXPECT_TRUE(w->PrintButton->isEnabled());
}

TEST_F(CommandsTest, DeleteClosesAPanelShowingTheDeletedSumOnly) {
  Integers();
  Press(4);
  w->EditField1->setText("2");
  platform::Push(w->DeleteButton);
  EXPECT_EQ(w->EditField1->text(), "2");
  EXPECT_TRUE(w->EditButton->isEnabled());
  w->EditField1->setText("3");
  platform::Push(w->DeleteButton);
  EXPECT_EQ(w->EditField1->text(), "");
  EXPECT_EQ(QNo, 0);
  EXPECT_FALSE(w->EditField2->isEnabled());
  EXPECT_FALSE(w->EditButton->isEnabled());
  EXPECT_EQ(Status(), kGuidanceMany);  // four sums per press

  // With no type of sum selected the status line asks for one.
  Choose(2);
  platform::Push(w->DeleteButton);
  EXPECT_EQ(Status(), "Click a button to select the type of sums.");
  EXPECT_EQ(StatusColour(), C(Window1::kBlack));
}

TEST_F(CommandsTest, UndoOfAnAddRemovesExactlyThatPress) {
  Integers();
  Press(3);
  std::vector<std::vector<modeltest::Value>> kept;
  for (int i = 1; i <= 3; ++i) kept.push_back(modeltest::SlotValues(i));
  Press(5);
  ASSERT_EQ(N, 8);
  w->EditField4->setText("2");

  Undo();
  EXPECT_EQ(N, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(modeltest::SlotValues(i), kept[i - 1]) << i;
  for (int i = 4; i <= 8; ++i) EXPECT_TRUE(Q[i].isEmpty()) << i;
  EXPECT_EQ(w->EditField4->text(), "5");
  EXPECT_EQ(NrOfQuestions, 5);
  EXPECT_EQ(Status(), kGuidanceMany);
  EXPECT_EQ(UndMenuActive, 0);

  // Nothing more to undo.
  Undo();
  EXPECT_EQ(N, 3);
}

TEST_F(CommandsTest, UndoOfAReplacementPutsTheSumBackAtItsNumberWithinReach) {
  Integers();
  Press(5);
  // Sum 2 gets 15 lines of working space: the worksheet no longer fits the canvas.
  w->EditField1->setText("2");
  w->EditField2->setText("15");
  platform::Push(w->EditButton);
  ASSERT_TRUE(w->ScrollBar1->isEnabled());
  const auto original = modeltest::SlotValues(2);

  // A replacement as the replace window makes it: the sum into the undo slot, a short one in
  // its place, the metrics following.
  NrToSend = 2, NrToReceive = 0, DataReplace();
  NrToSend = 4, NrToReceive = 2, DataReplace();
  commands::RecordReplacement(2);
  commands::SumChangedInPlace(*w);
  UndMenuActive = 1;
  EXPECT_FALSE(w->ScrollBar1->isEnabled());
  EXPECT_EQ(yDocFirstLine, 48);

  Undo();
  EXPECT_EQ(modeltest::SlotValues(2), original);
  EXPECT_EQ(N, 5);
  EXPECT_EQ(UndMenuActive, 0);
  // The tall sum is back and every sum can be scrolled to.
  const double y = 92 + 5 * 32 + 15 * 24;
  EXPECT_TRUE(w->ScrollBar1->isEnabled());
  EXPECT_DOUBLE_EQ(AveHeight, y / 5);
  w->ScrollBar1->setValue(w->ScrollBar1->maximum());
  EXPECT_LE(yDocFirstLine + y, H());
}

// ---- Marks ----

struct KeyCase {
  QString text;
  int caret;
  QString key;
  bool swallowed;
};

TEST_F(CommandsTest, MarksKeyFilter) {
  const QString bs(QChar(8)), tab(QChar(9)), up(QChar(30));
  const KeyCase cases[] = {
      {"", 0, "2", false},
      {"", 0, ".", false},
      {"", 0, "-", true},
      {"", 0, "a", true},
      {"", 0, " ", true},
      {"", 0, bs, false},
      {"", 0, up, true},
      {"1", 1, ".", false},
      {"1.", 2, ".", true},
      {"1.5", 3, ".", false},
      {"15", 1, " ", true},
      {"1 ", 2, "5", true},
      {"1 ", 2, " ", true},
      {"2a", 2, " ", false},
      {"2", 1, "a", false},
      {"2", 1, tab, false},
      {"2", 1, up, false},
      // The end of the text is no character: a blank may follow a number there.
      {"2", 1, " ", false},
      // Marks beyond kLargestMarks (1e36), whose totals a document might not store, are refused
      // as they are typed.
      {"1e3", 3, "9", true},
      {"1e3", 3, "7", true},
      {"1e3", 3, "6", false},
      {"1e30", 4, "8", true},
      {"1,5e3", 5, "7", true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE((c.text + "|" + QString::number(c.caret) + "|" + c.key).toStdString());
    for (QLineEdit* f : {w->MarksField, w->MxMkField, w->EditField3}) {
      f->setText(c.text);
      f->setCursorPosition(c.caret);
      const bool swallowed = f == w->MarksField  ? w->MarksField_KeyDown(c.key)
                             : f == w->MxMkField ? w->MxMkField_KeyDown(c.key)
                                                 : w->EditField3_KeyDown(c.key);
      EXPECT_EQ(swallowed, c.swallowed) << f->objectName().toStdString();
    }
  }
}

TEST_F(CommandsTest, AHugeCountIsReadWithinBounds) {
  Integers();
  Press(5);
  for (const char* text : {"2147483647", "12345678901234567890", "1e308"}) {
    w->EditField4->setText(text);
    EXPECT_EQ(NrOfQuestions, 195) << text;
    EXPECT_EQ(w->EditField4->text(), "195") << text;
  }
  platform::Push(w->AddButton);
  EXPECT_EQ(N, 200);
}

// A Return that a field's own key filter swallows adds nothing; one it lets pass presses Add.
TEST_F(CommandsTest, ReturnPressesAddOnlyWhereNoFieldFilterTakesIt) {
  Integers();
  Press(3);
  ASSERT_EQ(N, 3);
  struct Row {
    const char* name;
    QLineEdit* field;
    QString text;
    int added;
  } rows[] = {
      {"question number", w->EditField1, "2", 0},
      {"working space", w->EditField2, "1", 0},
      {"empty marks field", w->MarksField, "", 0},
      {"marks field after a number", w->MarksField, "2", 3},
      {"sums per press", w->EditField4, "3", 3},
  };
  for (const Row& r : rows) {
    w->EditField1->setText(r.field == w->EditField1 || r.field == w->EditField2 ? "2" : "");
    w->EditField4->setText("3");
    r.field->setText(r.text);
    r.field->setCursorPosition(r.text.size());
    const int before = N;
    QTest::keyClick(r.field, Qt::Key_Return);
    EXPECT_EQ(N - before, r.added) << r.name;
  }
}

TEST_F(CommandsTest, ANewWorksheetAfterAFullOneAddsAgainFromOne) {
  Integers();
  Press(200);
  ASSERT_EQ(N, 200);
  ASSERT_EQ(w->EditField4->text(), "0");
  Module1::StartNewWS();
  EXPECT_EQ(w->EditField4->text(), "1");
  Integers();
  platform::Push(w->AddButton);
  EXPECT_EQ(N, 1);
}

TEST_F(CommandsTest, MarksFieldSetsThePendingMarks) {
  struct {
    QString text;
    QString label;
    double marks;
  } cases[] = {{"2", "[2]", 2},
               {"0", "", 0},
               {"0.", "", 0},
               {"  1.5 ", "[1.5]", 1.5},
               {"3 marks", "[3 marks]", 3},
               {" ", "", 0},
               {"1e39", "", 0},  // pasted beyond what a document stores: no marks
               {"1e37", "", 0},  // beyond the largest marks a sum may carry
               {"2,5", "[2,5]", 2.5},
               {"", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    w->MarksField->setText("9");
    w->MarksField->setText(c.text);
    EXPECT_EQ(MarksIndi[1], c.label);
    EXPECT_EQ(Marks[1], c.marks);
    EXPECT_FALSE(w->MarksField->text().startsWith(' '));
  }
  // At 200 sums an empty field leaves the pending slot as it is.
  N = 200;
  w->MarksField->setText("4");
  w->MarksField->setText("");
  EXPECT_EQ(MarksIndi[201], "[4]");
}

// Marks are never grouped: the first "." or "," of a marks or maximum text is its decimal
// point on either system, so a label reads as it shows, here and on the other system.
TEST_F(CommandsTest, MarksAndMaximumReadEitherSeparatorAsTheDecimalPoint) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"2.5", 2.5},   {"2,5", 2.5},       {"10,5", 10.5},   {"1,234", 1.234}, {"1.234,5", 1.234},
      {"1,5.5", 1.5}, {"3 marks", 3},     {"1,5e1", 15},    {",5", 0.5},      {"7", 7},
      {"12", 12},     {"4,5 marks", 4.5}, {"  1,25", 1.25}, {"", 0},
  };
  for (const char* dec : {".", ","}) {
    platform::SetNumberSeparators(dec, QString(dec) == "." ? "," : ".");
    Module1::DecPt = dec;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " on a \"" + dec + "\" system");
      EXPECT_EQ(commands::ReadMarksNumber(c.text), c.value);
      w->MarksField->setText(c.text);
      EXPECT_EQ(Marks[1], c.value);
      EXPECT_EQ(MarksIndi[1], c.value > 0 ? "[" + QString(c.text).trimmed() + "]" : "");
      w->MxMkField->setText(c.text);
      CopyHeaderFields();
      EXPECT_EQ(MxMarks, c.value);
    }
  }
}

// On a "," system a sum of "2.5" marks showed "[2.5]" and counted 25.
class CommaCommandsTest : public CommandsTest {
 protected:
  QString decimalSeparator() const override { return ","; }
  QString groupSeparator() const override { return "."; }
};

TEST_F(CommaCommandsTest, WhatASumShowsIsWhatItCountsAndWhatTheHeaderPrints) {
  Integers();
  for (const char* marks : {"1,5", "1,5", "2,5", "2.5"}) {
    w->MarksField->setText(marks);
    Press(1);
  }
  w->MxMkField->setText("7.5");
  platform::RecordingGraphics g;
  w->Canvas1_Paint(g);
  EXPECT_EQ(w->MaxMarksText->text(), "Total 8 Marks");
  EXPECT_NE(g.Find("Maximum 7,5 Marks"), nullptr);
  for (int i = 1; i <= 4; ++i) EXPECT_NE(g.FindContaining(MarksIndi[i]), nullptr) << i;
  EXPECT_EQ(Marks[4], 2.5);
}

// The application takes the C library's locale from the system; on a "," system the numbers
// the program reads must not depend on it. Runs where such a locale is installed.
TEST_F(CommaCommandsTest, MarksCountWhatTheyShowWhateverTheCLibrarysLocale) {
  const std::string saved = setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  Integers();
  for (const char* marks : {"1,5", "2.5"}) {
    w->MarksField->setText(marks);
    Press(1);
  }
  platform::RecordingGraphics g;
  w->Canvas1_Paint(g);
  const QString total = w->MaxMarksText->text();
  const double marks[] = {Marks[1], Marks[2]};
  setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(marks[0], 1.5) << comma;
  EXPECT_EQ(marks[1], 2.5) << comma;
  EXPECT_EQ(total, "Total 4 Marks") << comma;
}

TEST_F(CommandsTest, MarksTotalsAndNotes) {
  Integers();
  w->MarksField->setText("2");
  Press(3);
  Paint();
  EXPECT_EQ(w->MaxMarksText->text(), "Total 6 Marks");
  EXPECT_EQ(w->AlertText->text(), "");

  // Confirm Edit with an empty marks field takes sum 2's marks away.
  w->EditField1->setText("2");
  w->EditField3->setText("");
  platform::Push(w->EditButton);
  EXPECT_EQ(Marks[2], 0.0);
  EXPECT_EQ(MarksIndi[2], "");
  Paint();
  EXPECT_EQ(w->AlertText->text(), "Note: No marks allocated to Question Number 2.");
  EXPECT_EQ(w->MaxMarksText->text(), "Total 4 Marks");

  // A maximum with sums lacking marks becomes the worksheet's total.
  w->MxMkField->setText("10");
  EXPECT_TRUE(TextHasChanged);
  Paint();
  EXPECT_EQ(TotalMarks, 10.0);
  EXPECT_EQ(w->MaxMarksText->text(), "Total 4 Marks");
}

// ---- Edit panel ----

TEST_F(CommandsTest, EditPanelOpensOnlyForASumAndKeepsItsLimits) {
  Integers();
  w->PopupMenu3->setCurrentIndex(3);
  w->MarksField->setText("4]");  // brackets typed with the marks are not shown in the panel
  Press(12);
  ASSERT_EQ(N, 12);
  ASSERT_TRUE(w->EditField1->isEnabled());

  w->EditField1->setText("1");
  EXPECT_EQ(QNo, 1);
  EXPECT_EQ(w->EditField2->text(), "3");
  EXPECT_EQ(w->EditField3->text(), "4");
  EXPECT_TRUE(w->EditField2->isEnabled());
  EXPECT_TRUE(w->EditButton->isEnabled());

  w->EditField1->setText("13");  // past the last sum
  EXPECT_EQ(w->EditField1->text(), "");
  EXPECT_EQ(QNo, 0);
  EXPECT_FALSE(w->EditField2->isEnabled());
  EXPECT_FALSE(w->EditButton->isEnabled());

  w->EditField1->setText("5");
  const int beeps = desk.beeps;
  w->EditField2->setText("20");
  EXPECT_EQ(desk.beeps, beeps + 1);
  EXPECT_EQ(w->EditField2->text(), "15");
  w->EditField2->setText("-7");  // pasted
  EXPECT_EQ(w->EditField2->text(), "0");
  w->EditField2->setText("4.5");
  EXPECT_EQ(w->EditField2->text(), "4");
  w->EditField2->setText("15");
  w->EditField3->setText("2.5");
  platform::Push(w->EditButton);
  EXPECT_EQ(QHeight2[5], 15 * 24);
  EXPECT_EQ(MarksIndi[5], "[2.5]");
  EXPECT_EQ(Marks[5], 2.5);
  EXPECT_EQ(UndMenuActive, 0);
  EXPECT_EQ(QNo, 0);
  EXPECT_EQ(w->EditField1->text(), "");
  EXPECT_FALSE(w->EditButton->isEnabled());
  // The taller sum is within reach: the worksheet no longer fits and can be scrolled.
  EXPECT_TRUE(w->ScrollBar1->isEnabled());
}

TEST_F(CommandsTest, EditPanelNeverWritesPastTheLastSum) {
  Integers();
  Press(3);
  Press(4);
  w->EditField1->setText("6");
  ASSERT_TRUE(w->EditButton->isEnabled());
  Undo();  // sums 4 ... 7 go
  EXPECT_EQ(QNo, 0);
  EXPECT_FALSE(w->EditButton->isEnabled());

  // A panel left open while the worksheet changed under it refuses to write.
  w->EditField1->setText("2");
  N = 1;
  const auto slot2 = modeltest::SlotValues(2);
  w->EditField2->setText("9");
  platform::Push(w->EditButton);
  EXPECT_EQ(modeltest::SlotValues(2), slot2);
  EXPECT_FALSE(w->EditButton->isEnabled());
}

// ---- Layout and scrolling ----

TEST_F(CommandsTest, WorksheetTallerThanTheCanvasEndsOnItsBottomEdge) {
  Integers();
  Press(10);
  // Ten rows of 22 + 10 px under the 92-px header.
  const double y = 92 + 10 * 32;
  ASSERT_GT(y, H() - 48);
  EXPECT_DOUBLE_EQ(AveHeight, y / 10);
  EXPECT_EQ(w->ScrollBar1->value(), int(10 - H() / (y / 10) + 1));
  EXPECT_EQ(yDocFirstLine, H() - int(y));
  EXPECT_TRUE(w->ScrollBar1->isEnabled());

  // Scrolling back to a value gives the offset of that many sums scrolled away.
  const int v = w->ScrollBar1->value();
  w->ScrollBar1->setValue(0);
  EXPECT_EQ(yDocFirstLine, 48);
  w->ScrollBar1->setValue(v);
  EXPECT_EQ(yDocFirstLine, int(48 - v * AveHeight));

  // Delete keeps a 15-px margin under the new last sum.
  platform::Push(w->DeleteButton);
  const double y9 = 92 + 9 * 32;
  EXPECT_EQ(yDocFirstLine, H() - int(y9) - 15);
  EXPECT_EQ(w->ScrollBar1->value(), int(9 - H() / (y9 / 9) + 1));

  Undo();
  EXPECT_EQ(yDocFirstLine, H() - int(y));
  EXPECT_TRUE(w->ScrollBar1->isEnabled());
}

TEST_F(CommandsTest, SwitchesOnAnEmptyWorksheetKeepFiniteMetrics) {
  w->CheckBox7->setChecked(false);
  EXPECT_FALSE(w->CheckBox6->isChecked());
  EXPECT_FALSE(w->CheckBox6->isEnabled());
  EXPECT_TRUE(std::isfinite(AveHeight));
  EXPECT_TRUE(std::isfinite(Adjusted2));
  EXPECT_EQ(yDocFirstLine, 48);
  EXPECT_EQ(w->ScrollBar1->value(), 0);
  EXPECT_FALSE(w->ScrollBar1->isEnabled());
  w->CheckBox7->setChecked(true);
  EXPECT_TRUE(w->CheckBox6->isChecked());
  EXPECT_TRUE(w->CheckBox6->isEnabled());
  EXPECT_EQ(DisplaySp, 1);
}

TEST_F(CommandsTest, CompactLayoutKeepsTheScrollValueInRangeAndEverySumReachable) {
  Integers();
  w->CheckBox7->setChecked(false);
  Press(60);
  Press(60);
  const QScrollBar* bar = w->ScrollBar1;
  EXPECT_GE(bar->value(), bar->minimum());
  EXPECT_LE(bar->value(), bar->maximum());
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_TRUE(std::isfinite(AveHeight) && AveHeight > 0);
  // At the end of the bar the last row has been scrolled past the canvas's top.
  w->ScrollBar1->setValue(bar->maximum());
  EXPECT_LE(yDocFirstLine, H() - AveHeight * N / Adjusted2);
  platform::Push(w->DeleteButton);
  EXPECT_GE(bar->value(), bar->minimum());
  EXPECT_LE(bar->value(), bar->maximum());
  Undo();
  EXPECT_EQ(N, 120);
  EXPECT_EQ(bar->isEnabled(), yDocFirstLine < 48);
  EXPECT_TRUE(std::isfinite(Adjusted2) && Adjusted2 >= 1);
}

TEST_F(CommandsTest, WorkingSpaceSwitchChangesTheHeights) {
  Integers();
  w->PopupMenu3->setCurrentIndex(5);
  EXPECT_EQ(WkSpace, 5);
  Press(3);
  EXPECT_EQ(DisplaySp, 1);
  // 3 rows of 22 + 120 + 10 px do not fit: the end is on the bottom edge.
  EXPECT_EQ(yDocFirstLine, H() - (92 + 3 * 152));
  w->CheckBox6->setChecked(false);
  EXPECT_EQ(DisplaySp, 0);
  EXPECT_EQ(yDocFirstLine, 48);
  EXPECT_FALSE(w->ScrollBar1->isEnabled());
}

TEST_F(CommandsTest, KeysAndWheelRepaintThePreviewAsTheMouseDoes) {
  int paints = 0;
  auto paint = w->Canvas1->onPaint;
  w->Canvas1->onPaint = [&](platform::Graphics& g) {
    ++paints;
    paint(g);
  };
  w->show();
  Integers();
  Press(20);
  QApplication::processEvents();
  const int first = yDocFirstLine;
  paints = 0;
  // What an arrow key or a notch of the wheel does to the bar.
  w->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QApplication::processEvents();
  EXPECT_NE(yDocFirstLine, first);
  EXPECT_GE(paints, 1);
  w->hide();
}

TEST_F(CommandsTest, TheWheelOverThePreviewScrollsIt) {
  Integers();
  Press(20);
  ASSERT_TRUE(w->ScrollBar1->isEnabled());
  const int top = yDocFirstLine;
  auto wheel = [&](int notches) {
    QWheelEvent e(QPointF(100, 100), w->Canvas1->mapToGlobal(QPointF(100, 100)), QPoint(),
                  QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Canvas1, &e);
  };
  const int value = w->ScrollBar1->value();
  ASSERT_GE(value, 2) << "a press shows the end of the worksheet";
  wheel(2);  // away from the user: back up the worksheet
  EXPECT_EQ(w->ScrollBar1->value(), value - 2);
  EXPECT_GT(yDocFirstLine, top);
  const int up = yDocFirstLine;
  wheel(-2);
  EXPECT_EQ(w->ScrollBar1->value(), value);
  EXPECT_LT(yDocFirstLine, up);
}

TEST_F(CommandsTest, DraggingTheBarToItsEndStopsAtTheWorksheetsEnd) {
  Integers();
  Press(20);
  for (bool answerSpaces : {true, false}) {
    w->CheckBox7->setChecked(answerSpaces);
    ASSERT_TRUE(w->ScrollBar1->isEnabled());
    w->ScrollBar1->setValue(w->ScrollBar1->maximum());
    platform::RecordingGraphics g(w->Canvas1->width(), w->Canvas1->height());
    w->Canvas1_Paint(g);
    const auto* last = g.Find("20. ");
    ASSERT_NE(last, nullptr) << "the last sum is still drawn";
    EXPECT_GT(last->y, 0) << (answerSpaces ? "answer spaces" : "compact");
    EXPECT_LT(last->y, H()) << (answerSpaces ? "answer spaces" : "compact");
    EXPECT_EQ(yDocFirstLine, previewmetrics::LowestFirstLine(*w));
    w->ScrollBar1->setValue(0);
    EXPECT_EQ(yDocFirstLine, 48);
  }
}

// ---- Header, Info ----

TEST_F(CommandsTest, InfoShowsTheOneInformationWindow) {
  InstallShellHooks();
  platform::Push(w->InfoButton);
  InfoBox* first = InfoBox::shown();
  ASSERT_NE(first, nullptr);
  platform::Push(w->InfoButton);
  EXPECT_EQ(InfoBox::shown(), first);
  first->close();
  Window1::Shell = {};
}

TEST_F(CommandsTest, QuitAsksBeforeDiscardingChangesAndOtherwiseEndsTheRun) {
  bool ended = false;
  App::EndEventLoop = [&ended] { ended = true; };
  InstallShellHooks();
  w->show();
  TextHasChanged = true;
  const int beeps = desk.beeps;
  platform::Push(w->QuitButton);
  EXPECT_FALSE(ended);
  EXPECT_EQ(Flag2, 3);
  EXPECT_EQ(Switch, 0);
  EXPECT_EQ(desk.beeps, beeps + 1);
  ASSERT_NE(QuitDialogBox::shown(), nullptr);
  QuitDialogBox::shown()->CancelButton_Action();
  EXPECT_TRUE(w->isVisible());

  TextHasChanged = false;
  Flag2 = 0;
  platform::Push(w->QuitButton);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Flag2, 3);
  EXPECT_EQ(Switch, 1);
  EXPECT_EQ(desk.beeps, beeps + 1);
  App::EndEventLoop = nullptr;
  Window1::Shell = {};
}

TEST_F(CommandsTest, HeaderFieldsMarkTheWorksheetChanged) {
  for (QLineEdit* f : {w->SchoolField, w->WSTField, w->InstrField, w->NameSpField, w->ClassSpField,
                       w->DateSpField}) {
    TextHasChanged = false;
    f->setText(f->text() + "x");
    EXPECT_TRUE(TextHasChanged) << f->objectName().toStdString();
  }
}

}  // namespace
