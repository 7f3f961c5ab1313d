#include "guy_section.h"

#include "databases_section.h"
#include "guy_geometry.h"
#include "lattice_section_test.h"
#include "mast_materials.h"
#include "outrigger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modReadRisaInput;

namespace {

// The shapes and guy cables the records name: a pipe P2 and a half-inch cable breaking at 26.9 kips.
const std::string kDatabases =
    "[Databases]\nFile=PIPE\nUSName=P2\nSIName=P2\nValues=2.375 0.154\n"
    "File=GUY CABLE\nUSName=1/2\" EHS\nSIName=EHS 12\nValues=x 0.15 26900 0.517 23000\n[Guys]\n";

// A level at 100 ft with its anchors at 200, 250 and 300 ft, then the record's own lines.
std::string guyRecord(int n, const std::string& extra) {
  return "GuyRec=" + std::to_string(n) +
         "\nGuyHeight=100\nGuyRadius=200\nGuyRadius120=250\nGuyRadius240=300\nGuyGrade=EHS\n" + extra;
}

class GuySectionTest : public risa_test::LatticeSectionTest {
protected:
  void read(const std::string& text) {
    readWith(
        [](WorkCopy& file, MaterialMatching& m, std::string& errors) {
          ReadDatabasesSection(file, m.state.colRisaGuyDB, m.state.colRisaMaterialDB, errors);
          file.rewind();
          ReadGuySection(file, m, errors);
        },
        kDatabases + text);
  }
  const clsGuyGeometry& guy(int32_t i) const { return *model.colGuyGeometry.item(i); }
  std::vector<float> guyAzimuths() const {
    std::vector<float> a;
    for (const auto& g : model.colGuyGeometry) a.push_back(g->guyazimuth);
    return a;
  }
  std::vector<float> attachedAzimuths() const {
    std::vector<float> a;
    for (const auto& g : model.colGuyGeometry) a.push_back(g->attachedazimuth);
    return a;
  }
};

TEST_F(GuySectionTest, TheMountAndTheTorqueArmPlaceTheGuys) {
  const float corner = static_cast<float>(6 / std::sqrt(3.0));  // a corner of the 6 ft face
  struct Case {
    const char* lines;
    std::vector<float> azimuths, attached;
    float radius, spread;
    int32_t arms;
  };
  const Case cases[] = {
      {"GuyMount=Face\n", {300, 300, 60, 60, 180, 180}, {240, 0, 0, 120, 120, 240}, corner, 0, 0},
      {"GuyMount=Torque Arm\nTorqueArmRadius=6\n", {0, 0, 120, 120, 240, 240}, {300, 60, 60, 180, 180, 300},
       corner, 6, 1},
      {"GuyMount=Torque Corner Flare\nTorqueArmRadius=9\nAzimuth120Adjustment=5\n",
       {0, 0, 125, 125, 240, 240}, {300, 60, 60, 180, 180, 300}, static_cast<float>(9 / std::sqrt(3.0)), 9, 1},
      {"GuyMount=Corner\n", {0, 120, 240}, {0, 120, 240}, corner, 0, 0},
      {"GuyMount=Corner\nAzimuth0Adjustment=-10\nAzimuth240Adjustment=10\n", {350, 120, 250}, {0, 120, 240},
       corner, 0, 0},
      {"GuyMount=Face\nAzimuth0Adjustment=-10\n", {290, 290, 60, 60, 180, 180}, {240, 0, 0, 120, 120, 240},
       corner, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Restart();
    read("NumGuyRecs=1\n" + guyRecord(1, c.lines));
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(guyAzimuths(), c.azimuths);
    EXPECT_EQ(attachedAzimuths(), c.attached);
    for (const auto& g : model.colGuyGeometry) {
      EXPECT_NEAR(g->attachedradius, c.radius, 1e-5);
      EXPECT_EQ(g->spread, c.spread);
    }
    EXPECT_EQ(model.colOutrigger.Count(), c.arms);
  }
}

TEST_F(GuySectionTest, EachDirectionTakesItsOwnAnchorSizeAndTension) {
  state.RisaTowerHeader.baseelev = 5;
  read("NumGuyRecs=1\n" +
       guyRecord(1, "GuyMount=Corner\nGuySize=1/2\" EHS\nGuy120Size=1 1/4\" UHS\nGuy240Size=9/16\" EHS\n"
                    "Anchor0Elevation=0\nAnchor120Elevation=-4\nAnchor240Elevation=10\n"
                    "GuyPerCentTension=10\nGuyPerCentTension120=12\nGuyPerCentTension240=15\n"));
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colGuyGeometry.Count(), 3);
  // Radii by their own keys: "GuyRadius=" is not taken for the lines of the other two.
  EXPECT_EQ(guy(1).Radius, 200);
  EXPECT_EQ(guy(2).Radius, 250);
  EXPECT_EQ(guy(3).Radius, 300);
  for (int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(guy(i).elevation, 105);
    EXPECT_EQ(guy(i).guytype, "EHS");
    EXPECT_EQ(guy(i).risaguymount, "Corner");
  }
  // The drops from the attachment at 100 + the base elevation of 5 down to the anchors at 0, -4 and
  // 10 on that base: 100, 104 and 90, the column the tables head ANCHOR DROP.
  EXPECT_EQ(guy(1).Height, 100);
  EXPECT_EQ(guy(2).Height, 104);
  EXPECT_EQ(guy(3).Height, 90);
  // The diameter is the size's fraction before its grade; the database knows the guy by the name
  // as written.
  EXPECT_FLOAT_EQ(guy(1).diameter, 0.5f);
  EXPECT_FLOAT_EQ(guy(1).inittension, 2.69f);
  EXPECT_FLOAT_EQ(guy(2).diameter, 1.25f);
  EXPECT_FLOAT_EQ(guy(3).diameter, 0.5625f);
  EXPECT_EQ(guy(2).inittension, 0);  // not in the database
  EXPECT_EQ(guy(3).inittension, 0);
}

TEST_F(GuySectionTest, TheTorqueArmStyleSetsItsEndsAndWhereThePullOffGoes) {
  // A 6 ft arm on the 6 ft face at a leg angle of 30 degrees rises or drops h = 2 from the level.
  struct Case {
    const char* style;
    float upper, lower;
    int32_t pulledSet;  // the material set whose horizontals take the pull-off
  };
  const Case cases[] = {{"Dog Ear", 102, 100, 2}, {"Wing", 102, 98, 3}, {"Bat Ear", 100, 98, 3},
                        {"Channel", 100, 98, 3}, {"Other", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Restart();
    for (const float top : {99.1f, 99.5f, 98.2f}) {
      auto set = std::make_shared<clsMastMaterials>();
      set->topelevation = top;
      model.colMastMaterials.Add(set);
    }
    read("NumGuyRecs=1\n" + guyRecord(1, std::string("GuyMount=Torque Arm\nTorqueArmRadius=6\nTorqueArmLegAngle=30\n"
                                                     "TorqueArmSize=P2\nTorqueArmMatlGrade=A53\nTorqueArmStyle=") +
                                             c.style + "\nGuyPullOffSize=P2\nGuyPullOffMatlGrade=A53\n"));
    EXPECT_EQ(errors(), "");
    ASSERT_EQ(model.colOutrigger.Count(), 1);
    const clsOutrigger& arm = *model.colOutrigger.item(1);
    EXPECT_EQ(arm.guyelevation, 100);
    EXPECT_NEAR(arm.upperelevation, c.upper, 1e-4);
    EXPECT_NEAR(arm.lowerelevation, c.lower, 1e-4);
    ASSERT_GT(arm.lowermatID, 0);
    EXPECT_EQ(arm.uppermatID, arm.lowermatID);
    for (int32_t s = 1; s <= 3; ++s)
      EXPECT_EQ(model.colMastMaterials.item(s)->horizmaterialID, s == c.pulledSet ? arm.lowermatID : 0) << s;
  }
}

TEST_F(GuySectionTest, LevelsKeepTheValuesOfTheLevelBefore) {
  read("NumGuyRecs=2\n" + guyRecord(1, "GuyMount=Torque Arm\nTorqueArmRadius=6\n") +
       "GuyRec=2\nGuyHeight=150\nGuyPullOffSize=P2\n");
  EXPECT_EQ(errors(), "");
  // The second level, without mount or arm lines, is a torque-arm level again.
  ASSERT_EQ(model.colGuyGeometry.Count(), 12);
  EXPECT_EQ(guy(12).elevation, 150);
  EXPECT_EQ(guy(12).spread, 6);
  EXPECT_EQ(guy(12).Radius, 300);
  EXPECT_EQ(model.colOutrigger.Count(), 2);
}

TEST_F(GuySectionTest, NoCountOrACountOfNoneReadsNothing) {
  for (const char* count : {"", "NumGuyRecs=0\n", "NumGuyRecs=many\n"}) {
    SCOPED_TRACE(count);
    Restart();
    // The last line holds a number, which is no count.
    read(std::string(count) + guyRecord(1, "GuyMount=Face\n") + "[Loads]\nWindSpeed=90\n");
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(model.colGuyGeometry.Count(), 0);
    EXPECT_EQ(model.colOutrigger.Count(), 0);
  }
}

TEST_F(GuySectionTest, ACandelabraIsNotedAndItsGuysRead) {
  read("NumGuyRecs=1\n" + guyRecord(1, "GuyMount=Candelabra\n"));
  EXPECT_EQ(errors(), std::string(kCandelabraNote) + "\r\n");
  EXPECT_EQ(model.colGuyGeometry.Count(), 3);
}

TEST_F(GuySectionTest, AFailureEndsTheSectionWithItsLine) {
  expectFailures([this](const std::string& text) { read(text); }, kGuyFailure,
                 {{"a height that is no number", "NumGuyRecs=2\n" + guyRecord(1, "GuyMount=Face\n") +
                                                     "GuyRec=2\nGuyHeight=tall\nGuyMount=Face\n",
                   6, "GuyHeight=tall"},
                  // The levels beyond the records of the file are not made from the last one's values.
                  {"more levels than records", "NumGuyRecs=3\n" + guyRecord(1, "GuyMount=Face\n") +
                                                   "GuyRec=2\nGuyHeight=150\nGuyPerCentTension=10\n",
                   12, "GuyPerCentTension=10"},
                  {"a count and no record", "NumGuyRecs=1\n", 0, "NumGuyRecs=1"}},
                 [this] { return model.colGuyGeometry.Count(); });
}

}  // namespace
