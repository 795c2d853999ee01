// The save-changes protocol: every road that would discard the worksheet (New, Open, a
// document handed over by the system, Quit, closing the main window) with and without unsaved
// work, and each of the dialog's answers for each pending action.

#include <QTest>
#include <QTimer>

#include "AppFixture.h"

using namespace Module1;

namespace {

const QString kAskNew = "Do you want to save changes to your worksheet before starting a new one?";
const QString kAskOpen = "Do you want to save changes to your worksheet before opening another?";
const QString kAskClose = "Do you want to save changes to your worksheet before closing?";
const QString kOpenFilterMenu =
    "Riridezodavavi document (*.oqy);;text (*.ascii *.cpp *.text *.txt)";

enum class Road { New, Open, HandedOver, QuitMenu, QuitButton, CloseWindow };
enum class Answer { DontSave, Save, SaveCancelled, Cancel };

const char* Name(Road r) {
  const char* n[] = {"New", "Open", "HandedOver", "QuitMenu", "QuitButton", "CloseWindow"};
  return n[int(r)];
}
const char* Name(Answer a) {
  const char* n[] = {"DontSave", "Save", "SaveCancelled", "Cancel"};
  return n[int(a)];
}

class SaveChangesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    other = WriteDocument("other.oqy", 3, "Other Worksheet");
  }

  void Take(Road r) {
    switch (r) {
      case Road::New:
        Choose(bar->FileNew);
        break;
      case Road::Open:
        Choose(bar->FileOpen);
        break;
      case Road::HandedOver:
        App::instance()->Event_OpenDocument(other);
        break;
      case Road::QuitMenu:
        Choose(bar->FileQuit);
        break;
      case Road::QuitButton:
        platform::Push(w->QuitButton);
        break;
      case Road::CloseWindow:
        w->close();
        break;
    }
  }

  // What the worksheet on screen is. A new worksheet's title counts the worksheets of the run.
  bool IsNewWorksheet() const {
    return N == 0 && !TextHasChanged && w->windowTitle() == "Untitled" &&
           w->WSTField->text().endsWith("#2");
  }
  bool IsOtherDocument() const {
    return N == 3 && !TextHasChanged && w->windowTitle() == "other.oqy" &&
           w->WSTField->text() == "Other Worksheet";
  }
  bool IsUnsavedWork() const {
    return N == 2 && TextHasChanged && w->windowTitle() == "Untitled" &&
           w->WSTField->text() == "Mathematics Worksheet #1";
  }

  QString other;
};

// Without unsaved work nothing asks: each road does its work at once.
TEST_F(SaveChangesTest, WithoutUnsavedWorkNothingAsks) {
  for (Road r : {Road::New, Road::Open, Road::HandedOver}) {
    SCOPED_TRACE(Name(r));
    desk.openAnswers = {other};
    Take(r);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(desk.beeps, 0);
    switch (r) {
      case Road::New:
        EXPECT_TRUE(IsNewWorksheet());
        break;
      case Road::Open:
        EXPECT_EQ(desk.openFilters, QStringList{kOpenFilterMenu});
        EXPECT_TRUE(IsOtherDocument());
        break;
      default:
        EXPECT_TRUE(IsOtherDocument());
    }
  }
}

TEST_F(SaveChangesTest, EveryQuitRoadWithoutUnsavedWorkEndsTheRunWithoutAsking) {
  for (Road r : {Road::QuitMenu, Road::QuitButton, Road::CloseWindow}) {
    SCOPED_TRACE(Name(r));
    TearDown();
    desk = platform::ScriptedDesktop();
    SetUp();
    Take(r);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(desk.beeps, 0);
  }
}

// Each road with unsaved work asks its question; the close roads beep and keep the window.
TEST_F(SaveChangesTest, UnsavedWorkAsksTheQuestionOfThePendingAction) {
  struct Case {
    Road road;
    int flag2;
    QString question;
    int beeps;
  };
  const Case cases[] = {
      {Road::New, 1, kAskNew, 0},          {Road::Open, 2, kAskOpen, 0},
      {Road::HandedOver, 4, kAskOpen, 0},  {Road::QuitMenu, 3, kAskClose, 1},
      {Road::QuitButton, 3, kAskClose, 1}, {Road::CloseWindow, 3, kAskClose, 1},
  };
  MakeUnsavedWork();
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.road));
    desk.beeps = 0;
    Take(c.road);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Flag2, c.flag2);
    EXPECT_EQ(Dialog()->QuitDialogText->text(), c.question);
    EXPECT_TRUE(Dialog()->isModal());
    EXPECT_EQ(desk.beeps, c.beeps);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(desk.dialogs.isEmpty());  // no file dialog before the answer
    platform::Push(Dialog()->CancelButton);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Flag2, 0);
    EXPECT_TRUE(IsUnsavedWork());
  }
}

// Every pending action under every answer. Save answers the save dialog with a file (or
// cancels it); the open roads pick the other document in the open dialog.
TEST_F(SaveChangesTest, EachAnswerFinishesOrDropsEachPendingAction) {
  const Road roads[] = {Road::New, Road::Open, Road::HandedOver, Road::QuitMenu, Road::CloseWindow};
  const Answer answers[] = {Answer::DontSave, Answer::Save, Answer::SaveCancelled, Answer::Cancel};
  for (Road r : roads) {
    for (Answer a : answers) {
      SCOPED_TRACE(std::string(Name(r)) + " / " + Name(a));
      TearDown();
      desk = platform::ScriptedDesktop();
      SetUp();
      MakeUnsavedWork();
      const QString saved = Path(QString("saved-%1-%2.oqy").arg(int(r)).arg(int(a)));
      if (a == Answer::Save) desk.saveAnswers = {saved};
      desk.openAnswers = {other};
      Take(r);
      QuitDialogBox* d = Dialog();
      ASSERT_NE(d, nullptr);
      switch (a) {
        case Answer::DontSave:
          platform::Push(d->DontSavebutton);
          break;
        case Answer::Save:
        case Answer::SaveCancelled:
          platform::Push(d->SaveButton);
          break;
        case Answer::Cancel:
          platform::Push(d->CancelButton);
          break;
      }
      EXPECT_EQ(Dialog(), nullptr);

      const bool goesOn = a == Answer::DontSave || a == Answer::Save;
      // Saving happened only when the save dialog was answered, and wrote the unsaved work.
      if (a == Answer::Save) {
        const DocumentReadResult read = ReadDocumentFile(saved);
        ASSERT_EQ(read.status, DocumentStatus::Ok);
        EXPECT_EQ(read.contents.records.size(), 2u);
      }
      EXPECT_EQ(desk.dialogs.count("save"),
                a == Answer::Save || a == Answer::SaveCancelled ? 1 : 0);
      const bool opens = r == Road::Open || r == Road::HandedOver;
      EXPECT_EQ(desk.dialogs.count("open"), r == Road::Open && goesOn ? 1 : 0);
      if (r == Road::Open && goesOn) {
        EXPECT_EQ(desk.openFilters.value(0), kOpenFilterMenu);
      }

      const bool quitting = r == Road::QuitMenu || r == Road::CloseWindow;
      EXPECT_EQ(quits, quitting && goesOn ? 1 : 0);
      EXPECT_EQ(w->isVisible(), !(quitting && goesOn));
      if (!goesOn) {
        EXPECT_TRUE(IsUnsavedWork());
        if (a == Answer::Cancel) {
          EXPECT_EQ(Flag2, 0);
        }
      } else if (r == Road::New) {
        EXPECT_TRUE(IsNewWorksheet());
      } else if (opens) {
        EXPECT_TRUE(IsOtherDocument());
      } else {
        EXPECT_EQ(Switch, 1);
      }
    }
  }
}

// Don't Save with an open pending and the open dialog cancelled: the work stays, still unsaved.
TEST_F(SaveChangesTest, DontSaveThenCancelledOpenDialogKeepsTheUnsavedWork) {
  MakeUnsavedWork();
  Choose(bar->FileOpen);
  platform::Push(Dialog()->DontSavebutton);
  EXPECT_EQ(desk.dialogs, QStringList{"open"});
  EXPECT_TRUE(IsUnsavedWork());
}

// A refused document leaves the saved worksheet in place after Save.
TEST_F(SaveChangesTest, RefusedHandedOverDocumentLeavesTheSavedWorksheet) {
  MakeUnsavedWork();
  const QString text = Path("notes.txt");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some notes\n");
  }
  desk.saveAnswers = {Path("mine.oqy")};
  App::instance()->Event_OpenDocument(text);
  platform::Push(Dialog()->SaveButton);
  EXPECT_EQ(desk.messages.size(), 1);
  EXPECT_EQ(N, 2);
  EXPECT_FALSE(TextHasChanged);
  EXPECT_EQ(w->windowTitle(), "mine.oqy");
}

// A document handed over while the dialog asks about another action: the question and the
// answer follow the action now waiting.
TEST_F(SaveChangesTest, DocumentHandedOverWhileAskingTakesOverTheQuestion) {
  MakeUnsavedWork();
  Choose(bar->FileNew);
  QuitDialogBox* d = Dialog();
  App::instance()->Event_OpenDocument(other);
  EXPECT_EQ(Dialog(), d);
  EXPECT_EQ(d->QuitDialogText->text(), kAskOpen);
  platform::Push(d->DontSavebutton);
  EXPECT_TRUE(IsOtherDocument());
}

// In a running program the quit ends the event loop: unsaved work, Quit, Don't Save.
TEST_F(SaveChangesTest, QuitAfterDontSaveEndsTheRunningEventLoop) {
  App::EndEventLoop = nullptr;  // the program's own ending
  MakeUnsavedWork();
  QTimer::singleShot(0, [this] { Choose(bar->FileQuit); });
  QTimer::singleShot(0, [this] { platform::Push(Dialog()->DontSavebutton); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // a quit that never came
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(desk.beeps, 1);
}

// Return is Save and Escape is Cancel.
TEST_F(SaveChangesTest, ReturnSavesAndEscapeCancels) {
  MakeUnsavedWork();
  Choose(bar->FileNew);
  QTest::keyClick(Dialog(), Qt::Key_Escape);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Flag2, 0);
  EXPECT_TRUE(IsUnsavedWork());

  desk.saveAnswers = {Path("kept.oqy")};
  Choose(bar->FileNew);
  QTest::keyClick(Dialog(), Qt::Key_Return);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(Path("kept.oqy")));
  EXPECT_TRUE(IsNewWorksheet());
}

}  // namespace
