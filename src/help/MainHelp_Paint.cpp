// The description pane: at every paint it reads the topic, LevelGuide and the menu that splits
// the topic's types afresh, chooses at most one description from the table and draws it, with
// the shared lines of its topic, in blue Helvetica 12. It keeps nothing between paints.

#include <QComboBox>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <map>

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

// How far a fraction's bar stands below where the underline of its numerator would: down to the
// first whole pixel below the numerator's ink where brackets or descenders reach past the
// underline's top, else not at all.
double BarDrop(platform::Graphics& g, const QString& numerator, double y) {
  QPainterPath ink;
  ink.addText(0, y, g.CurrentFont(), numerator);
  const double underline = g.UnderlineBar(0, y, 1).top();
  if (ink.isEmpty()) return 0;
  return std::max(0.0, std::floor(ink.boundingRect().bottom()) + 1 - underline);
}

// The drop of the bars of each row of fractions, by the numerators' baseline: the largest any
// fraction of the row needs, so that the bars of one row stand at one height.
std::map<int, double> BarDrops(platform::Graphics& g, const std::vector<help::Step>& steps) {
  std::map<int, double> drops;
  const double size = g.TextSize;
  for (const help::Step& s : steps) {
    if (s.op == help::Step::Op::Size) g.TextSize = s.value;
    if (s.op != help::Step::Op::Fraction) continue;
    double& drop = drops[s.y];
    drop = std::max(drop, BarDrop(g, Expand(s.text), s.y));
  }
  g.TextSize = size;
  return drops;
}

// Runs a description's steps on the surface; wrapped texts wrap at the pane's width.
void RunSteps(platform::Graphics& g, const std::vector<help::Step>& steps, int paneWidth) {
  std::array<int, help::kMaxMeasured + 1> measured{};  // slot 0 stays 0: "no place"
  help::Raising raising;
  const std::map<int, double> drops = BarDrops(g, steps);
  for (const help::Step& s : steps) {
    const int x = s.x + measured[s.from];
    switch (s.op) {
      case help::Step::Op::Draw:
        help::DrawWrapped(g, Expand(s.text), x, s.y, s.wrap ? paneWidth : 0, raising);
        break;
      case help::Step::Op::Size:
        g.TextSize = s.value;
        break;
      case help::Step::Op::Raised:
        raising = {double(s.value), double(s.y)};
        break;
      case help::Step::Op::Measure:
        measured[s.from] = help::PlaceAfter(g, 0, Expand(s.text));
        break;
      case help::Step::Op::Fraction: {
        // The bar is painted on its own rather than as the numerator's underline, so that it can
        // stand below the numerator's brackets and descenders.
        const QString numerator = Expand(s.text);
        const double drop = drops.at(s.y);
        g.DrawString(numerator, x, s.y);
        const QRectF bar = g.UnderlineBar(x, s.y, g.StringWidth(numerator)).translated(0, drop);
        g.FillRect(bar.x(), bar.y(), bar.width(), bar.height());
        g.DrawString(Expand(s.below), s.belowX + measured[s.from], s.belowY + drop);
        break;
      }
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
