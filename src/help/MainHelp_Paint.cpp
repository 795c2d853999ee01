// The description pane: at every paint it reads the topic, LevelGuide and the menu that splits
// the topic's types afresh, chooses at most one description from the table and draws it, with
// the shared lines of its topic, in blue Helvetica 12. It keeps nothing between paints.

#include <QComboBox>
#include <array>

#include "help/HelpDescriptions.h"
#include "help/HelpText.h"
#include "help/MainHelp.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

// A table text with the system decimal separator in place of its marks.
QString Expand(const char* text) {
  return QString::fromUtf8(text).replace(QStringLiteral("{.}"), Module1::DecPt);
}

// Runs a description's steps on the surface; wrapped texts wrap at the pane's width.
void RunSteps(platform::Graphics& g, const std::vector<help::Step>& steps, int paneWidth) {
  std::array<int, help::kMaxMeasured + 1> measured{};  // slot 0 stays 0: "no width"
  for (const help::Step& s : steps) {
    switch (s.op) {
      case help::Step::Op::Draw:
        help::DrawWrapped(g, Expand(s.text), s.x + measured[s.from], s.y, s.wrap ? paneWidth : 0);
        break;
      case help::Step::Op::Size:
        g.TextSize = s.value;
        break;
      case help::Step::Op::Underline:
        g.Underline = s.value != 0;
        break;
      case help::Step::Op::Measure:
        // A width becomes a whole pixel by truncation, as every measured place does.
        measured[s.from] = platform::ToInt(g.StringWidth(Expand(s.text)));
        break;
    }
  }
}

}  // namespace

void MainHelp::Canvas1_Paint(platform::Graphics& g) {
  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 12;
  g.ForeColor = QColor(kPaneBlue);

  help::DescriptionKey key;
  key.topic = PopupMenu1->currentIndex();
  if (key.topic < 1 || key.topic > 31) return;
  key.type = LevelGuide;
  key.row = help::SplittingRow(key.topic, PopupMenu5->currentIndex(), PopupMenu4->currentIndex(),
                               TrigoPopup->currentIndex());
  const int width = Canvas1->width();

  for (const help::SharedLines& lines : help::SharedLinesTable())
    if (lines.beforeType && help::SharedLinesApply(lines, key)) RunSteps(g, lines.steps, width);
  if (const help::Description* d = help::FindDescription(key)) {
    help::DrawWrapped(g, Expand(d->paragraph), 0, 20, width);
    RunSteps(g, d->steps, width);
  }
  for (const help::SharedLines& lines : help::SharedLinesTable())
    if (!lines.beforeType && help::SharedLinesApply(lines, key)) RunSteps(g, lines.steps, width);
}
