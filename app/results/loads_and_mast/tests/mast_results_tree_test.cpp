/*
 * Checks the results tree that AddMASTRepToTrView builds over several calls, and the images
 * SetUpNodeFlagForOutTbls then gives its nodes. Tags tie nodes to workbooks: 0 means the
 * project-wide tables, n means load case n, and the number after the last load case means the
 * maxima. The status test depends on that numbering, because it fills the workbooks by hand and
 * expects the matching nodes to turn green.
 */
#include "mast_results_tree.h"

#include "report_tree_flags.h"
#include "results_tree.h"
#include "results_tree_fixture.h"
#include "table_sheet_fixture.h"

namespace {

struct MastTree : ResultsTreeTest {
  // As the mast report fill calls it.
  void build(std::int16_t loadCases) {
    AddMASTRepToTrView(win, 0, tvwChild, nullptr, false);
    for (std::int16_t n = 1; n <= loadCases; ++n) AddMASTRepToTrView(win, n, tvwChild, nullptr, false);
    // The maxima take the next free number: with two load cases the calls run 0, 1, 2 and then 3
    // with the last argument true. Without load cases there is no such call, so the root for the
    // maxima is absent.
    if (loadCases > 0) AddMASTRepToTrView(win, loadCases + 1, tvwChild, nullptr, true);
  }
};

// Order counts here, since the list is compared with the children in sequence; the status test
// likewise reaches the legs table as the third child.
const std::vector<std::string> kLoadCaseTables{
    "MAST DISPLACEMENTS",           "ANTENNA ROTATIONS",          "FORCES IN MAST LEGS",
    "FORCES IN MAST DIAGONALS",     "FORCES IN MAST HORIZONTALS", "FORCES IN HORIZONTAL BRACING",
    "INDIVIDUAL FOUNDATION LOADS",  "TOTAL LOADS ON FOUNDATION"};

TEST_F(MastTree, NoLoadCaseGivesTheInputTablesOnly) {
  project("G", 2);
  build(0);
  ASSERT_EQ(rootTexts(tree()), std::vector<std::string>{"DATA INPUT"});
  TreeNode& input = *tree().Roots()[0];
  EXPECT_EQ(input.Key(), "DATA INPUT");
  EXPECT_EQ(input.Image, "grey");
  EXPECT_EQ(childTexts(input),
            (std::vector<std::string>{"MAST GEOMETRY", "MEMBER PROPERTIES", "FACTORED MEMBER RESISTANCES"}));
  // Tables have no key, so they are reached through their parent and told apart by text, while the
  // tag gives the workbook.
  for (const TreeNode* t : below(input)) {
    EXPECT_EQ(t->Tag, "0");
    EXPECT_TRUE(t->Key().empty());
  }
  EXPECT_EQ(input.Tag, "0");
  // One root and its three tables.
  EXPECT_EQ(tree().Count(), 4);
}

TEST_F(MastTree, TwoLoadCasesAndTheMaxima) {
  project("U", 2);
  build(2);
  ASSERT_EQ(rootTexts(tree()),
            (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS", "MAXIMUM RESULTS"}));
  TreeNode& conditions = *tree().Roots()[1];
  EXPECT_EQ(conditions.Tag, "-1");
  EXPECT_EQ(childTexts(conditions), (std::vector<std::string>{"1-\"A\"", "2-\"B\""}));
  std::int16_t n = 0;
  // n follows the sibling order, so this also proves that the load cases stand in the order they
  // were added.
  for (TreeNode* lc = conditions.Child(); lc; lc = lc->Next()) {
    ++n;
    EXPECT_EQ(lc->Key(), lc->Text);
    EXPECT_EQ(lc->Tag, std::to_string(n));
    EXPECT_EQ(childTexts(*lc), kLoadCaseTables);
    for (const TreeNode* t : below(*lc)) EXPECT_EQ(t->Tag, std::to_string(n));
  }

  TreeNode& maxima = *tree().Roots()[2];
  EXPECT_EQ(maxima.Key(), "MAXIMUM RESULTS");
  EXPECT_EQ(maxima.Image, "green");
  // Two load cases, so the maxima are number 3.
  EXPECT_EQ(maxima.Tag, "3");
  EXPECT_EQ(childTexts(maxima),
            (std::vector<std::string>{"MAXIMUM MAST DISPLACEMENTS", "MAXIMUM ANTENNA AND REFLECTOR ROTATIONS",
                                      "MAXIMUM TENSION IN MAST MEMBERS", "MAXIMUM COMPRESSION IN MAST MEMBERS",
                                      "FORCE/RESISTANCE RATIO IN LEGS", "FORCE/RESISTANCE RATIO IN DIAGONALS",
                                      "FORCE/RESISTANCE RATIO IN HORIZONTALS",
                                      "FORCE/RESISTANCE RATIO IN INTERNAL BRACING",
                                      "MAXIMUM INDIVIDUAL FOUNDATION LOADS", "MAXIMUM TOTAL LOADS ON FOUNDATION"}));
  for (const TreeNode* t : below(maxima)) {
    EXPECT_EQ(t->Tag, "3");
    EXPECT_EQ(t->Image, "grey");
    EXPECT_TRUE(t->Key().empty());
  }

  // The roots and load cases are found by key.
  EXPECT_EQ(tree().Find("2-\"B\""), conditions.Child()->Next());
  EXPECT_EQ(tree().Find("DATA INPUT"), tree().Roots()[0]);
  EXPECT_EQ(tree().Find("MAXIMUM RESULTS"), &maxima);

  // Opened again: one tree.
  const std::int32_t count = tree().Count();
  // The second build starts again from call 0; an unchanged count shows that nodes do not pile up.
  build(2);
  EXPECT_EQ(tree().Count(), count);
  EXPECT_EQ(tree().Roots().size(), 3u);
}

TEST_F(MastTree, ALoadCaseKeyTakenEndsTheCall) {
  project("U", 2);
  build(1);
  // An unrelated root takes the key that load case 2 would use. It is added before the count is
  // taken, so the count must then stay the same: neither the load case nor any of its tables may
  // appear.
  tree().Add("2-\"B\"", "SOMETHING ELSE", "grey");
  const std::int32_t count = tree().Count();
  AddMASTRepToTrView(win, 2, tvwChild, tree().Roots()[1], false);
  EXPECT_EQ(tree().Count(), count);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(MastTree, StatusPassOnAFourLeggedTower) {
  project("U", 2);
  const std::int32_t panels = addTableSheet(win.bvGenTbls, "LATTICE PANEL GEOMETRY", 0);
  win.bvGenTbls.SetSheet(panels);
  // Four legs make the pass look for the sheet titles that end in " 4LEG".
  win.bvGenTbls.SetNumberRC(4, 2, 4);
  build(1);
  addTableSheet(win.bvRepTbls, "MAST GEOMETRY", 0);
  win.bvRepTbls.SetNumberRC(4, 1, 10);
  addTableSheet(win.bvRepTbls, "MEMBER PROPERTIES", 0);
  // Workbook index is tag minus 1: element 0 serves load case 1 and element 1 the maxima, whose
  // tag is 2 here. The resize comes before lc1 is bound, as a later one could leave that reference
  // dangling.
  win.bvLCRepTbls.resize(2);
  Workbook& lc1 = win.bvLCRepTbls[0];
  addTableSheet(lc1, "LOAD_C1*FORCES IN MAST LEGS", 0);  // a three-legged tower's sheet, empty
  addTableSheet(lc1, "LOAD_C1*FORCES IN MAST LEGS 4LEG", 0);
  // Only the " 4LEG" sheet gets a value, so a pass that picked the plain title would leave the
  // legs node grey.
  lc1.SetNumberRC(4, 1, 7);
  addTableSheet(lc1, "LOAD_C1*MAST DISPLACEMENTS", 0);
  addTableSheet(win.bvLCRepTbls[1], "LOAD_C2*MAXIMUM MAST DISPLACEMENTS", 0);
  win.bvLCRepTbls[1].SetNumberRC(4, 1, 1);

  // The call is given the first root only, yet the checks below expect the load case and the
  // maxima to be updated too.
  SetUpNodeFlagForOutTbls(win, tree().Roots()[0]);
  TreeNode& input = *tree().Roots()[0];
  EXPECT_EQ(input.Child()->Image, "green");
  // The member properties sheet exists but holds no values, which leaves its node grey.
  EXPECT_EQ(input.Child()->Next()->Image, "grey");
  EXPECT_EQ(input.Image, "grey");  // its last table has no sheet and hands on its grey
  TreeNode& lc = *tree().Find("1-\"A\"");
  EXPECT_EQ(lc.Child()->Image, "grey");                 // displacements, empty
  EXPECT_EQ(lc.Child()->Next()->Next()->Image, "green");  // legs, the " 4LEG" sheet
  TreeNode& maxima = *tree().Find("MAXIMUM RESULTS");
  EXPECT_EQ(maxima.Child()->Image, "green");
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
