#include "outrigger.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

struct Mast {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  clsOutrigger outrigger;
  explicit Mast(int guys) {
    auto s = std::make_shared<clsMastGeometry>();
    s->bottomelevation = 0;
    s->topelevation = 200;
    s->numoflegs = 3;
    s->fwbottom = s->fwTop = 5;
    model.colMastGeometry.Add(s);
    for (int i = 0; i < guys; ++i) {
      auto g = std::make_shared<clsGuyGeometry>();
      g->elevation = 100.005f;
      g->attachedradius = 10;
      model.colGuyGeometry.Add(g);
    }
    outrigger.guyelevation = 100;
    outrigger.upperelevation = 103;
    outrigger.lowerelevation = 97;
    outrigger.uppermatID = 4;
    outrigger.lowermatID = 5;
  }
};

void ExpectPolar(const Point3D& p, double distance, double azimuth, double elevation) {
  EXPECT_NEAR(p.x, distance * std::sin(azimuth * kRadiansPerDegree), 2e-3);
  EXPECT_NEAR(p.z, distance * std::cos(azimuth * kRadiansPerDegree), 2e-3);
  EXPECT_NEAR(p.y, elevation, 2e-3);
}

TEST(Outrigger, RowText) {
  Mast m(0);
  EXPECT_EQ(m.outrigger.ToString(nullptr), "100,103,97,4,5, // ");
  EXPECT_EQ(m.outrigger.ToStringTitle(nullptr), "DESCRIPTION OF OUTRIGGER");
}

TEST(Outrigger, SixGuysGiveTwelveMembersFromTheAttachmentPointsToTheLegs) {
  Mast m(6);
  m.outrigger.RefreshCoord(m.model);
  std::vector<Face3D> faces;
  m.outrigger.GetCoord(faces);
  ASSERT_EQ(faces.size(), 12u);
  const double leg = 5 / std::sqrt(3.0);
  for (size_t i = 0; i < 12; ++i) {
    ASSERT_EQ(faces[i].edges.size(), 1u);
    const size_t pair = (i % 6) / 2;
    const double tip = 60 + 120.0 * double(pair);
    ExpectPolar(faces[i].edges[0].p1, 10, tip, 100);
    const double legAzimuth = std::fmod(tip + (i % 2 == 0 ? -60 : 60) + 360, 360);
    ExpectPolar(faces[i].edges[0].p2, leg, legAzimuth, i < 6 ? 103 : 97);
  }
  // A point between two arms of the frame misses; one on an arm hits.
  EXPECT_FALSE(m.outrigger.isHit(m.model, 0, 0, 0, kPlanView));
  const Point3D& mid = faces[0].edges[0].p1;
  EXPECT_TRUE(m.outrigger.isHit(m.model, mid.x, mid.z, 0, kPlanView));
}

TEST(Outrigger, FiveOrSevenGuysDrawNothing) {
  for (int guys : {5, 7}) {
    Mast m(guys);
    m.outrigger.RefreshCoord(m.model);
    std::vector<Face3D> faces;
    m.outrigger.GetCoord(faces);
    EXPECT_TRUE(faces.empty()) << guys;
    EXPECT_TRUE(m.prompter.prompts().empty());
  }
}

}  // namespace
