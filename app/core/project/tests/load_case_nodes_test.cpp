// The load-case nodes of the table tree: the default-loading group, the load-case heading, the
// tables of a load case by standard and tower type, insertion, and the calls that end early.
#include "load_case_nodes.h"

#include "editions.h"
#include "load_case_fixture.h"
#include "table_tree_rows.h"
#include "tree_project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Lines kGuyedRestraints{"INITIAL DISPLACEMENTS", "MAST RESTRAINTS AT SUPPORT", "GUY DISPLACEMENT RESTRAINTS",
                             "SPECIAL  FACTORS"};
const Lines kSelfSupportingTables{"SUPPORT CONDITIONS", "SPRING CHARACTERISTICS", "MEMBER TEMPERATURE CHANGE",
                                  "SUPPORT MOVEMENT", "MEMBER FIT"};

TEST(LoadCaseNodeText, NumberAndColumnLetters) {
  struct Case {
    std::int16_t n;
    const char* want;
  };
  const Case cases[] = {{1, "1-\"A\""}, {26, "26-\"Z\""}, {27, "27-\"AA\""}, {52, "52-\"AZ\""},
                        {53, "53-\"BA\""}, {702, "702-\"ZZ\""}};
  for (const Case& c : cases) EXPECT_EQ(LoadCaseNodeText(c.n), c.want) << c.n;
}

TEST(LoadCaseNodes, TablesOfALoadCaseByStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    std::int16_t formulaType;
    Lines want;
  };
  const Case cases[] = {
      {"U", 1, 0,
       concat({{"WIND LOADING", "EXTRA LOADINGS", "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=7)"},
               kGuyedRestraints, {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
      {"U", 3, 0,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS WIND (Qh FORMULA)"},
               kGuyedRestraints, {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - ANALYSIS"}})},
      {"U", 4, 0,
       concat({{"WIND LOADING", "EXTRA LOADINGS"}, kGuyedRestraints,
               {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
      {"G", 2, 1,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS ICE (Kiz)",
                "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)"},
               kSelfSupportingTables,
               {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - SELF SUPPORTING"}})},
      {"A1170", 1, 3,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS WIND (DIRECT)"},
               kGuyedRestraints, {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
      {"H", 1, 2,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS ICE (Kiz)",
                "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)"},
               kGuyedRestraints,
               {"SUPPORTING BUILDING", "SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
      {"G", 1, 7,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS ICE (Kiz)",
                "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)"},
               kGuyedRestraints, {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
      {"C", 2, 0,
       concat({{"WIND LOADING", "EXTRA LOADINGS", "EXPOSURE FACTORS(Type=3)", "EXPOSURE FACTORS(Type=4)"},
               kSelfSupportingTables,
               {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - SELF SUPPORTING"}})},
      {"I", 1, 0,
       concat({{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS(Type=6)"}, kGuyedRestraints,
               {"SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}})},
  };
  for (const Case& c : cases) {
    TreeProject p(kGuyedMastEdition, c.standard, c.towerType);
    p.win.LCExpFormulaType[1] = c.formulaType;
    ASSERT_TRUE(p.win.AddLoadCaseToTblLst(1));
    const TreeNode& lc = *p.win.tvTables.Item("LOADING CONDITIONS").Child();
    EXPECT_EQ(lc.Text, "1-\"A\"");
    EXPECT_EQ(ChildTexts(lc), c.want) << c.standard << " type " << c.towerType;
    for (const TreeNode* t = lc.Child(); t; t = t->Next()) {
      EXPECT_EQ(t->Tag, "1");
      EXPECT_EQ(t->Image, "grey");
      EXPECT_EQ(t->Key(), "");
    }
  }
}

TEST(LoadCaseNodes, DefaultLoadingGroupIsLoadCaseZero) {
  TreeProject p(kGuyedMastEdition, "H", 1);
  p.win.LCExpFormulaType[0] = 1;
  ASSERT_TRUE(p.win.AddLoadCaseToTblLst(0));
  const TableTree& tree = p.win.tvTables;
  ASSERT_EQ(RootTexts(tree), (Lines{"DEFAULT LOADING PARAMETERS"}));
  const TreeNode& heading = tree.Item("DEFAULT LOADING PARAMETERS");
  EXPECT_EQ(heading.Tag, "0");
  EXPECT_EQ(heading.Image, "grey");
  EXPECT_EQ(ChildTexts(heading),
            concat({{"EXTRA LOADINGS", "EXPOSURE FACTORS ICE (Kiz)", "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)"},
                    kGuyedRestraints,
                    {"SUPPORTING BUILDING", "SUPPRESS PRINTING - LOADING CALCULATIONS", "SUPPRESS PRINTING - GUYED"}}));
  for (std::int32_t k = 1; k <= tree.Count(); ++k) EXPECT_EQ(tree.Item(k).Tag, "0");

  TreeProject q(kCableNetworkEdition, "G", 1);
  ASSERT_TRUE(q.win.AddQuarventLoadCaseToTblLst(0));
  EXPECT_EQ(Outline(q.win.tvTables),
            (Lines{"DEFAULT LOADING PARAMETERS", "  EXTRA LOADS ON NODES", "  EXTRA LOADS ON ELEMENTS",
                   "  PRESCRIBED DISPLACEMENT", "    PRESCRIBED DISPLACEMENT OF MAST ANCHORS",
                   "    PRESCRIBED DISPLACEMENT OF ANCHORS"}));
  for (std::int32_t k = 1; k <= q.win.tvTables.Count(); ++k) EXPECT_EQ(q.win.tvTables.Item(k).Tag, "0");
}

TEST(LoadCaseNodes, FirstLoadCaseMakesTheHeadingTheNextOnesJoinIt) {
  struct Case {
    std::int16_t edition;
    bool cableNetworkBuilder;
    const char* heading;
  };
  const Case cases[] = {{kGuyedMastEdition, false, "LOADING CONDITIONS"},
                        {kInspectionEdition, false, "SITE CONDITIONS"},
                        {kCableNetworkEdition, true, "LOADING CONDITIONS"},
                        {kInspectionEdition, true, "LOADING CONDITIONS"}};
  for (const Case& c : cases) {
    TreeProject p(c.edition, "G", 1);
    auto add = [&](std::int16_t n) {
      return c.cableNetworkBuilder ? p.win.AddQuarventLoadCaseToTblLst(n) : p.win.AddLoadCaseToTblLst(n);
    };
    ASSERT_TRUE(add(1));
    ASSERT_TRUE(add(2));
    const TableTree& tree = p.win.tvTables;
    ASSERT_EQ(RootTexts(tree), (Lines{c.heading}));
    const TreeNode& heading = tree.Item(c.heading);
    EXPECT_EQ(heading.Tag, "-1");
    EXPECT_EQ(heading.Image, "grey");
    EXPECT_EQ(ChildTexts(heading), (Lines{"1-\"A\"", "2-\"B\""}));
    EXPECT_EQ(heading.Child()->Tag, "1");
    EXPECT_EQ(heading.Child()->Next()->Tag, "2");
    EXPECT_EQ(heading.Child()->Image, "grey");
  }
}

TEST(LoadCaseNodes, InsertedLoadCaseGoesBeforeTheGivenNode) {
  for (std::int16_t edition : {kGuyedMastEdition, kCableNetworkEdition}) {
    TreeProject p(edition, "U", 1);
    p.win.FillTableList(3);
    TreeNode& heading = p.win.tvTables.Item("LOADING CONDITIONS");
    // The later load cases are renumbered first, as the insert command does.
    TreeNode* old2 = heading.Child()->Next();
    TreeNode* old3 = old2->Next();
    old3->Text = LoadCaseNodeText(4);
    old3->SetTag(4);
    old2->Text = LoadCaseNodeText(3);
    old2->SetTag(3);
    const bool done = edition == kCableNetworkEdition ? p.win.AddQuarventLoadCaseToTblLst(2, tvwPrevious, old2)
                                               : p.win.AddLoadCaseToTblLst(2, tvwPrevious, old2);
    ASSERT_TRUE(done);
    EXPECT_EQ(ChildTexts(heading), (Lines{"1-\"A\"", "2-\"B\"", "3-\"C\"", "4-\"D\""}));
    const TreeNode& inserted = *heading.Child()->Next();
    EXPECT_EQ(inserted.Tag, "2");
    EXPECT_EQ(inserted.Index(), p.win.tvTables.Count() - (edition == kCableNetworkEdition ? 7 : 10));
    for (const TreeNode* t = inserted.Child(); t; t = t->Next()) EXPECT_EQ(t->Tag, "2");
    if (edition == kCableNetworkEdition) {
      EXPECT_EQ(ChildTexts(*inserted.Child()->Next()->Next()->Next()->Next()),
                (Lines{"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", "PRESCRIBED DISPLACEMENT OF ANCHORS"}));
    }
  }
}

TEST(LoadCaseNodes, CallsThatEndEarlyKeepWhatTheyAdded) {
  {  // the heading is there already
    TreeProject p(kGuyedMastEdition, "U", 1);
    ASSERT_TRUE(p.win.AddLoadCaseToTblLst(1));
    const std::int32_t before = p.win.tvTables.Count();
    EXPECT_FALSE(p.win.AddLoadCaseToTblLst(1));
    EXPECT_FALSE(p.win.AddQuarventLoadCaseToTblLst(1));
    ASSERT_TRUE(p.win.AddLoadCaseToTblLst(0));
    EXPECT_FALSE(p.win.AddLoadCaseToTblLst(0));
    EXPECT_EQ(p.win.tvTables.Count(), before + 10);  // the default group's heading and nine tables
  }
  {  // the node added last stands at the top level: no heading to find
    TreeProject p(kGuyedMastEdition, "U", 1);
    p.win.tvTables.Add("TOP", "TOP");
    EXPECT_FALSE(p.win.AddLoadCaseToTblLst(2));
    TreeProject empty(kGuyedMastEdition, "U", 1);
    EXPECT_FALSE(empty.win.AddLoadCaseToTblLst(2));
    EXPECT_EQ(p.win.tvTables.Count(), 1);
    EXPECT_EQ(empty.win.tvTables.Count(), 0);
  }
  {  // no exposure formula type beyond load case 800
    TreeProject g(kGuyedMastEdition, "G", 1);
    TreeNode& heading = g.win.tvTables.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
    EXPECT_FALSE(g.win.AddLoadCaseToTblLst(801, tvwChild, &heading));
    EXPECT_EQ(ChildTexts(*heading.Child()),
              (Lines{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS", "EXPOSURE FACTORS ICE (Kiz)"}));
    EXPECT_TRUE(g.win.AddLoadCaseToTblLst(800, tvwChild, &heading));
    TreeProject u(kGuyedMastEdition, "U", 1);  // no wind-formula table: nothing to read
    TreeNode& uHeading = u.win.tvTables.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
    EXPECT_TRUE(u.win.AddLoadCaseToTblLst(801, tvwChild, &uHeading));
    EXPECT_EQ(uHeading.Child()->Tag, "801");
    EXPECT_EQ(uHeading.Child()->Children(), 10);
  }
}

}  // namespace

namespace {

using RenumberLoadCaseNodes = LoadCases;

TEST_F(RenumberLoadCaseNodes, ALoadCaseNodeTakesTheNumberWithItsChildren) {
  build(2);
  TreeNode* second = heading->Child()->Next();
  RenumberLoadCaseNode(second, 27);
  EXPECT_EQ(second->Text, "27-\"AA\"");
  EXPECT_EQ(second->Tag, "27");
  for (TreeNode* child = second->Child(); child; child = child->Next()) EXPECT_EQ(child->Tag, "27");
  EXPECT_EQ(heading->Child()->Tag, "1");  // its sibling is left alone
}

TEST_F(RenumberLoadCaseNodes, OtherNodesAreLeftAlone) {
  build(1);
  TreeNode* table = heading->Child()->Child();  // a table node: its parent's Tag is 1
  RenumberLoadCaseNode(table, 5);
  EXPECT_EQ(table->Text, "WIND LOADING");
  EXPECT_EQ(table->Tag, "1");
  RenumberLoadCaseNode(heading, 5);  // no parent
  EXPECT_EQ(heading->Text, "LOAD CASES");
  RenumberLoadCaseNode(nullptr, 5);
}

}  // namespace
