/*
 * Drives the selection-change handlers with a recording host and checks what they leave in
 * GridControls, in the host and in the cells. A test selects a cell, then calls BookSelChange or a
 * grid's own handler with a flag for whether the grid has the focus. The last selected cell, the
 * open pickers and the recorded rows carry over from call to call, so the order of the steps
 * matters. GoogleTest builds a new fixture for each test, so none of it reaches the next one.
 */
#include "pick_lists_fixture.h"
#include "scripted_table_host.h"
#include "selection_change.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A picker shown stays in the set until it is closed, so PickerVisible answers from what the
// handlers did earlier and a test can compare the whole set at once.
struct RecordingSelectionHost : SelectionHost {
  std::set<GridPicker> open;
  std::vector<std::string> calls;
  std::vector<std::int32_t> formulaRows;
  bool arrows = false;
  std::int16_t legs = -1;
  bool PickerVisible(GridPicker p) const override { return open.count(p) > 0; }
  void ShowPicker(GridPicker p) override { open.insert(p); }
  void ClosePicker(GridPicker p) override { open.erase(p); }
  void SetPlanBracingLegs(std::int16_t n) override { legs = n; }
  void SetMaterialArrows(bool v) override { arrows = v; }
  void FocusGrid(Workbook&) override { calls.push_back("focus"); }
  void CloseFooter() override { calls.push_back("footer"); }
  void SyncTwoPartRows() override { calls.push_back("rows"); }
  void SyncTwoPartData() override { calls.push_back("data"); }
  void CalcFormulaRowBV(Workbook&, std::int32_t, std::int32_t row, std::int32_t, const TblInfo&,
                        std::string_view) override {
    formulaRows.push_back(row);
  }
};

struct Selection : ::testing::Test, GridFixture {
  RecordingSelectionHost host;
  EqualCells geo;
  GridControls ctl;
  Workbook* commentGrid = nullptr;
  ScriptedTableHost commands{commentGrid};
  // Declared after host, commands and geo because members are initialised in order of declaration
  // and this one is built from them.
  SelectionContext cx{host, commands, geo, {}};
};

TEST_F(Selection, FirstChangeOfAnyGridIsRememberedThenOnlyTheCurrentOne) {
  AddTable("SHROUDS", {{1.0}, {2.0}}, 4);
  win.bkGenSplit.Attach(win.bvGenTbls.Handle());
  win.bkGenSplit.SetSheet(2);
  win.bkGenSplit.SetSelection(3, 2, 3, 2);
  win.LastClicked = 1;
  // bkGenSplit shares the project-wide workbook with bkGenTbls, so it is current while the main
  // pane is in use; a load-case grid of the split pane is not.
  win.bkLCSplit.SetNumSheets(1);
  win.bkLCSplit.SetSheetName(1, "LOAD_C2*WIND LOADING");
  win.bkLCSplit.SetFixedRows(2);
  win.bkLCSplit.SetSelection(1, 4, 1, 4);
  BookSelChange(win, ctl, cx, win.bkLCSplit, true);
  EXPECT_EQ(ctl.StatusPosition, "Row=1;  Col=4");  // a heading row reports row 1
  EXPECT_EQ(ctl.LastSelRow, 1);
  EXPECT_EQ(ctl.LastSelLC, 2);
  Workbook& g = Select("SHROUDS", 3, 2);
  BookSelChange(win, ctl, cx, g, true);
  // The status text counts rows below the heading while LastSelRow keeps the sheet's own row, so
  // row 3 shows as Row=2.
  EXPECT_EQ(ctl.StatusPosition, "Row=2;  Col=2");
  EXPECT_EQ(ctl.LastSelRow, 3);
  EXPECT_TRUE(!ctl.LastSelFirstRow);
  BookSelChange(win, ctl, cx, win.bkLCSplit, true);  // not current: only the load case follows
  EXPECT_EQ(ctl.StatusPosition, "Row=2;  Col=2");
  EXPECT_EQ(ctl.LastSelRow, 3);
  EXPECT_EQ(ctl.LastSelLC, 2);
  // Both panes on one table of the split view: the shared sheets are synchronised.
  cx.settings.SplitVisible = true;
  bkGenTbls_SelChange(win, ctl, cx, true);
  EXPECT_EQ(commands.syncs, 1);
  // With the panes on different sheets there is nothing to synchronise, so the count must stay at
  // 1.
  win.bkGenSplit.SetSheet(1);
  bkGenTbls_SelChange(win, ctl, cx, true);
  EXPECT_EQ(commands.syncs, 1);
}

TEST_F(Selection, PickersOpenAndCloseByTableColumnAndFocus) {
  AddTable("LATTICE ELEMENTS", {{1.0}}, 3);
  AddTable("MAST GEOMETRY", {{1.0}}, 3);
  AddTable("MATERIAL TYPES", {{1.0}}, 3);
  BookSelChange(win, ctl, cx, Select("LATTICE ELEMENTS", 2, 2), true);
  EXPECT_EQ(host.open, std::set<GridPicker>{GridPicker::PanelTypes});
  // Column 2 again, but in a table with no picker there: the one opened for the previous table has
  // to close.
  BookSelChange(win, ctl, cx, Select("MAST GEOMETRY", 2, 2), true);
  EXPECT_TRUE(host.open.empty());
  BookSelChange(win, ctl, cx, Select("MATERIAL TYPES", 2, 1), true);
  EXPECT_EQ(host.open, std::set<GridPicker>{GridPicker::MaterialTypes});
  EXPECT_FALSE(host.arrows);  // no shapes database
  win.forseKeepDlg = true;
  BookSelChange(win, ctl, cx, Select("MAST GEOMETRY", 2, 1), false);  // without focus: all close ...
  EXPECT_EQ(host.open, std::set<GridPicker>{GridPicker::MaterialTypes});  // ... but the kept one
  win.forseKeepDlg = false;
  cx.settings.ShowPopUpDlgs = false;
  BookSelChange(win, ctl, cx, Select("MAST GEOMETRY", 2, 1), true);
  EXPECT_TRUE(host.open.empty());
}

TEST_F(Selection, CellLeftGetsItsFormatBackUnlessLockedOrGone) {
  TblInfo t;
  t.Title = "SHROUDS";
  // Formats are indexed from 0 and grid columns from 1, so "0.00" belongs to column 2, and columns
  // 1 and 3 have no format of their own.
  t.ColFormats = {"", "0.00", ""};
  win.TblInfoList = {t};
  AddTable("SHROUDS", {{1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}}, 3);
  Workbook& b = win.bvGenTbls;
  b.SetSelection(2, 1, 2, 3);  // data cells are editable; row 3 stays locked
  b.SetProtection(false, false);
  Workbook& g = Select("SHROUDS", 2, 2);
  // This call remembers cell (2, 2); the cell gets its format back in the next call, once the
  // selection has moved to (2, 3).
  BookSelChange(win, ctl, cx, g, true);
  g.SetSelection(2, 3, 2, 3);
  BookSelChange(win, ctl, cx, g, true);
  b.SetSelection(2, 2, 2, 2);
  EXPECT_EQ(b.NumberFormat(), "0.00");
  EXPECT_EQ(b.GetAlignment(), 4);
  // The list-less cell left gets "General", left-aligned.
  g.SetSelection(2, 1, 2, 1);
  BookSelChange(win, ctl, cx, g, true);
  b.SetSelection(2, 3, 2, 3);
  EXPECT_EQ(b.NumberFormat(), "General");
  EXPECT_EQ(b.GetAlignment(), 2);
  // A locked cell keeps whatever format it has.
  b.SetSelection(3, 2, 3, 2);
  // Column 2 got alignment 4 when its format was restored above, so a 3 that survives shows that
  // the locked cell was skipped.
  b.SetAlignment(3);
  g.SetSelection(3, 2, 3, 2);
  BookSelChange(win, ctl, cx, g, true);
  g.SetSelection(3, 1, 3, 1);
  BookSelChange(win, ctl, cx, g, true);
  b.SetSelection(3, 2, 3, 2);
  EXPECT_EQ(b.GetAlignment(), 3);
  // A remembered cell of a deleted load case is not touched.
  ctl.LastSelLC = 3;
  EXPECT_NO_THROW(RestorePrevCellFormat(win, ctl));
}

TEST_F(Selection, InspectionFormulaTableRecalculatedAtEveryMove) {
  const std::string t = "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION";
  TblInfo info;
  info.Title = t;
  win.TblInfoList = {info};
  AddTable(t, {{1.0}, {2.0}, {3.0}}, 7);
  cx.settings.EditionMode = 1;
  BookSelChange(win, ctl, cx, Select(t, 3, 2), false);
  // Sheet rows 2 to 4 hold the three data rows: all are recalculated, though only row 3 is
  // selected and the grid has no focus.
  EXPECT_EQ(host.formulaRows, (std::vector<std::int32_t>{2, 3, 4}));
  cx.settings.EditionMode = 0;
  BookSelChange(win, ctl, cx, Select(t, 2, 2), true);
  // The rows add up over the whole test, so a size still at 3 means that mode 0 recalculated
  // nothing, even with the focus.
  EXPECT_EQ(host.formulaRows.size(), 3u);
}

TEST_F(Selection, LoadCaseHeaderOfTheSheetShown) {
  win.PrjNOfLC = 27;
  win.LCTitles.assign(27, "");
  win.LCOverrideLoads.assign(27, 0);
  win.LCGustOption.assign(27, 0);
  win.LCTitles[26] = "Ice";
  win.LCOverrideLoads[26] = 1;
  win.LCGustOption[26] = 1;
  // The load case comes from the number in the sheet's name, not from the sheet's position: sheet
  // 1 shows case 27, whose data sits in slot 26.
  win.bkLCTbls.SetSheetName(1, "LOAD_C27*WIND LOADING");
  LoadCaseHeader header;
  bkLCTbls_SelChange(win, ctl, cx, true, header);
  EXPECT_EQ(header.lbLoadName, "AA");
  EXPECT_EQ(header.txtLoadTitle, "Ice");
  EXPECT_EQ(header.chkOverrideLoads, 1);
  EXPECT_EQ(header.txtGh, "1");
}

}  // namespace
