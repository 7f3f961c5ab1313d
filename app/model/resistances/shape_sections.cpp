/*
 * Computes section properties in double precision from closed formulas for each shape. Flat and
 * flanged shapes pass areas and centroidal moments to WriteSection, which derives the radii; round
 * shapes store their single radius directly.
 */
#include "shape_sections.h"

#include "error_report.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "vb_rules.h"

#include <cmath>

namespace modResistancesCalc {

namespace {

constexpr double kQuarterPi = 0.785398;

// Area and one radius for every axis: what the round shapes write.
void WriteRoundSection(double area, double r, SectionProperties& props) {
  // The moments are set to zero, so a round member's stiffness can be read only from its radii.
  props.Area = Single(area);
  props.Ix = props.Iy = props.I3 = props.I4 = 0;
  props.rx = props.ry = props.rz = props.rmin = Single(r);
  props.r4 = 0;
}

}  // namespace

void SolidRoundprop(Prompter& prompter, float D, SectionProperties& props) {
  Trapped(prompter, "SolidRoundprop", kModule, [&] {
    const double d = D;
    WriteRoundSection(kQuarterPi * d * d, d / 4, props);
  });
}

void Pipeprop(Prompter& prompter, float D, float t, SectionProperties& props) {
  Trapped(prompter, "Pipeprop", kModule, [&] {
    // For D = 4 and t = 0.5 the inner diameter is 3, the area 0.785398 × 7 = 5.498 and the radius
    // 5 / 4 = 1.25.
    const double d = D, di = d - 2.0 * t;
    WriteRoundSection(kQuarterPi * (d * d - di * di), General::SquareRoot(d * d + di * di) / 4, props);
  });
}

void Plateprop(Prompter& prompter, float W, float t, SectionProperties& props) {
  Trapped(prompter, "Plateprop", kModule, [&] {
    const double w = W, th = t;
    const double ix = th * w * w * w / 12, iy = w * th * th * th / 12;
    // Ix + Iy is the polar moment, so rz is a polar radius and never governs rmin; the final 0
    // marks a shape without I4.
    WriteSection(prompter, {w * th, w * th, ix, iy, ix + iy, 0}, props);
  });
}

void Channelprop(Prompter& prompter, std::int32_t n, float d, float bf, float tf, float tw,
                 SectionProperties& props) {
  Trapped(prompter, "Channelprop", kModule, [&] {
    const double D = d, b = bf, f = tf, w = tw;
    const double h = D - 2 * f;
    const double a1 = 2 * b * f + h * w;
    // Centroid distance from the back of the web; the divisor is twice the channel's area. Depth
    // 10, flange 3 by 0.5 and web 0.25 give 9.5625 / 10.5 = 0.911.
    const double xbar = VB::Divide(2 * b * b * f + h * w * w, 2 * (b * D - h * (b - w)));
    const double ix = (b * D * D * D - (b - w) * h * h * h) / 12;
    // Flanges and web are taken about the back of the web, then shifted to the centroid by
    // subtracting a1 × xbar².
    const double iy1 = (2 * f * b * b * b + h * w * w * w) / 3 - a1 * xbar * xbar;
    // A group has the area of all its channels and the second moment of two.
    SectionMoments section{a1, a1, ix, iy1, ix + iy1, 0};
    if (n > 1) {
      section.Area = n * a1;
      // The webs stand w apart, so each centroid lies xbar + w / 2 from the group's axis.
      section.Iy = 2 * iy1 + 2 * a1 * std::pow(xbar + w / 2, 2);
    }
    WriteSection(prompter, section, props);
  });
}

void WideFlangeprop(Prompter& prompter, float d, float bf, float tf, float tw, SectionProperties& props) {
  Trapped(prompter, "WideFlangeprop", kModule, [&] {
    const double D = d, b = bf, f = tf, w = tw;
    const double h = D - 2 * f;
    // Ix is the enclosing rectangle less the openings beside the web, which share its centroid and
    // need no shift.
    const double ix = (b * D * D * D - (b - w) * h * h * h) / 12, iy = (h * w * w * w + 2 * f * b * b * b) / 12;
    const double area = D * b - h * (b - w);
    WriteSection(prompter, {area, area, ix, iy, ix + iy, 0}, props);
  });
}

void Teeprop(Prompter& prompter, float d, float bf, float tf, float tw, SectionProperties& props) {
  Trapped(prompter, "Teeprop", kModule, [&] {
    const double D = d, b = bf, f = tf, w = tw;
    const double hs = D - f;
    const double area = f * b + hs * w;
    // Centroid depth from the outer face of the flange: for d = 6, bf = 4 and both thicknesses
    // 0.5, 18.875 / 9.5 = 1.987, leaving yb = 4.013 to the stem's tip.
    const double yt = VB::Divide(w * D * D + f * f * (b - w), 2 * area);
    const double yb = D - yt;
    // Rectangles measured from the centroidal axis, less the openings beside the stem. When the
    // axis lies within the flange, yt - f is negative and its cube adds the flange part beyond the
    // axis.
    const double ix = (b * std::pow(yt, 3) + w * std::pow(yb, 3) - (b - w) * std::pow(yt - f, 3)) / 3;
    const double iy = (f * b * b * b + hs * w * w * w) / 12;
    WriteSection(prompter, {area, area, ix, iy, ix + iy, 0}, props);
  });
}

}  // namespace modResistancesCalc
