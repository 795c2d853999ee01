/*
 * Captures the drawing calls of a print job in memory and plays them back on a plain QPainter.
 * Record runs render::PrintPages on a PrintRecorder, whose paint hooks append a Call to calls_ and
 * each changed font to fonts_ where a painter would draw. Replay walks calls_ in order, and
 * PrintTo gives it a painter on a printer prepared by SetUpPdfPrinter. Text calls refer to fonts_
 * by index, so the two vectors belong together and Record clears both.
 */
#include "PrintReplay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "model/Module1.h"
#include "platform/Desktop.h"
#include "platform/Graphics.h"
#include "render/PrintRun.h"

// A surface that keeps the calls the painter surface would make on the printer's painter, in the
// same order and with the same arguments (see PainterGraphics).
class PrintRecorder : public platform::Graphics {
 public:
  PrintRecorder(PrintReplay& out, int width, int height) : Graphics(width, height), out_(out) {}

 protected:
  void PaintTextLine(const QString& line, double x, double y, double width) override {
    // A font is stored only when the generation has changed, so consecutive lines in one font
    // share an entry, and the last entry is the one in force.
    if (FontGeneration() != fontGeneration_) {
      out_.fonts_.push_back(CurrentFont());
      fontGeneration_ = FontGeneration();
    }
    PrintReplay::Call c = Make(PrintReplay::Call::Text);
    c.font = int(out_.fonts_.size()) - 1;
    c.text = line;
    c.x = x;
    c.y = y;
    // The underline is measured here, so Replay needs no font metrics. With y 100, underlinePos
    // 1.4 and lineWidth 0.6, the bar starts at 101 and is 1 thick. Otherwise ulWidth stays 0,
    // which Replay takes as no underline.
    if (Underline && width > 0) {
      const QFontMetricsF& fm = Metrics();
      c.ulThickness = std::max(1.0, std::round(fm.lineWidth()));
      c.ulTop = std::round(y + std::max(1.0, fm.underlinePos()));
      c.ulWidth = width;
    }
    out_.calls_.push_back(c);
  }
  void PaintLine(double x1, double y1, double x2, double y2) override {
    PrintReplay::Call c = Make(PrintReplay::Call::Line);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    out_.calls_.push_back(c);
  }
  void PaintShape(Shape shape, double x, double y, double w, double h) override {
    using Op = PrintReplay::Call::Op;
    // Indexed by the value of Shape, so the entries must stand in the order of that enum, and a
    // new shape needs its entry here.
    static const Op ops[] = {Op::Frame, Op::FillRect, Op::ClearRect, Op::Oval, Op::FilledOval};
    PrintReplay::Call c = Make(ops[int(shape)]);
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    out_.calls_.push_back(c);
  }
  void PaintPicture(const QImage& img, double x, double y, double w, double h) override {
    PrintReplay::Call c = Make(PrintReplay::Call::Picture);
    c.image = img;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    out_.calls_.push_back(c);
  }
  void OnNextPage() override { out_.calls_.push_back(Make(PrintReplay::Call::NewPage)); }

 private:
  // Copies colour and pen at the moment of the call, so later changes to the surface leave
  // recorded calls alone. Pens thinner than 1 become 1.
  PrintReplay::Call Make(PrintReplay::Call::Op op) const {
    PrintReplay::Call c;
    c.op = op;
    c.color = ForeColor;
    c.pen = PenWidth < 1 ? 1 : PenWidth;
    return c;
  }
  PrintReplay& out_;
  int fontGeneration_ = -1;
};

void PrintReplay::Record(const render::PrintJob& job) {
  calls_.clear();
  fonts_.clear();
  PrintRecorder recorder(*this, job.W, job.H);
  render::PrintPages(recorder, job);
}

int PrintReplay::Pages() const {
  // The first page has no NewPage call, hence the 1: two NewPage calls make three pages, and an
  // empty recording still counts as one.
  return 1 + int(std::count_if(calls_.begin(), calls_.end(),
                               [](const Call& c) { return c.op == Call::NewPage; }));
}

void PrintReplay::Replay(QPainter& painter, QPrinter& printer) const {
  // Index of the font last set on the painter; -1 matches no recorded text, so the first text call
  // sets its font.
  int font = -1;
  for (const Call& c : calls_) {
    const QRectF r(c.x, c.y, c.w, c.h);
    switch (c.op) {
      case Call::Text:
        if (c.font != font) {
          painter.setFont(fonts_[std::size_t(c.font)]);
          font = c.font;
        }
        painter.setPen(c.color);
        painter.drawText(QPointF(c.x, c.y), c.text);
        if (c.ulWidth > 0)
          painter.fillRect(QRectF(c.x, c.ulTop, c.ulWidth, c.ulThickness), c.color);
        break;
      case Call::Line:
        painter.setPen(QPen(c.color, c.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(c.x, c.y), QPointF(c.x2, c.y2));
        break;
      case Call::FillRect:
        painter.fillRect(r, c.color);
        break;
      case Call::ClearRect:
        painter.fillRect(r, Qt::white);
        break;
      case Call::Frame:
        // Four filled bars that stay inside the rectangle: with x 10, w 100 and pen 2 the left bar
        // covers 10 to 12 and the right one 108 to 110.
        painter.fillRect(QRectF(c.x, c.y, c.w, c.pen), c.color);
        painter.fillRect(QRectF(c.x, c.y + c.h - c.pen, c.w, c.pen), c.color);
        painter.fillRect(QRectF(c.x, c.y, c.pen, c.h), c.color);
        painter.fillRect(QRectF(c.x + c.w - c.pen, c.y, c.pen, c.h), c.color);
        break;
      case Call::Oval:
        painter.setPen(QPen(c.color, c.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so the ellipse shrinks by half a pen on each side to
        // keep the outer edge within r: 100 by 50 with pen 2 becomes 98 by 48.
        painter.drawEllipse(r.adjusted(c.pen / 2, c.pen / 2, -c.pen / 2, -c.pen / 2));
        break;
      case Call::FilledOval:
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.color);
        painter.drawEllipse(r);
        painter.setBrush(Qt::NoBrush);
        break;
      case Call::Picture:
        painter.drawImage(r, c.image);
        break;
      case Call::NewPage:
        printer.newPage();
        font = -1;
        break;
    }
  }
}

void SetUpPdfPrinter(QPrinter& printer, const QString& pdf) {
  printer.setResolution(72);
  printer.setFullPage(true);
  if (!Module1::PageSetup.isEmpty()) platform::ApplyPageSetup(printer, Module1::PageSetup);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // Set again because the page setup and the output format were applied in between: the printer
  // must end at 72 units to the inch, measured from the paper's edge.
  printer.setResolution(72);
  printer.setFullPage(true);
}

bool PrintReplay::PrintTo(const QString& pdf) const {
  QPrinter printer;
  SetUpPdfPrinter(printer, pdf);
  QPainter painter;
  // The printer is declared before the painter and so outlives it; a failed begin returns before
  // anything is drawn.
  if (!painter.begin(&printer)) return false;
  Replay(painter, printer);
  painter.end();
  return true;
}
