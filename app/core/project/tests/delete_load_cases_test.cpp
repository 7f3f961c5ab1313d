// Deleting load cases: the later load cases move down a number in their sheets, values and
// nodes; the grids that showed the deleted one; the only load case; the ticked ones.
#include "load_case_project.h"
#include "row_commands.h"
#include "refresh_data.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Load case n's node and its eleven table nodes (standard G, tower type 1) as LoadCaseNodes shows them.
std::string nodeLine(int n, const char* text) {
  std::string line = std::string(text) + " " + std::to_string(n) + ":";
  for (int k = 0; k < 11; ++k) line += " " + std::to_string(n);
  return line;
}

TEST(DelLoadCaseFromPrj, LaterLoadCasesMoveDownANumber) {
  LoadCaseProject p;
  p.AddLoadCases(4);
  p.BuildTree();
  std::vector<WorkbookHandle> books;
  for (const Workbook& b : p.win.bvLCTbls) books.push_back(b.Handle());
  auto gone = p.win.UndoBuffers.item("LOAD_C2*WIND LOADING");
  auto third = p.win.UndoBuffers.item("LOAD_C3*WIND LOADING");
  auto fourth = p.win.UndoBuffers.item("LOAD_C4*EXTRA LOADINGS");
  auto first = p.win.UndoBuffers.item("LOAD_C1*WIND LOADING");
  ASSERT_TRUE(p.win.DelLoadCaseFromPrj(2));

  EXPECT_EQ(p.win.PrjNOfLC, 3);
  ASSERT_EQ(p.win.bvLCTbls.size(), 3u);
  EXPECT_EQ(p.win.bvLCTbls[1].Handle(), books[2]);
  EXPECT_EQ(p.win.bvLCTbls[2].Handle(), books[3]);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(SheetNames(p.win.bvLCTbls[k - 1]), LoadCaseSheets(k)) << k;
  EXPECT_EQ(p.win.LCTitles, (Lines{"title 1", "title 3", "title 4"}));
  EXPECT_EQ(p.win.LCOverrideLoads, (std::vector<std::int16_t>{1, 1, 0}));
  EXPECT_EQ(p.win.LCGustOption, (std::vector<std::int16_t>{1, 1, 0}));
  EXPECT_EQ((std::vector<int>{p.win.LCExpFormulaType[1], p.win.LCExpFormulaType[2], p.win.LCExpFormulaType[3],
                              p.win.LCExpFormulaType[4]}),
            (std::vector<int>{11, 13, 14, 0}));
  EXPECT_EQ((std::vector<int>{p.win.LCExpValue[2], p.win.LCExpValue[3], p.win.LCExpValue[4]}),
            (std::vector<int>{23, 24, 0}));
  EXPECT_EQ(LoadCaseNodes(p.win.tvTables),
            (Lines{nodeLine(1, "1-\"A\""), nodeLine(2, "2-\"B\""), nodeLine(3, "3-\"C\"")}));
  EXPECT_EQ(p.win.Flags, (TrackFlags{true, false, false, true, false, true, false}));
  // The undo buffers follow their tables; the deleted load case's go. The table on screen gets one
  // of its own, which becomes the selected one.
  const Workbook& shown = GridUsedLast(p.win);
  const std::string onScreen = shown.SheetName(shown.Sheet());
  EXPECT_EQ(p.win.UndoBuffers.Count(), 4) << onScreen;
  ASSERT_NE(p.win.clsUndo, nullptr);
  EXPECT_EQ(p.win.clsUndo->SheetName(), onScreen);
  EXPECT_EQ(p.win.UndoBuffers.item("LOAD_C1*WIND LOADING"), first);
  EXPECT_EQ(p.win.UndoBuffers.item("LOAD_C2*WIND LOADING"), third);
  EXPECT_EQ(p.win.UndoBuffers.item("LOAD_C3*EXTRA LOADINGS"), fourth);
  EXPECT_NE(p.win.UndoBuffers.item("LOAD_C2*WIND LOADING"), gone);
}

TEST(DelLoadCaseFromPrj, GridsAndCurrentLoadCase) {
  struct Case {
    const char* what;
    std::int16_t deleted;
    std::int16_t current;     // PrjCurLoadC before
    std::int16_t mainShows;   // load case in bkLCTbls (tab 1)
    std::int16_t splitShows;  // in bkLCSplit (split visible, tab 1, used last when shown)
    std::int16_t currentAfter;
    std::int16_t mainAfter;   // the old number of the load case bkLCTbls shows afterwards
    std::int32_t mainSheet;
  };
  const Case cases[] = {
      {"the last one while shown", 3, 3, 3, 0, 2, 2, 2},
      {"one below the one shown", 1, 3, 3, 0, 2, 3, 3},
      {"the one shown, not the last", 2, 2, 2, 0, 2, 3, 2},
      // The split pane is current on load case 3 while the main pane shows the deleted one: the
      // main pane follows the current load case, so no two load cases come to share a workbook.
      {"the main pane's while the split is current", 1, 3, 1, 3, 2, 3, 2},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    p.AddLoadCases(3);
    p.BuildTree();
    std::vector<WorkbookHandle> books;
    for (const Workbook& b : p.win.bvLCTbls) books.push_back(b.Handle());
    p.win.tclMain.Tab = 1;
    p.win.bkLCTbls.Attach(books[c.mainShows - 1]);
    p.win.bkLCTbls.SetSheet(3);
    if (c.splitShows) {
      p.win.tclSplit.Visible = true;
      p.win.tclSplit.Tab = 1;
      p.win.LastClicked = 2;
      p.win.bkLCSplit.Attach(books[c.splitShows - 1]);
      p.win.bkLCSplit.SetSheet(3);
    }
    p.win.PrjCurLoadC = c.current;
    ASSERT_TRUE(p.win.DelLoadCaseFromPrj(c.deleted)) << c.what;
    EXPECT_EQ(p.win.PrjCurLoadC, c.currentAfter) << c.what;
    EXPECT_EQ(p.win.bkLCTbls.Handle(), books[c.mainAfter - 1]) << c.what;
    EXPECT_EQ(p.win.bkLCTbls.Sheet(), c.mainSheet) << c.what;
    EXPECT_TRUE(p.host.logged("bkLCTbls_SelChange")) << c.what;
    EXPECT_EQ(p.host.logged("bkLCSplit_SelChange"), c.splitShows != 0) << c.what;
    // Every load case keeps a workbook of its own, and the next refresh joins none.
    RefreshData(p.win);
    EXPECT_NE(p.win.bvLCTbls[0].Handle(), p.win.bvLCTbls[1].Handle()) << c.what;
    for (std::int16_t k = 1; k <= p.win.PrjNOfLC; ++k)
      EXPECT_EQ(SheetNames(p.win.bvLCTbls[k - 1]), LoadCaseSheets(k)) << c.what << " " << k;
  }
}

TEST(DelLoadCaseFromPrj, TheOnlyLoadCase) {
  LoadCaseProject p;
  p.AddLoadCases(1);
  p.BuildTree();
  p.win.tclMain.Tab = 1;
  p.win.bkLCTbls.SetSheet(3);
  p.win.bkGenTbls.SetSheet(3);
  p.win.tvTables.SetSelectedItem(p.win.tvTables.Last());
  ASSERT_TRUE(p.win.DelLoadCaseFromPrj(1));

  EXPECT_EQ(p.win.PrjNOfLC, 0);
  EXPECT_EQ(p.win.PrjCurLoadC, -1);
  EXPECT_EQ(LoadCaseHeading(p.win.tvTables), nullptr);
  EXPECT_EQ(p.win.tvTables.Find("LOADING CONDITIONS"), nullptr);
  EXPECT_EQ(p.win.tclMain.Tab, 0);
  EXPECT_EQ(p.win.bkGenTbls.Sheet(), 2);
  EXPECT_EQ(p.win.tvTables.SelectedItem(), &p.win.tvTables.Item(2));
  EXPECT_EQ(p.win.bvLCTbls.size(), 1u);
  EXPECT_EQ(p.win.LCTitles, Lines{""});
  EXPECT_EQ(p.win.LCOverrideLoads, std::vector<std::int16_t>{0});
  EXPECT_EQ(p.win.bvLCTbls[0].NumSheets(), 1);
  EXPECT_FALSE(p.host.logged("bkLCTbls_SelChange"));

  // The next load case takes the reset entry and makes the heading again.
  ASSERT_TRUE(p.win.AddLoadCaseToPrj(1, "G", 1, "I"));
  ASSERT_TRUE(p.win.AddLoadCaseToTblLst(1));
  EXPECT_EQ(p.win.bvLCTbls.size(), 1u);
  EXPECT_EQ(SheetNames(p.win.bvLCTbls[0]), LoadCaseSheets(1));
  EXPECT_EQ(LoadCaseNodes(p.win.tvTables), Lines{nodeLine(1, "1-\"A\"")});
}

TEST(DelLoadCaseFromPrj, NumbersOutsideTheLoadCasesChangeNothing) {
  for (std::int16_t n : {0, 4, -1}) {
    LoadCaseProject p;
    p.AddLoadCases(3);
    p.BuildTree();
    const std::int32_t nodes = p.win.tvTables.Count();
    p.win.Flags = TrackFlags{true, true, true, true, true, true, true};
    EXPECT_FALSE(p.win.DelLoadCaseFromPrj(n)) << n;
    EXPECT_EQ(p.win.PrjNOfLC, 3);
    EXPECT_EQ(p.win.tvTables.Count(), nodes);
    EXPECT_EQ(p.win.Flags, (TrackFlags{true, true, true, true, true, true, true}));
    EXPECT_TRUE(p.host.log.empty());
  }
}

TEST(DelSelectedLCs, DeletesTheTickedLoadCases) {
  struct Case {
    std::vector<int> ticked;  // load-case nodes ticked; 0 ticks only a table node of load case 1
    Lines titlesLeft;
  };
  const Case cases[] = {
      {{1, 3}, {"title 2", "title 4"}},
      {{1, 2, 3, 4}, {""}},
      {{0}, {"title 1", "title 2", "title 3", "title 4"}},
      {{4}, {"title 1", "title 2", "title 3"}},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    p.AddLoadCases(4);
    p.BuildTree();
    TreeNode* heading = LoadCaseHeading(p.win.tvTables);
    for (int k : c.ticked) {
      TreeNode* node = heading->Child();
      for (int i = 1; i < std::max(k, 1); ++i) node = node->Next();
      (k == 0 ? node->Child() : node)->Checked = true;
    }
    p.win.DelSelectedLCs();
    EXPECT_EQ(p.win.LCTitles, c.titlesLeft) << c.ticked.size();
    const bool all = c.ticked.size() == 4;
    EXPECT_EQ(p.win.PrjNOfLC, all ? 0 : static_cast<std::int16_t>(c.titlesLeft.size()));
    EXPECT_EQ(LoadCaseHeading(p.win.tvTables) == nullptr, all);
    Lines nodes;
    for (std::int16_t k = 1; k <= p.win.PrjNOfLC; ++k) nodes.push_back(nodeLine(k, LoadCaseNodeText(k).c_str()));
    EXPECT_EQ(LoadCaseNodes(p.win.tvTables), nodes);
  }
  LoadCaseProject none;  // no heading: nothing happens
  none.win.DelSelectedLCs();
  EXPECT_TRUE(none.host.log.empty());
}

}  // namespace
