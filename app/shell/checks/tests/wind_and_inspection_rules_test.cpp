/*
 * Passes single values to CheckCellValue for the wind loading, exposure-factor and inspection
 * tables and compares the verdict and the message. The two are separate results: a value can pass
 * and still leave a message, and a silent pass leaves a single space. Wind keeps load case 1 in
 * its own workbook beside the project-wide one, while Inspection works in the project-wide
 * workbook with fake services answering the lookups. A new CheckRun is made for each value, so
 * tables, standards and answers changed between checks take effect.
 */
#include "check_fixture.h"

#include "cell_rules.h"
#include "find_tables.h"

namespace {

constexpr std::string_view kNotProvided = "Exposure Factors table is not provided";
constexpr std::string_view kNotRepresented =
    "This exposure type doesn't represent provided Exposure Factors table";

// Load case 1 with its wind loading and exposure tables; the project-wide workbook may hold
// exposure tables of its own.
struct Wind : CheckFixture {
  Workbook& lc = win.bvLCTbls.emplace_back();
  std::int32_t wind = 0;
  // Column 6, the one check() tests unless told otherwise, holds the exposure type.
  void SetUp() override { wind = table(lc, "LOAD_C1*WIND LOADING", {{"0", "90", "", "0", "", "4"}}); }
  // A table with one row: filled, or with its data row blank.
  void exposure(Workbook& book, std::string_view title, bool filled) {
    // Sheets of a load case carry its number in their name, as in "LOAD_C1*WIND LOADING", while
    // project-wide sheets use the bare title. The workbook's address decides which form is used.
    const std::string name = &book == &lc ? "LOAD_C1*" + std::string(title) : std::string(title);
    // The blank row keeps the sheet in the workbook, so the check meets a table that exists but
    // holds no data.
    table(book, name, filled ? Rows{{"0", "10"}} : Rows{{""}});
  }
  // The value under test is passed in and not written to the sheet. Row 2 is the first data row,
  // just below the heading.
  std::pair<bool, std::string> check(const CellValue& value, std::int16_t col = 6) {
    CheckRun run(win, services);
    std::string msg;
    const bool ok = CheckCellValue(run, value, "WIND LOADING", recordFor("WIND LOADING", col, value), lc,
                                   static_cast<std::int16_t>(wind), 2, col, msg);
    return {ok, msg};
  }
};

TEST_F(Wind, EmptyTableOfTheTypeInTheLoadCase) {
  exposure(lc, "EXPOSURE FACTORS(Type=4)", false);
  win.prjStandard = "U";
  // Only the load case fails: the value passes with the message shown.
  EXPECT_EQ(check(std::string("4")), std::make_pair(true, E(kNotProvided)));
  exposure(win.bvGenTbls, "EXPOSURE FACTORS(Type=4)", false);
  // Both workbooks now hold a blank table of type 4, which turns the same value from a pass with a
  // message into a failure.
  EXPECT_EQ(check(std::string("4")), std::make_pair(false, E(kNotProvided)));
}

TEST_F(Wind, TypeOneFailsWhenEitherWorkbookHasATypedTable) {
  exposure(win.bvGenTbls, "EXPOSURE FACTORS(Type=4)", true);
  win.prjStandard = "U";
  // Only the project-wide workbook has a typed table here. That alone makes type 1 fail, while
  // type 2 gets the same message but passes.
  EXPECT_EQ(check(std::string("1")), std::make_pair(false, E(kNotRepresented)));
  EXPECT_EQ(check(std::string("2")), std::make_pair(true, E(kNotRepresented)));
  win.prjStandard = "G";
  EXPECT_EQ(check(std::string("1")), std::make_pair(true, std::string(" ")));
}

TEST_F(Wind, StandardIUsesColumn8AndType6) {
  exposure(lc, "EXPOSURE FACTORS(Type=6)", true);
  exposure(win.bvGenTbls, "EXPOSURE FACTORS(Type=6)", true);
  win.prjStandard = "I";
  EXPECT_EQ(check(std::string("6"), 8), std::make_pair(true, std::string(" ")));
  EXPECT_EQ(check(std::string("5"), 8), std::make_pair(false, E(kNotRepresented)));
  EXPECT_EQ(check(std::string("5"), 6), std::make_pair(true, std::string(" ")));
}

TEST_F(Wind, WindProfileOfTheCsaStandards) {
  win.prjStandard = "C12";
  const std::string format = E("Wrong Wind Profile Format (click on * for notes)");
  const std::string range = E("Wrong Wind Profile (click on * for notes)");
  struct Case {
    CellValue value;
    bool ok;
    std::string msg;
  };
  // Text is judged by its format: "1R" and "1r5" pass, so letter case is ignored and a digit may
  // follow the R. Numbers are judged by range: 2.5 passes, while 3.5 and 0 do not.
  const Case cases[] = {
      {std::string("1R"), true, " "},   {std::string("1r5"), true, " "},
      {std::string("2R"), false, format}, {std::string("1RX"), false, format},
      {2.5, true, " "},                  {3.5, false, range},
      {0.0, false, range},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.value), std::make_pair(c.ok, c.msg));
}

TEST_F(Wind, CsaTablesByTheExposureFormulaOfTheLoadCase) {
  win.prjStandard = "C18";
  // Index 1 belongs to load case 1. Index 0 is set separately further down, so the two passes can
  // follow different formulas.
  win.LCExpFormulaType[1] = 1;
  exposure(lc, "EXPOSURE FACTORS ICE (Kiz)", false);
  exposure(lc, "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", false);
  exposure(win.bvGenTbls, "EXPOSURE FACTORS ICE (Kiz)", true);
  EXPECT_EQ(check(3.0), std::make_pair(true, E(kNotProvided)));
  EXPECT_EQ(check(2.0), std::make_pair(true, E(kNotRepresented)));
  win.LCExpFormulaType[0] = 3;  // the project-wide pass uses load case 0
  exposure(win.bvGenTbls, "EXPOSURE FACTORS WIND (DIRECT)", false);
  // With a formula type and a wind table on the project-wide side too, the value is refused and no
  // longer merely remarked upon.
  EXPECT_EQ(check(1.0), std::make_pair(false, E(kNotRepresented)));
}

TEST_F(Wind, ExposureTypeTablesCountTheirRegions) {
  // The 51 rows fill sheet rows 2 to 52, so row 51 holds the 50th region and row 52 the first one
  // over the limit.
  Rows rows(51, {"0", "10", "5"});
  // The stored bottom of 20 lies above the top of 10. A passed value of 5 must still be accepted
  // in column 1, which shows that the check uses the passed value and not the stored one.
  rows[50] = {"20", "10", "5"};
  const auto sheet = table("EXPOSURE FACTORS(Type=3)", rows);
  const auto info = record("EXPOSURE FACTORS(Type=3)", 3, {kRealCol, kRealCol, kRealCol});
  const std::string regions = E("Num. Of Defined Regions Should Not Be Greater Than 50");
  struct Case {
    const char* standard;
    std::int32_t row;
    std::int16_t col;
    double value;
    bool ok;
    std::string msg;
  };
  // Column 3 in row 52 meets only the region count and fails. Column 1 also meets the bottom and
  // top rule, whose verdict stands: 5 is below 10 and passes with the region message left over,
  // while 20 fails with the later message. Standard G has no region limit.
  const Case cases[] = {
      {"A", 52, 3, 5, false, regions}, {"A", 51, 3, 5, true, " "},
      {"A", 52, 1, 5, true, regions},  {"A", 52, 1, 20, false, E(RuleMessages::BottomTop)},
      {"G", 52, 3, 5, true, " "},
  };
  for (const auto& c : cases) {
    win.prjStandard = c.standard;
    CheckRun run(win, services);
    std::string msg;
    EXPECT_EQ(CheckCellValue(run, c.value, info.Title, info, win.bvGenTbls, static_cast<std::int16_t>(sheet),
                             c.row, c.col, msg), c.ok) << c.standard << " " << c.row << " " << c.col;
    EXPECT_EQ(msg, c.msg) << c.standard << " " << c.row << " " << c.col;
  }
}

TEST_F(Wind, LoadCaseBeyondTheArraysIsAnInputError) {
  win.prjStandard = "C12";
  // The load case number is read from the sheet name, so renaming the sheet is enough to put the
  // number past the per-case arrays.
  lc.SetSheetName(wind, "LOAD_C801*WIND LOADING");
  EXPECT_EQ(check(2.0), std::make_pair(false, std::string("Input Error!")));
}

struct Inspection : CheckFixture {
  // The title picks the rules and the sheet supplies the neighbouring cells. The two are given
  // separately, so the rules of one table can run over the sheet of another.
  std::pair<bool, std::string> check(std::string_view title, std::int32_t sheet, std::int16_t col,
                                     const CellValue& value) {
    CheckRun run(win, services);
    std::string msg;
    const bool ok = CheckCellValue(run, value, title, recordFor(title, col, value), win.bvGenTbls,
                                   static_cast<std::int16_t>(sheet), 2, col, msg);
    return {ok, msg};
  }
};

TEST_F(Inspection, FormulaTablesCompareGuyLengthAndRadius) {
  const auto f1 = table("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", {{"", "", "", "100"}});
  const auto f9 = table("[5_9] ANCHOR LOCATION BY TRANSIT (part 1)",
                        {{"", "", "", "", "50", "", "", "", "30"}});
  const std::string radius = E("Guy Radius Should Be Smaller Than Guy Length");
  // Column 4 holds 100: an equal value in column 3 passes, and 99 is refused.
  EXPECT_EQ(check("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", f1, 3, 100.0),
            std::make_pair(true, std::string(" ")));
  EXPECT_EQ(check("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", f1, 3, 99.0),
            std::make_pair(false, radius));
  EXPECT_EQ(check("[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", f9, 10, 30.0),
            std::make_pair(false, E("Bottom and Top Angles Should Not be Equal")));
  // Column 6 has to stay below column 5, and 40 is less than the stored 50.
  EXPECT_EQ(check("[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", f9, 6, 40.0),
            std::make_pair(true, std::string(" ")));
  // The sheet of the anchor table serves here because a code check looks only at the value itself.
  EXPECT_EQ(check("[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", f9, 3, std::string("q")),
            std::make_pair(false, E("Wrong Torsion Resistor Type")));
}

TEST_F(Inspection, GuyAssembliesThroughTheInspectionLookups) {
  // The ID is stored with spaces around it, so the lookups succeed only if it is trimmed before
  // being compared with "T1".
  const auto sheet = table("GUY ASSEMBLIES", {{" T1 ", "120", "150", "R", "0.5", "EHS"}});
  services.transitIds = {"T1"};
  services.guyElevations = {150.0f};
  const std::string again = E("The ID at this Elevation already were defined in the table.");
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 1, std::string(" T1 ")), std::make_pair(true, std::string(" ")));
  EXPECT_EQ(services.calls.back(), "tr T1 150.000000 R");
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 1, std::string("T2")), std::make_pair(false, E("Undefined ID: define it in the TRANSIT LOCATION table")));
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 3, 160.0),
            std::make_pair(false, E("The Guy Elevation is not defined in the Guy Geometry table.")));
  // From here on the services report each combination as taken. Elevation 150 is known and so gets
  // the duplicate message, where 160 above got the one for an unknown elevation.
  services.insUnique = false;
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 3, 150.0), std::make_pair(false, again));
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 4, std::string(" r ")), std::make_pair(false, again));
  // The code check accepts the lower-case letter, but the lookup receives it trimmed and still in
  // lower case.
  EXPECT_EQ(services.calls.back(), "tr T1 150.000000 r");
  EXPECT_EQ(check("GUY ASSEMBLIES", sheet, 2, 120.0),
            std::make_pair(false, E("The Guy Azimuth is not defined in the Guy Geometry table.")));
}

}  // namespace
