/*
 * Paints the orientation's picture record by replaying it onto an image, and passes mouse presses
 * on in the record's own scale.
 */
#include "tower_plan_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "painter_surface.h"

TowerPlanPicture::TowerPlanPicture(TowerOrientation& orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
  // 3000 twips at 15 twips a pixel.
  setFixedSize(int(orientation.picView.ScaleWidth() / 15), int(orientation.picView.ScaleHeight() / 15));
}

// With a scale 3000 wide on a widget 200 pixels wide, pixel 50 becomes 50 * 3000 / 200 = 750.
// ToPixel is the inverse and must change together with it.
QPointF TowerPlanPicture::ToScale(QPointF pixel) const {
  return {pixel.x() * orientation_.picView.ScaleWidth() / width(),
          pixel.y() * orientation_.picView.ScaleHeight() / height()};
}

QPointF TowerPlanPicture::ToPixel(QPointF point) const {
  return {point.x() * width() / orientation_.picView.ScaleWidth(),
          point.y() * height() / orientation_.picView.ScaleHeight()};
}

void TowerPlanPicture::paintEvent(QPaintEvent*) {
  PainterSurface surface(size(), orientation_.picView.ScaleWidth(), orientation_.picView.ScaleHeight());
  orientation_.picView.ReplayOn(surface);
  QPainter(this).drawImage(0, 0, surface.image());
}

void TowerPlanPicture::mousePressEvent(QMouseEvent* event) {
  const QPointF point = ToScale(event->position());
  // The callback is optional; without one the press is ignored.
  if (MouseDown) MouseDown(point.x(), point.y());
}
