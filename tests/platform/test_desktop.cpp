/*
 * Exercises the desktop layer through a scripted implementation, which answers dialogs from queues
 * and records the calls, and through the Qt one. The file dialog cases build a throwaway home
 * folder, replay an earlier choice on a desktop, then open one more dialog on that same desktop
 * and compare its recorded start folder. They change HOME and XDG_CONFIG_HOME for the whole
 * process, so the fixture puts the saved values back after each test. The last tests turn page
 * layouts into strings and back, and check that a string which can't be read changes neither a
 * layout nor a printer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Desktop.h"

using namespace platform;

TEST(Desktop, ScriptedDesktopRecordsAndAnswersInOrder) {
  ScriptedDesktop d;
  d.openAnswers = {"/tmp/a.wsh", ""};
  d.saveAnswers = {"/tmp/b.wsh"};
  // Each answer pairs the accept flag with the string chosen. The second is a cancel that still
  // carries "page=A3", so the check below proves that a refused string never reaches the caller.
  d.pageSetupAnswers = {{true, "page=A5"}, {false, "page=A3"}};
  d.printAnswers = {true};

  d.MsgBox("first");
  d.Beep();
  d.Beep();
  EXPECT_EQ(d.OpenFileDialog("/home/t", "Worksheets (*.wsh)"), "/tmp/a.wsh");
  EXPECT_EQ(d.OpenFileDialog("/home/t", "x"), "");  // the queued cancel
  EXPECT_EQ(d.OpenFileDialog("/tmp", "y"), "");     // nothing queued: cancelled, never waits
  EXPECT_EQ(d.SaveFileDialog("/home/t/Untitled", "Worksheets (*.wsh)"), "/tmp/b.wsh");
  EXPECT_EQ(d.SaveFileDialog("/tmp/Second", "z"), "");
  QString setup = "page=A4";
  EXPECT_TRUE(d.PageSetupDialog(setup));
  EXPECT_EQ(setup, "page=A5");
  EXPECT_FALSE(d.PageSetupDialog(setup));  // a cancel keeps the string
  EXPECT_EQ(setup, "page=A5");
  EXPECT_FALSE(d.PageSetupDialog(setup));  // nothing queued
  QPrinter printer;
  EXPECT_TRUE(d.PrintDialog(printer));
  EXPECT_FALSE(d.PrintDialog(printer));
  d.OpenUrl("https://example.org");
  d.SetClipboardText("3 ÷ 4");

  EXPECT_EQ(d.messages, QStringList({"first"}));
  EXPECT_EQ(d.beeps, 2);
  // A dialog is recorded even when its queue has run out: three opens for two answers, two prints
  // for one.
  EXPECT_EQ(d.dialogs, QStringList({"open", "open", "open", "save", "save", "pagesetup",
                                    "pagesetup", "pagesetup", "print", "print"}));
  EXPECT_EQ(d.openFilters, QStringList({"Worksheets (*.wsh)", "x", "y"}));
  EXPECT_EQ(d.openFolders, QStringList({"/home/t", "/home/t", "/tmp"}));
  // The name is the last part of the proposed path, so "/home/t/Untitled" is recorded here as
  // "Untitled" and whole in savePaths.
  EXPECT_EQ(d.saveNames, QStringList({"Untitled", "Second"}));
  EXPECT_EQ(d.savePaths, QStringList({"/home/t/Untitled", "/tmp/Second"}));
  EXPECT_EQ(d.pageSetupsIn, QStringList({"page=A4", "page=A5", "page=A5"}));
  EXPECT_EQ(d.urls, QStringList({"https://example.org"}));
  EXPECT_EQ(d.ClipboardText(), "3 ÷ 4");
}

TEST(Desktop, ScopedDesktopInstallsAndRestores) {
  // With nothing installed, desktop() must give the Qt implementation; its address is kept to
  // compare after both scopes have closed.
  Desktop* qt = &desktop();
  EXPECT_NE(dynamic_cast<QtDesktop*>(qt), nullptr);
  ScriptedDesktop outer, inner;
  {
    ScopedDesktop a(&outer);
    EXPECT_EQ(&desktop(), &outer);
    {
      // Scopes nest: leaving this one must bring back the desktop it replaced, outer, and not jump
      // straight to the Qt one.
      ScopedDesktop b(&inner);
      desktop().MsgBox("to inner");
    }
    EXPECT_EQ(&desktop(), &outer);
  }
  EXPECT_EQ(&desktop(), qt);
  EXPECT_EQ(inner.messages, QStringList({"to inner"}));
  EXPECT_TRUE(outer.messages.isEmpty());
}

TEST(Desktop, QtMessageBoxShowsTheTextAndReturnsWhenDismissed) {
  QString shown;
  // MsgBox blocks until it is dismissed, so the timer has to be armed first; it fires inside the
  // event loop that the box runs. If some other modal widget is up, it is closed too, shown stays
  // empty and the test fails instead of hanging.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
    if (modal) modal->close();  // never leave a test waiting on a dialog
  });
  QtDesktop().MsgBox("Sum 3 – 1 is done.");
  EXPECT_EQ(shown, "Sum 3 – 1 is done.");
}

TEST(Desktop, QtClipboardRoundTrip) {
  QtDesktop d;
  d.SetClipboardText("π ≈ 3.14");
  EXPECT_EQ(d.ClipboardText(), "π ≈ 3.14");
}

// Where the file dialogs start. Each case runs in a home folder of its own: "docs" is its
// Documents folder, "a" the current document's folder, "b" the folder of a file chosen earlier in
// the run, "gone" a folder that no longer exists.
class FileDialogStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    // qgetenv gives a null array for a variable that isn't set, which is how TearDown tells unset
    // from empty.
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");  // Documents is then <home>/Documents
    NewHome();
  }
  void TearDown() override {
    qputenv("HOME", savedHome);
    if (!savedConfig.isNull()) qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  void NewHome() {
    // A new number per call gives <root>/1, <root>/2 and so on, so folders deleted by one case are
    // present again in the next. "gone" is never created.
    home = root.filePath(QString::number(++homes));
    for (const char* f : {"docs", "a", "b"}) ASSERT_TRUE(QDir().mkpath(Folder(f)));
    qputenv("HOME", home.toUtf8());
    // Confirms that Qt follows the HOME just set; otherwise the cases would be judged against the
    // real Documents folder.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Folder("docs"));
  }

  // Turns a case's short name into a path in the current home: in home 2, "b" is <root>/2/b and
  // "docs" is <root>/2/Documents. Call it after NewHome, since the same name gives another path
  // once the home changes.
  QString Folder(const QString& f) const {
    if (f.isEmpty()) return QString();
    if (f == "home") return home;
    return QDir(home).filePath(f == "docs" ? QStringLiteral("Documents") : f);
  }
  // An empty folder gives an empty path, which is how an untitled document is passed to the
  // dialogs.
  QString File(const QString& folder, const QString& name) const {
    return folder.isEmpty() ? QString() : QDir(Folder(folder)).filePath(name);
  }

  // The run so far: a file chosen in an open or a save dialog (none when usedFolder is ""), and
  // Documents present or not.
  struct Case {
    const char* what;
    const char* usedFolder;  // the folder of the file chosen earlier
    bool chosenInSave;       // chosen in a save dialog rather than an open dialog
    bool usedFolderRemoved;  // the teacher has deleted it since
    bool documentsExists;
    const char* document;  // the current document's folder ("" untitled)
    const char* expected;  // where the dialog starts
  };
  // Sets the folder last used by really choosing a file on d, so the caller must go on with the
  // same d. The flags about the chosen file have no effect when usedFolder is "".
  void RunSoFar(const Case& c, ScriptedDesktop& d) {
    NewHome();
    if (*c.usedFolder) {
      const QString chosen = File(c.usedFolder, "earlier.oqy");
      if (c.chosenInSave) {
        d.saveAnswers = {chosen};
        EXPECT_EQ(d.ChooseFileToSave("x.oqy", QString(), "f"), chosen);
      } else {
        d.openAnswers = {chosen};
        EXPECT_EQ(d.ChooseFileToOpen(QString(), "f"), chosen);
      }
      // The folder goes only after the choice, so the desktop is left remembering a path that no
      // longer exists.
      if (c.usedFolderRemoved) {
        EXPECT_TRUE(QDir(Folder(c.usedFolder)).removeRecursively());
      }
    }
    if (!c.documentsExists) {
      EXPECT_TRUE(QDir(Folder("docs")).removeRecursively());
    }
  }

  QTemporaryDir root;
  QString home;
  int homes = 0;
  QByteArray savedHome, savedConfig;
};

// Expected order: folder last used, document's folder, Documents, home, skipping those that don't
// exist. With b chosen and then deleted and the document in a, the dialog starts in a.
TEST_F(FileDialogStart, OpenStartsInTheFolderLastUsedElseTheDocumentsElseDocuments) {
  const Case cases[] = {
      {"a new run, untitled", "", false, false, true, "", "docs"},
      {"a new run, without Documents", "", false, false, false, "", "home"},
      {"a document opened from the desktop", "", false, false, true, "a", "a"},
      {"a file chosen to open", "b", false, false, true, "a", "b"},
      {"a file chosen to save", "b", true, false, true, "a", "b"},
      {"the folder last used deleted", "b", false, true, true, "a", "a"},
      {"the document's folder deleted", "", false, false, true, "gone", "docs"},
  };
  for (const Case& c : cases) {
    ScriptedDesktop d;
    RunSoFar(c, d);
    d.ChooseFileToOpen(File(c.document, "current.oqy"), "Riridezodavavi document (*.oqy)");
    // RunSoFar may have recorded a dialog as well, so the last entry is the one under test; last()
    // needs a list that isn't empty.
    ASSERT_FALSE(d.openFolders.isEmpty()) << c.what;
    EXPECT_EQ(d.openFolders.last(), Folder(c.expected)) << c.what;
    EXPECT_EQ(d.openFilters.last(), "Riridezodavavi document (*.oqy)") << c.what;
  }
}

// Saving puts the document's own folder ahead of the folder last used, the reverse of opening:
// with b used and the document in a, it proposes a. If that folder is gone, b comes next.
TEST_F(FileDialogStart, SaveProposesTheNameInTheDocumentsOwnFolder) {
  const Case cases[] = {
      {"untitled in a new run", "", false, false, true, "", "docs"},
      {"untitled, without Documents", "", false, false, false, "", "home"},
      {"untitled after a file was chosen to open", "b", false, false, true, "", "b"},
      {"untitled after a save elsewhere", "b", true, false, true, "", "b"},
      {"a document opened from the desktop", "", false, false, true, "a", "a"},
      {"a document, another folder used since", "b", false, false, true, "a", "a"},
      {"a document whose folder was deleted", "b", true, false, true, "gone", "b"},
  };
  for (const Case& c : cases) {
    ScriptedDesktop d;
    RunSoFar(c, d);
    d.ChooseFileToSave("Year 7.oqy", File(c.document, "Year 7.oqy"), "f");
    ASSERT_FALSE(d.savePaths.isEmpty()) << c.what;
    EXPECT_EQ(d.savePaths.last(), File(c.expected, "Year 7.oqy")) << c.what;
    EXPECT_EQ(d.saveNames.last(), "Year 7.oqy") << c.what;
  }
}

// Only a file chosen moves the folder last used; a cancelled dialog leaves it.
TEST_F(FileDialogStart, ACancelledDialogKeepsTheFolderLastUsed) {
  ScriptedDesktop d;
  EXPECT_EQ(d.LastUsedFolder(), "");
  d.openAnswers = {File("b", "t.oqy"), ""};
  d.saveAnswers = {""};
  d.ChooseFileToOpen(QString(), "f");
  d.ChooseFileToOpen(File("a", "x.oqy"), "f");
  d.ChooseFileToSave("x.oqy", QString(), "f");
  EXPECT_EQ(d.LastUsedFolder(), Folder("b"));
  // The open queue is now empty, which counts as one more cancel.
  d.ChooseFileToOpen(File("a", "x.oqy"), "f");
  EXPECT_EQ(d.openFolders, QStringList({Folder("docs"), Folder("b"), Folder("b")}));
  EXPECT_EQ(d.savePaths, QStringList{File("b", "x.oqy")});
}

TEST(PageSetup, StringRoundTripsTheLayout) {
  // The fractional margin 27.5 would expose rounding to whole points, and the unnamed 400 by 500
  // size has to travel as numbers instead of a paper name.
  const QPageLayout layouts[] = {
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)),
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(18, 27.5, 9, 72)),
      QPageLayout(QPageSize(QSizeF(400, 500), QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
  };
  for (const QPageLayout& layout : layouts) {
    const QString text = PageSetupToString(layout);
    QPageLayout back;
    ASSERT_TRUE(PageSetupFromString(text, back)) << text.toStdString();
    EXPECT_TRUE(back.pageSize().isEquivalentTo(layout.pageSize())) << text.toStdString();
    EXPECT_EQ(back.orientation(), layout.orientation()) << text.toStdString();
    EXPECT_EQ(back.margins(QPageLayout::Point), layout.margins(QPageLayout::Point))
        << text.toStdString();
    EXPECT_EQ(PageSetupToString(back), text);
  }
}

TEST(PageSetup, UnreadableStringsLeaveTheLayoutAlone) {
  const QPageLayout original(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                             QMarginsF(10, 20, 30, 40));
  // Several strings start with a valid "page=A4" and fail later, so a parser that stored fields as
  // it read them would leave A4 in the A5 landscape layout.
  const char* bad[] = {"",
                       "nonsense",
                       "page=NoSuchPaper",
                       "page=A4;orientation=sideways",
                       "page=A4;margins=1,2,3",
                       "page=A4;margins=1,2,x,4",
                       "page=A4;margins=-1,2,3,4",
                       "page=Custom;size=0x100",
                       "page=Custom;size=axb"};
  for (const char* text : bad) {
    QPageLayout layout = original;
    EXPECT_FALSE(PageSetupFromString(text, layout)) << text;
    EXPECT_TRUE(layout.isEquivalentTo(original)) << text;
  }
}

TEST(PageSetup, ApplyGivesThePrinterTheLayout) {
  QPrinter printer;
  // PDF output keeps the result independent of the paper sizes and margins of an installed
  // printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageLayout wanted(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                           QMarginsF(20, 30, 40, 50));
  ApplyPageSetup(printer, PageSetupToString(wanted));
  const QPageLayout got = printer.pageLayout();
  EXPECT_EQ(got.pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(got.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(got.margins(QPageLayout::Point), QMarginsF(20, 30, 40, 50));
  // An unreadable string changes nothing.
  ApplyPageSetup(printer, "page=A4;orientation=sideways");
  // Still Legal, although the string named A4 before its bad orientation.
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
}
