// Metric member data converted for the resistance routines and the panel converted back.
#include "member_units.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// Runs ConvertMemberDataToImperial on one member's records and checks which values it changes in
// place. The window's prjUnits decides whether anything is converted at all, and two flags extend
// the conversion from the section and material to the panel and the connection rows. Bolt lines
// have one more condition, the line reference of their connection. The fixture is rebuilt for each
// test, so every test starts from unconverted values.
struct MemberUnits : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  // Built from the prompter and the catalogue, so it has to stay declared after them: members are
  // initialised in order of declaration.
  frmPelmora win{prompter, catalogue};

  LatticePanelRec panel{.topelevation = 9, .bottomelevation = 6, .fwbottom = 1.5f, .fwTop = 1.2f,
                        .panelheight = 3, .numoflegs = 3, .numofsubdivision = 2, .panelType = "X "};
  // Section sizes are in millimetres, while the panel above is in metres.
  MaterialTypeRec section{.MatId = 4, .numofelements = 2, .vertical = 76, .horizontal = 64, .thickness = 6.4f,
                          .flange = 5, .materialname = "L76X64X6 "};
  // The modulus is in GPa but the strengths are in MPa, so they need different factors to reach
  // ksi.
  MaterialPropRec material{.MatId = 4, .elasticmodulus = 200, .unitweight = 7850, .fu = 450, .fy = 350,
                           .thermalcoeff = 1.2e-5f};
  // Both rows hold the same bolt line and differ only in the line reference, 1 or 0, which decides
  // whether that line is converted.
  std::vector<TowerComponentRec> rows = {Row(1), Row(0)};

  // Static and free of fixture state, so a test can build an untouched row to compare with a
  // converted one.
  static TowerComponentRec Row(std::int32_t startLineRef) {
    TowerComponentRec row;
    row.id = 7;
    row.materID = 4;
    row.lengthoffset = 0.5f;
    row.Length = 2;
    row.stitchSpecing = 600;
    row.start.bolts = {.groupId = 1, .lineRef = startLineRef,
                       .lines = {{.lineId = 1, .numbolts = 2, .pitch = 50, .diameter = 16, .boltlength = 40,
                                  .fub = 830, .gage = 30, .enddistance = 25, .fifthvalue = 10, .sixthvalue = 12}}};
    row.end.bolts = row.start.bolts;
    row.crossover.bolts = row.start.bolts;
    return row;
  }
};

TEST_F(MemberUnits, OnlyMetricProjectsAreConverted) {
  // The unit code is case-sensitive: a small "m" leaves the data alone, just like "I" or a blank.
  for (const char* units : {"I", "m", ""}) {
    win.prjUnits = units;
    const LatticePanelRec panelBefore = panel;
    const MaterialTypeRec sectionBefore = section;
    const MaterialPropRec materialBefore = material;
    const std::vector<TowerComponentRec> rowsBefore = rows;
    // Both flags are set, so only the unit code can be holding the conversion back.
    ConvertMemberDataToImperial(win, panel, section, material, rows, true, true);
    EXPECT_EQ(panel.bottomelevation, panelBefore.bottomelevation) << units;
    EXPECT_EQ(panel.panelheight, panelBefore.panelheight) << units;
    EXPECT_EQ(section, sectionBefore) << units;
    EXPECT_EQ(material, materialBefore) << units;
    EXPECT_EQ(rows[0].Length, rowsBefore[0].Length) << units;
    EXPECT_EQ(rows[0].start.bolts.lines, rowsBefore[0].start.bolts.lines) << units;
  }
}

TEST_F(MemberUnits, MaterialOfAMetricProject) {
  win.prjUnits = "M";
  ConvertMemberDataToImperial(win, panel, section, material, rows, false, false);
  // 200 GPa times about 145.037 gives 29007.4 ksi.
  EXPECT_FLOAT_EQ(material.elasticmodulus, 29007.4f);
  // 350 MPa times 0.1450377 is 50.7632 ksi. The expected value is rounded to three decimals, hence
  // the tolerance of half a thousandth.
  EXPECT_NEAR(material.fy, 50.763f, 5e-4);
  EXPECT_NEAR(material.fu, 65.267f, 5e-4);
  EXPECT_FLOAT_EQ(material.unitweight, static_cast<float>(7850 * 0.062428));
  // Numbers, counts and names carry no unit and must come through unchanged; the thermal
  // coefficient is left as it is too.
  EXPECT_EQ(material.MatId, 4);
  EXPECT_EQ(material.thermalcoeff, 1.2e-5f);
  EXPECT_FLOAT_EQ(section.vertical, static_cast<float>(76 * 0.03937));
  EXPECT_FLOAT_EQ(section.horizontal, static_cast<float>(64 * 0.03937));
  // 6.4 has no exact binary form, so the expected value starts from the same float that the record
  // holds.
  EXPECT_FLOAT_EQ(section.thickness, static_cast<float>(6.4f * 0.03937));
  EXPECT_FLOAT_EQ(section.flange, static_cast<float>(5 * 0.03937));
  EXPECT_EQ(section.numofelements, 2);
  EXPECT_EQ(section.materialname, "L76X64X6 ");
  // The flags clear: the panel and the rows stay in metres.
  EXPECT_EQ(panel.topelevation, 9);
  EXPECT_EQ(rows[0].Length, 2);
  EXPECT_EQ(rows[0].start.bolts.lines[0].pitch, 50);
}

TEST_F(MemberUnits, PanelAndRowsWithTheirFlags) {
  win.prjUnits = "M";
  ConvertMemberDataToImperial(win, panel, section, material, rows, true, true);
  EXPECT_FLOAT_EQ(panel.bottomelevation, static_cast<float>(6 * 3.2808));
  EXPECT_FLOAT_EQ(panel.topelevation, static_cast<float>(9 * 3.2808));
  EXPECT_FLOAT_EQ(panel.fwbottom, static_cast<float>(1.5 * 3.2808));
  EXPECT_FLOAT_EQ(panel.fwTop, static_cast<float>(1.2f * 3.2808));
  EXPECT_FLOAT_EQ(panel.panelheight, static_cast<float>(3 * 3.2808));
  EXPECT_EQ(panel.numoflegs, 3);
  EXPECT_EQ(panel.panelType, "X ");

  // These three lengths are converted in both rows, with or without a line reference. Stitch
  // spacing goes from millimetres to inches, 600 to 23.622, while the other two go from metres to
  // feet, 2 to 6.5616.
  for (const TowerComponentRec& row : rows) {
    EXPECT_FLOAT_EQ(row.stitchSpecing, static_cast<float>(600 * 0.03937));
    EXPECT_FLOAT_EQ(row.Length, static_cast<float>(2 * 3.2808));
    EXPECT_FLOAT_EQ(row.lengthoffset, static_cast<float>(0.5 * 3.2808));
  }
  // A connection with bolt lines, at each of the three ends.
  for (const ConnectionRec* end : {&rows[0].start, &rows[0].crossover, &rows[0].end}) {
    const BoltLineRec& line = end->bolts.lines[0];
    EXPECT_FLOAT_EQ(line.pitch, static_cast<float>(50 * 0.03937));
    EXPECT_FLOAT_EQ(line.diameter, static_cast<float>(16 * 0.03937));
    EXPECT_FLOAT_EQ(line.boltlength, static_cast<float>(40 * 0.03937));
    EXPECT_FLOAT_EQ(line.gage, static_cast<float>(30 * 0.03937));
    EXPECT_FLOAT_EQ(line.enddistance, static_cast<float>(25 * 0.03937));
    EXPECT_FLOAT_EQ(line.fifthvalue, static_cast<float>(10 * 0.03937));
    EXPECT_FLOAT_EQ(line.sixthvalue, static_cast<float>(12 * 0.03937));
    // Bolt strength is a stress, not a length: 830 MPa becomes about 120.4 ksi.
    EXPECT_FLOAT_EQ(line.fub, static_cast<float>(830 * 0.1450377));
    EXPECT_EQ(line.numbolts, 2);
  }
  // A connection without a line reference keeps its bolt lines.
  EXPECT_EQ(rows[1].start.bolts.lines, Row(0).start.bolts.lines);

  // A member without connection rows is valid input: the list stays empty and gains no padding
  // row.
  std::vector<TowerComponentRec> none;
  ConvertMemberDataToImperial(win, panel, section, material, none, false, true);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace resistances_test
