// Azimuths and orientation angles of points and lines (degrees; azimuths clockwise from north,
// +z toward +x), the points of a horizontal circle and interpolation along a line.
#pragma once

#include "geometry_records.h"

#include <cstdint>
#include <vector>

namespace mod3DMath {

// The azimuth of the point's plan position, 0 to below 360; 0 on the vertical axis. Coordinates
// are rounded to 4 decimals first, as in the two below.
double calcElemAzim(const Point3D& p);
// The azimuth of the direction from p to q in plan, or in the x-y plane with useY: 0 < result <=
// 360 (a direction straight along north gives 360), 0 when the points coincide in that plane.
double calcHorOrient(const Point3D& p, const Point3D& q, bool useY);
double getLineAzimuth(const Point3D& p, const Point3D& q, bool useY);
// The angle of the direction from p to q above the horizontal, -90 to 90; with swapYZ z rises.
double calcVerOrient(const Point3D& p, const Point3D& q, bool swapYZ);
// count points (50 when n < 1) on a horizontal circle about the origin, one step east of north
// first and due north last.
void getPolygonPoints(int16_t n, float diameter, std::vector<Point3D>& points);
// p.z (p.x) on the line a-b at p's x, or its y when the line is vertical (at p's y).
void InterpolateZ(const Point3D& a, const Point3D& b, Point3D& p);
void InterpolateX(const Point3D& a, const Point3D& b, Point3D& p);

}  // namespace mod3DMath
