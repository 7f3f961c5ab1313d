// Cutting lines to an elevation band and the central projection of the profile view.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <vector>

namespace mod3DMath {

// Cuts the lines to the band between the two elevations; each segment left has its upper end
// first. A line that crosses a limit while rising less than 0.01 is kept whole.
void clipFaceByElevation(float minElev, float maxElev, std::vector<Line3D>& lines);

// The profile view (kind 1) seen from an eye at the camera point mirrored in the plane z = 0,
// looking along z toward that plane (north when the camera's z is positive, south when it is
// negative); points on that plane keep their place, points farther from the eye move toward it.
// Other view kinds are left as they are. A point at or behind the eye has no image: convPointToPerspective leaves it and
// answers false, and convFacesToPerspective cuts every edge at a near plane in front of the eye,
// dropping the edges that lie wholly behind it.
bool convPointToPerspective(Point3D& p, int32_t viewKind, const Point3D& camera);
void convFacesToPerspective(std::vector<Face3D>& faces, int32_t viewKind, const Point3D& camera);

}  // namespace mod3DMath
