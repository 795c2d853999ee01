// What the menu commands do, and the enabling pass that decides which of them can be chosen.
// Three commands press a button of the main window, so menu and button share one road.

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "app/AboutBox.h"
#include "app/App.h"
#include "app/InfoBox.h"
#include "app/MenuBar1.h"
#include "help/MainHelp.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "replace/ReplaceWindow.h"

namespace {

// The Undo item's caption by what the last add, delete or replace left to undo.
QString UndoCaption(int undMenuActive) {
  switch (undMenuActive) {
    case 1:
      return QStringLiteral("Undo Replace");
    case 2:
      return QStringLiteral("Undo Delete");
    case 3:
      return QStringLiteral("Undo Add");
    default:
      return QStringLiteral("Can't Undo");
  }
}

}  // namespace

// Enables and never disables, but for the Undo item; an item it leaves alone stays as the
// framework's step left it.
void App::Event_EnableMenuItems() {
  MenuBar1* bar = MenuBar1::instance();
  Window1* w = Window1::instance();
  bar->FilePageSetup->setEnabled(true);
  bar->FileQuit->setEnabled(true);
  bar->AppleAboutOQS->setEnabled(true);
  if (Module1::N != 0 && w->PrintButton->isEnabled()) bar->FilePrint->setEnabled(true);
  if (w->AddButton->isEnabled()) bar->EditAdd->setEnabled(true);
  if (w->DeleteButton->isEnabled()) bar->EditDelete->setEnabled(true);
  if (Module1::TextHasChanged) bar->FileSave->setEnabled(true);
  const bool typeChosen = w->RadioButton1->isChecked() || w->RadioButton2->isChecked() ||
                          w->RadioButton3->isChecked() || w->RadioButton4->isChecked() ||
                          w->RadioButton5->isChecked();
  if (Module1::N > 0 && typeChosen) bar->EditReplace->setEnabled(true);
  bar->EditUndo->setText(UndoCaption(Module1::UndMenuActive));
  bar->EditUndo->setEnabled(Module1::UndMenuActive >= 1 && Module1::UndMenuActive <= 3);
}

bool App::_AppleAboutOQS_Action() {
  AboutBox::instance()->Show();
  return false;
}

// The dialog opens from the defaults every time; only a confirmed setup replaces the one kept
// for printing.
bool App::_FilePageSetup_Action() {
  QString setup;
  if (platform::desktop().PageSetupDialog(setup)) Module1::PageSetup = setup;
  return false;
}

bool App::_FilePrint_Action() {
  platform::Push(Window1::instance()->PrintButton);
  return false;
}

bool App::_EditAdd_Action() {
  platform::Push(Window1::instance()->AddButton);
  return false;
}

bool App::_EditDelete_Action() {
  platform::Push(Window1::instance()->DeleteButton);
  return false;
}

// The one help window, shown or brought to the front as the user left it.
bool App::_ProgHelp_Action() {
  MainHelp::instance()->Show();
  return false;
}

bool App::_Info_Action() {
  InfoBox::instance()->Show();
  return false;
}

// SaveFile takes the header lines from the fields itself, so a save straight after typing
// stores what the fields show.
void App::SaveWorksheet(bool saveAs) {
  Module1::SaveFile(Window1::instance()->windowTitle(), saveAs);
}

bool App::_FileSave_Action() {
  SaveWorksheet(false);
  return false;
}

bool App::_FileSaveAs_Action() {
  SaveWorksheet(true);
  return false;
}

bool App::_EditReplace_Action() {
  ReplaceWindow::instance()->Show();
  return false;
}

bool App::_EditUndo_Action() {
  Window1::instance()->UndoLastOperation();
  return false;
}
