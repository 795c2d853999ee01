#pragma once
// The routines of Module1 that drive the main window's controls: a new worksheet, copying the
// header fields into the model, and saving and opening documents. The byte format itself lives
// in model/Document.h; these add the dialogs, the messages and the controls.

#include <QString>

namespace Module1 {

// Turns the worksheet into a new, empty, untitled one with default header lines (the title
// counts the worksheets of the run) and resets the main window's selection and layout controls.
void StartNewWS();

// The six header fields, trimmed, into School ... DateSp and the maximum-marks field into
// MxMarks; TotalMarks to 0 for the paint to total. The first step of every preview paint.
void CopyHeaderFields();

// Writes the worksheet. Asks for a file when the worksheet has none or saveAs is set (proposing
// name, with ".oqy" added unless it ends so). The file, the title and TextHasChanged change only
// once the file is written; a cancelled dialog changes nothing, a failed write says so and
// leaves the worksheet unsaved.
void SaveFile(const QString& name, bool saveAs);

// Reads the document in Document2. A document that is not ours, is newer or is damaged is
// refused with a message and the worksheet on screen stays exactly as it was.
void OpenTheFile();

}  // namespace Module1
