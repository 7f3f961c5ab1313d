// Panel antennas and antenna mounts in both forms, their group ids, and shrouds by standard.
#include "save_fixture.h"

#include "antenna_readers.h"
#include "antenna_writers.h"
#include "ladrixc/ladrixc.h"
#include "table_rows.h"
#include "table_sections.h"

namespace save_test {
namespace {

// Lattice tower set-up with the four antenna tables empty. Column 3 holds text in each of them,
// and a test adds just the rows it needs.
struct Antennas : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddLatticePanel();
    AddTable("ANTENNAS OFFSET", Kinds(12, {{3, kTextCol}}));
    AddTable("ANTENNA MOUNTS OFFSET", Kinds(11, {{3, kTextCol}}));
    AddTable("ANTENNAS", Kinds(10, {{3, kTextCol}}));
    AddTable("ANTENNA MOUNTS", Kinds(9, {{3, kTextCol}}));
  }
  // Two rows that differ in id, column 2, name and column 5, so a swapped or repeated record shows
  // up in the checks.
  void OffsetAntennas() {
    PutRow("ANTENNAS OFFSET", 1, {7.0, 30.0, std::string("PANEL A"), 4.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0});
    PutRow("ANTENNAS OFFSET", 2, {8.0, 40.0, std::string("PANEL B"), 4.0, 120.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0});
  }
  // Loads the polar records from the file and copies them out by index. The file must have been
  // reopened for reading before this is called.
  std::vector<g_structures::PanelAntennas> PolarAntennas() {
    EXPECT_EQ(ReadPanelAntennas(), 0);
    std::vector<g_structures::PanelAntennas> rows(static_cast<std::size_t>(PanelAntennasSize()));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(PanelAntennasAt(static_cast<std::int32_t>(i), &rows[i]), 0);
    return rows;
  }
};

TEST_F(Antennas, OffsetExportConvertsWritesGroupIdsAndLeavesTheProjectAsItWas) {
  OffsetAntennas();
  PutRow("ANTENNAS", 1, {1.0, 99.0, std::string("OLD"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  save::SaveState state;
  // One id for each of the two offset rows, in row order.
  state.externalMounts.antennaGroupIds = {21, 22};
  Create(2, 1, true, false);
  // Neither flag is set, which stands for a loading file: here the offset rows are converted. The
  // project save in the next test passes true for both.
  save::WriteAntennaTables(Run(false, false), state);
  // The converted rows are gone again and the row from before is back.
  ASSERT_EQ(Rows("ANTENNAS"), 1);
  EXPECT_EQ(Text("ANTENNAS", 1, 3), "OLD");
  EXPECT_EQ(Rows("ANTENNAS OFFSET"), 2);
  Reopen();
  ASSERT_EQ(ReadPanelAntennasOff(), 0);
  EXPECT_EQ(PanelAntennasOffSize(), 2);
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 2u);
  // Column 2 of the offset rows is 30 and 40, while the old polar row has 99. Finding 30 and 40
  // shows that the converted rows were written and not the old one.
  EXPECT_FLOAT_EQ(polar[0].values[0], 30);
  EXPECT_FLOAT_EQ(polar[1].values[0], 40);
  EXPECT_EQ(polar[0].groupid, 21);
  EXPECT_EQ(polar[1].groupid, 22);
  // The antenna id is column 1 of the second offset row.
  EXPECT_EQ(polar[1].antid, 8);
}

TEST_F(Antennas, SaveConvertsNothingAndEmptiesOnlyThePolarTableOfItsOwnOffsetTable) {
  OffsetAntennas();
  PutRow("ANTENNAS", 1, {1.0, 99.0, std::string("OLD"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  PutRow("ANTENNA MOUNTS", 1, {2.0, 50.0, std::string("MOUNT"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0});
  save::SaveState state;
  Create(2, 1);
  save::WriteAntennaTables(Run(true, true), state);
  EXPECT_TRUE(EmptyTbl(win.bvGenTbls, Sheet("ANTENNAS")));  // with no ANTENNA MOUNTS OFFSET rows
  // Its own OFFSET table has no rows, so the filled ANTENNAS OFFSET table must not cause this one
  // to be emptied.
  EXPECT_EQ(Rows("ANTENNA MOUNTS"), 1);
  Reopen();
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 1u);  // the sheet as it stood
  // 99 is the value of the old row; converted rows would have brought 30 and 40.
  EXPECT_FLOAT_EQ(polar[0].values[0], 99);
  // The state holds no ids, so even the first row gets 0.
  EXPECT_EQ(polar[0].groupid, 0);
  // With the sheet emptied first, the row found afterwards can only have come from the file.
  ClearRows("ANTENNA MOUNTS");
  ASSERT_TRUE(ReadAntennaMountTbl(win));
  ASSERT_EQ(Rows("ANTENNA MOUNTS"), 1);
  EXPECT_EQ(Text("ANTENNA MOUNTS", 1, 3), "MOUNT");
  // Column 9 reaches the file; the loader's reader stops after column 8.
  ASSERT_EQ(ReadAntennaMounts(), 0);
  g_structures::AntennaMounts m{};
  ASSERT_EQ(AntennaMountsAt(0, &m), 0);
  // Column 9 of the mount row is 8. The pipe id below is the constant 0 that the writer passes for
  // mounts.
  EXPECT_EQ(m.mntid, 8);
  EXPECT_EQ(m.mntpipeid, 0);
}

TEST_F(Antennas, SurplusRowsGetGroupIdZero) {
  for (std::int32_t r = 1; r <= 3; ++r)
    PutRow("ANTENNAS", r, {double(r), 10.0 * r, std::string("P"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  save::SaveState state;
  // One id for three rows: the first gets 5 and the other two run past the end of the list.
  state.externalMounts.antennaGroupIds = {5};
  Create(2, 1, true, false);
  save::WriteAntennaTables(Run(false, false), state);
  EXPECT_EQ(Rows("ANTENNAS"), 3);  // no offset rows: the table is left alone
  Reopen();
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 3u);
  EXPECT_EQ((std::vector<int>{polar[0].groupid, polar[1].groupid, polar[2].groupid}), (std::vector<int>{5, 0, 0}));
}

TEST_F(Antennas, PoleOffsetRowsCarryZerosForTheLegValues) {
  win.PrjTowerType = 3;
  // Pole layout: ten columns for antennas and eight for mounts, so the two leg values are absent
  // and not entered as zeros.
  PutRow("ANTENNAS OFFSET", 1, {7.0, 30.0, std::string("PANEL A"), 4.0, 15.0, 1.0, 6.0, 7.0, 2.0, 3.0});
  PutRow("ANTENNA MOUNTS OFFSET", 1, {9.0, 30.0, std::string("MOUNT"), 4.0, 15.0, 1.0, 6.0, 7.0});
  Create(2, 3);
  save::SaveState state;
  save::WriteAntennaTables(Run(true, true), state);
  Reopen();
  ASSERT_EQ(ReadPanelAntennasOff(), 0);
  g_structures::PanelAntennasOffset a{};
  ASSERT_EQ(PanelAntennasOffAt(0, &a), 0);
  // Columns 2, 4 and 5 give 30, 4 and 15, then come the two inserted zeros, then columns 6 to 8
  // give 1, 6 and 7. The ids are columns 1, 9 and 10.
  EXPECT_EQ((std::vector<float>(a.values, a.values + 8)), (std::vector<float>{30, 4, 15, 0, 0, 1, 6, 7}));
  EXPECT_EQ((std::vector<int>{a.antid, a.mntid, a.mntpipeid}), (std::vector<int>{7, 2, 3}));
  ASSERT_EQ(ReadAntennaMountsOff(), 0);
  g_structures::AntennaMountsOffset m{};
  ASSERT_EQ(AntennaMountsOffAt(0, &m), 0);
  // Index 3 is the first of the two inserted zeros. A pole mount row has no further id columns, so
  // both of its other ids are 0 as well.
  EXPECT_EQ(m.values[3], 0);
  EXPECT_EQ((std::vector<int>{m.antid, m.mntid, m.mntpipeid}), (std::vector<int>{9, 0, 0}));
}

// A loading file has shrouds for the cluster standards; a project save keeps them for A1170 too,
// whose tree shows the table.
TEST_F(Antennas, ShroudsOnlyForTheClusterStandards) {
  AddTable("SHROUDS", Kinds(8));
  PutRow("SHROUDS", 1, {10.0, 20.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
  struct Case {
    const char* standard;
    bool projectSave;
    std::int32_t rows;
  };
  // The same sheet row serves all six cases; only the standard and the kind of save decide whether
  // it reaches the file. A1170 is the one standard here whose result differs between the two
  // kinds.
  for (const Case& c : {Case{"H", false, 1}, Case{"A1170", false, 0}, Case{"U", false, 0}, Case{"H", true, 1},
                        Case{"A1170", true, 1}, Case{"U", true, 0}}) {
    SCOPED_TRACE(std::string(c.standard) + (c.projectSave ? " project save" : " loading file"));
    win.prjStandard = c.standard;
    Create(7, 1);
    save::SaveState state;
    // Goes through the section and not WriteShroudTable, which writes the rows without looking at
    // the standard.
    save::WriteAppurtenanceSection(Run(c.projectSave, c.projectSave), state);
    Reopen();
    ASSERT_EQ(ReadShrouds(), 0);
    EXPECT_EQ(ShroudsSize(), c.rows);
    DeleteObj();
  }
}

}  // namespace
}  // namespace save_test
