// The answer key's pages: header, three answers to a row, row advances, page breaks and the
// continuation pages.

#include "render/PrintAnswerKey.h"
#include "render/PrintFlow.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

using platform::RecordingGraphics;

class AnswerKeyTest : public PrintTest {
 protected:
  // The answer key alone, after an empty page 1 standing for the question pages.
  void PrintKey(RecordingGraphics& rec, const render::PrintJob& job) {
    render::PageFlow flow(rec, job);
    flow.StartCopy();
    render::PrintAnswerKey(flow, job);
  }
  static int AddAnswer(int code = 1) {
    const int i = AddSum(code);
    Module1::Ans1[i] = QStringLiteral("A") + platform::Str(i);
    return i;
  }
};

TEST_F(AnswerKeyTest, FirstAnswerPageHasItsHeaderAndThreeAnswersToARow) {
  for (int k = 0; k < 4; ++k) AddAnswer();
  RecordingGraphics rec(612, 792);
  PrintKey(rec, Job());
  const auto page = On(rec, 1);
  const struct {
    QString text;
    double x, y;
  } expected[] = {
      {Module1::NameSp, 48, 36},
      {Module1::ClassSp, 300, 36},
      {QStringLiteral("Worksheet 1 - Answers"), 48, 52},
      {QStringLiteral("Page 2"), double(EndsAt(547, QStringLiteral("Page 2"))), 52},
      {QString(125, QLatin1Char('-')), 48, 60},
      {QStringLiteral("1. "), 48, 76},
      {QStringLiteral("A1"), 76, 76},
      {QStringLiteral("2. "), 214, 76},
      {QStringLiteral("A2"), 242, 76},
      {QStringLiteral("3. "), 380, 76},
      {QStringLiteral("A3"), 408, 76},
      {QStringLiteral("4. "), 48, 92},
      {QStringLiteral("A4"), 76, 92},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text.toStdString());
    const Call* c = Label(page, e.text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, e.x);
    EXPECT_EQ(c->y, e.y);
  }
  EXPECT_EQ(Label(page, QStringLiteral("Worksheet 1 - Answers"))->wrap, 612 - 52);
  const Call* footer = rec.FindContaining(QStringLiteral("Riridezodavavi: "));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->page, 1);
  EXPECT_EQ(footer->y, 792 - 36);
  EXPECT_EQ(footer->size, 8);
}

TEST_F(AnswerKeyTest, RowsWithFractionsAdvanceFurther) {
  const struct {
    int codes[3];
    double next;  // baseline of the row after
  } cases[] = {{{1, 1, 1}, 92}, {{1, 11, 1}, 98}, {{10, 1, 1}, 98}, {{1, 1, 10}, 98}};
  for (const auto& c : cases) {
    SetUp();
    for (int code : c.codes) AddAnswer(code);
    AddAnswer();
    RecordingGraphics rec(612, 792);
    PrintKey(rec, Job());
    EXPECT_EQ(rec.Find(QStringLiteral("4. "))->y, c.next) << c.codes[0] << c.codes[1] << c.codes[2];
  }
}

TEST_F(AnswerKeyTest, AWordProblemAnswerWiderThanItsColumnIsDrawnSmallerToStopBeforeTheNext) {
  const QString answers[] = {
      QStringLiteral("Durian $10.90, Mangosteen $0.30"),  // far too wide at 12
      QStringLiteral("Mother 50 yr, daughter 10 yr"),     // a little too wide
      QStringLiteral("(i) $4,262.50, (ii) 15.5% p.a."),   // fits
      QStringLiteral("150 mm^2; 125 mm^3"),
  };
  for (const QString& a : answers) Module1::Ans1[AddSum(19)] = a;
  RecordingGraphics rec(612, 792);
  PrintKey(rec, Job());
  const double room = 214 - 76;
  for (const QString& a : {answers[0], answers[1], answers[2]}) {
    SCOPED_TRACE(a.toStdString());
    const Call* c = rec.Find(a);
    ASSERT_NE(c, nullptr);
    const double atTwelve = Wd(a);
    platform::MeasureGraphics m;
    m.TextFont = c->font;
    m.TextSize = c->size;
    EXPECT_LE(m.StringWidth(a), room) << "it stops before the next column's number";
    if (atTwelve <= room) {
      EXPECT_EQ(c->size, 12);
    } else {
      // The largest size that fits.
      m.TextSize = c->size + 1;
      EXPECT_GT(m.StringWidth(a), room);
      EXPECT_GE(c->size, 8);
    }
  }
  EXPECT_LT(rec.Find(answers[0])->size, rec.Find(answers[1])->size);
  // An answer with raised digits keeps its sizes.
  EXPECT_EQ(rec.Find(QStringLiteral("150 mm"))->size, 12);
}

TEST_F(AnswerKeyTest, APageEndsBeforeARowBelowItsFootAndRowsAreNeverSplit) {
  for (int k = 0; k < 12; ++k) AddAnswer();
  // Rows at 76, 92, 108 fit H - 55 = 110; the row at 124 goes to the next page.
  RecordingGraphics rec(612, 165);
  PrintKey(rec, Job(612, 165));
  EXPECT_EQ(rec.Find(QStringLiteral("9. "))->page, 1);
  const Call* tenth = rec.Find(QStringLiteral("10. "));
  EXPECT_EQ(tenth->page, 2);
  EXPECT_EQ(tenth->y, 60);
  EXPECT_EQ(rec.Find(QStringLiteral("12. "))->page, 2);
  const auto page3 = On(rec, 2);
  EXPECT_EQ(Label(page3, QStringLiteral("Worksheet 1 - Answers"))->y, 36);
  EXPECT_EQ(Label(page3, QStringLiteral("Page 3"))->y, 36);
  EXPECT_EQ(Label(page3, QString(124, QLatin1Char('-')))->y, 44);
  EXPECT_EQ(rec.StringsContaining(QStringLiteral("Riridezodavavi: ")).size(), 2u);
}

TEST_F(AnswerKeyTest, AVeryShortPageStillTakesOneRowPerPage) {
  for (int k = 0; k < 9; ++k) AddAnswer();
  RecordingGraphics rec(612, 100);
  PrintKey(rec, Job(612, 100));
  // The first answer page has no room; every continuation page takes one row.
  EXPECT_EQ(rec.Find(QStringLiteral("1. "))->page, 2);
  EXPECT_EQ(rec.Find(QStringLiteral("4. "))->page, 3);
  EXPECT_EQ(rec.Find(QStringLiteral("9. "))->page, 4);
  EXPECT_EQ(rec.Pages(), 5);
}

}  // namespace
}  // namespace print_test
