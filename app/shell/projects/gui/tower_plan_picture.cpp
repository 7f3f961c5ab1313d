#include "tower_plan_picture.h"

#include <QMouseEvent>
#include <QPainter>

TowerPlanPicture::TowerPlanPicture(TowerOrientation& orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
  // 3000 twips at 15 twips a pixel.
  setFixedSize(int(orientation.PicScaleWidth / 15), int(orientation.PicScaleHeight / 15));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Base));
  setPalette(palette);
}

QPointF TowerPlanPicture::ToScale(QPointF pixel) const {
  return {pixel.x() * orientation_.PicScaleWidth / width(), pixel.y() * orientation_.PicScaleHeight / height()};
}

QPointF TowerPlanPicture::ToPixel(modPicBoxDraw::PlanPoint point) const {
  return {point.X * width() / orientation_.PicScaleWidth, point.Y * height() / orientation_.PicScaleHeight};
}

void TowerPlanPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The background: a compass circle, and the north arrow at the top centre.
  const QPointF centre(width() / 2.0, height() / 2.0);
  painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
  painter.drawEllipse(centre, width() * 0.4, height() * 0.4);
  painter.drawLine(QPointF(centre.x(), 24), QPointF(centre.x(), height() - 6.0));
  painter.drawLine(QPointF(6, centre.y()), QPointF(width() - 6.0, centre.y()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF{{centre.x(), 2.0}, {centre.x() - 6, 16.0}, {centre.x() + 6, 16.0}});
  painter.setPen(Qt::black);
  painter.drawText(QRectF(centre.x() + 8, 2, 20, 16), Qt::AlignLeft | Qt::AlignVCenter, "N");

  const modPicBoxDraw::TowerPlan& plan = orientation_.picView.Plan();
  if (plan.Vertices.empty()) return;
  QPolygonF polygon;
  for (const modPicBoxDraw::PlanPoint& p : plan.Vertices) polygon << ToPixel(p);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, plan.LineWidth));
  painter.drawPolygon(polygon);
  if (plan.EndPoint && plan.OtherPoint) {
    const QPointF end = ToPixel(plan.Vertices[size_t(*plan.EndPoint)]);
    const QPointF other = ToPixel(plan.Vertices[size_t(*plan.OtherPoint)]);
    painter.setPen(QPen(Qt::red, plan.LineWidth + 1));
    painter.drawLine(end, other);
    painter.setBrush(Qt::red);
    painter.drawEllipse(end, 4, 4);
  }
}

void TowerPlanPicture::mousePressEvent(QMouseEvent* event) {
  const QPointF point = ToScale(event->position());
  if (MouseDown) MouseDown(point.x(), point.y());
}
