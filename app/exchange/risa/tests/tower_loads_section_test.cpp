/*
 * Reads tower load records and checks the two things each one yields: the loads placed on the
 * tower and a group of five area records, one for each ice thickness. A load names its group
 * through its material id, so copies of a load share one group. The fixture's base class supplies
 * the model, the state and the reading helpers. The last test calls the function that adds area
 * records directly, to check how their ids are numbered.
 */
#include "tower_loads_section.h"

#include "discrete_app.h"
#include "lattice_section_test.h"
#include "tower_positions.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

class TowerLoadsTest : public risa_test::LatticeSectionTest {
protected:
  void read(const std::string &text) { readWith(ReadTowerLoadsSection, text); }
  const clsDiscreteApp &load(int32_t i) const {
    return *model.colDiscreteApp.item(i);
  }
  const clsRisaAntennaByCaAa &area(int32_t i) const {
    return *state.colRisaAntennaByCaAa.item(i);
  }
};

// The extra lines come last, so they can override a key above them, as the tests do with the
// offset type and the end height.
std::string loadRecord(int n, const std::string &extra) {
  return "TowerLoadRec=" + std::to_string(n) + "\nTowerLoadDescription=load " +
         std::to_string(n) + "\nTowerLoadNote=n" + std::to_string(n) +
         "\nTowerLoadFace=1\nTowerOffsetType=From Face\n"
         "TowerOffsetDist=12\nTowerVertOffset=0\nTowerLateralOffset="
         "0\nTowerLoadStartHt=100\nTowerLoadEndHt=104\n" +
         extra;
}

// Areas and weights for no ice and four thicknesses, where the plain Ice keys stand for 0.5 and
// the suffix gives the others. Only the _1 pair differs between front and side, 11 against 12.
const char *kAreas =
    "TowerLoadCaAaNoIce=9.8\nTowerLoadCaAaNoIce_Side=9.8\nTowerLoadCaAaIce="
    "10\nTowerLoadCaAaIce_Side=10\n"
    "TowerLoadCaAaIce_1=11\nTowerLoadCaAaIce_Side_1=12\nTowerLoadCaAaIce_2=13\n"
    "TowerLoadCaAaIce_Side_2=13\nTowerLoadCaAaIce_4=15\nTowerLoadCaAaIce_Side_"
    "4=15\n"
    "TowerLoadWtNoIce=0.1\nTowerLoadWtIce=0.2\nTowerLoadWtIce_1=0."
    "3\nTowerLoadWtIce_2=0.4\n"
    "TowerLoadWtIce_4=0.5\n";

TEST_F(TowerLoadsTest, ALoadAndItsFiveAreaRecords) {
  state.RisaTowerHeader.baseelev = 5;
  // The heading after the blank line ends the section, so the TowerLoadNum=9 below it must not
  // multiply the load.
  read("NumTowerLoadRecs=1\n" + loadRecord(1, kAreas) +
       "\n[Wind]\nTowerLoadNum=9\n");
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colDiscreteApp.Count(), 1);
  const clsDiscreteApp &a = load(1);
  // The length does not come from the 4 ft between start and end height. It is 7 with the front
  // area of 9.8 and 1 when that area is 0.
  EXPECT_FLOAT_EQ(a.Length, 7);
  // The start height of 100 plus the base elevation of 5.
  EXPECT_FLOAT_EQ(a.elevation, 105);
  EXPECT_EQ(a.COMMENT, "load 1 ; n1");
  EXPECT_EQ(a.MatId, "#PA1");
  EXPECT_FLOAT_EQ(a.vertorient, 90);
  // The expected place comes from the same helper, given 3 legs, elevation 105, face 1 and an
  // offset of 12, so this checks which values the reader passes on and not the geometry itself.
  const RisaPosition at = RisaPositionOf(prompter, PanelWidths(model.colMastGeometry), 3,
                                         105, 1, 12, 0, "From Face");
  EXPECT_FLOAT_EQ(a.azimuth, at.azimuth);
  EXPECT_FLOAT_EQ(a.distance, at.distance);
  EXPECT_FLOAT_EQ(a.hororient(), at.faceAzimuth + 90);
  ASSERT_EQ(state.colRisaAntennaByCaAa.Count(), 5);
  const float ice[] = {0, 0.5f, 1, 2, 4}, front[] = {9.8f, 10, 11, 13, 15},
              side[] = {9.8f, 10, 12, 13, 15};
  for (int32_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(area(k).appid, 1);
    // Equal front and side areas give R; the third record, 11 against 12, gives F.
    EXPECT_EQ(area(k).flatround, k == 3 ? "F" : "R");
    EXPECT_FLOAT_EQ(area(k).icethickness, ice[k - 1]);
    EXPECT_FLOAT_EQ(area(k).CaAaFront, front[k - 1]);
    EXPECT_FLOAT_EQ(area(k).CaAaSide, side[k - 1]);
    // Weights are scaled by the force factor, here 1000: 0.1 becomes 100 and 0.5 becomes 500.
    EXPECT_FLOAT_EQ(area(k).weight, 100.0f * k);
    EXPECT_FLOAT_EQ(area(k).Length, 7);
    EXPECT_EQ(area(k).COMMENT, "load 1 ; n1");
  }
}

TEST_F(TowerLoadsTest, CountsOrientationsAndKeptValues) {
  // The second record keeps the first's areas but has none of its own front
  // area: Length 1 from the third on, where the area is given as 0.
  read("NumTowerLoadRecs=4\n" +
       loadRecord(1, std::string(kAreas) + "TowerLoadNum=3\n") +
       loadRecord(2, "TowerLoadNum=0\nTowerOffsetType=From "
                     "Leg\nTowerAzimuthAdjustment=300\n") +
       loadRecord(3, "TowerLoadCaAaNoIce=0\n") +
       "TowerLoadRec=4\nTowerLoadDescription=*spare\n");
  EXPECT_EQ(errors(), "");
  // A count of 3 gives three loads, a count of 0 still gives one, and a description starting with
  // an asterisk gives none.
  ASSERT_EQ(model.colDiscreteApp.Count(), 3 + 1 + 1);
  for (int32_t i = 1; i <= 3; ++i)
    EXPECT_EQ(load(i).MatId, "#PA1") << i;
  EXPECT_NE(&load(1), &load(2));
  EXPECT_EQ(load(4).MatId, "#PA2");
  EXPECT_EQ(load(5).MatId, "#PA3");
  // Five for each of the three records that were placed; the copies of the first add none.
  EXPECT_EQ(state.colRisaAntennaByCaAa.Count(), 15);
  EXPECT_FLOAT_EQ(load(4).Length, 7);
  EXPECT_FLOAT_EQ(load(5).Length, 1);
  const float legAzimuth = load(4).legazim;
  // A load set from a leg turns from the leg's azimuth, not the face's, and a sum above 360 is
  // brought back by one turn.
  float expected = legAzimuth + 90 + 300;
  if (expected > 360)
    expected -= 360;
  EXPECT_FLOAT_EQ(load(4).hororient(), expected);
  EXPECT_NE(load(4).legazim, load(4).faceazim);
}

TEST_F(TowerLoadsTest, WeightsWithoutAForceUnitAreZero) {
  state.RisaUnitFactors.conv_discreteweight = 0;
  read("NumTowerLoadRecs=1\n" + loadRecord(1, kAreas));
  ASSERT_EQ(state.colRisaAntennaByCaAa.Count(), 5);
  for (int32_t k = 1; k <= 5; ++k)
    EXPECT_EQ(area(k).weight, 0) << k;
}

TEST_F(TowerLoadsTest, FailuresEndTheSectionWithTheirLine) {
  expectFailures([this](const std::string &text) { read(text); },
                 "Error : can't parse data from the TowerLoads section: ",
                 {
                     {"text end height",
                      "NumTowerLoadRecs=2\n" + loadRecord(1, "") +
                          loadRecord(2, "TowerLoadEndHt=top\n"),
                      1, "TowerLoadEndHt=top"},
                     {"text vertical offset",
                      "NumTowerLoadRecs=1\nTowerLoadRec=1\nTowerVertOffset=x\n",
                      0, "TowerVertOffset=x"},
                     {"no count line", "TowerLoadRec=1\nTowerLoadStartHt=10\n",
                      0, "TowerLoadStartHt=10"},
                     {"count beyond the records",
                      "NumTowerLoadRecs=3\n" + loadRecord(1, "") +
                          loadRecord(2, "") + "\n[Next]\n",
                      2, ""},
                 },
                 [this] { return model.colDiscreteApp.Count(); });
  Restart();
  // The announced count decides: with 0 the record that follows is not read, and that is no error.
  read("NumTowerLoadRecs=0\n" + loadRecord(1, ""));
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(model.colDiscreteApp.Count(), 0);
}

TEST_F(TowerLoadsTest, AreaIdsFollowTheLastInUse) {
  MaterialMatching m{model, state, prompter, {}};
  const IceCases none{};
  EXPECT_EQ(AddAntennaCaAa(m, 2, none, none, none, "a"), 1);
  // Each call adds five records, so items 5 and 10 are the last ones of the first and second call.
  // The next id is one more than the last record's: 40 leads to 41.
  state.colRisaAntennaByCaAa.item(5)->appid = 40;
  EXPECT_EQ(AddAntennaCaAa(m, 2, none, none, none, "b"), 41);
  state.colRisaAntennaByCaAa.item(10)->appid = 32767;
  // An id of 32767 has no successor in 16 bits. The call reports the overflow, returns 0 and adds
  // no records, so the count stays at 10.
  EXPECT_EQ(AddAntennaCaAa(m, 2, none, none, none, "c"), 0);
  EXPECT_EQ(state.colRisaAntennaByCaAa.Count(), 10);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "Error 6 (Overflow) in procedure "
                                  "AddAntennaCaAa of Module modReadRisaInput"});
}

} // namespace
