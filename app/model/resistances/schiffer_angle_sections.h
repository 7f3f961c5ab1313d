// The leg angles of three-legged towers: equal-leg angles whose legs are bent by 15 degrees
// towards each other at the kink distance k from the heel, so that their outer parts enclose 60
// degrees. Sizes and results in inches.
#pragma once

#include "prompter.h"
#include "section_properties.h"

#include <array>

namespace modResistancesCalc {

// A part of the bent angle: its area and centroid, x along the outer part of leg 1 from the outer
// heel corner, y from the outer face of that part.
struct SchiffAnglePart {
  double area = 0, x = 0, y = 0;
};
// Parts 1 and 2 (the outer parts of legs 1 and 2), 3 and 4 (their inner parts) and 5 (the heel
// square). A leg equal to k, or k equal to t, is a division error (11).
std::array<SchiffAnglePart, 5> SchiffAngleParts(double L, double k, double t);

// The full section of a bent angle of legs L, kink distance k (the angle's CalcAngleK) and
// thickness t, as five rectangles: the heel square, the two inner and the two outer leg parts.
// x runs along the outer part of leg 1; I3 and I4 are the moments about the axis normal to the
// axis of symmetry and about that axis; Centroid is the centroid's x. props is written at the
// end; a failure (a leg equal to k) shows the standard message and leaves it as it was.
void SchiffAngleprop(Prompter& prompter, float L, float k, float t, SectionProperties& props);

// The horizontal centroid offset of a bent leg angle of leg size `leg` and thickness t in the
// thin-walled model (each leg its centre line, bent at 3 t, or 2.5 t from t = 0.5 on). A failure
// (a leg of t / 2) shows the standard message and leaves xbar as it was.
void SchiffAngleCenterofGravity(Prompter& prompter, float leg, float t, float& xbar);

}  // namespace modResistancesCalc
