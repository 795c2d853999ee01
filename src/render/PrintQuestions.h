#pragma once
// The question pages of one printed copy: the first page's header, every sum in order with the
// page-fit test, one or two columns, working space, answer line with marks and the rule between
// sums; at the foot of every page the footer stamp, then the page range and the continuation
// header of the next page.

#include "render/PrintFlow.h"
#include "render/PrintJob.h"

namespace render {

// Draws the copy's question pages from page 1 (the flow's StartCopy has begun it). Returns with
// the last page drawn still current, when every sum is drawn or the range's last page is done.
void PrintQuestionPages(PageFlow& flow, const PrintJob& job);

}  // namespace render
