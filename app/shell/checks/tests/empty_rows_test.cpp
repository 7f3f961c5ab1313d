/*
 * Checks the removal of empty table rows, for one table and for all workbooks at once, and the
 * rule for tables that may not be empty. The tests build small tables, run the cleaning or the
 * check, and read back the rows, the current sheets and the message. Data rows start at sheet row
 * 2 and one more row follows them, so a table with three data rows has a MaxRow of 5. The grids
 * attach to the same books through their handles but keep a current sheet of their own.
 */
#include "empty_rows.h"
#include "mandatory_tables.h"

#include "data_check_fixture.h"

namespace {

using EmptyRows = DataCheckFixture;

TEST_F(EmptyRows, RemovesEmptyDataRowsButKeepsOne) {
  struct Case {
    const char* name;
    Rows rows;
    std::int16_t removed;
    std::vector<double> kept;  // column 1 of the rows left
  };
  // One row always stays, even if it is blank: three blank rows lose two and the one left reads as
  // 0, while a single blank row loses none. In the mixed case 1, blank, blank, 2, blank loses
  // three and keeps 1 and 2 in their order.
  const Case cases[] = {
      {"blank value blank", {{""}, {"7"}, {""}}, 2, {7}},
      {"all blank", {{""}, {""}, {""}}, 2, {0}},
      {"one blank row", {{""}}, 0, {0}},
      {"values around blanks", {{"1"}, {""}, {""}, {"2"}, {""}}, 3, {1, 2}},
      {"nothing to remove", {{"1"}, {"2"}}, 0, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sheet = table(c.name, c.rows);
    EXPECT_EQ(CleanEmptyRow_Tbl(win, win.bvGenTbls, sheet), c.removed);
    EXPECT_EQ(column(win.bvGenTbls, sheet, 1), c.kept);
    // MaxRow takes no sheet, so it answers for the current one, which must still be the table just
    // cleaned.
    EXPECT_EQ(win.bvGenTbls.MaxRow(), 2 + static_cast<std::int32_t>(c.kept.size()));
  }
}

TEST_F(EmptyRows, ProtectedSheetKeepsItsRows) {
  const auto sheet = table("OUTPUT", {{""}, {"1"}, {""}});
  win.bvGenTbls.SetEnableProtection(true);
  // -1 tells a protected sheet apart from 0, the answer for a table with nothing to remove.
  EXPECT_EQ(CleanEmptyRow_Tbl(win, win.bvGenTbls, sheet), -1);
  EXPECT_EQ(win.bvGenTbls.MaxRow(), 5);
}

TEST_F(EmptyRows, AllTablesOfEveryWorkbookAndTheGridsKeepTheirSheets) {
  table("SETTINGS", {});
  const auto a = table("A", {{""}, {"1"}});
  const auto b = table("B", {{"2"}, {""}, {""}});
  Workbook& lc = loadCase();
  const auto c = table(lc, "LOAD_C1*C", {{""}, {""}, {"3"}});
  win.bkGenTbls.Attach(win.bvGenTbls.Handle());
  win.bkGenTbls.SetSheet(a);
  win.bkLCTbls.Attach(lc.Handle());
  win.bkLCTbls.SetSheet(c);
  // The book is put on another sheet than its grid shows. After the cleaning it stands on the
  // grid's sheet a, not back on sheet 1.
  win.bvGenTbls.SetSheet(1);
  ScriptedWaitDialog& wait = host.wait;
  EXPECT_FALSE(CleanEmptyRow_AllTbls(win, wait));
  EXPECT_EQ(column(win.bvGenTbls, a, 1), std::vector<double>{1});
  EXPECT_EQ(column(win.bvGenTbls, b, 1), std::vector<double>{2});
  EXPECT_EQ(column(lc, c, 1), std::vector<double>{3});
  EXPECT_EQ(win.bvGenTbls.Sheet(), a);
  EXPECT_EQ(win.bkGenTbls.Sheet(), a);
  EXPECT_EQ(win.bkLCTbls.Sheet(), c);
  // The wait window is left open when the call returns, so closing it falls to the caller.
  EXPECT_TRUE(wait.isOpen());
  EXPECT_EQ(wait.message(), "Please wait...");
  EXPECT_EQ(wait.min(), 10);
}

// A grid over a cleaned book hears the rows that went; over a book that lost none, it is not laid
// out again at all: a layout at each sheet, or once for the book, had the progress window's
// refreshes paint the grid between the steps.
TEST_F(EmptyRows, AGridIsLaidOutAgainOnlyForRowsThatWent) {
  // Counts layout changes alone; cell and cursor changes are let pass.
  struct Layouts : WorkbookObserver {
    int count = 0;
    void CellsChanged(std::int32_t, const CellRange&) override {}
    void LayoutChanged() override { ++count; }
    void CursorChanged() override {}
  };
  // The general grid shows A while B is the table that shrinks, so the notice has to come from a
  // sheet that is not on view. None of the load-case tables has a blank row.
  const auto a = table("A", {{"1"}});
  table("B", {{"2"}, {""}, {""}});
  table("C", {{"3"}});
  Workbook& lc = loadCase();
  const auto c = table(lc, "LOAD_C1*C", {{"4"}});
  table(lc, "LOAD_C1*D", {{"5"}});
  win.bkGenTbls.Attach(win.bvGenTbls.Handle());
  win.bkGenTbls.SetSheet(a);
  win.bkLCTbls.Attach(lc.Handle());
  win.bkLCTbls.SetSheet(c);
  Layouts general, loadCases;
  win.bkGenTbls.SetObserver(&general);
  win.bkLCTbls.SetObserver(&loadCases);
  CleanEmptyRow_AllTbls(win, host.wait);
  // The observers are locals of this test while the grids belong to the fixture and live longer,
  // so they are detached before they go out of scope.
  win.bkGenTbls.SetObserver(nullptr);
  win.bkLCTbls.SetObserver(nullptr);
  EXPECT_GT(general.count, 0) << "B lost two rows";
  EXPECT_EQ(loadCases.count, 0) << "no load-case table lost a row";
}

using Mandatory = DataCheckFixture;

TEST_F(Mandatory, TablesThatMustHoldData) {
  table("LATTICE MAST MATERIALS", {{""}});
  table("GUY GEOMETRY", {{""}});
  table("ANTENNAS", {{""}});
  table("MAST GEOMETRY", {{"1"}});
  table("EXPOSURE FACTORS ICE (Kiz)", {{""}});
  struct Case {
    const char* title;
    std::int16_t towerType;
    bool passes;
    const char* msg;
  };
  // The message does not tell the outcome: a mandatory table that holds data passes but leaves the
  // bare "ERROR: ", and a table that may be empty clears the message. The guy geometry is
  // mandatory for tower types 0 and 1 and may be empty for type 2.
  const Case cases[] = {
      {"LATTICE MAST MATERIALS", 2, false, "ERROR: Mandatory Table! No Data!"},
      {"MAST GEOMETRY", 2, true, "ERROR: "},
      {"GUY GEOMETRY", 1, false, "ERROR: Mandatory Table! No Data!"},
      {"GUY GEOMETRY", 0, false, "ERROR: Mandatory Table! No Data!"},
      {"GUY GEOMETRY", 2, true, ""},
      {"ANTENNAS", 1, true, ""},
      {"EXPOSURE FACTORS ICE (Kiz)", 1, true, ""},  // only in load cases
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.towerType));
    win.PrjTowerType = c.towerType;
    // The old text shows that each call overwrites the message, also when the table passes.
    std::string title = c.title, msg = "stale";
    std::int16_t lc = 0;
    EXPECT_EQ(CheckMandatoryTbl(win, title, lc, msg), c.passes);
    EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(title, c.title);
  }
}

TEST_F(Mandatory, EmptyLoadCaseExposureTablesPassAndTypeThreeTakesTheProjectFormula) {
  Workbook& lc = loadCase(3);
  table(lc, "LOAD_C1*EXPOSURE FACTORS WIND (Qh FORMULA)", {{""}});
  table(lc, "LOAD_C1*EXPOSURE FACTORS ICE (Kiz)", {{""}});
  // Entries 0 and 1 differ, so the title that comes back shows which of them was used.
  win.LCExpFormulaType[0] = 3;
  win.LCExpFormulaType[1] = 0;
  std::string title = "EXPOSURE FACTORS WIND (Qh FORMULA)", msg;
  std::int16_t n = 1;
  EXPECT_TRUE(CheckMandatoryTbl(win, title, n, msg));
  // An empty exposure table passes within a load case, yet the message keeps its bare head, so
  // callers have to go by the return value.
  EXPECT_EQ(msg, "ERROR: ");
  EXPECT_EQ(title, "EXPOSURE FACTORS WIND (DIRECT)");
  // The title is changed in place by the call, so it has to be set again before each new question.
  title = "EXPOSURE FACTORS ICE (Kiz)";
  EXPECT_TRUE(CheckMandatoryTbl(win, title, n, msg));
  EXPECT_EQ(title, "EXPOSURE FACTORS ICE (Kiz)");  // only the wind tables are replaced
  // Another exposure type keeps the title.
  win.bvLCTbls[0].SetNumberSRC(2, 3, 6, 1);
  title = "EXPOSURE FACTORS WIND (Qh FORMULA)";
  EXPECT_TRUE(CheckMandatoryTbl(win, title, n, msg));
  EXPECT_EQ(title, "EXPOSURE FACTORS WIND (Qh FORMULA)");
}

}  // namespace
