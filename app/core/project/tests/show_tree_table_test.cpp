// Showing a table from the tree: grid, workbook, tab, sheet and first cell; the undo buffer of the
// node clicked; companion sheets in the split view and when it closes; side panels; status icons;
// help after a left press; the supporting-building dialog; errors shown, not raised.
#include "load_case_project.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TreeNode& loadCaseTable(const frmPelmora& win, int n, std::string_view title) {
  TreeNode* lc = LoadCaseHeading(win.tvTables)->Child();
  for (int k = 1; k < n; ++k) lc = lc->Next();
  for (TreeNode* t = lc->Child(); t; t = t->Next())
    if (t->Text == title) return *t;
  throw std::runtime_error("no such table node");
}

// Project-wide sheets and a branch of nodes (Tag 0) under a new top-level heading.
void addProjectTables(LoadCaseProject& p, const char* heading, const Lines& titles, const Lines& sheets = {}) {
  for (const std::string& s : sheets.empty() ? titles : sheets) {
    p.win.bvGenTbls.SetNumSheets(p.win.bvGenTbls.NumSheets() + 1);
    p.win.bvGenTbls.SetSheetName(p.win.bvGenTbls.NumSheets(), s);
  }
  TreeNode& top = p.win.tvTables.Add(heading, heading, "grey");
  top.SetTag(0);
  for (const std::string& t : titles) p.win.tvTables.Add(&top, tvwChild, {}, t, "grey").SetTag(0);
}

// The window's selected undo buffer is the one of the key.
bool bufferSelected(frmPelmora& win, std::string_view key) {
  return win.clsUndo && win.UndoBuffers.Exists(key) && win.clsUndo == win.UndoBuffers.item(key);
}

struct ClickProject : LoadCaseProject {
  explicit ClickProject(std::string standard = "G", std::int16_t towerType = 1) : LoadCaseProject(0, "G", towerType) {
    AddLoadCases(2);
    BuildTree();
    win.prjStandard = std::move(standard);
    win.LastTreeButton = 1;
  }
  std::string mainSheet() const { return win.bkLCTbls.SheetName(win.bkLCTbls.Sheet()); }
};

TEST(tvTables_NodeClick, LoadCaseTableInTheMainPane) {
  ClickProject p;
  TreeNode& node = loadCaseTable(p.win, 2, "EXTRA LOADINGS");
  p.win.LastNodeIndex = 2;
  p.win.tvTables_NodeClick(node);

  EXPECT_EQ(p.win.tvTables.SelectedItem(), &node);
  EXPECT_EQ(p.win.tclMain.Tab, 1);
  EXPECT_EQ(p.win.PrjCurLoadC, 2);
  EXPECT_EQ(p.win.bkLCTbls.Handle(), p.win.bvLCTbls[1].Handle());
  EXPECT_EQ(p.mainSheet(), "LOAD_C2*EXTRA LOADINGS");
  EXPECT_EQ(p.win.bkLCTbls.Row(), p.win.bkLCTbls.FixedRows() + 1);
  EXPECT_EQ(p.win.bkLCTbls.Col(), 1);
  EXPECT_EQ(p.win.LastNodeIndex, node.Index());
  EXPECT_TRUE(bufferSelected(p.win, "LOAD_C2*EXTRA LOADINGS"));
  // The tree's own calls in order; the menu items that the undo status and the grid popup set
  // come between them.
  Lines calls;
  for (const std::string& l : p.host.log)
    if (l.rfind("enable ", 0) != 0 && l.rfind("visible ", 0) != 0) calls.push_back(l);
  EXPECT_TRUE(p.host.logged("enable mnuEditUnDo off"));
  EXPECT_TRUE(p.host.logged("enable mnuGridSort off"));  // the popup for an empty table
  EXPECT_EQ(calls,
            (Lines{"ShowCellPosition bkLCTbls",
                   "ShowCellValidationText bkLCTbls", "SetFocus bkLCTbls", "unload dlgPanelTypes",
                   "unload dlgPlanBracingTypes", "unload dlgMaterialTypes", "unload dlgAntTypes",
                   "unload dlgSupportBuilding", "unload frmFooter", "CheckTbl 2 EXTRA LOADINGS", "SetUpNodeFlag 2",
                   "EnableMenus", "hide cmbExpValue", "hide picExpFactor", "hide cmbExpType",
                   "hide picExpFactor", "hide cmbOMtable", "hide frmFWMeasure", "hide cmdApply",
                   "help 2100", "unload dlgSupportBuilding"}));
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(tvTables_NodeClick, HeadingShowsItsFirstTableUnderThatTablesUndoKey) {
  struct Case {
    const char* heading;
    const char* undoKey;  // the table's shown, not the heading's
    std::int16_t tab;
    const char* sheet;  // shown by the grid of the tab
  };
  const Case cases[] = {
      {"TOWER STRUCTURE", "HILL INFORMATION", 0, "HILL INFORMATION"},
      {"LOADING CONDITIONS", "LOAD_C1*WIND LOADING", 1, "LOAD_C1*WIND LOADING"},
      {"2-\"B\"", "LOAD_C2*WIND LOADING", 1, "LOAD_C2*WIND LOADING"},
  };
  for (const Case& c : cases) {
    ClickProject p("C");  // no companion sheet under C
    p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, c.heading));
    EXPECT_TRUE(bufferSelected(p.win, c.undoKey)) << c.heading;
    EXPECT_EQ(p.win.UndoBuffers.Count(), 1);
    EXPECT_EQ(p.win.tclMain.Tab, c.tab) << c.heading;
    const Workbook& grid = c.tab == 0 ? p.win.bkGenTbls : p.win.bkLCTbls;
    EXPECT_EQ(grid.SheetName(grid.Sheet()), c.sheet) << c.heading;
    EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, c.heading);
  }
}

TEST(tvTables_NodeClick, CompanionSheetsOpenTheSplitView) {
  ClickProject p;
  addProjectTables(p, "BOLTS", {"BOLT GROUPS"}, {"BOLT LINES", "BOLT GROUPS"});
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "BOLTS"));
  EXPECT_TRUE(p.host.logged("ShowHorSplitWindow BOLT LINES"));
  EXPECT_TRUE(p.win.AutoSplitShown);
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "BOLT GROUPS");

  // The next click closes the split that was opened for it.
  p.host.log.clear();
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "HILL INFORMATION"));
  EXPECT_TRUE(p.host.logged("ShowNoSpliterWindow"));
  EXPECT_FALSE(p.win.AutoSplitShown);
  EXPECT_FALSE(p.win.tclSplit.Visible);

  // "BOLT GROUPS" clicked itself shows alone.
  p.host.log.clear();
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "BOLT GROUPS"));
  EXPECT_FALSE(p.host.logged("ShowHorSplitWindow BOLT LINES"));
  EXPECT_FALSE(p.win.AutoSplitShown);
}

TEST(tvTables_NodeClick, WindLoadingSplitsByStandard) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    bool split;
  };
  const Case cases[] = {{"G", 1, true},  {"H", 1, true}, {"C12", 1, true}, {"C18", 1, true}, {"A1170", 1, true},
                        {"I", 1, true},  {"U", 3, true}, {"U", 1, false},  {"U", 4, false},  {"C", 1, false},
                        {"A", 1, false}};
  for (const Case& c : cases) {
    ClickProject p(c.standard);
    p.win.PrjTowerType = c.towerType;
    // Clicking the load factors shows them through their wind table.
    TreeNode& factors = loadCaseTable(p.win, 1, "LOAD FACTORS");
    p.win.tvTables_NodeClick(factors);
    // The buffer is that of the wind table on screen; the load factors get none of their own.
    EXPECT_TRUE(bufferSelected(p.win, "LOAD_C1*WIND LOADING"));
    EXPECT_FALSE(p.win.UndoBuffers.Exists("LOAD_C1*LOAD FACTORS"));
    EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "WIND LOADING");
    EXPECT_EQ(p.win.LastNodeIndex, factors.Index() - 1);
    EXPECT_EQ(p.mainSheet(), "LOAD_C1*WIND LOADING") << c.standard;
    EXPECT_EQ(p.host.logged("ShowHorSplitWindow LOAD_C1*LOAD FACTORS"), c.split) << c.standard << c.towerType;
    EXPECT_EQ(p.host.logged("ShowGustFactorPanel bkLCTbls"), c.split) << c.standard;
    EXPECT_EQ(p.win.AutoSplitShown, c.split);
  }
}

TEST(tvTables_NodeClick, UsersSplitStaysAndTakesTheTable) {
  ClickProject p;
  // The split view the user opened shows the main pane's workbooks.
  p.win.tclSplit.Visible = true;
  p.win.bkGenSplit.Attach(p.win.bvGenTbls.Handle());
  p.win.bkLCSplit.Attach(p.win.bvLCTbls[0].Handle());
  p.win.LastClicked = 2;
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "GUY GEOMETRY"));
  EXPECT_FALSE(p.host.logged("ShowNoSpliterWindow"));
  EXPECT_TRUE(p.win.tclSplit.Visible);
  EXPECT_EQ(p.win.tclSplit.Tab, 0);
  EXPECT_EQ(p.win.bkGenSplit.Handle(), p.win.bvGenTbls.Handle());
  EXPECT_EQ(p.win.bkGenSplit.SheetName(p.win.bkGenSplit.Sheet()), "GUY GEOMETRY");

  // A wind table still puts its load factors into the main grid.
  p.win.tvTables_NodeClick(loadCaseTable(p.win, 2, "WIND LOADING"));
  EXPECT_EQ(p.win.bkLCSplit.SheetName(p.win.bkLCSplit.Sheet()), "LOAD_C2*WIND LOADING");
  EXPECT_EQ(p.win.tclSplit.Tab, 1);
  EXPECT_EQ(p.win.tclMain.Tab, 0);
}

TEST(tvTables_NodeClick, SidePanelsByTitle) {
  struct Case {
    const char* title;
    Lines shown;  // the panel calls made, in order
  };
  const Case cases[] = {
      {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", {"cmbExpValue_Show", "cmbExpType_Show"}},
      {"EXPOSURE FACTORS WIND (Qh FORMULA)", {"cmbExpType_Show"}},
      {"DISCRETE APPURTENANCES OFFSET", {"cmbOMFormat_Show"}},
      {"LATTICE PANEL GEOMETRY", {"ShowFaceWidthPanel"}},
      {"FACTORED MEMBER RESISTANCES CALCULATED", {"cmdApply_Show", "show cmdApply"}},
      {"HILL INFORMATION", {}},
  };
  for (const Case& c : cases) {
    ClickProject p;
    addProjectTables(p, "SIDE", {c.title});
    p.host.log.clear();
    p.win.tvTables_NodeClick(*p.win.tvTables.Last());
    Lines shown;
    for (const std::string& l : p.host.log)
      if (l.find("_Show") != std::string::npos || l.find("Panel") != std::string::npos) shown.push_back(l.substr(0, l.find(' ')));
      else if (l.rfind("show ", 0) == 0) shown.push_back(l);
    EXPECT_EQ(shown, c.shown) << c.title;
  }
}

TEST(tvTables_NodeClick, ParentTablesShowTheirOwnTable) {
  ClickProject p;
  addProjectTables(p, "RESISTANCES", {"FACTORED MEMBER RESISTANCES"},
                   {"FACTORED MEMBER RESISTANCES", "FACTORED MEMBER RESISTANCES CALCULATED"});
  TreeNode& parent = *p.win.tvTables.Last();
  p.win.tvTables.Add(&parent, tvwChild, {}, "FACTORED MEMBER RESISTANCES CALCULATED").SetTag(0);
  p.win.tvTables_NodeClick(parent);
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "FACTORED MEMBER RESISTANCES");
  EXPECT_EQ(p.win.LastNodeIndex, parent.Index());
  // Its heading descends through it to the child.
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "RESISTANCES"));
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "FACTORED MEMBER RESISTANCES CALCULATED");
}

TEST(tvTables_NodeClick, TwoPartTableStartsRightOfItsHiddenColumns) {
  ClickProject p;
  const char* part2 = "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)";
  const char* part1 = "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)";
  addProjectTables(p, "[5_8] TENSION DUE TO TEMPERATURE CHANGE", {part1, part2});
  TblInfo first = OneColumnTable(part1), second = OneColumnTable(part2);
  second.FirstHiddenCol = 1;
  second.LastHiddenCol = 3;
  p.win.TblInfoList = {first, second};
  p.host.twoPartTables = {part1, part2};
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "[5_8] TENSION DUE TO TEMPERATURE CHANGE"));
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), part1);
  EXPECT_EQ(p.win.bkGenTbls.Col(), 1);
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, part2));
  EXPECT_EQ(p.win.bkGenTbls.Col(), 4);
}

TEST(tvTables_NodeClick, StatusIconsOfTheNodeLeft) {
  ClickProject p("A");
  p.win.LastNodeIndex = 2;
  TreeNode& wind = loadCaseTable(p.win, 1, "WIND LOADING");
  p.win.tvTables_NodeClick(wind);
  EXPECT_TRUE(p.host.logged("SetUpNodeFlag 2"));
  EXPECT_TRUE(p.host.logged("SetUpFlagsForWindLoad"));
  p.host.log.clear();
  p.win.tvTables_NodeClick(loadCaseTable(p.win, 1, "EXTRA LOADINGS"));
  EXPECT_TRUE(p.host.logged("SetUpNodeFlag " + std::to_string(wind.Index())));
  EXPECT_TRUE(p.host.logged("SetUpNodeFlag " + std::to_string(wind.Index() + 1)));
  EXPECT_FALSE(p.host.logged("SetUpFlagsForWindLoad"));
}

TEST(tvTables_NodeClick, HelpFollowsTheTableWhateverShowedIt) {
  // A press of any button, or none (a table shown by code), shows the table's help; a table with
  // no help part shows the welcome page.
  for (std::int16_t button : {0, 1, 2, 4}) {
    ClickProject p;
    p.win.LastTreeButton = 0;
    if (button != 0) p.win.tvTables_MouseDown(button);
    p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "HILL INFORMATION"));
    EXPECT_TRUE(p.host.logged("help 300")) << button;
    addProjectTables(p, "SITE", {"SUPPORTING BUILDING DATA"});
    p.host.log.clear();
    p.win.tvTables_NodeClick(*p.win.tvTables.Last());
    EXPECT_TRUE(p.host.logged("help 1")) << button;
  }
}

TEST(tvTables_NodeClick, SupportingBuildingDialog) {
  ClickProject p;
  addProjectTables(p, "SITE", {"SUPPORTING BUILDING DATA"});
  p.win.tvTables_NodeClick(*p.win.tvTables.Last());
  EXPECT_EQ(p.host.log.back(), "ShowSupportBuilding 2060 300");  // the bar's right edge and top
  p.win.tvTables_NodeClick(*NodeWithText(p.win.tvTables, "GUY GEOMETRY"));
  EXPECT_EQ(p.host.log.back(), "unload dlgSupportBuilding");
}

TEST(tvTables_NodeClick, MeasuredGuyTensionsTitle) {
  struct Case {
    const char* title;
    std::int16_t balance;
    const char* want;
  };
  const Case cases[] = {
      {"MEASURED GUY TENSIONS", 1, "MEASURED GUY TENSIONS (BALANCED)"},
      {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 1, "MEASURED GUY TENSIONS (BALANCED) - AVERAGE BY GUY LEVEL"},
      {"MEASURED GUY TENSIONS", 0, "MEASURED GUY TENSIONS"},
  };
  for (const Case& c : cases) {
    ClickProject p;
    p.win.PrjType = 1;
    p.win.chkBlnseTensn.Value = c.balance;
    addProjectTables(p, "OUTPUT", {c.title});
    p.win.tvTables_NodeClick(*p.win.tvTables.Last());
    EXPECT_EQ(p.win.bkGenTbls.TextRC(1, 1), c.want);
  }
}

TEST(tvTables_NodeClick, NodesWithoutATableAndErrors) {
  ClickProject p;
  // The default-loading group's tables have no sheet: nothing is shown or checked.
  const WorkbookHandle before = p.win.bkLCTbls.Handle();
  TreeNode* defaults = p.win.tvTables.Find("DEFAULT LOADING PARAMETERS")->Child();
  p.win.tvTables_NodeClick(*defaults);
  EXPECT_EQ(p.win.bkLCTbls.Handle(), before);
  EXPECT_FALSE(p.host.logged("CheckTbl 0 " + defaults->Text));
  EXPECT_TRUE(p.prompter.prompts().empty());

  // A node of a load case the project does not hold: the standard message, nothing raised.
  TreeNode& stray = p.win.tvTables.Add("STRAY", "STRAY");
  stray.SetTag(7);
  EXPECT_NO_THROW(p.win.tvTables_NodeClick(stray));
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_NE(p.prompter.prompts()[0].text.find("tvTables_NodeClick"), std::string::npos);
}

TEST(TowerStructNodeCollapse, ShowsTheFirstStructureTable) {
  ClickProject p;
  p.win.TowerStructNodeCollapse();
  EXPECT_TRUE(NodeWithText(p.win.tvTables, "TOWER STRUCTURE")->Expanded);
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "HILL INFORMATION");
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "HILL INFORMATION");

  // A first node without the heading down its first children: nothing.
  LoadCaseProject other;
  TreeNode& top = other.win.tvTables.Add("A", "A");
  other.win.tvTables.Add(&top, tvwChild, {}, "B");
  other.win.tvTables.Add("TOWER STRUCTURE", "TOWER STRUCTURE");
  other.win.TowerStructNodeCollapse();
  EXPECT_EQ(other.win.tvTables.SelectedItem(), nullptr);
  EXPECT_TRUE(other.host.log.empty());
}

}  // namespace
