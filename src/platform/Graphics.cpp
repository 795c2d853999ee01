#include "platform/Graphics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/Fonts.h"

namespace platform {

QStringList WrapLines(const QString& text, double wrap,
                      const std::function<double(const QString&)>& width) {
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList paragraphs = normalised.split(QLatin1Char('\n'));

  QStringList lines;
  for (const QString& p : paragraphs) {
    if (wrap <= 0) {
      lines << p;
      continue;
    }
    // Walk the paragraph as (blanks, word) pairs. Each step consumes at least one character,
    // so blanks that measure nothing, trailing blanks or words wider than the wrap can never
    // stall the loop.
    QString line;
    bool lineHasWord = false;
    const qsizetype n = p.size();
    qsizetype i = 0;
    while (i < n) {
      qsizetype g = i;
      while (g < n && p[g] == QLatin1Char(' ')) ++g;
      qsizetype e = g;
      while (e < n && p[e] != QLatin1Char(' ')) ++e;
      const QString gap = p.mid(i, g - i);
      const QString word = p.mid(g, e - g);
      i = e;
      if (word.isEmpty()) {  // trailing blanks stay on the line they follow
        line += gap;
        break;
      }
      if (!lineHasWord) {  // a line's first word stands on it whatever its width
        line += gap + word;
        lineHasWord = true;
        continue;
      }
      const QString candidate = line + gap + word;
      if (width(candidate) >= wrap) {
        lines << line;  // the blanks at the break belong to neither line
        line = word;
      } else {
        line = candidate;
      }
    }
    lines << line;
  }
  return lines;
}

// The text state's font, metrics and line height, made again only when the state changes: a
// paint sets the same few states again and again.
struct Graphics::MetricsCache {
  QString font;
  double size = -1;
  bool bold = false;
  bool italic = false;
  std::optional<QFontMetricsF> metrics;
  QFont qfont;
  double lineHeight = 0;
  int generation = 0;  // counts the states made, so a backend can tell when its font changed
};

Graphics::Graphics(int width, int height)
    : width_(width), height_(height), cache_(std::make_unique<MetricsCache>()) {}

Graphics::~Graphics() = default;

int Graphics::Width() const { return width_; }
int Graphics::Height() const { return height_; }

Graphics::MetricsCache& Graphics::Cached() const {
  MetricsCache& c = *cache_;
  if (!c.metrics || c.font != TextFont || c.size != TextSize || c.bold != Bold ||
      c.italic != Italic) {
    c.font = TextFont;
    c.size = TextSize;
    c.bold = Bold;
    c.italic = Italic;
    c.qfont = MakeFont(TextFont, TextSize, Bold, Italic, false);
    // Measured against no device: pixel-sized, unhinted fonts measure the same everywhere.
    c.metrics.emplace(c.qfont);
    c.lineHeight = FontLineHeight(TextFont, TextSize);
    ++c.generation;
  }
  return c;
}

QFont Graphics::CurrentFont() const { return Cached().qfont; }

int Graphics::FontGeneration() const { return Cached().generation; }

void CopyTextState(const Graphics& from, Graphics& to) {
  to.TextFont = from.TextFont;
  to.TextSize = from.TextSize;
  to.Bold = from.Bold;
  to.Italic = from.Italic;
  to.Underline = from.Underline;
  to.ForeColor = from.ForeColor;
  to.PenWidth = from.PenWidth;
  to.PenHeight = from.PenHeight;
}

const QFontMetricsF& Graphics::Metrics() { return *Cached().metrics; }

double Graphics::StringWidth(const QString& text) { return Metrics().horizontalAdvance(text); }

double Graphics::TextAscent() { return FontAscent(TextFont, TextSize); }

double Graphics::TextHeight() { return Cached().lineHeight; }

QStringList Graphics::WrapText(const QString& text, double wrap) {
  return WrapLines(text, wrap, [this](const QString& s) { return StringWidth(s); });
}

double Graphics::StringHeight(const QString& text, double wrap) {
  return WrapText(text, wrap).size() * TextHeight();
}

void Graphics::DrawString(const QString& text, double x, double y, double wrap) {
  OnDrawString(text, x, y, wrap);
  const QStringList lines = WrapText(text, wrap);
  const double lineHeight = TextHeight();
  for (qsizetype k = 0; k < lines.size(); ++k) {
    if (lines[k].isEmpty()) continue;
    // Only an underline needs the line's width; measuring shapes the text a second time.
    PaintTextLine(lines[k], x, y + k * lineHeight, Underline ? StringWidth(lines[k]) : 0);
  }
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) { PaintLine(x1, y1, x2, y2); }
void Graphics::DrawRect(double x, double y, double w, double h) {
  PaintShape(Shape::DrawRect, x, y, w, h);
}
void Graphics::FillRect(double x, double y, double w, double h) {
  PaintShape(Shape::FillRect, x, y, w, h);
}
void Graphics::ClearRect(double x, double y, double w, double h) {
  PaintShape(Shape::ClearRect, x, y, w, h);
}
void Graphics::DrawOval(double x, double y, double w, double h) {
  PaintShape(Shape::DrawOval, x, y, w, h);
}
void Graphics::FillOval(double x, double y, double w, double h) {
  PaintShape(Shape::FillOval, x, y, w, h);
}
void Graphics::DrawPicture(const QImage& img, double x, double y) {
  PaintPicture(img, x, y, img.width(), img.height());
}
void Graphics::DrawPicture(const QImage& img, double x, double y, double w, double h) {
  PaintPicture(img, x, y, w, h);
}
void Graphics::NextPage() { OnNextPage(); }

void Graphics::PaintTextLine(const QString&, double, double, double) {}
void Graphics::OnDrawString(const QString&, double, double, double) {}
void Graphics::PaintLine(double, double, double, double) {}
void Graphics::PaintShape(Shape, double, double, double, double) {}
void Graphics::PaintPicture(const QImage&, double, double, double, double) {}
void Graphics::OnNextPage() {}

// ---------------------------------------------------------------------------------------------

MeasureGraphics::MeasureGraphics(int width, int height) : Graphics(width, height) {}

// ---------------------------------------------------------------------------------------------

namespace {

// Texts shaped once and kept, per text state: a repaint or a scroll step draws the same texts
// again and again. Drawn from their kept shape they give exactly the pixels drawText gives on a
// raster device of whole device pixels, the only place they are used.
using ShapedTexts = QHash<QString, QStaticText>;
constexpr qsizetype kShapedTextsKept = 4096;  // per text state; then they are shaped afresh

ShapedTexts& ShapedTextsOf(const QString& family, double size, bool bold, bool italic) {
  static std::map<std::tuple<QString, double, bool, bool>, ShapedTexts> all;
  return all[{family, size, bold, italic}];
}

bool DrawsShapedTexts(QPainter* painter) {
  const QPaintDevice* device = painter->device();
  const double ratio = device ? device->devicePixelRatio() : 1;
  return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
         ratio == std::round(ratio) && painter->worldTransform().type() <= QTransform::TxTranslate;
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter* painter, int width, int height,
                                 std::function<void()> nextPage)
    : Graphics(width, height),
      painter_(painter),
      nextPage_(std::move(nextPage)),
      drawsShaped_(DrawsShapedTexts(painter)) {}

void PainterGraphics::PaintTextLine(const QString& line, double x, double y, double width) {
  // The painter keeps its font between lines; it is set again only when the text state changed.
  if (FontGeneration() != fontOnPainter_) {
    painter_->setFont(CurrentFont());
    fontOnPainter_ = FontGeneration();
    shaped_ = drawsShaped_ ? &ShapedTextsOf(TextFont, TextSize, Bold, Italic) : nullptr;
    ascent_ = Metrics().ascent();
  }
  painter_->setPen(ForeColor);
  if (shaped_) {
    auto it = shaped_->find(line);
    if (it == shaped_->end()) {
      if (shaped_->size() >= kShapedTextsKept) shaped_->clear();
      QStaticText text(line);
      text.setTextFormat(Qt::PlainText);
      it = shaped_->insert(line, text);
    }
    // A kept text is placed by its top left corner, the baseline an ascent below it.
    painter_->drawStaticText(QPointF(x, y - ascent_), *it);
  } else {
    painter_->drawText(QPointF(x, y), line);
  }
  if (Underline && width > 0) {
    // Our own underline under the whole advance, blanks included: a stacked fraction's bar is
    // its numerator's underline and must span the blanks that centre the numerator.
    const QFontMetricsF& fm = Metrics();
    const double thickness = std::max(1.0, std::round(fm.lineWidth()));
    const double top = std::round(y + std::max(1.0, fm.underlinePos()));
    painter_->fillRect(QRectF(x, top, width, thickness), ForeColor);
  }
}

namespace {
QPen PenFor(const QColor& color, double width) {
  return QPen(color, width < 1 ? 1 : width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
}  // namespace

void PainterGraphics::PaintLine(double x1, double y1, double x2, double y2) {
  painter_->setPen(PenFor(ForeColor, PenWidth));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::PaintShape(Shape shape, double x, double y, double w, double h) {
  const QRectF r(x, y, w, h);
  switch (shape) {
    case Shape::FillRect:
      painter_->fillRect(r, ForeColor);
      break;
    case Shape::ClearRect:
      painter_->fillRect(r, Qt::white);
      break;
    case Shape::DrawRect: {
      // The outline lies inside the rectangle, as the framework's does.
      const double pw = PenWidth < 1 ? 1 : PenWidth;
      painter_->fillRect(QRectF(x, y, w, pw), ForeColor);
      painter_->fillRect(QRectF(x, y + h - pw, w, pw), ForeColor);
      painter_->fillRect(QRectF(x, y, pw, h), ForeColor);
      painter_->fillRect(QRectF(x + w - pw, y, pw, h), ForeColor);
      break;
    }
    case Shape::DrawOval: {
      const double pw = PenWidth < 1 ? 1 : PenWidth;
      painter_->setPen(PenFor(ForeColor, pw));
      painter_->setBrush(Qt::NoBrush);
      painter_->drawEllipse(r.adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2));
      break;
    }
    case Shape::FillOval:
      painter_->setPen(Qt::NoPen);
      painter_->setBrush(ForeColor);
      painter_->drawEllipse(r);
      painter_->setBrush(Qt::NoBrush);
      break;
  }
}

void PainterGraphics::PaintPicture(const QImage& img, double x, double y, double w, double h) {
  painter_->drawImage(QRectF(x, y, w, h), img);
}

void PainterGraphics::OnNextPage() {
  if (nextPage_) nextPage_();
  fontOnPainter_ = -1;  // a new page may come with the painter's state reset
}

// ---------------------------------------------------------------------------------------------

RecordingGraphics::RecordingGraphics(int width, int height) : Graphics(width, height) {}

RecordingGraphics::Call RecordingGraphics::Make(const QString& op) const {
  Call c;
  c.op = op;
  c.font = TextFont;
  c.size = TextSize;
  c.bold = Bold;
  c.italic = Italic;
  c.underline = Underline;
  c.color = ForeColor;
  c.penWidth = PenWidth;
  c.penHeight = PenHeight;
  c.page = page_;
  return c;
}

RecordingGraphics::Call RecordingGraphics::MakeBox(const QString& op, double x, double y,
                                                   double w, double h) const {
  Call c = Make(op);
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.x2 = x + w;
  c.y2 = y + h;
  return c;
}

void RecordingGraphics::OnDrawString(const QString& text, double x, double y, double wrap) {
  Call c = Make("DrawString");
  c.text = text;
  c.x = x;
  c.y = y;
  c.wrap = wrap;
  c.w = StringWidth(text);
  c.h = StringHeight(text, wrap);
  c.x2 = x + c.w;
  c.y2 = y;
  calls.push_back(c);
}

void RecordingGraphics::PaintLine(double x1, double y1, double x2, double y2) {
  Call c = Make("DrawLine");
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.w = x2 - x1;
  c.h = y2 - y1;
  calls.push_back(c);
}

void RecordingGraphics::PaintShape(Shape shape, double x, double y, double w, double h) {
  static const char* const names[] = {"DrawRect", "FillRect", "ClearRect", "DrawOval",
                                      "FillOval"};
  calls.push_back(MakeBox(names[static_cast<int>(shape)], x, y, w, h));
}

void RecordingGraphics::PaintPicture(const QImage&, double x, double y, double w, double h) {
  calls.push_back(MakeBox("DrawPicture", x, y, w, h));
}

void RecordingGraphics::OnNextPage() {
  calls.push_back(Make("NextPage"));
  ++page_;
}

const RecordingGraphics::Call* RecordingGraphics::Find(const QString& text) const {
  for (const Call& c : calls)
    if (c.op == QLatin1String("DrawString") && c.text == text) return &c;
  return nullptr;
}

const RecordingGraphics::Call* RecordingGraphics::FindContaining(const QString& part) const {
  for (const Call& c : calls)
    if (c.op == QLatin1String("DrawString") && c.text.contains(part)) return &c;
  return nullptr;
}

const RecordingGraphics::Call* RecordingGraphics::FindOp(const QString& op, int nth) const {
  for (const Call& c : calls)
    if (c.op == op && nth-- == 0) return &c;
  return nullptr;
}

std::vector<RecordingGraphics::Call> RecordingGraphics::Ops(const QString& op) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<RecordingGraphics::Call> RecordingGraphics::Strings() const {
  return Ops(QStringLiteral("DrawString"));
}

std::vector<RecordingGraphics::Call> RecordingGraphics::StringsContaining(
    const QString& part) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == QLatin1String("DrawString") && c.text.contains(part)) out.push_back(c);
  return out;
}

QStringList RecordingGraphics::Texts() const {
  QStringList out;
  for (const Call& c : calls)
    if (c.op == QLatin1String("DrawString")) out << c.text;
  return out;
}

void RecordingGraphics::Clear() {
  calls.clear();
  page_ = 0;
}

}  // namespace platform
