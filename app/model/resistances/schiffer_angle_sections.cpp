#include "schiffer_angle_sections.h"

#include "error_report.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "vb_rules.h"

#include <cmath>

namespace modResistancesCalc {

namespace {

// A rectangle of length `length` and thickness t whose inner face starts at (x, y) and runs at
// `along` degrees, its body on the clockwise (side -1) or counter-clockwise (+1) side of that
// face: its centroid lies half the diagonal away from the corner, at the diagonal's angle.
SchiffAnglePart LegPart(double x, double y, double along, double length, double t, int side) {
  const double halfDiagonal = General::SquareRoot(length * length + t * t) / 2;
  const double angle = Radians(along) + side * std::atan(VB::Divide(t, length));
  return {length * t, x + halfDiagonal * std::cos(angle), y + halfDiagonal * std::sin(angle)};
}

// Second moment of a rectangle of length l and thickness t about an axis at the given angle to
// its length, without the parallel-axis part: l t / 12 (l^2 cos^2 + t^2 sin^2).
double OwnMoment(double l, double t, double degrees) {
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return l * t / 12 * (l * l * c * c + t * t * s * s);
}

// The inner heel corner I = (xI, yI) and the outer one O = (0, yO).
struct HeelCorners {
  double xI, yI, yO;
};

HeelCorners HeelCornersOf(double k, double t) {
  const double yI = t + (k - t) * std::sin(Radians(15));
  return {t * General::SquareRoot(6) / 2, yI, yI - t / General::SquareRoot(2)};
}

}  // namespace

std::array<SchiffAnglePart, 5> SchiffAngleParts(double L, double k, double t) {
  const double outer = L - k, inner = k - t;
  const double s15 = std::sin(Radians(15)), c15 = std::cos(Radians(15));
  const auto [xI, yI, yO] = HeelCornersOf(k, t);
  const double heelHalfDiagonal = General::SquareRoot(2) * t / 2;
  return {
      LegPart(xI + inner * c15, t, 0, outer, t, -1),
      LegPart(xI + inner * s15, yI + inner * c15, 60, outer, t, 1),
      LegPart(xI, yI, -15, inner, t, -1),
      LegPart(xI, yI, 75, inner, t, 1),
      SchiffAnglePart{t * t, heelHalfDiagonal * std::cos(Radians(30)), yO + heelHalfDiagonal * std::sin(Radians(30))},
  };
}

void SchiffAngleprop(Prompter& prompter, float L, float k, float t, SectionProperties& props) {
  Trapped(prompter, "SchiffAngleprop", kModule, [&] {
    const double th = t, outer = double(L) - k, inner = double(k) - t;
    const HeelCorners heel = HeelCornersOf(k, t);
    const double yI = heel.yI, yO = heel.yO;
    const std::array<SchiffAnglePart, 5> parts = SchiffAngleParts(L, k, t);
    double area = 0, ay = 0;
    for (const SchiffAnglePart& p : parts) area += p.area, ay += p.area * p.y;
    const double ybar = ay / area;
    const double ubar = General::SquareRoot(2) * th + 2 * (ybar - yI);
    const double xbar = ubar * std::cos(Radians(30));

    const double t3 = th * th * th;
    const double jx = OwnMoment(outer, th, 30) + outer * t3 / 12 + OwnMoment(k, th, 75) + OwnMoment(inner, th, 15);
    const double jy = OwnMoment(outer, th, 60) + outer * outer * outer * th / 12 + OwnMoment(k, th, 75) +
                      OwnMoment(inner, th, 15);
    const double jz = th * t3 / 12 + 2 * OwnMoment(outer, th, 30) + 2 * OwnMoment(inner, th, 45);
    const double jw = th * t3 / 12 + 2 * OwnMoment(outer, th, 60) + 2 * OwnMoment(inner, th, 45);

    // (u, w): u along the axis of symmetry from the outer heel corner, w across it.
    double ix = jx, iy = jy, iz = jz, iw = jw;
    const double c30 = std::cos(Radians(30)), s30 = std::sin(Radians(30));
    for (const SchiffAnglePart& p : parts) {
      const double dy = p.y - yO;
      const double u = p.x * c30 + dy * s30, w = -p.x * s30 + dy * c30;
      ix += p.area * (p.y - ybar) * (p.y - ybar);
      iy += p.area * (p.x - xbar) * (p.x - xbar);
      iz += p.area * (u - ubar) * (u - ubar);
      iw += p.area * w * w;
    }

    SectionProperties out = props;
    WriteSection(prompter, {area, area, ix, iy, iz, iw}, out);
    out.Centroid = Single(xbar);
    props = out;
  });
}

void SchiffAngleCenterofGravity(Prompter& prompter, float leg, float t, float& xbar) {
  Trapped(prompter, "SchiffAngleCenterofGravity", kModule, [&] {
    const double th = t;
    const double bend = t < 0.5f ? 3 * th : 2.5 * th;
    const double outer = leg - bend, heel = bend - th / 2;
    const double root2 = General::SquareRoot(2), root6 = General::SquareRoot(6);
    const double u = VB::Divide(root6 * outer * outer + 2 * heel * heel + 4 * heel * outer, 4 * root2 * (outer + heel)) +
                     th / root2;
    xbar = Single(u * std::cos(mod3DMath::DegToRad(30)));
  });
}

}  // namespace modResistancesCalc
