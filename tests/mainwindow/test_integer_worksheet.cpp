// A worksheet of integer sums made through the window's controls keeps what the teacher sees
// through a save and an open: the same texts in the same places.

#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include "Window1Fixture.h"
#include "mainwindow/Module1Window.h"
#include "model/FileTypes.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

// Sums are added through the window's controls, their texts and painted positions are recorded,
// and the worksheet is saved, cleared and opened again for comparison. The sums live in Module1's
// shared state rather than in the fixture, so tear-down starts a new worksheet before the window
// goes.
class IntegerWorksheetTest : public Window1Test {
 protected:
  void SetUp() override {
    Window1Test::SetUp();
    _InitFileTypes();
    w->Event_Open();
  }
  void TearDown() override {
    Module1::StartNewWS();
    Window1Test::TearDown();
  }

  // Every text the preview draws, with its place, from the top of the worksheet.
  std::vector<std::tuple<QString, double, double>> Preview() {
    // Both the scroll bar and the first line's position are reset, so two previews compare from
    // the same origin.
    w->ScrollBar1->setValue(0);
    Module1::yDocFirstLine = 48;
    platform::RecordingGraphics g;
    w->Canvas1_Paint(g);
    std::vector<std::tuple<QString, double, double>> seen;
    for (const auto& c : g.Strings()) seen.emplace_back(c.text, c.x, c.y);
    return seen;
  }

  // Declared before the scope that holds its address, so it is destroyed after it.
  platform::ScriptedDesktop desk;
  platform::ScopedDesktop scope{&desk};
  QTemporaryDir dir;
};

}  // namespace

TEST_F(IntegerWorksheetTest, PreviewsSavesAndReopensUnchanged) {
  platform::SeedRandom(2024);
  w->SchoolField->setText("Riverside School");
  w->MarksField->setText("3");
  Choose(1);
  // Three types at two levels with 4 sums each give 3 * 2 * 4 = 24.
  for (int type = 1; type <= 3; ++type) {
    for (int easy = 0; easy <= 1; ++easy) {
      Click(TypeButton(type));
      w->PopupMenu5->setCurrentIndex(easy);
      w->EditField4->setText("4");
      platform::Push(w->AddButton);
    }
  }
  ASSERT_EQ(Module1::N, 24);
  const auto before = Preview();
  ASSERT_FALSE(before.empty());
  QStringList questions, answers;
  // Sums count from 1 but the lists from 0, so sum 1 is later checked against questions[0].
  for (int i = 1; i <= Module1::N; ++i) {
    questions << Module1::Q1[i];
    answers << Module1::Ans1[i];
  }

  const QString path = dir.filePath("integers.oqy");
  // The file name must be queued before the save asks for it.
  desk.saveAnswers.push_back(path);
  Module1::SaveFile(w->windowTitle(), true);
  ASSERT_FALSE(Module1::TextHasChanged);

  // Emptying the worksheet first means the later matches must come from the file.
  Module1::StartNewWS();
  ASSERT_EQ(Module1::N, 0);
  Module1::Document2 = path;
  Module1::OpenTheFile();
  ASSERT_TRUE(desk.messages.isEmpty()) << desk.messages.join("|").toStdString();
  ASSERT_EQ(Module1::N, 24);
  for (int i = 1; i <= Module1::N; ++i) {
    EXPECT_EQ(Module1::Q1[i], questions[i - 1]) << "sum " << i;
    EXPECT_EQ(Module1::Ans1[i], answers[i - 1]) << "sum " << i;
    EXPECT_EQ(Module1::Marks[i], 3);
  }
  EXPECT_EQ(Preview(), before);
}
