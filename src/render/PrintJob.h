#pragma once
// The state of one print job, shared by the question pages and the answer key: the page size
// read after the print dialog, the page range and copies asked for, and the texts computed once
// for the whole job (footer stamp, instruction line, header, total marks).

#include <QString>
#include <climits>

namespace render {

// The worksheet header as the main window's fields hold it when printing starts. The print
// handler fills it from the fields (trimmed, as CopyHeaderFields copies them), so the printout
// never depends on when the preview last painted.
struct PrintHeader {
  QString School, WSTitle, Instructions, NameSp, ClassSp, DateSp;
  double MxMarks = 0;              // the maximum marks typed, 0 for none
  static PrintHeader FromModel();  // the header strings and MxMarks as Module1 holds them
};

struct PrintJob {
  int W = 612;  // page width and height in pixels (72 per inch)
  int H = 792;
  int firstPage = 1;  // the page range, numbered from 1 within each copy
  int lastPage = INT_MAX;
  int copies = 1;
  bool answerSpaces = true;  // "Provide Answer Spaces": one sum per row with its answer line
  bool answerKey = true;     // "Print Answer Key"
  PrintHeader header;
  QString footer;           // the same on every page of the job
  QString instructionLine;  // last line of the first page's header
  double totalMarks = 0;    // "Maximum ... Marks" of the first page
};

// "Riridezodavavi: " + today's short date + " " + a letter A ... Z and a number 1 ... 999, drawn
// once per job (letter first) from the process-wide random source.
QString MakeFooterStamp();
// The instructions followed by " (Total: N Sums)": the printed line keeps "Sums" even for one.
QString PrintInstructionLine(const QString& instructions, int n);
// The worksheet's total marks: the sums' marks added up, capped to the typed maximum when that
// is set and smaller, or when some sum carries no marks.
double PrintTotalMarks(double mxMarks);
// A job for the current worksheet with the given header and switches (page size, range and
// copies at their defaults).
PrintJob MakePrintJob(const PrintHeader& header, bool answerSpaces, bool answerKey);

}  // namespace render
