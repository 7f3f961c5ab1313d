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
      EXPECT_EQ(tab.picView.Plan().Vertices.size(), size_t(std::stoi(c.faces)));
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
  EXPECT_EQ(tab.txtOrient.Text, "30");  // the first face of the triangle at azimuth 0
  tab.txtOrient.Text = "10";
  int16_t enter = 13;
  EXPECT_TRUE(tab.txtOrient_KeyPress(enter));
  EXPECT_EQ(tab.txtRot.Text, "340");
  EXPECT_EQ(tab.txtOrient.Text, "10");
  tab.txtOrient.Text = "400";
  tab.txtOrient_LostFocus();
  EXPECT_EQ(tab.txtOrient.Text, "360");
  EXPECT_EQ(tab.txtRot.Text, "330");
  int16_t digit = '5';
  EXPECT_FALSE(tab.txtOrient_KeyPress(digit));
}

TEST_F(OrientationTest, PickingAFaceAndItsEndPoint) {
  tab.txtFaces.Text = "4";
  tab.SetTowerAzimuth(0);
  const auto& v = tab.picView.Plan().Vertices;
  ASSERT_EQ(v.size(), 4u);
  // Near the middle of the side from vertex 1 to vertex 2.
  tab.picView_MouseDown((v[1].X + v[2].X) / 2 + 50, (v[1].Y + v[2].Y) / 2);
  EXPECT_EQ(tab.picView.Plan().EndPoint, 1);
  const std::string fromFirst = tab.txtOrient.Text;
  tab.picView_MouseDown(v[2].X + 60, v[2].Y);  // its other vertex becomes the end point
  EXPECT_EQ(tab.picView.Plan().EndPoint, 2);
  EXPECT_NE(tab.txtOrient.Text, fromFirst);
  EXPECT_DOUBLE_EQ(std::fmod(std::stod(tab.txtOrient.Text) + 180, 360), std::stod(fromFirst));
  tab.picView_MouseDown(v[0].X, v[0].Y);  // a vertex of another face
  EXPECT_EQ(prompter.prompts().back().text, "Please select END point of the selected tower face!");
  const size_t before = prompter.prompts().size();
  tab.picView_MouseDown(tab.PicScaleWidth / 2, tab.PicScaleHeight / 2);  // the centre: nothing
  EXPECT_EQ(prompter.prompts().size(), before);
  EXPECT_EQ(tab.picView.Plan().EndPoint, 2);
}

TEST_F(OrientationTest, EnterInTheFaceCountRedrawsAtAzimuthZero) {
  tab.SetTowerAzimuth(40);
  tab.txtFaces.Text = "6";
  int16_t digit = '6';
  EXPECT_FALSE(tab.txtFaces_KeyPress(digit));
  EXPECT_EQ(tab.picView.Plan().Vertices.size(), 3u);
  int16_t enter = 13;
  EXPECT_TRUE(tab.txtFaces_KeyPress(enter));
  EXPECT_EQ(tab.picView.Plan().Vertices.size(), 6u);
  EXPECT_EQ(tab.txtRot.Text, "40");
}

}  // namespace
