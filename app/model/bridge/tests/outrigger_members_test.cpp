#include "outrigger_members.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Face width 5, guy level 100 between connections at 90 and 110, members 4 above and 5 below.
OutrigLayout Layout(int16_t legs, float spread, int16_t perHalf) {
  OutrigLayout o;
  o.legs = legs;
  o.faceWidth = 5;
  o.spread = spread;
  o.membersPerHalf = perHalf;
  o.guyElevation = 100;
  o.upperElevation = 110;
  o.lowerElevation = 90;
  o.upperMatId = 4;
  o.lowerMatId = 5;
  return o;
}

TEST(OutrigMembers, ThreeLegLayoutLowerFirst) {
  const auto members = LayOutrigMembers(Layout(3, 17.3205f, 6));
  ASSERT_EQ(members.size(), 12u);
  const float plan[6][2] = {{47.68f, 76.29f},   {72.32f, 43.71f},   {167.68f, 196.29f},
                            {192.32f, 163.71f}, {287.68f, 316.29f}, {312.32f, 283.71f}};
  for (size_t i = 0; i < 12; ++i) {
    const OutrigMemberRec& m = members[i];
    const bool lower = i < 6;
    EXPECT_EQ(m.elevation, lower ? 95 : 105) << i;
    EXPECT_EQ(m.MatId, lower ? 5 : 4) << i;
    EXPECT_NEAR(m.vertorient, lower ? 48.29 : -48.29, 0.01) << i;
    EXPECT_NEAR(m.Length, 13.3965, 1e-3) << i;
    EXPECT_NEAR(m.distance, 5.8566, 1e-3) << i;
    EXPECT_NEAR(m.azimuth, plan[i % 6][0], 0.01) << i;
    EXPECT_NEAR(m.hororient, plan[i % 6][1], 0.01) << i;
    EXPECT_EQ(m.numofElem, 1);
  }
}

TEST(OutrigMembers, FourLegLayout) {
  const auto members = LayOutrigMembers(Layout(4, 14.1421f, 8));
  ASSERT_EQ(members.size(), 16u);
  EXPECT_NEAR(members[0].distance, 3.9528, 1e-3);
  EXPECT_NEAR(members[0].azimuth, 90 - 18.43, 0.01);
  EXPECT_NEAR(members[0].hororient, 135, 0.01);
  EXPECT_NEAR(members[7].azimuth, 360 + 18.43, 0.01);
}

struct Mast {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  explicit Mast(int guys, float radius = 10, const char* units = "I") {
    auto s = std::make_shared<clsMastGeometry>();
    s->bottomelevation = 0;
    s->topelevation = 200;
    s->numoflegs = 3;
    s->fwbottom = s->fwTop = 5;
    model.colMastGeometry.Add(s);
    for (int i = 0; i < guys; ++i) {
      auto g = std::make_shared<clsGuyGeometry>();
      g->elevation = 100;
      g->attachedradius = radius;
      g->units = units;
      model.colGuyGeometry.Add(g);
    }
  }
};

TEST(OutrigMembers, GuySpreadFromTheModel) {
  struct Case { int guys; float radius; const char* units; float spread; };
  for (Case c : {Case{6, 10, "I", 17.3205f}, Case{8, 10, "I", 14.1421f},
                 Case{6, 10000, "M", 17.3205f}, Case{5, 10, "I", 0}, Case{7, 10, "I", 0}}) {
    Mast m(c.guys, c.radius, c.units);
    EXPECT_NEAR(modDataToColeection::GetGuySpreadFromCollect(m.model, 100), c.spread, 1e-3)
        << c.guys << c.units;
  }
}

TEST(OutrigMembers, ModelBuilderUpperFirstOrNone) {
  Mast m(6);
  std::vector<OutrigMemberRec> members;
  EXPECT_EQ(modDataToColeection::GetOutrigCompFromCollect(m.model, 100, 110, 90, 5, 4, members), 0);
  ASSERT_EQ(members.size(), 12u);
  EXPECT_EQ(members[0].elevation, 105);
  EXPECT_EQ(members[0].MatId, 4);
  EXPECT_EQ(members[6].elevation, 95);
  EXPECT_EQ(members[6].MatId, 5);
  Mast none(0);
  members.clear();
  EXPECT_EQ(modDataToColeection::GetOutrigCompFromCollect(none.model, 100, 110, 90, 5, 4, members), -1);
  EXPECT_TRUE(members.empty());
  EXPECT_TRUE(none.prompter.prompts().empty());
  // A pole: six guys at the level but no lattice section to take a face width from.
  Mast pole(6);
  pole.model.colMastGeometry.Clear();
  members.clear();
  EXPECT_EQ(modDataToColeection::GetOutrigCompFromCollect(pole.model, 100, 110, 90, 5, 4, members), -1);
  EXPECT_TRUE(members.empty());
  EXPECT_TRUE(pole.prompter.prompts().empty());
}

}  // namespace
