// The four panes: the questions of the chosen sum and of the candidate as the preview draws them,
// on one fixed row each, and their answers as the answer key prints them. Every paint draws
// afresh from the model; all four stay blank while the number field is empty.

#include <QCheckBox>
#include <QLineEdit>

#include "mainwindow/Window1.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"
#include "render/SumLayout.h"
#include "replace/ReplaceWindow.h"

namespace {

constexpr int kRowTop = 20;          // the question's baseline is 36
constexpr int kWordProblemTop = 10;  // a word problem stands 10 pixels higher
constexpr int kAnswerBaseline = 40;
constexpr int kPairAnswerBaseline = 52;  // below the second equation of a pair
constexpr int kAnswerTop = 20;           // the answer panes' baseline

bool IsWordProblem(int code) { return code >= 19 && code <= 31; }

// The answer line's text: the preview's, but with the shorter run of dots for integer and
// whole-number sums, which the narrower pane needs.
QString PaneAnswerText(int code) {
  if (code == 1 || code == 15)
    return QStringLiteral("Ans: ") + QString(23, u'.') + QStringLiteral("  ");
  return render::AnswerText(code);
}

int AnswerBaseline(int slot) {
  const int code = Module1::Topic[slot];
  if (IsWordProblem(code)) return Module1::QHeight1[slot] + 12;
  return code == 6 ? kPairAnswerBaseline : kAnswerBaseline;
}

// The answer text and the sum's marks, ending at x 550.
void DrawAnswerLine(platform::Graphics& g, int slot) {
  render::SetTimes12(g);
  const QString text = PaneAnswerText(Module1::Topic[slot]) + Module1::MarksIndi[slot];
  g.DrawString(text, render::kAnswerRight - render::Px(g.StringWidth(text)), AnswerBaseline(slot));
}

bool AnswerSpaces() { return Window1::instance()->CheckBox7->isChecked(); }

// The question of one slot on a pane's row; false when the slot holds no sum to draw.
bool DrawQuestion(platform::Graphics& g, int slot, bool numbered, int paneWidth) {
  if (slot < 0 || slot >= Module1::kSlots) return false;
  const int code = Module1::Topic[slot];
  if (code < 1 || code > 31) return false;
  const int top = IsWordProblem(code) ? kWordProblemTop : kRowTop;
  render::DrawSum(g, slot, 0, top, numbered, paneWidth - render::kWordWrapMargin, std::nullopt);
  return true;
}

}  // namespace

void ReplaceWindow::Canvas1_Paint(platform::Graphics& g) {
  render::SetTimes12(g);
  if (EditField4->text().isEmpty()) return;
  const int slot = Module1::Nbr;
  if (!DrawQuestion(g, slot, true, Canvas1->width())) return;
  if (AnswerSpaces()) DrawAnswerLine(g, slot);
}

void ReplaceWindow::Canvas2_Paint(platform::Graphics& g) {
  if (EditField4->text().isEmpty()) return;
  render::SetTimes12(g);
  const int slot = CandidateSlot();
  if (!DrawQuestion(g, slot, false, Canvas2->width())) return;
  // A word-problem slot without its text is no question to answer.
  const bool answerable = !IsWordProblem(Module1::Topic[slot]) || !Module1::Q[slot].isEmpty();
  if (AnswerSpaces() && answerable) DrawAnswerLine(g, slot);
}

// DrawAnswer puts the answer 28 pixels right of the place where the key writes the number.
void ReplaceWindow::Canvas3_Paint(platform::Graphics& g) {
  if (EditField4->text().isEmpty()) return;
  render::DrawAnswer(g, Module1::Nbr, -28, kAnswerTop, false);
}

void ReplaceWindow::Canvas4_Paint(platform::Graphics& g) {
  if (EditField4->text().isEmpty()) return;
  render::DrawAnswer(g, CandidateSlot(), -28, kAnswerTop, false);
}
