#include "table_flags.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "find_tables.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Tree : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};

  TreeNode& add(TreeNode* parent, const std::string& key, const std::string& text, const std::string& tag) {
    TreeNode& n = parent ? win.tvTables.Add(parent, tvwChild, key, text) : win.tvTables.Add(key, text);
    n.Tag = tag;
    return n;
  }

  // 1 INPUT TABLES (group)
  //   2 GUY GEOMETRY (table, tag 0) with 3 GUY SUB (tag 0)
  //   4 TOWER LOCATION (tag 0)
  // 5 LOAD CASES (tag -1)
  //   6 1-"A" (tag 1): 7 WIND LOADING, 8 EXTRA LOADINGS (tag 1)
  //   9 2-"B" (tag 2): 10 WIND LOADING (tag 2 @150: a per-elevation sheet)
  void build(double guy, double sub, double location, double wind1, double extra1, double wind2) {
    win.bvLCTbls.resize(2);
    addTableSheet(win.bvGenTbls, "GUY GEOMETRY", guy);
    addTableSheet(win.bvGenTbls, "GUY SUB", sub);
    addTableSheet(win.bvGenTbls, "TOWER LOCATION", location);
    addTableSheet(win.bvLCTbls[0], "LOAD_C1*WIND LOADING", wind1);
    addTableSheet(win.bvLCTbls[0], "LOAD_C1*EXTRA LOADINGS", extra1);
    addTableSheet(win.bvLCTbls[1], "LOAD_C2*WIND LOADING", -1);  // the plain sheet is not the one
    addTableSheet(win.bvLCTbls[1], "LOAD_C2*WIND LOADING @150", wind2);
    TreeNode& input = add(nullptr, "INPUT TABLES", "INPUT TABLES", "");
    TreeNode& guyNode = add(&input, "t2", "GUY GEOMETRY", "0");
    add(&guyNode, "t3", "GUY SUB", "0");
    add(&input, "t4", "TOWER LOCATION", "0");
    TreeNode& cases = add(nullptr, "LOAD CASES", "LOAD CASES", "-1");
    TreeNode& lc1 = add(&cases, "lc1", "1-\"A\"", "1");
    add(&lc1, "t7", "WIND LOADING", "1");
    add(&lc1, "t8", "EXTRA LOADINGS", "1");
    TreeNode& lc2 = add(&cases, "lc2", "2-\"B\"", "2");
    add(&lc2, "t10", "WIND LOADING", "2 @150");
  }
  const std::string& image(std::int32_t k) { return win.tvTables.Item(k).Image; }
};

TEST_F(Tree, StatusCellGivesTheIcon) {
  struct Case {
    double status;
    const char* want;
  };
  const Case cases[] = {{-1, "grey"}, {0, "green"}, {3, "red"}, {-0.4, "green"},
                        {0.5, "green"}, {-0.5, "green"}, {1.5, "red"}, {-2, "grey"}};
  TreeNode& node = win.tvTables.Add("k", "T");
  for (const Case& c : cases) {
    Workbook book;
    addTableSheet(book, "T", c.status);
    book.SetSheet(1);
    SetUpTblFlag(win, book, 2, node);
    EXPECT_EQ(node.Image, c.want) << c.status;
    EXPECT_EQ(book.Sheet(), 2);
  }
  node.Image = "red";
  Workbook book;
  SetUpTblFlag(win, book, 1, node);  // the blank sheet names no table
  EXPECT_EQ(node.Image, "red");
  EXPECT_TRUE(prompter.prompts().empty());
  SetUpTblFlag(win, book, 7, node);  // no such sheet: its description is shown
  EXPECT_EQ(node.Image, "red");
  ASSERT_EQ(prompter.prompts().size(), 1u);
}

TEST_F(Tree, ParentCombinesItsChildren) {
  struct Case {
    std::vector<std::string> children;
    const char* want;
  };
  const Case cases[] = {{{"red", "green", "grey"}, "red"},
                        {{"grey", "green"}, "green"},
                        {{"grey"}, "grey"},
                        {{"grey", "grey", "red"}, "red"}};
  for (const Case& c : cases) {
    win.tvTables.Clear();
    TreeNode& group = win.tvTables.Add("G", "G");
    group.Image = "green";
    for (std::size_t k = 0; k < c.children.size(); ++k)
      win.tvTables.Add(&group, tvwChild, "c" + std::to_string(k), "c").Image = c.children[k];
    UpdateParentFlag(win, 1);
    EXPECT_EQ(group.Image, c.want);
    group.Image = "green";
    std::int32_t next = -1;
    SetUpParentFlag(win, 1, next);
    EXPECT_EQ(group.Image, c.want);
    EXPECT_EQ(next, 1 + static_cast<std::int32_t>(c.children.size()));
  }
  std::int32_t next = -1;
  SetUpParentFlag(win, 2, next);  // a leaf
  EXPECT_EQ(next, 0);
  SetUpParentFlag(win, 99, next);
  EXPECT_EQ(next, 0);
  UpdateParentFlag(win, 0);  // outside the tree: nothing
}

TEST_F(Tree, AllFlagsFromTheStatusCells) {
  build(0, 0, -1, 3, 0, 0);
  SetUpAllFlags(win);
  const std::vector<std::string> want = {"green", "green", "green", "grey", "red",
                                         "red",   "red",   "green", "green", "green"};
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) EXPECT_EQ(image(k), want[k - 1]) << "node " << k;
}

TEST_F(Tree, TableWithSubTablesShowsItsOwnStateUnlessASubTableIsInError) {
  struct Case {
    double own, sub;
    const char* want;
  };
  const Case cases[] = {{3, 0, "red"}, {0, 3, "red"}, {-1, 0, "grey"}, {0, -1, "green"}, {0, 0, "green"}};
  for (const Case& c : cases) {
    win.tvTables.Clear();
    win.bvGenTbls = Workbook();
    win.bvLCTbls.clear();
    build(c.own, c.sub, 0, 0, 0, 0);
    SetUpAllFlags(win);
    EXPECT_EQ(image(2), c.want) << c.own << " " << c.sub;
    win.tvTables.Item(2).Image = "red";
    UpdateParentFlag(win, 2);
    EXPECT_EQ(image(2), c.want) << c.own << " " << c.sub;
  }
}

TEST_F(Tree, RefreshBranchRecombinesTheAncestors) {
  build(0, 0, 0, 0, 0, 0);
  SetUpAllFlags(win);
  ASSERT_EQ(image(5), "green");
  win.tvTables.Item(10).Image = "red";
  RefreshBranch(win, &win.tvTables.Item(10));
  EXPECT_EQ(image(9), "red");
  EXPECT_EQ(image(5), "red");
  EXPECT_EQ(image(6), "green");
  RefreshBranch(win, nullptr);
}

TEST_F(Tree, NodeOfATableInALoadCase) {
  build(0, 0, 0, 0, 0, 0);
  TreeNode& last = add(&win.tvTables.Item(9), "t11", "Extra Loadings", "2");
  EXPECT_EQ(GetNodeIDByTbl(win, "EXTRA LOADINGS", 2), last.Index());
  EXPECT_EQ(GetNodeIDByTbl(win, "extra loadings", 1), 8);
  EXPECT_EQ(GetNodeIDByTbl(win, "TOWER LOCATION", 0), 4);
  EXPECT_EQ(GetNodeIDByTbl(win, "TOWER LOCATION", 1), 0);
  EXPECT_EQ(GetNodeIDByTbl(win, "WIND LOADING", 2), 0);  // its tag carries an elevation
}

// A host whose table check finds the given status and leaves the table's sheet active.
struct CheckingHost : ScriptedTableHost {
  CheckingHost(frmPelmora& w, Workbook*& grid) : ScriptedTableHost(grid), win(w) {}
  void CheckTbl(std::int16_t lc, std::string_view title) override {
    ScriptedTableHost::CheckTbl(lc, title);
    Workbook& book = lc != 0 ? win.bvLCTbls.at(static_cast<std::size_t>(lc - 1)) : win.bvGenTbls;
    book.SetSheet(FindTblInWBook(book, title));
    book.SetNumberRC(2, book.MaxCol(), status);
  }
  frmPelmora& win;
  double status = 0;
};

TEST_F(Tree, NodeFlagChecksTheTableAgainAndRedrawsItsBranch) {
  build(0, 0, 0, 0, 0, 0);
  SetUpAllFlags(win);
  Workbook* grid = &win.bvGenTbls;
  CheckingHost host(win, grid);
  host.status = 2;
  SetUpNodeFlag(win, host, 8);  // EXTRA LOADINGS of load case 1
  EXPECT_EQ(host.checked, std::vector<std::string>{"1:EXTRA LOADINGS"});
  EXPECT_EQ(image(8), "red");
  EXPECT_EQ(image(6), "red");
  EXPECT_EQ(image(5), "red");
  EXPECT_EQ(image(1), "green");  // another branch
  // A node with children, or outside the tree, is not checked.
  SetUpNodeFlag(win, host, 6);
  SetUpNodeFlag(win, host, 0);
  SetUpNodeFlag(win, host, 11);
  EXPECT_EQ(host.checked.size(), 1u);
  // A per-elevation node checks its own sheet.
  host.status = -1;
  SetUpNodeFlag(win, host, 10);
  EXPECT_EQ(host.checked.back(), "2:WIND LOADING @150");
  EXPECT_EQ(image(10), "grey");
}

TEST_F(Tree, LoadCaseAndLevelFlagsCheckTheirNodes) {
  build(0, 0, 0, 0, 0, 0);
  Workbook* grid = &win.bvGenTbls;
  CheckingHost host(win, grid);
  SetUpFlagsForWindLoad(win, host);
  // The project-wide tables are left; a per-elevation tag names no node by table and load case.
  EXPECT_EQ(host.checked, (std::vector<std::string>{"1:WIND LOADING", "1:EXTRA LOADINGS"}));
  host.checked.clear();
  SetUpLevelFlags(win, host, 8);  // no children: nothing
  EXPECT_TRUE(host.checked.empty());
  SetUpLevelFlags(win, host, 6);
  EXPECT_EQ(host.checked, (std::vector<std::string>{"1:WIND LOADING", "1:EXTRA LOADINGS", "2:WIND LOADING @150"}));
}

TEST(LoadHelpForTable, HelpNumberOfATitle) {
  struct Case {
    const char* title;
    std::int16_t offset;
    std::int16_t want;
  };
  const Case cases[] = {
      {"EXTRA LOADINGS", 3, 2103},
      {"DESCRIPTION OF OUTRIGGER", 0, 100},
      {"DISCRETE APPURTENANCES", 0, 1000},
      {"MICROWAVE PARABOLIC ANTENNAS", 0, 1200},
      {"EXPOSURE FACTORS", 1, 2201},
      {"EXPOSURE FACTORS (Kz, Kiz)", 0, 2400},
      {"INITIAL DISPLACEMENTS", 0, 4900},
      {"SPECIAL  FACTORS", 2, 5002},
      {"LOAD FACTORS", 0, 10400},
      {"SPECIAL FACTORS", 0, -100},
      {"extra loadings", 0, -100},
      {"", 0, -100},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadHelpForTable(c.title, c.offset, "U"), c.want) << c.title;
}

}  // namespace
