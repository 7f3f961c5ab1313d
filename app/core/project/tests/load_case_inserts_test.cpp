// Inserting empty and copied load cases and appending copies: the renumbered tree, the copied
// tables and values, the exposure choices, and the calls refused before anything changes.
#include "load_case_project.h"

#include "load_case_nodes.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Load case k's own mark in its WIND LOADING table, so copies can be told from new tables.
void markTables(LoadCaseProject& p) {
  for (std::int32_t k = 1; k <= p.win.PrjNOfLC; ++k) p.win.bvLCTbls[k - 1].SetNumberSRC(2, 3, 1, 100.0 * k);
}
double mark(const LoadCaseProject& p, std::int32_t k) { return p.win.bvLCTbls.at(k - 1).NumberSRC(2, 3, 1); }

// The tree line of load case k as LoadCaseNodes writes it, with its n tables.
std::string nodeLine(std::int16_t k, int tables) {
  std::string line = LoadCaseNodeText(k) + " " + std::to_string(k) + ":";
  for (int t = 0; t < tables; ++t) line += " " + std::to_string(k);
  return line;
}
std::vector<std::string> nodeLines(std::int16_t count, int tables) {
  std::vector<std::string> lines;
  for (std::int16_t k = 1; k <= count; ++k) lines.push_back(nodeLine(k, tables));
  return lines;
}

// As the main window appends a load case to the active window.
std::function<void()> appendTo(LoadCaseProject& p) {
  return [&p] {
    frmPelmora& w = p.win;
    if (w.AddLoadCaseToPrj(w.PrjNOfLC + 1, w.prjStandard, w.PrjTowerType, w.prjUnits)) w.AddLoadCaseToTblLst(w.PrjNOfLC);
  };
}

int tablesOf(const LoadCaseProject& p) { return LoadCaseHeading(p.win.tvTables)->Child()->Children(); }

TEST(InsertLoadCase, NewLoadCaseGoesBeforeTheOneThatHeldTheNumber) {
  struct Case {
    std::int16_t edition;
    std::int16_t at;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {2, 2}};
  for (const Case& c : cases) {
    LoadCaseProject p(c.edition);
    p.AddLoadCases(3);
    p.BuildTree();
    markTables(p);
    const int tables = tablesOf(p);
    ASSERT_TRUE(p.win.InsertLoadCase(c.at)) << c.at;

    EXPECT_EQ(LoadCaseNodes(p.win.tvTables), nodeLines(4, tables)) << c.edition << " " << c.at;
    const TreeNode* heading = LoadCaseHeading(p.win.tvTables);
    const TreeNode* inserted = heading->Child();
    while (inserted->TagValue() != c.at) inserted = inserted->Next();
    // Its first table is selected and counts as shown last.
    EXPECT_EQ(p.win.tvTables.SelectedItem(), inserted->Child());
    EXPECT_EQ(p.win.LastNodeIndex, inserted->Child()->Index());
    for (std::int16_t k = 1; k <= 4; ++k) {
      const double want = k < c.at ? 100.0 * k : k == c.at ? 0 : 100.0 * (k - 1);
      EXPECT_EQ(mark(p, k), want) << c.at << " " << k;
    }
    EXPECT_EQ(p.win.LCTitles[c.at - 1], "");
  }
}

TEST(InsertLoadCase, RefusedBeforeAnythingChanges) {
  // The tree has no node of load case 2.
  LoadCaseProject p;
  p.AddLoadCases(3);
  p.BuildTree();
  TreeNode* second = LoadCaseHeading(p.win.tvTables)->Child()->Next();
  p.win.tvTables.Remove(second->Index());
  EXPECT_FALSE(p.win.InsertLoadCase(2));
  EXPECT_EQ(p.win.PrjNOfLC, 3);
  EXPECT_EQ(p.win.bvLCTbls.size(), 3u);

  // An 801st load case is told, and the tree and project stay.
  LoadCaseProject full;
  full.AddLoadCases(1);
  full.BuildTree();
  full.win.PrjNOfLC = 800;
  full.win.bvLCTbls.resize(800);
  full.win.LCTitles.resize(800);
  full.win.LCOverrideLoads.resize(800);
  full.win.LCGustOption.resize(800);
  const auto before = LoadCaseNodes(full.win.tvTables);
  EXPECT_FALSE(full.win.InsertLoadCase(1));
  EXPECT_FALSE(full.win.CopyInsertLoadCase(1));
  EXPECT_EQ(LoadCaseNodes(full.win.tvTables), before);
  EXPECT_EQ(full.win.PrjNOfLC, 800);
  ASSERT_EQ(full.prompter.prompts().size(), 2u);
  EXPECT_EQ(full.prompter.prompts()[0].text, "A project holds at most 800 load cases.");
}

TEST(CopyInsertLoadCase, SecondOfThreeGivesTwoEqualLoadCasesAndMovesTheThird) {
  LoadCaseProject p;
  p.AddLoadCases(3);
  p.BuildTree();
  markTables(p);
  p.win.bvLCTbls[1].SetSheetName(p.win.bvLCTbls[1].NumSheets(), "LOAD_C2*SUPPRESS PRINTING - GUYED @50");
  const int tables = tablesOf(p);
  p.host.log.clear();
  ASSERT_TRUE(p.win.CopyInsertLoadCase(2));

  EXPECT_EQ(p.win.PrjNOfLC, 4);
  EXPECT_EQ(p.win.LCTitles, (std::vector<std::string>{"title 1", "title 2", "title 2", "title 3"}));
  EXPECT_EQ(p.win.LCOverrideLoads, (std::vector<std::int16_t>{1, 0, 0, 1}));
  EXPECT_EQ(p.win.LCGustOption, (std::vector<std::int16_t>{1, 0, 0, 1}));
  const std::int16_t formula[] = {11, 12, 12, 13}, value[] = {21, 22, 22, 23};
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(p.win.LCExpFormulaType[k], formula[k - 1]) << k;
    EXPECT_EQ(p.win.LCExpValue[k], value[k - 1]) << k;
  }
  EXPECT_EQ(p.win.LCExpFormulaType[5], 0);
  EXPECT_EQ(mark(p, 2), 200);
  EXPECT_EQ(mark(p, 3), 200);
  EXPECT_EQ(mark(p, 4), 300);
  EXPECT_NE(p.win.bvLCTbls[1].Handle(), p.win.bvLCTbls[2].Handle());
  std::vector<std::string> copied = LoadCaseSheets(2);
  copied.back() += " @50";  // the elevation suffix stays
  EXPECT_EQ(SheetNames(p.win.bvLCTbls[1]), copied);
  EXPECT_EQ(SheetNames(p.win.bvLCTbls[3]), LoadCaseSheets(4));
  EXPECT_EQ(LoadCaseNodes(p.win.tvTables), nodeLines(4, tables));
  EXPECT_EQ(p.win.bkLCTbls.Sheet(), 2);
  // The status icons of the copy, whose nodes the tree added last, are checked again.
  EXPECT_TRUE(p.host.logged("CheckTbl 2 WIND LOADING"));
  EXPECT_FALSE(p.host.logged("CheckTbl 4 WIND LOADING"));
}

TEST(DuplicateLoadCase, FirstOfOneBecomesTheSecond) {
  LoadCaseProject p;
  p.AddLoadCases(1);
  p.win.LCExpFormulaType[1] = 3;
  p.BuildTree();
  markTables(p);
  ASSERT_TRUE(p.win.DuplicateLoadCase(1, appendTo(p)));

  EXPECT_EQ(p.win.PrjNOfLC, 2);
  EXPECT_EQ(SheetNames(p.win.bvLCTbls[1]), LoadCaseSheets(2));
  EXPECT_EQ(p.win.LCTitles, (std::vector<std::string>{"title 1", "title 1"}));
  EXPECT_EQ(p.win.LCOverrideLoads[1], 1);
  EXPECT_EQ(p.win.LCGustOption[1], 1);
  EXPECT_EQ(p.win.LCExpFormulaType[2], 3);
  EXPECT_EQ(p.win.LCExpValue[2], 21);
  EXPECT_EQ(mark(p, 2), 100);
  EXPECT_EQ(LoadCaseNodes(p.win.tvTables), nodeLines(2, tablesOf(p)));
  // The new node was named by the copied formula, which the append read.
  bool direct = false;
  for (const TreeNode* t = LoadCaseHeading(p.win.tvTables)->Child()->Next()->Child(); t; t = t->Next())
    direct = direct || t->Text == "EXPOSURE FACTORS WIND (DIRECT)";
  EXPECT_TRUE(direct);
}

TEST(DuplicateLoadCase, RefusedCallsChangeNothing) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  p.BuildTree();
  int appends = 0;
  const auto counting = [&] { ++appends; };
  for (const std::int16_t n : {0, 3}) EXPECT_FALSE(p.win.DuplicateLoadCase(n, counting)) << n;
  EXPECT_EQ(appends, 0);

  // An append that adds nothing leaves the exposure entry it was given as it was.
  p.win.LCExpFormulaType[3] = 5;
  EXPECT_FALSE(p.win.DuplicateLoadCase(1, counting));
  EXPECT_EQ(appends, 1);
  EXPECT_EQ(p.win.LCExpFormulaType[3], 5);
  EXPECT_EQ(p.win.LCTitles.size(), 2u);

  p.win.PrjNOfLC = 800;
  EXPECT_FALSE(p.win.DuplicateLoadCase(1, counting));
  EXPECT_EQ(appends, 1);
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_EQ(p.prompter.prompts()[0].text, "A project holds at most 800 load cases.");
}

// Each node under load case k's node, at any depth, with a Tag other than k: "k/text tag".
std::vector<std::string> strayTags(const TreeNode& node, std::int32_t k) {
  std::vector<std::string> stray;
  for (const TreeNode* child = node.Child(); child; child = child->Next()) {
    if (child->TagValue() != k) stray.push_back(std::to_string(k) + "/" + child->Text + " " + child->Tag);
    const std::vector<std::string> below = strayTags(*child, k);
    stray.insert(stray.end(), below.begin(), below.end());
  }
  return stray;
}

// After an insert, a delete, or a copy inserted or appended, with 3 and 4 load cases, in both
// editions: the k-th load-case node is k-"letters", and every node under it carries k, also the
// cable network's displacement tables one level further down.
TEST(RenumberLoadCaseTree, EveryNodeUnderALoadCaseCarriesItsNumber) {
  enum class Op { Insert, Delete, CopyInsert, CopyAppend };
  struct Case {
    std::int16_t edition;
    std::int16_t count;
    Op op;
    std::int16_t n;
    std::int16_t after;  // load cases left
  };
  const Case cases[] = {
      {2, 3, Op::Insert, 1, 4},     {2, 4, Op::Insert, 3, 5},     {2, 4, Op::Delete, 2, 3},
      {2, 3, Op::Delete, 1, 2},     {2, 3, Op::CopyInsert, 1, 4}, {2, 4, Op::CopyInsert, 2, 5},
      {2, 3, Op::CopyAppend, 2, 4}, {0, 3, Op::Insert, 1, 4},     {0, 4, Op::Delete, 2, 3},
      {0, 3, Op::CopyInsert, 2, 4}, {0, 4, Op::CopyAppend, 1, 5},
  };
  for (const Case& c : cases) {
    const std::string what = "edition " + std::to_string(c.edition) + ", " + std::to_string(c.count) +
                             " load cases, operation " + std::to_string(static_cast<int>(c.op)) + " on " +
                             std::to_string(c.n);
    LoadCaseProject p(c.edition);
    p.AddLoadCases(c.count);
    p.BuildTree();
    frmPelmora& w = p.win;
    switch (c.op) {
      case Op::Insert: ASSERT_TRUE(w.InsertLoadCase(c.n)) << what; break;
      case Op::Delete: ASSERT_TRUE(w.DelLoadCaseFromPrj(c.n)) << what; break;
      case Op::CopyInsert: ASSERT_TRUE(w.CopyInsertLoadCase(c.n)) << what; break;
      case Op::CopyAppend:
        ASSERT_TRUE(w.DuplicateLoadCase(c.n, [&w, &c] {
          if (!w.AddLoadCaseToPrj(w.PrjNOfLC + 1, w.prjStandard, w.PrjTowerType, w.prjUnits)) return;
          if (c.edition == 2) w.AddQuarventLoadCaseToTblLst(w.PrjNOfLC);
          else w.AddLoadCaseToTblLst(w.PrjNOfLC);
        })) << what;
        break;
    }
    ASSERT_EQ(w.PrjNOfLC, c.after) << what;
    const TreeNode* heading = LoadCaseHeading(w.tvTables);
    ASSERT_NE(heading, nullptr) << what;
    ASSERT_EQ(heading->Children(), c.after) << what;
    std::int16_t k = 0;
    for (const TreeNode* node = heading->Child(); node; node = node->Next()) {
      ++k;
      EXPECT_EQ(node->Text, LoadCaseNodeText(k)) << what;
      EXPECT_EQ(node->TagValue(), k) << what;
      EXPECT_EQ(strayTags(*node, k), std::vector<std::string>{}) << what;
    }
  }
}

}  // namespace
