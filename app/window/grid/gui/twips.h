// The grid editing places its controls in twips, 15 to a pixel on screen.
#pragma once

#include "pick_list.h"
#include "twips_per_pixel.h"

#include <QRect>

inline ControlRect TwipsOf(const QRect& r) {
  return {r.left() * kTwipsPerPixel, r.top() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
          r.height() * kTwipsPerPixel};
}

inline QRect PixelsOf(const ControlRect& r) {
  return {r.Left / kTwipsPerPixel, r.Top / kTwipsPerPixel, r.Width / kTwipsPerPixel, r.Height / kTwipsPerPixel};
}
