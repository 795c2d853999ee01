// The window's opening: the system's decimal separator, the first status text and counters, the
// default digit grouping and the document version.

#include <QComboBox>
#include <QLabel>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/Preview.h"

void Window1::Event_Open() {
  // A whole number under "-#.#" ends in the decimal separator.
  Module1::DecPt = platform::Right(platform::Format(8, "-#.#"), 1);
  RorWStaticText->setText("To begin, enter the particulars and click to select a topic.");
  Module1::yDocFirstLine = render::kHeaderTop;
  Module1::WSNumber = 1;
  Module1::NrOfQuestions = 1;
  if (Module1::DecPt == ".") {
    ComboBox2->setCurrentIndex(2);  // "(Space)"; the separator handling runs at once
    Module1::TSep = " ";
    WriteFormatSample();
  } else {
    // Chosen for systems with another decimal separator: start without grouping, with the box
    // and the sample saying so ("(None)" runs the separator handling, which writes the sample).
    ComboBox2->setCurrentIndex(4);
  }
  Module1::VerNo = 430;
}
