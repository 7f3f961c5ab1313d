#include "math_3d.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Model {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
};

void ExpectAt(const Point3D& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-4);
  EXPECT_NEAR(p.y, y, 1e-4);
  EXPECT_NEAR(p.z, z, 1e-4);
}

TEST(DiscreteApp, RowAndPlanOrientationFolding) {
  clsDiscreteApp app;
  EXPECT_EQ(app.ToString(nullptr), "0,0,1,0,0,0,0,0, // ");
  EXPECT_EQ(app.ToStringTitle(nullptr), "DISCRETE APPURTENANCES");
  struct Case { float in, out; };
  for (Case c : {Case{370, 10}, Case{-30, 330}, Case{800, 440}, Case{360, 360}}) {
    app.hororient(c.in);
    EXPECT_EQ(app.hororient(), c.out) << c.in;
  }
}

TEST(DiscreteApp, LineFormFromEndOrCentre) {
  Model m;
  clsDiscreteApp app;
  app.Length = 2;
  app.elevation = 10;
  // Shown with material "0": the line form, no lookup (no type exists).
  app.isShowMaterial = true;
  app.Color = 0x55;
  app.RefreshCoord(m.model);
  std::vector<Face3D> faces;
  app.GetCoord(faces, 0, 0);
  ASSERT_EQ(faces.size(), 1u);
  ASSERT_EQ(faces[0].edges.size(), 1u);
  ExpectAt(faces[0].edges[0].p1, 0, 10, 0);
  ExpectAt(faces[0].edges[0].p2, 0, 10, 2);
  EXPECT_EQ(faces[0].Color, 0x55);
  app.isCenter = true;
  app.RefreshCoord(m.model);
  app.GetCoord(faces, 0, 0);
  ExpectAt(faces[0].edges[0].p1, 0, 10, 1);
  ExpectAt(faces[0].edges[0].p2, 0, 10, -1);
  EXPECT_TRUE(m.prompter.prompts().empty());
}

TEST(DiscreteApp, ElevationRangeOnlyWithANonZeroMinimum) {
  Model m;
  clsDiscreteApp app;
  app.elevation = 50;
  app.RefreshCoord(m.model);
  std::vector<Face3D> faces(3);
  app.GetCoord(faces, 0, 40);
  EXPECT_EQ(faces.size(), 1u);
  app.GetCoord(faces, -99999, 40);
  EXPECT_TRUE(faces.empty());
}

TEST(DiscreteApp, MaterialOfAnUnknownIdIsReportedAnotherReferenceDrawsTheAxis) {
  Model m;
  clsDiscreteApp app;
  app.isShowMaterial = true;
  for (const char* id : {"7", "#mt7"}) {
    app.MatId = id;
    app.RefreshCoord(m.model);
    std::vector<Face3D> faces;
    app.GetCoord(faces, 0, 0);
    EXPECT_TRUE(faces.empty()) << id;
  }
  EXPECT_EQ(m.prompter.prompts().size(), 2u);
  // A cell that names no material type (a CA/AA reference, a text, nothing) has no section.
  for (const char* id : {"#PA3", "x", "", "#MT"}) {
    app.MatId = id;
    app.RefreshCoord(m.model);
    std::vector<Face3D> faces;
    app.GetCoord(faces, 0, 0);
    ASSERT_EQ(faces.size(), 1u) << id;
    EXPECT_EQ(faces[0].edges.size(), 1u) << id;
  }
  EXPECT_EQ(m.prompter.prompts().size(), 2u);
}

TEST(DiscreteApp, RotateAndTranslate) {
  Model m;
  clsDiscreteApp app;
  app.distance = 5;
  app.elevation = 10;
  app.hororient(30);
  app.rotate(m.model, Point3D{}, 0, 90, 0);
  EXPECT_NEAR(app.azimuth, 90, 1e-3);
  EXPECT_NEAR(app.distance, 5, 1e-4);
  EXPECT_NEAR(app.hororient(), 120, 1e-3);
  EXPECT_NEAR(app.elevation, 10, 1e-4);

  clsDiscreteApp upright;
  upright.vertorient = 90;
  upright.hororient(40);
  upright.rotate(m.model, Point3D{}, 0, 90, 0);
  EXPECT_NEAR(std::fabs(upright.vertorient), 90, 1e-3);
  EXPECT_NEAR(upright.hororient(), 130, 1e-2);

  app.translate(m.model, 0, 5, 0, 1.1);
  EXPECT_NEAR(app.elevation, 15, 1e-4);
  EXPECT_NEAR(app.azimuth, 90, 1e-3);
  EXPECT_NEAR(app.distance, 5, 1e-4);
  EXPECT_TRUE(m.prompter.prompts().empty());
}

TEST(DiscreteApp, OffsetPositionFollowsTheLatticeAndKeepsAMove) {
  Model m;
  auto s = std::make_shared<clsMastGeometry>();
  s->bottomelevation = 0;
  s->topelevation = 100;
  s->numoflegs = 3;
  s->fwbottom = s->fwTop = 6;
  m.model.colMastGeometry.Add(s);
  clsDiscreteApp app;
  app.isByOffset = true;
  app.elevation = 50;
  app.RefreshCoord(m.model);
  // On the leg at azimuth 0: distance w / sqrt 3.
  EXPECT_NEAR(app.distance, 6 / std::sqrt(3.0f), 1e-4);
  EXPECT_NEAR(app.azimuth, 0, 1e-3);
  app.translate(m.model, 1, 0, 0, 0);
  const float d = app.distance, a = app.azimuth;
  app.RefreshCoord(m.model);
  EXPECT_NEAR(app.distance, d, 1e-3);
  EXPECT_NEAR(app.azimuth, a, 1e-2);
}

// Two members on one spot of the plan view, a third elsewhere.
struct Group : Model {
  clsGroupDiscApp group;
  Group() {
    for (float d : {0.0f, 0.0f, 20.0f}) {
      auto app = std::make_shared<clsDiscreteApp>();
      app->distance = d;
      app->Length = 2;
      app->RefreshCoord(model);
      group.Add(app);
    }
  }
  bool hit(bool groupSelect) { return group.isHit(model, 0, 1, 0, kPlanView, groupSelect); }
};

TEST(GroupDiscApp, MembersToggleOrTheFirstHitDecides) {
  Group each;
  // The answer is that of the last member tested, which the point misses.
  EXPECT_FALSE(each.hit(false));
  EXPECT_TRUE(each.group.item(1)->Selected);
  EXPECT_TRUE(each.group.item(2)->Selected);
  EXPECT_FALSE(each.group.item(3)->Selected);
  EXPECT_FALSE(each.group.isSelected);

  Group whole;
  whole.group.item(2)->Selected = true;
  EXPECT_TRUE(whole.hit(true));
  EXPECT_TRUE(whole.group.isSelected);
  for (const auto& member : whole.group) EXPECT_TRUE(member->Selected);
}

TEST(GroupDiscApp, HiddenFirstMemberAndHide) {
  Group g;
  g.group.item(1)->isHidden = true;
  EXPECT_FALSE(g.hit(false));
  EXPECT_FALSE(g.group.item(2)->Selected);

  g.group.item(2)->Selected = true;
  g.group.isSelected = true;
  g.group.Hide(false);
  EXPECT_TRUE(g.group.item(2)->Selected);
  EXPECT_TRUE(g.group.isSelected);
  EXPECT_FALSE(g.group.item(1)->isHidden);
  g.group.Hide(true);
  EXPECT_FALSE(g.group.isSelected);
  EXPECT_FALSE(g.group.item(2)->Selected);
  EXPECT_TRUE(g.group.item(3)->isHidden);

  clsGroupDiscApp none;
  EXPECT_FALSE(none.isHit(g.model, 0, 0, 0, kPlanView, true));
}

TEST(Microwave, RowTypesAndRange) {
  Model m;
  clsMicrowave dish;
  EXPECT_EQ(dish.ToString(nullptr), "HP,1,0,1.2192,0,180,0 // ");
  EXPECT_EQ(dish.ToStringTitle(nullptr), "MICROWAVE PARABOLIC ANTENNAS");
  dish.risaantennatype("grid");
  EXPECT_EQ(dish.AntennaType, "UNKNOWN");
  dish.risaantennatype("Paraboloid w/Radome");
  EXPECT_EQ(dish.AntennaType, "STD+R");

  // An unknown type is one point at the dish's position.
  dish.AntennaType = "UNKNOWN";
  dish.elevation = 50;
  dish.polarradius = 2;
  dish.polarazimuth = 90;
  dish.RefreshCoord(m.model);
  std::vector<Face3D> faces;
  dish.GetCoord(faces, 0, 40);
  EXPECT_TRUE(faces.empty());
  dish.GetCoord(faces, -99999, 99999);
  ASSERT_EQ(faces.size(), 1u);
  ExpectAt(faces[0].edges[0].p1, 2, 50, 0);

  dish.translate(m.model, 0, 5, 0, 0.7);
  EXPECT_NEAR(dish.elevation, 55, 1e-4);
  EXPECT_NEAR(dish.polarradius, 2, 1e-4);
  EXPECT_NEAR(dish.polarazimuth, 90, 1e-3);
}

}  // namespace
