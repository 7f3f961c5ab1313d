#include "orientation.h"

#include "numeric_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace mod3DMath {

namespace {

constexpr double kPi = 3.14159265358979;

struct Rounded {
  double x, y, z;
};

Rounded rounded(const Point3D& p) {
  return {VB::Round(p.x, 4), VB::Round(p.y, 4), VB::Round(p.z, 4)};
}

}  // namespace

double calcElemAzim(const Point3D& p) {
  const Rounded r = rounded(p);
  if (r.x == 0 && r.z == 0) return 0;
  const double a = modFunctions::ArcCos(std::fabs(r.z) / std::sqrt(r.x * r.x + r.z * r.z)) *
                   180 / kPi;
  if (r.z >= 0 && r.x >= 0) return a;
  if (r.z > 0 && r.x < 0) return 360 - a;
  if (r.z < 0 && r.x >= 0) return 180 - a;
  return 180 + a;
}

double calcHorOrient(const Point3D& p, const Point3D& q, bool useY) {
  const Rounded a = rounded(p), b = rounded(q);
  const double dx = b.x - a.x, dn = useY ? b.y - a.y : b.z - a.z;
  const double r = std::sqrt(dx * dx + dn * dn);
  if (r == 0) return 0;
  const double s = modFunctions::ArcSin(dx / r) * 180 / kPi;
  if (dn >= 0) return dx > 0 ? s : s + 360;
  return 180 - s;
}

double getLineAzimuth(const Point3D& p, const Point3D& q, bool useY) {
  return calcHorOrient(p, q, useY);
}

double calcVerOrient(const Point3D& p, const Point3D& q, bool swapYZ) {
  const Rounded a = rounded(p), b = rounded(q);
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double dv = swapYZ ? dz : dy;
  const double h = swapYZ ? std::sqrt(dx * dx + dy * dy) : std::sqrt(dx * dx + dz * dz);
  if (h != 0) return std::atan(dv / h) * 180 / kPi;
  return dv == 0 ? 0 : dv > 0 ? 90 : -90;
}

void getPolygonPoints(int16_t n, float diameter, std::vector<Point3D>& points) {
  const int count = n >= 1 ? n : 50;
  const float r = diameter / 2, step = float(6.28318530717958 / count);
  points.clear();
  for (int i = 1; i <= count; ++i) {
    const float angle = float(i * step);
    points.push_back({float(r * std::sin(angle)), 0, float(r * std::cos(angle))});
  }
}

void InterpolateZ(const Point3D& a, const Point3D& b, Point3D& p) {
  const float run = b.x - a.x;
  double t;
  if (run != 0) {
    t = (double(p.x) - a.x) / run;
  } else {
    const float rise = b.y - a.y;
    if (rise == 0) throw VB::Error(p.y - a.y == 0 ? 6 : 11);
    t = (double(p.y) - a.y) / rise;
  }
  p.z = static_cast<float>(a.z + (double(b.z) - a.z) * float(t));
}

void InterpolateX(const Point3D& a, const Point3D& b, Point3D& p) {
  if (a.y == b.y) {
    p.x = a.x;
    return;
  }
  p.x = static_cast<float>(a.x + (double(p.y) - a.y) / (double(b.y) - a.y) * (double(b.x) - a.x));
}

}  // namespace mod3DMath
