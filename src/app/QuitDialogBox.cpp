#include "app/QuitDialogBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "app/App.h"
#include "app/ModalWindow.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

namespace {

QPointer<QuitDialogBox> g_dialog;

QFont SystemFont(int size) { return platform::MakeFont("System", size, false, false, false); }

// Saves the worksheet under its title, as File > Save does; true when it was written (a
// cancelled save dialog or a failed write leaves the worksheet unsaved).
bool Saved() {
  App::SaveWorksheet(false);
  return !Module1::TextHasChanged;
}

// The open-file dialog reached from this dialog.
constexpr char kOpenTypes[] = "Riridezodavavi document;Text";

// Carries out the action waiting in Flag2; any other value waits for nothing.
void FinishWaitingAction(int pending) {
  switch (pending) {
    case 1:
      Module1::StartNewWS();
      break;
    case 2:
      App::OpenWithFileDialog(kOpenTypes);
      break;
    case 3:
      Module1::Switch = 1;
      App::Quit();
      break;
    case 4:
      Module1::OpenTheFile();
      break;
    default:
      break;
  }
}

}  // namespace

QuitDialogBox* QuitDialogBox::instance() {
  if (!g_dialog || !g_dialog->isVisible()) g_dialog = new QuitDialogBox();
  return g_dialog;
}

QuitDialogBox* QuitDialogBox::shown() {
  return g_dialog && g_dialog->isVisible() ? g_dialog.data() : nullptr;
}

QuitDialogBox::QuitDialogBox() : QDialog(Window1::exists() ? Window1::instance() : nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

QuitDialogBox::~QuitDialogBox() = default;

void QuitDialogBox::Layout() {
  setObjectName("QuitDialogBox");
  app::MakeMovableWithoutCloseBox(this);
  setWindowTitle("Riridezodavavi");
  setFixedSize(430, 122);
}

void QuitDialogBox::CreateControls() {
  auto button = [this](const char* name, const QString& text, QRect place) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(SystemFont(12));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
  };
  auto label = [this](const char* name, const QString& text, QRect place, int size) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(SystemFont(size));
    l->setGeometry(place);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  // In order of creation, which is also the tab order.
  DontSavebutton = button("DontSavebutton", "Don't Save", QRect(57, 85, 88, 20));
  SaveButton = button("SaveButton", "Save", QRect(311, 85, 88, 20));
  SaveButton->setDefault(true);
  QuitDialogText =
      label("QuitDialogText", "Do you want to save changes to your worksheet before closing?",
            QRect(57, 11, 352, 38), 12);
  StaticText1 = label("StaticText1", "If you don't save, the changes will be lost.\n",
                      QRect(57, 49, 255, 24), 10);
  CancelButton = button("CancelButton", "Cancel", QRect(221, 85, 78, 20));

  platform::OnAction(DontSavebutton, [this] { DontSavebutton_Action(); });
  platform::OnAction(SaveButton, [this] { SaveButton_Action(); });
  platform::OnAction(CancelButton, [this] { CancelButton_Action(); });
}

void QuitDialogBox::Event_Open() {
  switch (Module1::Flag2) {
    case 1:
      QuitDialogText->setText(
          "Do you want to save changes to your worksheet before starting a new one?");
      break;
    case 2:
    case 4:
      QuitDialogText->setText(
          "Do you want to save changes to your worksheet before opening another?");
      break;
    default:
      QuitDialogText->setText("Do you want to save changes to your worksheet before closing?");
  }
}

// The opening event sets the question each time the dialog is shown, so that a dialog already
// open when another action comes to wait (a document handed over meanwhile) asks about that one.
void QuitDialogBox::Show() {
  Event_Open();
  app::ShowModal(this);
}

// Closes without the cancel answer that closing a dialog otherwise gives.
void QuitDialogBox::CloseDialog() { done(QDialog::Rejected); }

// The dialog has no close box; a quit closing every window takes it away without an answer.
void QuitDialogBox::closeEvent(QCloseEvent* event) { event->accept(); }

void QuitDialogBox::DontSavebutton_Action() {
  const int pending = Module1::Flag2;
  switch (pending) {
    case 1:  // the new worksheet is in place before the dialog goes
      FinishWaitingAction(pending);
      CloseDialog();
      break;
    case 3:  // the quit takes the dialog away with every other window
      FinishWaitingAction(pending);
      break;
    default:  // a document is opened once the dialog has gone; with nothing waiting it only goes
      CloseDialog();
      FinishWaitingAction(pending);
  }
}

// Goes on with the waiting action only when the worksheet was saved; otherwise the action is
// dropped and the worksheet keeps its unsaved changes.
void QuitDialogBox::SaveButton_Action() {
  CloseDialog();
  const int pending = Module1::Flag2;
  if (pending < 1 || pending > 4 || !Saved()) return;
  FinishWaitingAction(pending);
}

void QuitDialogBox::CancelButton_Action() {
  Module1::Flag2 = 0;
  CloseDialog();
}

void QuitDialogBox::reject() { platform::Push(CancelButton); }

// The caution icon beside the question.
void QuitDialogBox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
  p.drawPixmap(10, 12, caution.pixmap(QSize(32, 32), devicePixelRatioF()));
}
