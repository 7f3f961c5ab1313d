#include "angle_sections.h"

#include "error_report.h"
#include "section_math.h"
#include "vb_rules.h"

#include <cmath>
#include <utility>

namespace modResistancesCalc {

namespace {

// Fillet radii in sixteenths of an inch by the product of the legs.
int EqualLegFillet(float product) {
  if (product > 36) return 10;
  if (product > 16) return 8;
  if (product > 6.25f) return 6;
  return 4;
}

int UnequalLegFillet(float product) {
  if (product > 17.5f) return 8;
  if (product > 10.5f) return 7;
  if (product > 6) return 6;
  if (product == 6) return 5;
  return 4;
}

}  // namespace

float CalcAngleK(float leg1, float leg2, float t) {
  const float product = Single(double(leg1) * leg2);
  const int fillet = leg1 == leg2 ? EqualLegFillet(product) : UnequalLegFillet(product);
  return Single(t + fillet / 16.0);
}

void Angleprop(Prompter& prompter, std::int16_t n, float A, float B, float t, const MaterialTypeRec& gapRec,
               SectionProperties& props) {
  Trapped(prompter, "Angleprop", kModule, [&] {
    const double a = A, b = B, th = t;
    const double legs = a + b - th;
    const double area = legs * th;
    const double cA = VB::Divide(a * a + th * (b - th), 2 * legs);
    const double cB = VB::Divide(b * b + th * (a - th), 2 * legs);
    const double ixy = -VB::Divide(th * a * b * (a - th) * (b - th), 4 * legs);
    const double ix = (th * std::pow(a - cA, 3) + b * std::pow(cA, 3) - (b - th) * std::pow(cA - th, 3)) / 3;
    const double iy = (th * std::pow(b - cB, 3) + a * std::pow(cB, 3) - (a - th) * std::pow(cB - th, 3)) / 3;
    const double degrees = A == B ? 45 : 0.5 * std::atan(VB::Divide(2 * ixy, iy - ix)) * 180 / kPi;
    const double theta = Radians(degrees);
    const double c = std::cos(theta), s = std::sin(theta), s2 = std::sin(2 * theta);
    double iw = ix * c * c + iy * s * s - ixy * s2;
    double iz = ix * s * s + iy * c * c + ixy * s2;
    if (A < B) std::swap(iw, iz);
    SectionMoments section{area, area, ix, iy, iz, iw};
    if (n > 1) {
      const double gap = gapRec.thickness == 0 ? 1.5 * th : gapRec.thickness;
      section.Area = n * area;
      section.Iy = n * iy + n * area * std::pow(cB + gap / 2, 2);
    }
    SectionProperties out = props;
    WriteSection(prompter, section, out);
    out.Centroid = Single(cB);
    props = out;
  });
}

}  // namespace modResistancesCalc
