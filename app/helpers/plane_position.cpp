/*
 * Converts between azimuth with distance and plan coordinates, and moves an appurtenance's
 * reference point by half its length along its axis. The General functions take their angle
 * factors from mod3DMath, the DiscreteApp ones from the single-precision constants here. Both
 * appurtenance conversions split the half length by the tilt into a plan part and a height, and
 * finish through XYToAzimuthDistance. Values are rounded to float at set steps, so changing a type
 * changes the last digits.
 */
#include "plane_position.h"

#include "math_3d.h"
#include "numeric_helpers.h"

#include <cmath>

namespace {

// The appurtenance conversions work with pi and its degree factors in single precision.
const float kPiSingle = static_cast<float>(4 * std::atan(1.0));
// Constants set at run time are initialised in the order they are written, so kPiSingle has to
// stay above these two.
const float kDegToRadSingle = kPiSingle / 180;
const float kRadToDegSingle = 180 / kPiSingle;

}  // namespace

namespace General {

void AzRadToXY(float azimuth, double distance, double& x, double& y) {
  const float a = mod3DMath::DegToRad(azimuth);
  // The sine of pi minus an angle equals the sine of the angle: azimuth 90 at distance 10 gives x
  // 10 and y 0, apart from rounding.
  x = std::sin(3.14159265358979 - a) * distance;
  y = std::cos(a) * distance;
}

void XYtoAzRad(float x, float y, float& azimuth, float& distance) {
  const auto r = static_cast<float>(std::sqrt(double(x) * x + double(y) * y));
  // The origin has no direction, and y / r below would divide by zero.
  if (r == 0) {
    azimuth = 0;
    distance = 0;
    return;
  }
  // The arc cosine covers only 0 to 180, so the sign of x picks the side: (-1, 0) gives 90 here
  // and 270 in the end.
  const float c = mod3DMath::RadToDeg(static_cast<float>(modFunctions::ArcCos(double(y) / r)));
  if (x < 0)
    azimuth = 360 - c;
  else if (x > 0)
    azimuth = c;
  else
    azimuth = y >= 0 ? 0 : 180;
  distance = r;
}

}  // namespace General

namespace DiscreteApp {

void XYToAzimuthDistance(float east, float north, float& azimuth, float& distance) {
  double a = north != 0 ? kRadToDegSingle * std::atan(double(east) / north) : 90;
  // The arc tangent covers only -90 to 90 and cannot tell opposite directions apart. East 1, north
  // -1 gives -45 and becomes 135; east -1, north 1 gives -45 and becomes 315.
  if (north < 0 || (north == 0 && east < 0))
    a += 180;
  else if (east < 0 && north > 0)
    a += 360;
  azimuth = static_cast<float>(a);
  distance = static_cast<float>(std::sqrt(double(north) * north + double(east) * east));
}

Position CenterToEndPosition(const Position& c, double length) {
  const double k = kDegToRadSingle;
  const double ce = c.radius * std::sin(k * c.azimuth), cn = c.radius * std::cos(k * c.azimuth);
  // With a tilt from -90 to 90 and a length that is not negative, half of h equals m in
  // EndToCenterPosition, and the two undo each other apart from rounding. Radius 10, length 4 and
  // all angles 0 give an end radius of 8, and back 8 + 2 = 10.
  const double h = std::fabs(length * std::cos(k * c.tilt));
  const auto e = static_cast<float>(ce - h / 2 * std::sin(k * c.planOrientation));
  const auto n = static_cast<float>(cn - h / 2 * std::cos(k * c.planOrientation));
  const double z = c.elevation - length / 2 * std::sin(k * c.tilt);
  const double z2 = c.elevation + length / 2 * std::sin(k * c.tilt);
  Position end;
  XYToAzimuthDistance(e, n, end.azimuth, end.radius);
  end.elevation = static_cast<float>(z);
  end.planOrientation = c.planOrientation;
  // When this end is the higher one the tilt is given as negative.
  end.tilt = z > z2 ? -std::fabs(c.tilt) : c.tilt;
  return end;
}

Position EndToCenterPosition(const Position& end, double length) {
  const double k = kDegToRadSingle;
  const double pi = kPiSingle;
  const double m = std::cos(k * end.tilt) * length / 2;
  const auto e = static_cast<float>(end.radius * std::sin(pi - k * end.azimuth) +
                                    m * std::sin(pi - k * end.planOrientation));
  const auto n = static_cast<float>(end.radius * std::cos(k * end.azimuth) +
                                    m * std::cos(k * end.planOrientation));
  Position c;
  XYToAzimuthDistance(e, n, c.azimuth, c.radius);
  c.elevation = static_cast<float>(end.elevation + length / 2 * std::sin(k * end.tilt));
  c.planOrientation = end.planOrientation;
  c.tilt = end.tilt;
  return c;
}

}  // namespace DiscreteApp
