#include "platform/Graphics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/Fonts.h"

namespace platform {

namespace {

QStringList Paragraphs(const QString& text) {
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalised.split(QLatin1Char('\n'));
}

// Breaks one paragraph into lines, walking it as (blanks, word) pairs. Each step consumes at
// least one character, so blanks that measure nothing, trailing blanks or words wider than the
// wrap can never stall the loop. The measure says whether a line may take the next word:
//   Open(p, start, end)             the line is p[start, end), its first word (with the
//                                   paragraph's leading blanks on its first line);
//   Fits(p, start, lineEnd, g, e)   whether p[start, e) -- the line p[start, lineEnd), the
//                                   blanks p[lineEnd, g) and the word p[g, e) -- stays narrower
//                                   than the wrap; when it does, the line takes the word.
template <class Measure>
void BreakParagraph(const QString& p, Measure& measure, QStringList& lines) {
  const qsizetype n = p.size();
  qsizetype start = 0;  // the current line is p[start, end)
  qsizetype end = 0;
  bool lineHasWord = false;
  qsizetype i = 0;
  while (i < n) {
    qsizetype g = i;
    while (g < n && p[g] == QLatin1Char(' ')) ++g;
    qsizetype e = g;
    while (e < n && p[e] != QLatin1Char(' ')) ++e;
    i = e;
    if (g == e) {  // trailing blanks stay on the line they follow
      end = n;
      break;
    }
    if (!lineHasWord) {  // a line's first word stands on it whatever its width
      end = e;
      lineHasWord = true;
      measure.Open(p, start, end);
      continue;
    }
    if (measure.Fits(p, start, end, g, e)) {
      end = e;
    } else {
      lines << p.mid(start, end - start);  // the blanks at the break belong to neither line
      start = g;
      end = e;
      measure.Open(p, start, end);
    }
  }
  lines << p.mid(start, end - start);
}

template <class Measure>
QStringList BreakLines(const QString& text, double wrap, Measure& measure) {
  QStringList lines;
  for (const QString& p : Paragraphs(text)) {
    if (wrap <= 0)
      lines << p;
    else
      BreakParagraph(p, measure, lines);
  }
  return lines;
}

// Measures every candidate line whole.
template <class Width>
struct WholeLines {
  const Width& width;
  double wrap;
  void Open(const QString&, qsizetype, qsizetype) {}
  bool Fits(const QString& p, qsizetype start, qsizetype, qsizetype, qsizetype e) {
    return width(p.mid(start, e - start)) < wrap;
  }
};

}  // namespace

QStringList WrapLines(const QString& text, double wrap,
                      const std::function<double(const QString&)>& width) {
  WholeLines<std::function<double(const QString&)>> measure{width, wrap};
  return BreakLines(text, wrap, measure);
}

// What one font (family, pixel size, bold, italic) measures, shared by every surface: its
// metrics and line height, the widths of the texts and blank joins it has measured, and the
// lines of the texts it has wrapped. A layout measures the same texts again and again (a row's
// width for itself and its neighbours, the same answer line under every sum, the words of the
// questions), and shaping a text costs far more than finding it. Surfaces are used from the GUI
// thread only, as the whole program is.
struct FontMeasures {
  QFont font;
  QFontMetricsF metrics;
  double lineHeight;

  FontMeasures(const QFont& f, double line) : font(f), metrics(f), lineHeight(line) {}

  double Width(const QString& text);
  double InkRight(const QString& text);
  QStringList Wrap(const QString& text, double wrap);

 private:
  friend struct PieceLines;

  // Bounds: the texts and words of a few full worksheets, the joins of their characters and
  // their wrapped questions (preview, print and key wrap them at a few widths) stay within them.
  static constexpr qsizetype kWidthsKept = 16384;
  static constexpr qsizetype kJoinsKept = 16384;
  static constexpr qsizetype kWrapsKept = 2048;  // per generation: at most twice as many

  struct WrapKey {
    QString text;
    double wrap;
    bool operator==(const WrapKey& o) const { return wrap == o.wrap && text == o.text; }
  };
  friend size_t qHash(const WrapKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.wrap);
  }

  QHash<QString, double> widths_;
  QHash<QString, double> inkRights_;
  QHash<quint64, double> joins_;
  // The kept wraps, in two generations: when the newer fills up it becomes the older and the
  // older is dropped, so the texts in use stay while the memory stays bounded.
  QHash<WrapKey, QStringList> wraps_, olderWraps_;

  double Shaped(const QString& s) { return metrics.horizontalAdvance(s); }
  double Join(QChar a, qsizetype blanks, QChar b);
};

double FontMeasures::Width(const QString& text) {
  if (text.isEmpty()) return 0;
  auto it = widths_.constFind(text);
  if (it != widths_.constEnd()) return *it;
  if (widths_.size() >= kWidthsKept) widths_.clear();
  return *widths_.insert(text, Shaped(text));
}

// The right edge of the text's glyph outlines, from the exact outlines rather than the glyphs'
// boxes, which are rounded to whole pixels.
double FontMeasures::InkRight(const QString& text) {
  auto it = inkRights_.constFind(text);
  if (it != inkRights_.constEnd()) return *it;
  if (inkRights_.size() >= kWidthsKept) inkRights_.clear();
  QPainterPath ink;
  ink.addText(0, 0, font, text);
  return *inkRights_.insert(text, ink.isEmpty() ? 0 : ink.boundingRect().right());
}

// What a run of blanks adds between a word ending in a and one starting with b: the blanks'
// advances and the kerning of the blank with a and with b.
double FontMeasures::Join(QChar a, qsizetype blanks, QChar b) {
  const quint64 key = quint64(a.unicode()) | quint64(b.unicode()) << 16 | quint64(blanks) << 32;
  auto it = joins_.constFind(key);
  if (it != joins_.constEnd()) return *it;
  if (joins_.size() >= kJoinsKept) joins_.clear();
  const QString sa(a), sb(b);
  const double join = Shaped(sa + QString(blanks, QLatin1Char(' ')) + sb) - Shaped(sa) - Shaped(sb);
  return *joins_.insert(key, join);
}

namespace {

// Characters whose widths add up: a text of them measures as its words plus the joins between
// them. Shaping a line applies nothing else to them but the kerning of neighbours, which the
// joins hold. Marks, format and control characters (tabs, soft hyphens, joiners), surrogates and
// the scripts that are shaped as a whole (right-to-left, Indic ...) are not among them.
bool AddsUp(QChar c) {
  const ushort u = c.unicode();
  if (u < 0x20) return false;
  if (u < 0x0590) {  // Latin, Greek, Cyrillic, Armenian
    switch (c.category()) {
      case QChar::Mark_NonSpacing:
      case QChar::Mark_SpacingCombining:
      case QChar::Mark_Enclosing:
      case QChar::Other_Control:
      case QChar::Other_Format:
        return false;
      default:
        return true;
    }
  }
  // General punctuation, super- and subscripts, currency, letterlike symbols, number forms,
  // arrows, mathematical operators and technical symbols, minus the format characters among them.
  if (u >= 0x2010 && u <= 0x2027) return true;
  if (u >= 0x2030 && u <= 0x205E) return true;
  if (u >= 0x2070 && u <= 0x23FF) return c.category() != QChar::Other_Format;
  return false;
}

bool AllAddUp(const QString& p) {
  for (QChar c : p)
    if (!AddsUp(c)) return false;
  return true;
}

}  // namespace

// Builds a line's width from its words and joins. Within kCloseEm of the wrap width (in em), the
// line is measured whole instead, so a break never rests on the pieces alone where anything they
// miss could move it; the whole measure then carries the line on.
struct PieceLines {
  static constexpr double kCloseEm = 0.25;
  FontMeasures& m;
  double wrap;
  double close;
  double width = 0;  // of the current line

  void Open(const QString& p, qsizetype start, qsizetype end) {
    // A paragraph's leading blanks are measured with its first word.
    width = m.Width(p.mid(start, end - start));
  }
  bool Fits(const QString& p, qsizetype start, qsizetype lineEnd, qsizetype g, qsizetype e) {
    double w = width + m.Join(p[lineEnd - 1], g - lineEnd, p[g]) + m.Width(p.mid(g, e - g));
    if (std::abs(w - wrap) <= close) w = m.Shaped(p.mid(start, e - start));
    if (w >= wrap) return false;
    width = w;
    return true;
  }
};

QStringList FontMeasures::Wrap(const QString& text, double wrap) {
  const WrapKey key{text, wrap};
  auto it = wraps_.constFind(key);
  if (it != wraps_.constEnd()) return *it;
  QStringList lines;
  auto older = olderWraps_.constFind(key);
  if (older != olderWraps_.constEnd()) {
    lines = *older;
  } else {
    const auto whole = [this](const QString& s) { return Shaped(s); };
    WholeLines<decltype(whole)> wholeLines{whole, wrap};
    PieceLines pieceLines{*this, wrap, PieceLines::kCloseEm * font.pixelSize()};
    for (const QString& p : Paragraphs(text)) {
      if (wrap <= 0)
        lines << p;
      else if (AllAddUp(p))
        BreakParagraph(p, pieceLines, lines);
      else
        BreakParagraph(p, wholeLines, lines);
    }
  }
  if (wraps_.size() >= kWrapsKept) {
    olderWraps_ = std::move(wraps_);
    wraps_.clear();
  }
  wraps_.insert(key, lines);
  return lines;
}

namespace {

// Every font's measures, made once. Surfaces keep the measures of their current font alive, so
// dropping the table when it grows past any real use (the program sets a dozen fonts) is safe.
// The table is never destroyed, so none of its fonts is released after the application and its
// font database are gone.
std::shared_ptr<FontMeasures> MeasuresOf(const QString& name, double size, bool bold, bool italic) {
  using Key = std::tuple<QString, int, bool, bool>;
  static auto& all = *new std::map<Key, std::shared_ptr<FontMeasures>>;
  const int px = FontPixelSize(size);
  const Key key{FontFamily(name), px, bold, italic};
  auto it = all.find(key);
  if (it != all.end()) return it->second;
  if (all.size() >= 64) all.clear();
  // Measured against no device: pixel-sized, unhinted fonts measure the same everywhere.
  auto measures = std::make_shared<FontMeasures>(MakeFont(name, px, bold, italic, false),
                                                 FontLineHeight(name, px));
  all.emplace(key, measures);
  return measures;
}

}  // namespace

// The text state's measures, looked up again only when the state changes: a paint sets the same
// few states again and again.
struct Graphics::MetricsCache {
  QString font;
  double size = -1;
  bool bold = false;
  bool italic = false;
  std::shared_ptr<FontMeasures> measures;
  int generation = 0;  // counts the states made, so a backend can tell when its font changed
};

Graphics::Graphics(int width, int height)
    : width_(width), height_(height), cache_(std::make_unique<MetricsCache>()) {}

Graphics::~Graphics() = default;

int Graphics::Width() const { return width_; }
int Graphics::Height() const { return height_; }

Graphics::MetricsCache& Graphics::Cached() const {
  MetricsCache& c = *cache_;
  if (!c.measures || c.font != TextFont || c.size != TextSize || c.bold != Bold ||
      c.italic != Italic) {
    c.font = TextFont;
    c.size = TextSize;
    c.bold = Bold;
    c.italic = Italic;
    c.measures = MeasuresOf(TextFont, TextSize, Bold, Italic);
    ++c.generation;
  }
  return c;
}

QFont Graphics::CurrentFont() const { return Cached().measures->font; }

double Graphics::InkRight(const QString& text) {
  return text.isEmpty() ? 0 : Cached().measures->InkRight(text);
}

QRectF Graphics::UnderlineBar(double x, double y, double width) {
  const QFontMetricsF& fm = Metrics();
  const double thickness = std::max(1.0, std::round(fm.lineWidth()));
  const double top = std::round(y + std::max(1.0, fm.underlinePos()));
  return QRectF(x, top, width, thickness);
}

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

const QFontMetricsF& Graphics::Metrics() { return Cached().measures->metrics; }

double Graphics::StringWidth(const QString& text) { return Cached().measures->Width(text); }

double Graphics::TextAscent() { return FontAscent(TextFont, TextSize); }

double Graphics::TextHeight() { return Cached().measures->lineHeight; }

QStringList Graphics::WrapText(const QString& text, double wrap) {
  // Most texts are drawn unwrapped and on one line: nothing to measure or keep.
  if (wrap <= 0 && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
    return QStringList{text};
  return Cached().measures->Wrap(text, wrap);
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
  // Our own underline under the whole advance, blanks included: a stacked fraction's bar is its
  // numerator's underline and must span the blanks that centre the numerator.
  if (Underline && width > 0) painter_->fillRect(UnderlineBar(x, y, width), ForeColor);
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

RecordingGraphics::Call RecordingGraphics::MakeBox(const QString& op, double x, double y, double w,
                                                   double h) const {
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
  static const char* const names[] = {"DrawRect", "FillRect", "ClearRect", "DrawOval", "FillOval"};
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
