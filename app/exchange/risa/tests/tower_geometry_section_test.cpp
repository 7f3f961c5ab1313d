/*
 * Builds tower records as text, reads them into a tower model and checks the panels and members
 * that come out. The shape databases are read first, because the records refer to shapes by name,
 * and the same input is then rewound for the geometry section. Panels are numbered from 1 at the
 * top of the tower downwards, with members under the same number. Reading adds to the model, so a
 * test that reads more than once clears the collections in between.
 */
#include "tower_geometry_section.h"

#include "databases_section.h"
#include "mast_geometry.h"
#include "mast_materials.h"
#include "material_types.h"
#include "risa_input.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modReadRisaInput;

namespace {

// Shapes the records name: P3 a pipe, SR1 to SR9 round bars of growing size, SR0 one without size.
std::string shapes() {
  std::string text = "[Databases]\nFile=PIPE\nUSName=P3\nSIName=P3\nValues=3.5 0.2\n"
                     "File=ROUND\nUSName=SR0\nSIName=SR0\nValues=x\n";
  // Bar SRn has size n, so a test can tell which bar a member got by looking at the vertical size
  // of its type.
  for (int i = 1; i <= 9; ++i)
    text += "File=ROUND\nUSName=SR" + std::to_string(i) + "\nSIName=S\nValues=" + std::to_string(i) + "\n";
  return text + "[Tower]\n";
}

// One record of sections 20 ft long with 60-inch faces, from a top of 100: eight panels of 5 ft.
std::string record(int number, const std::string& extra = "", const std::string& height = "100") {
  // The extra lines come last, so a key repeated there replaces the value given above it. Tests
  // also edit this text by search and replace, so changing a line here means checking the strings
  // they look for.
  return "TowerRec=" + std::to_string(number) + "\nTowerHeight=" + height +
         "\nTowerFaceWidth=60\nTowerNumSections=2\nTowerSectionLength=20\nTowerBraceType=X Brace\n"
         "TowerDiagonalSpacing=60\nTowerLegSize=P3\n" + extra;
}

// Holds the model, import state and input that one test works on. Members are constructed in
// declaration order, so the prompter has to stay above the model built from it.
class TowerGeometryTest : public ::testing::Test {
protected:
  // Wraps the records in a complete input and runs both readers over it. The base face width of 5
  // is in feet, while the face widths in the records are in inches.
  void read(const std::string& section, const std::string& records = "1") {
    const std::string text = shapes() + "TowerBaseFaceWidth=5\n" + taper + "NumTowerRecs=" + records + "\n" + section +
                             "[Antennas]\n";
    input = std::make_unique<risa_test::Input>(text);
    ReadDatabasesSection(*input->copy, state.colRisaGuyDB, state.colRisaMaterialDB, input->errors);
    // The databases reader has moved through the copy, so it must go back to the start before the
    // geometry reader looks for its own lines.
    input->copy->rewind();
    // The structure section is not read here, so the leg count and tower type it would supply are
    // set by hand.
    state.RisaTowerHeader.numoflegs = 3;
    state.RisaTowerHeader.structtype = 1;
    MaterialMatching m{model, state, prompter, {}};
    ReadTowerGeometrySection(*input->copy, m, input->errors);
  }
  const clsMastGeometry& panel(int32_t i) const { return *model.colMastGeometry.item(i); }
  const clsMastMaterials& members(int32_t i) const { return *model.colMastMaterials.item(i); }
  int16_t typeOf(const char* name) const {
    return static_cast<int16_t>(state.colRisaMaterialDB.findKey(name));
  }
  const clsMaterialTypes& type(int16_t id) const { return *model.colMaterialTypes.item(id); }
  const std::string& errors() const { return input->errors; }

  // Extra header lines placed before the record count. They stay in force for every later read in
  // the same test.
  std::string taper;
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  RisaImportState state;
  // Replaced by each read and kept afterwards so that errors() can refer to its text; errors()
  // must not be called before the first read.
  std::unique_ptr<risa_test::Input> input;
};

TEST_F(TowerGeometryTest, OneRecordBecomesEqualPanelsDownToItsBottom) {
  // A section of 20 ft is 240 inches. Spacing 60 divides it into exactly 4 panels, and 54 gives
  // 4.44, which also ends as 4. Both make panels of 5 ft, so the two sections give 8 either way.
  for (const char* spacing : {"60", "54"}) {
    SCOPED_TRACE(spacing);
    InitializeCollections(model, state);
    std::string text = record(1);
    text.replace(text.find("Spacing=60"), 10, std::string("Spacing=") + spacing);
    read(text);
    EXPECT_EQ(errors(), "");
    ASSERT_EQ(model.colMastGeometry.Count(), 8);
    for (int32_t i = 1; i <= 8; ++i) {
      EXPECT_FLOAT_EQ(panel(i).topelevation, 100 - 5 * (i - 1));
      EXPECT_FLOAT_EQ(panel(i).fwTop, 5);
      EXPECT_FLOAT_EQ(panel(i).fwbottom, 5);
      EXPECT_FLOAT_EQ(panel(i).panelheight, 5);
      EXPECT_EQ(panel(i).panelType(), "X");
      EXPECT_EQ(panel(i).numoflegs, 3);
      EXPECT_EQ(members(i).risa_paneltype, "X Brace");
      EXPECT_EQ(members(i).legmaterialID, 1);
    }
    EXPECT_EQ(panel(8).bottomelevation, 60);
    EXPECT_EQ(type(1).materialname, "RHS");
  }
  // Works on the panels left by the last pass of the loop: eight alike and touching become one
  // from 100 down to 60.
  model.MergeEqualMastGeometry();
  ASSERT_EQ(model.colMastGeometry.Count(), 1);
  EXPECT_EQ(panel(1).bottomelevation, 60);
  EXPECT_EQ(panel(1).topelevation, 100);
}

TEST_F(TowerGeometryTest, FaceWidthsTaperToTheNextRecordAndEndAtTheBase) {
  const std::string second = "TowerRec=2\nTowerHeight=60\nTowerNumSections=1\nTowerSectionLength=20\n"
                             "TowerFaceWidth=96\n";
  read(record(1) + second, "2");
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colMastGeometry.Count(), 12);
  // The first record starts at 60 inches, or 5 ft, and widens to the next record's 96 inches, or 8
  // ft. That is 3 ft over 8 panels, 0.375 each, so panel 4 ends at 5 + 4 * 0.375 = 6.5.
  EXPECT_FLOAT_EQ(panel(1).fwTop, 5);
  EXPECT_FLOAT_EQ(panel(8).fwbottom, 8);
  EXPECT_FLOAT_EQ(panel(4).fwbottom, 6.5f);
  // The second record keeps the first one's bracing and panel height, and ends at the base width.
  EXPECT_FLOAT_EQ(panel(9).fwTop, 8);
  EXPECT_FLOAT_EQ(panel(12).fwbottom, 5);
  EXPECT_FLOAT_EQ(panel(12).bottomelevation, 40);
  EXPECT_EQ(panel(12).panelType(), "X");
  // Unlike the bracing, the leg size is not carried over from the record before: a record without
  // one gets no leg material.
  EXPECT_EQ(members(12).legmaterialID, 0);
}

TEST_F(TowerGeometryTest, ATaperedLastRecordEndsAtItsLegSection) {
  struct Case {
    const char* leg;
    float width;
  };
  // A tapered tower ignores the base width of 5 and closes to the size of its leg: SR3 is 3
  // inches, or 0.25 ft. A leg without a size gives 0.1.
  for (const Case c : {Case{"SR3", 0.25f}, Case{"SR0", 0.1f}}) {
    InitializeCollections(model, state);
    taper = "TowerTaper=Tapered\n";
    read(record(1, std::string("TowerLegSize=") + c.leg + "\n"));
    ASSERT_EQ(model.colMastGeometry.Count(), 8) << c.leg;
    EXPECT_FLOAT_EQ(panel(8).fwbottom, c.width) << c.leg;
  }
}

TEST_F(TowerGeometryTest, AHeightAfterTheSectionLengthLeavesTheBottomAtZero) {
  std::string text = record(1);
  // Takes the height line out of its usual place so that it can follow the section length. In the
  // usual order the two sections of 20 ft would end at 60.
  text.erase(text.find("TowerHeight=100\n"), 16);
  read(text + "TowerHeight=100\n");
  ASSERT_GT(model.colMastGeometry.Count(), 0);
  EXPECT_EQ(panel(model.colMastGeometry.Count()).bottomelevation, 0);
}

TEST_F(TowerGeometryTest, DoubleKPanelsAlternateUpAndDown) {
  std::string text = record(1, "TowerLongHorizontalSize=SR2\n");
  text.replace(text.find("X Brace"), 7, "Double K");
  read(text);
  ASSERT_EQ(model.colMastGeometry.Count(), 8);
  const int16_t horizontal = members(2).horizmaterialID;
  EXPECT_GT(horizontal, 0);
  // Odd panels are V and even ones A, and only the even ones carry the horizontal's material. The
  // hashorizontals flag is set on all four, so it does not by itself mean that a material id is
  // present.
  for (int32_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(panel(i).panelType(), i % 2 ? "V" : "A") << i;
    EXPECT_EQ(members(i).risa_paneltype, "Double K");
    EXPECT_TRUE(members(i).hashorizontals);
  }
  EXPECT_EQ(members(1).horizmaterialID, 0);
  EXPECT_EQ(members(3).horizmaterialID, 0);
  EXPECT_EQ(members(4).horizmaterialID, horizontal);
}

TEST_F(TowerGeometryTest, InnerGirtsAndTheHorizontalCarriedBelowAZPanel) {
  struct Case {
    const char* brace;
    std::array<bool, 4> girt;  // panels of the first section whose horizontal is the girt
  };
  // One inner girt falls at the middle of the four panels, on the third. Under Diagonal Up the
  // fourth panel takes it as well.
  for (const Case& c : {Case{"X Brace", {false, false, true, false}}, Case{"Diagonal Up", {false, false, true, true}}}) {
    InitializeCollections(model, state);
    std::string text = record(1, "TowerNumInnerGirts=1\nTowerInnerGirtSize=SR4\nTowerLongHorizontalSize=SR2\n");
    text.replace(text.find("X Brace"), 7, c.brace);
    read(text);
    ASSERT_EQ(model.colMastGeometry.Count(), 8) << c.brace;
    const int16_t girt = members(3).horizmaterialID;
    // Size 4 shows that panel 3 got the girt SR4 and not the long horizontal SR2.
    EXPECT_FLOAT_EQ(type(girt).vertical, 4) << c.brace;
    for (int32_t i = 1; i <= 4; ++i)
      EXPECT_EQ(members(i).horizmaterialID == girt, c.girt[size_t(i - 1)]) << c.brace << " panel " << i;
    // Panel 5 opens the second section and follows panel 4: with Diagonal Up the girt carries on
    // across the section joint, with X Brace it does not.
    EXPECT_EQ(members(5).horizmaterialID == girt, c.girt[3]) << c.brace;
  }
}

TEST_F(TowerGeometryTest, RedundantMembersShortHorizontalsAndGussets) {
  read(record(1, "TowerRedundantHorizontalSize=SR1\nTowerRedundantHorizontalSize2=SR2\n"
                 "TowerRedundantHorizontalSize3=SR3\nTowerRedundantHorizontalSize4=SR4\n"
                 "TowerRedundantDiagonalSize=SR5\nTowerRedundantDiagonalSize2=SR6\n"
                 "TowerRedundantDiagonalSize3=SR7\nTowerRedundantDiagonalSize4=SR8\n"));
  ASSERT_EQ(model.colMastGeometry.Count(), 8);
  // Four pairs of redundant sizes give four subdivisions, while the member ids point to the first
  // pair, SR1 and SR5.
  EXPECT_EQ(panel(1).numofsubdivision, 4);
  EXPECT_FLOAT_EQ(type(members(1).subhorizmaterialID).vertical, 1);
  EXPECT_FLOAT_EQ(type(members(1).subdiagmaterialID).vertical, 5);
  EXPECT_EQ(model.colMaterialTypes.Count(), 9);  // the pipe legs and eight redundant bars

  InitializeCollections(model, state);
  // A named grade: a blank one never compares equal to its stored defaults, so no plate is reused.
  read(record(1, "TowerShortHorizontalSize=SR9\nTowerAfGusset=2\nTowerTfGusset=0.375\nTowerGussetMatlGrade=A36\n"));
  ASSERT_EQ(model.colMastGeometry.Count(), 8);
  EXPECT_EQ(panel(1).numofsubdivision, 1);
  EXPECT_FLOAT_EQ(type(members(1).subhorizmaterialID).vertical, 9);
  const int16_t gusset = members(1).gussetmaterialID;
  ASSERT_GT(gusset, 0);
  // One plate is made and shared: the first and the last panel refer to the same type.
  EXPECT_EQ(members(8).gussetmaterialID, gusset);
  EXPECT_EQ(type(gusset).materialname, "PL");
  EXPECT_EQ(type(gusset).numofelements, 4);
  EXPECT_FLOAT_EQ(type(gusset).vertical, std::sqrt(18.0f));
  EXPECT_FLOAT_EQ(type(gusset).thickness, 0.375f);
  // The pipe leg, the short horizontal and the gusset plate.
  EXPECT_EQ(model.colMaterialTypes.Count(), 3);
  EXPECT_EQ(model.colMaterialProperties.Count(), 3);
}

TEST_F(TowerGeometryTest, RecordsThatCannotBeBuiltEndTheSection) {
  struct Case {
    const char* from;
    const char* to;
  };
  // Each case spoils one line of a good record. A zero length, count or spacing fails in the same
  // way as text in place of a number, and no panel is kept.
  const Case cases[] = {{"TowerSectionLength=20", "TowerSectionLength=0"},
                        {"TowerNumSections=2", "TowerNumSections=0"},
                        {"TowerDiagonalSpacing=60", "TowerDiagonalSpacing=0"},
                        {"TowerFaceWidth=60", "TowerFaceWidth=wide"}};
  for (const Case& c : cases) {
    InitializeCollections(model, state);
    std::string text = record(1);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    read(text);
    EXPECT_EQ(model.colMastGeometry.Count(), 0) << c.to;
    // Only the start of the message is compared, as the line quoted after it differs from case to
    // case.
    EXPECT_EQ(errors().substr(0, std::string(kTowerGeometryFailure).size()), kTowerGeometryFailure) << c.to;
  }
  InitializeCollections(model, state);
  read(record(1), "2");  // a second record announced but missing
  // Looking for the missing record, the reader runs into the next section's heading, and that is
  // the line it quotes.
  EXPECT_EQ(errors(), std::string(kTowerGeometryFailure) + "[Antennas]\r\n");
  // A count that is no number announces no records: nothing is built and nothing is wrong.
  InitializeCollections(model, state);
  read(record(1), "many");
  EXPECT_EQ(model.colMastGeometry.Count(), 0);
  EXPECT_EQ(errors(), "");
}

}  // namespace
