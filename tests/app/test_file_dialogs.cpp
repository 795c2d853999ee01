// Where File > Open and File > Save As start as a teacher moves between folders: the worksheet's
// own folder for saving, the folder last used in a dialog for opening.

#include <QDir>

#include "AppFixture.h"

using namespace Module1;

namespace {

using FileDialogsTest = AppTest;

TEST_F(FileDialogsTest, SaveAsStartsInTheWorksheetsFolderAndOpenInTheFolderLastUsed) {
  for (const char* f : {"term1", "term2"}) ASSERT_TRUE(QDir(dir.path()).mkdir(f));
  const QString term1 = Path("term1"), term2 = Path("term2");
  const QString opened = WriteDocument("term1/fractions.oqy", 3, "Fractions");

  // Opened from the file manager, with the program started elsewhere.
  App::instance()->Event_OpenDocument(opened);
  ASSERT_EQ(w->windowTitle(), "fractions.oqy");
  Choose(bar->FileSaveAs);  // cancelled
  EXPECT_EQ(desk.savePaths, QStringList{opened});
  Choose(bar->FileOpen);  // cancelled: no folder used yet, so the worksheet's
  EXPECT_EQ(desk.openFolders, QStringList{term1});

  // A file picked in term2 that is refused: the worksheet stays in term1, the dialog moved on.
  QFile notes(Path("term2/notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a worksheet\n");
  notes.close();
  desk.openAnswers = {notes.fileName()};
  Choose(bar->FileOpen);
  ASSERT_EQ(desk.messages.size(), 1);
  EXPECT_EQ(Document, opened);
  Choose(bar->FileOpen);
  Choose(bar->FileSaveAs);
  EXPECT_EQ(desk.openFolders, QStringList({term1, term1, term2}));
  EXPECT_EQ(desk.savePaths, QStringList({opened, opened}));

  // A new worksheet is proposed in the folder last used.
  Choose(bar->FileNew);
  ASSERT_EQ(w->windowTitle(), "Untitled");
  MakeUnsavedWork();
  Choose(bar->FileSave);
  EXPECT_EQ(desk.savePaths.last(), QDir(term2).filePath("Untitled.oqy"));
}

}  // namespace
