/*
 * Turns a recording of drawing calls into outlines of painted ink and reports the pairs that
 * overlap or stand too near each other. Of walks the recorded calls in order and builds the runs,
 * handing text to AddText, which cuts it into lines and adds underline bars. Touching takes that
 * list, orders it by page and left edge, and intersects outlines only where bounding boxes meet.
 */
#include "support/Ink.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <numeric>

namespace ink {

namespace {

void AddText(const platform::RecordingGraphics::Call& c, int call, bool underlinesApart,
             std::vector<Run>& runs) {
  // Wrapping, line height, bar and glyphs must all come from the call's own font, so its settings
  // go in before anything is measured.
  platform::MeasureGraphics m;
  m.TextFont = c.font;
  m.TextSize = c.size;
  m.Bold = c.bold;
  m.Italic = c.italic;
  const QFont font = m.CurrentFont();
  // A wrap width of zero or less keeps the text as one line.
  const QStringList lines = c.wrap > 0 ? m.WrapText(c.text, c.wrap) : QStringList{c.text};
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const double y = c.y + double(k) * m.TextHeight();
    const QString what =
        QStringLiteral("\"%1\" at (%2, %3)").arg(lines[k].trimmed().left(24)).arg(c.x).arg(y);
    Run r{QPainterPath(), QRectF(), what, c.page, call};
    r.ink.addText(c.x, y, font, lines[k]);
    if (c.underline) {
      const QRectF bar = m.UnderlineBar(c.x, y, m.StringWidth(lines[k]));
      if (underlinesApart) {
        Run u{QPainterPath(), bar, QStringLiteral("the underline of ") + what, c.page, call};
        u.ink.addRect(bar);
        runs.push_back(u);
      } else {
        r.ink.addRect(bar);
      }
    }
    if (r.ink.isEmpty()) continue;  // blanks
    r.box = r.ink.boundingRect();
    runs.push_back(r);
  }
}

// A shared region of ink counts when it is wider and taller than a quarter of a pixel; a region
// within the clearance counts when it is more than rounding noise.
constexpr double kHair = 0.25;
constexpr double kNoise = 0.01;

}  // namespace

std::vector<Run> Of(const platform::RecordingGraphics& rec, bool underlinesApart) {
  std::vector<Run> runs;
  for (size_t k = 0; k < rec.calls.size(); ++k) {
    const auto& c = rec.calls[k];
    if (c.op == QStringLiteral("DrawString")) {
      AddText(c, int(k), underlinesApart, runs);
      continue;
    }
    QPainterPath shape;
    if (c.op == QStringLiteral("DrawLine")) {
      QPainterPath line;
      line.moveTo(c.x, c.y);
      line.lineTo(c.x2, c.y2);
      QPainterPathStroker pen;
      // A pen thinner than one pixel counts as one pixel wide. The square cap adds half the width
      // at each end: width 2 from x 10 to 20 covers 9 to 21.
      pen.setWidth(std::max(1.0, c.penWidth));
      pen.setCapStyle(Qt::SquareCap);
      shape = pen.createStroke(line);
    } else if (c.op == QStringLiteral("FillRect") || c.op == QStringLiteral("FillOval")) {
      shape.addRect(QRectF(c.x, c.y, c.w, c.h));
    } else {
      continue;  // frames and pictures stand apart from the text; ClearRect leaves no ink
    }
    const QString what = QStringLiteral("%1 at (%2, %3)").arg(c.op).arg(c.x).arg(c.y);
    runs.push_back({shape, shape.boundingRect(), what, c.page, int(k)});
  }
  return runs;
}

QStringList Touching(const std::vector<Run>& runs, double clearance) {
  QStringList faults;
  std::vector<size_t> order(runs.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Sorting indices leaves the caller's list untouched; the early break in the inner loop relies
  // on this order.
  std::sort(order.begin(), order.end(), [&runs](size_t a, size_t b) {
    return std::pair(runs[a].page, runs[a].box.left()) <
           std::pair(runs[b].page, runs[b].box.left());
  });
  const double least = clearance > 0 ? kNoise : kHair;
  for (size_t a = 0; a < order.size(); ++a) {
    const Run& p = runs[order[a]];
    // The run with a margin of the clearance all round: what reaches into it stands too close.
    QPainterPath reach = p.ink;
    if (clearance > 0) {
      QPainterPathStroker margin;
      // The stroke is centred on the outline, so only half of it lies outside: a clearance of 3
      // needs a width of 6.
      margin.setWidth(2 * clearance);
      margin.setJoinStyle(Qt::RoundJoin);
      margin.setCapStyle(Qt::RoundCap);
      // The stroke is only a band along the outline; without the union, ink deep inside a large
      // shape would be missed.
      reach = p.ink.united(margin.createStroke(p.ink));
    }
    const QRectF reachBox = p.box.adjusted(-clearance, -clearance, clearance, clearance);
    for (size_t b = a + 1; b < order.size(); ++b) {
      const Run& q = runs[order[b]];
      // Later runs start no further left or are on a later page, so none of them can reach this
      // one either.
      if (q.page != p.page || q.box.left() >= reachBox.right()) break;
      const QRectF both = reachBox.intersected(q.box);
      // A shared piece cannot be larger than the overlap of the boxes, so this skips the costly
      // path intersection without losing a fault.
      if (both.width() <= least || both.height() <= least) continue;
      const QPainterPath shared = reach.intersected(q.ink);
      for (const QPolygonF& piece : shared.toFillPolygons()) {
        const QRectF r = piece.boundingRect();
        if (r.width() > least && r.height() > least) {
          faults << QStringLiteral("page %1: %2 and %3 %4 %5 x %6 at (%7, %8)")
                        .arg(p.page + 1)
                        .arg(p.what, q.what,
                             clearance > 0
                                 ? QStringLiteral("stand closer than %1 px:").arg(clearance)
                                 : QStringLiteral("share ink"))
                        .arg(r.width(), 0, 'f', 2)
                        .arg(r.height(), 0, 'f', 2)
                        .arg(r.x(), 0, 'f', 1)
                        .arg(r.y(), 0, 'f', 1);
          // One large enough piece is enough: each pair is reported at most once.
          break;
        }
      }
    }
  }
  return faults;
}

}  // namespace ink
