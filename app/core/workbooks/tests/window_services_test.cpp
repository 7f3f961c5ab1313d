/*
 * Checks the window's service functions by their results: flag transfer, comment marks, pane
 * sharing, scrolling, table lookup and the clearing of tables. Tests that need a window build one
 * on a scripted prompter and a fixed catalogue, and read the prompts back where silence matters.
 * The comment tests work on stores that outlive a test, so what they open must be closed again.
 * Many workbook calls act on the current sheet, which makes the order of SetSheet and the reads
 * part of each check.
 */
#include "window_services.h"

#include "fixed_catalogue.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "table_sheet_fixture.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The window is built from the other two members, so it must stay declared last: members are made
// in this order and destroyed in reverse.
struct Window : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
};

TEST_F(Window, TrackFlagsTravelInTheCallersOrder) {
  SetTrackFlags(win, true, false, true, false, false, true, true);
  EXPECT_TRUE(win.Flags.WasSaved);
  EXPECT_FALSE(win.Flags.NotImporWasSaved);
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.DataIsOk);
  EXPECT_FALSE(win.Flags.HadLoadCalc);
  EXPECT_TRUE(win.Flags.LoadCalcIsOk);
  EXPECT_TRUE(win.Flags.HadAnalysisRun);

  // The initializers follow the struct's order, NotImporWasSaved first, while the arguments start
  // with WasSaved. Each value is the opposite of the one set above, so a flag left over from that
  // call would show.
  win.Flags = TrackFlags{.NotImporWasSaved = true, .WasSaved = false, .HadDataCheck = false,
                         .DataIsOk = true, .HadLoadCalc = true, .LoadCalcIsOk = false,
                         .HadAnalysisRun = false};
  bool f[7] = {};
  GetTrackFlags(win, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
  const bool want[7] = {false, true, false, true, true, false, false};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f[k], want[k]) << "argument " << k;
}

// The flat store is process-wide: every test ends without one.
struct Comments : ::testing::Test {
  void TearDown() override {
    // Repeats until DeleteObj reports that it deleted nothing more, so several stores left by one
    // test would go too.
    while (DeleteObj() == 0) {
    }
  }
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
};

// True means that nothing went wrong, not that a mark was written: Black succeeds with no store
// open, where Comment fails.
TEST_F(Comments, AFailedMarkReachesTheWriter) {
  EXPECT_FALSE(CommentLine(WorkbookColor::Comment));  // no loading file open: -1000
  EXPECT_TRUE(CommentLine(WorkbookColor::Black));     // nothing to mark
}

TEST_F(Comments, MarkOnAnOpenFile) {
  const std::string folder = refs.text();
  const std::string path = dir.file("c.plm");
  // ASSERT rather than EXPECT, because the mark below needs an open store with a row in it.
  ASSERT_EQ(createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 0, 1, 1, 1, "I", 0), 0);
  ASSERT_EQ(WriteComment("a row"), 0);
  EXPECT_TRUE(CommentLine(WorkbookColor::Comment));
}

TEST_F(Comments, CableNetworkRowsAreMarkedInTheirOwnFile) {
  EXPECT_FALSE(CommentLine(WorkbookColor::Comment, 2));  // no cable-network file open
  const std::string path = dir.file("n.QRV");
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), dir.text().c_str(), dir.text().c_str(), "I", 0, 0, 0, -1,
                                     "I", 0),
            0);
  ASSERT_EQ(VirududC::WriteNetworkNodes(1, 0, 0, 10, 0, 0, 0), 0);
  EXPECT_TRUE(CommentLine(WorkbookColor::Comment, 2));
  EXPECT_FALSE(CommentLine(WorkbookColor::Comment));  // the loading-file store is not open
  // TearDown calls only the unqualified DeleteObj, so the VirududC store has to be closed here.
  EXPECT_EQ(VirududC::DeleteObj(), 0);
}

// Two panes on sheets of their own workbooks, as the grids show them.
struct Panes : Window {
  Panes() {
    for (Workbook* b : {&win.bvGenTbls, &win.bkGenTbls, &win.bkGenSplit}) {
      b->SetNumSheets(3);
      b->SetSheetName(2, "GUY GEOMETRY");
      b->SetSheetName(3, "TOWER LOCATION");
      b->SetSheet(2);
    }
    win.tclMain.Tab = win.tclSplit.Tab = 0;
    win.tclSplit.Visible = true;
    // Makes the split pane the source: its workbook is the one that both panes share afterwards.
    win.LastClicked = 2;
  }
};

TEST_F(Panes, SameSheetInBothPanesSharesTheLastPanesWorkbook) {
  win.bkGenSplit.SetTextRC(4, 1, "typed in the split pane");
  SynchronizeWork(win);
  EXPECT_EQ(win.bkGenTbls.TextRC(4, 1), "typed in the split pane");
  EXPECT_EQ(win.bvGenTbls.TextRC(4, 1), "typed in the split pane");
  // A write after the call shows that the panes share one workbook; a copy made once would miss
  // it.
  win.bkGenTbls.SetTextRC(5, 1, "and in the main pane");
  EXPECT_EQ(win.bkGenSplit.TextRC(5, 1), "and in the main pane");
}

TEST_F(Panes, OtherSheetsOrAHiddenSplitChangeNothing) {
  win.bkGenSplit.SetTextRC(4, 1, "split");
  win.bkGenTbls.SetSheet(3);
  SynchronizeWork(win);
  // Back to sheet 2 to read the cell that was written there. Both panes now show the same sheet
  // again, so the hidden split is the only thing that keeps the second call from sharing.
  win.bkGenTbls.SetSheet(2);
  EXPECT_EQ(win.bkGenTbls.TextRC(4, 1), "");
  win.tclSplit.Visible = false;
  SynchronizeWork(win);
  EXPECT_EQ(win.bkGenTbls.TextRC(4, 1), "");
}

TEST(MouseWheel, OneRowPerNotchOverAGridOnly) {
  // Twenty rows of 10 fit the height of 200 and row 5 lies far from both ends of the 100 rows, so
  // no limit affects the one-row steps.
  struct Grid : GridRows {
    int top = 5;
    int TopRow() const override { return top; }
    void setTopRow(int row) override { top = row; }
    int HeadingRows() const override { return 1; }
    int LastRow() const override { return 100; }
    double RowHeight(int) const override { return 10; }
    double Height() const override { return 200; }
    int Rows() const override { return 100; }
  } grid;
  MouseWheel(&grid, 0, -120, 0, 0);
  EXPECT_EQ(grid.top, 6);
  MouseWheel(&grid, 0, 120, 0, 0);
  EXPECT_EQ(grid.top, 5);
  MouseWheel(nullptr, 0, 120, 0, 0);  // over another control: nothing
}

// A row below the view gets top = row - v + 2: 13 gives 13 - 10 + 2 = 5 and 40 gives 32. A row
// above the view becomes the top row itself, and a column left of the view becomes the left
// column.
TEST(PutRowOnTop, ScrollsTheCurrentCellIntoView) {
  struct Case {
    std::int32_t row, col, top, left;
    std::int32_t wantTop, wantLeft;
  };
  // Three heading rows and ten rows of 255 twips below them: v = 10, rows top..top + 8 in view.
  const Case cases[] = {
      {12, 5, 4, 1, 4, 1},   // last row in full view: no change
      {13, 5, 4, 1, 5, 1},   // one below: it becomes the last in view
      {40, 5, 4, 1, 32, 1},
      {2, 5, 4, 1, 2, 1},    // above the top row
      {6, 2, 4, 3, 4, 2},    // left of the first column shown
  };
  for (const Case& c : cases) {
    Workbook book;
    book.SetMaxRow(100);
    book.SetMaxCol(20);
    book.SetFixedRows(3);
    book.SetRow(c.row);
    book.SetCol(c.col);
    book.SetTopRow(c.top);
    book.SetLeftCol(c.left);
    PutRowOnTop(book, GridExtent{.Height = 13 * 255 + 100, .DefaultRowHeight = 255});
    EXPECT_EQ(book.TopRow(), c.wantTop) << "row " << c.row;
    EXPECT_EQ(book.LeftCol(), c.wantLeft) << "row " << c.row;
  }
}

TEST(PutRowOnTop, HeadingAndCurrentRowHeightsCount) {
  Workbook book;
  book.SetMaxRow(100);
  book.SetFixedRows(3);
  book.SetRowHeight(1, 500);
  book.SetRowHeight(2, 300);
  book.SetRowHeight(30, 400);
  book.SetRow(30);
  // heading 500 + 2 * 300; (3100 - 1100) \ 400 = 5 rows: row 30 last in view from row 27.
  PutRowOnTop(book, GridExtent{.Height = 3100, .DefaultRowHeight = 255});
  EXPECT_EQ(book.TopRow(), 27);
}

TEST(GetTblDataRow, RowBelowTheHeadingsOrZero) {
  Workbook book;
  book.SetNumSheets(3);
  book.SetSheetName(2, "GUY GEOMETRY");
  book.SetSheetName(3, "LOAD_C1*WIND LOADING");
  book.SetSheet(3);
  book.SetFixedRows(4);
  // Starts away from the table, so that ending on sheet 3 is the work of the call. The row is 10
  // less the 4 heading rows, and the title matches without its load-case prefix; a title that is
  // not found leaves the current sheet alone.
  book.SetSheet(1);
  EXPECT_EQ(GetTblDataRow(book, "WIND LOADING", 10), 6);
  EXPECT_EQ(book.Sheet(), 3);
  book.SetSheet(2);
  EXPECT_EQ(GetTblDataRow(book, "NO SUCH TABLE", 10), 0);
  EXPECT_EQ(book.Sheet(), 2);
}

// A table sheet with a heading text, status 3 and two data rows.
void addTable(Workbook& book, const std::string& name) {
  addTableSheet(book, name, 3);
  book.SetTextRC(1, 1, "HEADING");
  book.SetNumberRC(4, 1, 1.5);
  book.SetNumberRC(5, 1, 2.5);
}

// Heading and status are checked in either case, since emptying a table must keep both. A table
// counts as emptied when no row follows row 4 and the number in (4, 1) is zero, which is why
// addTable writes values other than zero. The call changes the current sheet.
bool hasData(Workbook& book, const std::string& name) {
  const std::int32_t s = book.SheetsNamed(name).front();
  book.SetSheet(s);
  EXPECT_EQ(book.TextRC(1, 1), "HEADING") << name;
  EXPECT_EQ(book.NumberRC(2, 4), 3) << name;
  return book.MaxRow() > 4 || book.NumberRC(4, 1) != 0;
}

TEST_F(Window, CleanUpTblsEmptiesTheTablesTheTowerTypeDoesNotUse) {
  const std::vector<std::string> project = {"GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER", "FACTORED MEMBER RESISTANCES"};
  const std::vector<std::string> loadCase = {"INITIAL DISPLACEMENTS", "SUPPRESS PRINTING - GUYED", "MEMBER FIT",
                                             "WIND LOADING"};
  struct Case {
    std::int16_t towerType;
    std::set<std::string> emptied;
  };
  // WIND LOADING stands in no set, so it must keep its rows for each tower type listed.
  const Case cases[] = {
      {2, {"GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER", "INITIAL DISPLACEMENTS", "SUPPRESS PRINTING - GUYED"}},
      {1, {"FACTORED MEMBER RESISTANCES", "MEMBER FIT"}},
      {0, {"FACTORED MEMBER RESISTANCES", "MEMBER FIT"}},
      {3, {}},
      {4, {}},
  };
  for (const Case& c : cases) {
    // Fresh workbooks for each case, because tables emptied by the case before would hide a wrong
    // result.
    win.bvGenTbls = Workbook();
    win.bvLCTbls.clear();
    win.bvLCTbls.resize(2);
    win.PrjNOfLC = 2;
    win.PrjTowerType = c.towerType;
    for (const auto& t : project) addTable(win.bvGenTbls, t);
    for (std::int32_t lc = 1; lc <= 2; ++lc)
      for (const auto& t : loadCase) addTable(win.bvLCTbls[lc - 1], "LOAD_C" + std::to_string(lc) + "*" + t);
    CleanUpTbls(win);
    for (const auto& t : project)
      EXPECT_EQ(hasData(win.bvGenTbls, t), !c.emptied.contains(t)) << c.towerType << " " << t;
    for (std::int32_t lc = 1; lc <= 2; ++lc)
      for (const auto& t : loadCase)
        EXPECT_EQ(hasData(win.bvLCTbls[lc - 1], "LOAD_C" + std::to_string(lc) + "*" + t), !c.emptied.contains(t))
            << c.towerType << " " << lc << " " << t;
  }
}

// The count of load cases exceeds the workbooks. What comes before the gap must still be emptied,
// and the user must not be prompted.
TEST_F(Window, CleanUpTblsStopsQuietlyAtAMissingLoadCase) {
  win.PrjTowerType = 2;
  win.PrjNOfLC = 2;  // only one workbook
  win.bvLCTbls.resize(1);
  addTable(win.bvGenTbls, "GUY GEOMETRY");
  addTable(win.bvLCTbls[0], "LOAD_C1*INITIAL DISPLACEMENTS");
  CleanUpTbls(win);
  EXPECT_FALSE(hasData(win.bvGenTbls, "GUY GEOMETRY"));
  EXPECT_FALSE(hasData(win.bvLCTbls[0], "LOAD_C1*INITIAL DISPLACEMENTS"));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Window, LoadsTableDefinitionByItsFixedNumber) {
  // Position in the list is the result, not the number: 40 stands at index 1, 9 at 2 and 10 at 3.
  // Index 0 is taken by number 3 because a result of 0 means that the title is no calculated-loads
  // title.
  for (const std::int16_t n : {3, 40, 9, 10}) {
    TblInfo def;
    def.TblNum = n;
    win.TblInfoList.push_back(def);
  }
  struct Case {
    const char* title;
    std::int16_t want;
  };
  const Case cases[] = {
      {"SPECIAL  FACTORS", 1},
      {"SPECIAL FACTORS", 0},  // one blank: not a calculated-loads title
      {"PANEL LOADING", 2},
      {"TORVALE LOADING DISTRIBUTED", 3},
      {"LOADS DUE TO SHROUDS", -1},  // number 64 is in no definition
      {"GUY GEOMETRY", 0},
  };
  for (const Case& c : cases) {
    // 99 is no expected result, so a call that left the index unset would fail.
    std::int16_t index = 99;
    GetLoadsTblDefIndex(win, c.title, index);
    EXPECT_EQ(index, c.want) << c.title;
  }
}

}  // namespace
