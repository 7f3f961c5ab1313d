// Section values of angle members: the properties of a single angle (or equal angles back to
// back) and the horizontal centroid offset of a three-legged tower's bent leg angle. Sizes and
// results in inches.
#pragma once

#include <cstdint>

namespace modResistancesCalc {

struct SectionProperties {
  float Area = 0;
  float Ix = 0, Iy = 0, I3 = 0, I4 = 0;  // I3 the smaller, I4 the larger principal moment
  float rx = 0, ry = 0, rz = 0, r4 = 0;
  float rmin = 0;
  float Centroid = 0;  // from the outer face of leg A, measured along leg B
};

// n angles of legs A and B and thickness t; gap is the spacing of a group (1.5 t when 0). props
// is written only when the sizes make a section; false (props untouched) otherwise.
bool Angleprop(std::int16_t n, float A, float B, float t, float gap, SectionProperties& props);

// The horizontal centroid offset of a bent (60 degree) leg angle in the thin-walled model; false
// (xbar untouched) when the leg is too short for its bend.
bool SchiffAngleCenterofGravity(float leg, float t, float& xbar);

}  // namespace modResistancesCalc
