#include "hull_hit_test.h"

#include <gtest/gtest.h>

namespace {

Face3D line(Point3D a, Point3D b) {
  Face3D face;
  face.edges = {{a, b}};
  return face;
}

Face3D square() {
  Face3D face;
  face.edges = {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {0, 1, 0}},
                {{0, 1, 0}, {0, 0, 0}}};
  return face;
}

TEST(HullHitTest, SquareHullAndItsBoundary) {
  std::vector<Point2D> hull;
  modMath::faces3dToConvexHull({square()}, kProfileView, hull);
  ASSERT_EQ(hull.size(), 4u);
  EXPECT_EQ(hull[0].x, 0);
  EXPECT_EQ(hull[0].y, 0);
  EXPECT_EQ(hull[1].x, 1);  // counter-clockwise from the lowest point
  const struct {
    float x, y;
    bool inside;
  } cases[] = {{0.5f, 0.5f, true}, {0.5f, 1, true},  {1, 0.5f, true}, {1, 1, true},
               {0.5f, 0, false},   {1.5f, 0.5f, false}, {-0.1f, 0.5f, false}};
  for (const auto& c : cases)
    EXPECT_EQ(modMath::isPointInFacesHull(c.x, c.y, {square()}, kProfileView), c.inside)
        << c.x << "," << c.y;
}

TEST(HullHitTest, SingleLinesAreWidened) {
  const std::vector<Face3D> upright = {line({0, 0, 0}, {0, 10, 0})};
  EXPECT_TRUE(modMath::isPointInFacesHull(0.1f, 5, upright, kProfileView));
  EXPECT_TRUE(modMath::isPointInFacesHull(-0.1f, 5, upright, kProfileView));
  EXPECT_FALSE(modMath::isPointInFacesHull(0.3f, 5, upright, kProfileView));
  const std::vector<Face3D> level = {line({0, 0, 0}, {10, 0, 0})};
  EXPECT_TRUE(modMath::isPointInFacesHull(5, 0.1f, level, kProfileView));
  EXPECT_FALSE(modMath::isPointInFacesHull(5, 0.3f, level, kProfileView));
  const std::vector<Face3D> diagonal = {line({0, 0, 0}, {10, 10, 0})};
  EXPECT_TRUE(modMath::isPointInFacesHull(5, 5, diagonal, kProfileView));
  EXPECT_FALSE(modMath::isPointInFacesHull(5, 5.1f, diagonal, kProfileView));
  // The plan view reads x and z.
  const std::vector<Face3D> north = {line({0, 7, 0}, {0, 7, 10})};
  EXPECT_TRUE(modMath::isPointInFacesHull(0.1f, 5, north, kPlanView));
}

TEST(HullHitTest, NothingToHitIsNoHit) {
  EXPECT_FALSE(modMath::isPointInFacesHull(0, 0, {}, kProfileView));
  EXPECT_FALSE(modMath::isPointInFacesHull(0, 0, std::vector<Face3D>(3), kPlanView));
}

TEST(HullHitTest, PseudoAngles) {
  EXPECT_EQ(modMath::AngleValue(0, 0, 1, 0), 0);
  EXPECT_EQ(modMath::AngleValue(0, 0, 1, 1), 45);
  EXPECT_EQ(modMath::AngleValue(0, 0, -1, 1), 135);
  EXPECT_EQ(modMath::AngleValue(0, 0, 0, -1), 270);
  EXPECT_EQ(modMath::AngleValue(0, 0, 1, -1), 315);
  EXPECT_EQ(modMath::AngleValue(0, 0, 0, 0), 3600);
}

TEST(HullHitTest, WrappingPassesDuplicatesAndTakesCollinearPointsListedFirst) {
  std::vector<Point2D> points = {{1, 0}, {0, 0}, {0, 0}, {2, 0}, {1, 1}};
  const int32_t m = modMath::MakeConvexHull(points);
  ASSERT_EQ(m, 4);
  EXPECT_EQ(points[1].x, 1);  // the middle point of the bottom edge, listed first
  EXPECT_EQ(points[2].x, 2);
  EXPECT_EQ(points[3].y, 1);
}

}  // namespace
