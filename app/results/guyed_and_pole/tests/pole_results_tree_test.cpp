/*
 * Builds the results tree of a pole report through AddVandrellRepToTrView and compares its
 * captions, tags, images and node counts. A test first sets the standard and project with project,
 * then build adds the input tables, the load cases and, for several cases, the maxima. The number
 * passed to each call comes back as the tag of the table nodes it adds, so the order and numbering
 * of the calls matter to the expectations.
 */
#include "pole_results_tree.h"

#include "results_tree.h"
#include "results_tree_fixture.h"

namespace {

struct PoleTree : ResultsTreeTest {
  // As the pole report fill calls it: the maxima only for more than one load case.
  void build(std::int16_t loadCases) {
    // Number 0 adds the input tables; load cases count from 1, and the maxima take the number
    // after the last case, so three cases give 1, 2, 3 and then 4.
    AddVandrellRepToTrView(win, 0, tvwChild, nullptr, false);
    for (std::int16_t n = 1; n <= loadCases; ++n) AddVandrellRepToTrView(win, n, tvwChild, nullptr, false);
    if (loadCases > 1) AddVandrellRepToTrView(win, loadCases + 1, tvwChild, nullptr, true);
  }
};

TEST_F(PoleTree, InputTablesByStandard) {
  const std::vector<std::string> rest{"POLE ASSEMBLY", "POLE SECTIONS", "POLE FLANGES", "MATERIAL TYPES",
                                      "MATERIAL PROPERTIES", "TVQ GUY GEOMETRY", "GUY MATERIAL PROPERTIES"};
  for (const char* standard : {"U", "G", "C12"}) {
    project(standard, 3);
    build(1);
    TreeNode& input = *tree().Find("DATA INPUT");
    // Only "U" spells its geometry table with an underscore. The std::string makes this a
    // comparison of text, not of pointers.
    std::vector<std::string> want{standard == std::string("U") ? "POLE_GEOMETRY" : "POLE GEOMETRY"};
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(childTexts(input), want) << standard;
    for (const TreeNode* t : below(input)) EXPECT_EQ(t->Tag, "0");
  }
}

TEST_F(PoleTree, OneLoadCaseHasNoMaxima) {
  project("G", 3);
  build(1);
  // Asserted, not expected, because Roots()[1] below needs the second root to exist.
  ASSERT_EQ(rootTexts(tree()), (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS"}));
  TreeNode& lc = *tree().Roots()[1]->Child();
  EXPECT_EQ(lc.Text, "1-\"A\"");
  EXPECT_EQ(lc.Image, "grey");
  EXPECT_EQ(childTexts(lc),
            (std::vector<std::string>{"POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
                                      "POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)",
                                      "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
                                      "POLE FORCES CALCULATED(w.r.t. wind direction)", "SHELL STRESSES",
                                      "SHELL STRESS RATIOS", "FLANGE STRESSES", "FLANGE WELD STRESSES",
                                      "FLANGE BOLT FORCES", "EXTREME FIBRE STRESSES IN LAP SPLICE",
                                      "GUY FORCES AT MAST", "GUY FORCES AT ANCHOR", "ANCHOR LOADS",
                                      "ANTENNA ROTATIONS", "LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)",
                                      "LOADS ONTO FOUNDATION(w.r.t. wind direction)"}));
  // Equal to the 16 direct children above, so no table node has children of its own.
  EXPECT_EQ(descendants(lc), 16);
  // DATA INPUT and its 8 tables, LOADING CONDITIONS, one load case and its 16 tables: 27 nodes.
  EXPECT_EQ(tree().Count(), 1 + 8 + 1 + 1 + 16);
}

TEST_F(PoleTree, ThreeLoadCasesWithTheirMaxima) {
  project("U", 4);
  build(3);
  ASSERT_EQ(rootTexts(tree()), (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS", "MAXIMUM RESULTS"}));
  TreeNode& conditions = *tree().Roots()[1];
  EXPECT_EQ(conditions.Tag, "-1");
  std::int16_t n = 0;
  for (TreeNode* lc = conditions.Child(); lc; lc = lc->Next()) {
    ++n;
    EXPECT_TRUE(lc->Key().empty());  // no load-case node of this tree has a key
    EXPECT_EQ(lc->Tag, std::to_string(n));
    EXPECT_EQ(lc->Children(), 16);
    for (const TreeNode* t : below(*lc)) EXPECT_EQ(t->Tag, std::to_string(n));
  }
  // Without this count an empty branch would pass, as the loop's checks would never run.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(tree().Find("1-\"A\""), nullptr);

  TreeNode& maxima = *tree().Roots()[2];
  // Three load cases plus one.
  EXPECT_EQ(maxima.Tag, "4");
  EXPECT_EQ(maxima.Image, "green");
  const std::vector<std::string> texts = childTexts(maxima);
  // Guards the fixed index 9 and the front and back reads below.
  ASSERT_EQ(texts.size(), 16u);
  EXPECT_EQ(texts.front(), "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)");
  EXPECT_EQ(texts[9], "MAX EXTREME FIBRE STRESSES IN LAP SPLICE");
  EXPECT_EQ(texts.back(), "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)");
  for (const TreeNode* t : below(maxima)) {
    EXPECT_EQ(t->Tag, "4");
    EXPECT_TRUE(t->Key().empty());
  }

  // Opened again: one tree.
  const std::int32_t count = tree().Count();
  // The second build must replace the first; appended nodes would raise the count.
  build(3);
  EXPECT_EQ(tree().Count(), count);
}

}  // namespace
