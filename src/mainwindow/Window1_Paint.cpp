// The preview's paint handler: the header fields go into the model, the renderer draws the whole
// worksheet from it, and the window shows what the renderer reports (the marks note and label,
// the focus for a new note, the state of the Add controls).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/Module1Window.h"
#include "mainwindow/Window1.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "render/Preview.h"

void Window1::Canvas1_Paint(platform::Graphics& g) {
  Module1::CopyHeaderFields();

  render::PreviewInput in;
  in.canvasWidth = Canvas1->width();
  in.canvasHeight = Canvas1->height();
  // Only what meets the canvas is drawn.
  in.drawFrom = 0;
  in.drawTo = Canvas1->height();
  in.answerSpaces = CheckBox7->isChecked();
  // The fifth type button is not consulted: with only it selected the Add controls keep their
  // state.
  in.typeSelected = RadioButton1->isChecked() || RadioButton2->isChecked() ||
                    RadioButton3->isChecked() || RadioButton4->isChecked();
  in.shownNote = AlertText->text();

  render::PreviewResult out;
  render::PaintPreview(g, in, out);

  AlertText->setText(out.note);
  MaxMarksText->setText(out.maxMarksText);
  // Only a note that has just appeared takes the teacher to the question number: the preview
  // repaints after every keystroke in the header fields, which must keep their focus.
  if (out.focusQuestionNumber) EditField1->setFocus();

  switch (out.addControls) {
    case render::AddControls::Disable:
      AddButton->setEnabled(false);
      EditField4->setEnabled(false);
      break;
    case render::AddControls::Enable:
      AddButton->setEnabled(true);
      EditField4->setEnabled(true);
      break;
    case render::AddControls::Unchanged:
      break;
  }
}
