// The bent plate that serves as a leg of a three-legged tower: its outline, and the section
// properties of any closed outline.
#pragma once

#include "prompter.h"
#include "section_properties.h"

#include <vector>

namespace modResistancesCalc {

// The outline of a plate of thickness t and half-width a bent so that its two flat flanges meet
// at 60 degrees (bend radius 2t inside, 3t outside): X and Y become 20 points, point 0 the centre
// of the bend arcs (not part of the outline), points 1 to 19 the outline with point 19 = point 1.
// No error trap of its own: a failure goes to the caller's.
void BuildBentPlateOutline(float a, float t, std::vector<float>& X, std::vector<float>& Y);

// Area, centroidal Ix and Iy, and I3 and I4 about the centroidal y and x axes turned by 60
// degrees (for the bent plate: about its axis of symmetry and the axis normal to it), with their
// radii and rmin of all four, for the closed outline of points 1 to the last of X and Y. ADDS into
// Area, Ix, Iy, I3 and I4: the caller zeroes the record once per member. Centroid is not written.
// True, with nothing computed, when the lists differ in length; errors are trapped.
bool CalcGeomPropbyCoord(Prompter& prompter, const std::vector<float>& X, const std::vector<float>& Y,
                         SectionProperties& props);

}  // namespace modResistancesCalc
