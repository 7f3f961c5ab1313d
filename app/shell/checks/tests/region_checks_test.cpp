/*
 * Checks that tower regions join without gaps or overlaps, and that the tables which depend on
 * elevation cover the regions asked for. The checks sort a table by bottom elevation first and
 * then follow the chain in which one region's top is the next one's bottom. That sort stays in the
 * workbook, so the tests also look at the row order and at the undo snapshot taken for the table
 * on screen. RegionTables answers the same coverage question but keeps its tables from one call to
 * the next.
 */
#include "region_checks.h"

#include "data_check_fixture.h"

namespace {

using TowerGeometry = DataCheckFixture;

TEST_F(TowerGeometry, GapsAndOverlapsBetweenRegions) {
  struct Case {
    const char* name;
    Rows rows;
    bool ok;
    const char* msg;
    std::int32_t row;
  };
  // After the sort, a region's top is compared with the next bottom: 10 against 12 is a gap, 10
  // against 8 an overlap. The row reported is that of the lower region, here row 3, and the column
  // is 4, where the bottoms stand.
  const Case cases[] = {
      {"contiguous", panels({{"0", "10"}, {"10", "20"}, {"20", "30"}}), true, "", 0},
      {"gap", panels({{"0", "10"}, {"12", "20"}}), false, "ERROR:Gap between tower regions. (10<>12)", 3},
      {"overlap", panels({{"0", "10"}, {"8", "20"}}), false, "ERROR:Overlap in tower regions. (10<>8)", 3},
      {"any order", panels({{"20", "30"}, {"0", "10"}, {"10", "20"}}), true, "", 0},
      {"single region", panels({{"0", "10"}}), true, "", 0},
      {"fractions", panels({{"0", "10.1"}, {"10.1", "20"}}), true, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win.bvGenTbls = Workbook();
    table("SETTINGS", {});
    const auto want = table("LATTICE PANEL GEOMETRY", c.rows);
    // The old text must be gone after a passing check, which shows that the message is reset and
    // not merely left alone.
    std::string msg = "stale";
    std::int16_t sheet = 0;
    std::int32_t row = 0;
    std::int16_t col = 0;
    EXPECT_EQ(CheckTowerGeom(win, host, msg, sheet, row, col), c.ok);
    EXPECT_EQ(sheet, want);
    EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.ok ? 0 : 4);
    const auto bottoms = column(win.bvGenTbls, want, 4);
    EXPECT_TRUE(std::is_sorted(bottoms.begin(), bottoms.end()));
  }
}

TEST_F(TowerGeometry, SortOfTheTableOnScreenCanBeUndone) {
  table("SETTINGS", {});
  const auto sheet = table("LATTICE PANEL GEOMETRY", panels({{"10", "20"}, {"0", "10"}}));
  // Attached to the same workbook and set to this sheet, bkGenTbls makes it the table on screen,
  // whose order has to be saved before the sort.
  win.bkGenTbls.Attach(win.bvGenTbls.Handle());
  win.bkGenTbls.SetSheet(sheet);
  win.clsUndo = win.UndoBuffers.item("LATTICE PANEL GEOMETRY");
  std::string msg;
  std::int16_t s = static_cast<std::int16_t>(sheet);
  std::int32_t row = 0;
  std::int16_t col = 0;
  ASSERT_TRUE(CheckTowerGeom(win, host, msg, s, row, col));
  ASSERT_EQ(win.clsUndo->Count(), 1);
  EXPECT_EQ(std::get<double>(win.clsUndo->Item(1).TblData(1, 4)), 10);  // the order before the sort
  // Already sorted: no second snapshot.
  ASSERT_TRUE(CheckTowerGeom(win, host, msg, s, row, col));
  EXPECT_EQ(win.clsUndo->Count(), 1);
}

using Regions = DataCheckFixture;

TEST_F(Regions, MaterialsCoverPanelRegions) {
  struct Case {
    const char* name;
    Rows materials;
    float bottom, top;
    bool ok;
    const char* msg;
  };
  // The whole table must be free of gaps, not just the part asked for: 0 to 5 lies within the
  // first row, yet the hole from 10 to 12 fails it. If the chain is sound but does not reach far
  // enough, the message names the requested range instead, such as 0 - 40. A table with no regions
  // passes.
  const Case cases[] = {
      {"chain of two", {{"0", "10"}, {"10", "30"}}, 0, 20, true, ""},
      {"one row", {{"0", "10"}, {"10", "30"}}, 10, 30, true, ""},
      {"unsorted chain", {{"10", "30"}, {"0", "10"}}, 0, 20, true, ""},
      {"gap", {{"0", "10"}, {"12", "30"}}, 0, 5, false,
       "ERROR: The following regions(elevations) are not defined: 10 - 12"},
      {"too short", {{"0", "10"}, {"10", "30"}}, 0, 40, false,
       "ERROR: The following regions(elevations) are not defined: 0 - 40"},
      {"starts at 5", {{"5", "10"}, {"10", "30"}}, 0, 20, false,
       "ERROR: The following regions(elevations) are not defined: 0 - 20"},
      {"empty table", {{""}}, 0, 20, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win.bvGenTbls = Workbook();
    table("SETTINGS", {});
    const auto sheet = table("LATTICE MAST MATERIALS", c.materials);
    std::string msg = "stale";
    EXPECT_EQ(IsRegionDefinedInTbl(win, host, c.bottom, c.top, "LATTICE MAST MATERIALS", 0, msg), c.ok);
    EXPECT_EQ(msg, c.msg);
    const auto bottoms = column(win.bvGenTbls, sheet, 1);
    EXPECT_TRUE(std::is_sorted(bottoms.begin(), bottoms.end()));  // the sort stays
  }
}

TEST_F(Regions, ExposureTablesOfLoadCasesOnlyForExposureTypeThree) {
  table("SETTINGS", {});
  table("EXPOSURE FACTORS ICE (Kiz)", {{"0", "10"}});
  // This load case starts with exposure type 1, so its tables are not consulted and the short
  // range 0 to 10 does no harm yet.
  Workbook& lc = loadCase(1);
  table(lc, "LOAD_C1*EXPOSURE FACTORS ICE (Kiz)", {{"0", "10"}});
  table(lc, "LOAD_C1*EXPOSURE FACTORS (Ce, Kiz)", {{"0", "10"}});
  std::string msg;
  // The project-wide table is always checked.
  EXPECT_FALSE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS ICE (Kiz)", 0, msg));
  EXPECT_TRUE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS ICE (Kiz)", 1, msg));
  // Exposure type 3 brings the load case's own ice table into play, and 0 to 10 does not cover 0
  // to 20.
  lc.SetNumberSRC(2, 3, 6, 3);
  EXPECT_FALSE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS ICE (Kiz)", 1, msg));
  // This title passes although its table is just as short and the type is now 3, so it is not
  // among those checked for a load case.
  EXPECT_TRUE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS (Ce, Kiz)", 1, msg));
  EXPECT_TRUE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS(Type=3)", 0, msg));
  EXPECT_TRUE(IsRegionDefinedInTbl(win, host, 0, 20, "EXPOSURE FACTORS WIND (DIRECT)", 0, msg));  // absent
}

// One check's tables are kept by load case and title: each question, asked in any order and again,
// is answered from its own table.
TEST_F(Regions, TablesKeptForAQuestionAreThoseOfItsLoadCaseAndTitle) {
  table("SETTINGS", {});
  Workbook& first = loadCase(3);
  table(first, "LOAD_C1*EXPOSURE FACTORS ICE (Kiz)", {{"0", "10"}});
  table(first, "LOAD_C1*EXPOSURE FACTORS WIND (Qh FORMULA)", {{"0", "30"}});
  Workbook& second = loadCase(3);
  table(second, "LOAD_C2*EXPOSURE FACTORS ICE (Kiz)", {{"0", "30"}});
  table(second, "LOAD_C2*EXPOSURE FACTORS WIND (Qh FORMULA)", {{"0", "10"}});
  RegionTables regions;
  // The range asked for is 0 to 20, so a table reaching 30 covers it and one ending at 10 does
  // not.
  const auto covers = [&](std::string_view title, std::int16_t n) {
    std::string msg;
    return regions.IsRegionDefined(win, host, 0, 20, title, n, msg);
  };
  // The answers cross over between the two load cases and the two titles, so mixing up either part
  // of the key would turn one of them. The second round repeats the questions once the tables are
  // kept.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(covers("EXPOSURE FACTORS ICE (Kiz)", 1));
    EXPECT_TRUE(covers("EXPOSURE FACTORS ICE (Kiz)", 2));
    EXPECT_TRUE(covers("EXPOSURE FACTORS WIND (Qh FORMULA)", 1));
    EXPECT_FALSE(covers("EXPOSURE FACTORS WIND (Qh FORMULA)", 2));
  }
}

TEST_F(Regions, ContiguityPassesOverIgnoredRows) {
  table("SETTINGS", {});
  const auto sheet = table("PANEL PROPERTIES", {{"0", "10"}, {"50", "60"}, {"10", "20"}});
  // Row 4 holds the stray region from 50 to 60. With it ignored, rows 3 and 5 join at 10.
  comment(win.bvGenTbls, sheet, 4);
  float start = -1, end = -1;
  bool result = false;
  EXPECT_TRUE(AreRegionsContiguous(win.bvGenTbls, sheet, start, end, result));
  EXPECT_TRUE(result);
  // The result is the row where the chain reaches the requested top: row 3 ends at 10 and row 5 at
  // 20.
  EXPECT_EQ(FindCoveringRow(win.bvGenTbls, sheet, 0, 20), 5);
}

TEST_F(Regions, LongChainNeedsNoDeepStack) {
  table("SETTINGS", {});
  constexpr int kRows = 10000;
  Rows rows;
  for (int k = 0; k < kRows; ++k) rows.push_back({std::to_string(k), std::to_string(k + 1)});
  const auto sheet = table("LATTICE MAST MATERIALS", rows);
  // Region k lies in row k + 3, so the last of the 10000 is in row 10002. A search that called
  // itself for each link would go 10000 calls deep here.
  EXPECT_EQ(FindCoveringRow(win.bvGenTbls, sheet, 0, kRows), kRows + 2);
  // One unit past the last top, no row completes the chain.
  EXPECT_EQ(FindCoveringRow(win.bvGenTbls, sheet, 0, kRows + 1), -1);
}

}  // namespace
