/*
 * Checks the operations on the worksheet's slots, the table that drives them, and the file types.
 * The operations take their arguments from globals: DataReplace copies slot NrToSend to slot
 * NrToReceive, ClearArrayN empties slot NumToClean, and ResetWorksheetModel goes by N. Slot 0 is
 * the undo slot, and slot N + 1 can hold pending marks. The slot tests fill slots through FillSum
 * and compare them column by column, so that a column an operation misses shows up.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "model/FileTypes.h"
#include "model/ModelFixture.h"

using namespace Module1;
using modeltest::FillSum;
using modeltest::SlotValues;

namespace {

class ModelOps : public ::testing::Test {
 protected:
  // ResetModel itself sets no value for WSNumber, Level, A or the slot numbers, so a test has to
  // set those it depends on.
  void SetUp() override { modeltest::ResetModel(); }
  void TearDown() override { modeltest::ResetModel(); }
};

}  // namespace

// The table must hold every array a sum is made of, of the right kind: 41 text arrays, 19
// Int32 arrays besides the preview's QHFactor and 9 Double arrays; documents store 43 columns.
TEST_F(ModelOps, TableHoldsEveryPerSumArrayOnce) {
  int texts = 0, ints = 0, doubles = 0, stored = 0, keptOnClear = 0;
// Each macro gets a whole array, so Asp counts once here, while ForEachSumColumn below goes by
// rows and visits it three times.
#define COUNT_S(name, rows, st, cl) ++texts;
#define COUNT_I(name, rows, st, cl) ++ints;
#define COUNT_D(name, rows, st, cl) ++doubles;
#define COUNT_T()
  MODULE1_SUM_FIELDS(COUNT_S, COUNT_I, COUNT_D, COUNT_T)
#undef COUNT_S
#undef COUNT_I
#undef COUNT_D
#undef COUNT_T
  EXPECT_EQ(texts, 41);
  EXPECT_EQ(ints, 19);
  EXPECT_EQ(doubles, 9);
  QStringList keptNames;
  ForEachSumColumn([&](auto&, const SumColumn& c) {
    if (c.stored) ++stored;
    if (!c.cleared) keptNames << QString::fromLatin1(c.name);
    if (!c.cleared) ++keptOnClear;
  });
  // This matches the fields of a document record, leaving out the one for the worksheet's own
  // marks.
  EXPECT_EQ(stored, 43);
  EXPECT_EQ(keptNames, (QStringList{"Marks", "MarksIndi"}));
}

TEST_F(ModelOps, DataReplaceToUndoSlotAndBackRestoresEverySumField) {
  FillSum(7, 1, 19);
  Marks[7] = 3;
  MarksIndi[7] = "[3]";
  Q[7] = "A text with – and ÷ and π";
  QHFactor[0] = 5;
  QHFactor[7] = 1;
  const auto original = SlotValues(7);

  NrToSend = 7, NrToReceive = 0;
  DataReplace();
  EXPECT_EQ(SlotValues(0), original);
  EXPECT_EQ(QHFactor[0], 5) << "the preview's row factor is no part of a sum";

  FillSum(7, 2, 3);  // the slot is overwritten meanwhile
  NrToSend = 0, NrToReceive = 7;
  DataReplace();
  EXPECT_EQ(SlotValues(7), original);
  EXPECT_EQ(QHFactor[7], 1);

  // Sending a slot to itself must not lose it, as emptying the target before copying would.
  NrToSend = NrToReceive = 7;
  DataReplace();
  EXPECT_EQ(SlotValues(7), original);
}

TEST_F(ModelOps, DataReplaceCopiesEveryRowOfTheTwoDimensionalArrays) {
  // FillSum gives each row its own value, so a copy that took row 1 for every row would be
  // noticed.
  FillSum(201, 4);
  NrToSend = 201, NrToReceive = 1;
  DataReplace();
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(QIndx[r][1], QIndx[r][201]);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Asp[r][1], Asp[r][201]);
  EXPECT_EQ(Qdp[1][1], Qdp[1][201]);
  EXPECT_TRUE(Asp[0][1].isEmpty()) << "row 0 is never used";
}

TEST_F(ModelOps, ClearArrayNEmptiesEverythingButTheMarks) {
  FillSum(4, 3, 7);
  Marks[4] = 3;
  MarksIndi[4] = "[3]";
  QHFactor[4] = 1;
  NumToClean = 4;
  ClearArrayN();
  EXPECT_EQ(Marks[4], 3);
  EXPECT_EQ(MarksIndi[4], "[3]");
  EXPECT_EQ(QHFactor[4], 1);
  ForEachSumColumn([&](auto& column, const SumColumn& c) {
    using T = std::decay_t<decltype(column[4])>;
    if (c.cleared) {
      EXPECT_EQ(column[4], T{}) << c.name << " row " << c.row;
    }
  });
}

TEST_F(ModelOps, NewWorksheetEmptiesTheSumsAndPendingMarksOnly) {
  for (int i = 0; i <= 5; ++i) FillSum(i, i + 10);
  // With N = 5 the pending slot is 6, the first behind the sums; slot 9 lies beyond it and must be
  // left alone.
  Marks[6] = 2, MarksIndi[6] = "[2]";
  Marks[9] = 4, MarksIndi[9] = "[4]";  // an earlier sum's marks above the pending slot
  QHFactor[3] = 1;
  const auto undo = SlotValues(0);
  N = 5, UndMenuActive = 3, MxMarks = 20, TotalMarks = 12, Level = 2, A = 7, A2 = "x";
  yDocFirstLine = -100;

  ResetWorksheetModel();

  // Slot 200 has not been filled since SetUp, so it shows what an empty slot looks like. Marks are
  // included, which ClearArrayN would have kept.
  const auto empty = SlotValues(200);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(SlotValues(i), empty) << "slot " << i;
  EXPECT_EQ(SlotValues(0), undo) << "the undo slot is left as it is";
  EXPECT_EQ(Marks[9], 4);
  EXPECT_EQ(QHFactor[3], 1);
  EXPECT_EQ(N, 0);
  EXPECT_EQ(UndMenuActive, 0);
  EXPECT_EQ(MxMarks, 0);
  EXPECT_EQ(TotalMarks, 0);
  EXPECT_EQ(Level, 0);
  EXPECT_EQ(A, 0);
  EXPECT_TRUE(A2.isEmpty());
  EXPECT_EQ(yDocFirstLine, 48);
}

TEST_F(ModelOps, NewWorksheetOfAFullWorksheetKeepsTheLastSlotsMarks) {
  // N + 1 is 201 here, and unlike slot 6 in the test above it keeps its marks.
  N = 200;
  Marks[201] = 5, MarksIndi[201] = "[5]";
  ResetWorksheetModel();
  EXPECT_EQ(Marks[201], 5) << "slot 201 is no pending slot once the worksheet is empty";
  EXPECT_EQ(MarksIndi[201], "[5]");
}

TEST_F(ModelOps, DefaultHeaderLinesCountTheWorksheets) {
  WSNumber = 2;
  SetDefaultHeaderLines();
  EXPECT_EQ(WSTitle, "Algebra Worksheet #2");
  EXPECT_EQ(Instructions, "Do all the sums.");
  EXPECT_EQ(NameSp, "Name: .................................................................");
  EXPECT_EQ(ClassSp, "Class: ..............................");
  EXPECT_EQ(DateSp, "Date: ..............................");
  EXPECT_TRUE(School.isEmpty());
}

TEST(FileTypes, TheTwoTypesAndTheirDialogFilters) {
  _InitFileTypes();
  const FileType& doc = FileTypes::pRiridezodavaviDocument;
  EXPECT_EQ(doc.Name, "Riridezodavavi document");
  EXPECT_EQ(doc.Extensions, ".oqy");
  EXPECT_EQ(doc.MacType, "OQRN");
  EXPECT_EQ(doc.MacCreator, "OqYn");
  EXPECT_EQ(FileTypes::pText.Name, "text");
  EXPECT_EQ(FileTypes::pText.Extensions, ".ascii;.cpp;.text;.txt");
  EXPECT_EQ(FileTypes::pText.MacType, "TEXT");
  EXPECT_EQ(FileTypes::pText.MacCreator, "????");

  EXPECT_EQ(FileTypes::QtFilter("Riridezodavavi document"), "Riridezodavavi document (*.oqy)");
  const QString both = "Riridezodavavi document (*.oqy);;text (*.ascii *.cpp *.text *.txt)";
  // Names come separated by one semicolon and leave joined by the two that Qt expects; each
  // extension gets a star. The lookup ignores case: Text finds text, and the type's own spelling
  // goes into the filter.
  EXPECT_EQ(FileTypes::QtFilter("Riridezodavavi document;text"), both);
  EXPECT_EQ(FileTypes::QtFilter("Riridezodavavi document;Text"), both);
}
