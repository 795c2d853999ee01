// The main window's events that belong to the shell: closing (through the save-changes
// protocol; closing the main window quits) and resizing.

#include <QCheckBox>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Desktop.h"

namespace {

bool MustAsk() { return Module1::Switch == 0 && Module1::TextHasChanged; }

void AskBeforeClosing() {
  platform::desktop().Beep();
  Module1::Flag2 = 3;
  if (Window1::Shell.ShowSaveChangesDialog) Window1::Shell.ShowSaveChangesDialog();
}

}  // namespace

// Asked before the window closes, by the user or by a quit in progress: unsaved work refuses
// the close and asks whether to save.
bool Window1::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  if (!MustAsk()) return false;
  AskBeforeClosing();
  return true;
}

void Window1::Event_Close() {
  if (MustAsk()) {
    AskBeforeClosing();
    return;
  }
  Module1::Switch = 1;
  if (Shell.Quit) Shell.Quit();
}

// The preview canvas follows the window's height, and with any sum on it its scroll range and
// first line depend on it (a taller window must not leave a short worksheet scrolled with blank
// space below). Giving the answer-spaces box the value it holds runs nothing here, so its
// action, which recomputes them, is called directly.
void Window1::Event_Resized() {
  if (Module1::N > 0) CheckBox7_Action();
}
