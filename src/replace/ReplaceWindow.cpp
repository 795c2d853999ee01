// The replace window itself: its single instance, its controls in their opening state, its
// opening and its closing.

#include "replace/ReplaceWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "mainwindow/Window1.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "replace/LittleArrows.h"

namespace {

// Being a QPointer, it turns null by itself when the window is destroyed along with its parent.
QPointer<ReplaceWindow> g_window;

constexpr QRgb kGuidanceBlue = qRgb(0, 0, 226);

QFont SystemFont() { return platform::MakeFont(QStringLiteral("System"), 12, false, false, false); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(place);
  b->setFont(SystemFont());
  // Buttons inside a QDialog are auto-default unless told otherwise; a focused one would then take
  // the Return key away from OK.
  b->setAutoDefault(false);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(place);
  l->setFont(SystemFont());
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align | Qt::AlignTop);
  return l;
}

QFrame* MakeRectangle(QWidget* parent, const char* name, QRect place) {
  auto* r = new QFrame(parent);
  r->setObjectName(name);
  r->setGeometry(place);
  r->setFrameStyle(QFrame::Box | QFrame::Plain);
  r->setLineWidth(1);
  // QFrame draws only its border, so the white inside comes from this automatic fill with the
  // Window colour. WindowText colours the border line.
  r->setAutoFillBackground(true);
  QPalette p = r->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  r->setPalette(p);
  return r;
}

// A pane erases its background to white before every paint, over its rectangle.
platform::Canvas* MakePane(QWidget* parent, const char* name, QRect place) {
  auto* c = new platform::Canvas(parent);
  c->setObjectName(name);
  c->setGeometry(place);
  // A click on a pane must not take the keyboard focus from the number field.
  c->setFocusPolicy(Qt::NoFocus);
  QPalette p = c->palette();
  p.setColor(QPalette::Window, Qt::white);
  c->setPalette(p);
  return c;
}

// The key as the number field's filter receives it: one character, the editing keys as their
// control codes (the keypad's Enter as 3, which the filter swallows).
QString KeyString(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Enter) return QString(QChar(3));
  return platform::FilterKey(e);
}

}  // namespace

const QString ReplaceWindow::kEnterNumber =
    QStringLiteral("Enter the number of the question to be replaced and click OK.");
const QString ReplaceWindow::kNumberDisplayed =
    QStringLiteral("When the number of the question to be replaced is displayed, click OK.");
const QString ReplaceWindow::kChangeChoices = QStringLiteral(
    "To replace a different question, click Change Number.\nTo generate a new "
    "replacement question, click Change Question.");
const QString ReplaceWindow::kDifferentTopic = QStringLiteral(
    "To generate a question from a different topic, click Cancel and then select a new topic.");

ReplaceWindow* ReplaceWindow::instance() {
  // Finish clears g_window, so a call after a close builds a fresh window even while the closed
  // one still waits for its deletion.
  if (!g_window) g_window = new ReplaceWindow();
  return g_window;
}

ReplaceWindow* ReplaceWindow::shown() { return g_window; }

// Worked out from N at each call: with 5 sums on the worksheet the candidate is in slot 6.
int ReplaceWindow::CandidateSlot() { return Module1::N + 1; }

bool ReplaceWindow::CandidateExists() {
  const int slot = CandidateSlot();
  // On a worksheet that fills the arrays, the slot after the last sum lies outside them and must
  // not be read.
  if (slot < 1 || slot >= Module1::kSlots) return false;
  // Either text is enough, because topic 18 keeps its sentence in Q1 and the others use Q. Pending
  // marks alone do not make a candidate.
  return Module1::Topic[slot] != 0 && !(Module1::Q[slot].isEmpty() && Module1::Q1[slot].isEmpty());
}

// The order matters: BindHandlers uses the control pointers, which are null until CreateControls
// has run, and binding last keeps the opening values from setting off handlers.
ReplaceWindow::ReplaceWindow() : QDialog(Window1::exists() ? Window1::instance() : nullptr) {
  Layout();
  CreateControls();
  BindHandlers();
  Event_Open();
}

// A window that goes without being closed (its main window closing under it) still leaves
// nothing of its candidate behind.
ReplaceWindow::~ReplaceWindow() {
  if (!finished_) Finish();
}

void ReplaceWindow::Layout() {
  setObjectName(QStringLiteral("ReplaceWindow"));
  // Movable, with a title bar but no close box: Replace and Cancel are the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Riridezodavavi Replace"));
  // The controls sit at fixed pixel positions, so the window must not be resized.
  setFixedSize(620, 450);
  setSizeGripEnabled(false);
}

void ReplaceWindow::CreateControls() {
  const auto left = Qt::AlignLeft;
  const auto right = Qt::AlignRight;
  // Both frames are made before the panes because later siblings lie on top. In the reverse order
  // their white fill would hide the drawn questions.
  Rectangle2 = MakeRectangle(this, "Rectangle2", {42, 234, 560, 80});
  Rectangle1 = MakeRectangle(this, "Rectangle1", {42, 87, 560, 80});
  PushButton1 = MakeButton(this, "PushButton1", QStringLiteral("OK"), {492, 23, 76, 20});
  PushButton1->setDefault(true);
  // Stays disabled until the typing rule in EditField4_TextChange finds the number of a sum in the
  // field.
  PushButton1->setEnabled(false);
  PushButton2 =
      MakeButton(this, "PushButton2", QStringLiteral("Change Number"), {331, 23, 130, 20});
  PushButton2->setEnabled(false);
  StaticText1 = MakeLabel(this, "StaticText1", QStringLiteral("Enter the question number:"),
                          {24, 19, 188, 23}, right);
  StaticText2 = MakeLabel(this, "StaticText2", QStringLiteral("With this new question:"),
                          {26, 207, 178, 23}, left);

  EditField4 = new QLineEdit(this);
  EditField4->setObjectName(QStringLiteral("EditField4"));
  EditField4->setGeometry(220, 23, 50, 22);
  EditField4->setFont(platform::MakeFont(QStringLiteral("Helvetica"), 12, false, false, false));
  EditField4->setMaxLength(3);
  EditField4->setAlignment(Qt::AlignLeft);
  EditField4->setFrame(true);

  Canvas1 = MakePane(this, "Canvas1", {22, 87, 580, 76});
  Canvas2 = MakePane(this, "Canvas2", {22, 234, 580, 76});
  PushButton3 = MakeButton(this, "PushButton3", QStringLiteral("Replace"), {492, 416, 76, 20});
  // Only OfferReplace enables this button, once a number is confirmed and a candidate exists.
  // Change Question, next, waits for the first OK.
  PushButton3->setEnabled(false);
  PushButton4 =
      MakeButton(this, "PushButton4", QStringLiteral("Change Question"), {233, 416, 130, 20});
  PushButton4->setEnabled(false);
  StaticText3 = MakeLabel(this, "StaticText3", kEnterNumber, {20, 371, 580, 40}, Qt::AlignHCenter);
  StaticText3->setWordWrap(true);
  platform::SetTextColor(StaticText3, QColor(kGuidanceBlue));
  PushButton5 = MakeButton(this, "PushButton5", QStringLiteral("Cancel"), {378, 416, 76, 20});
  StaticText4 = MakeLabel(this, "StaticText4", QStringLiteral("Replace this question:"),
                          {26, 60, 178, 23}, left);
  StaticText5 =
      MakeLabel(this, "StaticText5", QStringLiteral("Answer: "), {301, 175, 106, 23}, right);
  // Step and OK reveal this label; the candidate's one below is revealed by OK alone, since OK
  // makes the first candidate.
  StaticText5->hide();
  StaticText6 =
      MakeLabel(this, "StaticText6", QStringLiteral("Answer: "), {301, 324, 106, 23}, right);
  StaticText6->hide();
  Canvas3 = MakePane(this, "Canvas3", {411, 171, 190, 35});
  Canvas4 = MakePane(this, "Canvas4", {411, 319, 190, 35});

  LittleArrows1 = new LittleArrows(this);
  LittleArrows1->setObjectName(QStringLiteral("LittleArrows1"));
  LittleArrows1->setGeometry(274, 23, 13, 23);

  // The two copy buttons are easily confused: this one, at y 322 under the lower pane, copies the
  // candidate, while CpButton at y 175 copies the chosen sum.
  CopyButton =
      MakeButton(this, "CopyButton", QStringLiteral("Copy To Clipboard"), {67, 322, 150, 20});
  CopyButton->hide();
  CpButton = MakeButton(this, "CpButton", QStringLiteral("Copy To Clipboard"), {67, 175, 150, 20});
  CpButton->hide();
}

void ReplaceWindow::BindHandlers() {
  using namespace platform;
  OnAction(PushButton1, [this] { PushButton1_Action(); });
  OnAction(PushButton2, [this] { PushButton2_Action(); });
  // Text set by the program has to reach this handler too: Step writes the new number and relies
  // on the typing rule to enable OK.
  OnChange(EditField4, [this] { EditField4_TextChange(); });
  // True swallows the key, false lets the field handle it.
  OnKeyDown(EditField4, [this](QKeyEvent* e) {
    // Shortcuts (pasting among them) and keys that type nothing pass unfiltered.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString key = KeyString(e);
    if (key.isEmpty()) return false;
    return EditField4_KeyDown(key);
  });
  Canvas1->onPaint = [this](Graphics& g) { Canvas1_Paint(g); };
  Canvas2->onPaint = [this](Graphics& g) { Canvas2_Paint(g); };
  OnAction(PushButton3, [this] { PushButton3_Action(); });
  OnAction(PushButton4, [this] { PushButton4_Action(); });
  OnAction(PushButton5, [this] { PushButton5_Action(); });
  Canvas3->onPaint = [this](Graphics& g) { Canvas3_Paint(g); };
  Canvas4->onPaint = [this](Graphics& g) { Canvas4_Paint(g); };
  LittleArrows1->onUp = [this] { LittleArrows1_Up(); };
  LittleArrows1->onDown = [this] { LittleArrows1_Down(); };
  OnAction(CopyButton, [this] { CopyButton_Action(); });
  OnAction(CpButton, [this] { CpButton_Action(); });
}

// Modal for the whole program, yet showing returns at once: the work goes on in the handlers, so
// nothing waits in a nested event loop. Centred over the main window.
void ReplaceWindow::Show() {
  // Must come before show(), as Qt does not apply a changed modality to a window that is already
  // visible.
  setWindowModality(Qt::ApplicationModal);
  if (QWidget* main = parentWidget()) {
    QRect frame = frameGeometry();
    // For a frame of 620 by 450 and a main window centred at (500, 400), the top left corner
    // becomes (191, 176).
    frame.moveCenter(main->frameGeometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
}

// The worksheet's count stays as it is (see the header): opening only forgets any earlier
// choice of a sum.
void ReplaceWindow::Event_Open() { Module1::Nbr = 0; }

// Finish gets here during close(), so a handler that needs the chosen number afterwards must copy
// it first, as PushButton3_Action does.
void ReplaceWindow::Event_Close() { Module1::Nbr = 0; }

void ReplaceWindow::Finish() {
  // Cancel calls this directly, then closeEvent and the destructor reach it again. A late second
  // run would empty the slot after the last sum, where a newer window may already have its
  // candidate.
  if (finished_) return;
  finished_ = true;
  // ClearArrayN takes its slot from NumToClean, so this has to be set right before the call.
  Module1::NumToClean = CandidateSlot();
  Module1::ClearArrayN();
  Event_Close();
  // The constructor is public, so a window that is not the registered one must leave the
  // registration alone.
  if (g_window == this) g_window = nullptr;
}

void ReplaceWindow::closeEvent(QCloseEvent* event) {
  // QDialog's own closeEvent is deliberately not called: for a visible dialog it calls reject(),
  // which here leads back to close(). Deletion is deferred because a button handler may still be
  // running when it calls close().
  Finish();
  event->accept();
  deleteLater();  // a closed window is discarded; the next Edit > Replace opens a fresh one
}

// Going through Cancel instead of the base reject() makes sure that the candidate is dropped and
// the window discarded.
void ReplaceWindow::reject() { PushButton5_Action(); }

// The candidate's panes are included because they too go blank when the number field is empty.
void ReplaceWindow::RepaintPanes() {
  for (platform::Canvas* pane : {Canvas1, Canvas2, Canvas3, Canvas4}) pane->Invalidate();
}
