/*
 * Checks the hooks that tie handlers to Qt widgets, and the Canvas that paints through a handler.
 * OnChange handlers run for changes from code as well as from the user, but are not re-entered for
 * their own control; OnAction handlers run on a click or through Push. Mouse press and key
 * handlers return a bool that steers the event: true keeps a press, so that drag and release
 * follow, and true swallows a key. The tests count the runs or collect them in a list whose order
 * is compared.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

using namespace platform;

namespace {

// One kind of control, driven from code through the same two values.
struct ControlKind {
  const char* name;
  // The widget has no parent, so the caller owns it; the tests hold it in a unique_ptr.
  std::function<QWidget*()> make;
  std::function<void(QWidget*, std::function<void()>)> bind;
  std::function<void(QWidget*, int)> set;  // value 0 or 1 (or row / text / position)
  // Reads the value on the same scale as set, so one test body serves every kind.
  std::function<int(QWidget*)> get;
};

// Every control starts at value 0, so setting 1 is a real change. The static casts hold because
// the functions of one entry are used together on the widget its make returned; mixing entries
// would be undefined.
std::vector<ControlKind> Kinds() {
  return {
      {"check box", [] { return new QCheckBox; },
       [](QWidget* w, auto h) { OnChange(static_cast<QCheckBox*>(w), h); },
       [](QWidget* w, int v) { static_cast<QCheckBox*>(w)->setChecked(v != 0); },
       [](QWidget* w) { return int(static_cast<QCheckBox*>(w)->isChecked()); }},
      {"combo box",
       [] {
         auto* box = new QComboBox;
         box->addItems({"a", "b"});
         box->setCurrentIndex(0);
         return box;
       },
       [](QWidget* w, auto h) { OnChange(static_cast<QComboBox*>(w), h); },
       [](QWidget* w, int v) { static_cast<QComboBox*>(w)->setCurrentIndex(v); },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); }},
      {"line edit", [] { return new QLineEdit("0"); },
       [](QWidget* w, auto h) { OnChange(static_cast<QLineEdit*>(w), h); },
       [](QWidget* w, int v) { static_cast<QLineEdit*>(w)->setText(QString::number(v)); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text().toInt(); }},
      {"scroll bar",
       [] {
         auto* bar = new QScrollBar;
         bar->setRange(0, 10);
         return bar;
       },
       [](QWidget* w, auto h) { OnChange(static_cast<QScrollBar*>(w), h); },
       [](QWidget* w, int v) { static_cast<QScrollBar*>(w)->setValue(v); },
       [](QWidget* w) { return static_cast<QScrollBar*>(w)->value(); }},
  };
}

}  // namespace

TEST(Controls, ChangesFromCodeRunTheHandlerAtOnceButNotForTheSameValue) {
  for (const ControlKind& kind : Kinds()) {
    std::unique_ptr<QWidget> w(kind.make());
    int runs = 0;
    // None of the controls reports -1 in this test, so it marks a handler that has not run.
    int seen = -1;
    kind.bind(w.get(), [&] {
      ++runs;
      seen = kind.get(w.get());
    });
    kind.set(w.get(), 1);
    EXPECT_EQ(runs, 1) << kind.name;  // ran before the setter returned
    EXPECT_EQ(seen, 1) << kind.name;  // and saw the new value
    kind.set(w.get(), 1);
    EXPECT_EQ(runs, 1) << kind.name << ": the value it already holds";
    kind.set(w.get(), 0);
    EXPECT_EQ(runs, 2) << kind.name;
    EXPECT_EQ(seen, 0) << kind.name;
  }
}

TEST(Controls, AHandlerIsNotReenteredForItsOwnControl) {
  for (const ControlKind& kind : Kinds()) {
    std::unique_ptr<QWidget> w(kind.make());
    int runs = 0;
    kind.bind(w.get(), [&] {
      ++runs;
      // The control ends at 0, which makes the second set to 1 a real change again.
      kind.set(w.get(), 0);  // changes the value, must not run this handler again
    });
    kind.set(w.get(), 1);
    EXPECT_EQ(runs, 1) << kind.name;
    EXPECT_EQ(kind.get(w.get()), 0) << kind.name;
    kind.set(w.get(), 1);  // the guard is lifted once the handler is done
    EXPECT_EQ(runs, 2) << kind.name;
  }
}

TEST(Controls, HandlersOfOtherControlsRunNestedInOrder) {
  QCheckBox box;
  QLineEdit field;
  QStringList order;
  // The guard belongs to one control, not to all: the field's handler runs inside the box's, while
  // the field's change back to the box takes effect without a second run.
  OnChange(&box, [&] {
    order << "box in";
    field.setText("x");
    order << "box out";
  });
  OnChange(&field, [&] {
    order << "field";
    box.setChecked(false);  // back into the running handler's control: not re-entered
  });
  box.setChecked(true);
  EXPECT_EQ(order, QStringList({"box in", "field", "box out"}));
  EXPECT_FALSE(box.isChecked());
}

TEST(Controls, UserChangesRunTheSameHandlers) {
  QWidget window;
  auto* box = new QCheckBox("tick", &window);
  auto* field = new QLineEdit(&window);
  // Keeps the field clear of the check box, so that the click lands on the box.
  field->move(0, 40);
  window.show();
  int boxRuns = 0, fieldRuns = 0;
  OnChange(box, [&] { ++boxRuns; });
  OnChange(field, [&] { ++fieldRuns; });
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::keyClicks(field, "ab");
  EXPECT_EQ(boxRuns, 1);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(fieldRuns, 2);
}

TEST(Controls, AddingRowsToAComboBoxKeepsItWithoutARow) {
  QComboBox box;
  int runs = 0;
  OnChange(&box, [&] { ++runs; });
  // QComboBox by itself makes the first row added to an empty box current. Once OnChange has been
  // called, the index has to stay at -1.
  box.addItems({"one", "two"});
  box.addItem("three");
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(runs, 0);
  box.setCurrentIndex(0);  // choosing the first row is a change
  EXPECT_EQ(runs, 1);
  // The index goes from 0 to 1 although the chosen row is the same, so a handler tied to the bare
  // index would run once too often.
  box.insertItem(0, "zero");  // inserting before the row moves it along, runs nothing
  EXPECT_EQ(box.currentText(), "one");
  EXPECT_EQ(runs, 1);
  box.clear();  // the row goes away: a change
  EXPECT_EQ(runs, 2);
  box.addItem("again");
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(runs, 2);
}

TEST(Controls, RebindingReplacesTheHandler) {
  QCheckBox box;
  int first = 0, second = 0;
  OnChange(&box, [&] { ++first; });
  OnChange(&box, [&] { ++second; });
  box.setChecked(true);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Controls, RadioButtonsRunTheirActionOnClicksOnly) {
  QWidget window;
  auto* a = new QRadioButton("a", &window);
  auto* b = new QRadioButton("b", &window);
  b->move(0, 30);
  window.show();
  int aRuns = 0, bRuns = 0;
  OnAction(a, [&] { ++aRuns; });
  OnAction(b, [&] { ++bRuns; });
  // Unlike a change handler, an action does not run when code sets the state.
  a->setChecked(true);
  EXPECT_EQ(aRuns, 0);
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(bRuns, 1);
  EXPECT_TRUE(b->isChecked());
  // Sibling radio buttons exclude each other in Qt, so checking b has unchecked a.
  EXPECT_FALSE(a->isChecked());
  // Push does what a click does: it checks the button and runs the action.
  Push(a);
  EXPECT_EQ(aRuns, 1);
  EXPECT_TRUE(a->isChecked());
}

TEST(Controls, ClearRadioUnchecksInEveryKindOfGroupAndRunsNothing) {
  // Radio buttons exclude each other either as children of one parent or through a QButtonGroup.
  // In both cases Qt keeps the checked button checked on a plain setChecked(false), so clearing it
  // takes more than that call.
  for (bool buttonGroup : {false, true}) {
    QWidget window;
    auto* a = new QRadioButton("a", &window);
    auto* b = new QRadioButton("b", &window);
    QButtonGroup group;
    if (buttonGroup) {
      group.addButton(a);
      group.addButton(b);
    }
    int runs = 0, toggles = 0;
    OnAction(a, [&] { ++runs; });
    QObject::connect(a, &QRadioButton::toggled, [&] { ++toggles; });
    a->setChecked(true);
    // Checking the button above counted one toggle; from here on a count would come from
    // ClearRadio.
    toggles = 0;
    ClearRadio(a);
    EXPECT_FALSE(a->isChecked()) << buttonGroup;
    EXPECT_FALSE(b->isChecked()) << buttonGroup;
    EXPECT_EQ(runs, 0) << buttonGroup;
    EXPECT_EQ(toggles, 0) << buttonGroup;
    // The group is exclusive again afterwards.
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_FALSE(a->isChecked()) << buttonGroup;
  }
}

TEST(Controls, PushRunsTheActionWhateverTheButtonsState) {
  struct Case {
    const char* what;
    bool shown, enabled, parentEnabled;
  };
  const Case cases[] = {{"visible", true, true, true},
                        {"hidden", false, true, true},
                        {"disabled", true, false, true},
                        {"inside a disabled window", true, true, false}};
  for (const Case& c : cases) {
    QWidget window;
    auto* button = new QPushButton("go", &window);
    int runs = 0;
    OnAction(button, [&] { ++runs; });
    if (c.shown) window.show();
    button->setEnabled(c.enabled);
    window.setEnabled(c.parentEnabled);
    // QAbstractButton::click does nothing on a disabled button, so it would not be enough here.
    // Disabling the window disables the button too, although its own setEnabled(true) came first.
    Push(button);
    EXPECT_EQ(runs, 1) << c.what;
  }
}

TEST(Controls, HoverHandlersRunOnlyWhileEnabled) {
  QLabel label("link");
  QStringList seen;
  OnMouseEnter(&label, [&] { seen << "enter"; });
  OnMouseExit(&label, [&] { seen << "exit"; });
  auto hover = [&] {
    // The events are sent by hand, so the result does not depend on where the pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
  };
  hover();
  EXPECT_EQ(seen, QStringList({"enter", "exit"}));
  label.setEnabled(false);
  hover();
  EXPECT_EQ(seen.size(), 2);
}

TEST(Controls, AKeyFilterCanSwallowAKey) {
  QLineEdit field;
  field.show();
  QList<int> keys;
  // The handler sees all three keys; returning true for X keeps that one from the field.
  OnKeyDown(&field, [&](QKeyEvent* e) {
    keys << e->key();
    return e->key() == Qt::Key_X;
  });
  QTest::keyClicks(&field, "axb");
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(keys, QList<int>({Qt::Key_A, Qt::Key_X, Qt::Key_B}));
}

// A filter that swallows every key still lets Escape go on to the window, which cancels; the
// field's text stays. So it is for an enabled field with the focus and for a disabled one.
TEST(Controls, EscapePassesEveryKeyFilterToTheWindow) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled field" : "disabled field");
    QDialog window;
    auto* field = new QLineEdit("12", &window);
    field->setEnabled(enabled);
    QList<int> filtered;
    // Escape is missing from filtered because it goes on without the handler being asked.
    OnKeyDown(field, [&](QKeyEvent* e) {
      filtered << e->key();
      return true;
    });
    window.show();
    // The focus set below takes effect only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (enabled) field->setFocus();
    QTest::keyClick(field, Qt::Key_A);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(filtered, QList<int>({Qt::Key_A}));
    // QDialog answers Escape with a reject, which hides the window.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
  }
}

// The menu's editing reaches a field as the key for it: the key filter sees a paste as the paste
// key, and the field's own key handling does the rest.
TEST(Controls, StandardEditArrivesAsTheFieldsKey) {
  QLineEdit field("ab");
  field.show();
  QList<QKeyCombination> keys;
  OnKeyDown(&field, [&](QKeyEvent* e) {
    keys << e->keyCombination();
    return false;
  });
  // Cut moves the selected a to the clipboard and leaves b; pasting with the cursor behind b gives
  // ba.
  field.setSelection(0, 1);
  StandardEdit(&field, QKeySequence::Cut);
  EXPECT_EQ(field.text(), "b");
  field.setCursorPosition(1);
  StandardEdit(&field, QKeySequence::Paste);
  EXPECT_EQ(field.text(), "ba");
  // The keys differ between platforms, so they are looked up: the first binding of the standard
  // key, and the first combination in it.
  const auto key = [](QKeySequence::StandardKey k) { return QKeySequence::keyBindings(k)[0][0]; };
  EXPECT_EQ(keys, QList<QKeyCombination>({key(QKeySequence::Cut), key(QKeySequence::Paste)}));
}

TEST(Controls, MouseUpFollowsOnlyAKeptPress) {
  QWidget window;
  window.resize(200, 100);
  auto* label = new QLabel("link", &window);
  // The handler gets positions in the label's own coordinates: a click at 3,4 lies at 13,14 in the
  // window.
  label->setGeometry(10, 10, 50, 20);
  window.show();
  QStringList seen;
  bool keep = true;
  OnMouseDown(label, [&](int x, int y) {
    seen << QString("down %1,%2").arg(x).arg(y);
    return keep;
  });
  OnMouseUp(label, [&](int, int) { seen << "up"; });
  OnMouseDown(&window, [&](int, int) {
    seen << "window";
    return false;
  });
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 4));
  EXPECT_EQ(seen, QStringList({"down 3,4", "up"}));
  seen.clear();
  keep = false;  // the press goes on to the label, which passes it to the window's controls
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 4));
  EXPECT_EQ(seen, QStringList({"down 3,4"}));  // not the window's background: no "window"
  seen.clear();
  // The label covers 10 to 59 across and 10 to 29 down, so this press hits the window's own
  // background.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 80));
  EXPECT_EQ(seen, QStringList({"window"}));
}

TEST(Controls, AnActionMayDestroyItsWindow) {
  // A button's click guards itself against its own destruction; the hooks must too.
  QPointer<QWidget> window = new QWidget;
  auto* button = new QPushButton(window);
  int runs = 0;
  // The button is a child of the window and is destroyed with it while its action is still
  // running, so Push must not touch the button once the handler returns.
  OnAction(button, [&] {
    ++runs;
    delete window.data();
  });
  Push(button);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(window.isNull());
}

TEST(Controls, TextColourShowsOnTheLabel) {
  QLabel label("MMMM");
  label.resize(60, 20);
  SetTextColor(&label, QColor(255, 0, 0));
  // grab renders the label without showing it. Smoothed letter edges mix red with the background,
  // so the search looks for a single pixel of pure red.
  const QImage shot = label.grab().toImage();
  bool red = false;
  for (int y = 0; y < shot.height() && !red; ++y)
    for (int x = 0; x < shot.width() && !red; ++x) red = shot.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
}

// --- the canvas ------------------------------------------------------------------------------

TEST(Canvas, PaintsThroughTheHandlerAndKeepsTheTextState) {
  Canvas canvas;
  canvas.resize(120, 80);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  int paints = 0;
  QSize size;
  QString fontSeen;
  // Set after the window is exposed, so that the paint of showing it is not counted.
  canvas.onPaint = [&](Graphics& g) {
    ++paints;
    size = QSize(g.Width(), g.Height());
    fontSeen = g.TextFont;
    g.TextFont = "Times";
    g.TextSize = 18;
    g.DrawString("7 ÷ 2", 5, 20);
  };
  // Refresh paints before it returns, so the count can be checked without running the event loop.
  canvas.Refresh();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(size, QSize(120, 80));
  EXPECT_EQ(fontSeen, "System");
  // The state set in the paint is the state outside it, and the next paint starts from it.
  EXPECT_EQ(canvas.Surface().TextFont, "Times");
  EXPECT_EQ(canvas.Surface().TextSize, 18);
  EXPECT_EQ(canvas.Surface().Width(), 120);
  // The next paint must start from this font and not from the Times that the last one left.
  canvas.Surface().TextFont = "Helvetica";
  canvas.Refresh();
  EXPECT_EQ(fontSeen, "Helvetica");

  canvas.Invalidate();  // the framework's "backdrop = nothing": a repaint soon after
  // Invalidate does not paint at once, so the event loop has to run; the third paint gets up to
  // one second.
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints == 3; }, 1000));
}

TEST(Canvas, DrawsOnTheScreen) {
  Canvas canvas;
  canvas.resize(60, 40);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  bool filled = true;
  canvas.onPaint = [&](Graphics& g) {
    // No colour is set, so the pixel checked below shows that drawing starts out black. The point
    // 20,20 lies inside the square, which covers 10 to 29 both ways.
    if (filled) g.FillRect(10, 10, 20, 20);
  };
  canvas.Refresh();
  QImage shot = canvas.grab().toImage();
  EXPECT_EQ(shot.pixelColor(20, 20), QColor(Qt::black));
  filled = false;  // the next paint starts from an erased background
  canvas.Refresh();
  shot = canvas.grab().toImage();
  EXPECT_NE(shot.pixelColor(20, 20), QColor(Qt::black));
}

TEST(Canvas, MouseHooks) {
  QWidget window;
  window.resize(200, 200);
  auto* canvas = new Canvas(&window);
  canvas->setGeometry(0, 0, 100, 100);
  window.show();
  QStringList seen;
  bool keep = true;
  canvas->onMouseDown = [&](int x, int y) {
    seen << QString("down %1,%2").arg(x).arg(y);
    return keep;
  };
  canvas->onMouseDrag = [&](int x, int y) { seen << QString("drag %1,%2").arg(x).arg(y); };
  canvas->onMouseUp = [&](int x, int y) { seen << QString("up %1,%2").arg(x).arg(y); };
  QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 6));
  // A drag is a move with the left button held: no button changes, hence NoButton, and the next
  // argument lists those still down.
  QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), canvas->mapToGlobal(QPointF(7, 8)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(9, 10));
  EXPECT_EQ(seen, QStringList({"down 5,6", "drag 7,8", "up 9,10"}));
  seen.clear();
  keep = false;
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 6));
  // The press was not kept, so the release reports no up.
  EXPECT_EQ(seen, QStringList({"down 5,6"}));
}
