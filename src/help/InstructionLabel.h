#pragma once
// A multi-line label of the help window's tabs: its text drawn from the top left corner in its
// font, broken at its line breaks and wrapped at its width, the lines one text size apart (see
// HelpText.h), so that the mock-up controls placed over it sit in its empty lines.

#include <QLabel>
#include <QString>

namespace help {

class InstructionLabel : public QLabel {
 public:
  InstructionLabel(QWidget* parent, const QString& fontName, int size);

  // The baseline of line k (0 ...) of the drawn text, in the label's coordinates, and the lines
  // as the label wraps them (one per line of the drawing, empty lines included).
  double Baseline(int k) const;
  QStringList DrawnLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString fontName_;
  int size_;
};

}  // namespace help
