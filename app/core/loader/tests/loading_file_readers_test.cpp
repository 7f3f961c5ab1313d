// The readers on loading files written by the loading-file library and opened again: one file per
// table group, the old-file rule from the file's own new-option code, and the dual-source readers
// reaching the output readers' libraries, not the loading file.
#include "antenna_readers.h"
#include "area_and_ladder_readers.h"
#include "lattice_readers.h"
#include "line_and_mount_readers.h"
#include "material_readers.h"
#include "pole_readers.h"
#include "reader_fixture.h"
#include "resistance_readers.h"

#include "ladrixc/ladrixc.h"

namespace {

using namespace loader_test;

constexpr std::int32_t kStandardG = 7;

// Tests here follow one order: Create starts the file, the flat Write calls put rows in it and
// return 0 on success, Reopen turns it to reading, and the tables registered with AddTable or
// AddRealTable give the readers a sheet and its column types. A reader called before Reopen would
// have no finished file to read.
struct FromFile : ReaderWindow {
  LoadingFile file;
  void SetUp() override { win.prjStandard = "G"; }
};

// Type and property rows are written in turn, material 3 and then material 4, so the test also
// shows that each reader gathers only its own kind of row.
TEST_F(FromFile, MaterialAndConnectionTables) {
  file.Create(kStandardG, 1);
  ASSERT_EQ(G_WriteMaterialType(3, "L2X2X18", 1, 0, 2, 2, 0.125f, 0, 6, 7, 8), 0);
  // A row's comment follows the row.
  ASSERT_EQ(WriteComment("steel  angle"), 0);
  ASSERT_EQ(WriteRecordComment(), 0);
  // This row comes after the comment was recorded, so the comment stays with the type row before
  // it.
  ASSERT_EQ(G_WriteMaterialProperty(3, 29000, 0.49f, 58, 36, 6.5e-6f), 0);
  ASSERT_EQ(G_WriteMaterialType(4, "PIPE2", 1, 0, 2, 2, 0.1f, 0, 6, 7, 8), 0);
  ASSERT_EQ(G_WriteMaterialProperty(4, 29000, 0.49f, 58, 50, 6.5e-6f), 0);
  ASSERT_EQ(WriteLapSplice(1, 3, 1.5f, "B1", "B2"), 0);
  file.Reopen();

  // Eleven columns, of which only the first, the name, is text. The material number is therefore
  // compared as a real, 3.0.
  std::vector<std::int16_t> types(11, kRealCol);
  types[0] = kTextCol;
  AddTable("MATERIAL TYPES", types);
  AddRealTable("MATERIAL PROPERTIES", 6);
  AddTable("LAP SPLICE", {kIntegerCol, kIntegerCol, kRealCol, kTextCol, kTextCol});
  EXPECT_TRUE(ReadMatTypesGTbl(win, true));
  EXPECT_TRUE(ReadMatPropertTbl(win, true));
  EXPECT_TRUE(ReadLapSpliceTbl(win));
  EXPECT_TRUE(ReadBoltLinesTbl(win));  // none in the file, nor a table in the catalogue
  // A reader that fails reports through the prompter, so an empty list shows that no table raised
  // a message, beyond the true results above.
  EXPECT_TRUE(prompter.prompts().empty());

  ASSERT_EQ(Rows("MATERIAL TYPES"), 2);
  EXPECT_EQ(Text("MATERIAL TYPES", 1, 1), "L2X2X18");
  // The record starts with the number and then the name, the sheet with the name and then the
  // number: 3 moves to column 2. From the third argument on, column and argument agree, so 6 is in
  // column 9 and 8 in column 11.
  EXPECT_EQ(Cell("MATERIAL TYPES", 1, 2), CellValue(3.0));
  EXPECT_EQ(Cell("MATERIAL TYPES", 1, 9), CellValue(6.0));
  EXPECT_EQ(Cell("MATERIAL TYPES", 1, 11), CellValue(8.0));
  EXPECT_TRUE(IsCommentRow("MATERIAL TYPES", 1));
  // The two spaces written between the words come back as one.
  EXPECT_EQ(CommentOf("MATERIAL TYPES", 1), "steel angle");
  EXPECT_FALSE(IsCommentRow("MATERIAL TYPES", 2));
  // As many property rows as types.
  ASSERT_EQ(Rows("MATERIAL PROPERTIES"), 2);
  // The materials differ here, 36 for number 3 and 50 for number 4, so 50 in row 2 proves that the
  // rows kept their order.
  EXPECT_EQ(Cell("MATERIAL PROPERTIES", 2, 5), CellValue(50.0));
  ASSERT_EQ(Rows("LAP SPLICE"), 1);
  EXPECT_EQ(Text("LAP SPLICE", 1, 5), "B2");
}

TEST_F(FromFile, PoleTables) {
  file.Create(kStandardG, 3);
  ASSERT_EQ(WritePoleSection("AB", 12, 20, 30, 24, 0.25f, 3, 1, 2, 0, 0), 0);
  ASSERT_EQ(WritePoleAssembly("AB", 0, 8, "A325", 1.25f, 90, 2), 0);
  ASSERT_EQ(WriteReinforcing(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
  file.Reopen();
  // The types follow the argument order of WritePoleAssembly, which this table keeps unchanged.
  AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol});
  AddTable("POLE SECTIONS", {kTextCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kIntegerCol, kIntegerCol,
                             kIntegerCol, kIntegerCol, kIntegerCol});
  AddRealTable("ACCESS HOLE REINFORCING", 9);
  EXPECT_TRUE(ReadPoleAssemblyTbl(win, true));
  EXPECT_TRUE(ReadPoleSectionTbl(win, true));
  EXPECT_TRUE(ReadHoleReinforcTbl(win));
  EXPECT_TRUE(prompter.prompts().empty());
  // Numbers in integer columns also read back as doubles, hence 8.0 and 2.0. The exact comparison
  // holds for 1.25 because a float stores it without rounding.
  EXPECT_EQ(RowCells("POLE ASSEMBLY", 1, 7),
            (std::vector<CellValue>{std::string("AB"), 0.0, 8.0, std::string("A325"), 1.25, 90.0, 2.0}));
  EXPECT_EQ(Text("POLE SECTIONS", 1, 1), "AB");
  EXPECT_EQ(Cell("POLE SECTIONS", 1, 2), CellValue(12.0));
  EXPECT_EQ(Cell("POLE SECTIONS", 1, 9), CellValue(2.0));
  // The values written are 1 to 9, each equal to its column number, so a shift by one column would
  // show here.
  EXPECT_EQ(Cell("ACCESS HOLE REINFORCING", 1, 9), CellValue(9.0));
}

TEST_F(FromFile, ClustersResistancesAndLatticeGeometry) {
  file.Create(kStandardG, 1);
  ASSERT_EQ(WriteTxLineCluster(1, "LDF4", 3, 0.5f, 0, 0, 0, 0), 0);
  ASSERT_EQ(WriteFactoredMemberRes(0, 10, 1, 2, 3, 4, 5, 6, 7, 8), 0);
  ASSERT_EQ(WriteMastGeometry(20, 0, 5, 4, 5, "X", 3, 2, 0, "", 0, 0), 0);
  ASSERT_EQ(WritePlanBracing("M", 10, 1, 2, 1, 11, 12, 13, 14, 15), 0);
  ASSERT_EQ(WriteTrussLeg(5, 3, 0, 5, 4, 1, 2, 3, "XA"), 0);
  file.Reopen();
  AddTable("TRANSMISSION LINE CLUSTERS", {kIntegerCol, kTextCol, kIntegerCol, kRealCol, kIntegerCol, kRealCol,
                                          kIntegerCol, kRealCol});
  AddRealTable("FACTORED MEMBER RESISTANCES", 10);
  std::vector<std::int16_t> geometry(8, kRealCol);
  geometry[0] = kTextCol;
  AddTable("LATTICE PANEL GEOMETRY", geometry);
  std::vector<std::int16_t> bracing(10, kRealCol);
  bracing[0] = kTextCol;
  AddTable("PLAN BRACING", bracing);
  std::vector<std::int16_t> elements(9, kRealCol);
  // WriteTrussLeg takes its text as the last argument, but the sheet has it in column 2, so that
  // is the column typed as text.
  elements[1] = kTextCol;
  AddTable("LATTICE ELEMENTS", elements);
  EXPECT_TRUE(ReadTXLineClusterTbl(win));
  EXPECT_TRUE(ReadFactoredMemberTbl(win, true));
  EXPECT_TRUE(ReadMastGeometryTbl(win, true));
  EXPECT_TRUE(ReadPlanBracingTbl(win));
  EXPECT_TRUE(ReadTrussLegTbl(win));
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(Text("TRANSMISSION LINE CLUSTERS", 1, 2), "LDF4");
  EXPECT_EQ(Cell("FACTORED MEMBER RESISTANCES", 1, 10), CellValue(8.0));
  // The reader reorders the record: the sixth argument, X, leads with 3 and 2 after it, while the
  // first argument, 20, lands in column 5 ahead of 5, 4 and 5.
  EXPECT_EQ(RowCells("LATTICE PANEL GEOMETRY", 1, 8),
            (std::vector<CellValue>{std::string("X"), 3.0, 2.0, 0.0, 20.0, 5.0, 4.0, 5.0}));
  // These columns do not follow the arguments either: the sixth argument, 11, is in column 5, and
  // column 10 holds a 1, not the 15 that was written last.
  EXPECT_EQ(Cell("PLAN BRACING", 1, 10), CellValue(1.0));
  EXPECT_EQ(Cell("PLAN BRACING", 1, 5), CellValue(11.0));
  EXPECT_EQ(Text("LATTICE ELEMENTS", 1, 2), "XA");
}

TEST_F(FromFile, LaddersOfAnOldFileAndOfANewOne) {
  // Both passes write the same rows and differ only in the code given to Reopen: 0 makes the file
  // an old one, 1 a new one.
  for (const std::int16_t code : {0, 1}) {
    SCOPED_TRACE(code);
    LoadingFile other;
    other.Create(1, 1);
    ASSERT_EQ(WriteLadder(0, 40, 1.5f, 1, 5, -30, 9, 99, 45, 1, 2, 3), 0);
    ASSERT_EQ(WriteTxLine("TYPE7", 0, 40, 2, 2.5f, -120, 7, 8, 15, 0.5f, 4), 0);
    other.Reopen(code);
    // The window outlives the pass. Its tables and workbook are emptied so that row 1, checked
    // below, is the row of this pass and not one left by the pass before.
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    AddRealTable("LADDER GEOMETRY", 12);
    std::vector<std::int16_t> lines(11, kRealCol);
    lines[0] = kTextCol;
    AddTable("TRANSMISSION LINES", lines);
    win.PrjTowerType = 1;
    EXPECT_TRUE(ReadLadderTbl(win, "U"));
    EXPECT_TRUE(ReadTXLineTbl(win, "U"));
    // In a new file columns 7 and 8 come from the seventh and eighth arguments, 9 and 99. In an
    // old one they come from the fifth and sixth, 5 and -30, and the angle loses its minus sign,
    // giving 30. The transmission line follows the same rule: 7 and 8, or else 2.5 and 120.
    const double top = code == 1 ? 9 : 5, azim = code == 1 ? 99 : 30;
    EXPECT_EQ(Cell("LADDER GEOMETRY", 1, 7), CellValue(top));
    EXPECT_EQ(Cell("LADDER GEOMETRY", 1, 8), CellValue(azim));
    EXPECT_EQ(Cell("TRANSMISSION LINES", 1, 7), CellValue(code == 1 ? 7.0 : 2.5));
    EXPECT_EQ(Cell("TRANSMISSION LINES", 1, 8), CellValue(code == 1 ? 8.0 : 120.0));
    // Column 11 is the same under both codes, so the old-file rule does not shift the whole row.
    EXPECT_EQ(Cell("TRANSMISSION LINES", 1, 11), CellValue(4.0));
    EXPECT_TRUE(prompter.prompts().empty());
  }
}

TEST_F(FromFile, MountingsAndAntennas) {
  file.Create(kStandardG, 1);
  ASSERT_EQ(WriteOtherMounting(10, 0, 3, 2, 1, 90, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, "#PA3 TOP"), 0);
  ASSERT_EQ(WritePanelAntenna(30, 2, 120, 0, 0, 0, 0, 7, 1, 2, "PANEL ANTENNA  8FT"), 0);
  ASSERT_EQ(WriteAntenna("HP6", 50, 0, 6, 2, 45, 0), 0);
  file.Reopen();
  std::vector<std::int16_t> mounts(9, kRealCol);
  mounts[1] = kTextCol;
  AddTable("DISCRETE APPURTENANCES", mounts);
  std::vector<std::int16_t> antennas(10, kRealCol);
  antennas[2] = kTextCol;
  AddTable("ANTENNAS", antennas);
  std::vector<std::int16_t> dishes(7, kRealCol);
  dishes[0] = kTextCol;
  AddTable("MICROWAVE PARABOLIC ANTENNAS", dishes);
  EXPECT_TRUE(ReadOtherMountTbl(win, "DISCRETE APPURTENANCES"));
  EXPECT_TRUE(ReadPanelAntennasTbl(win));
  EXPECT_TRUE(ReadAntennasTbl(win));
  EXPECT_TRUE(prompter.prompts().empty());
  // The third argument of WriteOtherMounting is the number of elements, and the reader gives each
  // a row of its own: 3 elements, 3 rows. The last one is checked because it exists only if the
  // row was repeated.
  ASSERT_EQ(Rows("DISCRETE APPURTENANCES"), 3);
  // Of the text "#PA3 TOP" only the part before the space reaches the sheet.
  EXPECT_EQ(Text("DISCRETE APPURTENANCES", 3, 2), "#PA3");
  EXPECT_EQ(Cell("DISCRETE APPURTENANCES", 3, 9), CellValue(4.0));
  EXPECT_EQ(Text("ANTENNAS", 1, 3), "PANEL ANTENNA 8FT");
  // Column 1 takes the eighth argument, 7, not the 30 that opens the record.
  EXPECT_EQ(Cell("ANTENNAS", 1, 1), CellValue(7.0));
  EXPECT_EQ(Text("MICROWAVE PARABOLIC ANTENNAS", 1, 1), "HP6");
  EXPECT_EQ(Cell("MICROWAVE PARABOLIC ANTENNAS", 1, 2), CellValue(50.0));
}

// The loading file holds rows under the same function names as the output readers; the
// dual-source readers must ask the output readers, which have no reader object here.
TEST_F(FromFile, OutputSourcesAreTheOutputReadersOwn) {
  file.Create(kStandardG, 3);
  ASSERT_EQ(WritePoleAssembly("AB", 0, 8, "A325", 1.25f, 90, 2), 0);
  ASSERT_EQ(WriteMastGeometry(20, 0, 5, 4, 5, "X", 3, 2, 0, "", 0, 0), 0);
  ASSERT_EQ(WriteLegFaceShearRes(0, 10, 1, 2, 3), 0);
  file.Reopen();
  // Proves that the loading file does hold a pole assembly row. Without it, the zero row counts
  // below could just as well come from an empty file.
  ASSERT_GT(PoleAssemblySize(), 0);
  AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol, kRealCol},
           &win.bvRepTbls, 1);
  AddRealTable("MAST GEOMETRY", 7, &win.bvRepTbls, 2);
  AddRealTable("FACTORED LEG AND FACE SHEAR RESISTANCE", 5, &win.bvRepTbls);
  // The false argument selects the analysis output as the source, where the tests above pass true
  // for the loading file.
  EXPECT_TRUE(ReadPoleAssemblyTbl(win, false));
  EXPECT_TRUE(ReadMastGeometryTbl(win, false));
  EXPECT_TRUE(ReadFactoredLegTbl(win, false));
  // No POLE GEOMETRY table is registered here. With no output rows to place, the reader still
  // succeeds.
  EXPECT_TRUE(ReadPoleGeometryTbl(win));
  EXPECT_EQ(Rows("POLE ASSEMBLY", &win.bvRepTbls), 0);
  EXPECT_EQ(Rows("MAST GEOMETRY", &win.bvRepTbls), 0);
  EXPECT_EQ(Rows("FACTORED LEG AND FACE SHEAR RESISTANCE", &win.bvRepTbls), 0);
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
}

}  // namespace
