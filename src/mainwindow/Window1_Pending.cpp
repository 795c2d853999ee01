// Handlers bound by the layout whose work belongs to the worksheet commands, the preview,
// printing, the replace window and the shell. Each does nothing yet.

#include "mainwindow/Window1.h"

#include "platform/Graphics.h"

// Does nothing yet: making the replace window's candidate sum.
void Window1::PushButton1_Action() {
}

