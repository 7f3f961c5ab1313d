#include "drawable.h"

#include "clip_and_perspective.h"
#include "hull_hit_test.h"
#include "math_3d.h"
#include "orientation.h"

#include <cmath>

namespace Drawable {

std::vector<Face3D> Stamped(const std::vector<Face3D>& faces, bool selected, int32_t color) {
  std::vector<Face3D> out = faces;
  for (auto& face : out) {
    face.Selected = selected ? -1 : 0;
    face.Color = color;
  }
  return out;
}

std::vector<Face3D> TowerStamped(const std::vector<Face3D>& faces, int32_t color) {
  std::vector<Face3D> out = faces;
  for (auto& face : out) {
    face.Color = color;
    face.tag = "TOWER";
  }
  return out;
}

std::vector<Face3D> ClippedToBand(const std::vector<Face3D>& faces, float minElev, float maxElev,
                                  bool selected, int32_t color) {
  std::vector<Face3D> out;
  for (const Face3D& face : faces) {
    Face3D clipped = face;
    mod3DMath::clipFaceByElevation(minElev, maxElev, clipped.edges);
    if (!clipped.edges.empty()) out.push_back(std::move(clipped));
  }
  return Stamped(out, selected, color);
}

bool HullHit(const TowerModel& model, std::string_view className, const std::vector<Face3D>& faces,
             float ptX, float ptY, float angleX, float angleY, int32_t dispcoord) {
  bool hit = false;
  Trapped(model, "isHit", className, [&] {
    std::vector<Face3D> turned = faces;
    if (angleX != 0) mod3DMath::RotateFaces(angleX, 0, 0, turned);
    mod3DMath::RotateFaces(0, angleY, 0, turned);
    hit = modMath::isPointInFacesHull(ptX, ptY, turned, dispcoord);
  });
  return hit;
}

Point3D PolarPoint(float distance, float azimuthDeg, float elevation) {
  const float a = mod3DMath::DegToRad(azimuthDeg);
  return Point3D{float(distance * std::sin(a)), elevation, float(distance * std::cos(a))};
}

void MovePolar(float& distance, float& azimuth, float& elevation, float x, float y, float z,
               double viewrotangle) {
  const Point3D p = PolarPoint(distance, azimuth, elevation);
  std::vector<Line3D> q{Line3D{p, p}};
  mod3DMath::RotateLines(0, viewrotangle, 0, q);
  mod3DMath::TranslateLines(x, y, z, q);
  mod3DMath::RotateLines(0, -viewrotangle, 0, q);
  const Point3D moved = q[0].p1;
  azimuth = float(mod3DMath::calcElemAzim(moved));
  distance = float(mod3DMath::getDistance(Point3D{0, moved.y, 0}, moved));
  elevation = moved.y;
}

}  // namespace Drawable
