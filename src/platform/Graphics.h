#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QFontMetricsF;

namespace platform {

// The program's own word wrap, shared by drawing, StringHeight and every measuring routine.
// A line breaks before the word with which it would reach the wrap width (a width >= wrap
// breaks); the blanks at the break are dropped, blanks inside a line (double blanks too) are
// kept, trailing blanks stay on the last line. A word wider than the wrap stands alone on its
// line. Line breaks in the text ("\r\n", "\r", "\n") always start a new line. A wrap <= 0 wraps
// only at line breaks. Always returns at least one line ("" gives one empty line).
// This form measures every candidate line whole with width, which may be any measure at all;
// a surface's WrapText gives the same lines from its font's measured words (see there).
QStringList WrapLines(const QString& text, double wrap,
                      const std::function<double(const QString&)>& width);

// The framework's drawing surface. The text state is public and shared by drawing and
// measuring. Every y at which text is drawn is the text's baseline. Measuring is the same in
// every backend (the font's own metrics, device-independent), so a layout measured by a
// generator, recorded by a test, painted on screen or printed agrees to the pixel.
class Graphics {
 public:
  QString TextFont = "System";
  double TextSize = 12;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor ForeColor = Qt::black;
  double PenWidth = 1;
  double PenHeight = 1;

  virtual ~Graphics();

  virtual int Width() const;
  virtual int Height() const;

  // Draws text (wrapped when wrap > 0) with its first baseline at y; wrapped lines are one
  // TextHeight apart. Underline runs under the whole advance width of each line, blanks too.
  void DrawString(const QString& text, double x, double y, double wrap = 0);
  double StringWidth(const QString& text);                // advance width, blanks included
  double StringHeight(const QString& text, double wrap);  // wrapped lines x TextHeight
  double TextAscent();
  double TextHeight();  // the line height
  // Where the text's ink ends, from where it starts: the right edge of its glyphs' outlines (0
  // for blanks). An italic letter's ink can reach past its advance width.
  double InkRight(const QString& text);
  // WrapLines in the current font. Each word is measured once and kept, lines are built from
  // the measured words and the blanks between them, and a line is measured whole only where it
  // comes close to the wrap width, so a text costs time in proportion to its length and breaks
  // exactly where measuring every candidate line whole would break it. The lines of a text are
  // kept for its font and wrap width: measuring a row's height and drawing the row share them.
  QStringList WrapText(const QString& text, double wrap);

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawRect(double x, double y, double w, double h);
  void FillRect(double x, double y, double w, double h);
  void ClearRect(double x, double y, double w, double h);  // fills with white
  void DrawOval(double x, double y, double w, double h);
  void FillOval(double x, double y, double w, double h);
  void DrawPicture(const QImage& img, double x, double y);
  void DrawPicture(const QImage& img, double x, double y, double w, double h);
  void NextPage();

  // The QFont of the current text state (without underline: the surface draws its own).
  QFont CurrentFont() const;
  // The underline of a line of the given advance width drawn at baseline y from x, in the
  // current font: a filled bar whole pixels high (a stacked fraction's bar is its numerator's
  // underline).
  QRectF UnderlineBar(double x, double y, double width);

  enum class Shape { DrawRect, FillRect, ClearRect, DrawOval, FillOval };

 protected:
  Graphics(int width, int height);

  // Backend hooks; the base class has done the measuring and wrapping.
  // One line of text at baseline y (already wrapped), with its advance width when the text is
  // underlined (0 otherwise).
  virtual void PaintTextLine(const QString& line, double x, double y, double width);
  // Called once per DrawString before its lines are painted.
  virtual void OnDrawString(const QString& text, double x, double y, double wrap);
  virtual void PaintLine(double x1, double y1, double x2, double y2);
  virtual void PaintShape(Shape shape, double x, double y, double w, double h);
  virtual void PaintPicture(const QImage& img, double x, double y, double w, double h);
  virtual void OnNextPage();

  int width_;
  int height_;

  // Changes whenever the text state's font does (for a backend that keeps a font set).
  int FontGeneration() const;
  const QFontMetricsF& Metrics();

 private:
  struct MetricsCache;
  MetricsCache& Cached() const;
  std::unique_ptr<MetricsCache> cache_;
};

// Gives one surface the text state of another (font, size, styles, colour, pen), for a state
// that outlives the surface it was set on.
void CopyTextState(const Graphics& from, Graphics& to);

// Draws on a QPainter: the canvas, the printer, an image. nextPage runs on NextPage (the
// printer passes QPrinter::newPage).
class PainterGraphics : public Graphics {
 public:
  PainterGraphics(QPainter* painter, int width, int height, std::function<void()> nextPage = {});
  QPainter* Painter() const { return painter_; }

 protected:
  void PaintTextLine(const QString& line, double x, double y, double width) override;
  void PaintLine(double x1, double y1, double x2, double y2) override;
  void PaintShape(Shape shape, double x, double y, double w, double h) override;
  void PaintPicture(const QImage& img, double x, double y, double w, double h) override;
  void OnNextPage() override;

 private:
  QPainter* painter_;
  std::function<void()> nextPage_;
  int fontOnPainter_ = -1;  // the FontGeneration last set on the painter
  bool drawsShaped_;        // texts are drawn from their kept shapes (see Graphics.cpp)
  QHash<QString, QStaticText>* shaped_ = nullptr;  // those of the painter's font
  double ascent_ = 0;                              // of the painter's font
};

// Measures only and draws nothing: generators measure with the font they set themselves.
class MeasureGraphics : public Graphics {
 public:
  explicit MeasureGraphics(int width = 0, int height = 0);
};

// Keeps every drawing call with the text state it was made in, for tests.
class RecordingGraphics : public Graphics {
 public:
  struct Call {
    QString op;             // "DrawString", "DrawLine", "DrawRect", "FillRect", "ClearRect",
                            // "DrawOval", "FillOval", "DrawPicture", "NextPage"
    QString text;           // DrawString: the whole text as given
    double x = 0, y = 0;    // DrawString: left end and first baseline; shapes: top left
    double x2 = 0, y2 = 0;  // DrawLine: end point; shapes and pictures: bottom right (x+w, y+h)
    double w = 0, h = 0;    // DrawString: StringWidth and StringHeight; shapes: size
    double wrap = 0;
    QString font;  // TextFont as set (the framework's name)
    double size = 0;
    bool bold = false, italic = false, underline = false;
    QColor color;
    double penWidth = 1, penHeight = 1;
    int page = 0;  // number of NextPage calls before this one
  };

  // The preview canvas's size by default: most recordings are of a preview paint.
  explicit RecordingGraphics(int width = 580, int height = 327);

  std::vector<Call> calls;

  // Finders; pointers stay valid until calls changes. nullptr when nothing matches.
  const Call* Find(const QString& text) const;               // first DrawString == text
  const Call* FindContaining(const QString& part) const;     // first DrawString containing part
  const Call* FindOp(const QString& op, int nth = 0) const;  // nth call of that op
  std::vector<Call> Strings() const;                         // every DrawString
  std::vector<Call> StringsContaining(const QString& part) const;
  std::vector<Call> Ops(const QString& op) const;  // every call of that op
  QStringList Texts() const;                       // texts of every DrawString
  int Pages() const { return page_ + 1; }
  void Clear();

 protected:
  void OnDrawString(const QString& text, double x, double y, double wrap) override;
  void PaintLine(double x1, double y1, double x2, double y2) override;
  void PaintShape(Shape shape, double x, double y, double w, double h) override;
  void PaintPicture(const QImage& img, double x, double y, double w, double h) override;
  void OnNextPage() override;

 private:
  Call Make(const QString& op) const;
  // A shape's or picture's call: top left, size and bottom right.
  Call MakeBox(const QString& op, double x, double y, double w, double h) const;
  int page_ = 0;
};

}  // namespace platform
