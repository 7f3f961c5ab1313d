#include "expect_point.h"
#include "scripted_prompter.h"
#include "solid_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SolidShapes, DiskIsAClosedThirtyGon) {
  ScriptedPrompter prompter;
  std::vector<Face3D> faces(3);
  mod3DShapes::Disk3D(prompter, 2, faces);
  ASSERT_EQ(faces.size(), 1u);
  ASSERT_EQ(faces[0].edges.size(), 30u);
  const double a = 12 * 3.14159265358979 / 180;
  expectPoint(faces[0].edges[0].p1, 0, 0, 1);
  expectPoint(faces[0].edges[0].p2, std::sin(a), 0, std::cos(a));
  expectPoint(faces[0].edges[29].p2, 0, 0, 1);
}

TEST(SolidShapes, FrustumAndTube) {
  ScriptedPrompter prompter;
  std::vector<Face3D> cone;
  mod3DShapes::Cylinder3DFaces(prompter, 0, 2, 5, cone, 4);
  ASSERT_EQ(cone.size(), 4u);
  expectPoint(cone[0].edges[0].p1, 0, 0, 1);
  expectPoint(cone[0].edges[0].p2, 0, 5, 0);
  expectPoint(cone[0].edges[3].p1, 1, 0, 0);  // one side spans a quarter, toward east
  EXPECT_EQ(cone[0].edges[1].p1.x, cone[0].edges[1].p2.x);  // the top edge has no length
  std::vector<Face3D> tube;
  mod3DShapes::Tube3DFaces(prompter, 2, 2, 0.5f, 3, tube, 0);
  ASSERT_EQ(tube.size(), 60u);
  EXPECT_NEAR(tube[30].edges[0].p1.z, 0.75, 1e-6);  // each diameter less the thickness once
  EXPECT_TRUE(prompter.prompts().empty());
  mod3DShapes::Cylinder3DFaces(prompter, 1, 1, 1, cone, 0);
  EXPECT_TRUE(cone.empty());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "Error 11 (Division by zero) in procedure Cylinder3DFaces of "
                                  "Module mod3DShapes"});
}

TEST(SolidShapes, ParabolicDish) {
  ScriptedPrompter prompter;
  std::vector<Line3D> profile;
  int16_t segments = 15;
  mod3DShapes::getParabolaCoord(prompter, 4, 1, profile, segments);
  EXPECT_EQ(segments, 16);
  ASSERT_EQ(profile.size(), 16u);
  expectPoint(profile[0].p1, -2, 1, 0);
  expectPoint(profile[8].p1, 0, 0, 0);
  expectPoint(profile[15].p2, 2, 1, 0);
  for (const auto& line : profile) EXPECT_NEAR(line.p2.y, line.p2.x * line.p2.x / 4, 1e-5);
  std::vector<Face3D> dish;
  mod3DShapes::Parabola3DFaces(prompter, 4, 1, dish);
  ASSERT_EQ(dish.size(), 496u);
  EXPECT_EQ(dish[15].edges[0].p1.x, dish[15].edges[0].p2.x);  // the first band has no area
  EXPECT_NE(dish[16].edges[0].p1.z, dish[16].edges[0].p2.z);
  EXPECT_TRUE(prompter.prompts().empty());
  mod3DShapes::Parabola3DFaces(prompter, 4, 0, dish);
  EXPECT_TRUE(dish.empty());
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

TEST(SolidShapes, AppendingCopiesTheFaces) {
  std::vector<Face3D> source(2), target(1);
  source[1].tag = "TOWER";
  mod3DShapes::addFacesToArray(source, target);
  source[1].tag = "changed";
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[2].tag, "TOWER");
  mod3DShapes::addFacesToArray({}, target);
  EXPECT_EQ(target.size(), 3u);
}

}  // namespace
