// Handlers bound by the layout whose work belongs to the worksheet commands, the preview,
// printing, the replace window and the shell. Each does nothing yet.

#include "mainwindow/Window1.h"

#include "platform/Graphics.h"

// Does nothing yet: closing the main window quits the application.
void Window1::Event_Close() {
}

// Does nothing yet: the save-changes check before closing; nothing refuses the close.
bool Window1::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  return false;
}

// Does nothing yet: re-laying the preview after a resize.
void Window1::Event_Resized() {
}

// Does nothing yet: making the replace window's candidate sum.
void Window1::PushButton1_Action() {
}

