// Cutting lines to an elevation band and the central projection of the profile view.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <vector>

namespace mod3DMath {

// Cuts the lines to the band between the two elevations; each segment left has its upper end
// first. A line that crosses a limit while rising less than 0.01 is kept whole.
void clipFaceByElevation(float minElev, float maxElev, std::vector<Line3D>& lines);

// The profile view seen by a viewer standing the camera's depth in front of depth 0 on the other
// side (a camera at +300 looks toward +depth from -300, one at -300 the other way); points at depth
// 0 keep their place, points farther from the eye move toward it. Other views are left as they
// are. A point at or behind the eye has no image: convPointToPerspective leaves it and answers
// false, and convFacesToPerspective cuts every edge at a near plane in front of the eye, dropping
// the edges that lie wholly behind it.
bool convPointToPerspective(Point3D& p, int32_t viewKind, const Point3D& camera);
void convFacesToPerspective(std::vector<Face3D>& faces, int32_t viewKind, const Point3D& camera);

}  // namespace mod3DMath
