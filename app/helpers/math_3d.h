// Vector math, angle conversions and the rotation and translation of lines and faces.
// Points are turned as column vectors, p' = R p, in double precision and stored in single.
#pragma once

#include "geometry_records.h"
#include "matrix.h"
#include "prompter.h"

#include <vector>

namespace mod3DMath {

// A * B. When B's row count differs from A's column count the message "ERROR: Matrix dimensions
// are not valid for multiplication" is shown and B comes back unchanged.
Matrix MatrixMult(Prompter& prompter, const Matrix& a, const Matrix& b);
// A point as a 3 x 1 column (a matrix of upper bounds 3 and 1), and back in single precision.
Matrix PointToMatrix(const Point3D& p);
Point3D MatrixToPoint(const Matrix& m);

double getDistance(const Point3D& p, const Point3D& q);
Point3D getVector(const Point3D& a, const Point3D& b);  // b - a
double DotProduct(const Point3D& a, const Point3D& b);
double DotProduct2D(const Vector2D& a, const Vector2D& b);
Point3D cross(const Point3D& a, const Point3D& b);
void negate(Point3D& v);
// Scaled to unit length; a zero vector stays as it is.
void normalize(Point3D& v);
Vector3D NormalizeVector(const Vector3D& v);
void getMidPoint(const Point3D& a, const Point3D& b, Point3D& m);
// The unit normal of the plane through three points; (0, 0, 0) for collinear points.
Point3D getPlaneNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3);
// The plane normal turned away from the reference point; a reference point in the plane keeps it.
Point3D getFaceNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3,
                      const Point3D& reference);

// Degrees to radians and back, rounded to single precision.
float DegToRad(float degrees);
float RadToDeg(float radians);

// Rotates both end points of every line about the origin: about z by az, then about x by ax,
// then about y by ay (radians; a positive y turn takes north toward east); a rotation whose angle
// is exactly 0 is skipped. Each step multiplies in double precision and stores single precision.
void RotateLinesXYZ(double ax, double ay, double az, std::vector<Line3D>& lines);
void RotateLines(double ax, double ay, double az, std::vector<Line3D>& lines);
// The edges and the normal of every face, as RotateLinesXYZ.
void RotateFaces(double ax, double ay, double az, std::vector<Face3D>& faces);
// About the unit axis u through the origin; a positive angle turns the opposite way to the axis
// rotations above (about +y it takes north toward west).
void RotateLinesAboutAxis(double ux, double uy, double uz, double angle,
                          std::vector<Line3D>& lines);

// Moves both end points of every line (every edge of every face) by (dx, dy, dz); normals stay.
void TranslateLines(double dx, double dy, double dz, std::vector<Line3D>& lines);
void TranslateFaces(double dx, double dy, double dz, std::vector<Face3D>& faces);

}  // namespace mod3DMath
