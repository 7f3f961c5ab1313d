// The split pane opened, switched and closed over a window with three load cases.
#include "split_view.h"

#include "find_tables.h"
#include "load_case_project.h"

#include <gtest/gtest.h>

namespace {

// Three load cases with the main pane on sheet 2 of the project tables. The rectangles are given
// as left, top, width, height; the expected bar positions below are worked out from these numbers.
struct SplitProject : LoadCaseProject {
  SplitProject() {
    AddLoadCases(3);
    BuildTree();
    // Attaching gives the pane the workbook's own handle, so edits made through either one show in
    // both.
    win.bkGenTbls.Attach(win.bvGenTbls.Handle());
    win.bkGenTbls.SetSheet(2);
    layout.picSplit.Rect = {1710, 600, 85, 6915};
    layout.tclMain.Rect = {1800, 600, 10000, 6000};
  }
  // The main pane on load case n's WIND LOADING.
  void showLoadCase(std::int16_t n) {
    win.tclMain.Tab = 1;
    win.PrjCurLoadC = n;
    // Load cases count from 1 and their workbooks from 0, so case 3 is bvLCTbls[2].
    win.bkLCTbls.Attach(win.bvLCTbls[n - 1].Handle());
    // The table is looked up without its prefix; the sheet's full name is, for instance,
    // LOAD_C3*WIND LOADING.
    win.bkLCTbls.SetSheet(FindTblInWBook(win.bkLCTbls, "WIND LOADING"));
  }
  ProjectWindowLayout layout;
};

}  // namespace

TEST(SplitView, HorizontalOpensOnTheProjectTableInItsFirstShownColumn) {
  SplitProject p;
  Workbook& sheet = p.win.bvGenTbls;
  sheet.SetSheet(2);
  sheet.SetFixedRows(3);
  sheet.SetMaxCol(6);
  sheet.SetColHidden(1, 2, true);
  ASSERT_TRUE(ShowHorSplitWindow(p.win, p.layout));
  EXPECT_TRUE(p.win.tclSplit.Visible && p.layout.tclSplit.Visible && p.layout.picHorSplit.Visible);
  EXPECT_FALSE(p.layout.picVerSplit.Visible);
  // The bar sits at the main pane's top plus half of its height of 6000.
  EXPECT_EQ(p.layout.picHorSplit.Rect.Top, 600 + 3000);
  EXPECT_EQ(p.win.tclSplit.Tab, 0);
  EXPECT_EQ(p.win.bkGenSplit.Sheet(), 2);
  // Row 4 is the first below the three fixed rows, and column 3 the first after the hidden columns
  // 1 and 2.
  EXPECT_EQ(p.win.bkGenSplit.Row(), 4);
  EXPECT_EQ(p.win.bkGenSplit.Col(), 3);
  // Both panes edit one workbook.
  p.win.bkGenSplit.SetTextRC(4, 3, "shared");
  EXPECT_EQ(p.win.bkGenTbls.TextRC(4, 3), "shared");

  // Every column short of the last one hidden: the last.
  ShowNoSpliterWindow(p.win, p.layout);
  sheet.SetColHidden(1, 5, true);
  // The pane had to be closed first: on an open horizontal split this call only moves the bar and
  // would not place the cursor anew.
  ShowHorSplitWindow(p.win, p.layout);
  EXPECT_EQ(p.win.bkGenSplit.Col(), 6);
}

TEST(SplitView, OpensOnTheSameSheetOfTheLoadCaseShown) {
  for (bool vertical : {false, true}) {
    SplitProject p;
    p.showLoadCase(3);
    ASSERT_TRUE(vertical ? ShowVerSplitWindow(p.win, p.layout) : ShowHorSplitWindow(p.win, p.layout));
    EXPECT_EQ(p.win.tclSplit.Tab, 1) << vertical;
    EXPECT_EQ(p.win.bkLCSplit.Handle(), p.win.bvLCTbls[2].Handle()) << vertical;
    EXPECT_EQ(p.win.bkLCSplit.SheetName(p.win.bkLCSplit.Sheet()), "LOAD_C3*WIND LOADING") << vertical;
  }
}

TEST(SplitView, VerticalHalvesTheMainPaneAndLeavesTheCursor) {
  struct Case { bool tree; std::int32_t barLeft; };
  // The bar goes to the main pane's left edge plus half its width of 10000. With the tree shown
  // that edge is 1710 + 85 = 1795, giving 6795; without the tree it is 0, giving 5000.
  for (const Case c : {Case{true, 1710 + 85 + 5000}, Case{false, 5000}}) {
    SplitProject p;
    p.layout.tvTables.Visible = c.tree;
    p.win.bkGenSplit.Attach(p.win.bvGenTbls.Handle());
    p.win.bkGenSplit.SetSheet(2);
    // A row other than the first data row, so that a cursor moved by the vertical split would be
    // noticed.
    p.win.bkGenSplit.SetRow(7);
    ASSERT_TRUE(ShowVerSplitWindow(p.win, p.layout));
    EXPECT_EQ(p.layout.picVerSplit.Rect.Left, c.barLeft) << c.tree;
    EXPECT_EQ(p.layout.tclSplit.Rect.Left, c.barLeft + p.layout.picVerSplit.Rect.Width) << c.tree;
    EXPECT_EQ(p.layout.tclSplit.Rect.Top, 600) << c.tree;
    EXPECT_EQ(p.layout.tclMain.Rect.Width, 5000) << c.tree;
    EXPECT_EQ(p.win.bkGenSplit.Row(), 7) << c.tree;
    EXPECT_FALSE(p.layout.picHorSplit.Visible) << c.tree;
    // Vertical again: nothing changes.
    EXPECT_FALSE(ShowVerSplitWindow(p.win, p.layout)) << c.tree;
    // Halving a second time would have given 2500.
    EXPECT_EQ(p.layout.tclMain.Rect.Width, 5000) << c.tree;
  }
}

TEST(SplitView, SwitchingKeepsTheSplitTableAndNoneAlwaysLaysOut) {
  SplitProject p;
  p.showLoadCase(2);
  ASSERT_TRUE(ShowVerSplitWindow(p.win, p.layout));
  p.win.bkLCSplit.SetSheet(1);  // the user picked another table in the split pane
  p.layout.tclMain.Rect.Height = 4000;
  ASSERT_TRUE(ShowHorSplitWindow(p.win, p.layout));
  // The main pane still shows WIND LOADING, so sheet 1 here means the switch did not set the split
  // pane's table again.
  EXPECT_EQ(p.win.bkLCSplit.Sheet(), 1);
  EXPECT_TRUE(p.layout.picHorSplit.Visible);
  EXPECT_FALSE(p.layout.picVerSplit.Visible);
  EXPECT_EQ(p.layout.picHorSplit.Rect.Top, 600 + 2000);
  // Horizontal again: only the bar goes back to the middle.
  p.layout.picHorSplit.Rect.Top = 4321;
  EXPECT_FALSE(ShowHorSplitWindow(p.win, p.layout));
  EXPECT_EQ(p.layout.picHorSplit.Rect.Top, 600 + 2000);

  p.win.LastClicked = 2;
  ASSERT_TRUE(ShowNoSpliterWindow(p.win, p.layout));
  EXPECT_FALSE(p.win.tclSplit.Visible || p.layout.tclSplit.Visible || p.layout.picHorSplit.Visible);
  EXPECT_EQ(p.win.bkLCSplit.Handle(), p.win.bvLCTbls[1].Handle());  // keeps its workbook
  // No split is open any more, yet the call runs in full: it returns true and puts LastClicked
  // back to 1.
  p.win.LastClicked = 2;
  EXPECT_TRUE(ShowNoSpliterWindow(p.win, p.layout));
  EXPECT_EQ(p.win.LastClicked, 1);
}
