#include "check_fixture.h"

namespace {

// A table without rules and one with rules, each with limits 0 to 50 in column 1.
struct Frame : CheckFixture {
  std::int32_t plain = 0, panels = 0;
  TblInfo info = record("ANY", 5, {kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
  void SetUp() override {
    plain = table("SITE DATA", {{"10", "20"}});
    panels = table("LATTICE PANEL GEOMETRY", {{"X", "", "", "30", "20"}});
    info.LowLimits[0] = 0.0;
    info.UpLimits[0] = 50.0;
    info.LowLimits[3] = 0.0;
    info.UpLimits[3] = 50.0;
  }
  bool check(std::string_view title, std::int32_t sheet, std::int16_t col, const CellValue& value,
             std::string& msg) {
    CheckRun run(win, services);
    return CheckCellValue(run, value, title, info, win.bvGenTbls, static_cast<std::int16_t>(sheet), 2,
                          col, msg);
  }
};

TEST_F(Frame, CleanValueGivesOneBlank) {
  std::string msg;
  EXPECT_TRUE(check("SITE DATA", plain, 1, 10.0, msg));
  EXPECT_EQ(msg, " ");
}

TEST_F(Frame, TitleWithoutRulesGetsTheRangeOnly) {
  std::string msg;
  EXPECT_FALSE(check("SITE DATA", plain, 1, 51.0, msg));
  EXPECT_EQ(msg, "ERROR: Check The Range.The Value Should Be Between 0 and 50  ");
  // The panel rows checked under a title without rules: the order rule of column 4 is not run.
  EXPECT_TRUE(check("SITE DATA", panels, 4, 30.0, msg));
  EXPECT_FALSE(check("LATTICE PANEL GEOMETRY", panels, 4, 30.0, msg));
}

TEST_F(Frame, FailingRuleIsNotReplacedByTheRange) {
  std::string msg;
  EXPECT_FALSE(check("LATTICE PANEL GEOMETRY", panels, 4, 60.0, msg));
  EXPECT_EQ(msg, "ERROR: Bottom Elevation Should Be Smaller Than Top Elevation  ");
}

TEST_F(Frame, ProtectedSheetGivesTheBareTextAndNoRange) {
  win.bvGenTbls.SetSheet(panels);
  win.bvGenTbls.SetEnableProtection(true);
  std::string msg;
  EXPECT_FALSE(check("LATTICE PANEL GEOMETRY", panels, 4, 60.0, msg));
  EXPECT_EQ(msg, "Bottom Elevation Should Be Smaller Than Top Elevation");
  EXPECT_TRUE(check("LATTICE PANEL GEOMETRY", panels, 4, 10.0, msg));
  EXPECT_EQ(msg, " ");
  info.UpLimits[1] = 50.0;
  EXPECT_TRUE(check("LATTICE PANEL GEOMETRY", panels, 2, 999.0, msg));  // no range test
  EXPECT_EQ(msg, " ");
}

TEST_F(Frame, ErrorInTheRulesGivesInputError) {
  table("LATTICE ELEMENTS", {{"1"}});
  std::string msg;
  CheckRun run(win, services);
  EXPECT_FALSE(CheckCellValue(run, std::string("abc"), "LATTICE ELEMENTS", info, win.bvGenTbls, 4, 2, 1, msg));
  EXPECT_EQ(msg, "Input Error!");
  // An error in the range test keeps the verdict reached: column 9 has no limits.
  EXPECT_TRUE(check("SITE DATA", plain, 9, 1.0, msg));
  EXPECT_EQ(msg, "Input Error!");
}

TEST_F(Frame, RangeExceptionsOfStandardsAAndI) {
  info.LowLimits.assign(12, LimitValue{1.0});
  info.UpLimits.assign(12, LimitValue{9.0});
  table("TOWER LOCATION", {{"1", "0"}}, 12);
  table("WIND LOADING", {{"1"}}, 12);
  struct Case {
    const char* standard;
    const char* title;
    std::int16_t col;
    bool terrain;
    bool ok;
  };
  const Case cases[] = {
      {"A", "TOWER LOCATION", 2, false, true},  {"G", "TOWER LOCATION", 2, false, false},
      {"A", "TOWER LOCATION", 3, false, false}, {"A", "WIND LOADING", 11, true, true},
      {"A", "WIND LOADING", 11, false, false},  {"I", "WIND LOADING", 4, false, true},
      {"A", "WIND LOADING", 4, false, false},
  };
  for (const auto& c : cases) {
    win.prjStandard = c.standard;
    services.terrain = c.terrain;
    std::string msg;
    const std::int32_t sheet = std::string_view(c.title) == "TOWER LOCATION" ? 3 : 4;
    EXPECT_EQ(check(c.title, sheet, c.col, 0.0, msg), c.ok) << c.standard << " " << c.title << " " << c.col;
    EXPECT_EQ(msg, c.ok ? " " : "ERROR: Check The Range.The Value Should Be Between 1 and 9  ");
  }
}

// A run finds each title's record once and keeps it: titles asked in turn, and again, get their
// own, a title the list lacks none; a run made after the list changed finds the new records.
TEST_F(Frame, ARunsRecordsAreThoseOfTheTitlesAsked) {
  win.TblInfoList = {record("SITE DATA", 2), record("LATTICE PANEL GEOMETRY", 5), record("GUY GEOMETRY", 3)};
  {
    CheckRun run(win, services);
    for (int round = 0; round < 2; ++round) {
      for (const std::string title : {"GUY GEOMETRY", "SITE DATA", "LATTICE PANEL GEOMETRY"}) {
        const TblInfo* found = run.Record(title);
        ASSERT_NE(found, nullptr) << title;
        EXPECT_EQ(found->Title, title);
      }
      EXPECT_EQ(run.Record("NO SUCH TABLE"), nullptr);
    }
  }
  win.TblInfoList.erase(win.TblInfoList.begin());
  CheckRun later(win, services);
  EXPECT_EQ(later.Record("SITE DATA"), nullptr);
  ASSERT_NE(later.Record("GUY GEOMETRY"), nullptr);
  EXPECT_EQ(later.Record("GUY GEOMETRY"), &win.TblInfoList[1]);
}

}  // namespace

// A paste's cells checked by one check of their table give, cell after cell, the verdicts and the
// messages of the cells checked one at a time: a rule between columns, the range, a clean value.
TEST_F(Frame, OneCheckOfATableGivesEachCellsOwnVerdict) {
  struct Case {
    std::int16_t col;
    CellValue value;
  };
  const Case cases[] = {{4, 60.0}, {4, 10.0}, {1, 51.0}, {1, 10.0}, {4, 30.0}, {4, 19.0}};
  auto together = TableChecks(win, services, "LATTICE PANEL GEOMETRY", info, win.bvGenTbls,
                              static_cast<std::int16_t>(panels));
  for (const Case& c : cases) {
    std::string alone, inOne;
    const bool verdict = check("LATTICE PANEL GEOMETRY", panels, c.col, c.value, alone);
    EXPECT_EQ(together(c.value, 2, c.col, inOne), verdict) << "column " << c.col;
    EXPECT_EQ(inOne, alone) << "column " << c.col;
  }
  std::string msg;
  EXPECT_FALSE(together(60.0, 2, 4, msg));
  EXPECT_EQ(msg, "ERROR: Bottom Elevation Should Be Smaller Than Top Elevation  ");
}
