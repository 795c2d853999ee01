#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/Graphics.h"

namespace platform {
namespace {

// The canvas's surface outside a paint: it measures in the canvas's size and draws nothing.
class CanvasSurface : public Graphics {
 public:
  CanvasSurface() : Graphics(0, 0) {}
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }
};

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent), surface_(std::make_unique<CanvasSurface>()) {
  // Every paint starts from an erased background, as after "backdrop = nothing".
  setAutoFillBackground(true);
  setMouseTracking(true);
}

Canvas::~Canvas() = default;

void Canvas::Invalidate() { update(); }

void Canvas::Refresh() { repaint(); }

Graphics& Canvas::Surface() {
  static_cast<CanvasSurface*>(surface_.get())->Resize(width(), height());
  return *surface_;
}

void Canvas::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  PainterGraphics g(&painter, width(), height());
  CopyTextState(*surface_, g);
  onPaint(g);
  // The text state outlives the paint, as the framework's one surface per canvas does.
  CopyTextState(g, *surface_);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  pressKept_ = onMouseDown && onMouseDown(pos.x(), pos.y());
  if (pressKept_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->buttons() == Qt::NoButton) {
    if (onMouseMove) onMouseMove(pos.x(), pos.y());
  } else if (pressKept_ && onMouseDrag) {
    onMouseDrag(pos.x(), pos.y());
  }
  event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressKept_) {
    event->ignore();
    return;
  }
  pressKept_ = false;
  const QPoint pos = event->position().toPoint();
  if (onMouseUp) onMouseUp(pos.x(), pos.y());
  event->accept();
}

void Canvas::wheelEvent(QWheelEvent* event) {
  // One notch of a wheel is 120 eighths of a degree; the handler counts notches.
  const QPoint steps = event->angleDelta() / 120;
  const QPoint pos = event->position().toPoint();
  if (onMouseWheel && onMouseWheel(pos.x(), pos.y(), steps.x(), steps.y())) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace platform
