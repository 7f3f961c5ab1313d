// The results tree's events on the trees the report fills build, over report workbooks of the
// shipped catalogue, with a scripted host.
#include "results_tree_events.h"
#include "mast_output_fixture.h"

#include "find_tables.h"
#include "loads_results_tree.h"
#include "mast_results_tree.h"
#include "report_sheets.h"
#include "scripted_window_host.h"
#include "table_tree.h"

#include <memory>
#include <stdexcept>

namespace {

using namespace loads_test;

// The node of that text in the subtree of `under` (a root or a load-case node), first in tree order.
TreeNode& nodeOf(TreeNode& under, std::string_view text) {
  // A search that finds nothing returns the node it started from, not an error. The recursion
  // therefore compares the text of what it gets back, and a caller with a misspelt text would go
  // on with `under` itself.
  if (under.Text == text) return under;
  for (TreeNode* c = under.Child(); c; c = c->Next()) {
    TreeNode& found = nodeOf(*c, text);
    if (found.Text == text) return found;
  }
  return under;
}

// Each test builds a tree, acts on a node through the event handlers, and reads the window, the
// host's log or the prompter for the result.
struct ResultsTreeEvents : MastOutput {
  std::unique_ptr<ScriptedWindowHost> host;

  // A mast report of two load cases and its maxima, as the fill leaves it.
  void MastReport(std::int16_t legs = 3) {
    MastWindow(3, legs);
    // The host is made from the window, so the window has to exist first.
    host = std::make_unique<ScriptedWindowHost>(*win);
    // Titles are stored from index 0, so load case 1 has "WIND 0" and the maxima, added below as
    // number 3, have the third.
    win->RepLCTitles = {"WIND 0", "ICE", "Maximum Results"};
    AddMASTRepToTrView(*win, 0, tvwChild, nullptr, false);
    for (std::int16_t n = 1; n <= 2; ++n) AddMASTRepToTrView(*win, n, tvwChild, nullptr, false);
    AddMASTRepToTrView(*win, 3, tvwChild, nullptr, true);
  }
  TreeNode& Root(std::string_view text) {
    for (TreeNode* root : win->tvLoadsRep.Roots())
      if (root->Text == text) return *root;
    // Unlike nodeOf, a missing root ends the test here, as there is no node to return.
    throw std::runtime_error("no root " + std::string(text));
  }
  // The n-th node under "LOADING CONDITIONS".
  TreeNode& LoadCase(std::int16_t n) {
    // n counts from 1 and must not exceed the number of load cases, as the walk does not check for
    // the end.
    TreeNode* node = Root("LOADING CONDITIONS").Child();
    for (std::int16_t k = 1; k < n; ++k) node = node->Next();
    return *node;
  }
  // The folder passed is the test's temporary one, ending with a separator; the warning text of
  // the iterations test is written there.
  void Click(TreeNode& node) { tvLoadsRep_NodeClick(*win, node, platform::FromPath(dir.path()) + "/"); }
  std::string ShownSheet() const { return win->bkLoadsRep.SheetName(win->bkLoadsRep.Sheet()); }
};

}  // namespace

TEST_F(ResultsTreeEvents, AClickShowsTheSheetOfTheNodesTable) {
  MastReport();
  // Set away from 2, so that the tab found after the click is the click's doing.
  win->tclMain.Tab = 0;
  Click(Root("LOADING CONDITIONS"));  // its first table: load case 1's displacements
  EXPECT_EQ(win->tclMain.Tab, 2);
  EXPECT_EQ(win->bkLoadsRep.Handle(), win->bvLCRepTbls[0].Handle());
  EXPECT_EQ(ShownSheet(), "LOAD_C1*MAST DISPLACEMENTS");
  EXPECT_EQ(win->lbOutLclTitle.Caption, "WIND 0");
  EXPECT_TRUE(win->bkLoadsRepVisible);
  EXPECT_FALSE(win->lblItrat.Visible);
  for (const char* shown : {"ShowCellPosition bkLoadsRep", "SetFocus bkLoadsRep", "unload dlgAntTypes",
                            "unload dlgSupportBuilding"})
    EXPECT_NE(std::find(host->log.begin(), host->log.end(), shown), host->log.end()) << shown;

  // Another load case means another workbook: the sheet prefix and the title must both change.
  Click(nodeOf(LoadCase(2), "FORCES IN MAST LEGS"));
  EXPECT_EQ(ShownSheet(), "LOAD_C2*FORCES IN MAST LEGS");
  EXPECT_EQ(win->lbOutLclTitle.Caption, "ICE");

  // Input tables come from the project-wide workbook and belong to no load case, so the title left
  // by the last click must be emptied.
  Click(nodeOf(Root("DATA INPUT"), "MEMBER PROPERTIES"));
  EXPECT_EQ(win->bkLoadsRep.Handle(), win->bvRepTbls.Handle());
  EXPECT_EQ(ShownSheet(), "MEMBER PROPERTIES");
  EXPECT_EQ(win->lbOutLclTitle.Caption, "");

  // A table the report has no sheet of shows none, and no error.
  nodeOf(LoadCase(1), "ANTENNA ROTATIONS").Text = "NO SUCH TABLE";
  Click(nodeOf(LoadCase(1), "NO SUCH TABLE"));
  EXPECT_FALSE(win->bkLoadsRepVisible);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();

  // A load case the report has no workbook of is an error of the click.
  nodeOf(LoadCase(2), "MAST DISPLACEMENTS").SetTag(9);
  Click(nodeOf(LoadCase(2), "MAST DISPLACEMENTS"));
  // The handler reports the error itself: Click returns normally and the prompter holds this one
  // message.
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{
                "Error 9 (Subscript out of range) in procedure tvLoadsRep_NodeClick of Form frmPelmora"});
}

// The node's text is the same for any number of legs; with four, the click looks for the force
// sheet with " 4LEG" added. The displacements sheet has no such variant and keeps its plain name.
TEST_F(ResultsTreeEvents, FourLegsShowTheForceSheetsOfFourLegs) {
  MastReport(4);
  Click(nodeOf(LoadCase(1), "FORCES IN MAST DIAGONALS"));
  EXPECT_EQ(ShownSheet(), "LOAD_C1*FORCES IN MAST DIAGONALS 4LEG");
  Click(nodeOf(LoadCase(1), "MAST DISPLACEMENTS"));
  EXPECT_EQ(ShownSheet(), "LOAD_C1*MAST DISPLACEMENTS");
}

TEST_F(ResultsTreeEvents, AnElevationTagShowsTheSheetOfThatElevation) {
  MastReport();
  Workbook& book = win->bvLCRepTbls[1];
  // The sheet has to exist before it can be named, so the workbook is first made one sheet longer.
  book.SetNumSheets(book.NumSheets() + 1);
  book.SetSheetName(book.NumSheets(), "LOAD_C2*MAST DISPLACEMENTS @120");
  TreeNode& node = nodeOf(LoadCase(2), "MAST DISPLACEMENTS");
  // The tag carries the load case and then the elevation: "2 @120" picks the second workbook, and
  // " @120" is added to the node's text to give the sheet's name.
  node.Tag = "2 @120";
  Click(node);
  EXPECT_EQ(ShownSheet(), "LOAD_C2*MAST DISPLACEMENTS @120");
}

TEST_F(ResultsTreeEvents, ALoadCaseOfMoreThanThirtyIterationsShowsTheWarning) {
  MastReport();
  dir.write(std::string(kStabilityWarningFile), "{\\rtf1 Unstable}");
  // Indexed by load-case number, unlike the titles: load case 1 has 31 iterations, just over the
  // limit, and load case 2 has 30, just on it. Entry 0 belongs to no load case.
  win->RepLCNOfItrs = {0, 31, 30};
  Click(nodeOf(LoadCase(1), "MAST DISPLACEMENTS"));
  EXPECT_TRUE(win->lblItrat.Visible);
  EXPECT_TRUE(win->lblItratCap.Visible);
  EXPECT_EQ(win->lblItrat.Caption, "> 30");
  EXPECT_EQ(win->lblItrat.ForeColor, 0x0000FF);
  EXPECT_FALSE(win->bkLoadsRepVisible);
  EXPECT_TRUE(win->rtbItratWarning.Visible);
  EXPECT_EQ(win->rtbItratWarning.TextRTF, "{\\rtf1 Unstable}");

  // Follows the warning on purpose: this click must bring the workbook back, hide the warning text
  // and reset the label's colour.
  Click(nodeOf(LoadCase(2), "MAST DISPLACEMENTS"));
  EXPECT_EQ(win->lblItrat.Caption, "30");
  EXPECT_EQ(win->lblItrat.ForeColor, 0);
  EXPECT_TRUE(win->bkLoadsRepVisible);
  EXPECT_FALSE(win->rtbItratWarning.Visible);
  EXPECT_EQ(ShownSheet(), "LOAD_C2*MAST DISPLACEMENTS");

  // The maxima have no count: no labels.
  Click(Root("MAXIMUM RESULTS"));
  EXPECT_FALSE(win->lblItrat.Visible);
  EXPECT_EQ(win->lbOutLclTitle.Caption, "Maximum Results");
}

// The menu depends on the selected node and the button: a load case, a table below it or the
// maxima root offers it with button 2. The root above the load cases, an input table or button 1
// does not.
TEST_F(ResultsTreeEvents, TheRightButtonOffersTheSelectionUnderLoadCasesOnly) {
  MastReport();
  struct Case {
    TreeNode* selected;
    std::int16_t button;
    bool popup;
  };
  const Case cases[] = {
      {&nodeOf(Root("DATA INPUT"), "MEMBER PROPERTIES"), 2, false},
      {&Root("LOADING CONDITIONS"), 2, false},
      {&nodeOf(LoadCase(1), "MAST DISPLACEMENTS"), 2, true},
      {&LoadCase(2), 2, true},
      {&Root("MAXIMUM RESULTS"), 2, true},
      {&nodeOf(LoadCase(1), "MAST DISPLACEMENTS"), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected->Text + " " + std::to_string(c.button));
    // Emptied for each case, so the log holds only what this one release of the button did.
    host->log.clear();
    win->tvLoadsRep.SetSelectedItem(c.selected);
    tvLoadsRep_MouseUp(*win, c.button);
    EXPECT_EQ(host->log, c.popup ? std::vector<std::string>{"popup mnuPopupApllySelect"} : std::vector<std::string>{});
  }
}

TEST_F(ResultsTreeEvents, ChecksSpreadAndOneLoadCasesSelectionGoesToEvery) {
  Window("G", 1, 2);
  host = std::make_unique<ScriptedWindowHost>(*win);
  for (std::int16_t n = 1; n <= 2; ++n) AddLoadsRepToTrView(*win, n, tvwChild, nullptr);
  TreeNode& root = Root("LOADING CONDITIONS");
  const auto check = [this](TreeNode& node, bool state) {
    // The mark is set before the handler runs, which then only has to spread it to the other
    // nodes.
    node.Checked = state;
    tvLoadsRep_NodeCheck(*win, node);
  };

  TreeNode& mastLoading = nodeOf(LoadCase(1), "MAST LOADING");
  ASSERT_EQ(mastLoading.Children(), 2);
  // Checking a group checks its sub-tables; unchecking one of them then clears the group, its load
  // case and the root.
  check(mastLoading, true);
  EXPECT_TRUE(mastLoading.Child()->Checked);
  EXPECT_TRUE(mastLoading.Child()->Next()->Checked);
  check(*mastLoading.Child(), false);
  EXPECT_FALSE(mastLoading.Checked);
  EXPECT_FALSE(LoadCase(1).Checked);
  EXPECT_FALSE(root.Checked);

  // Every child of both load cases checked: the load cases and their root follow.
  for (std::int16_t n = 1; n <= 2; ++n)
    for (TreeNode* c = LoadCase(n).Child(); c; c = c->Next()) check(*c, true);
  EXPECT_TRUE(LoadCase(1).Checked);
  EXPECT_TRUE(root.Checked);

  // Load case 1 with three tables checked: every load case takes its marks; group nodes' own
  // sub-tables stay.
  check(LoadCase(1), false);
  // Both load cases start without marks, so those found on load case 2 at the end come from the
  // copy.
  check(LoadCase(2), false);
  TreeNode& otherSubTable = *nodeOf(LoadCase(2), "MAST LOADING").Child();
  // Set directly, without the handler, so the mark does not spread to the group or the load case
  // above.
  otherSubTable.Checked = true;
  std::vector<std::string> chosen;
  for (TreeNode* c = LoadCase(1).Child(); c && chosen.size() < 3; c = c->Next())
    if (c->Children() == 0) {
      check(*c, true);
      chosen.push_back(c->Text);
    }
  ASSERT_EQ(chosen.size(), 3u);
  check(*mastLoading.Child(), true);
  // The selected node names the load case to copy from, so it is set before the selection is
  // applied.
  win->tvLoadsRep.SetSelectedItem(&LoadCase(1));
  applyReportSelection(*win, 1);
  for (TreeNode* c = LoadCase(2).Child(); c; c = c->Next()) {
    // Tables of the two load cases are matched by text; those not chosen must be unchecked, not
    // merely left out.
    const bool wanted = std::find(chosen.begin(), chosen.end(), c->Text) != chosen.end();
    EXPECT_EQ(c->Checked, wanted) << c->Text;
  }
  EXPECT_TRUE(otherSubTable.Checked);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
}
