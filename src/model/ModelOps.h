#pragma once
// Operations on whole sums of the worksheet model. Slot 0 is the undo slot, 1 ... N the sums,
// N + 1 the pending slot (its marks go to the next sum added). As everywhere in Module1, the
// slot arguments travel in globals that the caller sets just before the call.

#include <QString>

namespace Module1 {

// Every sum field of slot NrToReceive := that of slot NrToSend. QHFactor is the preview's and
// stays as it is.
void DataReplace();

// Empties every sum field of slot NumToClean but its marks (Marks, MarksIndi), which a cleared
// slot keeps: when it becomes the pending slot they are the marks of the next sum.
void ClearArrayN();

// Empties every sum field of one slot, marks included.
void EmptySum(int slot);

// The model's part of a new worksheet: sums 1 ... N emptied whole, the pending marks dropped
// (when N < 200), and the worksheet's scalars reset (N, undo state, marks, layout and the
// generators' scratch). The counter, the header lines and the controls are the caller's.
void ResetWorksheetModel();

// The header lines of a new worksheet; the title counts the worksheets of the run (WSNumber).
void SetDefaultHeaderLines();

// The default name, class and date lines of the header.
QString DefaultNameLine();
QString DefaultClassLine();
QString DefaultDateLine();

}  // namespace Module1
