/*
 * Paints a label's text itself instead of leaving it to QLabel, and measures baselines and wrapped
 * lines with the same font, size and width on a surface of its own, so both can be asked for
 * outside a paint event.
 */
#include "help/InstructionLabel.h"

#include <QPainter>

#include "help/HelpText.h"
#include "platform/Graphics.h"

namespace help {

namespace {

void SetTextState(platform::Graphics& g, const QString& fontName, int size) {
  g.TextFont = fontName;
  g.TextSize = size;
}

}  // namespace

InstructionLabel::InstructionLabel(QWidget* parent, const QString& fontName, int size)
    : QLabel(parent), fontName_(fontName), size_(size) {}

// The glyphs keep the middle of their line as they do in the preview's taller lines.
double InstructionLabel::Baseline(int k) const {
  platform::MeasureGraphics g;
  SetTextState(g, fontName_, size_);
  return g.TextAscent() - (g.TextHeight() - LineStep(g)) / 2 + k * LineStep(g);
}

QStringList InstructionLabel::DrawnLines() const {
  platform::MeasureGraphics g;
  SetTextState(g, fontName_, size_);
  return g.WrapText(text(), width());
}

void InstructionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::PainterGraphics g(&painter, width(), height());
  SetTextState(g, fontName_, size_);
  g.ForeColor = palette().color(QPalette::WindowText);
  DrawWrapped(g, text(), 0, Baseline(0), width());
}

}  // namespace help
