#pragma once
// The reference that printing is measured against: the very drawing calls a print run makes on
// the printer's painter, kept once, then replayed by a bare QPainter onto a PDF printer. What
// printing costs beyond the replay is the program's own work (layout, measuring, wrapping).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

#include "render/PrintJob.h"

class QPainter;
class QPrinter;

// The printer as the print command sets it up, its dialog answered with a PDF file.
void SetUpPdfPrinter(QPrinter& printer, const QString& pdf);

class PrintReplay {
 public:
  // Records every page of the job as the print run draws it.
  void Record(const render::PrintJob& job);
  // Draws the recorded calls on painter, which paints on printer; pages turn as they did.
  void Replay(QPainter& painter, QPrinter& printer) const;
  // The whole reference printout: a PDF printer set up as the print command sets it up, a bare
  // QPainter on it, the replay. False when the printer did not start.
  bool PrintTo(const QString& pdf) const;
  std::size_t Calls() const { return calls_.size(); }
  int Pages() const;

  // One call as the printer's painter receives it.
  struct Call {
    enum Op { Text, Line, FillRect, ClearRect, Frame, Oval, FilledOval, Picture, NewPage } op;
    int font = -1;  // Text: index into fonts_
    QString text;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // Text: origin; Line: ends; others: rectangle
    double w = 0, h = 0;
    QColor color;
    double pen = 1;
    // Text: the underline's rectangle, empty when not underlined.
    double ulTop = 0, ulWidth = 0, ulThickness = 0;
    QImage image;
  };

 private:
  friend class PrintRecorder;
  std::vector<Call> calls_;
  std::vector<QFont> fonts_;
};
