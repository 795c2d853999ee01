// The menu bar as the teacher sees it: its tree and shortcuts, which items the enabling pass
// offers in each state of the worksheet, the Undo item's caption, shortcuts of disabled items,
// and what the commands do.

#include <QClipboard>
#include <QMenu>
#include <QSet>
#include <QTest>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/InfoBox.h"

using namespace Module1;

namespace {

class MenusTest : public AppTest {
 protected:
  // The enabled items (separators left out) and the Undo caption after a pass.
  struct Offer {
    QSet<QString> enabled;
    QString undo;
  };
  Offer Offered() {
    OpenMenus();
    Offer o;
    for (QAction* item : bar->Items())
      if (!item->isSeparator() && item->isEnabled()) o.enabled << item->objectName();
    o.undo = bar->EditUndo->text();
    return o;
  }
};

// Items offered whatever the worksheet holds.
const QSet<QString> kAlways = {"FileNew",  "FileOpen", "FileSaveAs", "FilePageSetup",
                               "FileQuit", "Info",     "ProgHelp",   "AppleAboutOQS"};

TEST_F(MenusTest, MenusShowTheirItemsInOrderWithCommandKeyShortcuts) {
  struct Row {
    QMenu* menu;
    QString caption;
    QStringList items;  // caption and shortcut, "-" for a separator
  };
  const Row rows[] = {
      {bar->FileMenu,
       "&File",
       {"New Worksheet|Ctrl+N", "Open...|Ctrl+O", "-", "Save|Ctrl+S", "Save As...|", "-",
        "Page Setup...|", "Print...|Ctrl+P", "-", "Quit|Ctrl+Q"}},
      {bar->EditMenu,
       "&Edit",
       // The start-up pass already gave Undo its caption.
       {"Can't Undo|Ctrl+Z", "-", "Add New Sum|Ctrl+E", "Delete Last Sum|Ctrl+L", "-",
        "Replace...|Ctrl+R", "-", "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V"}},
      {bar->HelpMenu,
       "Help",
       {"Info...|Ctrl+I", "Riridezodavavi Help...|Ctrl+?", "About Riridezodavavi...|"}},
  };
  QStringList menus;
  for (QAction* top : bar->actions()) menus << top->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "Help"}));
  EXPECT_EQ(w->menuWidget(), bar);  // the application's menu bar is the main window's
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption.toStdString());
    EXPECT_EQ(r.menu->title(), r.caption);
    QStringList shown;
    for (QAction* item : r.menu->actions())
      shown << (item->isSeparator()
                    ? QString("-")
                    : item->text() + "|" + item->shortcut().toString(QKeySequence::PortableText));
    EXPECT_EQ(shown, r.items);
  }
  EXPECT_EQ(bar->FileQuit->menuRole(), QAction::QuitRole);
  EXPECT_EQ(bar->AppleAboutOQS->menuRole(), QAction::AboutRole);
}

// The enabling rules in each state a teacher passes through, from an empty worksheet to a
// saved one.
TEST_F(MenusTest, EnablingPassFollowsTheWorksheetInEachState) {
  struct Step {
    const char* state;
    std::function<void()> act;
    QSet<QString> extra;  // enabled besides kAlways
    QString undo;
  };
  const QString saveAs = Path("sheet.oqy");
  const Step steps[] = {
      {"at start", [] {}, {}, "Can't Undo"},
      {"topic and type chosen, no sums", [&] { ChooseIntegers(); }, {"EditAdd"}, "Can't Undo"},
      {"after Add",
       [&] { AddSums(3); },
       {"EditAdd", "EditDelete", "FilePrint", "FileSave", "EditReplace", "EditUndo"},
       "Undo Add"},
      {"after Delete Last Sum",
       [&] { platform::Push(w->DeleteButton); },
       {"EditAdd", "EditDelete", "FilePrint", "FileSave", "EditReplace", "EditUndo"},
       "Undo Delete"},
      {"a replacement to undo",
       [&] { UndMenuActive = 1; },
       {"EditAdd", "EditDelete", "FilePrint", "FileSave", "EditReplace", "EditUndo"},
       "Undo Replace"},
      {"another topic, no type chosen",
       [&] { w->PopupMenu1->setCurrentIndex(2); },
       {"EditDelete", "FilePrint", "FileSave", "EditUndo"},
       "Undo Replace"},
      {"saved",
       [&] {
         desk.saveAnswers.push_back(saveAs);
         Choose(bar->FileSave);
       },
       {"EditDelete", "FilePrint"},
       "Can't Undo"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.state);
    s.act();
    const Offer o = Offered();
    EXPECT_EQ(o.enabled, kAlways + s.extra);
    EXPECT_EQ(o.undo, s.undo);
  }
}

TEST_F(MenusTest, UndoCaptionNamesWhatItUndoesAndUndoTakesItBack) {
  ChooseIntegers();
  AddSums(2);
  AddSums(3);
  EXPECT_EQ(Offered().undo, "Undo Add");
  Choose(bar->EditUndo);
  EXPECT_EQ(N, 2);
  const Offer o = Offered();
  EXPECT_EQ(o.undo, "Can't Undo");
  EXPECT_FALSE(o.enabled.contains("EditUndo"));
}

// The pass runs before a shortcut acts, so a shortcut follows the worksheet's state even when
// no menu was opened since it changed.
TEST_F(MenusTest, ShortcutsActOnlyForItemsThePassEnables) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->SchoolField->setFocus();

  QTest::keyClick(w->SchoolField, Qt::Key_E, Qt::ControlModifier);  // Add: no type chosen
  EXPECT_EQ(N, 0);
  QTest::keyClick(w->SchoolField, Qt::Key_L, Qt::ControlModifier);  // Delete: nothing to delete
  EXPECT_EQ(N, 0);

  ChooseIntegers();
  w->SchoolField->setFocus();
  QTest::keyClick(w->SchoolField, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(N, 1);
  QTest::keyClick(w->SchoolField, Qt::Key_Z, Qt::ControlModifier);  // "Undo Add"
  EXPECT_EQ(N, 0);
  EXPECT_EQ(UndMenuActive, 0);
  QTest::keyClick(w->SchoolField, Qt::Key_I, Qt::ControlModifier);
  EXPECT_NE(InfoBox::shown(), nullptr);
}

// Print, Add and Delete press the main window's buttons, so they do what the buttons do.
TEST_F(MenusTest, PrintAddAndDeleteGoTheButtonsRoad) {
  ChooseIntegers();
  Choose(bar->EditAdd);
  Choose(bar->EditAdd);
  EXPECT_EQ(N, 2);
  Choose(bar->EditDelete);
  EXPECT_EQ(N, 1);
  EXPECT_EQ(UndMenuActive, 2);
  Choose(bar->FilePrint);  // the print dialog is cancelled
  EXPECT_EQ(desk.dialogs, QStringList{"print"});
}

// Page setup opens from the framework's defaults every time; only a confirmed setup is kept.
TEST_F(MenusTest, PageSetupKeepsTheLastConfirmedSetupString) {
  const QString a4 = "page=A4;orientation=portrait;margins=36,36,36,36";
  const QString letter = "page=Letter;orientation=landscape;margins=18,18,18,18";
  desk.pageSetupAnswers = {{true, a4}, {false, letter}, {true, letter}};
  Choose(bar->FilePageSetup);
  EXPECT_EQ(PageSetup, a4);
  Choose(bar->FilePageSetup);
  EXPECT_EQ(PageSetup, a4);
  Choose(bar->FilePageSetup);
  EXPECT_EQ(PageSetup, letter);
  EXPECT_EQ(desk.pageSetupsIn, QStringList({"", "", ""}));
}

TEST_F(MenusTest, SaveAsksOnlyForAnUntitledWorksheetAndSaveAsAlways) {
  MakeUnsavedWork();
  desk.saveAnswers = {Path("first.oqy"), Path("second.oqy")};
  Choose(bar->FileSave);
  EXPECT_EQ(desk.saveNames, QStringList{"Untitled.oqy"});
  EXPECT_EQ(w->windowTitle(), "first.oqy");
  EXPECT_FALSE(TextHasChanged);

  w->SchoolField->setText("Lakeside School");
  Choose(bar->FileSave);  // to its own file, without a dialog, with the header as typed
  EXPECT_EQ(desk.saveNames.size(), 1);
  EXPECT_FALSE(TextHasChanged);
  const DocumentReadResult read = ReadDocumentFile(Path("first.oqy"));
  ASSERT_EQ(read.status, DocumentStatus::Ok);
  EXPECT_EQ(read.contents.School, "Lakeside School");

  Choose(bar->FileSaveAs);
  EXPECT_EQ(desk.saveNames, QStringList({"Untitled.oqy", "first.oqy"}));
  EXPECT_EQ(w->windowTitle(), "second.oqy");
  EXPECT_TRUE(QFileInfo::exists(Path("second.oqy")));
}

TEST_F(MenusTest, InfoAndAboutOpenTheirWindows) {
  Choose(bar->Info);
  ASSERT_NE(InfoBox::shown(), nullptr);
  EXPECT_EQ(InfoBox::shown()->windowTitle(), "Riridezodavavi - Info");
  EXPECT_TRUE(InfoBox::shown()->isModal());
  InfoBox::shown()->close();
  Choose(bar->AppleAboutOQS);
  ASSERT_NE(AboutBox::shown(), nullptr);
  EXPECT_TRUE(AboutBox::shown()->isModal());
}

// Cut, Copy and Paste work on the focused field and are offered only when they can act.
TEST_F(MenusTest, EditingItemsActOnTheFocusedField) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->SchoolField->setFocus();
  w->SchoolField->setText("Hill School");
  w->SchoolField->deselect();
  OpenMenus();
  EXPECT_FALSE(bar->EditCopy->isEnabled());
  EXPECT_FALSE(bar->EditCut->isEnabled());

  w->SchoolField->setSelection(0, 5);
  Choose(bar->EditCut);
  EXPECT_EQ(w->SchoolField->text(), "School");
  w->SchoolField->setCursorPosition(6);
  Choose(bar->EditPaste);
  EXPECT_EQ(w->SchoolField->text(), "SchoolHill ");
}

// A long run of a character of two UTF-16 units pasted into a header line is cut to the room
// its limit leaves (QLineEdit's own maximum where the line has none) at a whole character, by
// Ctrl+V and by Edit > Paste alike: the line never holds half a character, which the preview and
// the printout would show broken and a saved worksheet as "?".
TEST_F(MenusTest, PastedCharactersOfTwoUnitsAreCutWhole) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const QString x = QStringLiteral("\U0001D465");  // 𝑥, as a word processor copies it
  QString run;
  for (int k = 0; k < 20000; ++k) run += x;  // past any line's maximum
  QLineEdit* const fields[] = {w->SchoolField, w->WSTField,     w->InstrField,
                               w->NameSpField, w->ClassSpField, w->DateSpField};
  const QKeyCombination ctrlV = QKeySequence::keyBindings(QKeySequence::Paste).first()[0];
  for (QLineEdit* field : fields) {
    const int limit = field->property("LimitText").toInt() > 0
                          ? field->property("LimitText").toInt()
                          : field->maxLength();
    const QString made = field->text();
    for (const QString& start : {made, QString()}) {
      for (const bool letter : {false, true}) {
        SCOPED_TRACE(field->objectName().toStdString() + (start.isEmpty() ? ", emptied" : "") +
                     (letter ? ", a letter typed" : ""));
        const auto paste = [&](bool byMenu) {
          field->setFocus();
          field->setText(start);
          field->end(false);
          if (letter) QTest::keyClicks(field, "a");
          const QString before = field->text();
          QApplication::clipboard()->setText(run);
          if (byMenu)
            Choose(bar->EditPaste);
          else
            QTest::keyClick(field, ctrlV.key(), ctrlV.keyboardModifiers());
          const QString t = field->text();
          EXPECT_TRUE(t.isValidUtf16());
          EXPECT_TRUE(t.startsWith(before));
          // Within the limit (a line made longer keeps its length), with no whole character
          // more that would have fitted.
          const qsizetype room = std::max<qsizetype>(limit, before.size());
          EXPECT_LE(t.size(), room);
          EXPECT_GE(t.size(), std::min(room, before.size() + run.size()) - 1);
          return t;
        };
        EXPECT_EQ(paste(true), paste(false));
      }
    }
  }
}

// The Edit menu's Cut and Paste are the same roads into a field as Ctrl+X and Ctrl+V: a field's
// typing limit holds whichever the teacher takes, and so does what its text handlers keep.
TEST_F(MenusTest, MenuCutAndPasteKeepEveryFieldsLimitAsTheirKeysDo) {
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const QString digits = QString(500, '7');
  struct Row {
    const char* name;
    QLineEdit* field;
    QString text;
    int caret;
  };
  const Row rows[] = {
      {"marks", w->MarksField, "", 0},
      {"maximum marks", w->MxMkField, "1", 1},
      {"number of sums", w->EditField4, "", 0},
      {"name line", w->NameSpField, "Name: ", 6},
      {"class line", w->ClassSpField, "Class: ...", 7},
      {"date line, one over its limit", w->DateSpField, "", 6},
      {"school, no limit", w->SchoolField, "Hill", 4},
  };
  struct Edit {
    const char* name;
    QKeySequence::StandardKey key;
    QAction* item;
    bool selecting;
  };
  const Edit edits[] = {{"paste", QKeySequence::Paste, bar->EditPaste, false},
                        {"paste over a selection", QKeySequence::Paste, bar->EditPaste, true},
                        {"cut", QKeySequence::Cut, bar->EditCut, true}};
  for (const Row& row : rows) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(row.name) + ", " + edit.name);
      const int limit = row.field->property("LimitText").toInt();
      QString start = row.text;
      if (row.field == w->DateSpField) start = row.field->text();  // as the window made it
      // Sets the field as the teacher left it and the clipboard as it was copied.
      const auto prepare = [&] {
        row.field->setFocus();
        row.field->setText(start);
        if (edit.selecting && !start.isEmpty())
          row.field->setSelection(0, 1);
        else
          row.field->setCursorPosition(row.caret);
        QApplication::clipboard()->setText(digits);
      };
      prepare();
      const QKeyCombination key = QKeySequence::keyBindings(edit.key).first()[0];
      QTest::keyClick(row.field, key.key(), key.keyboardModifiers());
      const QString byKey = row.field->text();
      const QString clipboardByKey = QApplication::clipboard()->text();
      if (limit > 0) {
        EXPECT_LE(byKey.size(), std::max<qsizetype>(limit, start.size()));
      }

      prepare();
      ASSERT_EQ(QApplication::focusWidget(), row.field);
      Choose(edit.item);
      EXPECT_EQ(row.field->text(), byKey);
      EXPECT_EQ(QApplication::clipboard()->text(), clipboardByKey);
    }
  }
}

}  // namespace
