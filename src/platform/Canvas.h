#pragma once

// A canvas: a widget whose picture is painted by a handler on a Graphics surface. Asking for a
// repaint (the framework's "backdrop = nothing" or a refresh) erases the background and runs the
// paint handler again. The text state of the surface (font, size, styles, colour, pen) is kept
// between paints and shared with Surface(), the surface reachable outside a paint.

#include <QWidget>
#include <functional>
#include <memory>

class QMouseEvent;
class QWheelEvent;

namespace platform {

class Graphics;

class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);
  ~Canvas() override;

  std::function<void(Graphics&)> onPaint;
  // Mouse hooks. onMouseDown returning true keeps the press (and its drags and release) for the
  // canvas; false passes it on to the parent.
  std::function<bool(int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseDrag;  // moves while a kept press lasts
  std::function<void(int x, int y)> onMouseUp;
  std::function<void(int x, int y)> onMouseMove;  // moves with no button down
  // Deltas in wheel notches, positive when the wheel turns away from the user (Qt's sign); true
  // keeps the event, false passes it on to the parent.
  std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;

  // Asks for a repaint with the background erased (the framework's "backdrop = nothing").
  void Invalidate();
  // Repaints now, before returning.
  void Refresh();

  // The surface outside a paint: it measures with the canvas's size and shares the text state
  // that paints use. Drawing on it outside a paint draws nothing.
  Graphics& Surface();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  std::unique_ptr<Graphics> surface_;
  bool pressKept_ = false;
};

}  // namespace platform
