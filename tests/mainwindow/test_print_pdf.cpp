// The whole print run into a real PDF through a desktop that answers the print dialog, read back
// with poppler's pdftotext and pdfinfo.

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "mainwindow/PrintWorksheet.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "render/test_print_fixture.h"

namespace print_test {
namespace {

// Confirms (or cancels) the print dialog as a user would: output to a PDF file, with the copies,
// page range and paper chosen in the dialog.
class PdfDesktop : public platform::ScriptedDesktop {
 public:
  QString file;
  bool accept = true;
  int copies = 1;
  int from = 0, to = 0;  // 0: all pages
  QPageSize::PageSizeId paper = QPageSize::Letter;

  // The call is logged before the answer is looked at, so a cancelled dialog still shows in the
  // list. A cancel leaves the printer untouched. The base class's queued answers play no part
  // here; accept alone decides.
  bool PrintDialog(QPrinter& printer) override {
    dialogs << QStringLiteral("print");
    if (!accept) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(paper));
    printer.setCopyCount(copies);
    if (from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(from, to);
    }
    return true;
  }
};

// Waits at most 30 seconds and returns standard output only. A tool that cannot start gives an
// empty string, so the caller's checks fail on missing text rather than here.
QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page, in reading order.
QStringList PageTexts(const QString& pdf) {
  // Each page ends with a form feed, so two pages "A\fB\f" split into three pieces, the last one
  // empty. Just that one piece is dropped below, which keeps a blank final page in the count.
  QStringList pages =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
          .split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Without a "Pages:" line the capture is empty and the result is 0.
int PageCount(const QString& pdf) {
  const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
  return re.match(RunTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// Positions are in points from the page's top left corner, with y growing downwards; page counts
// from 0.
struct Word {
  QString text;
  double x, y;
  int page;
};
// Every word with its box's top left corner, from pdftotext -bbox.
std::vector<Word> Words(const QString& pdf) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::vector<Word> out;
  int page = -1;
  // One pattern matches both page tags and words, so the matches come in document order and each
  // word takes the number of the page tag last passed. That is why page starts at -1: the first
  // tag makes it 0.
  const QRegularExpression re(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble(), page});
  }
  return out;
}

// Returns the first match in document order, or nullptr. The pointer leads into the caller's
// vector, which must outlive it and stay unchanged.
const Word* FindWord(const std::vector<Word>& words, const QString& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// Adds a PDF desktop to the print fixture's model. Tests set the desktop's fields first, then call
// Print, then read the file back with the helpers above.
class PrintPdfTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    desktop.file = dir.filePath(QStringLiteral("worksheet.pdf"));
  }
  // n integer sums whose answers are "R1", "R2", ... so that the key shows which is which.
  static void AddSums(int n) {
    for (int k = 0; k < n; ++k) {
      // The answer is named after the index AddInteger returns, not after k, so "R4" belongs to
      // the sum stored at index 4.
      const int i = AddInteger(QStringLiteral("12 + ") + platform::Str(k), 2);
      Module1::Ans1[i] = QStringLiteral("R") + platform::Str(i);
    }
  }
  // The desktop is installed for this one call. The result is false for a cancelled dialog and
  // true for a confirmed one, even when the job then could not be started.
  bool Print(bool answerKey = true) {
    platform::ScopedDesktop scoped(&desktop);
    render::PrintRequest request;
    request.answerKey = answerKey;
    return PrintWorksheet(request);
  }
  QTemporaryDir dir;
  PdfDesktop desktop;
};

QRegularExpression FooterPattern() {
  // The date is written in the system's short format and escaped, because a dot in it would
  // otherwise match any character. The stamp after it is a capital letter and one to three digits,
  // such as "Q7" or "B512".
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  return QRegularExpression(QStringLiteral("Riridezodavavi: ") + QRegularExpression::escape(date) +
                            QStringLiteral(" [A-Z]\\d{1,3}"));
}

TEST_F(PrintPdfTest, PrintsNumberedQuestionPagesThenTheAnswerKeyWithOneStamp) {
  AddSums(40);
  // Set to a nonzero value so that the reset to 0 by a confirmed run can be seen.
  Module1::UndMenuActive = 3;
  ASSERT_TRUE(Print());
  EXPECT_EQ(Module1::UndMenuActive, 0);  // Undo has nothing left to undo
  EXPECT_EQ(desktop.dialogs, QStringList{QStringLiteral("print")});

  // The same job on a recording surface tells how many pages the layout makes.
  render::PrintJob job = Job(612, 792, true, true);
  // 612 by 792 points is Letter, the desktop's default paper; with another size the two page
  // counts could differ.
  platform::RecordingGraphics rec(612, 792);
  const int expectedPages = render::PrintPages(rec, job);
  // The key for 40 sums needs 14 rows in three columns and fits on one page, so three pages mean
  // that the questions themselves run over a page break.
  ASSERT_GE(expectedPages, 3);

  const QStringList pages = PageTexts(desktop.file);
  EXPECT_EQ(PageCount(desktop.file), expectedPages);
  ASSERT_EQ(pages.size(), expectedPages);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Answer every question. (Total: 40 Sums)")));
  // 40 sums of 2 marks each make 80.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Maximum 80 Marks")));
  // Starts at the second page, since the first carries the worksheet's header; index 1 must read
  // "Page 2".
  for (int p = 1; p < pages.size(); ++p)
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Page ") + platform::Str(p + 1))) << p + 1;
  const QRegularExpression footer = FooterPattern();
  // The stamp is read off the first page and then looked for on all of them, so a stamp drawn
  // separately for each page would fail.
  const QString stamp = footer.match(pages[0]).captured(0);
  ASSERT_FALSE(stamp.isEmpty()) << pages[0].toStdString();
  for (const QString& page : pages) EXPECT_TRUE(page.contains(stamp));
  EXPECT_TRUE(pages.last().contains(QStringLiteral("Worksheet 1 - Answers")));

  // The key: three columns 166 apart, rows 16 apart.
  const auto words = Words(desktop.file);
  // R1 to R3 fill the first row, at x = 76, 242 and 408; R4 opens the second row, back at 76 and
  // 16 lower.
  const Word* r1 = FindWord(words, QStringLiteral("R1"));
  const Word* r2 = FindWord(words, QStringLiteral("R2"));
  const Word* r3 = FindWord(words, QStringLiteral("R3"));
  const Word* r4 = FindWord(words, QStringLiteral("R4"));
  ASSERT_TRUE(r1 && r2 && r3 && r4);
  EXPECT_NEAR(r1->x, 76, 0.5);
  EXPECT_NEAR(r2->x - r1->x, 166, 0.5);
  EXPECT_NEAR(r3->x - r1->x, 332, 0.5);
  EXPECT_NEAR(r2->y, r1->y, 0.5);
  EXPECT_NEAR(r4->y - r1->y, 16, 0.5);
  EXPECT_NEAR(r4->x, r1->x, 0.5);
}

TEST_F(PrintPdfTest, APageRangePrintsOnlyItsPages) {
  AddSums(40);
  render::PrintJob job = Job(612, 792, true, true);
  platform::RecordingGraphics rec(612, 792);
  const int all = render::PrintPages(rec, job);
  // A middle page, the header page alone, everything after the first page, and the last page
  // alone, which is the answer key.
  const struct { int from, to; } ranges[] = {{2, 2}, {1, 1}, {2, all}, {all, all}};
  for (const auto& r : ranges) {
    desktop.from = r.from;
    desktop.to = r.to;
    // Removes the previous range's output, so a run that wrote nothing cannot pass on an old file.
    QFile::remove(desktop.file);
    ASSERT_TRUE(Print());
    const QStringList pages = PageTexts(desktop.file);
    // Both ends in one number: the range 2 to 2 is traced as 202.
    SCOPED_TRACE(r.from * 100 + r.to);
    ASSERT_EQ(pages.size(), r.to - r.from + 1);
    for (int p = r.from; p <= r.to; ++p) {
      // The file's first page is page r.from of the worksheet, so page 2 of the range 2 to 2 is at
      // index 0. Its label still says "Page 2": numbering does not restart with the range.
      const QString& text = pages[p - r.from];
      if (p == 1) {
        EXPECT_TRUE(text.contains(QStringLiteral("Hillside School")));
      } else {
        EXPECT_TRUE(text.contains(QStringLiteral("Page ") + platform::Str(p)));
        EXPECT_FALSE(text.contains(QStringLiteral("Hillside School")));
      }
    }
  }
}

TEST_F(PrintPdfTest, CopiesAreDrawnOnceEachWithTheSameStamp) {
  AddSums(3);
  desktop.copies = 2;
  ASSERT_TRUE(Print());
  const QStringList pages = PageTexts(desktop.file);
  ASSERT_EQ(pages.size(), 4);  // question page and answer page, twice
  // The copies come collated: index 2 is the header page of the second copy, index 3 its answer
  // page.
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Hillside School")));
  EXPECT_TRUE(pages[3].contains(QStringLiteral("Page 2")));
  const QString stamp = FooterPattern().match(pages[0]).captured(0);
  ASSERT_FALSE(stamp.isEmpty());
  for (const QString& page : pages) EXPECT_TRUE(page.contains(stamp));
}

TEST_F(PrintPdfTest, TheFooterStampIsDrawnAnewForEveryRun) {
  AddSums(1);
  // Each run takes a letter code and then a number: 81 is Q, with 7, and 66 is B, with 512. The
  // order matters, and nothing remaining at the end shows that two runs used exactly two pairs.
  platform::ScriptedRandom draws(
      {platform::Draw::Range(65, 90, 81), platform::Draw::Range(1, 999, 7),
       platform::Draw::Range(65, 90, 66), platform::Draw::Range(1, 999, 512)});
  platform::ScopedRandomSource scoped(&draws);
  ASSERT_TRUE(Print(false));
  // Read before the second run, which writes to the same file.
  const QStringList first = PageTexts(desktop.file);
  ASSERT_TRUE(Print(false));
  const QStringList second = PageTexts(desktop.file);
  ASSERT_EQ(first.size(), 1);
  EXPECT_TRUE(first[0].contains(QStringLiteral(" Q7")));
  EXPECT_TRUE(second[0].contains(QStringLiteral(" B512")));
  EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(PrintPdfTest, ThePaperIsTheOneChosenInTheDialogOrThePageSetup) {
  AddSums(2);
  desktop.paper = QPageSize::A5;
  ASSERT_TRUE(Print(false));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {desktop.file}).contains(QStringLiteral("(A5)")));
  // The footer stands 36 above the foot of the page the dialog chose (A5: 595 high).
  const std::vector<Word> words = Words(desktop.file);  // held: stampWord points into it
  const Word* stampWord = FindWord(words, QStringLiteral("Riridezodavavi:"));
  ASSERT_NE(stampWord, nullptr);
  // The footer's line is at 595 - 36 = 559. The word's box is measured at its top, about 8 higher,
  // so 551 is expected, give or take 3 for the font.
  EXPECT_NEAR(stampWord->y, 595 - 36 - 8, 3);
  EXPECT_NEAR(stampWord->x, 48, 0.5);

  // A stored page setup reaches the dialog's printer.
  struct Keep : PdfDesktop {
    QSizeF seen;
    bool PrintDialog(QPrinter& printer) override {
      seen = printer.pageLayout().fullRect(QPageLayout::Point).size();
      return false;
    }
  } keep;
  // Landscape turns A4's 595 by 842 into 842 by 595. The full rectangle is compared, so the
  // margins of 36 do not reduce it.
  Module1::PageSetup = platform::PageSetupToString(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36)));
  platform::ScopedDesktop scoped(&keep);
  EXPECT_FALSE(PrintWorksheet(render::PrintRequest{}));
  EXPECT_NEAR(keep.seen.width(), 842, 1);
  EXPECT_NEAR(keep.seen.height(), 595, 1);
}

// One sum of every layout code, as the generators leave them.
void AddOneOfEveryCode() {
  using namespace Module1;
  // Returns the new sum's index, which the lines after each call use to fill that sum's fields.
  const auto add = [](int code) { return PrintTest::AddSum(code, 1); };
  int i = add(1);
  Q1[i] = QStringLiteral("(\u20133)   x 2"), sdist1[i] = QStringLiteral("(\u20133)"),
  QPow1[i] = "2";
  Ans1[i] = QStringLiteral("18");
  i = add(2);
  Q1[i] = QStringLiteral("3a   b  4c"), sdist1[i] = "3a", QPow1[i] = "2", tq1[i] = "3a   b";
  xsign1[i] = "x", Ans1[i] = QStringLiteral("12a   bc"), sd1[i] = "12a", APow1[i] = "2";
  i = add(3);
  Q[i] = QStringLiteral("(x + 2)   "), sdist1[i] = "(x + 2)", QIndx[1][i] = "2";
  Ans2[i] = QStringLiteral("x   + 4x + 4"), Asp[1][i] = "x", AnsIndx[1][i] = "2";
  i = add(4);
  Q[i] = QStringLiteral("x   + 5x + 6"), sdist1[i] = "x", V1[i] = "x";
  Ans1[i] = QStringLiteral("(x + 2)(x + 3)");
  i = add(5);
  // The leading blanks take the fraction Af1 over Af2: x/2 + 1 = 3 gives x = 4.
  Q[i] = QStringLiteral("     + 1 = 3"), V1[i] = "1", Af1[i] = "x", Af2[i] = "2", Ans1[i] = "4";
  i = add(6);
  Q[i] = QStringLiteral("x + y = 5"), Q1[i] = QStringLiteral("x \u2013 y = 1");
  Ans1[i] = "3", Ans2[i] = "2";
  i = add(7);
  Q[i] = QStringLiteral("x   \u2013 5x + 6 = 0"), dp1str[i] = "x", Ans1[i] = "2", Ans2[i] = "3";
  i = add(8);
  Q1[i] = QStringLiteral("a^3 x a^5"), A1d[i] = 60, Ans1[i] = QStringLiteral("a^8");
  i = add(9);
  Q[i] = QStringLiteral("2x + 1 ^ 7"), sd1[i] = "^", sd2[i] = "^", Ans1[i] = "3";
  i = add(10);
  // Q holds just the operator between two fractions: a/3 + a/6 = a/2, with the answer also split
  // into top and bottom.
  Q[i] = "+", Af1[i] = "a", Af2[i] = "3", Cf1[i] = "a", Cf2[i] = "6", Ans1[i] = " a ",
  Ans2[i] = "2";
  i = add(11);
  // Mixed numbers are written whole/top/bottom, and a leading slash means no whole part: 3 1/4 +
  // 5/6 = 4 1/12.
  Q1[i] = QStringLiteral("3/1/4 + /5/6"), Ans1[i] = QStringLiteral("4/1/12");
  i = add(12);
  Q1[i] = QStringLiteral("3.5 + 2.25"), Ans1[i] = QStringLiteral("5.75");
  i = add(13);
  Q[i] = QStringLiteral("0.04567"), Q1[i] = "2", Ans1[i] = QStringLiteral("0.046");
  i = add(14);
  Q[i] = QStringLiteral("3.2 x 10"), QPow1[i] = "4", sd1[i] = QStringLiteral(" in ordinary form.");
  Ans1[i] = QStringLiteral("32000");
  i = add(15);
  Q1[i] = QStringLiteral("125 \u00f7 5"), Ans1[i] = QStringLiteral("25");
  i = add(16);
  sd1[i] = QStringLiteral("Simplify "), Q1[i] = QStringLiteral("12 : 18"), Ans1[i] = "2 : 3";
  i = add(17);
  sd1[i] = QStringLiteral("Find "), Q1[i] = QStringLiteral("15% of 80"), Ans1[i] = "12";
  i = add(18);
  Q1[i] = QStringLiteral("Find each interior angle of a regular hexagon.");
  Ans1[i] = QStringLiteral("120\u00b0");
  i = add(24);
  Q[i] = QStringLiteral(
      "A cube has sides of 5 mm. Find its surface area in mm^2 and its volume in "
      "mm^3.");
  // This question is longer than the others and gets a height of its own.
  QHeight1[i] = 30;
  Ans1[i] = QStringLiteral("150 mm^2; 125 mm^3");
}

TEST_F(PrintPdfTest, EveryLayoutCodeGoesThroughTheWholeRun) {
  for (bool answerSpaces : {true, false}) {
    // Called again by hand to start each pass from a fresh model; otherwise the second pass would
    // hold 38 sums and the total of 19 would not be found.
    SetUp();
    AddOneOfEveryCode();
    platform::ScopedDesktop scoped(&desktop);
    render::PrintRequest request;
    request.answerSpaces = answerSpaces;
    ASSERT_TRUE(PrintWorksheet(request));
    const QString text = PageTexts(desktop.file).join(QLatin1Char('\n'));
    // The 19 sums are codes 1 to 18 and 24. "x = 2 or 3" joins the two answers of code 7, and "x =
    // 3; y = 2" those of code 6.
    for (const char* part : {"Factorise", "Expand", "Round off", "Express", "in ordinary form.",
                             "x = 2 or 3", "x = 3; y = 2", "(x + 2)(x + 3)", "0.046", "125 mm",
                             "(Total: 19 Sums)", "Worksheet 1 - Answers"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " " << answerSpaces;
    // The key is printed in both passes, so this also shows that its page does not use the "Ans:"
    // label.
    EXPECT_EQ(text.contains(QStringLiteral("Ans:")), answerSpaces);
  }
}

TEST_F(PrintPdfTest, ACancelledDialogChangesNothing) {
  AddSums(5);
  // A confirmed run sets this to 0, so a surviving 2 shows that the cancel returned before that
  // step.
  Module1::UndMenuActive = 2;
  Module1::Count = 0;
  desktop.accept = false;
  EXPECT_FALSE(Print());
  EXPECT_FALSE(QFile::exists(desktop.file));
  EXPECT_EQ(Module1::UndMenuActive, 2);
  EXPECT_EQ(Module1::Count, 0);
  EXPECT_EQ(desktop.dialogs, QStringList{QStringLiteral("print")});
}

TEST_F(PrintPdfTest, ARefusedJobIsReportedNotSilentlyDone) {
  AddSums(3);
  // An output file in a folder that does not exist: the printing system cannot start the job.
  desktop.file = dir.filePath(QStringLiteral("missing/folder/worksheet.pdf"));
  // True although nothing was printed: the result tells that the dialog was confirmed, and the
  // failure is reported through the message alone.
  EXPECT_TRUE(Print());
  EXPECT_FALSE(QFile::exists(desktop.file));
  EXPECT_EQ(desktop.messages, QStringList{QString::fromUtf8(kNotPrintedMessage)});

  // The desktop keeps its messages from run to run, so the first failure must be cleared before
  // the good run is checked for silence.
  desktop.messages.clear();
  desktop.file = dir.filePath(QStringLiteral("worksheet.pdf"));
  EXPECT_TRUE(Print());
  EXPECT_TRUE(QFile::exists(desktop.file));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
}  // namespace print_test
