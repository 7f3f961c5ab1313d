/*
 * Works out the axis line of a discrete appurtenance, and converts the screen's work area from
 * pixels to twips. The two functions are independent and keep no state.
 */
#include "array_helpers.h"

#include "math_3d.h"

#include <cmath>

namespace CommonFunctions {

Line3D getMidLineOfDA(float elevation, float length, float distance, float azimuth,
                      float verticalOrientation, float horizontalOrientation, bool centre) {
  const float a = mod3DMath::DegToRad(azimuth);
  const auto x = static_cast<float>(distance * std::sin(a));
  const auto z = static_cast<float>(distance * std::cos(a));
  const float y = elevation;
  std::vector<Line3D> line(1);
  if (centre) {
    line[0].p1 = {x, y, static_cast<float>(z + length / 2.0)};
    line[0].p2 = {x, y, static_cast<float>(z - length / 2.0)};
  } else {
    line[0].p1 = {x, y, z};
    line[0].p2 = {x, y, static_cast<float>(z + double(length))};
  }
  // The line is moved to the origin, turned there and moved back, so that it turns about its own
  // position and not about the tower's axis.
  mod3DMath::TranslateLines(-x, -y, -z, line);
  mod3DMath::RotateLines(-mod3DMath::DegToRad(verticalOrientation),
                         mod3DMath::DegToRad(horizontalOrientation), 0, line);
  mod3DMath::TranslateLines(x, y, z, line);
  return line[0];
}

// Width and height are taken as pixel differences before scaling: edges at 0 and 1920 with 15
// twips per pixel give 28800.
WorkArea GetWorkAreaTwips(const ScreenGeometry& s) {
  return {VB::CLng(s.left * double(s.twipsPerPixelX)), VB::CLng(s.top * double(s.twipsPerPixelY)),
          VB::CLng((s.right - s.left) * double(s.twipsPerPixelX)),
          VB::CLng((s.bottom - s.top) * double(s.twipsPerPixelY))};
}

}  // namespace CommonFunctions
