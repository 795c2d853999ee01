// Scrolling the preview through the main window's scroll bar, in both layouts, whatever the
// history of presses, deletions, undos, switches and resizes: the thumb at the top shows the
// header, the thumb at the bottom shows the last sum, and stepping a page at a time from the top
// shows every sum.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <random>
#include <set>

#include "Window1Fixture.h"
#include "model/ModelFixture.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

using namespace Module1;

namespace {

class PreviewScrollingTest : public Window1Test {
 protected:
  void SetUp() override {
    modeltest::ResetModel();
    KeepStartNr = PreviousNoQ = WkSpace = DisplaySp = QNo = 0;
    AveHeight = Adjusted2 = 0;
    vScroll = UdDisplay = UdDisplay2 = 0;
    Window1Test::SetUp();
    platform::SeedRandom(777);
  }
  void TearDown() override {
    Window1Test::TearDown();
    modeltest::ResetModel();
  }

  QScrollBar* Bar() const { return w->ScrollBar1; }
  // Where the worksheet's first line would stand with its end on the canvas's bottom edge,
  // under a one-line header (answer spaces).
  int LowestFirstLineNow() const {
    int rows = 0;
    for (int i = 1; i <= N; ++i) rows += QHeight1[i] + QHeight2[i] * DisplaySp + 10;
    return H() - 92 - rows;
  }
  int H() const { return w->Canvas1->height(); }

  void Topic(int topic) {
    Choose(topic);
    Click(w->RadioButton1);
  }
  void Press(int k) {
    w->EditField4->setText(QString::number(k));
    platform::Push(w->AddButton);
  }

  // What the canvas shows now: the sums the paint drew whose rows meet the canvas, and whether
  // the header's title line does.
  struct Shown {
    std::set<int> sums;
    bool header = false;
    bool lastWhole = false;  // the last sum's row lies wholly on the canvas (or fills it)
  };
  Shown Look() {
    platform::RecordingGraphics g(w->Canvas1->width(), H());
    w->Canvas1_Paint(g);
    Shown s;
    const bool answerSpaces = w->CheckBox7->isChecked();
    for (const auto& c : g.Strings()) {
      if (c.text == WSTitle && c.y == yDocFirstLine + 20) s.header = c.y - 10 < H() && c.y > 0;
      if (!c.text.endsWith(". ")) continue;
      bool whole = false;
      const int i = c.text.chopped(2).toInt(&whole);
      if (!whole || i < 1 || i > N) continue;
      // The sum's row: its number stands 16 below the row's top.
      const double top = c.y - 16;
      const double height =
          answerSpaces ? QHeight1[i] + QHeight2[i] * DisplaySp + 10 : QHeight1[i] + 2;
      if (top < H() && top + height > 0) s.sums.insert(i);
      if (i == N) s.lastWhole = top + height <= H() && (top >= 0 || height > H());
    }
    return s;
  }

  // One page step each way from the view a command left; neither may pass over a sum that was
  // not on the canvas before it.
  std::string StepsFromHere() {
    std::string fault;
    const int value = Bar()->value();
    const Shown here = Look();
    for (auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub}) {
      if (here.sums.empty()) break;
      const bool down = action == QAbstractSlider::SliderPageStepAdd;
      Bar()->setValue(value);
      const int from = yDocFirstLine;
      Bar()->triggerAction(action);
      const Shown there = Look();
      if (there.sums.empty()) {
        if (N > 0) fault += "a page step left no sum on the canvas; ";
        continue;
      }
      const int gapFrom = down ? *here.sums.rbegin() : *there.sums.rbegin();
      const int gapTo = down ? *there.sums.begin() : *here.sums.begin();
      if (gapTo > gapFrom + 1)
        fault += std::string(down ? "page down" : "page up") + " from " + std::to_string(from) +
                 " to " + std::to_string(yDocFirstLine) + " passed over sum " +
                 std::to_string(gapFrom + 1) + "; ";
    }
    if (value == Bar()->minimum() && yDocFirstLine != 48 && Bar()->isEnabled())
      fault += "the thumb is at the top but the header is not shown; ";
    return fault;
  }

  // From the thumb at the top to the thumb at the bottom a page at a time, as Page Down does;
  // every sum must have been on the canvas on the way. Reports what went wrong, "" for nothing.
  std::string Sweep() {
    std::string fault;
    Bar()->setValue(Bar()->minimum());
    Shown first = Look();
    if (!first.header) fault += "the thumb at the top does not show the header; ";
    std::set<int> seen = first.sums;
    int guard = 0;
    while (Bar()->value() < Bar()->maximum() && ++guard < 1000) {
      const int from = yDocFirstLine;
      Bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      const Shown now = Look();
      // A page step never jumps over a sum that was not shown.
      const int firstNow = now.sums.empty() ? N + 1 : *now.sums.begin();
      for (int i = 1; i < firstNow; ++i)
        if (!seen.count(i)) {
          fault += "a page step from " + std::to_string(from) + " to " +
                   std::to_string(yDocFirstLine) + " jumped over sum " + std::to_string(i) + "; ";
          break;
        }
      seen.insert(now.sums.begin(), now.sums.end());
    }
    Bar()->setValue(Bar()->maximum());
    const Shown last = Look();
    if (N > 0 && !last.lastWhole) fault += "the thumb at the bottom does not show the last sum; ";
    seen.insert(last.sums.begin(), last.sums.end());
    for (int i = 1; i <= N; ++i)
      if (!seen.count(i)) {
        fault += "sum " + std::to_string(i) + " never shown; ";
        break;
      }
    return fault;
  }
};

// The teacher's own road to each fault: 200 sums, the compact layout, then deleting down to 40;
// and 200 sums paged through in the answer-space layout.
TEST_F(PreviewScrollingTest, ScrollingAFullWorksheetShowsEverySum) {
  Topic(1);
  Press(200);
  EXPECT_EQ(Sweep(), "") << "answer spaces, 200 sums";
  w->CheckBox7->setChecked(false);
  EXPECT_EQ(Sweep(), "") << "compact, 200 sums";
  while (N > 40) platform::Push(w->DeleteButton);
  EXPECT_EQ(Sweep(), "") << "compact, 40 sums";
  w->CheckBox7->setChecked(true);
  EXPECT_EQ(Sweep(), "") << "answer spaces, 40 sums";
}

// Instructions that wrap into more lines push the sums down: a worksheet that fitted may no
// longer fit, and its last sum must still be within reach.
TEST_F(PreviewScrollingTest, InstructionsThatWrapKeepTheLastSumWithinReach) {
  Topic(1);
  Press(1);
  // As many rows of 32 pixels as fit: less than a row to spare.
  while (LowestFirstLineNow() - 32 >= 48) Press(1);
  ASSERT_FALSE(Bar()->isEnabled());
  // Three lines more: 42 pixels.
  w->InstrField->setText(QString("Show every step of your working. ").repeated(9));
  EXPECT_EQ(Sweep(), "");
  w->InstrField->setText(QStringLiteral("Do all the sums."));
  EXPECT_EQ(Sweep(), "");
  EXPECT_FALSE(Bar()->isEnabled()) << "everything fits again";
}

// After a command the thumb stands where the view is: a page step from there, either way, never
// jumps over a sum, and the ends of the bar are the ends of the worksheet.
TEST_F(PreviewScrollingTest, ARandomHistoryOfCommandsKeepsEverySumWithinReach) {
  w->show();
  const QString shortInstructions = w->InstrField->text();
  const QString longInstructions = QString("Show every step of your working. ").repeated(5);
  for (unsigned seed : {11u, 12u}) {
    std::mt19937 rnd(seed);
    platform::SeedRandom(seed);
    const auto pick = [&rnd](int a, int b) { return std::uniform_int_distribution<>(a, b)(rnd); };
    std::string history;
    for (int step = 0; step < 40; ++step) {
      const int op = pick(0, 9);
      if (op <= 3 && N < kMaxSums) {
        // Integer rows of 22 pixels, pairs of equations of 34, word problems of several lines.
        const int topics[] = {1, 1, 1, 6, 19};
        const int topic = topics[pick(0, 4)];
        Topic(topic);
        w->PopupMenu3->setCurrentIndex(pick(0, 3) == 0 ? pick(0, 15) : pick(0, 2));
        const int k = std::min(pick(1, topic == 19 ? 6 : 40), kMaxSums - N);
        Press(k);
        history += "add " + std::to_string(k) + " of topic " + std::to_string(topic);
      } else if (op == 4 && N > 0) {
        const int k = pick(1, std::min(N, 8));
        for (int d = 0; d < k; ++d) platform::Push(w->DeleteButton);
        history += "delete " + std::to_string(k);
      } else if (op == 5) {
        w->UndoLastOperation();
        history += "undo";
      } else if (op == 6) {
        w->CheckBox7->setChecked(!w->CheckBox7->isChecked());
        history += w->CheckBox7->isChecked() ? "answer spaces" : "compact";
      } else if (op == 7 && w->CheckBox6->isEnabled()) {
        w->CheckBox6->setChecked(!w->CheckBox6->isChecked());
        history += w->CheckBox6->isChecked() ? "working spaces" : "no working spaces";
      } else if (op == 8) {
        const int height = pick(560, 1000);
        w->resize(w->width(), height);
        history += "window " + std::to_string(height) + " high";
      } else {
        const bool wasLong = w->InstrField->text() == longInstructions;
        w->InstrField->setText(wasLong ? shortInstructions : longInstructions);
        history += wasLong ? "short instructions" : "long instructions";
      }
      QApplication::processEvents();
      history += " (" + std::to_string(N) + " sums); ";
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + history);

      ASSERT_EQ(StepsFromHere(), "");
      ASSERT_EQ(Sweep(), "");
      // Leave the view somewhere along the worksheet for the next command.
      Bar()->setValue(pick(Bar()->minimum(), Bar()->maximum()));
    }
  }
}

}  // namespace
