// Projected areas, ladders, transmission lines and the offset-pair sequence, read back from the
// written file through the library and the loader's readers.
#include "save_fixture.h"

#include "area_and_ladder_readers.h"
#include "area_and_ladder_writers.h"
#include "ladrixc/ladrixc.h"
#include "line_and_mount_readers.h"
#include "line_writers.h"
#include "offset_pairs.h"
#include "table_rows.h"
#include "vb_rules.h"

namespace save_test {
namespace {

// Base for the ladder and line fixtures: a lattice tower under standard "G". Derived SetUps call
// this one first and then add their tables; pole tests switch PrjTowerType to 3 in their own
// bodies, before Create and the write.
struct Appurtenances : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddLatticePanel();
  }
  bool SheetEmpty(std::string_view title) { return EmptyTbl(win.bvGenTbls, Sheet(title)); }
};

// The code column is text in the sheet but one byte in the file, so the test looks at the raw
// byte. An empty code differs by table: the linear record reads back '\r', the discrete one '\0'.
TEST_F(Appurtenances, ProjectedAreaCodeBytes) {
  AddTable("LINEAR PROJECTED AREA", Kinds(8, {{1, kIntegerCol}, {2, kTextCol}}));
  AddTable("DISCRETE PROJECTED AREA", Kinds(8, {{1, kIntegerCol}, {2, kTextCol}}));
  PutRow("LINEAR PROJECTED AREA", 1, {1.0, std::string("ROUND"), 1.0, 2.0, 3.0, 4.0, 5.0, 0.0});
  PutRow("LINEAR PROJECTED AREA", 2, {2.0, {}, 1.0, 2.0, 3.0, 4.0, 5.0, 0.5});
  PutRow("DISCRETE PROJECTED AREA", 1, {3.0, {}, 1.0, 2.0, 3.0, 4.0, 0.0, 7.0});
  PutRow("DISCRETE PROJECTED AREA", 2, {4.0, std::string(" flat "), 1.0, 2.0, 3.0, 4.0, 0.0, 7.0});
  Create(1, 1);
  save::WriteProjectedAreaTables(Run(true, true));
  Reopen();
  ASSERT_EQ(ReadLinearAppCaAa(), 0);
  ASSERT_EQ(LinearAppCaAaSize(), 2);
  g_structures::lappCaAa linear{};
  ASSERT_EQ(LinearAppCaAaAt(0, &linear), 0);
  // "ROUND" keeps its first letter alone, which is why the loader check at the end expects "R".
  EXPECT_EQ(linear.flatround[0], 'R');
  ASSERT_EQ(LinearAppCaAaAt(1, &linear), 0);
  EXPECT_EQ(linear.flatround[0], '\r');
  EXPECT_FLOAT_EQ(linear.icethickness, 0.5f);
  ASSERT_EQ(ReadAntennaCaAa(), 0);
  g_structures::antennaCaAa discrete{};
  ASSERT_EQ(AntennaCaAaAt(0, &discrete), 0);
  EXPECT_EQ(discrete.flatround[0], '\0');
  ASSERT_EQ(AntennaCaAaAt(1, &discrete), 0);
  EXPECT_EQ(discrete.flatround[0], 'f');  // cleaned of its blanks first
  EXPECT_FLOAT_EQ(discrete.auxvalue, 7.0f);

  // The sheet still holds the rows typed in above. Without clearing it, the checks below could
  // pass on those instead of on what the loader read.
  ClearRows("LINEAR PROJECTED AREA");
  ASSERT_TRUE(ReadLinearByCaAaTbl(win));
  EXPECT_EQ(Text("LINEAR PROJECTED AREA", 1, 2), "R");
  EXPECT_EQ(loader_test::Number(Cell("LINEAR PROJECTED AREA", 2, 7)), 5);
}

// The ladder pair of a lattice tower: two offset rows of one ladder and, in the polar sheet,
// a row left over from before.
struct Ladders : Appurtenances {
  void SetUp() override {
    Appurtenances::SetUp();
    AddTable("LADDER GEOMETRY OFFSET", Kinds(12, {{1, kIntegerCol}}));
    AddTable("LADDER GEOMETRY", Kinds(12));
    // The two rows share ladder number 1 and differ only in column 2, the elevation. Conversion
    // joins them into one polar ladder running from 10 to 60.
    PutRow("LADDER GEOMETRY OFFSET", 1, {1.0, 10.0, 1.5, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0, 4.0, 5.0});
    PutRow("LADDER GEOMETRY OFFSET", 2, {1.0, 60.0, 1.5, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0, 4.0, 5.0});
    PutRow("LADDER GEOMETRY", 1, {5.0, 6.0, 1.0, 1.0, 2.0, 45.0, 2.0, 45.0, 0.0, 3.0, 4.0, 5.0});
    // A true azimuth other than zero separates the two forms: the leftover row's 45 stays 45 in
    // the sheet but becomes 45 - 30 = 15 in a loading file.
    win.PrjTrueAzim = 30;
  }
};

TEST_F(Ladders, LoadingFileGetsBothFormsAndThePolarSheetStaysAsItWas) {
  Create(1, 1, true, false);
  save::WriteLadderTables(Run(false, false));
  Reopen();
  ASSERT_EQ(ReadLaddersOff(), 0);
  EXPECT_EQ(LaddersOffSize(), 2);
  ASSERT_EQ(ReadLadders(), 0);
  ASSERT_EQ(LaddersSize(), 1);  // the converted ladder, not the row from before
  g_structures::LadderGeometry polar{};
  ASSERT_EQ(LaddersAt(0, &polar), 0);
  EXPECT_FLOAT_EQ(polar.botelev, 10);
  EXPECT_FLOAT_EQ(polar.TopElev, 60);
  // The export leaves the open project as it was.
  ASSERT_EQ(Rows("LADDER GEOMETRY"), 1);
  // 45 belongs to the leftover row, so the converted ladder that stood in this sheet during the
  // write has been replaced by it again.
  EXPECT_EQ(loader_test::Number(Cell("LADDER GEOMETRY", 1, 6)), 45);
  EXPECT_EQ(Rows("LADDER GEOMETRY OFFSET"), 2);
}

// Drives OffsetPair directly with stub row writers, where 0 means the row was accepted and -105
// that it was refused. The pair lives inside the try block, so it is already destroyed when the
// sheet is checked after the handler.
TEST_F(Ladders, AFailedLoadingFilePutsThePolarSheetBackToo) {
  Create(1, 1, true, false);
  try {
    save::OffsetPair pair(Run(false, false), "LADDER GEOMETRY OFFSET");
    pair.WriteOffsetRows([](const save::RowCells&) { return 0; }, save::ProjectTableLoop(), "I");
    // 10 is the bottom elevation from the first offset row; the leftover row has 5 in this cell.
    EXPECT_EQ(loader_test::Number(Cell("LADDER GEOMETRY", 1, 1)), 10);  // converted for the file
    pair.WritePolarRows([](const save::RowCells&) { return -105; }, save::ProjectTableLoop());
    ADD_FAILURE() << "no error";
  } catch (const save::WriterError& e) {
    EXPECT_EQ(e.number(), 666);
  }
  ASSERT_EQ(Rows("LADDER GEOMETRY"), 1);
  EXPECT_EQ(loader_test::Number(Cell("LADDER GEOMETRY", 1, 1)), 5);
  EXPECT_EQ(loader_test::Number(Cell("LADDER GEOMETRY", 1, 6)), 45);
}

TEST_F(Ladders, ProjectSaveWritesThePolarSheetAsItStandsThenEmptiesIt) {
  Create(1, 1);
  save::WriteLadderTables(Run(true, true));
  // Since the save itself emptied this sheet, the polar row found after loading must come from the
  // file. The offset sheet keeps its rows and has to be cleared by hand first.
  EXPECT_TRUE(SheetEmpty("LADDER GEOMETRY"));
  EXPECT_EQ(Rows("LADDER GEOMETRY OFFSET"), 2);
  Reopen();
  ClearRows("LADDER GEOMETRY OFFSET");
  ASSERT_TRUE(ReadLadderOffsetTbl(win));
  EXPECT_EQ(Rows("LADDER GEOMETRY OFFSET"), 2);
  ASSERT_TRUE(ReadLadderTbl(win, "G"));
  ASSERT_EQ(Rows("LADDER GEOMETRY"), 1);
  EXPECT_EQ(loader_test::Number(Cell("LADDER GEOMETRY", 1, 6)), 45);  // as entered
}

// An ignored offset row counts as no offset row: it is not written and starts no conversion, so
// the polar row from before goes into the loading file itself.
TEST_F(Ladders, IgnoredOffsetRowsSetNoMark) {
  ClearRows("LADDER GEOMETRY OFFSET");
  PutRow("LADDER GEOMETRY OFFSET", 1, {1.0, 10.0, 1.5, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0, 4.0, 5.0}, "", true);
  Create(1, 1, true, false);
  save::WriteLadderTables(Run(false, false));
  Reopen();
  ASSERT_EQ(ReadLaddersOff(), 0);
  EXPECT_EQ(LaddersOffSize(), 0);
  ASSERT_EQ(ReadLadders(), 0);
  ASSERT_EQ(LaddersSize(), 1);
  g_structures::LadderGeometry polar{};
  ASSERT_EQ(LaddersAt(0, &polar), 0);
  EXPECT_FLOAT_EQ(polar.botazim, 15);  // relative to the true azimuth
  EXPECT_FLOAT_EQ(polar.botelev, 5);
  EXPECT_EQ(Rows("LADDER GEOMETRY"), 1);
}

TEST_F(Ladders, PoleLayoutHasNoLegColumns) {
  win.PrjTowerType = 3;
  ClearRows("LADDER GEOMETRY OFFSET");
  // A pole row has ten cells against the lattice tower's twelve: 75 in column 7 is the orientation
  // and 6, 7, 8 are the materials. Read with the lattice layout, these values would land in other
  // fields.
  PutRow("LADDER GEOMETRY OFFSET", 1, {2.0, 10.0, 1.5, 1.0, 30.0, 1.0, 75.0, 6.0, 7.0, 8.0});
  Create(1, 3);
  save::WriteLadderTables(Run(true, true));
  Reopen();
  ASSERT_EQ(ReadLaddersOff(), 0);
  g_structures::LadderGeometryOffset off{};
  ASSERT_EQ(LaddersOffAt(0, &off), 0);
  // The row has no cells for the leg values, so the record must carry zeros for them.
  EXPECT_EQ(off.legazim, 0);
  EXPECT_EQ(off.legoffset, 0);
  EXPECT_FLOAT_EQ(off.orient, 75);
  EXPECT_EQ((std::vector<int>{off.matrail, off.matrung, off.matsafrail}), (std::vector<int>{6, 7, 8}));
}

struct Lines : Appurtenances {
  void SetUp() override {
    Appurtenances::SetUp();
    AddTable("TRANSMISSION LINE CLUSTERS",
             Kinds(8, {{1, kIntegerCol}, {2, kTextCol}, {3, kIntegerCol}, {5, kIntegerCol}, {7, kIntegerCol}}));
    AddTable("TRANSMISSION LINES OFFSET", Kinds(11, {{1, kIntegerCol}, {2, kTextCol}}));
    AddTable("TRANSMISSION LINES", Kinds(11, {{1, kTextCol}}));
    PutRow("TRANSMISSION LINE CLUSTERS", 1, {1.0, std::string("LDF4"), 3.0, 0.5, 0.0, 0.0, 0.0, 0.0});
    // Column 6 holds the negative azimuth behind the minus-sign check, and column 11 the option
    // (4) that a case either keeps or loses.
    PutRow("TRANSMISSION LINES", 1, {std::string("LDF4"), 0.0, 40.0, 2.0, 2.5, -45.0, 2.5, 45.0, 0.0, 0.5, 4.0});
    PutRow("TRANSMISSION LINES", 2, {std::string("LDF4"), 0.0, 40.0, 2.0, 2.5, -90.0, 2.5, 45.0, 0.0, 0.5, 4.0});
  }
};

TEST_F(Lines, ClustersEleventhColumnAndMinusSignByStandard) {
  struct Case {
    const char* standard;
    std::int32_t number;
    std::int32_t clusters;
    std::int16_t option;
    bool minus;
    bool project;  // a project save keeps the eleventh column under every standard whose sheet has it
  };
  // The same rows go through three cases. A "G" loading file has the cluster but option 0; a "U"
  // loading file has no cluster but keeps option 4; a "G" project save has both.
  for (const Case c : {Case{"G", 2, 1, 0, true, false}, Case{"U", 1, 0, 4, false, false},
                       Case{"G", 2, 1, 4, true, true}}) {
    SCOPED_TRACE(std::string(c.standard) + (c.project ? " project" : " loading file"));
    win.prjStandard = c.standard;
    // A new state for each case, so that minusSign set under "G" cannot carry over into the "U"
    // case, which expects false.
    save::SaveState state;
    Create(c.number, 1, true, c.project);
    save::WriteTransmissionLineTables(Run(c.project, true), state);
    EXPECT_EQ(state.minusSign, c.minus);
    Reopen();
    ASSERT_EQ(ReadTxLinesCluster(), 0);
    EXPECT_EQ(TxLinesClusterSize(), c.clusters);
    ASSERT_EQ(ReadTxLines(), 0);
    ASSERT_EQ(TxLinesSize(), 2);
    g_structures::TxLine line{};
    ASSERT_EQ(TxLinesAt(0, &line), 0);
    EXPECT_EQ(line.txoption, c.option);
    EXPECT_LT(line.botazim, 0);  // the sign stays
    // Releases the library's object before the next case creates its own file.
    DeleteObj();
  }
}

// A pole's offset lines have the pole layout under the older and the newer standards alike.
TEST_F(Lines, PoleOffsetLayoutAndTooManyLines) {
  win.PrjTowerType = 3;
  ClearRows("TRANSMISSION LINES");
  // Eight cells in the pole layout: 33 in column 7 is the orientation and 0.75 in column 8 the
  // spacing.
  PutRow("TRANSMISSION LINES OFFSET", 1, {1.0, std::string("LDF4"), 10.0, 3.0, 20.0, 1.5, 33.0, 0.75});
  save::SaveState state;
  for (const auto& [standard, number] : {std::pair{"U", 1}, std::pair{"G", 2}}) {
    SCOPED_TRACE(standard);
    win.prjStandard = standard;
    Create(number, 3);
    save::WriteTransmissionLineTables(Run(true, true), state);
    Reopen();
    ASSERT_EQ(ReadTxLinesOff(), 0);
    g_structures::TxLineOffset off{};
    ASSERT_EQ(TxLinesOffAt(0, &off), 0);
    EXPECT_FLOAT_EQ(off.txorientation, 33);
    EXPECT_FLOAT_EQ(off.spacing, 0.75f);
    EXPECT_EQ(off.legazim, 0);
    EXPECT_EQ(off.legoffset, 0);
    DeleteObj();
  }
  // The loop ended on "G"; the last Create uses number 1, which goes with "U" in this test.
  win.prjStandard = "U";

  // Column 4, the number of lines, is one above 32767, the largest signed 16-bit value. The write
  // must raise an error rather than store a wrapped count.
  PutRow("TRANSMISSION LINES OFFSET", 1, {1.0, std::string("LDF4"), 10.0, 32768.0, 20.0, 1.5, 33.0, 0.75});
  Create(1, 3);
  EXPECT_THROW(save::WriteTransmissionLineTables(Run(true, true), state), VB::Error);
}

}  // namespace
}  // namespace save_test
