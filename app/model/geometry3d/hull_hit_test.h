// Hit testing by the convex hull of an object's faces projected onto a view's plane (x, y for
// the profile, x, z otherwise). Single-line faces are widened by 0.2 model units.
#pragma once

#include "geometry_records.h"

#include <vector>

namespace modMath {

// True when (x, y) lies in the hull of the projected faces; an object with no edge point has no
// hull and is never hit.
bool isPointInFacesHull(float x, float y, const std::vector<Face3D>& faces, int32_t viewKind);
// The hull's vertices, counter-clockwise from the lowest point; empty without points.
void faces3dToConvexHull(const std::vector<Face3D>& faces, int32_t viewKind,
                         std::vector<Point2D>& hull);
// Moves the hull's vertices to the front of points in hull order and answers their count.
int32_t MakeConvexHull(std::vector<Point2D>& points);
// Inside the closed polygon or on its boundary.
bool InsidePolygon(float x, float y, const std::vector<Point2D>& polygon);
// A pseudo-angle growing with the direction from (x1, y1) to (x2, y2): 0 toward +x, 90 toward
// +y, below 360 for all directions, 3600 for coincident points.
float AngleValue(float x1, float y1, float x2, float y2);

}  // namespace modMath
