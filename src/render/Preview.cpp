#include "render/Preview.h"

#include <algorithm>
#include <optional>

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "render/DrawSum.h"
#include "render/HeaderText.h"
#include "render/Indices.h"
#include "render/PreviewLayout.h"
#include "render/SumLayout.h"

namespace render {

using platform::CStr;

namespace {

const QString kRule = QString(125, QLatin1Char('-'));

// The compact layout pairs two sums on a row when the left one ends by x 290 and the right one,
// 254 further on, by x 544: both at most 164 pixels wide.
constexpr int kLeftLimit = 290;
constexpr int kRightLimit = 544;

// The places of the name, class and date lines.
constexpr int kClassX = 300;
constexpr int kDateX = 430;

}  // namespace

MarksSummary SummarizeMarks() {
  MarksSummary s;
  const int n = std::clamp(Module1::N, 0, Module1::kMaxSums);
  for (int i = n; i >= 1; --i) {
    s.total += Module1::Marks[i];
    if (Module1::Marks[i] == 0) {
      ++s.unmarked;
      s.firstUnmarked = i;  // going downward, the last one kept is the lowest-numbered
    }
  }
  // A worksheet without any marks gets no note: only a partly marked one is worth a warning.
  if (s.total != 0 && s.unmarked == 1) {
    s.note = QStringLiteral("Note: No marks allocated to Question Number ") +
             CStr(s.firstUnmarked) + QStringLiteral(".");
  } else if (s.total != 0 && s.unmarked > 1) {
    s.note = QStringLiteral("Note: ") + CStr(s.unmarked) +
             QStringLiteral(" sums have no marks allocated, starting with No. ") +
             CStr(s.firstUnmarked) + QStringLiteral(".");
  }
  if (s.total > 0)
    s.totalLabel = QStringLiteral("Total ") + CStr(s.total) + QStringLiteral(" Marks");
  s.capped = s.total;
  // The typed maximum replaces the total when it is smaller, or when some sums carry no marks;
  // a maximum above the total of a fully marked worksheet is not taken.
  if (n > 0 && Module1::MxMarks > 0 && (Module1::MxMarks < s.total || s.unmarked > 0))
    s.capped = Module1::MxMarks;
  return s;
}

MarksSummary UpdateTotalMarks() {
  MarksSummary s = SummarizeMarks();
  Module1::TotalMarks = s.capped;
  return s;
}

QString InstructionLine(const QString& instructions) {
  const int n = Module1::N;
  if (n == 1) return instructions + QStringLiteral(" (Total: ") + CStr(n) + QStringLiteral(" Sum)");
  if (n > 1) return instructions + QStringLiteral(" (Total: ") + CStr(n) + QStringLiteral(" Sums)");
  return instructions;
}

QString InstructionLine() { return InstructionLine(Module1::Instructions); }

int PreviewHeaderHeight(const QString& instructions, int canvasWidth) {
  platform::MeasureGraphics m;
  SetTimes12(m);
  return kHeaderHeight +
         InstructionDrop(m, InstructionLine(instructions), InstructionWrap(canvasWidth));
}

int MeasureSumWidth(platform::Graphics& g, int k, bool measureIndices) {
  if (k < 0 || k >= Module1::kSlots) return 0;
  using namespace Module1;
  SetTimes12(g);
  const auto width = [&g](const QString& s) { return Px(g.StringWidth(s)); };
  int w = 0;
  switch (Topic[k]) {
    case 1:
    case 2:
    case 15:
    case 16:
    case 17:
    case 12:  // a decimal sum shows its Q1, so it is measured by it
      w = width(Q1[k]);
      break;
    case 8:
      if (measureIndices && A1d[k] == 0) {
        A = k;
        L8CalQLen();
      }
      w = Px(A1d[k]);
      break;
    case 13:
      w = width(QStringLiteral(" ") + Q[k] + QStringLiteral(" correct to ") + Q1[k] +
                QStringLiteral(" sig. fig."));
      break;
    case 14:
      w = width(Q[k] + Q1[k] + sd1[k]);
      g.TextSize = 10;
      w += width(QPow1[k]) + width(QPow2[k]);
      g.TextSize = 12;
      break;
    case 18:
      w = width(Q1[k]) - 50;
      break;
    default:
      // Word problems wrap at the right margin, so they count 50 pixels narrower.
      w = Topic[k] >= 19 ? width(Q[k]) - 50 : width(Q[k]);
      break;
  }
  return w;
}

int MeasureSumWidth(int k, bool measureIndices) {
  platform::MeasureGraphics m;
  return MeasureSumWidth(m, k, measureIndices);
}

void PlaceSumColumn(int i, int w, int wPrev) {
  using namespace Module1;
  QHFactor[i] = 1;
  ColPosition = kRightColumn;
  if (ColNum == 2 && wPrev + kExpressionX <= kLeftLimit &&
      w + kExpressionX + kRightColumn <= kRightLimit) {
    QHFactor[i - 1] = 0;  // sum i joins sum i - 1, whose height no longer sets the row
  } else if (ColNum == 2) {
    ColPosition = 0;  // sum i - 1 stays alone on its row, which closes
    ColNum = 1;
    yDocLastLine += QHeight1[i - 1] + 2;
    QHFactor[i - 1] = 1;
  } else {
    ColPosition = 0;
  }
}

void AdvanceSumRow(int i) {
  using namespace Module1;
  switch (ColNum) {
    case 2:  // sum i stood in the right column: the pair's row closes
      ColNum = 1;
      // A pair of simultaneous equations on the left is 34 pixels high: it sets the row.
      if (Topic[i - 1] == 6 && Topic[i] != 6) {
        QHFactor[i - 1] = 1;
        QHFactor[i] = 0;
        yDocLastLine += QHeight1[i - 1] + 2;
      } else {
        yDocLastLine += QHeight1[i] + 2;
      }
      break;
    case 1:  // sum i opened a row in the left column, which stays open for a partner
      ColNum = 2;
      break;
    default:  // answer-space layout: down to the sum's answer line
      yDocLastLine += QHeight1[i] + QHeight2[i] * DisplaySp + 2;
      break;
  }
}

void ComputeRowFactors(bool answerSpaces, int headerHeight) {
  ApplyLayout(CurrentLayout(answerSpaces, kWordWrap), Module1::yDocFirstLine + headerHeight);
}

void ComputeRowFactors(bool answerSpaces) {
  ComputeRowFactors(answerSpaces, PreviewHeaderHeight(Module1::Instructions, kPreviewWidth));
}

void PaintPreview(platform::Graphics& g, const PreviewInput& in, PreviewResult& out) {
  using namespace Module1;
  out = PreviewResult{};
  const QString instructions = InstructionLine();

  const MarksSummary marks = UpdateTotalMarks();
  out.note = marks.note;
  // The focus goes to the question-number field when a note appears, not on every repaint:
  // repaints follow every keystroke in the header fields.
  out.focusQuestionNumber = !marks.note.isEmpty() && marks.note != in.shownNote;
  out.maxMarksText = marks.totalLabel;

  const int y = yDocFirstLine;
  g.ForeColor = Qt::black;
  SetTimes12(g);
  // The instructions wrap within the margins, and the sums start below their last line.
  const int wrap = InstructionWrap(in.canvasWidth);
  const int drop = InstructionDrop(g, instructions, wrap);
  const int firstRow = y + kHeaderHeight + drop;
  // The header is drawn when it meets the canvas (its school line's ascent to the descent of the
  // instructions' last line).
  if (y - 16 < in.drawTo && y + 80 + drop + 8 >= in.drawFrom) {
    const bool maximumShown = in.answerSpaces && TotalMarks > 0;
    const QString maximum =
        QStringLiteral("Maximum ") + CStr(TotalMarks) + QStringLiteral(" Marks");
    const int maximumX = kRightLimit - Px(g.StringWidth(maximum));
    SetFont(g, QStringLiteral("Helvetica"), 12);
    PutFitted(g, School, kNumberX, y, RoomToMargin(kNumberX));
    // A long title stops short of the maximum line beside it.
    PutFitted(g, WSTitle, kNumberX, y + 20,
              maximumShown ? RoomBefore(kNumberX, maximumX) : RoomToMargin(kNumberX));
    SetTimes12(g);
    if (maximumShown) g.DrawString(maximum, maximumX, y + 20);
    PutFitted(g, NameSp, kNumberX, y + 52, RoomBefore(kNumberX, kClassX));
    PutFitted(g, ClassSp, kClassX, y + 52, RoomBefore(kClassX, kDateX));
    PutFitted(g, DateSp, kDateX, y + 52, RoomToMargin(kDateX));
    g.DrawString(kRule, kNumberX, y + 68);
    if (!instructions.isEmpty()) g.DrawString(instructions, kNumberX, y + 80, wrap);
  }

  // Every sum is laid out; only those that meet the canvas are drawn.
  const PreviewLayout& layout = CurrentLayout(in.answerSpaces, in.canvasWidth - kWordWrapMargin);
  for (int i = 1; i <= layout.n; ++i) {
    const SumPlace& p = layout.places[i];
    if (!Meets(p, firstRow, in.drawFrom, in.drawTo)) continue;
    SetTimes12(g);
    if (p.drawn) {
      std::optional<int> answer;
      if (p.answer >= 0) answer = firstRow + p.answer;
      DrawSum(g, i, p.x0, firstRow + p.top, true, in.canvasWidth - kWordWrapMargin, answer);
    }
    if (p.rule >= 0) {
      SetTimes12(g);
      g.DrawString(kRule, kNumberX, firstRow + p.rule);
    }
  }
  ApplyLayout(layout, firstRow);
  SetTimes12(g);

  if (N >= kMaxSums)
    out.addControls = AddControls::Disable;
  else if (in.typeSelected)
    out.addControls = AddControls::Enable;
}

}  // namespace render
