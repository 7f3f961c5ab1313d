#include "row_commands.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"
#include "sort_and_repeat.h"
#include "table_sheet_fixture.h"
#include "table_undo.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// The window with one table on the project-wide grid, or a load-case table on the load-case grid;
// data rows 4 to 5 hold their row number in column 1 and row 6 is the blank last row.
struct RowCommands : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook* commentGrid = &win.bkGenTbls;
  ScriptedTableHost host{commentGrid};

  Workbook& table(const std::string& title, std::int32_t lastRow = 6) {
    addTableSheet(win.bvGenTbls, title, 0);
    Workbook& g = win.bkGenTbls;
    g.SetSheet(win.bvGenTbls.NumSheets());
    g.SetMaxRow(lastRow);
    for (std::int32_t r = 4; r < lastRow; ++r) g.SetNumberRC(r, 1, r);
    SelectUndoBuffer(win, host, title);
    return g;
  }
  static std::vector<double> column1(const Workbook& g) {
    std::vector<double> v;
    for (std::int32_t r = g.FixedRows() + 1; r <= g.MaxRow(); ++r) v.push_back(g.NumberRC(r, 1));
    return v;
  }
};

TEST_F(RowCommands, PopupItemsFollowTheTableOnScreen) {
  struct Case {
    const char* title;
    bool hasData;
    bool protect;
    bool rowAdding, clear, sort, repGuyVisible, repGuyEnabled, antenna, edit;
  };
  const Case cases[] = {
      {"GUY GEOMETRY", true, false, true, true, true, true, true, false, true},
      {"GUY GEOMETRY", false, false, true, false, false, true, false, false, true},
      {"WIND LOADING", true, false, false, true, true, false, false, false, true},
      {"SUPPRESS PRINTING - LOADING CALCULATIONS", true, false, false, false, true, false, false, false, true},
      {"SUPPRESS PRINTING - GUYED", true, false, false, true, true, false, false, false, true},
      {"DISCRETE APPURTENANCES OFFSET", true, false, true, true, true, false, false, true, true},
      {"LATTICE MAST MATERIALS", true, true, true, true, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.hasData ? " with data" : " empty"));
    Workbook& g = table(c.title, c.hasData ? 6 : 4);
    g.SetEnableProtection(c.protect);
    EnabledPopUpMenuItems(win, host);
    for (const char* item : {"mnuGridEditInsertBlankRow", "mnuGridEditAppendBlankRow",
                             "mnuGridEditCopyInsertRow", "mnuGridEditCopyAppendRow"})
      EXPECT_EQ(host.enabled(item), c.rowAdding) << item;
    EXPECT_EQ(host.enabled("mnuGridEditDeleteAll"), c.clear);
    EXPECT_EQ(host.enabled("mnuGridEditDeleteRow"), c.clear);
    EXPECT_EQ(host.enabled("mnuGridEditeCommentRow"), c.hasData);
    EXPECT_EQ(host.enabled("mnuGridSort"), c.sort);
    EXPECT_EQ(host.visible("mnuGridRepGuy"), c.repGuyVisible);
    EXPECT_EQ(host.visible("mnuGridSep2"), c.repGuyVisible);
    EXPECT_EQ(host.enabled("mnuGridRepGuy"), c.repGuyEnabled);
    EXPECT_EQ(host.enabled("mnuGridConvToAnt"), c.antenna);
    EXPECT_EQ(host.enabled("mnuGridConvToAntMnt"), c.antenna);
    EXPECT_EQ(host.enabled("mnuEdit"), c.edit);
    EXPECT_EQ(host.enabled("mnuGrid"), c.edit);
  }
}

TEST_F(RowCommands, CountyItemsOnlyUnderGInTheirColumns) {
  win.prjStandard = "G";
  win.PrjV_min = 90;
  win.PrjV_max = -1;
  Workbook& g = table("WIND LOADING");
  struct Case {
    std::int32_t col;
    bool speeds, ice;
  };
  for (const Case c : {Case{2, true, false}, Case{4, false, true}, Case{3, false, false}}) {
    g.SetCol(c.col);
    EnabledPopUpMenuItems(win, host);
    EXPECT_EQ(host.visible("mnuGridVmin"), c.speeds) << c.col;
    EXPECT_EQ(host.visible("mnuGridSeparator"), c.speeds) << c.col;
    EXPECT_EQ(host.visible("mnuGridTimax"), c.ice) << c.col;
  }
  EXPECT_TRUE(host.enabled("mnuGridVmin"));
  EXPECT_FALSE(host.enabled("mnuGridVmax"));
  win.prjStandard = "U";
  g.SetCol(2);
  EnabledPopUpMenuItems(win, host);
  EXPECT_FALSE(host.visible("mnuGridVmin"));
}

TEST_F(RowCommands, CountyValuesGoIntoTheGridThatRaisedTheMenu) {
  win.bvLCTbls.resize(1);
  addTableSheet(win.bvLCTbls[0], "LOAD_C1*WIND LOADING", 0);
  win.bkLCSplit.Attach(win.bvLCTbls[0].Handle());
  win.bkLCSplit.SetSheet(2);
  win.bkLCSplit.SetSelection(4, 2, 4, 2);
  win.LastClicked = 2;
  win.tclSplit.Tab = 1;
  win.PrjV_min = 85.5f;
  win.PrjVi_max = -1;
  GetVminClick(win);
  EXPECT_EQ(win.bvLCTbls[0].NumberRC(4, 2), 85.5);
  win.bkLCSplit.SetSelection(5, 2, 5, 2);
  GetVimaxClick(win);
  EXPECT_EQ(win.bvLCTbls[0].TextRC(5, 2), "");
}

TEST_F(RowCommands, DeletesExactlyTheSelectedRowsInAnyOrder) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    Workbook& g = table("GUY GEOMETRY", 13);  // data rows 4 to 12, blank row 13
    if (reversed) {
      g.SetSelection(10, 1, 10, 4);
      g.AddSelection(7, 1, 5, 4);
    } else {
      g.SetSelection(5, 1, 7, 4);
      g.AddSelection(10, 1, 10, 4);
    }
    g.AddSelection(1, 1, 2, 4);  // heading rows are never deleted
    prompter.answerQuestion(PromptAnswer::Yes);
    win.Flags = TrackFlags{.NotImporWasSaved = true, .WasSaved = true, .HadDataCheck = true,
                           .DataIsOk = true, .HadLoadCalc = true, .LoadCalcIsOk = true, .HadAnalysisRun = true};
    DeleteSelectedMenuClick(win, host);
    EXPECT_EQ(column1(g), (std::vector<double>{4, 8, 9, 11, 12, 0}));
    EXPECT_EQ(g.FixedRows(), 3);
    // The undo holds the table as it was before the delete, data rows 4 to 13; the second time
    // round the table was the same again, and the same state is not kept twice.
    EXPECT_EQ(win.clsUndo->Count(), 1);
    EXPECT_EQ(win.clsUndo->Item(1).GetTblRows(), 10);
    EXPECT_EQ(win.Flags, (TrackFlags{.NotImporWasSaved = true, .WasSaved = false, .LoadCalcIsOk = true}));
    EXPECT_EQ(host.checked.back(), "0:GUY GEOMETRY");
  }
  EXPECT_EQ(prompter.prompts().back().text, "Would you like to delete the selected rows?");
  EXPECT_EQ(prompter.prompts().back().title, "Confirmation");
}

TEST_F(RowCommands, NoLeavesTheRowsAlone) {
  Workbook& g = table("GUY GEOMETRY");
  g.SetSelection(4, 1, 4, 4);
  prompter.answerQuestion(PromptAnswer::No);
  DeleteSelectedMenuClick(win, host);
  EXPECT_EQ(column1(g), (std::vector<double>{4, 5, 0}));
  EXPECT_EQ(win.clsUndo->Count(), 0);
}

TEST_F(RowCommands, ClearTableLeavesOneBlankRowUnderTheHeading) {
  Workbook& g = table("GUY GEOMETRY", 9);
  prompter.answerQuestion(PromptAnswer::Yes);
  DeleteAllMenuClick(win, host);
  EXPECT_EQ(g.MaxRow(), 4);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.TextRC(4, 1), "");
  EXPECT_EQ(g.NumberRC(2, 4), 0);  // the status cell of the heading stays
  EXPECT_EQ(win.clsUndo->Count(), 1);
  EXPECT_EQ(prompter.prompts().back().text, "Delete the entire table?");

  // A protected table is never cleared; the undo restore clears without asking.
  table("LATTICE MAST MATERIALS").SetEnableProtection(true);
  DeleteAllMenuClick(win, host, false);
  EXPECT_EQ(win.bkGenTbls.MaxRow(), 6);
  win.bkGenTbls.SetEnableProtection(false);
  DeleteAllMenuClick(win, host, false);
  EXPECT_EQ(win.bkGenTbls.MaxRow(), 4);
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

TEST_F(RowCommands, AppendBlankRow) {
  Workbook& g = table("GUY GEOMETRY");
  AddNewLineMenuClick(win, host);  // the last row is blank already
  EXPECT_EQ(g.MaxRow(), 6);
  EXPECT_EQ(win.clsUndo->Count(), 0);

  g.SetNumberRC(6, 1, 6);
  win.Flags.HadDataCheck = true;
  AddNewLineMenuClick(win, host);
  EXPECT_EQ(g.MaxRow(), 7);
  EXPECT_EQ(g.Row(), 7);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_FALSE(win.Flags.HadDataCheck);

  Workbook& w = table("LOAD FACTORS");
  w.SetNumberRC(6, 1, 1);
  win.Flags.HadDataCheck = true;
  AddNewLineMenuClick(win, host);
  EXPECT_EQ(w.MaxRow(), 6);
  EXPECT_EQ(win.clsUndo->Count(), 1);
  EXPECT_FALSE(win.Flags.HadDataCheck);
}

TEST_F(RowCommands, KeysAtTheEndOfTheTable) {
  Workbook& g = table("GUY GEOMETRY");
  g.SetSelection(6, 2, 6, 2);
  std::int16_t key = 13, shift = 0;
  KeyDown(win, host, g, key, shift);  // a blank last row only beeps
  EXPECT_EQ(key, 0);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(g.MaxRow(), 6);

  g.SetNumberRC(6, 1, 6);
  g.SetSelection(6, 2, 6, 2);
  key = 40;
  KeyDown(win, host, g, key, shift);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(g.MaxRow(), 7);
  EXPECT_EQ(g.Row(), 7);
  EXPECT_EQ(g.Col(), 1);

  key = 9;  // Tab only past the last column
  KeyDown(win, host, g, key, shift);
  EXPECT_EQ(key, 9);
  key = 13;
  shift = 1;
  KeyDown(win, host, g, key, shift);
  EXPECT_EQ(key, 13);

  shift = 0;
  key = 46;
  // Delete over a filled row is a step; the blank row appended above was none a user could see.
  g.SetNumberRC(7, 1, 7);
  const auto before = win.clsUndo->Count();
  KeyDown(win, host, g, key, shift);
  EXPECT_EQ(win.clsUndo->Count(), before + 1);
  EXPECT_EQ(key, 46);  // the grid clears the cells itself
  key = 93;
  KeyDown(win, host, g, key, shift);
  EXPECT_EQ(host.popups, 1);
}

// The dialogs answer as the test tells.
struct ScriptedDialogs : RowDialogs {
  std::optional<SortTblAnswer> sort;
  std::optional<RepGuyAnswer> repeat;
  std::vector<std::string> offered;
  std::optional<SortTblAnswer> RunSortTbl(const std::vector<std::string>& items) override {
    offered = items;
    return sort;
  }
  std::optional<RepGuyAnswer> RunRepGuy() override { return repeat; }
};

TEST_F(RowCommands, SortDescendingKeepsTheBlankLastRow) {
  Workbook& g = table("GUY GEOMETRY", 8);
  const double azimuths[] = {120, 0, 240, 60};
  for (std::int32_t r = 4; r <= 7; ++r) g.SetNumberRC(r, 2, azimuths[r - 4]);
  ScriptedDialogs dialogs;
  dialogs.sort = SortTblAnswer{{2}, true};
  win.Flags.WasSaved = true;
  SortMenuClick(win, host, dialogs);
  EXPECT_EQ(dialogs.offered, (std::vector<std::string>{"Col1", "Col2", "Col3"}));
  EXPECT_EQ(column1(g), (std::vector<double>{6, 4, 7, 5, 0}));
  EXPECT_EQ(g.TextRC(8, 2), "");
  EXPECT_EQ(win.clsUndo->Count(), 1);
  EXPECT_FALSE(win.Flags.WasSaved);

  dialogs.sort = SortTblAnswer{{}, false};  // OK without keys, and Cancel, change nothing
  SortMenuClick(win, host, dialogs);
  dialogs.sort.reset();
  SortMenuClick(win, host, dialogs);
  EXPECT_EQ(column1(g), (std::vector<double>{6, 4, 7, 5, 0}));
  EXPECT_EQ(win.clsUndo->Count(), 1);
}

TEST_F(RowCommands, RepeatGuyAppendsSteppedCopies) {
  addTableSheet(win.bvGenTbls, "GUY GEOMETRY", 0);
  Workbook& g = win.bkGenTbls;
  g.SetSheet(2);
  g.SetMaxCol(10);
  g.SetMaxRow(5);
  for (std::int32_t c = 1; c <= 10; ++c) g.SetNumberRC(4, c, c == 2 || c == 8 ? 0 : c * 1.5);
  SelectUndoBuffer(win, host, "GUY GEOMETRY");
  g.SetSelection(4, 3, 4, 3);
  ScriptedDialogs dialogs;
  dialogs.repeat = RepGuyAnswer{"3", "120", "120"};
  win.Flags.HadAnalysisRun = true;
  RepGuyMenuClick(win, host, dialogs);
  EXPECT_FALSE(win.Flags.HadAnalysisRun);
  ASSERT_EQ(g.MaxRow(), 7);
  for (std::int32_t r = 5; r <= 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(g.NumberRC(r, 2), 120.0 * (r - 4));
    EXPECT_EQ(g.NumberRC(r, 8), 120.0 * (r - 4));
    EXPECT_EQ(g.NumberRC(r, 9), 13.5);
    EXPECT_EQ(g.TextRC(r, 10), "");  // the comments column is not copied
  }
  EXPECT_EQ(win.clsUndo->Count(), 1);

  dialogs.repeat = RepGuyAnswer{"0", "120", "120"};
  RepGuyMenuClick(win, host, dialogs);
  dialogs.repeat.reset();
  RepGuyMenuClick(win, host, dialogs);
  EXPECT_EQ(g.MaxRow(), 7);
  table("LATTICE MAST MATERIALS");
  RepeatGuyRow(win, host, 2, 10, 10);
  EXPECT_EQ(win.bkGenTbls.MaxRow(), 6);
}

}  // namespace
