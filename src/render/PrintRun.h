#pragma once
// The pages of a print run: every copy asked for, the question pages and, when "Print Answer Key"
// is ticked, the answer key, drawn on a surface the caller gives. The dialogs and the printer
// belong to the window that prints.

#include "platform/Graphics.h"
#include "render/PrintJob.h"

namespace render {

struct PrintRequest {
  PrintHeader header = PrintHeader::FromModel();  // the header fields as they stand now
  bool answerSpaces = true;                       // CheckBox7, "Provide Answer Spaces"
  bool answerKey = true;                          // CheckBox8, "Print Answer Key"
};

// Draws every copy of the job on out (page 1 of the job is out's current page; pages are
// separated by out.NextPage()). Only pages in the job's range are drawn on out. Returns the
// number of pages drawn on out.
int PrintPages(platform::Graphics& out, const PrintJob& job);

}  // namespace render
