// The drivers of topics 30 and 31: which member each draw of each type (and ratio row) calls,
// the redraw of a repeated question from the member's draw on, no sum for a type or row a topic
// does not have, the measured row height, 200 different problems per press of every type and
// row, a worksheet that saves and reopens unchanged, and the preview and the answer key.

#include "TrianglesFixture.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace triangles_test;

// The members a driver draws among, in the order of its draw.
struct Cell {
  // The level goes into Module1::Level and the row into TrigoPopup before a driver runs, while the
  // topic picks the driver itself. Topic 30 is listed with row 0 alone; in topic 31, row 0 mixes
  // the ratios and rows 1 to 3 hold tangent, sine and cosine.
  int topic, level, row;
  std::vector<const char*> members;
};

// The order inside a list is part of what is tested, because position k - 1 must hold the member
// that draw k calls. Row 0 is not simply rows 1 to 3 joined: in topic 31, type 2, draw 7 is
// L931TanAverage3, and in type 3 the ninth and tenth tangent members come last, as draws 25 and
// 26. A name has to be spelled as MemberNamed knows it, as with the small c in L931Coschallenge5.
const std::vector<Cell>& Cells() {
  static const std::vector<Cell> cells = {
      {30, 1, 0, {"L930Easy1", "L930Easy2"}},
      {30,
       2,
       0,
       {"L930Average1", "L930Average2", "L930Average3", "L930Average4", "L930Average5",
        "L930Average6", "L930Average7", "L930Average8"}},
      {30,
       3,
       0,
       {"L930Challenge1", "L930Challenge2", "L930Challenge3", "L930Challenge4", "L930Challenge5"}},
      {31,
       1,
       0,
       {"L931TanEasy1", "L931TanEasy2", "L931SinEasy1", "L931SinEasy2", "L931CosEasy1",
        "L931CosEasy2"}},
      {31, 1, 1, {"L931TanEasy1", "L931TanEasy2"}},
      {31, 1, 2, {"L931SinEasy1", "L931SinEasy2"}},
      {31, 1, 3, {"L931CosEasy1", "L931CosEasy2"}},
      {31,
       2,
       0,
       {"L931TanAverage1", "L931TanAverage2", "L931SinAverage1", "L931SinAverage2",
        "L931CosAverage1", "L931CosAverage2", "L931TanAverage3", "L931TanAverage4",
        "L931TanAverage5", "L931TanAverage6", "L931SinAverage3", "L931SinAverage4",
        "L931SinAverage5", "L931SinAverage6", "L931CosAverage3", "L931CosAverage4",
        "L931CosAverage5", "L931CosAverage6"}},
      {31,
       2,
       1,
       {"L931TanAverage1", "L931TanAverage2", "L931TanAverage3", "L931TanAverage4",
        "L931TanAverage5", "L931TanAverage6"}},
      {31,
       2,
       2,
       {"L931SinAverage1", "L931SinAverage2", "L931SinAverage3", "L931SinAverage4",
        "L931SinAverage5", "L931SinAverage6"}},
      {31,
       2,
       3,
       {"L931CosAverage1", "L931CosAverage2", "L931CosAverage3", "L931CosAverage4",
        "L931CosAverage5", "L931CosAverage6"}},
      {31, 3, 0, {"L931TanChallenge1", "L931TanChallenge2", "L931TanChallenge3",
                  "L931TanChallenge4", "L931TanChallenge5", "L931TanChallenge6",
                  "L931TanChallenge7", "L931TanChallenge8", "L931SinChallenge1",
                  "L931SinChallenge2", "L931SinChallenge3", "L931SinChallenge4",
                  "L931SinChallenge5", "L931SinChallenge6", "L931SinChallenge7",
                  "L931SinChallenge8", "L931CosChallenge1", "L931CosChallenge2",
                  "L931CosChallenge3", "L931CosChallenge4", "L931Coschallenge5",
                  "L931CosChallenge6", "L931TrigoCha1",     "L931TrigoCha2",
                  "L931TanChallenge9", "L931TanChallenge10"}},
      {31,
       3,
       1,
       {"L931TanChallenge1", "L931TanChallenge2", "L931TanChallenge3", "L931TanChallenge4",
        "L931TanChallenge5", "L931TanChallenge6", "L931TanChallenge7", "L931TanChallenge8",
        "L931TanChallenge9", "L931TanChallenge10"}},
      {31,
       3,
       2,
       {"L931SinChallenge1", "L931SinChallenge2", "L931SinChallenge3", "L931SinChallenge4",
        "L931SinChallenge5", "L931SinChallenge6", "L931SinChallenge7", "L931SinChallenge8"}},
      {31,
       3,
       3,
       {"L931CosChallenge1", "L931CosChallenge2", "L931CosChallenge3", "L931CosChallenge4",
        "L931Coschallenge5", "L931CosChallenge6"}},
  };
  return cells;
}

// The drivers take no arguments, so the type and row can reach them only through these settings,
// which must be in place before the call.
void Select(const Cell& cell) {
  Module1::Level = cell.level;
  Options().TrigoPopup = cell.row;
}

void (*Driver(int topic))() { return topic == 30 ? GetSums930 : GetSums931; }

std::string CellName(const Cell& cell) {
  return "topic " + std::to_string(cell.topic) + ", type " + std::to_string(cell.level) + ", row " +
         std::to_string(cell.row);
}

class TrianglesDriver : public TrianglesTest {};

TEST_F(TrianglesDriver, EachDrawOfEachCellCallsItsMember) {
  for (const Cell& cell : Cells()) {
    SCOPED_TRACE(CellName(cell));
    // Draws count from 1 and the vector from 0, hence the k - 1 below. The list's size is also
    // passed on as the number of members the driver is expected to choose among.
    for (int k = 1; k <= int(cell.members.size()); ++k) {
      const Member& m = MemberNamed(cell.members[std::size_t(k - 1)]);
      SCOPED_TRACE(m.name);
      for (unsigned seed : {5u, 6u}) {
        ClearWorksheet();
        Select(cell);
        // A fatal failure inside a helper only leaves that helper; this wrapper ends the whole
        // test instead of going on with the next draw.
        ASSERT_NO_FATAL_FAILURE(
            ExpectDriverCallsMember(Driver(cell.topic), m.make, int(cell.members.size()), k, seed));
      }
    }
  }
}

TEST_F(TrianglesDriver, ARepeatIsDrawnAgainFromTheRowsDraw) {
  // An earlier sum of another topic with the same text counts as a repeat.
  Module1::Q[1] =
      "ABC is a triangle in which angle C = 90°. AB = 2 cm and BC = 1 cm. Find angle A.";
  Module1::Topic[1] = 19;
  // Slot 1 holds the earlier question, so the new sum belongs in slot 2.
  Module1::N = 2;
  Module1::Level = 1;
  Options().TrigoPopup = 2;  // "Sine Ratio"
  // Each triple is the low bound, the high bound and the number drawn. The first four lead to the
  // text already in slot 1. The fifth is again a draw from 1 to 2, so the member is chosen anew,
  // and this time it is the other one, which ends on a draw from 1 to 6 instead of 1 to 3. For
  // that triangle sin R is PQ / PR = 4 / 5, written .8.
  ExpectDriverMakes(
      GetSums931,
      Draws({{1, 2, 2},
             {1, 12, 1},
             {2, 15, 2},
             {1, 3, 1},  // the repeat
             {1, 2, 1},
             {1, 12, 3},
             {2, 15, 5},
             {1, 6, 3}}),
      "In triangle PQR, angle Q is a right angle. Given that PQ = 4 cm, QR = 3 cm and PR = 5 "
      "cm, find sin R.",
      ".8");
}

TEST_F(TrianglesDriver, ATypeOrRowItDoesNotHaveLeavesTheSlotUntouched) {
  struct Row {
    const char* name;
    int topic, level, row;
  };
  // These lie just outside the valid values: types run from 1 to 3 and the rows of topic 31 from 0
  // to 3. The two bad rows are paired with valid types, so the row alone is at fault there.
  const Row rows[] = {
      {"topic 30, no type", 30, 0, 0}, {"topic 30, type 4", 30, 4, 0},
      {"topic 31, no type", 31, 0, 0}, {"topic 31, type 4", 31, 4, 1},
      {"topic 31, row -1", 31, 2, -1}, {"topic 31, row 4", 31, 3, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClearWorksheet();
    Module1::Level = row.level;
    Options().TrigoPopup = row.row;
    ExpectNoSumForMissingType(Driver(row.topic));
  }
}

TEST_F(TrianglesDriver, RowHeightIsTheWrappedQuestionPlus16) {
  // Counts the questions taller than a single line, so that the height check cannot pass on short
  // texts alone. There are 2 widths, 15 cells and 8 seeds, 240 questions in all.
  int wrapped = 0;
  for (int canvas : {580, 380}) {
    Options().Canvas1Width = canvas;
    for (const Cell& cell : Cells()) {
      for (quint64 seed = 1; seed <= 8; ++seed) {
        ClearWorksheet();
        Select(cell);
        Module1::N = 1;
        // The cell's part is at most 3 * 4 + 3 = 15, less than the step of 97, so two seeds never
        // meet on the same number within a topic.
        platform::SeedRandom(seed * 97 + quint64(cell.level * 4 + cell.row));
        Driver(cell.topic)();
        const QString q = Module1::Q[1];
        ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
        if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas)) ++wrapped;
      }
    }
  }
  EXPECT_GT(wrapped, 100) << "most problems take more than one line";
}

TEST_F(TrianglesDriver, TwoHundredPressesOfEveryTypeAndRowGiveTwoHundredDifferentProblems) {
  for (const Cell& cell : Cells()) {
    SCOPED_TRACE(CellName(cell));
    ClearWorksheet();
    Select(cell);
    // Since level * 4 + row stays below 16, each cell starts from a seed of its own.
    platform::SeedRandom(quint64(700 + cell.topic * 16 + cell.level * 4 + cell.row));
    ASSERT_NO_FATAL_FAILURE(ExpectTwoHundredDifferentProblems(Driver(cell.topic), cell.topic));
    int twoPart = 0;
    // The separator "; " appears in an answer that has two parts. At 2 draws in 26, about 15 of
    // the 200 sums in the mixed challenging row should have one.
    for (int i = 1; i <= Module1::kMaxSums; ++i) twoPart += Module1::Ans1[i].contains("; ");
    // Only the challenging "Miscellaneous" row asks for two lengths at once (2 times in 26).
    if (cell.topic == 31 && cell.level == 3 && cell.row == 0)
      EXPECT_GT(twoPart, 0);
    else
      EXPECT_EQ(twoPart, 0);
  }
}

TEST_F(TrianglesDriver, AWorksheetOfBothTopicsSavesAndReopensUnchanged) {
  Module1::School = "Riverside School";
  Module1::WSTitle = "Right-angled triangles";
  UseSeparators(",", ".");
  platform::SeedRandom(31);
  while (Module1::N < Module1::kMaxSums) {
    // Taking the count modulo the 15 cells walks through the table again and again, so the sheet
    // holds sums of both topics and of every type and row.
    const Cell& cell = Cells()[std::size_t(Module1::N) % Cells().size()];
    Select(cell);
    PrepareNextSlot(cell.topic);
    Driver(cell.topic)();
    // Stops at the first call that makes no sum, so that the saved sheet has no unfilled slot.
    ASSERT_EQ(LastSumResult(), SumResult::Made);
  }
  ASSERT_EQ(Module1::N, 200);
  ExpectWorksheetSurvivesSaveAndReopen();
}

TEST_F(TrianglesDriver, ThePreviewDrawsTheQuestionAndTheKeyTheAnswer) {
  Module1::Level = 3;
  Options().TrigoPopup = 0;
  Module1::N = 1;
  Module1::Topic[1] = 31;
  // Draw 24 of 26 is L931TrigoCha2. The next two are in tenths: 100 is a side of 10 cm and 60 an
  // angle of 6°, unless the member scales them otherwise; the key below settles which.
  platform::ScriptedRandom source(
      Draws({{1, 26, 24}, {40, 200, 100}, {40, 88, 60}, {1, 2, 2}}).Draws());
  {
    // The inner block ends the guard's life before the drawing starts, and the source is declared
    // outside it so that it outlives the guard.
    platform::ScopedRandomSource guard(&source);
    GetSums931();
  }
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("The side of a rhombus ABCD is 10 cm");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, Module1::Q[1]);
  EXPECT_EQ(text->font, "Times");
  EXPECT_EQ(text->size, 12);

  // Empties the recording, so that the search below can find only what the answer key drew.
  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  EXPECT_NE(g.Find("17.32 cm; 10 cm"), nullptr);
}

}  // namespace
