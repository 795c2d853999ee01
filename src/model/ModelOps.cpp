/*
 * Copies and empties sums one slot at a time across the per-sum columns, and resets a worksheet by
 * emptying its sums before its scalars; the header lines are set separately.
 */
#include "model/ModelOps.h"

#include "model/Module1.h"
#include "model/SumFields.h"
#include "platform/Numbers.h"

namespace Module1 {

void DataReplace() {
  const int from = NrToSend, to = NrToReceive;
  ForEachSumColumn([&](auto& column, const SumColumn&) { column[to] = column[from]; });
}

void ClearArrayN() {
  const int slot = NumToClean;
  ForEachSumColumn([&](auto& column, const SumColumn& c) {
    // The empty initialiser suits each element kind: text becomes empty, numbers become 0.
    if (c.cleared) column[slot] = {};
  });
}

void EmptySum(int slot) {
  ForEachSumColumn([&](auto& column, const SumColumn&) { column[slot] = {}; });
}

void ResetWorksheetModel() {
  // Must run before N is reset, since N bounds the loop. Slot 0 keeps its contents; UndMenuActive
  // = 0 below says there is nothing to undo.
  for (int i = 1; i <= N; ++i) EmptySum(i);
  if (N < kMaxSums) {
    Marks[N + 1] = 0.0;
    MarksIndi[N + 1].clear();
  }
  N = 0;
  yDocFirstLine = 48;
  vScroll = WkSpace = QNo = UndMenuActive = 0;
  AveHeight = 0.0;
  TotalMarks = 0.0;
  MxMarks = 0.0;
  Level = 0;
  Flag2 = Switch = 0;
  Count = 0;
  A = B = C = A1 = Aa1 = Ab1 = X = w = Flag = Flag3 = 0;
  A2.clear();
}

QString DefaultNameLine() { return QStringLiteral("Name: ") + QString(65, u'.'); }
QString DefaultClassLine() { return QStringLiteral("Class: ") + QString(30, u'.'); }
QString DefaultDateLine() { return QStringLiteral("Date: ") + QString(30, u'.'); }

void SetDefaultHeaderLines() {
  School.clear();
  // The number is fixed into the title here, so WSNumber must be up to date before the call.
  WSTitle = QStringLiteral("Algebra Worksheet #") + platform::Str(WSNumber);
  Instructions = QStringLiteral("Do all the sums.");
  NameSp = DefaultNameLine();
  ClassSp = DefaultClassLine();
  DateSp = DefaultDateLine();
}

}  // namespace Module1
