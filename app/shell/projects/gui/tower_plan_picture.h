// The orientation tab's picture: what the logic drew on its picture record, painted north up, and
// the mouse presses handed back in the picture's scale.
#pragma once

#include <QWidget>

#include <functional>

#include "tower_orientation.h"

class TowerPlanPicture : public QWidget {
public:
  TowerPlanPicture(TowerOrientation& orientation, QWidget* parent);

  // A press at a pixel, in the scale the hit test works in.
  std::function<void(double x, double y)> MouseDown;
  QPointF ToScale(QPointF pixel) const;
  QPointF ToPixel(QPointF point) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TowerOrientation& orientation_;
};
