#include "sort_faces.h"

#include "vb_rules.h"

#include <utility>

namespace modSort3DFaces {

namespace {

float depthKey(const Face3D& face, int32_t viewKind) {
  const Point3D c = getFaceCentroid(face);
  return viewKind == kProfileView ? c.z : c.y;
}

}  // namespace

Point3D getFaceCentroid(const Face3D& face) {
  const size_t n = face.edges.size();
  if (n == 0) throw VB::Error(6);
  float x = 0, y = 0, z = 0;
  for (const auto& e : face.edges) {
    x += e.p1.x;
    y += e.p1.y;
    z += e.p1.z;
  }
  return {static_cast<float>(double(x) / n), static_cast<float>(double(y) / n),
          static_cast<float>(double(z) / n)};
}

bool CompareFaces(const Face3D& a, const Face3D& b, int32_t viewKind, bool descending) {
  const float ka = depthKey(a, viewKind), kb = depthKey(b, viewKind);
  return descending ? ka > kb : ka < kb;
}

void SortFaces(std::vector<Face3D>& faces, int32_t lo, int32_t hi, int32_t viewKind,
               bool descending) {
  if (hi <= lo) return;
  auto at = [&](int32_t position) -> Face3D& { return faces.at(size_t(position) - 1); };
  const Face3D pivot = at((lo + hi) / 2);
  int32_t i = lo, j = hi;
  while (i <= j) {
    while (CompareFaces(at(i), pivot, viewKind, descending) && i < hi) ++i;
    while (CompareFaces(pivot, at(j), viewKind, descending) && j > lo) --j;
    if (i <= j) {
      std::swap(at(i), at(j));
      ++i;
      --j;
    }
  }
  if (lo < j) SortFaces(faces, lo, j, viewKind, descending);
  if (i < hi) SortFaces(faces, i, hi, viewKind, descending);
}

}  // namespace modSort3DFaces
