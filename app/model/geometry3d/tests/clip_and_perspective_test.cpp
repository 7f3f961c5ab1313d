#include "expect_point.h"
#include "clip_and_perspective.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ClipByElevation, KeepsTheSegmentsInsideTheBandUpperEndFirst) {
  std::vector<Line3D> lines = {
      {{0, 0, 0}, {10, 100, 0}},   // cut at both limits
      {{1, 30, 0}, {1, 40, 0}},    // inside: turned round
      {{0, 60, 0}, {0, 70, 0}},    // above
      {{0, 0, 0}, {0, 20, 0}},     // top exactly at the lower limit: dropped
      {{0, 50, 0}, {0, 90, 0}},    // bottom exactly at the upper limit: dropped
      {{7, 49.998f, 0}, {8, 50.003f, 0}},  // rising 0.005 across a limit: whole
  };
  mod3DMath::clipFaceByElevation(20, 50, lines);
  ASSERT_EQ(lines.size(), 3u);
  expectPoint(lines[0].p1, 5, 50, 0);
  expectPoint(lines[0].p2, 2, 20, 0);
  expectPoint(lines[1].p1, 1, 40, 0);
  expectPoint(lines[2].p1, 8, 50.003f, 0);
  std::vector<Line3D> one = {{{0, 0, 0}, {0, 100, 10}}};
  mod3DMath::clipFaceByElevation(20, 200, one);
  expectPoint(one[0].p1, 0, 100, 10);
  expectPoint(one[0].p2, 0, 20, 2);
}

TEST(Perspective, TheViewerStandsOppositeTheCameraAndDepthZeroStaysPut) {
  const Point3D camera{0, 0, 300};
  Point3D far{30, 60, 300}, onPlane{30, 60, 0}, near{30, 60, -150};
  EXPECT_TRUE(mod3DMath::convPointToPerspective(far, kProfileView, camera));
  expectPoint(far, 15, 30, 300);
  mod3DMath::convPointToPerspective(onPlane, kProfileView, camera);
  expectPoint(onPlane, 30, 60, 0);
  mod3DMath::convPointToPerspective(near, kProfileView, camera);
  expectPoint(near, 60, 120, -150);
  // A camera on the other side sees the same the other way round.
  Point3D south{30, 60, -300};
  mod3DMath::convPointToPerspective(south, kProfileView, {0, 0, -300});
  expectPoint(south, 15, 30, -300);
  Point3D plan{30, 60, 300};
  mod3DMath::convPointToPerspective(plan, kPlanView, camera);
  expectPoint(plan, 30, 60, 300);
}

TEST(Perspective, PointsAtOrBehindTheEyeHaveNoImage) {
  const Point3D camera{0, 0, 300};  // the eye at depth -300
  for (Point3D p : {Point3D{30, 60, -300}, Point3D{30, 60, -600}}) {
    const Point3D before = p;
    EXPECT_FALSE(mod3DMath::convPointToPerspective(p, kProfileView, camera));
    expectPoint(p, before.x, before.y, before.z);
  }
  std::vector<Face3D> faces(1);
  faces[0].edges = {{{10, 0, -600}, {10, 0, -400}},  // behind: dropped
                    {{10, 0, -600}, {10, 0, 0}}};     // crosses the eye: cut in front of it
  mod3DMath::convFacesToPerspective(faces, kProfileView, camera);
  ASSERT_EQ(faces[0].edges.size(), 1u);
  EXPECT_GT(faces[0].edges[0].p1.z, -300);
  EXPECT_TRUE(std::isfinite(faces[0].edges[0].p1.x));
  expectPoint(faces[0].edges[0].p2, 10, 0, 0);
  std::vector<Face3D> plan = faces;
  plan[0].edges[0].p2.x = 99;
  mod3DMath::convFacesToPerspective(plan, kPlanView, camera);
  EXPECT_EQ(plan[0].edges[0].p2.x, 99);
}

}  // namespace
