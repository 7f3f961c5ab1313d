// The table tree's check marks both ways with their colours, the load-case test of "Delete
// Selected", nodes of one name, the tooltip and the right-button menus.
#include "load_case_project.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr auto kHighlight = static_cast<std::int32_t>(0x8000000Du);

// Counts load cases from 1: n = 1 is the heading's first child, n = 2 the sibling after it. The
// heading must exist and have at least n children, since no pointer is tested on the way.
TreeNode& loadCaseNode(const frmPelmora& win, int n) {
  TreeNode* node = LoadCaseHeading(win.tvTables)->Child();
  for (int k = 1; k < n; ++k) node = node->Next();
  return *node;
}

// Looks one level down only, so a tree of three levels needs a call per branch. A node without
// children passes for either state.
bool allChildren(const TreeNode& node, bool state) {
  for (const TreeNode* c = node.Child(); c; c = c->Next())
    if (c->Checked != state) return false;
  return true;
}

TEST(CheckNodes, TickingALoadCaseTicksItsTablesAndClearingClearsThem) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  p.BuildTree();
  TreeNode& lc = loadCaseNode(p.win, 1);
  lc.Checked = true;
  p.win.tvTables_NodeCheck(lc);
  EXPECT_TRUE(allChildren(lc, true));
  EXPECT_EQ(lc.BackColor, kHighlight);
  // A ticked table keeps the white background because only a node with children is highlighted.
  EXPECT_EQ(lc.Child()->BackColor, kWhite);
  EXPECT_FALSE(LoadCaseHeading(p.win.tvTables)->Checked);  // load case 2 is not ticked
  EXPECT_TRUE(p.win.isLCchecked());

  lc.Checked = false;
  p.win.tvTables_NodeCheck(lc);
  EXPECT_TRUE(allChildren(lc, false));
  EXPECT_EQ(lc.BackColor, kWhite);
  EXPECT_FALSE(p.win.isLCchecked());
}

TEST(CheckNodes, ParentsFollowTheirChildren) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  p.BuildTree();
  TreeNode& heading = *LoadCaseHeading(p.win.tvTables);
  // Ticking the heading ticks every load case and every table.
  heading.Checked = true;
  p.win.tvTables_NodeCheck(heading);
  EXPECT_TRUE(allChildren(heading, true));
  // The tables of load case 2 are two levels below the heading, so this holds only if the marks
  // went down through the load case.
  EXPECT_TRUE(allChildren(loadCaseNode(p.win, 2), true));
  EXPECT_EQ(loadCaseNode(p.win, 2).BackColor, kHighlight);

  // Clearing one table clears its load case and the heading.
  TreeNode& table = *loadCaseNode(p.win, 2).Child()->Next();
  table.Checked = false;
  // The table has no children, so only the way up matters: load case 2 loses its mark, then the
  // heading, while load case 1 is no ancestor and keeps its own.
  p.win.tvTables_NodeCheck(table);
  EXPECT_FALSE(loadCaseNode(p.win, 2).Checked);
  EXPECT_FALSE(heading.Checked);
  EXPECT_TRUE(loadCaseNode(p.win, 1).Checked);

  // Ticking it again completes load case 2 and, with it, the heading.
  table.Checked = true;
  p.win.tvTables_NodeCheck(table);
  EXPECT_TRUE(loadCaseNode(p.win, 2).Checked);
  EXPECT_TRUE(heading.Checked);
}

TEST(isLCchecked, OnlyALoadCasesOwnNodeCounts) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  p.BuildTree();
  // Set directly, without tvTables_NodeCheck, so the tables' marks do not climb to their load
  // cases.
  loadCaseNode(p.win, 1).Child()->Checked = true;
  loadCaseNode(p.win, 2).Child()->Checked = true;
  EXPECT_FALSE(p.win.isLCchecked());
  loadCaseNode(p.win, 2).Checked = true;
  EXPECT_TRUE(p.win.isLCchecked());

  LoadCaseProject inspection(1);  // no load-case heading
  inspection.win.tvTables.Add("SITE", "SITE").Checked = true;
  EXPECT_FALSE(inspection.win.isLCchecked());
}

TEST(CheckNodesSameName, EveryNodeOfTheTextWithItsAncestors) {
  LoadCaseProject p;
  p.AddLoadCases(1);
  TableTree tree;
  TreeNode& a = tree.Add("A", "A");
  TreeNode& b = tree.Add("B", "B");
  tree.Add(&a, tvwChild, {}, "WIND");
  tree.Add(&b, tvwChild, {}, "WIND");
  tree.Add(&b, tvwChild, {}, "ICE");
  p.win.CheckNodesSameName(tree, "WIND", true);
  EXPECT_TRUE(a.Child()->Checked);
  EXPECT_TRUE(b.Child()->Checked);
  EXPECT_TRUE(a.Checked);   // its only child
  EXPECT_FALSE(b.Checked);  // "ICE" is not ticked
  // "wind" matches no node, so nothing is cleared and A keeps the mark from the call before.
  p.win.CheckNodesSameName(tree, "wind", false);  // exact text only
  EXPECT_TRUE(a.Checked);
}

TEST(TreeMouse, TooltipShowsTheTitleOfALoadCasesOwnNode) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  p.BuildTree();
  p.win.tvTables_MouseMove(&loadCaseNode(p.win, 2));
  EXPECT_EQ(p.win.tvTables.ToolTipText, "title 2");
  p.win.tvTables_MouseMove(nullptr);  // empty space leaves it
  EXPECT_EQ(p.win.tvTables.ToolTipText, "title 2");
  // A table has a positive number in its tag too, but no children, so the title is cleared rather
  // than kept.
  p.win.tvTables_MouseMove(loadCaseNode(p.win, 2).Child());
  EXPECT_EQ(p.win.tvTables.ToolTipText, "");
  p.win.tvTables_MouseMove(&loadCaseNode(p.win, 1));
  p.win.tvTables_MouseMove(LoadCaseHeading(p.win.tvTables));
  EXPECT_EQ(p.win.tvTables.ToolTipText, "");

  p.win.tvTables_MouseDown(4);
  EXPECT_EQ(p.win.LastTreeButton, 4);
}

TEST(TreeMouse, RightButtonMenus) {
  struct Case {
    std::int16_t edition;
    const char* selected;  // a node's text, or "lc2 table" for a table of load case 2
    bool tickLoadCase;
    std::int16_t button;
    Lines want;
  };
  const Case cases[] = {
      {0, "LOADING CONDITIONS", false, 2, {"enable mnuToolsDelSelLC off", "popup mnuLC"}},
      {0, "lc2 table", true, 2, {"enable mnuToolsDelSelLC on", "popup mnuLC"}},
      {2, "lc2 table", false, 2, {"enable mnuToolsDelSelLC off", "popup mnuLC"}},
      {0, "lc2 table", false, 1, {}},
      {0, "HILL INFORMATION", false, 2, {}},
      {1, "GUY TENSION(PULSE)", false, 2,
       {"check mnuSwing off", "check mnuPulse on", "check mnuIntercept off", "check mnuDirRead off",
        "popup mnuGuyTenCalcType"}},
      {1, "HILL INFORMATION", false, 2, {}},
      {0, "GUY TENSION(PULSE)", false, 2, {}},
  };
  for (const Case& c : cases) {
    LoadCaseProject p(c.edition);
    p.AddLoadCases(2);
    p.BuildTree();
    // Tag 0 keeps this node from counting as one of a load case: in edition 0 its right click
    // opens nothing, while edition 1 goes by the text alone.
    p.win.tvTables.Add("GUY TENSION(PULSE)", "GUY TENSION(PULSE)").SetTag(0);
    // The tick is on load case 1 and the selection in load case 2, so the enabled item shows that
    // any ticked load case will do.
    if (c.tickLoadCase) loadCaseNode(p.win, 1).Checked = true;
    TreeNode* selected = std::string_view(c.selected) == "lc2 table" ? loadCaseNode(p.win, 2).Child()
                                                                     : NodeWithText(p.win.tvTables, c.selected);
    ASSERT_NE(selected, nullptr) << c.selected;
    p.win.tvTables.SetSelectedItem(selected);
    p.win.tvTables_MouseUp(c.button);
    // The whole log is compared, so a call too many or in another order fails the case, and an
    // empty list means the host was not called.
    EXPECT_EQ(p.host.log, c.want) << c.edition << " " << c.selected;
  }
}

}  // namespace
