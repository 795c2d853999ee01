/*
 * Turns the worksheet held in Module1 into a print job and runs it. MakePrintJob gathers a header,
 * footer stamp, instruction line and total marks once, and PrintPages then draws each copy from
 * that fixed job. Within a copy, StartCopy comes first, then the questions, then the optional
 * answer key on the same page flow.
 */
#include "render/PrintRun.h"

#include <QDate>
#include <QLocale>

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "render/PrintAnswerKey.h"
#include "render/PrintFlow.h"
#include "render/PrintQuestions.h"

namespace render {

PrintHeader PrintHeader::FromModel() {
  PrintHeader h;
  h.School = Module1::School;
  h.WSTitle = Module1::WSTitle;
  h.Instructions = Module1::Instructions;
  h.NameSp = Module1::NameSp;
  h.ClassSp = Module1::ClassSp;
  h.DateSp = Module1::DateSp;
  h.MxMarks = Module1::MxMarks;
  return h;
}

// The codes 65 to 90 are A to Z, so a stamp ends in something like "K407". It is random on each
// call; the job keeps one result for all its copies.
QString MakeFooterStamp() {
  const QDate today = QDate::currentDate();
  platform::Random r;
  const int letter = r.InRange(65, 90);
  const int number = r.InRange(1, 999);
  return QStringLiteral("Riridezodavavi: ") +
         QLocale::system().toString(today, QLocale::ShortFormat) + QStringLiteral(" ") +
         platform::Chr(letter) + platform::Str(number);
}

QString PrintInstructionLine(const QString& instructions, int n) {
  return instructions + QStringLiteral(" (Total: ") + platform::CStr(n) + QStringLiteral(" Sums)");
}

double PrintTotalMarks(double mxMarks) {
  const int n = std::min(Module1::N, Module1::kMaxSums);
  double total = 0;
  bool unmarked = false;
  for (int i = n; i >= 1; --i) {
    total += Module1::Marks[i];
    unmarked = unmarked || Module1::Marks[i] == 0;
  }
  // The header's maximum wins when it is below the sum or when some sum has no mark. Marks 5, 5, 0
  // with a maximum of 20 give 20; marks 5, 5 with 20 stay at 10.
  if (n > 0 && mxMarks > 0 && (mxMarks < total || unmarked)) total = mxMarks;
  return total;
}

PrintJob MakePrintJob(const PrintHeader& header, bool answerSpaces, bool answerKey) {
  PrintJob job;
  job.header = header;
  job.answerSpaces = answerSpaces;
  job.answerKey = answerKey;
  job.footer = MakeFooterStamp();
  job.instructionLine = PrintInstructionLine(header.Instructions, Module1::N);
  job.totalMarks = PrintTotalMarks(header.MxMarks);
  return job;
}

int PrintPages(platform::Graphics& out, const PrintJob& job) {
  out.ForeColor = Qt::black;
  out.Bold = false;
  // One flow serves all copies, so its page count covers the whole run.
  PageFlow flow(out, job);
  for (int copy = 1; copy <= job.copies; ++copy) {
    flow.StartCopy();
    PrintQuestionPages(flow, job);
    if (job.answerKey) PrintAnswerKey(flow, job);
  }
  return flow.Printed();
}

}  // namespace render
