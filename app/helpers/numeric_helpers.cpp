/*
 * Interpolates, computes arc functions, rounds, and draws an arrow as a series of line calls.
 * Intermediate values run in double precision and are narrowed where the result is smaller. The
 * two Interpolate functions differ in argument order and in their answer to equal x values: one
 * gives y1, the other throws.
 */
#include "numeric_helpers.h"

#include "vb_rules.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;

}  // namespace

namespace modFunctions {

void Interpolate(float x1, float x2, float y1, float y2, float x, float& result) {
  result = x1 == x2 ? y1 : static_cast<float>(y1 + (double(x) - x1) * (double(y2) - y1) /
                                                       (double(x2) - x1));
}

double ArcCos(double x) {
  if (x > 0 && x <= 1) return std::atan(std::sqrt(1 - x * x) / x);
  // The arc tangent is negative here, so pi moves the angle into the second quadrant: x -0.5 gives
  // -1.0472 + 3.1416 = 2.0944.
  if (x >= -1 && x < 0) return std::atan(std::sqrt(1 - x * x) / x) + kPi;
  if (x == 0) return kHalfPi;
  return 1;
}

double ArcSin(double x) {
  if (x > -1 && x < 1) return std::atan(x / std::sqrt(1 - x * x));
  if (x == -1) return -kHalfPi;
  if (x == 1) return kHalfPi;
  return 1;
}

}  // namespace modFunctions

namespace GlobalFunction {

float Interpolate(float x, float x1, float x2, float y1, float y2) {
  if (x2 == x1) throw VB::Error(11);
  return static_cast<float>(y1 + (double(y2) - y1) * (double(x) - x1) / (double(x2) - x1));
}

}  // namespace GlobalFunction

namespace General {

int16_t RoundUp(double x) {
  const double f = std::floor(x);
  // 2.1 gives 3 and -2.7 gives -2, while a whole x passes unchanged.
  return VB::CInt(f != x ? f + 1 : x);
}

double SquareRoot(double x) {
  if (x < 0) throw VB::Error(5);
  return std::pow(x, 0.5);
}

Point3D GetMidPoint(const Line3D& line) {
  return {static_cast<float>((double(line.p1.x) + line.p2.x) / 2),
          static_cast<float>((double(line.p1.y) + line.p2.y) / 2),
          static_cast<float>((double(line.p1.z) + line.p2.z) / 2)};
}

void DrawArrow(LineSink& surface, float x1, float y1, float x2, float y2, float head, bool wings,
               int16_t marks, float spacing, int32_t colour) {
  surface.Line(x1, y1, x2, y2, colour);
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) throw VB::Error(11);
  const double ux = dx / length, uy = dy / length;
  // p is the shaft direction turned by 90 degrees. From (0, 0) to (10, 0) with head 1 the wing
  // vectors are (-1, 1) and (-1, -1), ending at (9, 1) and (9, -1).
  const double px = -uy, py = ux;
  const double w1x = head * (-ux + px), w1y = head * (-uy + py);
  const double w2x = head * (-ux - px), w2y = head * (-uy - py);
  // A single mark sits at the start itself and needs no step.
  const double sx = marks >= 2 ? spacing * ux : 0, sy = marks >= 2 ? spacing * uy : 0;
  auto from = [&](double ax, double ay, double wx, double wy, std::optional<int32_t> c) {
    surface.Line(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(ax + wx),
                 static_cast<float>(ay + wy), c);
  };
  auto wingSet = [&](double wx, double wy) {
    if (wings) from(x2, y2, wx, wy, colour);
    for (int j = 0; j < marks; ++j) from(x1 + j * sx, y1 + j * sy, wx, wy, std::nullopt);
  };
  wingSet(w1x, w1y);
  wingSet(w2x, w2y);
  // Joins the two wing ends, also when the wings themselves are not drawn.
  surface.Line(static_cast<float>(x2 + w1x), static_cast<float>(y2 + w1y),
               static_cast<float>(x2 + w2x), static_cast<float>(y2 + w2y), colour);
}

}  // namespace General
