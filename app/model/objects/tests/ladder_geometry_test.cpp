#include "ladder_geometry.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Tower {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  clsladderGeometry ladder;
  // A vertical imperial ladder at distance 5, azimuth 90, rungs only, in line form.
  Tower() {
    ladder.units = "I";
    ladder.botdist = ladder.topdist = 5;
    ladder.botazim = ladder.topazim = 90;
    ladder.rugwidth = 18;
    ladder.stepdist = 6;
    ladder.matrung = 1;
    auto type = std::make_shared<clsMaterialTypes>();
    type->MatId = 1;
    model.colMaterialTypes.Add(type, "1");
  }
  std::vector<Face3D> faces() {
    ladder.RefreshCoord(model);
    std::vector<Face3D> out;
    ladder.GetCoord(out, -99999, 99999);
    return out;
  }
  void section(float bottom, float top, float fwBottom, float fwTop) {
    auto s = std::make_shared<clsMastGeometry>();
    s->bottomelevation = bottom;
    s->topelevation = top;
    s->numoflegs = 3;
    s->fwbottom = fwBottom;
    s->fwTop = fwTop;
    model.colMastGeometry.Add(s);
  }
};

TEST(Ladder, RowIsThePolarForm) {
  clsladderGeometry l;
  EXPECT_EQ(l.ToString(nullptr), "0,10,0,0,0,0,0,0,0,0,0,0, // ");
  EXPECT_EQ(l.ToStringTitle(nullptr), "LADDER GEOMETRY");
}

TEST(Ladder, RungCountWidthAndPlace) {
  struct Case { float length; size_t rungs; float lastBelowBottom; };
  for (Case c : {Case{5.75f, 12, 0.25f}, Case{5.25f, 10, -0.25f}}) {
    Tower t;
    t.ladder.TopElev = c.length;
    const auto faces = t.faces();
    ASSERT_EQ(faces.size(), c.rungs) << c.length;
    const Line3D& last = faces.back().edges.at(0);
    EXPECT_NEAR(last.p1.y, -c.lastBelowBottom, 1e-4) << c.length;
    // Level rungs 1.5 wide along azimuth 0 (the orientation), at the ladder's position.
    EXPECT_NEAR(std::fabs(last.p1.z - last.p2.z), 1.5, 1e-4);
    EXPECT_NEAR(last.p1.x, 5, 1e-4);
    EXPECT_NEAR(last.p1.y, last.p2.y, 1e-5);
  }
  Tower metric;
  metric.ladder.units = "M";
  metric.ladder.rugwidth = 450;
  const auto rung = metric.faces().at(0).edges.at(0);
  EXPECT_NEAR(std::fabs(rung.p1.z - rung.p2.z), 0.45, 1e-5);
}

TEST(Ladder, PartsPresentByTheirSections) {
  Tower t;
  t.ladder.stepdist = 0;
  EXPECT_TRUE(t.faces().empty());
  t.ladder.stepdist = 6;
  t.ladder.TopElev = 5;
  t.ladder.matrail = t.ladder.matsafrail = 1;
  EXPECT_EQ(t.faces().size(), 3u + 10u);
  t.ladder.matrail = 7;  // no such section
  t.faces();
  ASSERT_EQ(t.prompter.texts().size(), 1u);
  EXPECT_NE(t.prompter.texts()[0].find("in procedure RefreshCoord of Class Module clsladderGeometry"),
            std::string::npos);
}

TEST(Ladder, TooSmallAStepStopsAtTheRungCounter) {
  Tower t;
  t.ladder.matrail = 1;
  t.ladder.stepdist = 1e-6f;
  const auto faces = t.faces();
  // The rails built before the count stay.
  EXPECT_EQ(faces.size(), 2u);
  ASSERT_EQ(t.prompter.texts().size(), 1u);
  EXPECT_EQ(t.prompter.texts()[0],
            "Error 6 (Overflow) in procedure RefreshCoord of Class Module clsladderGeometry");
}

TEST(Ladder, TopFollowsTheFace) {
  Tower t;
  t.section(0, 100, 6, 4);
  t.ladder.botdist = -2;
  t.ladder.botazim = -30;
  t.ladder.TopElev = 50;
  t.faces();
  EXPECT_EQ(t.ladder.botdist, 2);
  EXPECT_EQ(t.ladder.botazim, 30);
  // The same distance out from the face (normal at 60) at the top's narrower width.
  const double kDeg = 3.14159265358979 / 180;
  const auto outside = [&](float distance, float azimuth, float width) {
    return distance * std::cos((60 - azimuth) * kDeg) - width / (2 * std::sqrt(3.0));
  };
  EXPECT_NEAR(outside(t.ladder.topdist, t.ladder.topazim, 5), outside(2, 30, 6), 1e-3);
  EXPECT_LT(t.ladder.topdist, 2);
}

TEST(Ladder, TranslateMovesTheUnlockedEnds) {
  Tower t;
  t.ladder.isTopLocked = true;
  t.ladder.translate(t.model, 0, 1, 0, 0.3);
  EXPECT_EQ(t.ladder.TopElev, 10);
  EXPECT_NEAR(t.ladder.botelev, 1, 1e-5);
  EXPECT_NEAR(t.ladder.botazim, 90, 1e-3);
  t.ladder.isBotLocked = true;
  t.ladder.translate(t.model, 0, 1, 0, 0.3);
  EXPECT_NEAR(t.ladder.botelev, 1, 1e-5);
  EXPECT_EQ(t.ladder.GetElevation(), 10);
}

}  // namespace
