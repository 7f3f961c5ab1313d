// Angle conversions and the rotation and translation of lines.
#pragma once

#include "geometry_records.h"

#include <vector>

namespace mod3DMath {

// Degrees to radians and back, rounded to single precision.
float DegToRad(float degrees);
float RadToDeg(float radians);

// Rotates both end points of every line about the origin: about z by az, then about x by ax,
// then about y by ay (radians; a positive y turn takes north toward east); a rotation whose angle
// is exactly 0 is skipped. Each step multiplies in double precision and stores single precision.
void RotateLinesXYZ(double ax, double ay, double az, std::vector<Line3D>& lines);
void RotateLines(double ax, double ay, double az, std::vector<Line3D>& lines);

// Moves both end points of every line by (dx, dy, dz).
void TranslateLines(double dx, double dy, double dz, std::vector<Line3D>& lines);

}  // namespace mod3DMath
