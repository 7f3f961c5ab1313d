// The torsion-resistor effect readers over guyed-mast outputs with torsion-resistor levels, each
// level's tables placed through its effect directory record.
#include "torsion_resistor_readers.h"

#include "guyed_report_fixture.h"
#include "pelmora.h"
#include "report_sheets.h"

#include <array>

namespace {

using namespace guyed_test;
using namespace guyed_report;
using torvix_test::Records;

enum Kind { kMembers, kConOnLegs, kConOnFaces, kMastLegs, kMastDiagonals, kMastHorizontals };

std::string values(std::initializer_list<float> v, std::string_view markers = {}) {
  Bytes b;
  for (const float x : v) b.f32(x);
  return b.raw(markers.data(), markers.size()).str();
}
// V1, V2, then four values from `from`.
std::string member(float v1, float v2, float from) { return values({v1, v2, from, from + 1, from + 2, from + 3, 0}); }

struct TorsionResistors : GuyedReport {
  // The rows' cells, their fill left out (no table here is shaded).
  std::vector<Row> cells(std::int32_t lc, const std::string& title, int n) {
    std::vector<Row> got = rows(lc, title, n);
    for (Row& r : got) r.fill = "-";
    return got;
  }
  std::int32_t block = 0;
  void level(float elevation, std::array<Records, 6> perCase, std::array<Records, 6> maxima = {}) {
    const std::int32_t t = ++levels_;
    w.addTorsionResistor(elevation);
    w.caseEffects(block, t, w.effectDirectory(perCase));
    w.maxEffects(t, w.effectDirectory(maxima));
  }

private:
  std::int32_t levels_ = 0;
};

using CaseReader = bool (*)(frmPelmora&, std::int32_t);
const CaseReader kAll[] = {ReadEffMembersTbl,        ReadEffConOnLegTbl,        ReadEffConOnFaceTbl,
                           ReadEffinMastlegTbl,      ReadEffinMastDiagTbl,      ReadEffinMastHorizTbl,
                           ReadMaxEffInOutrigMembTbl, ReadMaxEffInConLegTbl,    ReadMaxEffInConFaceTbl,
                           ReadMaxEffInMastLegTbl,   ReadMaxEffInMastDiagTbl,   ReadMaxEffInMastHorizTbl};

TEST_F(TorsionResistors, NoLevelWritesNothing) {
  block = w.addLoadCase("A");
  w.addLoadCase("B");
  open();
  window(1, 3);
  for (const CaseReader read : kAll) EXPECT_TRUE(read(*win, 1));
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(TorsionResistors, PerLoadCaseLevelsAndTheirPanels) {
  block = w.addLoadCase("A");
  Records legs1{member(100, 90, 1), member(90, 80, 11), member(80, 70, 21)};
  std::array<Records, 6> one{}, two{}, three{};
  one[kMastLegs] = legs1;
  one[kMastDiagonals] = {member(50, 45, 1), member(50, 40, 11)};
  one[kConOnLegs] = {values({0}), values({5})};
  two[kMastDiagonals] = {member(50, 30, 21)};
  two[kConOnLegs] = {values({5}), values({7})};
  three[kMastLegs] = {member(40, 40, 31)};
  three[kMastDiagonals] = {member(60, 55, 31)};
  level(120, one);
  level(240, two);  // no mast legs: passed over, the next level read
  level(240, three);
  open();
  window(1, 1);
  for (const CaseReader read : {ReadEffinMastlegTbl, ReadEffinMastDiagTbl, ReadEffConOnLegTbl})
    EXPECT_TRUE(read(*win, 1));
  EXPECT_TRUE(prompter.texts().empty());
  // Three records whose V2 differs from V1: the opening boundary, then a data row and a closing
  // boundary each; V2 = V1 closes nothing.
  EXPECT_EQ(cells(1, "EFFECTS IN MAST LEGS @120", 5),
            (std::vector<Row>{row({"-", "100", "-", "-", "-"}), row({"1", "-", "2", "3", "4"}),
                              row({"-", "90", "-", "-", "-"}), row({"11", "-", "12", "13", "14"}),
                              row({"-", "80", "-", "-", "-"}), row({"21", "-", "22", "23", "24"}),
                              row({"-", "70", "-", "-", "-"})}));
  EXPECT_EQ(cells(1, "EFFECTS IN MAST LEGS @240", 5),
            (std::vector<Row>{row({"-", "40", "-", "-", "-"}), row({"31", "-", "32", "33", "34"})}));
  // Every level opens with a boundary, even at the V1 the level before ended on; two levels at one
  // elevation share a sheet.
  EXPECT_EQ(cells(1, "EFFECTS IN MAST DIAGONALS @120", 2),
            (std::vector<Row>{row({"-", "50"}), row({"1", "-"}), row({"11", "-"}), row({"-", "40"})}));
  EXPECT_EQ(cells(1, "EFFECTS IN MAST DIAGONALS @240", 2),
            (std::vector<Row>{row({"-", "50"}), row({"21", "-"}), row({"-", "30"}), row({"-", "60"}),
                              row({"31", "-"}), row({"-", "55"})}));
  // The previous V1 of the connections starts at 0 and carries across levels.
  EXPECT_EQ(cells(1, "EFFECTS IN CONNECTION ON LEGS @120", 1), (std::vector<Row>{row({"-"}), row({"5"})}));
  EXPECT_EQ(cells(1, "EFFECTS IN CONNECTION ON LEGS @240", 1), (std::vector<Row>{row({"-"}), row({"7"})}));
}

TEST_F(TorsionResistors, MaximaWithTheirMarkers) {
  block = w.addLoadCase("A");
  w.addLoadCase("B");
  std::array<Records, 6> maxima{};
  maxima[kMembers] = {values({10, 20, 0, 0}, "1A2B"), values({11, 21, 0, 0}, "3C4D"), values({12, 22, 0, 0}, "5E6F")};
  maxima[kConOnLegs] = {values({1, 2, 3, 4, 5, 6}, "A B C D E ")};
  maxima[kMastLegs] = {values({0, 90, 1, 2, 3}, "\x03x\x1cx"), values({0, 80, 11, 12, 13}, "\x01x\x02x")};
  level(120, {}, maxima);
  open();
  window(1, 3);
  for (const CaseReader read : {ReadMaxEffInOutrigMembTbl, ReadMaxEffInConLegTbl, ReadMaxEffInMastLegTbl})
    EXPECT_TRUE(read(*win, 3));
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(cells(3, "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS @120", 5),
            (std::vector<Row>{row({"TENSION", "10", "1A", "20", "2B"}), row({"COMPRESSION", "11", "3C", "21", "4D"}),
                              row({"COMPRESSION", "12", "5E", "22", "6F"})}));
  EXPECT_EQ(cells(3, "MAXIMUM EFFECTS IN CONNECTION ON LEGS @120", 5),
            (std::vector<Row>{row({"1", "2", "A", "3", "B"})}));
  // Mast markers as the letters of their first character; a top of 0 opens only the first panel.
  EXPECT_EQ(cells(3, "MAXIMUM EFFECTS IN MAST LEGS @120", 6),
            (std::vector<Row>{row({"-", "0", "-", "-", "-", "-"}), row({"1", "-", "2", "C", "3", "AB"}),
                              row({"11", "-", "12", "A", "13", "B"}), row({"-", "80", "-", "-", "-", "-"})}));
}

TEST_F(TorsionResistors, MoreLevelsThanAReportHoldsAreTold) {
  block = w.addLoadCase("A");
  w.addLoadCase("B");
  std::array<Records, 6> rows{};
  rows[kMastLegs] = {member(10, 10, 1)};
  for (int t = 1; t <= kMaxTorsionResistorLevels + 1; ++t) level(static_cast<float>(10 * t), rows, rows);
  open();
  window(1, 3);
  const std::size_t before = prompter.texts().size();
  EXPECT_FALSE(ReadEffinMastlegTbl(*win, 1));
  EXPECT_FALSE(ReadMaxEffInMastLegTbl(*win, 3));
  EXPECT_EQ(ToldSince(before),
            (std::vector<std::string>{
                "Subscript out of range: the output holds more than 20 torsion-resistor levels (EFFECTS IN MAST LEGS)",
                "Subscript out of range: the output holds more than 20 torsion-resistor levels (MAXIMUM EFFECTS IN "
                "MAST LEGS)"}));
}

}  // namespace
