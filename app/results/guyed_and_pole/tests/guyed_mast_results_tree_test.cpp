/*
 * Builds the guyed-mast results tree from a made-up project and output, then checks its nodes by
 * text, key, tag and image. Each test sets the project and opens the output before build, which
 * adds the project-wide part, the load cases in order and last the maxima. Keys identify nodes and
 * use the elevation as shown, while tags carry the load case and the elevation as stored, so the
 * two are checked apart. Other tests put the guyed tables into an existing mast tree or run the
 * status pass that colours the nodes.
 */
#include "guyed_mast_results_tree.h"

#include "guyed_output_fixture.h"
#include "mast_results_tree.h"
#include "report_sheets.h"
#include "report_tree_flags.h"
#include "results_tree.h"
#include "results_tree_fixture.h"
#include "table_sheet_fixture.h"

#include <algorithm>

namespace {

struct GuyedTree : ResultsTreeTest {
  GuyedOutput output;

  // As the guyed-mast report fill calls it: the maxima only when every load case converged.
  void build(const std::vector<std::int32_t>& iterations, bool addToMast = false) {
    AddTorvaleRepToTrView(win, 0, 0, tvwChild, nullptr, false, addToMast);
    const auto count = static_cast<std::int16_t>(iterations.size());
    for (std::int16_t n = 1; n <= count; ++n)
      AddTorvaleRepToTrView(win, n, iterations[n - 1], tvwChild, nullptr, false, addToMast);
    // One load case above the limit is enough to drop the maxima: {30, 31} gives none, {3, 4}
    // does.
    const bool converged = std::all_of(iterations.begin(), iterations.end(),
                                       [](std::int32_t i) { return i <= kMaxShownIterations; });
    // The maxima take the number after the last load case, so two load cases make them number 3; a
    // single load case gets none.
    if (count > 1 && converged) AddTorvaleRepToTrView(win, count + 1, 1, tvwChild, nullptr, true, addToMast);
  }

  // Texts in walking order without their depth; where nesting or keys matter, the tests use
  // outline instead.
  std::vector<std::string> textsBelow(TreeNode& node) {
    std::vector<std::string> texts;
    for (const TreeNode* t : below(node)) texts.push_back(t->Text);
    return texts;
  }
};

// Two spaces of indent stand for one level below the load case, and a node's key follows its text
// in brackets. The list holds for a load case without torsion resistors, whose group would come
// last.
const std::vector<std::string> kConvergedLoadCase{
    "1-\"A\" [1-\"A\"]",
    "  TVQ MAST LOADINGS [1-\"A\"TVQ MAST LOADINGS]",
    "    TVQ MAST LOADING DISTRIBUTED",
    "    TVQ MAST LOADING CONCENTRATED",
    "  GUY LOADING",
    "  EXPOSURE FACTORS",
    "  SPECIAL FACTORS TABLE",
    "  MAST DEFORMATIONS CALCULATED",
    "  ANTENNA ROTATIONS",
    "  GUY DISPLACEMENTS USED",
    "  INTERNAL MAST FORCES CALCULATED",
    "  LEG  LOADS",
    "  FACE SHEARS",
    "  GUY FORCES AT MAST",
    "  GUY FORCES AT ANCHOR",
    "  ANCHOR LOADS"};

TEST_F(GuyedTree, ALoadCaseOfMoreThanThirtyIterationsGetsOnlyItsRedNode) {
  project("U", 1);
  output.Open({});
  // The two counts lie on either side of the limit: 30 still gets its tables, 31 does not. The
  // second also keeps a "MAXIMUM RESULTS" root from appearing.
  build({30, 31});
  ASSERT_EQ(rootTexts(tree()), (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS"}));
  TreeNode& input = *tree().Roots()[0];
  EXPECT_EQ(input.Tag, "0");
  EXPECT_EQ(childTexts(input), (std::vector<std::string>{"MAST DATA", "GUY MATERIAL PROPERTIES",
                                                         "FACTORED LEG AND FACE SHEAR RESISTANCE", "TVQ GUY GEOMETRY"}));
  TreeNode& conditions = *tree().Roots()[1];
  EXPECT_EQ(conditions.Tag, "-1");
  TreeNode& lc1 = *conditions.Child();
  EXPECT_EQ(outline(lc1), kConvergedLoadCase);  // no torsion resistor: no "TORSION RESISTORS"
  // A new load case node starts red even when it converged, while its tables start grey; the
  // status pass has not run yet.
  EXPECT_EQ(lc1.Image, "red");
  for (const TreeNode* t : below(lc1)) {
    EXPECT_EQ(t->Tag, "1") << t->Text;
    EXPECT_EQ(t->Image, "grey");
  }
  TreeNode& lc2 = *lc1.Next();
  EXPECT_EQ(lc2.Key(), "2-\"B\"");
  EXPECT_EQ(lc2.Image, "red");
  EXPECT_EQ(lc2.Children(), 0);

  // The status pass leaves the unconverged load case red and hands the red on.
  SetUpNodeFlagForOutTbls(win, &input);
  EXPECT_EQ(lc2.Image, "red");
  EXPECT_EQ(conditions.Image, "red");

  // Opened again: one tree.
  const std::int32_t count = tree().Count();
  build({30, 31});
  EXPECT_EQ(tree().Count(), count);
}

TEST_F(GuyedTree, TorsionResistorsInTheProjectsUnits) {
  struct Case {
    const char* units;
    const char* text;
    const char* key;
  };
  // The stored level is in feet: 150 times 0.3048 is 45.72 metres. Text and key both follow the
  // project's units.
  const Case cases[] = {{"M", " AT 45.72 M", "1TORSION RESISTORS @45.72"},
                        {"I", " AT 150 FT", "1TORSION RESISTORS @150"}};
  // Opened once for both passes, so the stored level is the same and only the project's units
  // differ.
  output.Open({150});
  for (const Case& c : cases) {
    project("G", 1, c.units);
    build({3, 4});
    TreeNode& lc1 = *tree().Find("1-\"A\"");
    // The torsion resistors come after all other tables of the load case, hence the last sibling.
    TreeNode& group = *lc1.Child()->LastSibling();
    EXPECT_EQ(group.Text, "TORSION RESISTORS");
    EXPECT_EQ(group.Key(), "1TORSION RESISTORS");
    EXPECT_EQ(group.Tag, "1");
    // Exactly one level also shows that the second pass does not carry over the level of the
    // first.
    ASSERT_EQ(group.Children(), 1);
    TreeNode& level = *group.Child();
    EXPECT_EQ(level.Text, c.text) << c.units;
    EXPECT_EQ(level.Key(), c.key) << c.units;
    EXPECT_EQ(level.Tag, "1");
    EXPECT_EQ(childTexts(level), (std::vector<std::string>{"EFFECTS IN OUTRIGGER MEMBERS", "EFFECTS IN CONNECTION ON LEGS",
                                                           "EFFECTS IN CONNECTION ON FACES", "EFFECTS IN MAST LEGS",
                                                           "EFFECTS IN MAST DIAGONALS", "EFFECTS IN MAST HORIZONTALS"}));
    for (const TreeNode* t : below(level)) {
      EXPECT_EQ(t->Tag, "1 @150");  // the elevation as stored, whatever the units
      EXPECT_TRUE(t->Key().empty());
    }
    // The maxima: tag 3, the four guy and force tables after the mast ones, then their resistors.
    TreeNode& maxima = *tree().Find("MAXIMUM RESULTS");
    // Two load cases make the maxima number 3, which is also the prefix of their torsion resistor
    // keys.
    EXPECT_EQ(maxima.Tag, "3");
    EXPECT_EQ(maxima.Image, "green");
    EXPECT_EQ(childTexts(maxima),
              (std::vector<std::string>{"MAXIMUM LEG LOADS AND FACE SHEARS", "FORCE/RESISTANCE RATIO",
                                        "MAXIMUM MAST DEFORMATIONS CALCULATED", "MAXIMUM ANTENNA ROTATIONS",
                                        "MAXIMUM INTERNAL MAST FORCES", "MAXIMUM GUY FORCES AT MAST",
                                        "MAXIMUM GUY FORCES AT ANCHOR", "MAXIMUM ANCHOR LOADS", "TORSION RESISTORS"}));
    // The key has the elevation as shown, 45.72 or 150, whereas the tags below it keep 150 in both
    // units.
    TreeNode& maxLevel = *tree().Find(std::string("3TORSION RESISTORS @") + (c.units == std::string("M") ? "45.72" : "150"));
    EXPECT_EQ(maxLevel.Child()->Text, "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS");
    EXPECT_EQ(maxLevel.Child()->LastSibling()->Text, "MAXIMUM EFFECTS IN MAST HORIZONTALS");
    EXPECT_EQ(maxLevel.Child()->Tag, "3 @150");
  }
}

TEST_F(GuyedTree, LevelsShownAlikeKeepTheirOwnNodes) {
  // 150.001 and 150.002 ft both show as 150; the third is 150.002 again.
  project("U", 1);
  // The repeated 150.002 matters: it clashes with the second level even at full precision, so
  // neither the shown nor the stored elevation can tell it apart.
  output.Open({150.001f, 150.002f, 150.002f, 200});
  build({3, 4});
  for (const char* lc : {"1", "2"}) {
    TreeNode& group = tree().Item(std::string(lc) + "TORSION RESISTORS");
    std::vector<std::string> keys, texts, tags;
    for (TreeNode* level = group.Child(); level; level = level->Next()) {
      keys.push_back(level->Key());
      texts.push_back(level->Text);
      tags.push_back(level->Child()->Tag);
    }
    const std::string g = std::string(lc) + "TORSION RESISTORS @";
    // The first level takes the shown 150. The second finds that key in use and falls back on its
    // stored 150.002, and the third, finding both in use, adds its position as #3. 200 has no
    // clash and keeps the plain form.
    EXPECT_EQ(keys, (std::vector<std::string>{g + "150", g + "150.002", g + "150.002 #3", g + "200"}));
    EXPECT_EQ(texts, (std::vector<std::string>{" AT 150 FT", " AT 150 FT", " AT 150 FT", " AT 200 FT"}));
    const std::string t = std::string(lc) + " @";
    // Tags name the stored elevation and need not be unique, so the second and third levels share
    // theirs.
    EXPECT_EQ(tags, (std::vector<std::string>{t + "150.001", t + "150.002", t + "150.002", t + "200"}));
    // Four levels, each counted with its six tables: 4 * 7 = 28 nodes.
    EXPECT_EQ(descendants(group), 4 * 7);
  }
  // Nothing after them was lost: load case 2 and the maxima are whole.
  EXPECT_NE(tree().Find("MAXIMUM RESULTS"), nullptr);
  EXPECT_NE(tree().Find("3TORSION RESISTORS @200"), nullptr);
}

TEST_F(GuyedTree, MoreLevelsThanTheReportHoldsGiveNoGroup) {
  project("U", 1);
  std::vector<float> levels;
  // One level above the limit, at 10, 20, 30 and so on, so that the number of levels is the only
  // thing out of the ordinary.
  for (int k = 1; k <= kMaxTorsionResistorLevels + 1; ++k) levels.push_back(10.0f * static_cast<float>(k));
  output.Open(levels);
  build({3});
  // The group is left out as a whole, not cut to the levels that fit, and the user is not told.
  EXPECT_EQ(tree().Find("1TORSION RESISTORS"), nullptr);
  EXPECT_EQ(outline(*tree().Find("1-\"A\"")), kConvergedLoadCase);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(GuyedTree, AddedToTheMastReportsTree) {
  project("U", 2);
  output.Open({100});
  // The mast tree has to be complete first, maxima included, because the guyed tables are added to
  // its nodes.
  AddMASTRepToTrView(win, 0, tvwChild, nullptr, false);
  for (std::int16_t n = 1; n <= 2; ++n) AddMASTRepToTrView(win, n, tvwChild, nullptr, false);
  AddMASTRepToTrView(win, 3, tvwChild, nullptr, true);
  // The texts are copied now, since the same nodes gain children in the build that follows.
  std::vector<std::vector<std::string>> mast;
  for (TreeNode* root : tree().Roots()) mast.push_back(textsBelow(*root));
  const std::int32_t mastCount = tree().Count();

  build({5, 6}, true);
  ASSERT_EQ(rootTexts(tree()), (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS", "MAXIMUM RESULTS"}));
  // The eight nodes that one level brings: the group, the level and its six tables.
  const std::vector<std::string> level{"TORSION RESISTORS", " AT 100 FT", "EFFECTS IN OUTRIGGER MEMBERS",
                                       "EFFECTS IN CONNECTION ON LEGS", "EFFECTS IN CONNECTION ON FACES",
                                       "EFFECTS IN MAST LEGS", "EFFECTS IN MAST DIAGONALS", "EFFECTS IN MAST HORIZONTALS"};

  // "DATA INPUT" gains its guy geometry only.
  std::vector<std::string> want = mast[0];
  want.push_back("TVQ GUY GEOMETRY");
  EXPECT_EQ(textsBelow(*tree().Roots()[0]), want);

  // Each load case keeps its mast tables and gains the guy tables and its torsion resistors.
  TreeNode& conditions = *tree().Roots()[1];
  EXPECT_EQ(childTexts(conditions), (std::vector<std::string>{"1-\"A\"", "2-\"B\""}));
  for (TreeNode* lc = conditions.Child(); lc; lc = lc->Next()) {
    std::vector<std::string> texts = textsBelow(*lc);
    std::vector<std::string> expected(texts.begin(), texts.begin() + 8);  // the mast's eight
    expected.insert(expected.end(), {"GUY DISPLACEMENTS USED", "INTERNAL MAST FORCES CALCULATED",
                                     "GUY FORCES AT MAST", "GUY FORCES AT ANCHOR", "ANCHOR LOADS"});
    expected.insert(expected.end(), level.begin(), level.end());
    EXPECT_EQ(texts, expected) << lc->Text;
    EXPECT_EQ(lc->Image, "grey");  // the mast's node as it was
  }
  // Each load case has its own group, so the key and the tag both begin with the load case's
  // number.
  EXPECT_EQ(tree().Item("2TORSION RESISTORS @100").Child()->Tag, "2 @100");

  // The maxima gain the internal forces, the guy forces, the anchor loads and the resistors.
  TreeNode& maxima = *tree().Roots()[2];
  std::vector<std::string> maxTexts = textsBelow(maxima);
  // The mast's ten maxima keep their places at the front; what is added follows from index 10, and
  // the torsion resistors from index 14.
  EXPECT_EQ(std::vector<std::string>(maxTexts.begin(), maxTexts.begin() + 10), mast[2]);
  EXPECT_EQ(std::vector<std::string>(maxTexts.begin() + 10, maxTexts.begin() + 14),
            (std::vector<std::string>{"MAXIMUM INTERNAL MAST FORCES", "MAXIMUM GUY FORCES AT MAST",
                                      "MAXIMUM GUY FORCES AT ANCHOR", "MAXIMUM ANCHOR LOADS"}));
  EXPECT_EQ(maxTexts[14], "TORSION RESISTORS");
  EXPECT_EQ(tree().Item("3TORSION RESISTORS @100").Child()->Text, "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS");
  // One guy geometry, five guy tables and eight resistor nodes for each of two load cases, then
  // four maxima and their eight resistor nodes: 1 + 26 + 4 + 8 = 39 new nodes.
  EXPECT_EQ(tree().Count(), mastCount + 1 + 2 * (5 + 8) + 4 + 8);
}

TEST_F(GuyedTree, AddingToAMissingMastTreeAddsNothing) {
  project("U", 2);
  output.Open({100});
  // Without a mast tree there is nothing to add to: no roots are created in its place, and no
  // message is shown.
  build({5, 6}, true);
  EXPECT_EQ(tree().Count(), 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(GuyedTree, StatusPassFindsTheEffectSheetsByElevation) {
  project("U", 1);
  output.Open({150});
  build({3});
  // Load case 1 uses element 0, so one workbook is enough.
  win.bvLCRepTbls.resize(1);
  // The sheet title joins the load case, the table and the stored elevation; only this one of the
  // six effect tables gets a sheet.
  addTableSheet(win.bvLCRepTbls[0], "LOAD_C1*EFFECTS IN MAST LEGS @150", 0);
  win.bvLCRepTbls[0].SetNumberRC(4, 1, 2);
  // The sheet and its value must be in place before this call, which sets the images from the
  // workbooks as they are now.
  SetUpNodeFlagForOutTbls(win, tree().Roots()[0]);
  TreeNode& level = tree().Item("1TORSION RESISTORS @150");
  // The five tables without a sheet stay grey, which shows that a sheet counts for its own table
  // and not for the whole level.
  for (TreeNode* t = level.Child(); t; t = t->Next())
    EXPECT_EQ(t->Image, t->Text == "EFFECTS IN MAST LEGS" ? "green" : "grey") << t->Text;
}

}  // namespace
