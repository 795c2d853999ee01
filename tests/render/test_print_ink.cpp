// No two pieces of a printed page or of the preview touch: each text run is taken as the outlines
// of its glyphs, in its font at the place it was drawn, and each fraction bar and line as the
// stroke it paints; no two different runs may share a region of ink wider and taller than a
// quarter of a point. Advance widths cannot show this fault: an italic letter's ink reaches past
// its advance, and a piece placed at a truncated width lies inside the digit before it. Checked
// over worksheets of generated sums of every type of the topics that raise indices, stack
// fractions or carry units of area and volume, under the options that change their texts, in
// both layouts, on the question pages, in the answer key and in the preview.

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "render/Preview.h"
#include "render/SumLayout.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

std::vector<Sheet> Sheets() {
  std::vector<Sheet> s;
  const auto add = [&s](std::string name, int topic, std::vector<int> levels,
                        generators::SumOptions o = {}, int negative = 0) {
    o.PopupMenu1 = topic;
    for (int level : levels)
      s.push_back({name + "_Type" + std::to_string(level), topic, level, o, negative});
  };
  generators::SumOptions easy;
  easy.PopupMenu5 = 1;
  generators::SumOptions fractionsOnly;
  fractionsOnly.PopupMenu2 = 2;
  generators::SumOptions allWithFractions;
  allWithFractions.CheckBox4 = true;
  add("Integers", 1, {1, 2, 3});
  add("IntegersEasy", 1, {1, 2, 3}, easy);
  add("Expressions", 2, {1, 2, 3});
  add("ExpressionsEasy", 2, {1, 2, 3}, easy);
  add("Expansion", 3, {1, 2, 3, 4});
  add("Factors", 4, {1, 2, 3, 4, 6});
  add("Equations", 5, {1, 2, 3});
  add("EquationsAllWithFractions", 5, {3}, allWithFractions);
  add("Quadratics", 7, {1, 2, 3, 4});
  add("Indices", 8, {1, 2, 3});
  add("NegativeIndices", 8, {1, 2, 3}, {}, 1);
  add("Inequalities", 9, {1, 2, 3});
  add("InequalitiesFractionsOnly", 9, {3}, fractionsOnly);
  add("AlgebraicFractions", 10, {1, 2, 3});
  const char* rows[] = {"Advanced", "Average", "Easy", "Basic"};
  for (int row = 0; row <= 3; ++row) {
    generators::SumOptions o;
    o.PopupMenu4 = row;
    add(std::string("Fractions") + rows[row], 11, {1, 2, 3}, o);
  }
  add("Decimals", 12, {1, 2, 3, 4});
  add("SignificantFigures", 13, {1, 2, 3, 4});
  add("StandardForm", 14, {1, 2, 3, 4});
  add("StandardFormEasy", 14, {1, 2, 3, 4}, easy);
  for (int topic = 19; topic <= 31; ++topic)
    add("WordProblems" + std::to_string(topic), topic, {1, 2, 3});
  return s;
}

// One run of ink: the glyphs of one drawn line of text (with its underline, a fraction's bar),
// or one line or shape.
struct InkRun {
  QPainterPath ink;
  QRectF box;
  QString what;
  int page = 0;
};

// The outlines of a drawn text in the text state it was drawn in, one run per drawn line.
void AddText(const Call& c, std::vector<InkRun>& runs) {
  platform::MeasureGraphics m;
  m.TextFont = c.font;
  m.TextSize = c.size;
  m.Bold = c.bold;
  m.Italic = c.italic;
  const QFont font = m.CurrentFont();
  const QStringList lines = c.wrap > 0 ? m.WrapText(c.text, c.wrap) : QStringList{c.text};
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const double y = c.y + double(k) * m.TextHeight();
    InkRun r;
    r.ink.addText(c.x, y, font, lines[k]);
    if (c.underline) r.ink.addRect(m.UnderlineBar(c.x, y, m.StringWidth(lines[k])));
    if (r.ink.isEmpty()) continue;  // blanks
    r.box = r.ink.boundingRect();
    r.what = QStringLiteral("\"%1\" at (%2, %3)").arg(lines[k].trimmed().left(24)).arg(c.x).arg(y);
    r.page = c.page;
    runs.push_back(r);
  }
}

std::vector<InkRun> InkOf(const platform::RecordingGraphics& rec) {
  std::vector<InkRun> runs;
  for (const Call& c : rec.calls) {
    if (c.op == QStringLiteral("DrawString")) {
      AddText(c, runs);
      continue;
    }
    QPainterPath shape;
    if (c.op == QStringLiteral("DrawLine")) {
      QPainterPath line;
      line.moveTo(c.x, c.y);
      line.lineTo(c.x2, c.y2);
      QPainterPathStroker pen;
      pen.setWidth(std::max(1.0, c.penWidth));
      pen.setCapStyle(Qt::SquareCap);
      shape = pen.createStroke(line);
    } else if (c.op == QStringLiteral("FillRect") || c.op == QStringLiteral("FillOval")) {
      shape.addRect(QRectF(c.x, c.y, c.w, c.h));
    } else {
      continue;  // frames and pictures stand apart from the text; ClearRect leaves no ink
    }
    runs.push_back({shape, shape.boundingRect(), c.op, c.page});
  }
  return runs;
}

// A shared region of ink counts when it is wider and taller than a quarter of a point.
constexpr double kHair = 0.25;

// The pairs of different runs that share ink.
QStringList Touching(const std::vector<InkRun>& runs) {
  QStringList faults;
  std::vector<int> order(runs.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = int(k);
  std::sort(order.begin(), order.end(), [&runs](int a, int b) {
    return std::pair(runs[a].page, runs[a].box.left()) <
           std::pair(runs[b].page, runs[b].box.left());
  });
  for (size_t a = 0; a < order.size(); ++a) {
    const InkRun& p = runs[order[a]];
    for (size_t b = a + 1; b < order.size(); ++b) {
      const InkRun& q = runs[order[b]];
      if (q.page != p.page || q.box.left() >= p.box.right()) break;
      const QRectF both = p.box.intersected(q.box);
      if (both.width() <= kHair || both.height() <= kHair) continue;
      const QPainterPath shared = p.ink.intersected(q.ink);
      for (const QPolygonF& piece : shared.toFillPolygons()) {
        const QRectF r = piece.boundingRect();
        if (r.width() > kHair && r.height() > kHair) {
          faults << QStringLiteral("page %1: %2 and %3 share ink %4 x %5 at (%6, %7)")
                        .arg(p.page + 1)
                        .arg(p.what, q.what)
                        .arg(r.width(), 0, 'f', 2)
                        .arg(r.height(), 0, 'f', 2)
                        .arg(r.x(), 0, 'f', 1)
                        .arg(r.y(), 0, 'f', 1);
          break;
        }
      }
    }
  }
  return faults;
}

// The check itself: an italic f with a raised 9 one pixel past its advance, as indices were
// laid out, shares ink with it; placed where the layout now places it, the two stand apart.
TEST(InkCheck, FindsAnIndexOnAnItalicLettersOverhang) {
  platform::MeasureGraphics m;
  render::SetFont(m, QStringLiteral("Times"), 12, true);
  const int byAdvance = render::Px(100 + m.StringWidth(QStringLiteral("f")) + 1);
  const int clear = render::After(m, 100, QStringLiteral("f"), 1);
  EXPECT_GT(clear, byAdvance);
  const auto drawn = [](int indexX) {
    platform::RecordingGraphics g(612, 792);
    render::SetFont(g, QStringLiteral("Times"), 12, true);
    g.DrawString(QStringLiteral("f"), 100, 100);
    render::SetFont(g, QStringLiteral("Times"), 10);
    g.DrawString(QStringLiteral("9"), indexX, 97);
    return Touching(InkOf(g));
  };
  EXPECT_EQ(drawn(byAdvance).size(), 1);
  EXPECT_TRUE(drawn(clear).isEmpty()) << drawn(clear).join('\n').toStdString();
}

class InkApart : public PrintTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(InkApart, NoTwoPiecesTouchOnPaperOrInThePreview) {
  const Sheet& sheet = GetParam();
  MakeSheet(sheet, 120, 9300 + sheet.topic * 40 + sheet.level);
  ASSERT_GT(Module1::N, 0) << "no sum made";

  for (const bool answerSpaces : {true, false}) {
    SCOPED_TRACE(answerSpaces ? "answer spaces" : "compact");
    platform::RecordingGraphics paper(612, 792);
    render::PrintPages(paper, Job(612, 792, answerSpaces, true));
    const std::vector<InkRun> ink = InkOf(paper);
    EXPECT_GT(ink.size(), size_t(Module1::N)) << "the sums left no ink";
    const QStringList printed = Touching(ink);
    EXPECT_TRUE(printed.isEmpty()) << printed.size() << " on paper, e.g.\n"
                                   << printed.mid(0, 6).join('\n').toStdString();

    render::PreviewInput in;
    in.answerSpaces = answerSpaces;
    in.canvasHeight = 100000;
    render::PreviewResult out;
    platform::RecordingGraphics screen(580, 100000);
    render::PaintPreview(screen, in, out);
    const QStringList shown = Touching(InkOf(screen));
    EXPECT_TRUE(shown.isEmpty()) << shown.size() << " in the preview, e.g.\n"
                                 << shown.mid(0, 6).join('\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, InkApart, ::testing::ValuesIn(Sheets()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace print_test
