#include "sort_faces.h"

#include <gtest/gtest.h>

namespace {

Face3D at(float y, float z) {
  Face3D face;
  face.edges = {{{0, y, z}, {9, 9, 9}}};  // a one-edge face: its second point does not count
  return face;
}

std::vector<float> keys(const std::vector<Face3D>& faces, bool byZ) {
  std::vector<float> out;
  for (const auto& f : faces) out.push_back(byZ ? f.edges[0].p1.z : f.edges[0].p1.y);
  return out;
}

TEST(SortFaces, ProfileFarNorthFirstPlanLowestFirst) {
  std::vector<Face3D> faces = {at(5, 5), at(1, 1), at(3, 3)};
  modSort3DFaces::SortFaces(faces, 1, 3, kProfileView, true);
  EXPECT_EQ(keys(faces, true), (std::vector<float>{5, 3, 1}));
  faces = {at(5, 1), at(1, 5), at(3, 3)};
  modSort3DFaces::SortFaces(faces, 1, 3, kPlanView, false);
  EXPECT_EQ(keys(faces, false), (std::vector<float>{1, 3, 5}));
}

TEST(SortFaces, EqualKeysAndShortRangesEnd) {
  std::vector<Face3D> faces(40, at(0, 2));
  faces[17] = at(0, 7);
  modSort3DFaces::SortFaces(faces, 1, 40, kProfileView, true);
  EXPECT_EQ(faces[0].edges[0].p1.z, 7);
  std::vector<Face3D> two = {at(0, 1), at(0, 2)};
  modSort3DFaces::SortFaces(two, 2, 2, kProfileView, true);
  modSort3DFaces::SortFaces(two, 2, 1, kProfileView, true);
  EXPECT_EQ(keys(two, true), (std::vector<float>{1, 2}));
}

TEST(SortFaces, CentroidIsTheMeanOfTheFirstPoints) {
  Face3D face;
  face.edges = {{{0, 0, 0}, {}}, {{3, 6, 9}, {}}, {{3, 0, 0}, {}}};
  const Point3D c = modSort3DFaces::getFaceCentroid(face);
  EXPECT_FLOAT_EQ(c.x, 2);
  EXPECT_FLOAT_EQ(c.y, 2);
  EXPECT_FLOAT_EQ(c.z, 3);
  EXPECT_THROW(modSort3DFaces::getFaceCentroid(Face3D{}), std::exception);
}

}  // namespace
