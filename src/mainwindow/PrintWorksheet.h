#pragma once
// The print run of "Print Worksheet" (and File > Print, which presses that button): the print
// dialog with the stored page setup, then the pages on the chosen printer.

#include "render/PrintRun.h"

class Window1;

// The header as the window's fields hold it now, trimmed as the preview copies it.
render::PrintHeader HeaderFromFields(const Window1& w);

// Returns false when the print dialog was cancelled: then nothing is printed and nothing changes.
// Once the dialog is confirmed Undo has nothing left to undo (Module1::UndMenuActive = 0). When
// the printing system refuses the job the teacher is told that nothing was printed.
bool PrintWorksheet(const render::PrintRequest& request);

// The message shown when the printing system refuses the job.
inline constexpr const char* kNotPrintedMessage =
    "The worksheet was not printed: the printing system refused the job.";
