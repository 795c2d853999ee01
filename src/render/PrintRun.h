#pragma once
// The print run: "Print Worksheet" (and File > Print, which presses that button). Shows the print
// dialog with the stored page setup, then prints every copy asked for: the question pages and,
// when "Print Answer Key" is ticked, the answer key.

#include "platform/Graphics.h"
#include "render/PrintJob.h"

namespace render {

struct PrintRequest {
  PrintHeader header = PrintHeader::FromModel();  // the header fields as they stand now
  bool answerSpaces = true;                       // CheckBox7, "Provide Answer Spaces"
  bool answerKey = true;                          // CheckBox8, "Print Answer Key"
};

// The whole run. Returns false when the print dialog was cancelled: then nothing is printed and
// nothing changes. Once the dialog is confirmed Undo has nothing left to undo
// (Module1::UndMenuActive = 0).
bool PrintWorksheet(const PrintRequest& request);

// Draws every copy of the job on out (page 1 of the job is out's current page; pages are
// separated by out.NextPage()). Only pages in the job's range are drawn on out. Returns the
// number of pages drawn on out.
int PrintPages(platform::Graphics& out, const PrintJob& job);

}  // namespace render
