#pragma once
// The answer key of one printed copy: its own pages after the question pages, numbered on from
// them, the answers of sums 1 ... N three to a row, each drawn by DrawAnswer.

#include "render/PrintFlow.h"
#include "render/PrintJob.h"

namespace render {

// Begins on the page after the copy's last question page (nothing when that page ended the
// page range) and returns with the last answer page still current.
void PrintAnswerKey(PageFlow& flow, const PrintJob& job);

}  // namespace render
