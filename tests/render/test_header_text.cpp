// Header lines on screen and on paper: no header text runs into the text beside it or past the
// right margin (x 550); a text too long for its room is cut and ends in "…"; instructions that
// wrap push the sums down instead of running into them.

#include <algorithm>
#include <memory>

#include "RenderFixture.h"
#include "render/HeaderText.h"
#include "render/Preview.h"
#include "render/PrintJob.h"
#include "render/PrintRun.h"

namespace render_test {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");
const QString kLongTitle = QStringLiteral(
    "Revision of Fractions, Decimals, Percentages and Ratio for the Mid-Year "
    "Examination of Form Two");
const QString kLongInstructions = QStringLiteral(
    "Answer every question in the spaces provided and show all your working, since marks are "
    "given for the method as well as for the answer.");

// What a page shows on its header lines: the calls whose baselines lie at or above `lastY`.
std::vector<Call> HeaderCalls(const platform::RecordingGraphics& g, int page, double lastY) {
  std::vector<Call> out;
  for (const Call& c : g.Strings())
    if (c.page == page && c.y <= lastY) out.push_back(c);
  return out;
}

// Every fault of the header lines: texts on one baseline that overlap, or a text past x 550.
std::string Overlaps(const std::vector<Call>& calls) {
  std::string faults;
  for (const Call& a : calls) {
    if (a.x + a.w > 550.0001) faults += "\"" + a.text.toStdString() + "\" ends past the margin; ";
    for (const Call& b : calls)
      if (&a != &b && a.y == b.y && a.x < b.x && a.x + a.w > b.x)
        faults += "\"" + a.text.toStdString() + "\" runs into \"" + b.text.toStdString() + "\"; ";
  }
  return faults;
}

class HeaderText : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    for (int k = 0; k < 40; ++k) {
      const int i = AddSum(1, 5);
      Module1::Q1[i] = QStringLiteral("12 + ") + platform::Str(k);
    }
  }

  using Recording = std::unique_ptr<platform::RecordingGraphics>;

  static Recording Preview() {
    auto g = std::make_unique<platform::RecordingGraphics>();
    render::PreviewInput in;
    render::PreviewResult out;
    render::PaintPreview(*g, in, out);
    return g;
  }

  static Recording Printout() {
    render::PrintJob job = render::MakePrintJob(render::PrintHeader::FromModel(), true, true);
    auto g = std::make_unique<platform::RecordingGraphics>(job.W, job.H);
    render::PrintPages(*g, job);
    return g;
  }
};

TEST_F(HeaderText, NoHeaderTextRunsIntoAnotherOrPastTheMargin) {
  const struct {
    const char* name;
    QString title, name_, class_, date;
  } cases[] = {
      {"long title", kLongTitle, Module1::NameSp, Module1::ClassSp, Module1::DateSp},
      {"long title of one word", QString(90, u'W'), Module1::NameSp, Module1::ClassSp,
       Module1::DateSp},
      {"long name, class and date lines", Module1::WSTitle, "Name: " + QString(120, u'_'),
       "Class: " + QString(60, u'_'), "Date: " + QString(60, u'_')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::WSTitle = c.title;
    Module1::NameSp = c.name_;
    Module1::ClassSp = c.class_;
    Module1::DateSp = c.date;

    const Recording preview = Preview();
    ASSERT_NE(preview->Find("Maximum 200 Marks"), nullptr);
    EXPECT_EQ(Overlaps(HeaderCalls(*preview, 0, 48 + 52)), "") << "preview";

    const Recording printed = Printout();
    const platform::RecordingGraphics& paper = *printed;
    ASSERT_GE(paper.Pages(), 3);
    EXPECT_EQ(Overlaps(HeaderCalls(paper, 0, 88)), "") << "first page";
    EXPECT_EQ(Overlaps(HeaderCalls(paper, 1, 36)), "") << "continuation page";
    EXPECT_EQ(Overlaps(HeaderCalls(paper, paper.Pages() - 2, 52)), "") << "first answer page";
    EXPECT_EQ(Overlaps(HeaderCalls(paper, paper.Pages() - 1, 36)), "") << "later answer page";
  }
}

TEST_F(HeaderText, ALongTitleIsCutWithAnEllipsisAndKeepsItsAnswersMark) {
  Module1::WSTitle = kLongTitle;
  const Recording printed = Printout();
  const platform::RecordingGraphics& paper = *printed;
  // Every page shows the start of the title, cut, on one line.
  int titles = 0;
  for (const Call& c : paper.Strings()) {
    if (!c.text.startsWith(kLongTitle.left(20))) continue;
    ++titles;
    SCOPED_TRACE(c.text.toStdString());
    const bool answers = c.text.endsWith(" - Answers");
    const QString title = answers ? c.text.chopped(10) : c.text;
    EXPECT_TRUE(title.endsWith(kEllipsis));
    EXPECT_TRUE(kLongTitle.startsWith(title.chopped(1)));
    EXPECT_EQ(c.h, LineHeight()) << "one line";
  }
  EXPECT_EQ(titles, paper.Pages());
  // A short title is left whole.
  Module1::WSTitle = QStringLiteral("Worksheet 3");
  const Recording whole = Printout();
  EXPECT_NE(whole->Find("Worksheet 3 - Answers"), nullptr);
  EXPECT_EQ(whole->FindContaining(kEllipsis), nullptr);
}

TEST_F(HeaderText, WrappedInstructionsPushTheSumsDownOnScreenAndOnPaper) {
  Module1::Instructions = kLongInstructions;
  const struct {
    const char* name;
    Recording g;
    QString line;  // the instruction line as drawn
    double first;  // the first sum's baseline under a one-line instruction
  } surfaces[] = {
      {"preview", Preview(), render::InstructionLine(), 156},
      {"paper", Printout(), render::PrintInstructionLine(kLongInstructions, Module1::N), 144},
  };
  for (const auto& s : surfaces) {
    SCOPED_TRACE(s.name);
    const Call& line = One(*s.g, s.line);
    const int lines = int(line.h / LineHeight());
    ASSERT_GE(lines, 2);
    // Each line as wrapped ends within the margin.
    platform::MeasureGraphics m;
    render::SetTimes12(m);
    for (const QString& l : m.WrapText(line.text, line.wrap))
      EXPECT_LE(line.x + m.StringWidth(l), 550) << l.toStdString();
    // The sums start a line further down for each further line, clear of the last one.
    const Call& first = One(*s.g, "1. ");
    EXPECT_EQ(first.y, s.first + (lines - 1) * LineHeight());
    EXPECT_GE(first.y - (line.y + (lines - 1) * LineHeight()), 2 * LineHeight() - 1);
  }
}

TEST(FitText, CutsToTheLongestStartThatFits) {
  platform::MeasureGraphics g;
  render::SetTimes12(g);
  const QString text = QStringLiteral("Fractions and Decimals");
  const double full = g.StringWidth(text);
  const struct {
    const char* name;
    QString text;
    double room;
  } cases[] = {
      {"fits exactly", text, full},
      {"one pixel short", text, full - 1},
      {"half the room", text, full / 2},
      {"room for the ellipsis alone", text, g.StringWidth(kEllipsis)},
      {"no room", text, 2},
      {"a character outside the basic plane", QStringLiteral("Maths \U0001D465\U0001D465 test"),
       g.StringWidth(QStringLiteral("Maths \U0001D465")) + 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString fitted = render::FitText(g, c.text, c.room);
    EXPECT_LE(g.StringWidth(fitted), c.room);
    if (g.StringWidth(c.text) <= c.room) {
      EXPECT_EQ(fitted, c.text);
      continue;
    }
    if (fitted.isEmpty()) {
      EXPECT_GT(g.StringWidth(kEllipsis), c.room);
      continue;
    }
    ASSERT_TRUE(fitted.endsWith(kEllipsis));
    const QString start = fitted.chopped(1);
    EXPECT_TRUE(c.text.startsWith(start));
    EXPECT_FALSE(start.endsWith(u' '));
    EXPECT_FALSE(!start.isEmpty() && start.back().isHighSurrogate()) << "a split character";
    // One character more would not fit.
    qsizetype more = start.size() + 1;
    while (more < c.text.size() && (c.text[more - 1] == u' ' || c.text[more - 1].isHighSurrogate()))
      ++more;
    if (more <= c.text.size()) {
      EXPECT_GT(g.StringWidth(c.text.left(more).trimmed() + kEllipsis), c.room);
    }
  }
}

}  // namespace
}  // namespace render_test
