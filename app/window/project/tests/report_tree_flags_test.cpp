/*
 * Fills report workbooks and a results tree, runs SetUpNodeFlagForOutTbls on a node and checks
 * which icons come out. A node finds its sheet by Tag and text: Tag "0" means the project's report
 * workbook, while Tag "1" with GUY FORCES means the sheet LOAD_C1*GUY FORCES in the first load
 * case workbook. The icon is then handed up to the parent.
 */
#include "report_tree_flags.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Results : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};

  TreeNode& add(TreeNode* parent, const std::string& key, const std::string& text, const std::string& tag,
                const std::string& image = "grey") {
    TreeNode& n = parent ? win.tvLoadsRep.Add(parent, tvwChild, key, text) : win.tvLoadsRep.Add(key, text);
    n.Tag = tag;
    n.Image = image;
    return n;
  }
  // A report sheet, with a data row when it holds data.
  void sheet(Workbook& book, const std::string& name, bool data) {
    const std::int32_t s = addTableSheet(book, name, 0);
    // This single number at row 4, column 1 is all that tells a filled sheet from an empty one.
    if (data) book.SetNumberRC(4, 1, 12.5);
    book.SetSheet(s);
  }
  void lattice(double legs) {
    const std::int32_t s = addTableSheet(win.bvGenTbls, "LATTICE PANEL GEOMETRY", 0);
    win.bvGenTbls.SetSheet(s);
    // Row 4, column 2 holds the leg count, which decides the force sheet a node is matched with.
    win.bvGenTbls.SetNumberRC(4, 2, legs);
  }
};

TEST_F(Results, OutputTablesWithDataAreGreenAndTheirParentToo) {
  lattice(3);
  win.bvLCRepTbls.resize(1);
  sheet(win.bvRepTbls, "MAST SUMMARY", true);
  sheet(win.bvLCRepTbls[0], "LOAD_C1*GUY FORCES", false);
  sheet(win.bvLCRepTbls[0], "LOAD_C1*MAST DEFORMATIONS", true);
  TreeNode& root = add(nullptr, "R", "RESULTS", "0");
  add(&root, "a", "MAST SUMMARY", "0");
  TreeNode& lc = add(&root, "lc1", "1-\"A\"", "1");
  // Starts green so that the grey expected below proves the icon was reset and not merely left
  // alone.
  TreeNode& guys = add(&lc, "b", "GUY FORCES", "1", "green");
  TreeNode& deformations = add(&lc, "c", "MAST DEFORMATIONS", "1");
  SetUpNodeFlagForOutTbls(win, &root);
  EXPECT_EQ(guys.Image, "grey");  // empty
  EXPECT_EQ(deformations.Image, "green");
  // The load case turns green although one of its two tables is empty.
  EXPECT_EQ(lc.Image, "green");
  EXPECT_EQ(root.Child()->Image, "green");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Results, LoadingTablesAndMissingSheetsHandTheirIconToTheParent) {
  lattice(3);
  sheet(win.bvRepTbls, "TORVALE LOADING", true);
  TreeNode& root = add(nullptr, "R", "RESULTS", "0", "green");
  add(&root, "a", "TORVALE LOADING", "0", "grey");
  // The call gets the child alone; its grey replaces the root's green even though the sheet holds
  // data.
  SetUpNodeFlagForOutTbls(win, root.Child());
  EXPECT_EQ(root.Image, "grey");
  // A load case without a report workbook finds no sheet.
  TreeNode& missing = add(&root, "b", "GUY FORCES", "3", "red");
  SetUpNodeFlagForOutTbls(win, &missing);
  EXPECT_EQ(root.Image, "red");
}

TEST(ResultsTree, FourLeggedTowersReadTheirOwnForceSheets) {
  for (const double legs : {3.0, 4.0}) {
    ScriptedPrompter prompter;
    FixedCatalogue catalogue;
    frmPelmora win{prompter, catalogue};
    const std::int32_t s = addTableSheet(win.bvGenTbls, "LATTICE PANEL GEOMETRY", 0);
    win.bvGenTbls.SetSheet(s);
    win.bvGenTbls.SetNumberRC(4, 2, legs);
    // Only the sheet of the tower's own form holds data.
    for (const char* name : {"FORCES IN MAST LEGS", "FORCES IN MAST LEGS 4LEG"}) {
      addTableSheet(win.bvRepTbls, name, 0);
      // The names have 19 and 24 characters, so size() > 20 is true for the 4LEG sheet only, and
      // one sheet gets data in each round.
      if ((std::string(name).size() > 20) == (legs == 4)) win.bvRepTbls.SetNumberRC(4, 1, 1);
    }
    // The node's text is the same in both rounds, so green with 4 legs means the 4LEG sheet was
    // read.
    TreeNode& node = win.tvLoadsRep.Add("a", "FORCES IN MAST LEGS");
    node.Tag = "0";
    SetUpNodeFlagForOutTbls(win, &node);
    EXPECT_EQ(node.Image, "green") << legs;
  }
}

}  // namespace
