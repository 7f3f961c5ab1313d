#include "tower_orientation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scripted_prompter.h"

namespace {

struct OrientationTest : ::testing::Test {
  ScriptedPrompter prompter;
  const void* focused = nullptr;
  TowerOrientation tab{prompter, focused};
};

TEST_F(OrientationTest, FaceCountAndStepLimits) {
  struct Case { const char* faces; bool ok; };
  for (const Case& c : {Case{"2", false}, Case{"35", false}, Case{"3", true}, Case{"34", true}, Case{"x", false}}) {
    tab.txtFaces.Text = c.faces;
    focused = nullptr;
    EXPECT_EQ(tab.CheckNumFaces(), c.ok) << c.faces;
    if (!c.ok) {
      EXPECT_EQ(focused, &tab.txtFaces);
      EXPECT_EQ(tab.txtFaces.SelLength, int(std::string(c.faces).size()));
      EXPECT_EQ(prompter.prompts().back().text, "Number of Faces parameter has to be greater than 2 and less than 35.");
    } else {
      tab.DrawPlan(0);
      EXPECT_EQ(tab.Plan.TowerPlanVertices.size(), size_t(std::stoi(c.faces)) + 1);
    }
  }
  for (const Case& c : {Case{"0", false}, Case{"360", false}, Case{"359", true}}) {
    tab.txtRotStep.Text = c.faces;
    EXPECT_EQ(tab.CheckRotStep(), c.ok) << c.faces;
  }
  EXPECT_EQ(prompter.prompts().back().text,
            "Rotation Step parameter has to be greater than 0 deg. and less than 360 deg.");
}

TEST_F(OrientationTest, RotatingWrapsOnceAroundTheCompass) {
  tab.txtRot.Text = "5";
  tab.cmdRotLeft_Click();
  EXPECT_EQ(tab.txtRot.Text, "355");
  tab.cmdRotRight_Click();
  EXPECT_EQ(tab.txtRot.Text, "5");
  tab.SetTowerAzimuth(360);
  EXPECT_EQ(tab.txtRot.Text, "360");
  tab.SetTowerAzimuth(12.25);
  EXPECT_EQ(tab.txtRot.Text, "12.2");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(OrientationTest, TypedOrientationGivesTheAzimuth) {
  tab.SetTowerAzimuth(0);
  // The triangle's first face is its bottom face, drawn from right to left toward its END on the right.
  EXPECT_EQ(tab.txtOrient.Text, "90");
  tab.txtOrient.Text = "10";
  int16_t enter = 13;
  EXPECT_TRUE(tab.txtOrient_KeyPress(enter));
  EXPECT_EQ(tab.txtRot.Text, "280");
  EXPECT_EQ(tab.txtOrient.Text, "10");
  tab.txtOrient.Text = "400";
  tab.txtOrient_LostFocus();
  EXPECT_EQ(tab.txtOrient.Text, "360");
  EXPECT_EQ(tab.txtRot.Text, "270");
  int16_t digit = '5';
  EXPECT_FALSE(tab.txtOrient_KeyPress(digit));
}

// The vertex that carries the END mark of the picked face.
int EndVertex(const modPicBoxDraw::PlanDrawing& plan) {
  for (size_t i = 1; i < plan.TowerPlanVertices.size(); ++i)
    if (plan.TowerPlanVertices[i].Selected && plan.TowerPlanVertices[i].EndMark == 1) return int(i);
  return 0;
}

TEST_F(OrientationTest, PickingAFaceAndItsEndPoint) {
  tab.txtFaces.Text = "4";
  tab.SetTowerAzimuth(0);
  const auto& v = tab.Plan.TowerPlanVertices;
  ASSERT_EQ(v.size(), 5u);
  // The square's top face is selected at first, drawn toward vertex 1 on the left: west.
  EXPECT_EQ(tab.txtOrient.Text, "270");
  // Beside the middle of the right face, from vertex 2 down to vertex 3: the pick band reaches
  // only half the tolerance of 80 from the face there.
  tab.picView_MouseDown((v[2].x + v[3].x) / 2.0 + 35, (v[2].y + v[3].y) / 2.0);
  EXPECT_EQ(EndVertex(tab.Plan), 2);
  EXPECT_EQ(tab.txtOrient.Text, "0");
  tab.picView_MouseDown(v[3].x + 60, v[3].y);  // its other vertex becomes the END point
  EXPECT_EQ(EndVertex(tab.Plan), 3);
  EXPECT_EQ(tab.txtOrient.Text, "180");
  // A vertex of another face warns and leaves the face's direction alone.
  tab.picView_MouseDown(v[1].x, v[1].y);
  EXPECT_EQ(prompter.prompts().back().text, "Please select END point of the selected tower face!");
  EXPECT_EQ(EndVertex(tab.Plan), 3);
  const size_t before = prompter.prompts().size();
  tab.picView_MouseDown(tab.picView.ScaleWidth() / 2, tab.picView.ScaleHeight() / 2);  // the centre: nothing
  EXPECT_EQ(prompter.prompts().size(), before);
  tab.cmdRotRight_Click();
  EXPECT_EQ(EndVertex(tab.Plan), 3);
  EXPECT_NEAR(std::stod(tab.txtOrient.Text), 190, 0.05);  // the corners are whole units
}

TEST_F(OrientationTest, EnterInTheFaceCountRedrawsAtTheTowerAzimuthAndShowsItsFace) {
  tab.SetTowerAzimuth(40);
  // The triangle's bottom face toward its right corner: 90 + 40, from whole-unit corners.
  EXPECT_NEAR(std::stod(tab.txtOrient.Text), 130, 0.05);
  tab.txtFaces.Text = "6";
  int16_t digit = '6';
  EXPECT_FALSE(tab.txtFaces_KeyPress(digit));
  EXPECT_EQ(tab.Plan.TowerPlanVertices.size(), 4u);
  int16_t enter = 13;
  EXPECT_TRUE(tab.txtFaces_KeyPress(enter));
  EXPECT_EQ(tab.Plan.TowerPlanVertices.size(), 7u);
  EXPECT_EQ(tab.txtRot.Text, "40");
  // The hexagon's first face is its top one, drawn toward its left corner: west, 270 + 40, read
  // from whole-unit corners.
  EXPECT_NEAR(std::stod(tab.txtOrient.Text), 310, 0.05);
}

// Leaving a box whose text is the plan's own changes nothing, though the bearing shown is rounded.
TEST_F(OrientationTest, OrientationLeftUnchangedKeepsTheAzimuth) {
  tab.txtFaces.Text = "4";
  tab.SetTowerAzimuth(30);
  const std::string shown = tab.txtOrient.Text;
  EXPECT_NE(shown, "300");  // 299.97: the corners are whole units
  tab.txtOrient_LostFocus();
  tab.txtFaces_LostFocus();
  int16_t enter = 13;
  tab.txtOrient_KeyPress(enter);
  EXPECT_EQ(tab.txtRot.Text, "30");
  EXPECT_EQ(tab.txtOrient.Text, shown);
  // Typed, the same box turns the tower: the square's top face points 270 at azimuth 0.
  tab.txtOrient.Text = "300";
  tab.txtOrient_LostFocus();
  EXPECT_EQ(tab.txtRot.Text, "30");
  tab.txtOrient.Text = "10";
  tab.txtOrient_LostFocus();
  EXPECT_EQ(tab.txtRot.Text, "100");  // 10 - 270 = -260, so 360 - 260
}

}  // namespace
