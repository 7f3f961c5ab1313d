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

namespace {

// The quicksort over positions lo..hi (from 1) on the faces' depths, worked out once beforehand.
void sortByKeys(std::vector<Face3D>& faces, std::vector<float>& keys, int32_t lo, int32_t hi,
                bool descending) {
  if (hi <= lo) return;
  auto before = [descending](float a, float b) { return descending ? a > b : a < b; };
  auto key = [&](int32_t position) -> float& { return keys.at(size_t(position) - 1); };
  const float pivot = key((lo + hi) / 2);
  int32_t i = lo, j = hi;
  while (i <= j) {
    while (before(key(i), pivot) && i < hi) ++i;
    while (before(pivot, key(j)) && j > lo) --j;
    if (i <= j) {
      std::swap(faces.at(size_t(i) - 1), faces.at(size_t(j) - 1));
      std::swap(key(i), key(j));
      ++i;
      --j;
    }
  }
  if (lo < j) sortByKeys(faces, keys, lo, j, descending);
  if (i < hi) sortByKeys(faces, keys, i, hi, descending);
}

}  // namespace

void SortFaces(std::vector<Face3D>& faces, int32_t lo, int32_t hi, int32_t viewKind,
               bool descending) {
  if (hi <= lo) return;
  std::vector<float> keys(faces.size());
  for (int32_t position = lo; position <= hi; ++position)
    keys.at(size_t(position) - 1) = depthKey(faces.at(size_t(position) - 1), viewKind);
  sortByKeys(faces, keys, lo, hi, descending);
}

}  // namespace modSort3DFaces
