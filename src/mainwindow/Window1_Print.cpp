// "Print Worksheet" (File > Print presses this button too): the print run with the header and
// the switches as the window shows them now.

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include "mainwindow/PrintWorksheet.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/Module1.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

// Read from the fields rather than from the model, which holds them only as of the last paint;
// the model itself is left alone, since printing changes nothing of the worksheet.
render::PrintHeader HeaderFromFields(const Window1& w) {
  render::PrintHeader h;
  h.School = platform::Trim(w.SchoolField->text());
  h.WSTitle = platform::Trim(w.WSTField->text());
  h.Instructions = platform::Trim(w.InstrField->text());
  h.NameSp = platform::Trim(w.NameSpField->text());
  h.ClassSp = platform::Trim(w.ClassSpField->text());
  h.DateSp = platform::Trim(w.DateSpField->text());
  h.MxMarks = commands::ReadMaxMarks(w.MxMkField->text());
  return h;
}

bool PrintWorksheet(const render::PrintRequest& request) {
  render::PrintJob job =
      render::MakePrintJob(request.header, request.answerSpaces, request.answerKey);

  QPrinter printer;
  // One pixel of the drawing is one point of the page, and the page's own corner is the origin:
  // the layout's fixed positions (margin 48, right end 550) are measured from the paper's edge.
  printer.setResolution(72);
  printer.setFullPage(true);
  if (!Module1::PageSetup.isEmpty()) platform::ApplyPageSetup(printer, Module1::PageSetup);
  if (!platform::desktop().PrintDialog(printer)) return false;
  Module1::UndMenuActive = 0;

  // The dialog may have chosen another printer or paper: read the page after it.
  printer.setResolution(72);
  printer.setFullPage(true);
  job.W = printer.width();
  job.H = printer.height();
  job.copies = printer.copyCount();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    job.firstPage = printer.fromPage();
    job.lastPage = std::max(printer.fromPage(), printer.toPage());
  }
  // The copies and the range are made here, page by page; the printing system must neither
  // repeat the job nor select pages from it again.
  printer.setCopyCount(1);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);

  // A job of no page (no copy, or a range beyond the last page) is not started at all. Page 1
  // of the first copy always prints, so only a range that starts later needs a dry run to know.
  if (job.copies < 1) return true;
  if (job.firstPage > 1) {
    platform::MeasureGraphics dryRun(job.W, job.H);
    if (render::PrintPages(dryRun, job) == 0) return true;
  }

  QPainter painter;
  if (!painter.begin(&printer)) {
    // The dialog was confirmed, so the run counts as done, but the teacher must know that no
    // page came out.
    platform::desktop().MsgBox(QString::fromUtf8(kNotPrintedMessage));
    return true;
  }
  platform::PainterGraphics surface(&painter, job.W, job.H, [&printer] { printer.newPage(); });
  render::PrintPages(surface, job);
  painter.end();
  return true;
}

void Window1::PrintButton_Action() {
  render::PrintRequest request;
  request.header = HeaderFromFields(*this);
  request.answerSpaces = CheckBox7->isChecked();
  request.answerKey = CheckBox8->isChecked();
  // A cancelled dialog ends the run with nothing printed and nothing changed.
  PrintWorksheet(request);
}
