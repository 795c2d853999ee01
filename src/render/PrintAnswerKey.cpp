#include "render/PrintAnswerKey.h"

#include "model/Module1.h"
#include "render/AnswerDraw.h"
#include "render/HeaderText.h"
#include "render/SumLayout.h"

namespace render {

using namespace Module1;

namespace {

constexpr int kColumnX[] = {0, 48, 214, 380};  // number labels of columns 1 ... 3
// How far right of its left edge an answer's ink may reach: two blanks of Times 12 short of the
// next column's number, so that the two never read as one; in the third column, to where the
// question pages' answer lines end.
constexpr double kNumberGap = 6;
constexpr double AnswerRoom(int column) {
  const double end = column < 3 ? kColumnX[column + 1] - kNumberGap : kAnswerRight;
  return end - (kColumnX[column] + kAnswerIndent);
}

// The title and " - Answers", the title cut so that both end short of the page label.
QString Title(platform::Graphics& g, const PrintJob& job, int page) {
  const QString answers = QStringLiteral(" - Answers");
  const double room = RoomBefore(48, PageLabelX(g, page)) - g.StringWidth(answers);
  return FitText(g, job.header.WSTitle, room) + answers;
}

}  // namespace

void PrintAnswerKey(PageFlow& flow, const PrintJob& job) {
  if (!flow.Advance()) return;
  {
    platform::Graphics& g = flow.g();
    SetTimes12(g);
    PutFitted(g, job.header.NameSp, 48, 36, RoomBefore(48, 300));
    PutFitted(g, job.header.ClassSp, 300, 36, RoomToMargin(300));
    g.DrawString(Title(g, job, flow.Page()), 48, 52, job.W - 52);
    DrawPageLabel(g, flow.Page(), 52);
    g.DrawString(Hyphens(125), 48, 60);
  }
  Count = 0;
  int column = 0;
  int y = 76;
  bool freshPage = false;  // a continuation page without a row yet
  const int n = std::min(N, kMaxSums);
  while (Count < n) {
    // A row is never split: y moves only after a row's third answer. A continuation page always
    // takes at least one row, so a very short page cannot end page after page.
    if (job.H - y - 30 < 25 && !freshPage) {
      DrawFooter(flow.g(), job);
      if (!flow.Advance()) return;
      platform::Graphics& g = flow.g();
      SetTimes12(g);
      g.DrawString(Title(g, job, flow.Page()), 48, 36, job.W - 52);
      DrawPageLabel(g, flow.Page(), 36);
      g.DrawString(Hyphens(124), 48, 44);
      y = 60;
      freshPage = true;
      continue;
    }
    ++Count;
    column = column % 3 + 1;
    DrawAnswer(flow.g(), Count, kColumnX[column], y, true, AnswerRoom(column));
    if (column == 3) {
      // Fractions stand a numerator over a denominator and need a deeper row.
      bool stacked = false;
      for (int k = Count - 2; k <= Count; ++k)
        stacked = stacked || Topic[k] == 10 || Topic[k] == 11;
      y += stacked ? 22 : 16;
      freshPage = false;
    }
  }
  if (n > 0) DrawFooter(flow.g(), job);
}

}  // namespace render
