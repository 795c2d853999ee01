// Hover highlighting of the type captions: the caption of the type button under the pointer is
// black, and when the pointer leaves, the caption of the selected type is. The only code that
// makes a type caption black.

#include <QLabel>
#include <QRadioButton>

#include "mainwindow/Window1.h"

void Window1::EnterTypeButton(QRadioButton* button, QLabel* caption) {
  if (!button->isEnabled()) return;
  for (QLabel* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32})
    SetTextColor(l, QColor(l == caption ? kBlack : kCaptionGrey));
}

// Whichever button was left, the selected type's caption is restored.
void Window1::ExitTypeButton(QRadioButton* button) {
  if (!button->isEnabled()) return;
  QLabel* captions[] = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText32};
  QRadioButton* types[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  for (QLabel* l : captions) SetTextColor(l, QColor(kCaptionGrey));
  for (int i = 0; i < 5; ++i) {
    if (types[i]->isChecked()) {
      SetTextColor(captions[i], QColor(kBlack));
      break;
    }
  }
}

void Window1::RadioButton1_MouseEnter() { EnterTypeButton(RadioButton1, StaticText1); }
void Window1::RadioButton2_MouseEnter() { EnterTypeButton(RadioButton2, StaticText2); }
void Window1::RadioButton3_MouseEnter() { EnterTypeButton(RadioButton3, StaticText3); }
void Window1::RadioButton4_MouseEnter() { EnterTypeButton(RadioButton4, StaticText4); }
void Window1::RadioButton5_MouseEnter() { EnterTypeButton(RadioButton5, StaticText32); }
void Window1::RadioButton1_MouseExit() { ExitTypeButton(RadioButton1); }
void Window1::RadioButton2_MouseExit() { ExitTypeButton(RadioButton2); }
void Window1::RadioButton3_MouseExit() { ExitTypeButton(RadioButton3); }
void Window1::RadioButton4_MouseExit() { ExitTypeButton(RadioButton4); }
void Window1::RadioButton5_MouseExit() { ExitTypeButton(RadioButton5); }
