// Opening a document paints the preview once, with the opened worksheet in place.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <vector>

#include "Window1Fixture.h"
#include "mainwindow/Module1Window.h"
#include "model/FileTypes.h"
#include "model/ModelFixture.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Random.h"

using namespace Module1;

namespace {

// The fixture wraps the canvas's paint handler: every paint first records N, the number of sums in
// the model, then runs the window's own handler. A record of {200} after opening therefore means
// one paint, made with all sums loaded; a paint made too early or twice would add an entry of its
// own.
class PreviewOpenTest : public Window1Test {
 protected:
  void SetUp() override {
    modeltest::ResetModel();
    Window1Test::SetUp();
    _InitFileTypes();
    w->Event_Open();
    platform::SeedRandom(4711);
    // Copied before the member is replaced and captured by value, otherwise the wrapper would call
    // itself.
    auto paint = w->Canvas1->onPaint;
    w->Canvas1->onPaint = [this, paint](platform::Graphics& g) {
      sumsWhenPainted.push_back(N);
      paint(g);
    };
    w->show();
  }
  void TearDown() override {
    StartNewWS();
    Window1Test::TearDown();
    modeltest::ResetModel();
  }

  // Runs several rounds because handling one event may post another; a repaint still queued would
  // be missed by the count.
  static void Settle() {
    for (int k = 0; k < 3; ++k) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  std::vector<int> sumsWhenPainted;
  QTemporaryDir dir;
};

TEST_F(PreviewOpenTest, OpeningPaintsOnceWithTheWorksheetInPlace) {
  for (bool answerSpaces : {true, false}) {
    SCOPED_TRACE(answerSpaces ? "answer spaces" : "compact");
    w->CheckBox7->setChecked(answerSpaces);
    Choose(1);
    Click(w->RadioButton1);
    w->EditField4->setText("200");
    platform::Push(w->AddButton);
    const QString path = dir.filePath(answerSpaces ? "a.oqy" : "b.oqy");
    desk.saveAnswers.push_back(path);
    SaveFile(w->windowTitle(), true);
    ASSERT_FALSE(TextHasChanged);
    StartNewWS();
    Settle();

    // Drops the paints caused by adding, saving and resetting, so only those of the opening count.
    sumsWhenPainted.clear();
    Document2 = path;
    OpenTheFile();
    Settle();
    ASSERT_EQ(N, 200);
    EXPECT_EQ(sumsWhenPainted, std::vector<int>{200});
    StartNewWS();
    Settle();
  }
}

}  // namespace
