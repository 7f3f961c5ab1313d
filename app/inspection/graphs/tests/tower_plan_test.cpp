/*
 * Draws tower plans onto a PictureRecord, which keeps the drawing calls, and checks the corners,
 * coloured lines, selected face and its bearing. DrawTowerPlan comes first, since it fills
 * TowerPlanVertices; SelectTowerFace and SelectFaceEndPoint then change the marks on those
 * vertices, and GetSelectedFaceAzim turns the marks into a bearing. The y axis points down, so a
 * smaller y is further north. Warnings go to the scripted prompter, where the tests read them.
 */
#include "tower_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "picture_record.h"
#include "scripted_prompter.h"

namespace {

using modPicBoxDraw::PlanDrawing;

struct TowerPlanTest : ::testing::Test {
  ScriptedPrompter prompter;
  PictureRecord picture{1000, 1000};
  // Constructed from prompter, so it has to be declared after it.
  PlanDrawing plan{prompter};

  std::vector<std::pair<int, int>> corners() const {
    std::vector<std::pair<int, int>> out;
    // Corners are numbered from 1; entry 0 is not a corner and is skipped. With no vertices the
    // loop does not run and the result is empty.
    for (size_t i = 1; i < plan.TowerPlanVertices.size(); ++i)
      out.emplace_back(plan.TowerPlanVertices[i].x, plan.TowerPlanVertices[i].y);
    return out;
  }
  std::vector<PictureCall> lines(int32_t colour) const {
    std::vector<PictureCall> out;
    for (const PictureCall& c : picture.Calls())
      if (c.kind == PictureCall::Kind::Line && c.colour == colour) out.push_back(c);
    return out;
  }
};

using Corners = std::vector<std::pair<int, int>>;

TEST_F(TowerPlanTest, SquareHasItsTopFaceFirstAndPointsWestByDefault) {
  // The call asks for four faces of length 100 about (0, 0), without rotation. The -1 turns
  // picking on, where other tests pass 0, and the last argument names the face to select.
  ASSERT_TRUE(plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, -1, 1));
  EXPECT_EQ(corners(), (Corners{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}));
  // The blue reference line ends at the middle of face 1.
  const auto blue = lines(PictureColour::Blue);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(std::make_pair(blue[0].x2, blue[0].y2), std::make_pair(0.0, -50.0));
  // Face 1 is selected with vertex 1 as its END: the bearing from vertex 2 to vertex 1.
  EXPECT_TRUE(plan.TowerPlanVertices[1].Selected && plan.TowerPlanVertices[2].Selected);
  EXPECT_EQ(plan.TowerPlanVertices[1].EndMark, 1);
  EXPECT_EQ(plan.TowerPlanVertices[2].EndMark, 2);
  // From vertex 2 at (50, -50) to vertex 1 at (-50, -50) is due west, hence 270.
  EXPECT_DOUBLE_EQ(plan.SelectedFaceAzim, 270);
  EXPECT_FALSE(lines(PictureColour::Red).empty());
  // Redrawn, the selected face itself is red.
  picture.Clear();
  // The first call selects the face but does not yet draw it red, so a second call is needed to
  // see it.
  plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, -1, 1);
  const auto red = lines(PictureColour::Red);
  EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const PictureCall& c) {
    return c.x1 == -50 && c.y1 == -50 && c.x2 == 50 && c.y2 == -50;
  }));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TowerPlanTest, TriangleHasItsBottomFaceFirstAndTheReferenceLineToTheApex) {
  ASSERT_TRUE(plan.DrawTowerPlan(picture, 0, 0, true, 3, 100, 0, -1, 1));
  // For a side of 100 the centre lies 28.87 from each face and 57.74 from each corner, rounded to
  // 29 and 58.
  EXPECT_EQ(corners(), (Corners{{50, 29}, {-50, 29}, {0, -58}}));
  const auto blue = lines(PictureColour::Blue);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(std::make_pair(blue[0].x2, blue[0].y2), std::make_pair(0.0, -58.0));
  // Vertex 2 at (-50, 29) to vertex 1 at (50, 29) runs due east.
  EXPECT_DOUBLE_EQ(plan.SelectedFaceAzim, 90);
  // Without picking: no reference line, no selection drawn, no bearing.
  picture.Clear();
  ASSERT_TRUE(plan.DrawTowerPlan(picture, 0, 0, true, 3, 100, 0, 0, 1));
  EXPECT_TRUE(lines(PictureColour::Blue).empty());
  EXPECT_TRUE(lines(PictureColour::Red).empty());
  EXPECT_EQ(lines(PictureColour::Black).size(), 3u);
  // The 90 left by the previous drawing must be cleared, not carried over.
  EXPECT_EQ(plan.SelectedFaceAzim, 0);
}

TEST_F(TowerPlanTest, TwoFacesDrawNothing) {
  EXPECT_FALSE(plan.DrawTowerPlan(picture, 0, 0, true, 2, 100, 0, -1, 1));
  EXPECT_TRUE(picture.Calls().empty());
  EXPECT_TRUE(plan.TowerPlanVertices.empty());
}

TEST_F(TowerPlanTest, WithoutRecomputeVertexOneStaysAndTheRestFollowIt) {
  plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, 0, 1);
  plan.DrawTowerPlan(picture, 500, 500, false, 4, 200, 90, 0, 1);
  // The centre (500, 500) is ignored. From vertex 1 the first face, turned by 90, runs 200 down to
  // (-50, 150), the next 200 left to (-250, 150), and the third 200 up.
  EXPECT_EQ(corners(), (Corners{{-50, -50}, {-50, 150}, {-250, 150}, {-250, -50}}));
  EXPECT_EQ(std::make_pair(plan.TowerPlanVertices[0].x, plan.TowerPlanVertices[0].y), std::make_pair(0, 0));
}

TEST(GetBearing, CompassDirectionsOnAPictureWithYDown) {
  struct Case { float x, y; double want; };
  // The four axis directions cover a zero difference in x or in y; the last case, up and to the
  // left, checks the north-west quadrant.
  for (const Case& c : {Case{0, -10, 0}, Case{10, 0, 90}, Case{0, 10, 180}, Case{-10, 0, 270}, Case{-10, -10, 315}})
    EXPECT_NEAR(modPicBoxDraw::GetBearing(0, 0, c.x, c.y), c.want, 1e-4) << c.x << "," << c.y;
}

TEST_F(TowerPlanTest, PickingFacesAndEndPoints) {
  plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, -1, 1);
  // The middle of the right face picks it, its first vertex as END: bearing up the face, 0.
  EXPECT_TRUE(plan.SelectTowerFace(52, 0, 10));
  EXPECT_TRUE(plan.TowerPlanVertices[2].Selected && plan.TowerPlanVertices[3].Selected);
  EXPECT_FALSE(plan.TowerPlanVertices[1].Selected);
  EXPECT_DOUBLE_EQ(plan.GetSelectedFaceAzim(), 0);
  // Its other vertex becomes the END point.
  EXPECT_TRUE(plan.SelectFaceEndPoint(48, 52, 5));
  EXPECT_EQ(plan.TowerPlanVertices[3].EndMark, 1);
  EXPECT_EQ(plan.TowerPlanVertices[2].EndMark, 0);
  EXPECT_DOUBLE_EQ(plan.GetSelectedFaceAzim(), 180);
  // A vertex of no selected face warns and keeps the END point.
  EXPECT_TRUE(plan.SelectFaceEndPoint(-50, -50, 5));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Please select END point of the selected tower face!"});
  EXPECT_DOUBLE_EQ(plan.GetSelectedFaceAzim(), 180);
  // Nothing near: no hit, nothing changes.
  EXPECT_FALSE(plan.SelectFaceEndPoint(0, 0, 5));
  EXPECT_FALSE(plan.SelectTowerFace(0, 0, 10));
  EXPECT_DOUBLE_EQ(plan.GetSelectedFaceAzim(), 180);
}

TEST_F(TowerPlanTest, AFaceIsNotPickedAtItsStartVertex) {
  plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, 0, 1);
  // At vertex 2, the start of face 2, the pick distance is the face's length: face 1, which ends
  // there, is picked instead.
  const modPicBoxDraw::PlanSegment face2{plan.TowerPlanVertices[2], plan.TowerPlanVertices[3]};
  EXPECT_DOUBLE_EQ(modPicBoxDraw::SegmentPickDistance(face2, 50, -50), 100);
  // A reach of 80 is less than the distance of 100 and misses; a reach of exactly 100 hits, so the
  // limit is inclusive.
  EXPECT_FALSE(modPicBoxDraw::IsPointNearSegment(face2, 50, -50, 80, 0.2));
  EXPECT_TRUE(modPicBoxDraw::IsPointNearSegment(face2, 50, -50, 100, 0.2));
  EXPECT_TRUE(plan.SelectTowerFace(50, -50, 80));
  EXPECT_TRUE(plan.TowerPlanVertices[1].Selected && plan.TowerPlanVertices[2].Selected);
  EXPECT_FALSE(plan.TowerPlanVertices[3].Selected);
}

TEST_F(TowerPlanTest, NoFaceSelectedWarns) {
  plan.DrawTowerPlan(picture, 0, 0, true, 4, 100, 0, 0, 1);
  // Without a selection the result is 0, which is also the bearing of a face pointing up; the
  // warning tells the two cases apart.
  EXPECT_EQ(plan.GetSelectedFaceAzim(), 0);
  EXPECT_TRUE(plan.SelectFaceEndPoint(-50, -50, 5));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Please select a tower face!",
                                                        "Please select the tower face prior to select a vertex!"}));
}

}  // namespace
