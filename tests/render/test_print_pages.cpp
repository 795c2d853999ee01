// The question pages on a recording surface: header, rows, answer lines, page breaks, columns,
// page range and copies, at the exact positions the printout's own measuring gives.

#include "render/PrintRun.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

using platform::RecordingGraphics;
using render::PrintPages;

TEST_F(PrintTest, FirstPageHeaderStandsWhereTheLayoutPutsIt) {
  AddInteger(QStringLiteral("12 + 3"), 3);
  RecordingGraphics rec(612, 792);
  PrintPages(rec, Job());

  const struct {
    QString text;
    double x, y;
    QString font;
  } expected[] = {
      {QStringLiteral("Hillside School"), 48, 36, QStringLiteral("Helvetica")},
      {QStringLiteral("Worksheet 1"), 48, 56, QStringLiteral("Helvetica")},
      {QStringLiteral("Maximum 3 Marks"), double(EndsAt(544, QStringLiteral("Maximum 3 Marks"))),
       56, QStringLiteral("Times")},
      {Module1::NameSp, 48, 88, QStringLiteral("Times")},
      {Module1::ClassSp, 300, 88, QStringLiteral("Times")},
      {Module1::DateSp, 430, 88, QStringLiteral("Times")},
      {QString(125, QLatin1Char('-')), 48, 104, QStringLiteral("Times")},
      {QStringLiteral("Answer every question. (Total: 1 Sums)"), 48, 116, QStringLiteral("Times")},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text.toStdString());
    const Call* c = rec.Find(e.text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, e.x);
    EXPECT_EQ(c->y, e.y);
    EXPECT_EQ(c->font, e.font);
    EXPECT_EQ(c->size, 12);
    EXPECT_FALSE(c->bold);
  }
  // The instructions wrap within the margins, 48 to 550, not at the paper's edge.
  EXPECT_EQ(rec.Find(QStringLiteral("Answer every question. (Total: 1 Sums)"))->wrap, 550 - 48);
}

TEST_F(PrintTest, MaximumMarksAreComputedForThePrintNotTakenFromThePreview) {
  const struct {
    bool answerSpaces;
    double marks1, marks2, maximum;
    QString shown;  // "" for no maximum line
  } cases[] = {
      {true, 3, 2, 0, QStringLiteral("Maximum 5 Marks")},
      {false, 3, 2, 0, QString()},                         // two-column mode shows none
      {true, 0, 0, 0, QString()},                          // no marks at all
      {true, 3, 2, 4, QStringLiteral("Maximum 4 Marks")},  // a smaller maximum caps the total
      {true, 3, 2, 9, QStringLiteral("Maximum 5 Marks")},  // a larger one is not taken
      {true, 3, 0, 9, QStringLiteral("Maximum 9 Marks")},  // ... unless a sum has no marks
  };
  for (const auto& c : cases) {
    SetUp();
    AddInteger(QStringLiteral("1 + 2"), c.marks1);
    AddInteger(QStringLiteral("3 + 4"), c.marks2);
    Module1::TotalMarks = 99;  // whatever a paint left
    render::PrintHeader header = render::PrintHeader::FromModel();
    header.MxMarks = c.maximum;
    render::PrintJob job = render::MakePrintJob(header, c.answerSpaces, false);
    RecordingGraphics rec(612, 792);
    PrintPages(rec, job);
    const auto found = rec.StringsContaining(QStringLiteral("Maximum "));
    if (c.shown.isEmpty()) {
      EXPECT_TRUE(found.empty()) << c.marks1 << " " << c.marks2 << " " << c.maximum;
    } else {
      ASSERT_EQ(found.size(), 1u) << c.shown.toStdString();
      EXPECT_EQ(found[0].text, c.shown);
    }
  }
}

TEST_F(PrintTest, AnswerSpaceRowsCarryAnswerLineMarksAndRule) {
  AddInteger(QStringLiteral("12 + 3"), 2);
  AddInteger(QStringLiteral("7 \u2013 4"));
  RecordingGraphics rec(612, 792);
  PrintPages(rec, Job());

  EXPECT_EQ(rec.Find(QStringLiteral("1. "))->y, 144);
  EXPECT_EQ(rec.Find(QStringLiteral("1. "))->x, 48);
  EXPECT_EQ(rec.Find(QStringLiteral("Evaluate "))->x, 76);
  EXPECT_EQ(rec.Find(QStringLiteral("12 + 3"))->x, 126);

  // The answer line ends at 550 whatever the marks label; a one-line sum's stands 4 below it.
  const QString answer1 = QStringLiteral("Ans: ") + Dots(31) + QStringLiteral("  [2]");
  const QString answer2 = QStringLiteral("Ans: ") + Dots(31) + QStringLiteral("  ");
  ASSERT_NE(rec.Find(answer1), nullptr);
  EXPECT_EQ(rec.Find(answer1)->x, EndsAt(550, answer1));
  EXPECT_EQ(rec.Find(answer1)->y, 148);
  const auto rules = rec.StringsContaining(QString(125, QLatin1Char('-')));
  ASSERT_EQ(rules.size(), 3u);  // the header's and one under each sum
  EXPECT_EQ(rules[1].y, 156);
  EXPECT_EQ(rec.Find(QStringLiteral("2. "))->y, 172);
  EXPECT_EQ(rec.Find(answer2)->x, EndsAt(550, answer2));
  EXPECT_EQ(rec.Find(answer2)->y, 176);

  const Call* footer = rec.FindContaining(QStringLiteral("Riridezodavavi: "));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->x, 48);
  EXPECT_EQ(footer->y, 792 - 36);
  EXPECT_EQ(footer->size, 8);
}

TEST_F(PrintTest, ASumThatFitsExactlyStaysAndOnePixelLessBreaksThePage) {
  for (int i = 0; i < 3; ++i) AddInteger();
  // Rows are 28 apart from 144: sum 3 at 200 fits when H - 200 - 22 + 18 >= 55.
  {
    RecordingGraphics rec(612, 259);
    PrintPages(rec, Job(612, 259));
    EXPECT_EQ(rec.Pages(), 1);
    EXPECT_EQ(rec.Find(QStringLiteral("3. "))->y, 200);
  }
  RecordingGraphics rec(612, 258);
  PrintPages(rec, Job(612, 258));
  ASSERT_EQ(rec.Pages(), 2);
  const Call* third = rec.Find(QStringLiteral("3. "));
  EXPECT_EQ(third->page, 1);
  EXPECT_EQ(third->y, 60);
  // The continuation header and the footer of both pages.
  const auto page2 = On(rec, 1);
  const Call* title = Label(page2, QStringLiteral("Worksheet 1"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y, 36);
  EXPECT_EQ(title->wrap, 612 - 52);
  const Call* label = Label(page2, QStringLiteral("Page 2"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, EndsAt(547, QStringLiteral("Page 2")));
  EXPECT_EQ(label->y, 36);
  const Call* rule = Label(page2, QString(125, QLatin1Char('-')));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->y, 44);
  const auto footers = rec.StringsContaining(QStringLiteral("Riridezodavavi: "));
  ASSERT_EQ(footers.size(), 2u);
  EXPECT_EQ(footers[0].page, 0);
  EXPECT_EQ(footers[1].page, 1);
  EXPECT_EQ(footers[0].y, 258 - 36);
  EXPECT_EQ(footers[0].text, footers[1].text);
}

TEST_F(PrintTest, ASumTallerThanAPageStandsAloneOnAFreshPage) {
  for (int i = 0; i < 3; ++i) {
    const int k = AddInteger();
    Module1::QHeight2[k] = 24 * 100;  // a working space far taller than the page
  }
  RecordingGraphics rec(612, 792);
  PrintPages(rec, Job());
  // The first page keeps its header; then every sum alone on its own page.
  ASSERT_EQ(rec.Pages(), 4);
  for (int k = 1; k <= 3; ++k) {
    const Call* number = rec.Find(platform::Str(k) + QStringLiteral(". "));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->page, k);
    EXPECT_EQ(number->y, 60);
  }
}

TEST_F(PrintTest, TwoNarrowSumsShareARowWhateverThePreviewLeft) {
  const struct {
    double w1, w2;
    double x2, y2;  // where sum 2's number stands
    double x3, y3;  // ... and sum 3's (width 100)
  } cases[] = {
      // both narrow: side by side; sum 3 begins the next row 16 + 22 - 18 below
      {164, 164, 302, 144, 48, 164},
      // the left one too wide: sum 2 begins a new row 22 - 2 below, and sum 3 joins it
      {165, 164, 48, 164, 302, 164},
      // the right one too wide: a row of its own, and so is sum 3's
      {164, 165, 48, 164, 48, 184},
  };
  for (const auto& c : cases) {
    SetUp();
    Module1::QHFactor.fill(0);  // the preview's factors are not read
    AddIndices(c.w1);
    AddIndices(c.w2);
    AddIndices(100);
    RecordingGraphics rec(612, 792);
    PrintPages(rec, Job(612, 792, false));
    SCOPED_TRACE(c.w1 + c.w2);
    const Call* second = rec.Find(QStringLiteral("2. "));
    EXPECT_EQ(second->x, c.x2);
    EXPECT_EQ(second->y, c.y2);
    const Call* third = rec.Find(QStringLiteral("3. "));
    EXPECT_EQ(third->x, c.x3);
    EXPECT_EQ(third->y, c.y3);
    EXPECT_TRUE(rec.StringsContaining(QStringLiteral("Ans:")).empty());
    EXPECT_EQ(rec.StringsContaining(QString(125, QLatin1Char('-'))).size(), 1u);
  }
}

TEST_F(PrintTest, SimultaneousEquationsSetTheirRowInEitherColumn) {
  const struct { int left, right; } pairs[] = {{6, 8}, {8, 6}, {6, 6}};
  for (const auto& p : pairs) {
    SetUp();
    for (int code : {p.left, p.right}) {
      const int i = code == 6 ? AddSum(6) : AddIndices(100);
      if (code == 6) {
        Module1::Q[i] = QStringLiteral("x + y = 5");
        Module1::Q1[i] = QStringLiteral("x \u2013 y = 1");
      }
    }
    AddIndices(100);
    RecordingGraphics rec(612, 792);
    PrintPages(rec, Job(612, 792, false));
    SCOPED_TRACE(p.left * 10 + p.right);
    EXPECT_EQ(rec.Find(QStringLiteral("2. "))->x, 302);
    // The two-line sum's height 34 sets the row: 16 + 34 - 18 below.
    EXPECT_EQ(rec.Find(QStringLiteral("3. "))->y, 176);
  }
}

TEST_F(PrintTest, APageRangePrintsItsPagesAndNothingElse) {
  for (int i = 0; i < 3; ++i) AddInteger();  // two question pages at H 258, answer key on page 3
  {
    // Page 2 alone: no page before it reaches the surface, and its rule is the short one.
    render::PrintJob job = Job(612, 258, true, true);
    job.firstPage = job.lastPage = 2;
    RecordingGraphics rec(612, 258);
    EXPECT_EQ(PrintPages(rec, job), 1);
    EXPECT_EQ(rec.Pages(), 1);
    EXPECT_TRUE(rec.Ops(QStringLiteral("ClearRect")).empty());
    EXPECT_NE(rec.Find(QStringLiteral("Page 2")), nullptr);
    EXPECT_NE(rec.Find(QString(124, QLatin1Char('-'))), nullptr);
    EXPECT_NE(rec.Find(QStringLiteral("3. ")), nullptr);
    EXPECT_EQ(rec.Find(QStringLiteral("1. ")), nullptr);
    EXPECT_EQ(rec.Find(QStringLiteral("Hillside School")), nullptr);
    EXPECT_EQ(rec.FindContaining(QStringLiteral(" - Answers")), nullptr);
  }
  {
    // Page 3 alone: the answer key's first page, numbered as in the full printout.
    render::PrintJob job = Job(612, 258, true, true);
    job.firstPage = job.lastPage = 3;
    RecordingGraphics rec(612, 258);
    EXPECT_EQ(PrintPages(rec, job), 1);
    EXPECT_NE(rec.Find(QStringLiteral("Worksheet 1 - Answers")), nullptr);
    EXPECT_NE(rec.Find(QStringLiteral("Page 3")), nullptr);
    EXPECT_EQ(rec.FindContaining(QStringLiteral("Evaluate")), nullptr);
  }
  {
    // Page 1 alone: its sums and header, no answer key.
    render::PrintJob job = Job(612, 258, true, true);
    job.firstPage = job.lastPage = 1;
    RecordingGraphics rec(612, 258);
    EXPECT_EQ(PrintPages(rec, job), 1);
    EXPECT_NE(rec.Find(QStringLiteral("Hillside School")), nullptr);
    EXPECT_EQ(rec.Find(QStringLiteral("3. ")), nullptr);
    EXPECT_EQ(rec.FindContaining(QStringLiteral(" - Answers")), nullptr);
  }
  {
    // A range beyond the last page prints nothing at all.
    render::PrintJob job = Job(612, 258, true, true);
    job.firstPage = 5;
    job.lastPage = 6;
    RecordingGraphics rec(612, 258);
    EXPECT_EQ(PrintPages(rec, job), 0);
    EXPECT_TRUE(rec.calls.empty());
  }
}

TEST_F(PrintTest, EveryCopyStartsOnAFreshPageNumberedFromOne) {
  AddInteger();
  AddInteger();
  render::PrintJob job = Job(612, 792, true, true);
  job.copies = 2;
  RecordingGraphics rec(612, 792);
  EXPECT_EQ(PrintPages(rec, job), 4);
  EXPECT_EQ(rec.Ops(QStringLiteral("NextPage")).size(), 3u);
  const auto schools = rec.StringsContaining(QStringLiteral("Hillside School"));
  ASSERT_EQ(schools.size(), 2u);
  EXPECT_EQ(schools[1].page, 2);
  EXPECT_EQ(rec.StringsContaining(QStringLiteral("Page 2")).size(), 2u);
  const auto footers = rec.StringsContaining(QStringLiteral("Riridezodavavi: "));
  ASSERT_EQ(footers.size(), 4u);
  for (const Call& f : footers) EXPECT_EQ(f.text, footers[0].text);

  job.copies = 0;
  RecordingGraphics none(612, 792);
  EXPECT_EQ(PrintPages(none, job), 0);
  EXPECT_TRUE(none.calls.empty());
}

}  // namespace
}  // namespace print_test

namespace print_test {
namespace {

TEST_F(PrintTest, AWordProblemsRowFollowsItsTextAtTheWrapItIsPrintedWith) {
  const QString q = QStringLiteral(
      "A rectangular garden is 12 m long and 8 m wide. A path 1 m wide runs all the way round "
      "the outside of the garden. Find the area of the path in m^2.");
  const QString shown = q.left(q.size() - 3) + QStringLiteral("  .");
  for (bool answerSpaces : {true, false}) {
    SetUp();
    Module1::ColPosition = 254;  // whatever the preview or an earlier print left
    const int i = AddSum(22);
    Module1::Q[i] = q;
    Module1::QHeight1[i] = 22;  // a stored height that does not match the printed text
    AddInteger();
    platform::RecordingGraphics rec(612, 792);
    render::PrintPages(rec, Job(612, 792, answerSpaces));
    const int h = platform::ToInt(Height(shown, 612 - 113)) + 16;
    ASSERT_GT(h, 40);  // more than one line
    const Call* text = rec.Find(shown);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->wrap, 612 - 113);
    if (answerSpaces) {
      // Its answer line stands 6 lower than a one-line sum's, below the whole text.
      const QString answer = QStringLiteral("Ans: ") + Dots(60) + QStringLiteral("  ");
      EXPECT_EQ(rec.Find(answer)->y, 144 + h - 18 + 6);
      EXPECT_EQ(rec.Find(QStringLiteral("2. "))->y, 144 + h - 18 + 6 + 24);
    } else {
      // Too wide for a partner: the next sum's row follows the text (6 up after a word problem).
      EXPECT_EQ(rec.Find(QStringLiteral("2. "))->y, 144 - 6 + h - 2);
    }
  }
}

TEST_F(PrintTest, ALoneLeftSumKeepsRoomForItsOwnRow) {
  // Sum 1 (too wide for a partner) leaves its row open at 144; sum 2 then needs its own room
  // and that row's: H - 144 - 22 + 18 >= 22 + 55.
  for (int height : {225, 224}) {
    SetUp();
    AddIndices(200);
    AddIndices(200);
    platform::RecordingGraphics rec(612, height);
    render::PrintPages(rec, Job(612, height, false));
    const Call* second = rec.Find(QStringLiteral("2. "));
    EXPECT_EQ(second->page, height == 225 ? 0 : 1) << height;
    EXPECT_EQ(second->y, height == 225 ? 164 : 60) << height;
  }
}

}  // namespace
}  // namespace print_test
