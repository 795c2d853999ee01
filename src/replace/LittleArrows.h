#pragma once
// Little up/down arrows: a narrow control of two stacked arrow buttons that step a number in a
// field beside it. A press on the upper half runs onUp, on the lower half onDown. It takes no
// keyboard focus, so the field keeps the caret while the teacher clicks the arrows.

#include <QWidget>
#include <functional>

class LittleArrows : public QWidget {
  Q_OBJECT

 public:
  explicit LittleArrows(QWidget* parent = nullptr);

  std::function<void()> onUp;
  std::function<void()> onDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
