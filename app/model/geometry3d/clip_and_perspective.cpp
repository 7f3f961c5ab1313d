#include "clip_and_perspective.h"

#include <cmath>
#include <optional>
#include <utility>

namespace mod3DMath {

namespace {

// The point of the line at elevation e, from its upper end.
Point3D atElevation(const Line3D& line, float e) {
  const float dx = line.p2.x - line.p1.x, dy = line.p2.y - line.p1.y, dz = line.p2.z - line.p1.z;
  const float t = (e - line.p1.y) / dy;
  return {line.p1.x + t * dx, e, line.p1.z + t * dz};
}

bool strictlyBetween(float v, float low, float high) { return low < v && v < high; }

// Depth of a point in front of the eye along the viewing direction, and the eye's distance from
// the drawing's depth 0, where nothing moves.
struct Eye {
  Point3D at;
  float direction;  // +1 looking toward +z, -1 toward -z
  double distance;  // from the eye to depth 0
  double depth(const Point3D& p) const { return (double(p.z) - at.z) * direction; }
};

// The camera's depth is how far the viewer stands in front of depth 0, on the other side: a camera
// at 300 puts the eye at -300, looking toward +depth.
Eye eyeOf(const Point3D& camera) {
  const float direction = camera.z < 0 ? -1.0f : 1.0f;
  return {{camera.x, camera.y, -camera.z}, direction, std::fabs(double(camera.z))};
}

// Points nearer than this to the eye's plane are cut off: a hundredth of its distance to depth 0,
// and never nothing.
double nearDepth(const Eye& eye) { return std::max(eye.distance * 0.01, 1e-6); }

void project(Point3D& p, const Eye& eye) {
  const double factor = eye.distance / eye.depth(p);
  p.x = static_cast<float>(eye.at.x + (double(p.x) - eye.at.x) * factor);
  p.y = static_cast<float>(eye.at.y + (double(p.y) - eye.at.y) * factor);
}

// What is left of the edge at or beyond the near plane, or nothing.
std::optional<Line3D> inFront(Line3D line, const Eye& eye) {
  const double near = nearDepth(eye);
  const double d1 = eye.depth(line.p1), d2 = eye.depth(line.p2);
  if (d1 < near && d2 < near) return std::nullopt;
  auto cut = [&](Point3D& behind, const Point3D& front, double db, double df) {
    const double t = (near - db) / (df - db);
    behind.x = static_cast<float>(behind.x + t * (double(front.x) - behind.x));
    behind.y = static_cast<float>(behind.y + t * (double(front.y) - behind.y));
    behind.z = static_cast<float>(eye.at.z + near * eye.direction);
  };
  if (d1 < near) cut(line.p1, line.p2, d1, d2);
  if (d2 < near) cut(line.p2, line.p1, d2, d1);
  return line;
}

}  // namespace

void clipFaceByElevation(float minElev, float maxElev, std::vector<Line3D>& lines) {
  std::vector<Line3D> kept;
  for (auto& line : lines) {
    if (line.p1.y < line.p2.y) std::swap(line.p1, line.p2);
    const float top = line.p1.y, bottom = line.p2.y;
    if (minElev <= bottom && top <= maxElev) {
      kept.push_back(line);
    } else if (!strictlyBetween(minElev, bottom, top) && !strictlyBetween(maxElev, bottom, top)) {
      continue;
    } else if (top - bottom < 0.01f) {
      kept.push_back(line);
    } else {
      const Point3D upper = strictlyBetween(top, minElev, maxElev) ? line.p1
                                                                    : atElevation(line, maxElev);
      const Point3D lower = strictlyBetween(bottom, minElev, maxElev)
                                ? line.p2
                                : atElevation(line, minElev);
      kept.push_back({upper, lower});
    }
  }
  lines = std::move(kept);
}

bool convPointToPerspective(Point3D& p, int32_t viewKind, const Point3D& camera) {
  if (viewKind != kProfileView) return true;
  const Eye eye = eyeOf(camera);
  if (eye.depth(p) < nearDepth(eye)) return false;
  project(p, eye);
  return true;
}

void convFacesToPerspective(std::vector<Face3D>& faces, int32_t viewKind, const Point3D& camera) {
  if (viewKind != kProfileView) return;
  const Eye eye = eyeOf(camera);
  for (auto& face : faces) {
    std::vector<Line3D> edges;
    for (const auto& edge : face.edges)
      if (auto visible = inFront(edge, eye)) {
        project(visible->p1, eye);
        project(visible->p2, eye);
        edges.push_back(*visible);
      }
    face.edges = std::move(edges);
  }
}

}  // namespace mod3DMath
