#include "hull_hit_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace modMath {

namespace {

Point2D projected(const Point3D& p, int32_t viewKind) {
  return viewKind == kProfileView ? Point2D{p.x, p.y} : Point2D{p.x, p.z};
}

Point2D offset(Point2D p, float d) { return {p.x + d, p.y + d}; }

}  // namespace

bool isPointInFacesHull(float x, float y, const std::vector<Face3D>& faces, int32_t viewKind) {
  std::vector<Point2D> hull;
  faces3dToConvexHull(faces, viewKind, hull);
  if (hull.empty()) return false;
  return InsidePolygon(x, y, hull);
}

void faces3dToConvexHull(const std::vector<Face3D>& faces, int32_t viewKind,
                         std::vector<Point2D>& hull) {
  std::vector<Point2D> points;
  for (const auto& face : faces) {
    for (const auto& edge : face.edges) points.push_back(projected(edge.p1, viewKind));
    if (face.edges.size() == 1) {
      const Point2D p1 = projected(face.edges[0].p1, viewKind);
      const Point2D p2 = projected(face.edges[0].p2, viewKind);
      points.insert(points.end(), {p2, offset(p1, 0.2f), offset(p2, 0.2f), offset(p1, -0.2f),
                                   offset(p2, -0.2f)});
    }
  }
  const int32_t m = MakeConvexHull(points);
  hull.assign(points.begin(), points.begin() + m);
}

float AngleValue(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1, s = std::fabs(dx) + std::fabs(dy);
  float t = s == 0 ? 40 : dy / s;
  if (dx < 0)
    t = 2 - t;
  else if (dy < 0)
    t = t + 4;
  return t * 90;
}

int32_t MakeConvexHull(std::vector<Point2D>& points) {
  const int32_t n = int32_t(points.size());
  if (n == 0) return 0;
  // 1-based positions, as the wrapping counts them.
  auto at = [&](int32_t i) -> Point2D& { return points[size_t(i) - 1]; };
  int32_t lowest = 1;
  for (int32_t i = 2; i <= n; ++i)
    if (at(i).y < at(lowest).y || (at(i).y == at(lowest).y && at(i).x < at(lowest).x)) lowest = i;
  std::swap(at(1), at(lowest));
  int32_t m = 1;
  float last = 0;
  while (true) {
    int32_t best = 0;
    float w = 360;
    for (int32_t j = m + 1; j <= n; ++j) {
      const float a = AngleValue(at(m).x, at(m).y, at(j).x, at(j).y);
      if (last <= a && a < w) {
        best = j;
        w = a;
      }
    }
    const float a1 = AngleValue(at(m).x, at(m).y, at(1).x, at(1).y);
    if (last <= a1 && a1 <= w) return m;
    if (best == 0) return m;  // nothing left to wrap
    ++m;
    std::swap(at(m), at(best));
    last = w;
  }
}

bool InsidePolygon(float x, float y, const std::vector<Point2D>& polygon) {
  const size_t n = polygon.size();
  if (n == 0) return false;
  float x1 = polygon[0].x, y1 = polygon[0].y;
  int count = 0;
  for (size_t i = 1; i <= n + 1; ++i) {
    const Point2D& v = polygon[i <= n ? i - 1 : 0];
    const float x2 = v.x, y2 = v.y;
    if (x == x1 && y == y1) return true;
    if (y > std::min(y1, y2) && y <= std::max(y1, y2) && x <= std::max(x1, x2) && y1 != y2) {
      const float xi = (y - y1) * (x2 - x1) / (y2 - y1) + x1;
      if (x == xi) return true;
      if (x < xi || x1 == x2) ++count;
    }
    x1 = x2;
    y1 = y2;
  }
  return count % 2 == 1;
}

}  // namespace modMath
