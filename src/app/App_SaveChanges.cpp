// The entries of the save-changes protocol on the application object: every action that would
// discard the worksheet checks for unsaved changes first, and with unsaved changes holds the
// action in Module1::Flag2 and asks through QuitDialogBox, whose buttons finish or drop it.

#include "app/App.h"
#include "app/QuitDialogBox.h"
#include "mainwindow/Module1Window.h"
#include "model/Module1.h"

bool App::_FileNew_Action() {
  Module1::Flag2 = 1;
  if (Module1::TextHasChanged)
    QuitDialogBox::instance()->Show();
  else
    Module1::StartNewWS();
  return false;
}

bool App::_FileOpen_Action() {
  if (!Module1::TextHasChanged) {
    OpenWithFileDialog(QStringLiteral("Riridezodavavi document;text"));
  } else {
    Module1::Flag2 = 2;
    QuitDialogBox::instance()->Show();
  }
  return false;
}

void App::Event_OpenDocument(const QString& item) {
  Module1::Document2 = item;
  if (!Module1::TextHasChanged) {
    Module1::OpenTheFile();
  } else {
    Module1::Flag2 = 4;
    QuitDialogBox::instance()->Show();
  }
}

// Not handled, so that the standard quit item quits; the main window's cancel-close asks
// about unsaved changes on the way.
bool App::_FileQuit_Action() {
  Module1::Flag2 = 3;
  if (!Module1::TextHasChanged) Module1::Switch = 1;
  return false;
}
