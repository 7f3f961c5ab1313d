#include "loads_results_tree.h"

#include "report_tree_flags.h"
#include "results_tree.h"
#include "results_tree_fixture.h"
#include "table_sheet_fixture.h"

#include <algorithm>

namespace {

struct LoadsTree : ResultsTreeTest {
  void build(std::int16_t loadCases) {
    for (std::int16_t n = 1; n <= loadCases; ++n) AddLoadsRepToTrView(win, n, tvwChild, nullptr);
  }
  bool has(const TreeNode& lc, const std::string& text) {
    const auto texts = childTexts(lc);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(LoadsTree, ThreeLoadCasesOfAGuyedMast) {
  project("U", 1);
  build(3);
  ASSERT_EQ(rootTexts(tree()), std::vector<std::string>{"LOADING CONDITIONS"});
  TreeNode& root = *tree().Roots()[0];
  EXPECT_EQ(root.Key(), "LOADING CONDITIONS");
  EXPECT_EQ(root.Tag, "-1");
  EXPECT_EQ(root.Image, "grey");
  EXPECT_EQ(childTexts(root), (std::vector<std::string>{"1-\"A\"", "2-\"B\"", "3-\"C\""}));

  const std::vector<std::string> tables{"MAST LOADING",
                                        "  MAST LOADING DISTRIBUTED",
                                        "  MAST LOADING CONCENTRATED",
                                        "TORVALE LOADING",
                                        "  TORVALE LOADING DISTRIBUTED",
                                        "  TORVALE LOADING CONCENTRATED",
                                        "LOADS AT PANEL POINTS",
                                        "PANEL LOADING",
                                        "LOADS DUE TO LADDER",
                                        "LOADS DUE TO TRANSMISSION LINES",
                                        "LOADS DUE TO DISCRETE APPURTENANCES",
                                        "LOADS DUE TO ANTENNAS",
                                        "LOADS ONTO REFLECTORS",
                                        "LOADS DUE TO REFLECTORS"};
  std::int16_t n = 0;
  for (TreeNode* lc = root.Child(); lc; lc = lc->Next()) {
    ++n;
    EXPECT_EQ(lc->Children(), 10);
    EXPECT_EQ(descendants(*lc), 14);
    std::vector<std::string> lines = outline(*lc);
    lines.erase(lines.begin());
    for (auto& line : lines) line.erase(0, 2);
    EXPECT_EQ(lines, tables);  // and no node below has a key
    EXPECT_EQ(lc->Tag, std::to_string(n));
    EXPECT_TRUE(lc->Key().empty());
    for (const TreeNode* t : below(*lc)) {
      EXPECT_EQ(t->Tag, std::to_string(n)) << t->Text;
      EXPECT_EQ(t->Image, "grey");
      EXPECT_FALSE(t->Checked);
    }
  }
  EXPECT_EQ(tree().Count(), 1 + 3 * 15);

  // The report opened again: one tree.
  build(3);
  EXPECT_EQ(tree().Roots().size(), 1u);
  EXPECT_EQ(tree().Count(), 1 + 3 * 15);
}

TEST_F(LoadsTree, TablesFollowTheStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    bool specialFactors, segments, shrouds;
  };
  const Case cases[] = {
      {"G", 2, true, false, true},   {"H", 3, false, true, true},   {"C18", 1, false, false, true},
      {"H", 1, true, false, true},   {"U", 3, false, true, false},  {"C12", 2, false, false, true},
      // Tower type 4 takes the pole list's segment tables, as its catalogue list does.
      {"G", 4, false, true, true},   {"A", 2, false, false, false},
  };
  for (const Case& c : cases) {
    project(c.standard, c.towerType);
    build(1);
    const TreeNode& lc = *tree().Roots()[0]->Child();
    const auto texts = childTexts(lc);
    const std::string what = std::string(c.standard) + " type " + std::to_string(c.towerType);
    EXPECT_EQ(has(lc, "SPECIAL  FACTORS"), c.specialFactors) << what;
    EXPECT_EQ(has(lc, "LOADS AT SEGMENT POINTS"), c.segments) << what;
    EXPECT_EQ(has(lc, "SEGMENT LOADING"), c.segments) << what;
    EXPECT_EQ(has(lc, "LOADS AT PANEL POINTS"), !c.segments) << what;
    EXPECT_EQ(has(lc, "PANEL LOADING"), !c.segments) << what;
    EXPECT_EQ(has(lc, "LOADS DUE TO SHROUDS"), c.shrouds) << what;
    // Special factors right after the TORVALE group; the segment or panel tables next; shrouds last.
    const std::size_t after = c.specialFactors ? 3 : 2;
    if (c.specialFactors) {
      EXPECT_EQ(texts[2], "SPECIAL  FACTORS") << what;
    }
    EXPECT_EQ(texts[after], c.segments ? "LOADS AT SEGMENT POINTS" : "LOADS AT PANEL POINTS") << what;
    EXPECT_EQ(texts.back(), c.shrouds ? "LOADS DUE TO SHROUDS" : "LOADS DUE TO REFLECTORS") << what;
  }
}

TEST_F(LoadsTree, LoadCaseTextsInColumnLetters) {
  project("U", 1);
  build(52);
  const TreeNode& root = *tree().Roots()[0];
  std::vector<std::string> texts = childTexts(root);
  ASSERT_EQ(texts.size(), 52u);
  EXPECT_EQ(texts[0], "1-\"A\"");
  EXPECT_EQ(texts[25], "26-\"Z\"");
  EXPECT_EQ(texts[26], "27-\"AA\"");
  EXPECT_EQ(texts[51], "52-\"AZ\"");
  EXPECT_EQ(LoadCaseNodeText(702), "702-\"ZZ\"");
}

TEST_F(LoadsTree, ALaterLoadCaseGoesUnderTheGivenNodeOrTheRootOfTheLastNode) {
  project("U", 1);
  build(1);
  TreeNode& other = tree().Add("OTHER", "OTHER", "grey");
  tree().Add(&other, tvwChild, "", "LEAF", "grey");
  AddLoadsRepToTrView(win, 2, tvwChild, nullptr);  // the root above the last node, "LEAF"
  EXPECT_EQ(childTexts(other), (std::vector<std::string>{"LEAF", "2-\"B\""}));
  AddLoadsRepToTrView(win, 3, tvwChild, tree().Roots()[0]);
  EXPECT_EQ(childTexts(*tree().Roots()[0]), (std::vector<std::string>{"1-\"A\"", "3-\"C\""}));
}

TEST_F(LoadsTree, AnErrorEndsTheCallAndKeepsWhatWasAdded) {
  project("U", 1);
  // A later load case on an empty tree has no node to go under; a first one with another
  // relationship neither.
  AddLoadsRepToTrView(win, 2, tvwChild, nullptr);
  AddLoadsRepToTrView(win, 1, tvwNext, nullptr);
  EXPECT_EQ(tree().Count(), 0);

  build(1);
  const std::int32_t count = tree().Count();
  // Relationship 9 is no relationship: the load-case node is refused, nothing else is added.
  AddLoadsRepToTrView(win, 2, 9, nullptr);
  EXPECT_EQ(tree().Count(), count);
  // The builder works on the tree of the report only and says nothing.
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(win.tvTables.Count(), 0);
}

TEST_F(LoadsTree, StatusPassColoursTheLoadCasesByTheirSheets) {
  project("U", 1);
  build(2);
  // Every table node has its empty sheet in its load case's workbook, as the fill makes them.
  TreeNode& root = *tree().Roots()[0];
  win.bvLCRepTbls.resize(2);
  for (TreeNode* t : below(root))
    if (!t->Child())
      addTableSheet(win.bvLCRepTbls[static_cast<std::size_t>(t->TagValue()) - 1],
                    "LOAD_C" + t->Tag + "*" + t->Text, 0);
  Workbook& book1 = win.bvLCRepTbls[0];
  for (const char* title : {"LOAD_C1*MAST LOADING DISTRIBUTED", "LOAD_C1*LOADS DUE TO LADDER"}) {
    book1.SetSheet(book1.SheetsNamed(title)[0]);
    book1.SetNumberRC(4, 1, 3.5);
  }

  SetUpNodeFlagForOutTbls(win, &root);
  TreeNode& lc1 = *root.Child();
  TreeNode& lc2 = *lc1.Next();
  const std::vector<std::string> green{"1-\"A\"", "MAST LOADING", "MAST LOADING DISTRIBUTED", "LOADS DUE TO LADDER"};
  EXPECT_EQ(lc1.Image, "green");
  for (const TreeNode* t : below(lc1)) {
    const bool filled = std::find(green.begin(), green.end(), t->Text) != green.end();
    EXPECT_EQ(t->Image, filled ? "green" : "grey") << t->Text;
  }
  // Load case 2's sheets are all empty; a load-case node has no sheet and hands its icon on, so the
  // root shows the last load case's.
  EXPECT_EQ(lc2.Image, "grey");
  EXPECT_EQ(root.Image, "grey");
  for (const TreeNode* t : below(lc2)) EXPECT_EQ(t->Image, "grey") << t->Text;
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
