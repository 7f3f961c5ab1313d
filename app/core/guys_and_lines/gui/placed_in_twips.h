// A control placed at left, top, width and height in twips, as the database windows lay theirs out.
#pragma once

#include "twips_per_pixel.h"

template <class W> W* placed(W* w, int left, int top, int width, int height) {
  w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
  return w;
}
