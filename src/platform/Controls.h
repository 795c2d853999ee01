#pragma once

// Event rules for Qt's own widgets, as the program's windows expect them:
// - a change made from code (a check box's value, a combo box's row, a line edit's text, a scroll
//   bar's value) runs the control's change handler at once, nested, exactly as a user's change;
// - giving a control the value it already holds runs nothing;
// - a handler is never re-entered for its own control: a change of the same control made while
//   its handler runs changes the value but does not run the handler again;
// - radio buttons run their action on clicks only; clearing them (ClearRadio) runs nothing;
// - hover handlers run only while the control is enabled;
// - a key filter can swallow a key, but never the key that cancels a window (Escape): that key
//   goes on to the window, whose cancel button it presses, and leaves the field's text as it is;
// - Cut, Copy and Paste from a menu reach a field as their keys do (StandardEdit), so that every
//   road into a field meets the same limits and filters;
// - Push runs a push button's action even when the button is hidden.
// Each control has one handler per event: binding again replaces the previous handler.

#include <QKeySequence>
#include <QString>
#include <cstddef>
#include <functional>
#include <type_traits>

class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace platform {

// Row change, from code or user. Once this is bound, adding rows never changes the row: a combo
// box without a row stays without one, as the program's menus expect, although Qt alone would
// select the first row (so bind before filling the box). Removing the current row does change
// it and runs the handler.
void OnChange(QComboBox* box, std::function<void()> handler);
void OnChange(QLineEdit* field, std::function<void()> handler);  // text change
void OnChange(QCheckBox* box, std::function<void()> handler);    // value change
void OnChange(QScrollBar* bar, std::function<void()> handler);   // value change

// A click (by the user, by click() or by Push). For radio buttons this is the only way their
// action runs: checking or clearing one from code runs nothing.
void OnAction(QAbstractButton* button, std::function<void()> handler);

// Pointer enters / leaves the control; run only while the control is enabled.
void OnMouseEnter(QWidget* widget, std::function<void()> handler);
void OnMouseExit(QWidget* widget, std::function<void()> handler);

// The handlers of one control, as member functions of the window that owns it: its action (a
// click, or a check box's change of value) and the pointer entering and leaving it.
template <class Owner>
struct Handlers {
  void (Owner::*action)();
  void (Owner::*enter)();
  void (Owner::*exit)();
};

// Binds each control of a row of like controls to its own handlers: OnChange for a check box,
// OnAction for any other button, and the two hover handlers.
template <class Owner, class Button, std::size_t N>
void BindRow(Owner* owner, Button* const (&buttons)[N], const Handlers<Owner> (&handlers)[N]) {
  const auto run = [owner](void (Owner::*f)()) { return [owner, f] { (owner->*f)(); }; };
  for (std::size_t i = 0; i < N; ++i) {
    if constexpr (std::is_same_v<Button, QCheckBox>)
      OnChange(buttons[i], run(handlers[i].action));
    else
      OnAction(buttons[i], run(handlers[i].action));
    OnMouseEnter(buttons[i], run(handlers[i].enter));
    OnMouseExit(buttons[i], run(handlers[i].exit));
  }
}

// A mouse button goes down on the control, with the pointer's position in the control. Returning
// true takes the press away from the control and sends the matching release to OnMouseUp;
// returning false lets the control handle the press as usual (and no OnMouseUp follows).
void OnMouseDown(QWidget* widget, std::function<bool(int x, int y)> handler);
void OnMouseUp(QWidget* widget, std::function<void(int x, int y)> handler);

// A key goes down while the control has the focus; returning true swallows the key. Escape (the
// key that cancels a window) is never offered: it always reaches the window.
void OnKeyDown(QWidget* widget, std::function<bool(QKeyEvent*)> handler);
// The key of a key event as a key filter receives it: one character, Return and Enter as 13, the
// editing keys as their control codes (backspace 8, tab 9, arrows 28 to 31, delete 127); "" for a
// key that types nothing.
QString FilterKey(const QKeyEvent* e);

// Cuts, copies or pastes as the field's own key for it does (Ctrl+X, Ctrl+C, Ctrl+V): the edit
// arrives as that key press, so the field's key filter, typing limit and validator see the
// user's edit exactly as when the key is typed. For Edit menu items, which act on the focused
// field.
void StandardEdit(QWidget* field, QKeySequence::StandardKey edit);

// Runs the button's action as a click does, whether the button is hidden or disabled: code that
// pushes a button means its action to run.
void Push(QAbstractButton* button);

// The control's text colour (a label's text, a field's text), kept for every state of the window.
void SetTextColor(QWidget* widget, const QColor& color);

// Unchecks a radio button, even one in an auto-exclusive or exclusive group, and runs nothing.
void ClearRadio(QRadioButton* button);

}  // namespace platform
