#pragma once
// The program started as for the shell's tests, with the moves a teacher makes in the replace
// window: a worksheet made with Add, Edit > Replace, keys typed into the number field, the
// window's buttons.

#include <QTest>
#include <random>

#include "../app/AppFixture.h"
#include "model/Document.h"
#include "platform/Canvas.h"
#include "replace/LittleArrows.h"
#include "replace/ReplaceWindow.h"

class ReplaceTest : public AppTest {
 protected:
  void TearDown() override {
    if (ReplaceWindow* open = ReplaceWindow::shown()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppTest::TearDown();
  }

  QRadioButton* TypeButton(int i) const {
    QRadioButton* b[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4,
                         w->RadioButton5};
    return b[i - 1];
  }
  // The topic menu's row and a type button, as the teacher clicks them.
  void Select(int topic, int button = 1) {
    w->PopupMenu1->setCurrentIndex(topic);
    TypeButton(button)->click();
  }
  // A worksheet of n sums of one topic and type, made with Add.
  void MakeWorksheet(int topic, int button, int n) {
    Select(topic, button);
    AddSums(n);
    ASSERT_EQ(Module1::N, n);
  }

  // Edit > Replace; the window it opens.
  ReplaceWindow* OpenReplace() {
    Choose(bar->EditReplace);
    r = ReplaceWindow::shown();
    if (!r) {
      // Reported, and the window is opened as the menu would, so that the test goes on.
      ADD_FAILURE() << "Edit > Replace opened no window";
      r = ReplaceWindow::instance();
      r->Show();
    }
    return r;
  }
  // Lets the closed window go.
  static void Discard() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Keys into the number field: characters are typed; '<' is the left arrow, '^' and 'v' the up
  // and down arrows, '#' backspace, '\r' return.
  void Keys(const QString& keys) {
    for (const QChar c : keys) {
      switch (c.unicode()) {
        case '<':
          QTest::keyClick(r->EditField4, Qt::Key_Left);
          break;
        case '^':
          QTest::keyClick(r->EditField4, Qt::Key_Up);
          break;
        case 'v':
          QTest::keyClick(r->EditField4, Qt::Key_Down);
          break;
        case '#':
          QTest::keyClick(r->EditField4, Qt::Key_Backspace);
          break;
        case '\r':
          QTest::keyClick(r->EditField4, Qt::Key_Return);
          break;
        default:
          QTest::keyClick(r->EditField4, c.toLatin1());
      }
    }
  }
  void ClickUpperArrow() { QTest::mouseClick(r->LittleArrows1, Qt::LeftButton, {}, {6, 4}); }
  void ClickLowerArrow() { QTest::mouseClick(r->LittleArrows1, Qt::LeftButton, {}, {6, 19}); }
  static void Push(QPushButton* b) { platform::Push(b); }

  // Types the number and presses OK.
  void ChooseSum(int nr) {
    Keys(QString::number(nr));
    ASSERT_TRUE(r->PushButton1->isEnabled()) << "OK not offered for " << nr;
    Push(r->PushButton1);
  }

  static int Slot() { return ReplaceWindow::CandidateSlot(); }
  static QString UndoCaption() {
    App::instance()->RunEnablingPass();
    return MenuBar1::instance()->EditUndo->text();
  }

  ReplaceWindow* r = nullptr;
};

// A random source of its own (a seeded generator) that keeps every draw it hands out, so that a
// test can later replay the draws that made one sum.
class DrawLog : public platform::RandomSource {
 public:
  explicit DrawLog(unsigned seed) : engine_(seed) {}
  double Unit() override {
    const double v = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    log.push_back(platform::Draw::Unit(v));
    return v;
  }
  int InRange(int a, int b) override {
    const int v = b < a ? a : std::uniform_int_distribution<int>(a, b)(engine_);
    log.push_back(platform::Draw::Range(a, b, v));
    return v;
  }
  std::vector<platform::Draw> log;

 private:
  std::mt19937 engine_;
};

// Hands out recorded draws (once, or over and over) and after them draws of its own. A call that
// does not match the recording fails the test: the replay would no longer remake the sum.
class Replay : public platform::RandomSource {
 public:
  Replay(std::vector<platform::Draw> draws, bool cycling)
      : draws_(std::move(draws)), cycling_(cycling) {}
  double Unit() override {
    if (const platform::Draw* d = Next(platform::Draw::Kind::Unit, 0, 0)) return d->value;
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  }
  int InRange(int a, int b) override {
    if (const platform::Draw* d = Next(platform::Draw::Kind::Range, a, b)) return int(d->value);
    return b < a ? a : std::uniform_int_distribution<int>(a, b)(engine_);
  }
  std::size_t used = 0;  // recorded draws handed out

 private:
  const platform::Draw* Next(platform::Draw::Kind kind, int a, int b) {
    if (draws_.empty() || (!cycling_ && used >= draws_.size())) return nullptr;
    const platform::Draw& d = draws_[used % draws_.size()];
    ++used;
    if (d.kind != kind || (kind == platform::Draw::Kind::Range && (d.a != a || d.b != b)))
      ADD_FAILURE() << "the replayed draws no longer match the generator's calls";
    return &d;
  }
  std::vector<platform::Draw> draws_;
  bool cycling_;
  std::mt19937 engine_{7};
};
