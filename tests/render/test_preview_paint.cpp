// The preview's page: header, marks total and notes, the two layouts and scrolling.

#include <functional>

#include "RenderFixture.h"
#include "render/DrawSum.h"
#include "render/Preview.h"

namespace render_test {
namespace {

using render::AddControls;
using render::PaintPreview;
using render::PreviewInput;
using render::PreviewResult;

// Matched by its exact text, so the count of 125 dashes must equal what the preview draws. The
// first match on a page is the rule under the header; in the answer-space layout the next ones
// close the rows of the sums.
const QString kRule = QString(125, u'-');

// The worksheet lives in Module1's globals, so a test fills those, paints into a recorder and then
// checks three things: the recorded calls, the returned PreviewResult, and what the paint wrote
// back to Module1, such as QHFactor, yDocLastLine and TotalMarks. Sums are numbered from 1.
class PreviewPaint : public RenderTest {
 protected:
  // Input and result are fresh for each call, so nothing but Module1 and the recorder carries over
  // from one paint to the next. shownNote stands for the note already on the window; left empty, a
  // note that comes up counts as new.
  PreviewResult Paint(platform::RecordingGraphics& g, bool answerSpaces = true,
                      const QString& shownNote = QString()) {
    PreviewInput in;
    in.answerSpaces = answerSpaces;
    in.shownNote = shownNote;
    PreviewResult out;
    PaintPreview(g, in, out);
    return out;
  }

  // Reads Instructions at the time of the call, so set them first. The wording is the plural one;
  // a worksheet of one sum reads "1 Sum" and needs its own literal.
  static QString InstructionLineFor(int n) {
    return Module1::Instructions + " (Total: " + platform::Str(n) + " Sums)";
  }

  // The default of 2 marks keeps a sum out of the unmarked notes; pass 0 to get one. The returned
  // index lets the caller set further fields, such as the working space.
  int AddEvaluate(const QString& q1, double marks = 2) {
    const int i = AddSum(1, marks);
    Module1::Q1[i] = q1;
    return i;
  }
};

TEST_F(PreviewPaint, HeaderSitsAtItsPlacesBelowTheTopLine) {
  AddEvaluate(QStringLiteral("3 + 4"));
  platform::RecordingGraphics g;
  Paint(g);

  struct Expect {
    QString text;
    double x, y;
    QString font;
  } expected[] = {
      {Module1::School, 48, 48, "Helvetica"},
      {Module1::WSTitle, 48, 68, "Helvetica"},
      {Module1::NameSp, 48, 100, "Times"},
      {Module1::ClassSp, 300, 100, "Times"},
      {Module1::DateSp, 430, 100, "Times"},
      {QStringLiteral("Do all the sums. (Total: 1 Sum)"), 48, 128, "Times"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text.toStdString());
    const Call& c = One(g, e.text);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.font, e.font);
    EXPECT_EQ(c.size, 12);
    EXPECT_FALSE(c.bold || c.italic || c.underline);
  }
  // The instructions wrap within the margins, 48 to 550.
  EXPECT_EQ(One(g, QStringLiteral("Do all the sums. (Total: 1 Sum)")).wrap, 550 - 48);
  // One sum gives at least two rules: the header's at 116 and the one below the sum's answer line.
  const auto rules = All(g, kRule);
  ASSERT_GE(rules.size(), 2u);
  EXPECT_EQ(rules[0].x, 48);
  EXPECT_EQ(rules[0].y, 116);
  // The first row starts at 140: number and expression on 156, answer line 164, rule 172.
  EXPECT_EQ(One(g, "1. ").x, 48);
  EXPECT_EQ(One(g, "1. ").y, 156);
  EXPECT_EQ(rules[1].y, 172);
  EXPECT_EQ(Module1::yDocLastLine, 172);
}

// With no sums the instructions stand alone, without a total. With sums the total is part of the
// same wrapped text, so it can itself add a line.
TEST_F(PreviewPaint, InstructionLineCountsTheSums) {
  platform::RecordingGraphics empty;
  Paint(empty);
  EXPECT_NE(empty.Find("Do all the sums."), nullptr);

  AddEvaluate("1 + 1");
  AddEvaluate("2 + 2");
  platform::RecordingGraphics two;
  Paint(two);
  EXPECT_NE(two.Find("Do all the sums. (Total: 2 Sums)"), nullptr);

  // Each further line of the instructions moves the sums down by a line.
  Module1::Instructions = QString("Show all your working clearly. ").repeated(6);
  platform::RecordingGraphics wrapped;
  Paint(wrapped);
  const Call& line = One(wrapped, InstructionLineFor(2));
  // The number of lines comes from the recorded height of the wrapped text, so the check does not
  // depend on where the font breaks it. Two lines, for example, put the first sum one LineHeight
  // below 156.
  const int lines = int(line.h / LineHeight());
  EXPECT_GE(lines, 2);
  EXPECT_EQ(One(wrapped, "1. ").y, 156 + (lines - 1) * LineHeight());
}

TEST_F(PreviewPaint, ScrollingShiftsEveryLineOfThePage) {
  for (int k = 0; k < 3; ++k) AddEvaluate("5 x " + platform::Str(k + 2));
  // Working space in the middle sum makes the rows unequal, so a shift that depended on a row's
  // height would show.
  Module1::QHeight2[2] = 72;
  platform::RecordingGraphics top;
  Paint(top);
  Module1::yDocFirstLine = -100;
  platform::RecordingGraphics scrolled;
  Paint(scrolled);

  ASSERT_EQ(top.calls.size(), scrolled.calls.size());
  for (size_t k = 0; k < top.calls.size(); ++k) {
    SCOPED_TRACE(top.calls[k].text.toStdString());
    EXPECT_EQ(scrolled.calls[k].text, top.calls[k].text);
    EXPECT_EQ(scrolled.calls[k].x, top.calls[k].x);
    // The first line moves from 48 to -100, which is 148 up. No drawing range is set in the input,
    // so lines that are now above the canvas are still recorded and the two lists pair up call by
    // call.
    EXPECT_EQ(scrolled.calls[k].y, top.calls[k].y - 148);
  }
}

TEST_F(PreviewPaint, AnswerSpaceRowIsQuestionWorkingSpaceAndTen) {
  const int i = AddEvaluate("7 – 9");
  Module1::QHeight2[i] = 72;  // three lines of working space
  AddEvaluate("8 – 1");
  for (int displaySp : {1, 0}) {
    Module1::DisplaySp = displaySp;
    platform::RecordingGraphics g;
    Paint(g);
    // The answer line lies the question's 22, the working space and 2 below the row's top: 22 + 72
    // + 2 = 96. With DisplaySp 0 the 72 is left out, though QHeight2 still holds it, giving 24.
    const int answerDrop = displaySp ? 96 : 24;
    // Both sums carry 2 marks and so share one answer text; that is why two matches are expected.
    // The text is right-aligned to end at 550.
    const QString answer = render::AnswerText(1) + "[2]";
    const auto answers = All(g, answer);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].y, 140 + answerDrop);
    EXPECT_EQ(answers[0].x, 550 - W(answer));
    EXPECT_EQ(All(g, kRule)[1].y, 140 + answerDrop + 8);
    // The rule is 8 below the answer line and the next row starts there, with its number 16
    // further down: 140 + 96 + 8 + 16 = 260 when the working space is shown.
    EXPECT_EQ(One(g, "2. ").y, 140 + answerDrop + 8 + 16);
  }
}

// One worksheet given by its marks, with what a paint should report. A maximum of 0 means none is
// set, and a mark of 0 means the sum has none allocated.
struct MarksCase {
  const char* name;
  std::vector<double> marks;
  double maximum;
  QString note;
  QString label;
  double total;         // TotalMarks after the paint
  QString maximumLine;  // drawn on the title's baseline, "" for none
};

// Once each sum has marks, their total counts but is held to the maximum: 20 + 20 gives 40 under a
// maximum of 50, and 30 under one of 30. With no marks given at all the maximum itself is the
// total, and there is neither note nor label.
TEST_F(PreviewPaint, MarksTotalNotesAndMaximum) {
  const MarksCase cases[] = {
      {"empty worksheet", {}, 0, "", "", 0, ""},
      {"two of three unmarked",
       {0, 3, 0},
       0,
       "Note: 2 sums have no marks allocated, starting with No. 1.",
       "Total 3 Marks",
       3,
       "Maximum 3 Marks"},
      {"only the last unmarked",
       {2, 2, 2, 2, 0},
       0,
       "Note: No marks allocated to Question Number 5.",
       "Total 8 Marks",
       8,
       "Maximum 8 Marks"},
      {"none marked, maximum 50", {0, 0}, 50, "", "", 50, "Maximum 50 Marks"},
      {"fully marked, maximum above", {20, 20}, 50, "", "Total 40 Marks", 40, "Maximum 40 Marks"},
      {"fully marked, maximum below", {20, 20}, 30, "", "Total 40 Marks", 30, "Maximum 30 Marks"},
      {"half marks", {1.5, 2}, 0, "", "Total 3.5 Marks", 3.5, "Maximum 3.5 Marks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run inside one test, so the worksheet is reset by hand; otherwise the sums of the
    // previous case would still count in the totals and notes.
    SetUp();
    for (double m : c.marks) AddEvaluate("2 + 3", m);
    Module1::MxMarks = c.maximum;
    platform::RecordingGraphics g;
    const PreviewResult out = Paint(g);
    EXPECT_EQ(out.note, c.note);
    EXPECT_EQ(out.focusQuestionNumber, !c.note.isEmpty());
    EXPECT_EQ(out.maxMarksText, c.label);
    EXPECT_EQ(Module1::TotalMarks, c.total);
    const auto maxima = g.StringsContaining("Maximum ");
    if (c.maximumLine.isEmpty()) {
      EXPECT_TRUE(maxima.empty());
    } else {
      ASSERT_EQ(maxima.size(), 1u);
      EXPECT_EQ(maxima[0].text, c.maximumLine);
      // The line is right-aligned to 544, so its left edge depends on its measured width.
      EXPECT_EQ(maxima[0].x, 544 - W(c.maximumLine));
      EXPECT_EQ(maxima[0].y, 68);
    }
    // The compact layout shows no maximum line; the label and note stay.
    platform::RecordingGraphics compact;
    const PreviewResult out2 = Paint(compact, false);
    EXPECT_TRUE(compact.StringsContaining("Maximum ").empty());
    EXPECT_EQ(out2.maxMarksText, c.label);
  }
}

// The note is compared by its text. The first paint names question 2 alone; a third sum without
// marks turns it into a count of two, which differs from the note shown and asks for the focus
// again.
TEST_F(PreviewPaint, FocusMovesOnlyWhenANoteAppears) {
  AddEvaluate("1 + 2", 3);
  AddEvaluate("1 + 3", 0);
  platform::RecordingGraphics g;
  PreviewResult first = Paint(g);
  ASSERT_FALSE(first.note.isEmpty());
  EXPECT_TRUE(first.focusQuestionNumber);
  // Repaints while the same note shows (typing in a header field) leave the focus alone.
  EXPECT_FALSE(Paint(g, true, first.note).focusQuestionNumber);
  // A different note is news again.
  AddEvaluate("1 + 4", 0);
  PreviewResult third = Paint(g, true, first.note);
  EXPECT_NE(third.note, first.note);
  EXPECT_TRUE(third.focusQuestionNumber);
}

// Enable needs a selected type and room for another sum. Without a selected type the result is
// Unchanged, so the caller keeps the controls as they are; with 200 sums even a selected type
// gives Disable.
TEST_F(PreviewPaint, AddControlsFollowTheCountAndTheTypeButtons) {
  platform::RecordingGraphics g;
  PreviewInput in;
  PreviewResult out;
  in.typeSelected = true;
  PaintPreview(g, in, out);
  EXPECT_EQ(out.addControls, AddControls::Enable);
  in.typeSelected = false;
  PaintPreview(g, in, out);
  EXPECT_EQ(out.addControls, AddControls::Unchanged);
  for (int k = 0; k < 200; ++k) AddEvaluate("1 + 1");
  in.typeSelected = true;
  PaintPreview(g, in, out);
  EXPECT_EQ(out.addControls, AddControls::Disable);
}

// --- The compact two-column layout ---

TEST_F(PreviewPaint, CompactLayoutPairsSumsUpTo164PixelsWide) {
  // The limit of 164 is inclusive and holds for both sums: a single pixel more on either side
  // sends the second sum to a row of its own.
  struct Case {
    int left, right;
    bool paired;
  } cases[] = {{164, 164, true}, {165, 164, false}, {164, 165, false}, {10, 120, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " / " + std::to_string(c.right));
    SetUp();
    AddSumOfWidth(c.left);
    AddSumOfWidth(c.right);
    // Too wide to share a row, this sum starts a new one, so its place tells how many rows stand
    // above it: 180 after one row of 24, 204 after two.
    AddSumOfWidth(300);
    platform::RecordingGraphics g;
    Paint(g, false);
    const Call& second = One(g, "2. ");
    EXPECT_EQ(One(g, "1. ").x, 48);
    EXPECT_EQ(One(g, "1. ").y, 156);
    EXPECT_EQ(second.x, c.paired ? 302 : 48);
    EXPECT_EQ(second.y, c.paired ? 156 : 180);
    EXPECT_EQ(One(g, "3. ").y, c.paired ? 180 : 204);
    // In a pair of equal height the right sum carries the row, so the left one's factor is 0. A
    // sum alone in its row carries it itself.
    EXPECT_EQ(Module1::QHFactor[1], c.paired ? 0 : 1);
    EXPECT_EQ(Module1::QHFactor[2], 1);
    // Neither answer lines nor rules between rows.
    EXPECT_TRUE(g.StringsContaining("Ans:").empty());
    EXPECT_EQ(All(g, kRule).size(), 1u);
  }
}

TEST_F(PreviewPaint, CompactLayoutThreeNarrowSumsLeaveTheLastRowOpen) {
  for (int k = 0; k < 3; ++k) AddSumOfWidth(100);
  platform::RecordingGraphics g;
  Paint(g, false);
  EXPECT_EQ(One(g, "3. ").x, 48);
  EXPECT_EQ(One(g, "3. ").y, 180);
  // The third sum fills only the left place, so the row is not closed: ColNum stays at 2, and
  // yDocLastLine stays at this row's top, 140 + 24 = 164, instead of moving below it.
  EXPECT_EQ(Module1::ColNum, 2);
  EXPECT_EQ(Module1::ColPosition, 0);
  EXPECT_EQ(Module1::yDocLastLine, 164);
  EXPECT_EQ(Module1::QHFactor[1], 0);
  EXPECT_EQ(Module1::QHFactor[2], 1);
  EXPECT_EQ(Module1::QHFactor[3], 1);
}

// Here the left sum is the taller, so the factor of 1 moves to it and the right one gets 0. If the
// right sum set the height, the third would start 12 pixels too high and run into the equations.
TEST_F(PreviewPaint, CompactLayoutTallLeftPairSetsItsRow) {
  const int i = AddSum(6);
  Module1::Q[i] = "x + y = 5";
  Module1::Q1[i] = "x – y = 1";
  AddSumOfWidth(50);
  AddSumOfWidth(50);
  platform::RecordingGraphics g;
  Paint(g, false);
  EXPECT_EQ(One(g, "2. ").x, 302);
  EXPECT_EQ(Module1::QHFactor[1], 1);
  EXPECT_EQ(Module1::QHFactor[2], 0);
  EXPECT_EQ(One(g, "3. ").y, 140 + 36 + 16);
}

TEST_F(PreviewPaint, CompactRowWithAPairOfEquationsIs36High) {
  // (left code, right code): a row holding a pair of equations on either side is 34 + 2 high.
  const std::pair<int, int> rows[] = {{6, 1}, {1, 6}, {6, 6}, {1, 1}};
  for (const auto& [left, right] : rows) {
    SCOPED_TRACE(std::to_string(left) + " beside " + std::to_string(right));
    SetUp();
    for (int code : {left, right}) {
      const int i = AddSum(code);
      Module1::Q[i] = "x + y = 5";
      Module1::Q1[i] = code == 6 ? "x – y = 1" : "4 + 5";
    }
    AddSumOfWidth(300);
    platform::RecordingGraphics g;
    Paint(g, false);
    ASSERT_EQ(One(g, "2. ").x, 302);
    const bool tall = left == 6 || right == 6;
    EXPECT_EQ(One(g, "3. ").y, 140 + (tall ? 36 : 24) + 16);
    // One sum of the row sets its height: the tall one when the pair is on the left.
    EXPECT_EQ(Module1::QHFactor[1] + Module1::QHFactor[2], 1);
    EXPECT_EQ(Module1::QHFactor[1], left == 6 && right != 6 ? 1 : 0);
  }
}

// The shift applies to the whole sum, not just its number: 48 becomes 302 and the text's left edge
// of 76 becomes 330, while the expression keeps its distance from the words before it.
TEST_F(PreviewPaint, RightColumnSumIsDrawn254PixelsFurtherRight) {
  AddSumOfWidth(40);
  const int i = AddSum(2);
  Module1::Q1[i] = "3a + 2b";
  platform::RecordingGraphics g;
  Paint(g, false);
  EXPECT_EQ(One(g, "2. ").x, 302);
  EXPECT_EQ(One(g, "Simplify ").x, 76);  // the left sum's
  EXPECT_EQ(All(g, "Simplify ")[1].x, 330);
  EXPECT_EQ(One(g, "3a + 2b").x, 380);
  EXPECT_TRUE(One(g, "3a + 2b").italic);
}

// ComputeRowFactors must leave the same factors, last line and column state as a paint does, so
// that code needing the row layout can get it without drawing.
TEST_F(PreviewPaint, RowFactorsNeedNoPaint) {
  // Widths from real texts: two narrow sums, a wide one, a pair of equations, narrow ones.
  const QStringList texts = {
      "3 + 4", "5 x 6", "(–12 + 7) x 3 – 45 ÷ (–9) + 8 x (–2) – 17 + 6 x 4 – 11", "", "2 – 9",
      "8 ÷ 2", "1 + 1"};
  for (const QString& t : texts) {
    if (t.isEmpty()) {
      const int i = AddSum(6);
      Module1::Q[i] = "2x + y = 9";
      Module1::Q1[i] = "x – y = 3";
    } else {
      AddEvaluate(t);
    }
  }
  for (bool answerSpaces : {false, true}) {
    SCOPED_TRACE(answerSpaces);
    Module1::yDocFirstLine = -30;
    // 7 is not a factor the layout gives, so an entry for a sum that was left unwritten would
    // spoil the row count below. The array is filled again before the paint so that it cannot pass
    // on the results computed here.
    Module1::QHFactor.fill(7);
    render::ComputeRowFactors(answerSpaces);
    const auto factors = Module1::QHFactor;
    const int last = Module1::yDocLastLine, col = Module1::ColNum, pos = Module1::ColPosition;

    Module1::QHFactor.fill(7);
    platform::RecordingGraphics g;
    Paint(g, answerSpaces);
    EXPECT_EQ(Module1::QHFactor, factors);
    EXPECT_EQ(Module1::yDocLastLine, last);
    EXPECT_EQ(Module1::ColNum, col);
    EXPECT_EQ(Module1::ColPosition, pos);
    // Some sums shared a row in the compact layout; in the other every sum has its own.
    int rows = 0;
    // Each row contributes exactly 1, so the sum of the factors is the number of rows.
    for (int i = 1; i <= Module1::N; ++i) rows += Module1::QHFactor[i];
    if (answerSpaces)
      EXPECT_EQ(rows, Module1::N);
    else
      EXPECT_LT(rows, Module1::N);
  }
}

// The layout is kept between paints; a change of any sum since the last paint moves what it
// moves in the next one. Six sums of rows 22 high: compact rows {1, 2}, {3 wide}, {4, 5}, {6}.
TEST_F(PreviewPaint, APaintFollowsEveryChangeOfASumSinceTheLastOne) {
  using namespace Module1;
  // With answer spaces a plain row takes 22 + 2 + 8 = 32, so sum 4 stands at 156 + 3 * 32 = 252
  // whatever the widths. Compact rows take 24, or 36 with equations, and ignore working space: sum
  // 6 below rows of 24, 24 and 36 stands at 156 + 84 = 240.
  const struct {
    const char* name;
    std::function<void()> change;
    QString number;  // a sum's number whose place is checked
    double answerY;  // its baseline in the answer-space layout
    double compactX, compactY;
  } changes[] = {
      {"a narrow sum made wide", [] { Q1[2] = QString(60, u'8'); }, "4. ", 252, 48, 228},
      {"a wide sum made narrow", [] { Q1[3] = "1 + 1"; }, "4. ", 252, 302, 180},
      {"a taller question row", [] { QHeight1[1] = 40; }, "2. ", 206, 302, 156},
      {"working space", [] { QHeight2[4] = 48; }, "5. ", 332, 302, 204},
      {"a pair of equations", [] { Topic[5] = 6, Q[5] = "x + y = 1", QHeight1[5] = 34; }, "6. ",
       328, 48, 240},
      {"a sum more", [] { Q1[++N] = "9 x 9", Topic[N] = 1, QHeight1[N] = 22; }, "7. ", 348, 302,
       228},
  };
  for (const auto& c : changes) {
    for (bool answerSpaces : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (answerSpaces ? ", answer spaces" : ", compact"));
      SetUp();
      for (const QString& q : {QString("1 + 2"), QString("3 + 4"), QString(60, u'7'),
                               QString("5 + 6"), QString("7 + 8"), QString("9 + 1")})
        AddEvaluate(q);
      platform::RecordingGraphics before;
      // This paint is needed although its calls are not looked at: it leaves a layout behind that
      // the change then makes out of date. Without it the second paint would have nothing old to
      // reuse.
      Paint(before, answerSpaces);
      c.change();
      platform::RecordingGraphics after;
      Paint(after, answerSpaces);
      const Call& number = One(after, c.number);
      EXPECT_EQ(number.x, answerSpaces ? 48 : c.compactX);
      EXPECT_EQ(number.y, answerSpaces ? c.answerY : c.compactY);
    }
  }
}

// As one sum is still unmarked, the maximum of 10 stands as TotalMarks, while the returned total
// and label give only the 4 marks allocated so far.
TEST_F(PreviewPaint, TotalMarksNeedNoPaint) {
  AddEvaluate("1 + 1", 4);
  AddEvaluate("1 + 2", 0);
  Module1::MxMarks = 10;
  const auto s = render::UpdateTotalMarks();
  EXPECT_EQ(Module1::TotalMarks, 10);
  EXPECT_EQ(s.total, 4);
  EXPECT_EQ(s.totalLabel, "Total 4 Marks");
}

}  // namespace
}  // namespace render_test
