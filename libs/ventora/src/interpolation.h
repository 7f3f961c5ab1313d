// Interpolation rules under the force-coefficient tables.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace ventora {

// Straight line through (x0, y0) and (x1, y1), extrapolating beyond them. The tables only pass fixed,
// distinct abscissae, so the error never leaves the library.
inline double interp_linear(double x0, double x1, double y0, double y1, double x) {
  if (x1 - x0 == 0) throw std::invalid_argument("x0 == x1; we cannot interpolate");
  return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

// A table row between two anchors: an empty span, a flat row or x on the lower anchor give y0 without
// interpolating.
inline double interp_row(double x0, double x1, double y0, double y1, double x) {
  if (x1 - x0 == 0 || y1 - y0 == 0 || x - x0 == 0) return y0;
  return interp_linear(x0, x1, y0, y1, x);
}

// yLow, yMid and yHigh hold at an aspect ratio x of 2.5 or less, of 7, and of the upper bound or more;
// edition 9 has the upper aspect bound 40, every other edition 25.
inline double interp_aspect(double x, double yLow, double yMid, double yHigh, int32_t edition) {
  const double upper = edition == 9 ? 40 : 25;
  if (x <= 2.5) return yLow;
  if (x >= upper) return yHigh;
  if (x == 7) return yMid;
  if (x < 7) return interp_linear(2.5, 7, yLow, yMid, x);
  return interp_linear(7, upper, yMid, yHigh, x);
}

// A ratio r above 0.1 up to 0.2 raises a round member's coefficient linearly by up to 30 %; callers decide
// what r above 0.2 does.
inline double subcritical_ratio_factor(float r) {
  return r > 0.1f && r <= 0.2f ? 1 + 3 * (double(r) - 0.1f) : 1.0;
}

}  // namespace ventora
