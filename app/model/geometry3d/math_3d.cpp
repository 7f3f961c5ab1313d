#include "math_3d.h"

#include <cmath>

namespace mod3DMath {

namespace {

constexpr double kPi = 3.14159265358979;

using Matrix3 = double[3][3];

// p' = R p, the sums in double precision from 0, stored in single precision.
Point3D rotated(const Matrix3& r, const Point3D& p) {
  const double v[3] = {p.x, p.y, p.z};
  float out[3];
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    for (int t = 0; t < 3; ++t) sum += r[i][t] * v[t];
    out[i] = static_cast<float>(sum);
  }
  return {out[0], out[1], out[2]};
}

void rotateAll(const Matrix3& r, std::vector<Line3D>& lines) {
  for (auto& line : lines) {
    line.p1 = rotated(r, line.p1);
    line.p2 = rotated(r, line.p2);
  }
}

}  // namespace

float DegToRad(float degrees) {
  return static_cast<float>(degrees * kPi * 0.005555555555555556);
}

float RadToDeg(float radians) { return static_cast<float>(radians * 180 * 0.318309886183791); }

void RotateLinesXYZ(double ax, double ay, double az, std::vector<Line3D>& lines) {
  const double cx = std::cos(ax), sx = std::sin(ax);
  const double cy = std::cos(ay), sy = std::sin(ay);
  const double cz = std::cos(az), sz = std::sin(az);
  const Matrix3 rx = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const Matrix3 ry = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const Matrix3 rz = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  if (az != 0) rotateAll(rz, lines);
  if (ax != 0) rotateAll(rx, lines);
  if (ay != 0) rotateAll(ry, lines);
}

void RotateLines(double ax, double ay, double az, std::vector<Line3D>& lines) {
  RotateLinesXYZ(ax, ay, az, lines);
}

void TranslateLines(double dx, double dy, double dz, std::vector<Line3D>& lines) {
  for (auto& line : lines) {
    for (Point3D* p : {&line.p1, &line.p2}) {
      p->x = static_cast<float>(p->x + dx);
      p->y = static_cast<float>(p->y + dy);
      p->z = static_cast<float>(p->z + dz);
    }
  }
}

}  // namespace mod3DMath
