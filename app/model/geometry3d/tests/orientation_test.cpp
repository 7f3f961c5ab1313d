#include "orientation.h"

#include <gtest/gtest.h>

namespace {

TEST(Orientation, AzimuthOfAPoint) {
  const struct {
    Point3D p;
    double azimuth;
  } cases[] = {{{0, 5, 0}, 0},   {{0, 0, 0}, 0},    {{0.00004f, 0, 1}, 0}, {{1, 0, 0}, 90},
               {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}, {{-1, 0, 1}, 315},     {{1, 0, 1}, 45}};
  for (const auto& c : cases)
    EXPECT_NEAR(mod3DMath::calcElemAzim(c.p), c.azimuth, 1e-9) << c.p.x << "," << c.p.z;
}

TEST(Orientation, HorizontalOrientationOfALine) {
  const Point3D o{0, 0, 0};
  EXPECT_EQ(mod3DMath::calcHorOrient(o, {0, 0, 1}, false), 360);
  EXPECT_NEAR(mod3DMath::calcHorOrient(o, {1, 0, 0}, false), 90, 1e-9);
  EXPECT_NEAR(mod3DMath::calcHorOrient(o, {0, 0, -1}, false), 180, 1e-9);
  EXPECT_NEAR(mod3DMath::calcHorOrient(o, {-1, 0, 0}, false), 270, 1e-9);
  EXPECT_EQ(mod3DMath::calcHorOrient(o, o, false), 0);
  EXPECT_EQ(mod3DMath::calcHorOrient(o, {0, 1, 0}, true), 360);
  EXPECT_NEAR(mod3DMath::calcHorOrient(o, {1, 0, 5}, true), 90, 1e-9);
  EXPECT_NEAR(mod3DMath::getLineAzimuth({1, 0, 1}, {2, 0, 2}, false), 45, 1e-9);
}

TEST(Orientation, VerticalOrientationOfALine) {
  const Point3D o{0, 0, 0};
  EXPECT_EQ(mod3DMath::calcVerOrient(o, {0, 2, 0}, false), 90);
  EXPECT_EQ(mod3DMath::calcVerOrient(o, {0, -2, 0}, false), -90);
  EXPECT_EQ(mod3DMath::calcVerOrient(o, o, false), 0);
  EXPECT_EQ(mod3DMath::calcVerOrient(o, {3, 0, 4}, false), 0);
  EXPECT_NEAR(mod3DMath::calcVerOrient(o, {1, 1, 0}, false), 45, 1e-9);
  EXPECT_EQ(mod3DMath::calcVerOrient(o, {0, 0, 2}, true), 90);
}

TEST(Orientation, PolygonPointsRunClockwiseFromOneStepEastOfNorth) {
  std::vector<Point3D> points;
  mod3DMath::getPolygonPoints(0, 1, points);
  EXPECT_EQ(points.size(), 50u);
  mod3DMath::getPolygonPoints(4, 2, points);
  ASSERT_EQ(points.size(), 4u);
  const float want[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, want[i][0], 1e-6);
    EXPECT_NEAR(points[i].z, want[i][1], 1e-6);
  }
}

TEST(Orientation, InterpolationAlongALine) {
  Point3D p{5, 0, 0};
  mod3DMath::InterpolateZ({0, 0, 0}, {10, 0, 20}, p);
  EXPECT_FLOAT_EQ(p.z, 10);
  Point3D q{3, 2, 0};
  mod3DMath::InterpolateZ({3, 0, 0}, {3, 4, 8}, q);  // vertical: by elevation
  EXPECT_FLOAT_EQ(q.z, 4);
  Point3D r{0, 7, 0};
  mod3DMath::InterpolateX({2, 7, 0}, {9, 7, 0}, r);
  EXPECT_FLOAT_EQ(r.x, 2);
  mod3DMath::InterpolateX({0, 0, 0}, {10, 10, 0}, r);
  EXPECT_FLOAT_EQ(r.x, 7);
  Point3D s;
  EXPECT_THROW(mod3DMath::InterpolateZ({1, 1, 1}, {1, 1, 5}, s), std::exception);
}

}  // namespace
