#include "render/PrintQuestions.h"

#include <array>
#include <optional>

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "render/HeaderText.h"
#include "render/PrintSum.h"
#include "render/SumLayout.h"

namespace render {

using namespace Module1;

namespace {

constexpr int kTop = 36;           // baseline of every page's top line
constexpr int kFirstRow = 144;     // first sum's baseline under the full header
constexpr int kLaterRow = 60;      // ... under a continuation header
constexpr int kReserve = 55;       // room kept free at the foot of a page
constexpr int kColumnLimit = 290;  // a sum shares a row when its width + 126 stays within this

// Draws the first page's header; returns how far the instructions' further lines push the sums
// down.
int FirstPageHeader(platform::Graphics& g, const PrintJob& job) {
  const PrintHeader& h = job.header;
  g.Bold = false;
  g.Italic = false;
  g.Underline = false;
  g.ForeColor = Qt::black;
  SetTimes12(g);
  const bool maximumShown = job.answerSpaces && job.totalMarks > 0;
  const QString marks =
      QStringLiteral("Maximum ") + platform::CStr(job.totalMarks) + QStringLiteral(" Marks");
  const int marksX = Px(544 - g.StringWidth(marks));
  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 12;
  PutFitted(g, h.School, 48, kTop, RoomToMargin(48));
  // A long title stops short of the maximum line beside it.
  PutFitted(g, h.WSTitle, 48, kTop + 20, maximumShown ? RoomBefore(48, marksX) : RoomToMargin(48));
  SetTimes12(g);
  if (maximumShown) g.DrawString(marks, marksX, kTop + 20);
  PutFitted(g, h.NameSp, 48, kTop + 52, RoomBefore(48, 300));
  PutFitted(g, h.ClassSp, 300, kTop + 52, RoomBefore(300, 430));
  PutFitted(g, h.DateSp, 430, kTop + 52, RoomToMargin(430));
  g.DrawString(Hyphens(125), 48, kTop + 68);
  const int wrap = InstructionWrap(job.W);
  if (job.instructionLine.isEmpty()) return 0;
  g.DrawString(job.instructionLine, 48, kTop + 80, wrap);
  return InstructionDrop(g, job.instructionLine, wrap);
}

// The running state of one copy's question pages.
struct Pages {
  PageFlow& flow;
  const PrintJob& job;
  int y = kFirstRow;
  int reserve = kReserve;
  bool freshPage = false;  // a continuation page on which no sum is drawn yet

  platform::Graphics& g() { return flow.g(); }

  // Ends the page: the footer stamp, then the next page with its continuation header. False when
  // the page was the range's last.
  bool EndPage() {
    DrawFooter(g(), job);
    const int ended = flow.Page();
    if (!flow.Advance()) return false;
    platform::Graphics& s = g();
    SetTimes12(s);
    // The title ends short of the page label; cut to its room it takes one line.
    const QString title =
        FitText(s, job.header.WSTitle, RoomBefore(48, PageLabelX(s, flow.Page())));
    if (!title.isEmpty()) s.DrawString(title, 48, kTop, job.W - 52);
    DrawPageLabel(s, flow.Page(), kTop);
    // The rule is one hyphen shorter on a page that follows a page before the range.
    s.DrawString(Hyphens(flow.InRange(ended) ? 125 : 124), 48, kTop + 8);
    y = kLaterRow;
    ColNum = job.answerSpaces ? 0 : 1;
    freshPage = true;
    return true;
  }
};

}  // namespace

void PrintQuestionPages(PageFlow& flow, const PrintJob& job) {
  Count = 0;
  Pages pages{flow, job};
  pages.y += FirstPageHeader(pages.g(), job);
  ColNum = job.answerSpaces ? 0 : 1;
  const int n = std::min(N, kMaxSums);
  if (n <= 0) return;

  int prevHeight = 0;  // the printed row height of the sum drawn last
  // Each sum's width decides its own row and its neighbours': measured once.
  std::array<std::optional<int>, kSlots> widths;
  const auto width = [&widths](platform::Graphics& g, int j) {
    if (j < 0 || j >= kSlots) return 0;
    if (!widths[j]) widths[j] = PrintSumWidth(g, j);
    return *widths[j];
  };

  while (true) {
    const int i = Count + 1;
    const int& y = pages.y;
    const bool fits = job.H - y - QHeight1[i] - QHeight2[i] * DisplaySp + 18 >= pages.reserve;
    // A sum too tall for any page is drawn alone on a fresh page instead of ending page after
    // page.
    if (!fits && !pages.freshPage) {
      if (!pages.EndPage()) return;
      continue;
    }
    pages.freshPage = false;
    Count = i;
    platform::Graphics& g = pages.g();
    SetTimes12(g);
    const int code = Topic[i];
    const int wThis = width(g, i);
    const int wPrev = width(g, i - 1);
    const int wNext = width(g, i + 1);

    // Column decision: two narrow sums share a row.
    ColPosition = kRightColumn;
    if (ColNum == 2 && wPrev + 126 <= kColumnLimit && wThis + 126 + kRightColumn <= 544) {
      // sum i goes beside its left partner
    } else if (ColNum == 2) {
      // The open row closes with its left sum alone, whose height sets it.
      ColPosition = 0;
      ColNum = 1;
      pages.y = pages.y + prevHeight - 18 + 16;
    } else {
      ColPosition = 0;
    }
    const int x0 = ColPosition;
    // Measured at the wrap width of the column the sum is printed in.
    const int height = PrintRowHeight(g, i, x0, job.W);

    if (code > 0) {
      PrintSum(g, i, x0, pages.y, job.W);
      if (ColNum == 2) {
        // The right sum's height sets the row, unless its partner is a simultaneous-equations
        // sum, whose two lines set it; two such sums side by side advance by one of them.
        ColNum = 1;
        const int rowHeight = (code != 6 && Topic[i - 1] == 6) ? prevHeight : height;
        pages.y = pages.y + 16 + rowHeight - 18;
      } else if (ColNum == 1) {
        ColNum = 2;
      } else {
        pages.y =
            pages.y + height + QHeight2[i] * DisplaySp - 18 + (code == 6 || code >= 19 ? 6 : 0);
        SetTimes12(g);
        const QString answer = PrintAnswerText(code) + MarksIndi[i];
        g.DrawString(answer, Px(550 - g.StringWidth(answer)), pages.y);
      }
    }
    if (job.answerSpaces) {
      pages.y += 8;
      g.DrawString(Hyphens(125), 48, pages.y);
      pages.y += 16;
    } else {
      // A left sum that can take no partner needs its own row's room on this page as well.
      const bool alone = ColNum == 2 && (wThis + 126 > kColumnLimit || wNext + 126 > kColumnLimit);
      pages.reserve = alone ? height + kReserve - (code >= 19 ? 12 : 0) : kReserve;
    }
    prevHeight = height;
    if (Count >= n) {
      DrawFooter(g, job);
      return;
    }
    if (!job.answerSpaces && code >= 19) pages.y -= 6;
  }
}

}  // namespace render
