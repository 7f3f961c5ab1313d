// Whether a canvas shows a black pixel within one pixel of a drawing point (x across, z up): where
// a one-pixel line passes, whatever its rounding.
#pragma once

#include "canvas_widget.h"

#include <QImage>

inline bool BlackNear(const CanvasWidget& canvas, double x, double z) {
  const QPoint p = canvas.pixelPoint(x, z).toPoint();
  const QImage& image = canvas.canvas().image();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(p.x() + dx, p.y() + dy) && image.pixel(p.x() + dx, p.y() + dy) == qRgb(0, 0, 0)) return true;
  return false;
}
