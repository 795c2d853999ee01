// Start-up: the program comes up with an untitled worksheet and its menus, and a document named
// on the command line is opened once the event loop runs, as one handed over by the system.

#include <QDir>
#include <QScrollBar>

#include "AppFixture.h"
#include "model/FileTypes.h"
#include "platform/Canvas.h"

using namespace Module1;

namespace {

using LaunchTest = AppTest;

TEST_F(LaunchTest, StartUpOpensTheMainWindowWithItsMenuBar) {
  EXPECT_EQ(App::instance()->parent(), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Untitled");
  EXPECT_EQ(w->menuWidget(), bar);
  EXPECT_FALSE(TextHasChanged);
  EXPECT_EQ(FileTypes::pRiridezodavaviDocument.Name, "Riridezodavavi document");
}

TEST_F(LaunchTest, DocumentNamedOnTheCommandLineOpensOnceTheLoopRuns) {
  const QString doc = WriteDocument("launch.oqy", 4, "Launched Worksheet");
  // Named relative to the working directory, as a shell passes it.
  const QString relative = QDir::current().relativeFilePath(doc);
  App::instance()->HandOverAtLaunch({relative});
  EXPECT_EQ(w->windowTitle(), "Untitled");  // start-up completes first

  QCoreApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), "launch.oqy");
  EXPECT_EQ(N, 4);
  EXPECT_EQ(w->WSTField->text(), "Launched Worksheet");
  EXPECT_EQ(w->SchoolField->text(), "Hillside School");
  EXPECT_EQ(Document, doc);
  EXPECT_FALSE(TextHasChanged);
  EXPECT_TRUE(desk.messages.isEmpty());
  EXPECT_TRUE(w->DeleteButton->isEnabled());
}

TEST_F(LaunchTest, MissingDocumentOnTheCommandLineIsRefusedAndTheWorksheetStays) {
  App::instance()->HandOverAtLaunch({Path("nowhere.oqy")});
  QCoreApplication::processEvents();
  EXPECT_EQ(desk.messages.size(), 1);
  EXPECT_EQ(w->windowTitle(), "Untitled");
  EXPECT_EQ(N, 0);
  EXPECT_FALSE(TextHasChanged);
}

// The resize event recomputes the preview's layout for the new height only with more than four
// sums.
// (An Add scrolls the preview to show the last sums; how far depends on the canvas height.)
// A taller window lays the preview out again whatever the number of sums: a short worksheet must
// not stay scrolled with blank space below it.
TEST_F(LaunchTest, ResizingRecomputesThePreviewWithAnySum) {
  ChooseIntegers();
  w->PopupMenu3->setCurrentIndex(15);  // tall working spaces, so that the sums overflow
  for (int sums : {1, 2, 5}) {
    AddSums(sums == 1 ? 1 : sums - Module1::N);
    Settle();
    const int before = w->ScrollBar1->value();
    const int firstLine = Module1::yDocFirstLine;
    ASSERT_GT(before, 0) << sums;
    w->resize(w->width(), w->height() + 300);
    Settle();
    EXPECT_LT(w->ScrollBar1->value(), before) << sums;  // more of the worksheet fits
    EXPECT_GT(Module1::yDocFirstLine, firstLine) << sums;
    w->resize(w->width(), w->height() - 300);
    Settle();
  }
}

}  // namespace
