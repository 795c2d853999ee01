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

// Does nothing yet: marking a scroll by the user; the bar tracks the mouse as usual.
bool Window1::ScrollBar1_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  return false;
}

// Does nothing yet: scrolling the preview.
void Window1::ScrollBar1_ValueChanged() {
}

// Does nothing yet: adding sums.
void Window1::AddButton_Action() {
}

// Does nothing yet: deleting the last sum.
void Window1::DeleteButton_Action() {
}

// Does nothing yet: showing the topic information window.
void Window1::InfoButton_Action() {
}

// Does nothing yet: quitting.
void Window1::QuitButton_Action() {
}

// Does nothing yet: applying the edit panel.
void Window1::EditButton_Action() {
}

// Does nothing yet: making the replace window's candidate sum.
void Window1::PushButton1_Action() {
}

// Does nothing yet: the working-spaces switch.
void Window1::CheckBox6_Action() {
}

// Does nothing yet: the answer-spaces switch.
void Window1::CheckBox7_Action() {
}

// Does nothing yet: taking the working-space lines.
void Window1::PopupMenu3_Change() {
}

// Does nothing yet: marking the header changed.
void Window1::SchoolField_TextChange() {
}

// Does nothing yet: marking the header changed.
void Window1::WSTField_TextChange() {
}

// Does nothing yet: marking the header changed.
void Window1::InstrField_TextChange() {
}

// Does nothing yet: marking the header changed.
void Window1::NameSpField_TextChange() {
}

// Does nothing yet: marking the header changed.
void Window1::ClassSpField_TextChange() {
}

// Does nothing yet: marking the header changed.
void Window1::DateSpField_TextChange() {
}

// Does nothing yet: storing the pending marks.
void Window1::MarksField_TextChange() {
}

// Does nothing yet: taking the maximum marks.
void Window1::MxMkField_TextChange() {
}

// Does nothing yet: choosing the sum to edit.
void Window1::EditField1_TextChange() {
}

// Does nothing yet: taking the edited working space.
void Window1::EditField2_TextChange() {
}

// Does nothing yet: taking the edited marks.
void Window1::EditField3_TextChange() {
}

// Does nothing yet: taking the sums per press.
void Window1::EditField4_TextChange() {
}

// Does nothing yet: the marks key filter; every key passes.
bool Window1::MarksField_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}

// Does nothing yet: the marks key filter; every key passes.
bool Window1::MxMkField_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}

// Does nothing yet: the digit key filter; every key passes.
bool Window1::EditField1_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}

// Does nothing yet: the digit key filter; every key passes.
bool Window1::EditField2_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}

// Does nothing yet: the marks key filter; every key passes.
bool Window1::EditField3_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}

// Does nothing yet: the digit key filter; every key passes.
bool Window1::EditField4_KeyDown(const QString& Key) {
  (void)Key;
  return false;
}
