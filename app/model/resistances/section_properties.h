// The section record that every section routine of the member shapes writes: area, second
// moments and radii of gyration, in inches and their powers.
#pragma once

namespace modResistancesCalc {

// The driver sets the record to zero once per member before calling one routine: the polygon
// routine (CalcGeomPropbyCoord) adds into Area, Ix, Iy, I3 and I4 instead of setting them.
struct SectionProperties {
  float Area = 0;
  float Ix = 0, Iy = 0;
  float I3 = 0, I4 = 0;  // angles: the smaller and the larger principal moment
  float rx = 0, ry = 0, rz = 0, r4 = 0;
  float rmin = 0;      // the smallest radius of gyration
  float Centroid = 0;  // angles: from the outer face of leg A, measured along leg B
};

}  // namespace modResistancesCalc
