#include "bent_plate_sections.h"

#include "error_report.h"
#include "math_3d.h"
#include "section_math.h"
#include "vb_rules.h"

#include <cmath>
#include <cstddef>

namespace modResistancesCalc {

namespace {

// The point at angle degrees on the circle of radius r about (cx, cy), the angle measured from
// the y axis towards the x axis.
void PutArcPoint(double cx, double cy, double r, double degrees, float& x, float& y) {
  const double angle = Radians(degrees);
  x = Single(cx + r * std::sin(angle));
  y = Single(cy + r * std::cos(angle));
}

// Adds into aboutX and aboutY the second moments of the closed polygon (x, y) about its x and y
// axes, takes them as |sum| / 12 and sets their radii for the area.
void AddPolygonMoments(const std::vector<double>& x, const std::vector<double>& y, float area, float& aboutX,
                       float& aboutY, float& rAboutX, float& rAboutY) {
  for (std::size_t i = 1; i + 1 < x.size(); ++i) {
    const double c = x[i] * y[i + 1] - x[i + 1] * y[i];
    aboutX = Single(aboutX + (y[i] * y[i] + y[i] * y[i + 1] + y[i + 1] * y[i + 1]) * c);
    aboutY = Single(aboutY + (x[i] * x[i] + x[i] * x[i + 1] + x[i + 1] * x[i + 1]) * c);
  }
  aboutX = Single(std::fabs(aboutX) / 12.0);
  aboutY = Single(std::fabs(aboutY) / 12.0);
  rAboutX = Single(Radius(aboutX, area));
  rAboutY = Single(Radius(aboutY, area));
}

}  // namespace

void BuildBentPlateOutline(float a, float t, std::vector<float>& X, std::vector<float>& Y) {
  X.assign(20, 0);
  Y.assign(20, 0);
  const double th = t, c = 3 * th, flat = a - c;
  X[0] = Y[0] = Single(c);
  X[1] = a, Y[1] = t;
  X[2] = a, Y[2] = 0;
  X[3] = Single(c), Y[3] = 0;
  for (int i = 4; i <= 9; ++i) PutArcPoint(c, c, 3 * th, 200 + 20.0 * (i - 4), X[i], Y[i]);
  for (int i = 12; i <= 18; ++i) PutArcPoint(c, c, 2 * th, 300 - 20.0 * (i - 12), X[i], Y[i]);
  const double s30 = std::sin(Radians(30)), c30 = std::cos(Radians(30));
  X[10] = Single(X[9] + flat * s30), Y[10] = Single(Y[9] + flat * c30);
  X[11] = Single(X[12] + flat * s30), Y[11] = Single(Y[12] + flat * c30);
  X[19] = X[1], Y[19] = Y[1];
}

bool CalcGeomPropbyCoord(Prompter& prompter, const std::vector<float>& X, const std::vector<float>& Y,
                         SectionProperties& props) {
  if (X.size() != Y.size()) return true;
  Trapped(prompter, "CalcGeomPropbyCoord", kModule, [&] {
    const std::size_t n = X.size() - 1;  // the last point, equal to point 1
    double sx = 0, sy = 0;
    for (std::size_t i = 1; i < n; ++i) {
      const double c = double(X[i]) * Y[i + 1] - double(X[i + 1]) * Y[i];
      props.Area = Single(props.Area - c);
      sx += c * (double(X[i]) + X[i + 1]);
      sy += c * (double(Y[i]) + Y[i + 1]);
    }
    props.Area = Single(std::fabs(props.Area / 2.0));
    const double xc = std::fabs(VB::Divide(sx / 6, props.Area));
    const double yc = std::fabs(VB::Divide(sy / 6, props.Area));

    // Centroidal coordinates of points 1 to n, point n + 1 closing on point 1.
    std::vector<double> u(n + 2), v(n + 2);
    for (std::size_t i = 1; i <= n; ++i) u[i] = X[i] - xc, v[i] = Y[i] - yc;
    u[n + 1] = u[1], v[n + 1] = v[1];
    AddPolygonMoments(u, v, props.Area, props.Ix, props.Iy, props.rx, props.ry);

    const double turn = mod3DMath::DegToRad(60);
    std::vector<double> p(n + 2), q(n + 2);
    for (std::size_t i = 1; i <= n; ++i) {
      p[i] = u[i] * std::cos(turn) - v[i] * std::sin(turn);
      q[i] = u[i] * std::sin(turn) + v[i] * std::cos(turn);
    }
    p[n + 1] = p[1], q[n + 1] = q[1];
    // I3 about the turned y axis, I4 about the turned x axis.
    AddPolygonMoments(p, q, props.Area, props.I4, props.I3, props.r4, props.rz);
    props.rmin = SmallestRadius(prompter, {props.rx, props.ry, props.rz, props.r4});
  });
  return false;
}

}  // namespace modResistancesCalc
