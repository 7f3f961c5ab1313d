// Number helpers: larger and smaller value, interpolation, arc sine and cosine, rounding up,
// square root, the midpoint of a line and the arrow drawing.
#pragma once

#include "geometry_records.h"
#include "line_sink.h"

#include <cstdint>

namespace mConstants {

// The larger (smaller) of two values; the second when they are equal or cannot be compared.
template <class T>
T Max(const T& a, const T& b) { return a > b ? a : b; }
template <class T>
T Min(const T& a, const T& b) { return a < b ? a : b; }

}  // namespace mConstants

namespace modFunctions {

template <class T>
T MaxOf(const T& a, const T& b) { return mConstants::Max(a, b); }

// result = y1 + (x - x1)(y2 - y1)/(x2 - x1), or y1 when x1 = x2.
void Interpolate(float x1, float x2, float y1, float y2, float x, float& result);

// Arc cosine and arc sine in radians; 1 for arguments outside -1 to 1.
double ArcCos(double x);
double ArcSin(double x);

}  // namespace modFunctions

namespace GlobalFunction {

// y1 + (y2 - y1)(x - x1)/(x2 - x1); x1 = x2 is a division error (11).
float Interpolate(float x, float x1, float x2, float y1, float y2);

}  // namespace GlobalFunction

namespace General {

// The smallest whole number not below x; beyond the 16-bit range an overflow error (6).
int16_t RoundUp(double x);

// x to the power 0.5; a negative x is error 5.
double SquareRoot(double x);

// The point halfway between the line's two points.
Point3D GetMidPoint(const Line3D& line);

// An arrow from (x1, y1) to (x2, y2): the shaft and the closing line of the head in the colour,
// the two wings (head times the square root of 2 long, at 45 degrees) in the colour when wings is
// set, and for marks of at least 2 as many wing pairs in the surface's colour from the start,
// spaced along the shaft. Two equal points are a division error (11) after the shaft is drawn.
void DrawArrow(LineSink& surface, float x1, float y1, float x2, float y2, float head, bool wings,
               int16_t marks, float spacing, int32_t colour);

}  // namespace General
