// "Print Worksheet" (File > Print presses this button too): the print run with the header and
// the switches as the window shows them now.

#include <QCheckBox>
#include <QLineEdit>

#include "mainwindow/Window1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/PrintRun.h"

namespace {

// The header as the fields hold it, trimmed as the preview copies it. Read from the fields
// rather than from the model, which holds them only as of the last paint; the model itself is
// left alone, since printing changes nothing of the worksheet.
render::PrintHeader HeaderFromFields(const Window1& w) {
  render::PrintHeader h;
  h.School = platform::Trim(w.SchoolField->text());
  h.WSTitle = platform::Trim(w.WSTField->text());
  h.Instructions = platform::Trim(w.InstrField->text());
  h.NameSp = platform::Trim(w.NameSpField->text());
  h.ClassSp = platform::Trim(w.ClassSpField->text());
  h.DateSp = platform::Trim(w.DateSpField->text());
  h.MxMarks = platform::CDbl(w.MxMkField->text());
  return h;
}

}  // namespace

void Window1::PrintButton_Action() {
  render::PrintRequest request;
  request.header = HeaderFromFields(*this);
  request.answerSpaces = CheckBox7->isChecked();
  request.answerKey = CheckBox8->isChecked();
  // A cancelled dialog ends the run with nothing printed and nothing changed.
  render::PrintWorksheet(request);
}
