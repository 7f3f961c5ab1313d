// The inspection data check on a small guyed mast: which checks run for the tower type, the guy
// tension method and the guy-table flag, the mandatory tables of the printed report tables, the
// logs, the leg readings and the rules beside the check.
#include "inspection_check.h"
#include "leg_readings.h"

#include "data_check_fixture.h"

#include <array>
#include <tuple>

namespace {

constexpr std::array<const char*, 4> kMethodTables{"GUY TENSION(SWING)", "GUY TENSION(PULSE)",
                                                   "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(DIRECT READING)"};

// A guyed mast of four legs whose panels, materials, transit tables, guys and guy tension tables
// all pass; each guy tension table holds one reading of transit location T1 at the guy's level.
struct InspectionCheck : DataCheckFixture {
  ReportTitles titles{"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS",
                      "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP", ""};
  std::int32_t panel = 0, readings = 0, guys = 0;
  std::array<std::int32_t, 4> tensions{};

  InspectionCheck() {
    win.PrjTowerType = 1;
    win.PrjGuyTensTblFl = 0;
    win.SetInspectrepTbls({1, 1, 1, 1, 1, 0});
    table("SETTINGS", {{"999"}});
    panel = table("LATTICE PANEL GEOMETRY", {{"X", "4", "1", "0", "10"}, {"X", "4", "1", "10", "20"}});
    table("LATTICE MAST MATERIALS", {{"0", "20"}});
    table("TRANSIT LOCATION", {{"T1", "5"}});
    readings = table("TRANSIT READINGS", {{"T1", "100"}, {"T1", "100"}, {"T1", "100"}, {"T1", "100"}});
    guys = table("GUY GEOMETRY", {{"100", "0"}});
    for (std::size_t k = 0; k < kMethodTables.size(); ++k) tensions[k] = table(kMethodTables[k], {{"T1", "100", "N"}});
    win.TblInfoList = {bounded("SETTINGS", 1), record("LATTICE PANEL GEOMETRY", 5), bounded("LATTICE MAST MATERIALS", 2),
                       record("TRANSIT LOCATION", 2, {kTextCol, kRealCol}),
                       record("TRANSIT READINGS", 2, {kTextCol, kRealCol}), bounded("GUY GEOMETRY", 2)};
    for (const char* t : kMethodTables) win.TblInfoList.push_back(record(t, 3, {kTextCol, kRealCol, kTextCol}));
    services.transitIds = {"T1"};
    services.guyElevations = {100};
  }

  bool check(bool msgFlag = true, bool guyTables = true) {
    return INST_CheckAllTbls(win, context, titles, true, msgFlag, guyTables);
  }
  void setEntry(std::int32_t sheet, std::int32_t row, std::int32_t col, const std::string& text) {
    win.bvGenTbls.SetSheet(sheet);
    win.bvGenTbls.SetEntryRC(row, col, text);
  }
  double status(std::int32_t sheet) const { return win.bvGenTbls.NumberSRC(sheet, 2, 12); }
  // A gap between the panels and an elevation of three readings.
  void breakStructure() {
    win.bvGenTbls.SetNumberSRC(panel, 4, 4, 12);
    win.bvGenTbls.SetSheet(readings);
    win.bvGenTbls.SetMaxRow(win.bvGenTbls.MaxRow() - 1);
  }
};

TEST_F(InspectionCheck, SoundProjectPassesAndRecordsTheRunState) {
  EXPECT_TRUE(check());
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_TRUE(win.Flags.DataIsOk);
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(status(readings), 0);
  EXPECT_FALSE(host.wait.isOpen());
  EXPECT_TRUE(prompter.prompts().empty());
}

// A project without a panel table (a cable network's) has no regions to check: the check goes on,
// and tells nothing of a sheet that is not there.
TEST_F(InspectionCheck, AProjectWithoutPanelsHasNoRegionsToCheck) {
  win.bvGenTbls.SetSheetName(panel, "NO PANELS HERE");
  check();
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  EXPECT_FALSE(host.wait.isOpen());
}

// A pole has no panel regions or leg readings to check; its tables are still checked.
TEST_F(InspectionCheck, StructureChecksRunForEveryTowerTypeButThree) {
  breakStructure();
  EXPECT_FALSE(check());
  std::vector<std::string> messages;
  for (const auto& r : records()) messages.push_back(r.Message);
  ASSERT_EQ(messages.size(), 2u);  // the gap from 10 to 12, and the three readings
  EXPECT_EQ(messages[1], "ERROR:Wrong Records in TRANSIT READINGS table.Number of records with same elevation "
                         "should be equal to number of legs. (TRANSIT READINGS, Row: 4, Col: 2)");
  win.PrjTowerType = 3;
  EXPECT_TRUE(check());
  EXPECT_TRUE(records().empty());
  setEntry(readings, 3, 1, "TX");  // the table pass still runs
  EXPECT_FALSE(check());
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].Message, "ERROR: Undefined ID: define it in the TRANSIT LOCATION table (TRANSIT READINGS, Row: 1, Col: 1, Value: TX)");
}

// Only the project's method's guy tension table is checked, and none without the guy tables.
TEST_F(InspectionCheck, GuyTensionTablesFollowTheMethodAndTheGuyTableFlag) {
  for (const auto s : tensions) setEntry(s, 3, 1, "TX");
  win.PrjGuyTensTblFl = 2;
  EXPECT_FALSE(check());
  for (std::size_t k = 0; k < tensions.size(); ++k) EXPECT_EQ(status(tensions[k]), k == 2 ? 1 : 0) << k;
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].Sheet, tensions[2]);
  // The strip's line names the table, row, column and value.
  EXPECT_EQ(records()[0].Message, "ERROR: Undefined ID: define it in the TRANSIT LOCATION table (GUY TENSION(TANGENT INTERCEPT), Row: 1, Col: 1, Value: TX)");

  win.bvGenTbls.SetNumberSRC(guys, 3, 2, 500);  // outside 0 to 100
  EXPECT_FALSE(check(true, true));
  EXPECT_EQ(status(guys), 1);
  EXPECT_TRUE(check(true, false));
  for (const auto s : tensions) EXPECT_EQ(status(s), 0);
  EXPECT_EQ(status(guys), 0);
}

// A table of ignored rows only has no data: -1, and nothing logged.
TEST_F(InspectionCheck, IgnoredRowsOnlyMarkTheTableEmpty) {
  win.SetInspectrepTbls({0, 0, 1, 0, 0, 0});  // transit tables not required
  for (std::int32_t r = 3; r <= 6; ++r) CheckFixture::comment(win.bvGenTbls, readings, r);
  setEntry(readings, 3, 1, "TX");
  EXPECT_TRUE(check());
  EXPECT_EQ(status(readings), -1);
  EXPECT_TRUE(records().empty());
}

// A printed MEASURED GUY TENSIONS needs the guys of a guyed mast: the log names the table, the
// check fails, the empty table's status is -1. The logs' entries, as they are written.
TEST_F(InspectionCheck, MandatoryTableWithoutDataIsLogged) {
  win.bvGenTbls.SetSheet(guys);
  win.bvGenTbls.SetEntryRC(3, 1, "");
  win.bvGenTbls.SetEntryRC(3, 2, "");
  setEntry(tensions[0], 3, 1, "TX");
  EXPECT_FALSE(check());
  EXPECT_EQ(status(guys), -1);
  const auto got = records();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Sheet, guys);
  EXPECT_EQ(got[0].Row, 0);
  EXPECT_EQ(got[0].Col, 0);
  EXPECT_EQ(got[0].Message, "ERROR: Mandatory Table! No Data! (GUY GEOMETRY)");
  EXPECT_EQ(got[1].Sheet, tensions[0]);
  EXPECT_EQ(got[1].Row, 3);
  EXPECT_EQ(got[1].Col, 1);
  const std::string log = textLog();
  // After the date line.
  EXPECT_EQ(log.substr(log.find("\r\n") + 2),
            "Project: Tower\r\nTitle: Site\r\n"
            " \r\nTable Name: GUY GEOMETRY\r\nERROR: Mandatory Table! No Data!\r\n"
            " \r\nTable Name: GUY TENSION(SWING)Row: 1Col: 1\r\nERROR: Undefined ID: define it in the TRANSIT LOCATION table  \r\n");

  // Not printed, or a self-supporting tower: not required; silent: nothing logged and only the
  // cells count.
  win.SetInspectrepTbls({1, 1, 0, 0, 0, 0});
  setEntry(tensions[0], 3, 1, "T1");
  EXPECT_TRUE(check());
  win.SetInspectrepTbls({1, 1, 1, 1, 1, 0});
  win.PrjTowerType = 2;
  EXPECT_TRUE(check());
  win.PrjTowerType = 1;
  EXPECT_TRUE(check(false));
  EXPECT_FALSE(logsExist());
}

// An unexpected error (a checked table without its record) ends the check with false, shown.
TEST_F(InspectionCheck, AnErrorFailsTheCheck) {
  win.TblInfoList.erase(win.TblInfoList.begin() + 3);  // TRANSIT LOCATION
  win.Flags.HadDataCheck = false;
  EXPECT_FALSE(check());
  EXPECT_FALSE(win.Flags.HadDataCheck);
  EXPECT_EQ(prompter.texts().size(), 1u);
  EXPECT_FALSE(host.wait.isOpen());
}

// The result sheets that the readers renamed after their headings are still among the sheets the
// check passes: their status values are reset like every other sheet's.
TEST_F(InspectionCheck, RenamedResultSheetsAreReached) {
  const auto measured = table("LOAD_C1*MEASURED GUY TENSIONS", {{"G1"}});
  win.bvGenTbls.SetSheet(measured);
  win.bvGenTbls.SetNumberRC(2, 12, -1);
  win.bvGenTbls.SetEnableProtection(true);
  EXPECT_TRUE(check());
  EXPECT_EQ(status(measured), 0);
  EXPECT_EQ(win.bvGenTbls.TextSRC(measured, 3, 1), "G1");
}

TEST_F(InspectionCheck, ReportListAndMandatoryRule) {
  win.SetInspectrepTbls({0, 1, 0, 0, 0, 0});
  EXPECT_TRUE(InRepLst(win, titles, "tower twist"));
  EXPECT_FALSE(InRepLst(win, titles, "TOWER VERTICALITY AND STRAIGHTNESS"));  // its flag is 0
  EXPECT_FALSE(InRepLst(win, titles, "TOWER TWIST "));
  std::string msg = "x";
  EXPECT_TRUE(INST_CheckMandatoryTbl(win, titles, "TRANSIT READINGS", 0, msg));
  EXPECT_EQ(msg, "ERROR: ");
  EXPECT_TRUE(INST_CheckMandatoryTbl(win, titles, "GUY ASSEMBLIES", 0, msg));
  EXPECT_EQ(msg, "");
  EXPECT_FALSE(INST_CheckMandatoryTbl(win, titles, "MATERIAL PROPERTIES", 0, msg));  // no such sheet
  EXPECT_EQ(msg, "ERROR: Mandatory Table! No Data!");
}

TEST_F(InspectionCheck, GuyGeometryRowsTheLaterOneDecides) {
  win.bvGenTbls.SetSheet(guys);
  win.bvGenTbls.SetMaxRow(4);
  for (const auto& [r, type, diameter] : {std::tuple{3, "EHS", "0.5"}, std::tuple{4, " 1x7 ", "0.25"}}) {
    win.bvGenTbls.SetEntryRC(r, 1, "100");
    win.bvGenTbls.SetEntryRC(r, 2, "120");
    win.bvGenTbls.SetEntryRC(r, 3, type);
    win.bvGenTbls.SetEntryRC(r, 4, diameter);
  }
  EXPECT_EQ(IsInGuyGeomTbl(win, 120, 100, "1X7", 0.25f), 0);
  EXPECT_EQ(IsInGuyGeomTbl(win, 120, 100, "EHS", 0.5f), -2);
  EXPECT_EQ(IsInGuyGeomTbl(win, 121, 100, "1X7", 0.25f), -1);
}

// Four legs: each elevation needs four readings, counted highest first.
TEST_F(InspectionCheck, LegReadingsPerElevation) {
  struct Case {
    std::vector<const char*> elevations;
    bool ok;
    std::int32_t row;  // data row of the failure; 0 past the last
  };
  const Case cases[] = {
      {{"100", "100", "100", "100", "50", "50", "50", "50"}, true, 0},
      {{"100", "100", "100", "50", "50", "50", "50"}, false, 4},
      {{"100", "100", "100", "100", "50", "50", "50"}, false, 0},
      {{"50", "100", "50", "100", "100", "50", "50", "100"}, true, 0},
      {{"50", "100", "50", "100", "50", "100", "50"}, false, 1},  // the table's own row of the first 50
      {{"7"}, true, 0},
      {{}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.elevations));
    Rows rows;
    for (const char* e : c.elevations) rows.push_back({"T1", e});
    const auto s = table("TRANSIT READINGS", rows);
    win.bvGenTbls.SetSheetName(readings, "OLD");
    readings = s;
    std::string msg;
    std::int16_t sheet = 0, col = 0;
    std::int32_t row = 0;
    EXPECT_EQ(CheckLegRead(win, msg, sheet, row, col), c.ok);
    EXPECT_EQ(sheet, s);
    if (!c.ok) {
      EXPECT_EQ(row, c.row > 0 ? c.row + 2 : static_cast<std::int32_t>(c.elevations.size()) + 3);
      EXPECT_EQ(col, 2);
      EXPECT_NE(msg.find("Wrong Records in TRANSIT READINGS"), std::string::npos);
    }
    for (std::size_t k = 0; k < c.elevations.size(); ++k)
      EXPECT_EQ(win.bvGenTbls.TextSRC(s, static_cast<std::int32_t>(k) + 3, 2), c.elevations[k]) << "order kept";
  }
  // The second form leaves the table sorted and counts a single reading.
  std::string msg;
  std::int16_t sheet = 0, col = 0;
  std::int32_t row = 0;
  const auto single = table("TRANSIT READINGS", {{"T1", "7"}});
  win.bvGenTbls.SetSheetName(readings, "OLDER");
  EXPECT_FALSE(CheckLegRead2(win, msg, sheet, row, col));
  EXPECT_EQ(sheet, single);
  win.bvGenTbls.SetSheetName(single, "OLDEST");
  const auto sorted = table("TRANSIT READINGS", {{"T1", "50"}, {"T1", "100"}, {"T1", "50"}, {"T1", "100"},
                                                 {"T1", "100"}, {"T1", "50"}, {"T1", "50"}, {"T1", "100"}});
  sheet = 0;
  EXPECT_TRUE(CheckLegRead2(win, msg, sheet, row, col));
  EXPECT_EQ(column(win.bvGenTbls, sorted, 2), (std::vector<double>{100, 100, 100, 100, 50, 50, 50, 50}));
}

}  // namespace
