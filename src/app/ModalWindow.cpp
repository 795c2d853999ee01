/*
 * Centres a dialog, opens it modal and brings it to the front; the flags helper belongs to the
 * dialog's set-up, before it is shown.
 */
#include "app/ModalWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/Window1.h"

namespace app {

void ShowModal(QDialog* dialog) {
  // Qt applies a modality change only at the next show, so this comes first.
  dialog->setWindowModality(Qt::ApplicationModal);
  QScreen* screen = Window1::exists() ? Window1::instance()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void MakeMovableWithoutCloseBox(QDialog* dialog) {
  // Changing the flags hides a window that is already visible.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace app
