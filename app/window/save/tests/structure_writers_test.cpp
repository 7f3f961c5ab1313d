// Lattice geometry with its centre-to-centre face widths, plan bracing, lattice elements,
// mast materials and connections, tower location and hill information.
#include "save_fixture.h"

#include "ladrixc/ladrixc.h"
#include "lattice_geometry_writers.h"
#include "lattice_material_writers.h"
#include "lattice_readers.h"
#include "material_readers.h"
#include "member_gatherers.h"
#include "site_writers.h"
#include "table_sections.h"
#include "vb_rules.h"

#include <cmath>

namespace save_test {
namespace {

// A lattice project with the tables that the structure writers and their readers use. SetUp must
// add a table before PutRow can fill it, and the material rows it puts in are the ones the leg
// entries of the tests refer to by number.
struct Structure : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddTable("LATTICE PANEL GEOMETRY", Kinds(8, {{1, kTextCol}, {2, kIntegerCol}, {3, kIntegerCol}}));
    AddTable("LATTICE MAST MATERIALS", Kinds(9, {{3, kTextCol}, {4, kTextCol}, {5, kTextCol}, {6, kTextCol},
                                                 {7, kTextCol}, {8, kTextCol}, {9, kTextCol}}));
    AddTable("MATERIAL TYPES", Kinds(11, {{1, kTextCol}}));
    AddTable("TOWER COMPONENTS", Kinds(11, {{1, kIntegerCol}, {2, kIntegerCol}, {5, kTextCol}, {6, kTextCol},
                                            {7, kTextCol}, {8, kTextCol}, {10, kTextCol}, {11, kTextCol}}));
    AddTable("PLAN BRACING", Kinds(10, {{1, kTextCol}}));
    AddTable("LATTICE ELEMENTS", Kinds(9, {{2, kTextCol}}));
    AddTable("BOLT LINES", Kinds(6));
    AddTable("BOLT GROUPS", Kinds(6));
    AddTable("LAP SPLICE", {kIntegerCol, kIntegerCol, kRealCol, kTextCol, kTextCol});
    AddTable("TOWER LOCATION", Kinds(5, {{1, kTextCol}}));
    AddTable("HILL INFORMATION", Kinds(6));
    // Column 2 is the number an entry refers to. Pipe 12 is 2 wide, which gives an offset of 1
    // inch; pipe 15 is the same size in millimetres, 50.8 wide with a half of 25.4.
    PutRow("MATERIAL TYPES", 1, {std::string("PIPE"), 12.0, 1.0, 0.0, 2.0, 2.0, 0.1});
    PutRow("MATERIAL TYPES", 2, {std::string(" angle"), 13.0, 1.0, 0.0, 4.0, 4.0, 0.5});
    PutRow("MATERIAL TYPES", 3, {std::string("L"), 14.0, 1.0, 0.0, 4.0, 4.0, 0.375});
    PutRow("MATERIAL TYPES", 4, {std::string("PIPE"), 15.0, 1.0, 0.0, 50.8, 50.8, 2.54});
    // The legs less the thickness give 0 + 0.5 - 0.5 = 0, hence the missing area.
    PutRow("MATERIAL TYPES", 5, {std::string("ANGLE"), 16.0, 1.0, 0.0, 0.0, 0.5, 0.5});   // no area
    PutRow("MATERIAL TYPES", 6, {std::string("ANGLE"), 17.0, 1.0, 0.0, 0.0, 0.25, 0.5});  // leg of t / 2
    // Component 3 points at material 13, the 4 x 4 x 0.5 angle, so an entry that names the
    // component ends at that angle's centroid.
    PutRow("TOWER COMPONENTS", 1, {3.0, 13.0, 0.0, 10.0, std::string("Y"), std::string(""), std::string(""),
                                   std::string(""), 0.0, std::string(""), std::string("")});
  }
  // Leaves a single materials row from 0 to 200 with the entry as its leg, so elevation 100 finds
  // it and 300 does not.
  void Leg(const std::string& entry) {
    ClearRows("LATTICE MAST MATERIALS");
    PutRow("LATTICE MAST MATERIALS", 1, {0.0, 200.0, entry});
  }
  // Over indexes read for this call, as the geometry writer reads them for its table.
  std::optional<float> LegOffset(bool save, float elevation, std::int32_t legs) {
    // Leg rewrites the materials sheet between calls, so indexes kept from an earlier call would
    // still describe the previous entry.
    CommonFunctions::LatticeMaterialsRows materials(win.bvGenTbls);
    CommonFunctions::MaterialRows types(win.bvGenTbls);
    // The one flag sets both run switches: true stands for a project save, false for a loading
    // file.
    return save::LegOffset(Run(save, save), materials, types, elevation, legs);
  }
};

TEST_F(Structure, LegOffsetsFromTheLegMaterial) {
  struct Case {
    const char* entry;
    std::int32_t legs;
    bool save;
    const char* units;
    // Zero is not the same as none: the cases with a failing section routine expect an offset that
    // is present and equal to 0.
    double inches;  // < 0: none
    const char* message = "";  // the section routine's, when it fails
  };
  // Worked case for the angle on four legs, with a = 4 and t = 0.5: (a*a + a*t - t*t) / (2 * (2*a
  // - t)) = 17.75 / 15 = 1.18333. XY3 and TC3 both reach it through component 3. The same angle on
  // three legs gives 1.59324, so the number of legs chooses the formula as well as the material
  // does.
  const Case cases[] = {
      {"12", 3, true, "I", 1.0},              // half the width
      {"MT12", 4, true, "I", 1.0},            // a material type by its prefix: that material
      {"XY3", 4, true, "I", 1.18333},         // another prefix is looked up as a component
      {"TC3", 4, true, "I", 1.18333},         // the component's angle: the centroid
      {"13", 3, true, "I", 1.59324},          // " angle" trimmed and upper-cased
      {"14", 3, true, "I", 1.54624},          // the bent angle of a three-legged tower
      {"14", 5, true, "I", -1},               // an angle on five legs: kept as entered
      {"15", 3, true, "M", 1.0},              // millimetres in a metric save
      {"12", 3, false, "M", 1.0},             // a loading file is imperial already
      {"99", 3, true, "I", -1},               // no such material type
      {"TC8", 3, true, "I", -1},              // no such component
      // A section routine that fails tells so, and the face width is kept as entered.
      {"16", 4, true, "I", 0, "Error 6 (Overflow) in procedure Angleprop of Module modResistancesCalc"},
      {"17", 3, true, "I", 0,
       "Error 11 (Division by zero) in procedure SchiffAngleCenterofGravity of Module modResistancesCalc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " legs " + std::to_string(c.legs) + " " + c.units);
    win.prjUnits = c.units;
    Leg(c.entry);
    // The prompter keeps the texts of earlier cases, so the count taken here marks where this
    // case's own messages begin.
    const std::size_t told = prompter.texts().size();
    const auto d = LegOffset(c.save, 100, c.legs);
    // One copy, so that both iterators below belong to the same vector.
    const std::vector<std::string> texts = prompter.texts();
    // Checked before the branch on inches, so a case without an offset must also have stayed
    // silent.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + told, texts.end()),
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    if (c.inches < 0) {
      EXPECT_FALSE(d.has_value());
      continue;
    }
    ASSERT_TRUE(d.has_value());
    const double feet = c.inches / 12;
    // The offset is in feet, or in metres for a metric save. Pipe 15 gives 1 / 12 * 0.3048 =
    // 0.0254 m, while pipe 12 in a loading file stays at 0.08333 ft even though the project's
    // units are M.
    EXPECT_NEAR(*d, c.save && std::string(c.units) == "M" ? feet * 0.3048 : feet, 1e-4);
  }
  // No row of materials at the elevation.
  Leg("12");
  EXPECT_FALSE(LegOffset(true, 300, 3).has_value());
}

// Writes the three geometry tables once as a project save and once as a loading file, and reads
// each back into emptied sheets. The face widths must return as entered, 5 and 4, with
// PrjFWMeasure at 1 and a pipe leg in the materials.
TEST_F(Structure, GeometryRoundTripWithCommentsAndRounding) {
  PutRow("LATTICE PANEL GEOMETRY", 1, {std::string("X"), 3.0, 2.0, 0.0, 20.0, 5.0, 4.0, 5.0}, "base");
  PutRow("LATTICE PANEL GEOMETRY", 2, {std::string("K"), 3.0, 1.0, 20.0, 40.0, 4.0, 4.0, 5.0}, "", true);
  // The values ending in .5 are there for the rounding: halves go to the even neighbour, so 2.5,
  // 3.5 and -2.5 come back as 2, 4 and -2.
  PutRow("PLAN BRACING", 1, {std::string("MW"), 10.0, 1.0, 2.0, 2.5, 3.5, -2.5, 0.0, 0.0, -1.0});
  PutRow("LATTICE ELEMENTS", 1, {5.0, std::string("XA"), 3.0, 0.0, 5.0, 4.0, 1.0, 2.0, 3.0});
  win.PrjFWMeasure = 1;
  Leg("12");
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save);
    // The comment fields of the file must match the mode of the run below, so the same flag goes
    // to both.
    Create(2, 1, true, save);
    save::WriteLatticeGeometryTables(Run(save, save));
    Reopen();
    // The readers append, so rows left here would be counted along with those from the file.
    for (const auto* t : {"LATTICE PANEL GEOMETRY", "PLAN BRACING", "LATTICE ELEMENTS"}) ClearRows(t);
    ASSERT_TRUE(ReadMastGeometryTbl(win, true));
    ASSERT_TRUE(ReadPlanBracingTbl(win));
    ASSERT_TRUE(ReadTrussLegTbl(win));
    ASSERT_EQ(Rows("LATTICE PANEL GEOMETRY"), save ? 2 : 1);  // the ignored row only in a save
    EXPECT_EQ(RowCells("LATTICE PANEL GEOMETRY", 1, 8),
              (std::vector<CellValue>{std::string("X"), 3.0, 2.0, 0.0, 20.0, 5.0, 4.0, 5.0}));
    EXPECT_EQ(CommentOf("LATTICE PANEL GEOMETRY", 1), save ? "base" : "");
    if (save) {
      EXPECT_TRUE(IsCommentRow("LATTICE PANEL GEOMETRY", 2));
    }
    EXPECT_EQ(RowCells("PLAN BRACING", 1, 10),
              (std::vector<CellValue>{std::string("MW"), 10.0, 1.0, 2.0, 2.0, 4.0, -2.0, 0.0, 0.0, -1.0}));
    EXPECT_EQ(Text("LATTICE ELEMENTS", 1, 2), "XA");
    EXPECT_EQ(loader_test::Number(Cell("LATTICE ELEMENTS", 1, 9)), 3);
    // Put the sheets back for the next mode.
    for (const auto* t : {"LATTICE PANEL GEOMETRY", "PLAN BRACING", "LATTICE ELEMENTS"}) ClearRows(t);
    // The rows just read cannot serve again: their halves are already rounded, and a loading file
    // has dropped the ignored row and the comment.
    PutRow("LATTICE PANEL GEOMETRY", 1, {std::string("X"), 3.0, 2.0, 0.0, 20.0, 5.0, 4.0, 5.0}, "base");
    PutRow("LATTICE PANEL GEOMETRY", 2, {std::string("K"), 3.0, 1.0, 20.0, 40.0, 4.0, 4.0, 5.0}, "", true);
    PutRow("PLAN BRACING", 1, {std::string("MW"), 10.0, 1.0, 2.0, 2.5, 3.5, -2.5, 0.0, 0.0, -1.0});
    PutRow("LATTICE ELEMENTS", 1, {5.0, std::string("XA"), 3.0, 0.0, 5.0, 4.0, 1.0, 2.0, 3.0});
    // Reopen left the store open for reading; it is closed before the next Create.
    DeleteObj();
  }
}

// A table without rows still reads back with result 0 and size 0. A number too large for its
// integer column raises an error instead of being cut to fit.
TEST_F(Structure, EmptyTablesWriteNothingAndOverflowRaises) {
  Create(2, 1);
  save::WriteLatticeGeometryTables(Run(true, false));
  Reopen();
  ASSERT_EQ(ReadMastGeometry(), 0);
  EXPECT_EQ(MastGeometrySize(), 0);
  // Column 5 is one of the rounded columns, and 3e9 is above 2147483647, the largest 32-bit
  // integer.
  PutRow("PLAN BRACING", 1, {std::string("X"), 10.0, 1.0, 2.0, 3e9, 0.0, 0.0, 0.0, 0.0, 0.0});
  DeleteObj();
  Create(2, 1);
  EXPECT_THROW(save::WriteLatticeGeometryTables(Run(true, true)), VB::Error);
}

TEST_F(Structure, MemberEntriesSplitIntoNumberAndKind) {
  struct Case {
    const char* text;
    std::int32_t number;
    std::int16_t kind;
  };
  // Among these entries only the TC prefix gives kind 1, and it does so even when no number
  // follows, as in TCab. XY3 is kind 0 here, although LegOffset looks the same text up as a
  // component. 2.5 gives 2, not 3.
  for (const Case c : {Case{"12", 12, 0}, Case{"MT12", 12, 0}, Case{"TC5", 5, 1}, Case{"LE7", 7, 0},
                       Case{"TCab", 0, 1}, Case{"", 0, 0}, Case{"XY3", 3, 0}, Case{"2.5", 2, 0}}) {
    const save::MemberEntry e = save::SplitMemberEntry(c.text);
    EXPECT_EQ(e.number, c.number) << c.text;
    EXPECT_EQ(e.kind, c.kind) << c.text;
  }
}

// Follows entries of different kinds through the file. The rows keep the order of the sheet: index
// 0 is the section from 0 to 20, whose sheet columns hold the bottom first and the top second.
TEST_F(Structure, MastMaterialsTopFirstAndKindsPerRow) {
  PutRow("LATTICE MAST MATERIALS", 1, {0.0, 20.0, std::string("TC5"), std::string("12"), std::string("LE7")});
  // The empty leg follows TC5 on purpose: a kind carried over from the row above would show as
  // leg_ref 1.
  PutRow("LATTICE MAST MATERIALS", 2, {20.0, 40.0, std::string(""), std::string("MT12"), std::string("")});
  PutRow("TOWER COMPONENTS", 2, {4.0, 12.0, 0.5, 10.0, std::string("YES"), std::string("B1"), std::string(""),
                                 std::string("B2"), 1.5, std::string("L1"), std::string("")});
  // An ignored row must still be written in a project save and come back marked as a comment.
  PutRow("BOLT GROUPS", 1, {1.0, 2.0, 1.0, 1.0, 1.0, 1.0}, "", true);
  PutRow("BOLT LINES", 1, {2.5, 3.5, 1.0, 1.0, 1.0, 1.0});
  Create(2, 1);
  save::WriteLatticeMaterialTables(Run(true, true));
  Reopen();
  ASSERT_EQ(ReadMastMaterials(), 0);
  ASSERT_EQ(MastMaterialsSize(), 2);
  g_structures::PanelProperty p{};
  ASSERT_EQ(MastMaterialsAt(0, &p), 0);
  EXPECT_FLOAT_EQ(p.topelevation, 20);
  EXPECT_FLOAT_EQ(p.bottomelevation, 0);
  EXPECT_EQ((std::vector<int>{p.mat_leg, p.mat_diag, p.mat_hor}), (std::vector<int>{5, 12, 7}));
  // TC5 is a component and gives 1; the plain 12 and LE7 give 0.
  EXPECT_EQ((std::vector<int>{p.leg_ref, p.diag_ref, p.hor_ref}), (std::vector<int>{1, 0, 0}));
  ASSERT_EQ(MastMaterialsAt(1, &p), 0);
  EXPECT_EQ(p.leg_ref, 0);  // an empty entry is kind 0, not the row before's
  ASSERT_EQ(ReadTowerComponents(), 0);
  ASSERT_EQ(TowerComponentsSize(), 2);
  g_structures::TowerComponents tc{};
  // Index 1 is the second sheet row; index 0 holds the component that SetUp put in.
  ASSERT_EQ(TowerComponentsAt(1, &tc), 0);
  // YES was entered; a single letter is stored.
  EXPECT_STREQ(tc.flange, "Y");
  // Compares just the first two characters, so whatever fills the rest of the field does not
  // matter.
  EXPECT_EQ(std::string(tc.connstart).substr(0, 2), "B1");
  EXPECT_FLOAT_EQ(tc.stitch, 1.5f);
  ClearRows("BOLT GROUPS");
  ClearRows("BOLT LINES");
  ASSERT_TRUE(ReadBoltGroupsTbl(win));
  ASSERT_TRUE(ReadBoltLinesTbl(win));
  ASSERT_EQ(Rows("BOLT GROUPS"), 1);
  EXPECT_TRUE(IsCommentRow("BOLT GROUPS", 1));
  // Bolt lines round halves to even as well: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(RowCells("BOLT LINES", 1, 2), (std::vector<CellValue>{2.0, 4.0}));
}

// The location is written when the caller asks for it, while the hill table depends on the
// project. A and G with tower type 1 differ only in the standard, yet A keeps its hill row and G
// writes none.
TEST_F(Structure, SiteTablesByStandardAndTowerType) {
  PutRow("TOWER LOCATION", 1, {std::string("N"), 1.0, 2.0, 3.0, 4.0}, "no comment here");
  PutRow("HILL INFORMATION", 1, {1.0, 2.0, 3.0, 4.0, 5.0, 0.2});
  struct Case {
    const char* standard;
    std::int16_t towerType;
    bool location;
    std::int32_t hills;
  };
  // An A1170 pole keeps its hill table: its tree shows it.
  for (const Case c : {Case{"A", 1, true, 1}, Case{"A", 1, false, 1}, Case{"A1170", 3, false, 1},
                       Case{"H", 3, false, 1}, Case{"G", 1, false, 0}}) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.towerType));
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    Create(4, c.towerType == 3 ? 3 : 1);
    // A fresh state for each case, so nothing from the previous standard carries over.
    save::SaveState state;
    save::WriteStructureSection(Run(true, true), state, c.location);
    Reopen();
    g_structures::TowerLocation loc{};
    ASSERT_EQ(ReadTowerLocation(&loc), 0);
    // Takes exactly two bytes: a written code is padded with a blank to "N ", and an unwritten one
    // leaves the zeros of the initialised struct, which reading it as a C string would hide.
    EXPECT_EQ(std::string(loc.code, 2), c.location ? "N " : std::string(2, '\0'));
    // Succeeds for G too, so a file without hills is told by its size and not by the result.
    ASSERT_EQ(ReadHillInfo(), 0);
    EXPECT_EQ(HillInfoSize(), c.hills);
    DeleteObj();
  }
}

}  // namespace
}  // namespace save_test
