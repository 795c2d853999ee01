// The main window as a single instance, and the window-level events that Qt delivers: Return
// for the default button, resizing and closing.

#include "mainwindow/Window1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/Controls.h"

namespace {
Window1* g_open = nullptr;
}

Window1* Window1::instance() {
  if (!g_open) new Window1();
  return g_open;
}

bool Window1::exists() { return g_open != nullptr; }

Window1::Window1() {
  if (!g_open) g_open = this;
  setAttribute(Qt::WA_DeleteOnClose, false);
  Layout();
  CreateControls();
  // Every control's opening handler runs once the controls exist, before the window's own.
  RunOpenHandlers();
  Event_Open();
  opened_ = true;
}

Window1::~Window1() {
  if (g_open == this) g_open = nullptr;
}

// In the order the controls are created.
void Window1::RunOpenHandlers() {
  PopupMenu4_Open();
  StaticText31_Open();
  EditCurrency_Open();
  TrigoPopup_Open();
}

QColor Window1::TextColor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

void Window1::SetTextColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

// Return and Enter press the default button, while it is enabled.
void Window1::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && AddButton &&
      AddButton->isEnabled()) {
    platform::Push(AddButton);
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Window1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FollowBottomEdge();
  if (opened_) Event_Resized();
}

// Closing asks the window's cancel-close first, as the framework does.
void Window1::closeEvent(QCloseEvent* event) {
  if (Event_CancelClose(false)) {
    event->ignore();
    return;
  }
  Event_Close();
  event->accept();
}
