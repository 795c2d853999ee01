#pragma once
// The shell's small windows are movable modal dialogs: they keep the main window from working
// while they are open, yet showing one returns at once (the work goes on in its buttons'
// handlers), so nothing waits in a nested event loop and no test blocks on one.

class QDialog;

namespace app {

// Shows the dialog application-modal, centred on the screen of the main window (or of the
// primary screen when there is none).
void ShowModal(QDialog* dialog);

// Window flags of a movable dialog with a title bar but no close box.
void MakeMovableWithoutCloseBox(QDialog* dialog);

}  // namespace app
