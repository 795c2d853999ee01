/*
 * Paints two stacked push-button bevels with a triangle on each, and turns a left press into a
 * call of onUp or onDown by the half it lands in. The widget keeps no number of its own: whoever
 * sets the two callbacks does the stepping, and an unset callback is skipped.
 */
#include "replace/LittleArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

LittleArrows::LittleArrows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void LittleArrows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int half = height() / 2;
  // With an odd height the lower button gets the spare pixel: a height of 23 gives 11 rows above
  // and 12 below.
  const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int k = 0; k < 2; ++k) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = halves[k];
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    const QRect r = halves[k].adjusted(3, 3, -3, -3);
    const int mid = r.center().x();
    const QPolygon arrow = k == 0 ? QPolygon({QPoint(r.left(), r.bottom()),
                                              QPoint(r.right(), r.bottom()), QPoint(mid, r.top())})
                                  : QPolygon({QPoint(r.left(), r.top()), QPoint(r.right(), r.top()),
                                              QPoint(mid, r.bottom())});
    p.setPen(Qt::NoPen);
    p.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawPolygon(arrow);
  }
}

void LittleArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  if (event->position().y() < height() / 2.0) {
    if (onUp) onUp();
  } else {
    if (onDown) onDown();
  }
}
