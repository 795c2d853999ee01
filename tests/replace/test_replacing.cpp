// What the window does to the worksheet: Cancel (and every other close) leaves it as it was,
// Replace puts the candidate in place and Undo takes it back, a candidate never repeats a sum of
// the worksheet, and the copy buttons put a question on the clipboard.

#include <QPointer>

#include "ReplaceFixture.h"
#include "generators/Redraw.h"
#include "mainwindow/Window1_Commands.h"
#include "model/ModelFixture.h"

namespace {

class ReplacingTest : public ReplaceTest {
 protected:
  // Adds count sums of the selected type, the first from a logged source of the given seed;
  // returns its draws, which remake that very question when replayed.
  std::vector<platform::Draw> AddSumsFirstLogged(unsigned seed, int count) {
    DrawLog first(seed);
    {
      platform::ScopedRandomSource scoped(&first);
      AddSums(1);
    }
    AddSums(count - 1);
    return first.log;
  }
};
using modeltest::SlotValues;

std::vector<std::vector<modeltest::Value>> Sums(int from, int to) {
  std::vector<std::vector<modeltest::Value>> v;
  for (int i = from; i <= to; ++i) v.push_back(SlotValues(i));
  return v;
}

TEST_F(ReplacingTest, EveryCloseWithoutReplaceLeavesTheDocumentByteIdentical) {
  MakeWorksheet(1, 3, 5);
  w->MarksField->setText("3");  // marks pending for the next sum, in the candidate's slot
  ASSERT_EQ(Module1::MarksIndi[6], "[3]");
  Module1::TextHasChanged = false;
  const QByteArray document = Module1::EncodeDocument();
  const modeltest::ModelState model = modeltest::CaptureModel();

  const struct {
    const char* name;
    std::function<void(ReplaceWindow*)> close;
  } closes[] = {
      {"Cancel", [](ReplaceWindow* r) { platform::Push(r->PushButton5); }},
      {"Escape", [](ReplaceWindow* r) { QTest::keyClick(r, Qt::Key_Escape); }},
      {"window manager", [](ReplaceWindow* r) { r->close(); }},
  };
  for (const auto& c : closes) {
    SCOPED_TRACE(c.name);
    OpenReplace();
    ChooseSum(2);
    for (int press = 0; press < 3; ++press) Push(r->PushButton4);
    ASSERT_TRUE(ReplaceWindow::CandidateExists());
    EXPECT_EQ(Module1::MarksIndi[Slot()], "[3]") << "the candidate carries the pending marks";
    c.close(r);
    EXPECT_EQ(ReplaceWindow::shown(), nullptr);
    Discard();
    EXPECT_EQ(Module1::N, 5);
    EXPECT_EQ(Module1::Nbr, 0);
    EXPECT_TRUE(modeltest::CaptureModel() == model) << "something of the candidate stayed";
    EXPECT_EQ(Module1::EncodeDocument(), document);
  }
  EXPECT_EQ(UndoCaption(), "Undo Add");
}

// Escape typed into the number field, whatever the window shows, is Cancel: the field's key
// filter does not swallow it, and the number stays as it was typed.
TEST_F(ReplacingTest, EscapeInTheNumberFieldCancelsAndLeavesTheNumber) {
  MakeWorksheet(1, 2, 4);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));  // the first paint copies the header fields
  const modeltest::ModelState model = modeltest::CaptureModel();
  const struct {
    const char* name;
    std::function<void()> reach;
  } stages[] = {
      {"typing the number", [this] { Keys("3"); }},
      {"candidate shown", [this] { ChooseSum(3); }},
      {"changing the number",
       [this] {
         ChooseSum(3);
         Push(r->PushButton2);
         Keys("2");
       }},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.name);
    OpenReplace();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == r; }));
    stage.reach();
    r->EditField4->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), r->EditField4);
    const QString number = r->EditField4->text();
    ASSERT_FALSE(number.isEmpty());
    const QPointer<QLineEdit> field = r->EditField4;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(ReplaceWindow::shown(), nullptr) << "Escape did not cancel";
    ASSERT_TRUE(field);  // a closed window goes only with the next turn of the event loop
    EXPECT_EQ(field->text(), number);
    if (ReplaceWindow* open = ReplaceWindow::shown()) Push(open->PushButton5);
    Discard();
    EXPECT_EQ(Module1::N, 4);
    EXPECT_TRUE(modeltest::CaptureModel() == model) << "something of the candidate stayed";
  }
}

TEST_F(ReplacingTest, ReplaceThenUndoRestoresEveryFieldAndTheMenuCaptions) {
  MakeWorksheet(1, 1, 10);
  Module1::Marks[3] = 4;
  Module1::MarksIndi[3] = "[4]";
  Module1::QHeight2[3] = 72;
  commands::SumChangedInPlace(*w);
  w->MarksField->setText("2");
  const auto before = Sums(0, 10);
  const double heightBefore = Module1::AveHeight;

  Select(19, 1);  // word problems: a taller row than the integer sum it replaces
  OpenReplace();
  ChooseSum(3);
  ASSERT_TRUE(ReplaceWindow::CandidateExists());
  const auto candidate = SlotValues(Slot());
  ASSERT_GT(Module1::QHeight1[Slot()], 22);
  Push(r->PushButton3);
  EXPECT_EQ(ReplaceWindow::shown(), nullptr);
  Discard();

  EXPECT_EQ(Module1::N, 10);
  EXPECT_EQ(SlotValues(3), candidate) << "sum 3 is the candidate, with the pending marks";
  EXPECT_EQ(Module1::MarksIndi[3], "[2]");
  EXPECT_EQ(SlotValues(0), before[3]) << "the undo slot holds the replaced sum";
  EXPECT_EQ(Module1::Topic[11], 0);
  EXPECT_EQ(Module1::MarksIndi[11], "[2]") << "the next sum still gets the pending marks";
  EXPECT_TRUE(Module1::TextHasChanged);
  EXPECT_NE(Module1::AveHeight, heightBefore) << "the preview's metrics follow the new row";
  EXPECT_EQ(UndoCaption(), "Undo Replace");
  EXPECT_TRUE(bar->EditUndo->isEnabled());

  Choose(bar->EditUndo);
  const auto after = Sums(1, 10);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(after[i - 1], before[i]) << "sum " << i;
  EXPECT_EQ(Module1::N, 10);
  EXPECT_EQ(Module1::AveHeight, heightBefore);
  EXPECT_EQ(UndoCaption(), "Can't Undo");
  EXPECT_FALSE(bar->EditUndo->isEnabled());
}

TEST_F(ReplacingTest, UndoAfterALaterCancelStillRestoresTheReplacedSum) {
  MakeWorksheet(1, 1, 10);
  const auto before = Sums(1, 10);
  OpenReplace();
  ChooseSum(3);
  Push(r->PushButton3);
  Discard();
  const auto seven = SlotValues(7);
  OpenReplace();
  ChooseSum(7);
  Push(r->PushButton5);
  Discard();
  Choose(bar->EditUndo);
  EXPECT_EQ(SlotValues(3), before[2]);
  EXPECT_EQ(SlotValues(7), seven);
}

// The integer sums have far more than 200 different questions; replayed draws make a topic with
// one question only.
TEST_F(ReplacingTest, ACandidateNeverRepeatsASumOfTheWorksheet) {
  Select(1, 1);
  const std::vector<platform::Draw> firstSum = AddSumsFirstLogged(11, 10);
  ASSERT_EQ(Module1::N, 10);
  const QString chosen = Module1::Q[1];

  OpenReplace();
  Replay once(firstSum, false);
  {
    platform::ScopedRandomSource scoped(&once);
    ChooseSum(1);
  }
  EXPECT_EQ(once.used, firstSum.size()) << "the first draw remade sum 1";
  ASSERT_TRUE(ReplaceWindow::CandidateExists());
  for (int i = 1; i <= 10; ++i) EXPECT_NE(Module1::Q[Slot()], Module1::Q[i]) << "sum " << i;
  EXPECT_TRUE(r->PushButton3->isEnabled());

  // Every draw now remakes sum 1: the attempts run out and the window says so.
  Replay always(firstSum, true);
  const int beeps = desk.beeps;
  {
    platform::ScopedRandomSource scoped(&always);
    Push(r->PushButton4);
  }
  EXPECT_FALSE(ReplaceWindow::CandidateExists());
  EXPECT_EQ(Module1::Topic[Slot()], 0) << "nothing of the refused draws stays";
  EXPECT_EQ(r->StaticText3->text(), "No more different sums of this type can be made.");
  EXPECT_EQ(desk.beeps, beeps + 1);
  EXPECT_FALSE(r->PushButton3->isEnabled()) << "no candidate, no Replace";
  Push(r->PushButton3);
  EXPECT_EQ(Module1::Q[1], chosen);
  EXPECT_EQ(Module1::UndMenuActive, 3);

  Push(r->PushButton4);  // the ordinary draws find a new question again
  EXPECT_TRUE(ReplaceWindow::CandidateExists());
  EXPECT_TRUE(r->PushButton3->isEnabled());
}

TEST_F(ReplacingTest, CopyButtonsPutTheStoredQuestionOnTheClipboard) {
  // Sums of three topics whose question text lives in different fields.
  modeltest::FillSum(1, 1, 1);
  modeltest::FillSum(2, 2, 18);
  modeltest::FillSum(3, 3, 19);
  Module1::Q[3] = QString::fromUtf8("A box has a base of 12 cm^2 – how tall is it?");
  Module1::N = 3;
  Select(19, 1);
  OpenReplace();
  ChooseSum(1);
  EXPECT_TRUE(r->CpButton->isHidden()) << "an integer sum offers no copy";
  ASSERT_FALSE(r->CopyButton->isHidden());
  Push(r->CopyButton);
  EXPECT_EQ(desk.clipboard, Module1::Q[Slot()]);

  const struct {
    const char* name;
    int nr;
    QString text;
  } rows[] = {{"angles: the sentence in Q1", 2, Module1::Q1[2]},
              {"word problem: Q as stored", 3, Module1::Q[3]}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Keys("^");  // steps to the next sum
    ASSERT_EQ(Module1::Nbr, row.nr);
    ASSERT_FALSE(r->CpButton->isHidden());
    Push(r->CpButton);
    EXPECT_EQ(desk.clipboard, row.text);
  }
}

// When the candidates run out there is no question to copy: the candidate's copy button goes
// with it, and pushing it anyway leaves the clipboard as it was. Polygon angles offer the button;
// replayed draws give a type with one question only.
TEST_F(ReplacingTest, CopyWithoutACandidateLeavesTheClipboardAlone) {
  Select(18, 2);
  const std::vector<platform::Draw> firstSum = AddSumsFirstLogged(5, 4);
  ASSERT_EQ(Module1::N, 4);
  OpenReplace();
  ChooseSum(1);
  ASSERT_TRUE(ReplaceWindow::CandidateExists());
  ASSERT_FALSE(r->CopyButton->isHidden());

  const QString copied = "copied before";
  desk.clipboard = copied;
  Replay always(firstSum, true);
  {
    platform::ScopedRandomSource scoped(&always);
    Push(r->PushButton4);
  }
  ASSERT_FALSE(ReplaceWindow::CandidateExists());
  EXPECT_EQ(r->StaticText3->text(), "No more different sums of this type can be made.");
  EXPECT_TRUE(r->CopyButton->isHidden()) << "a copy button under an empty pane";
  Push(r->CopyButton);  // runs the action even when hidden
  EXPECT_EQ(desk.clipboard, copied);

  Push(r->PushButton4);  // the ordinary draws find a new question again: the button is back
  ASSERT_TRUE(ReplaceWindow::CandidateExists());
  EXPECT_FALSE(r->CopyButton->isHidden());
  Push(r->CopyButton);
  EXPECT_EQ(desk.clipboard, Module1::Q1[Slot()]);
}

}  // namespace
