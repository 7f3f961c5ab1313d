// Which trees a project gets, the load-case tails and the status colours on a filled tree.
#include "tree_project.h"

#include "editions.h"
#include "table_flags.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// LatticeG and LatticeU are the two lattice trees, each named after one of the standards that take
// it; None means that no structure tree was added.
enum class Structure { None, LatticeG, LatticeU, Pole };

// Tells the structure trees apart by the tables only one of them has.
Structure structureListOf(const TableTree& tree) {
  if (!tree.Find("TOWER STRUCTURE")) return Structure::None;
  if (NodeWithText(tree, "POLE ASSEMBLY")) return Structure::Pole;
  return NodeWithText(tree, "SHROUDS") ? Structure::LatticeG : Structure::LatticeU;
}

// Runs 12 standards in two editions with four tower types, 96 projects. Standards are matched
// exactly, so "g" and "C13" get no structure tree although "G" and "C12" do.
TEST(FillTableList, StructureTreeByStandardAndTowerType) {
  struct Case {
    const char* standard;
    Structure lattice, pole;
  };
  const Case cases[] = {
      {"G", Structure::LatticeG, Structure::Pole},     {"C12", Structure::LatticeG, Structure::Pole},
      {"C18", Structure::LatticeG, Structure::Pole},   {"H", Structure::LatticeG, Structure::Pole},
      {"A1170", Structure::LatticeG, Structure::Pole}, {"U", Structure::LatticeU, Structure::Pole},
      {"C", Structure::LatticeU, Structure::Pole},     {"A", Structure::LatticeU, Structure::None},
      {"I", Structure::LatticeU, Structure::None},     {"g", Structure::None, Structure::None},
      {"C13", Structure::None, Structure::None},       {"", Structure::None, Structure::None},
  };
  for (const Case& c : cases)
    for (std::int16_t edition : {kGuyedMastEdition, kInspectionEdition})
      for (std::int16_t type : {1, 2, 3, 4}) {
        TreeProject p(edition, c.standard, type);
        p.win.FillTableList(1);
        const TableTree& tree = p.win.tvTables;
        const Structure want = type < 3 ? c.lattice : c.pole;
        const std::string at = std::string(c.standard) + " type " + std::to_string(type) + " edition " +
                               std::to_string(edition);
        EXPECT_EQ(structureListOf(tree), want) << at;
        if (want == Structure::None) {
          EXPECT_EQ(tree.SelectedItem(), nullptr) << at;
          // Only the edition's tail: the inspection tables, or the load-case nodes.
          EXPECT_EQ(RootTexts(tree).front(), edition == kInspectionEdition ? "INSPECTION INPUT" : "DEFAULT LOADING PARAMETERS")
              << at;
        } else {
          ASSERT_NE(tree.SelectedItem(), nullptr) << at;
          // Nodes are counted from 1, so the selection falls on the node right after the first
          // heading.
          EXPECT_EQ(tree.SelectedItem(), &tree.Item(2)) << at;
        }
        // A standard or tower type without a structure tree is no error: the tree is just shorter
        // and the user is not prompted.
        EXPECT_TRUE(p.prompter.prompts().empty()) << at;
      }
}

// With a count of 0 the default-loading group is still added, but the heading for the load cases
// is left out altogether, not added empty.
TEST(FillTableList, LoadCaseTailsInTheGuyedMastEdition) {
  TreeProject none(kGuyedMastEdition, "U", 1);
  none.win.FillTableList(0);
  EXPECT_EQ(RootTexts(none.win.tvTables),
            (Lines{"TOWER STRUCTURE", "APPURTENANCES", "GUY INFORMATION", "DEFAULT LOADING PARAMETERS"}));

  TreeProject three(kGuyedMastEdition, "U", 1);
  three.win.FillTableList(3);
  const TableTree& tree = three.win.tvTables;
  EXPECT_EQ(RootTexts(tree), (Lines{"TOWER STRUCTURE", "APPURTENANCES", "GUY INFORMATION",
                                    "DEFAULT LOADING PARAMETERS", "LOADING CONDITIONS"}));
  const TreeNode& cases = tree.Item("LOADING CONDITIONS");
  EXPECT_EQ(ChildTexts(cases), (Lines{"1-\"A\"", "2-\"B\"", "3-\"C\""}));
  EXPECT_EQ(cases.Tag, "-1");
  // Load cases in ascending order of addition, each group right after the one before.
  std::int32_t previous = tree.Item("DEFAULT LOADING PARAMETERS").Index();
  for (const TreeNode* lc = cases.Child(); lc; lc = lc->Next()) {
    EXPECT_GT(lc->Index(), previous);
    previous = lc->Index();
    // A table node has the tag of its load case, which is what tells apart tables with the same
    // title in different load cases.
    for (const TreeNode* t = lc->Child(); t; t = t->Next()) EXPECT_EQ(t->Tag, lc->Tag);
  }
  EXPECT_EQ(tree.SelectedItem()->Text, "LATTICE MAST GEOMETRY");
}

// The count passed is 5, then 2, yet no loading heading appears among the top-level nodes. The
// structure headings are missing there as well, because in this edition they hang under TOWER
// MAPPING.
TEST(FillTableList, InspectionEditionIgnoresTheLoadCases) {
  TreeProject p(kInspectionEdition, "G", 1);
  p.win.PrjNOfLC = 5;
  p.win.FillTableList(p.win.PrjNOfLC);
  EXPECT_EQ(RootTexts(p.win.tvTables),
            (Lines{"TOWER MAPPING", "INSPECTION INPUT", "INSPECTION OUTPUT", "PULSE CHART", "CALCULATOR"}));
  TreeProject h(kInspectionEdition, "A1170", 2);
  h.win.FillTableList(2);
  EXPECT_EQ(RootTexts(h.win.tvTables), (Lines{"TOWER MAPPING", "HILL INFORMATION", "INSPECTION INPUT",
                                              "INSPECTION OUTPUT", "PULSE CHART", "CALCULATOR"}));

  TreeProject pole(kInspectionEdition, "I", 3);  // no structure tree: the inspection nodes alone
  pole.win.FillTableList(2);
  EXPECT_EQ(pole.win.tvTables.Count(), 44);
  EXPECT_EQ(pole.win.tvTables.SelectedItem(), nullptr);
}

// Neither the standard, even an unknown one, nor the pole tower type has a say in this edition.
TEST(FillTableList, CableNetworkEditionWhateverTheProject) {
  for (const char* standard : {"G", "A", "nonsense"}) {
    TreeProject p(kCableNetworkEdition, standard, 3);
    p.win.FillTableList(2);
    const TableTree& tree = p.win.tvTables;
    EXPECT_EQ(RootTexts(tree), (Lines{"NETWORK INPUT", "DEFAULT LOADING PARAMETERS", "LOADING CONDITIONS"}));
    EXPECT_EQ(ChildTexts(tree.Item("LOADING CONDITIONS")), (Lines{"1-\"A\"", "2-\"B\""}));
    EXPECT_EQ(ChildTexts(*tree.Item("LOADING CONDITIONS").Child()),
              (Lines{"ENVIRONMENTAL LOADS", "LOAD FACTORS", "EXTRA LOADS ON NODES", "EXTRA LOADS ON ELEMENTS",
                     "PRESCRIBED DISPLACEMENT"}));
    EXPECT_EQ(tree.SelectedItem()->Text, "NETWORK NODES");
  }
}

TEST(FillTableList, CableNetworkErrorStillGetsTheLoadCases) {
  TreeProject p(kCableNetworkEdition, "G", 1);
  // Takes a key that the network tree needs for one of its own nodes, so adding that node fails as
  // a duplicate.
  p.win.tvTables.Add("ANCHORING NODES", "left over").SetTag(0);
  p.win.FillTableList(1);
  EXPECT_EQ(p.prompter.texts(), (Lines{"Error 35602 (Key is not unique in collection) in procedure "
                                       "FillTableListQuarvent of Form frmPelmora"}));
  EXPECT_EQ(RootTexts(p.win.tvTables),
            (Lines{"left over", "NETWORK INPUT", "DEFAULT LOADING PARAMETERS", "LOADING CONDITIONS"}));
  // The fill stopped at the duplicate key: NETWORK NODES had been added before it, and nothing
  // followed under this heading. The load-case nodes are added even so.
  EXPECT_EQ(ChildTexts(p.win.tvTables.Item("NETWORK INPUT")), (Lines{"NETWORK NODES"}));
  EXPECT_EQ(ChildTexts(p.win.tvTables.Item("LOADING CONDITIONS")), (Lines{"1-\"A\""}));
}

TEST(FillTableList, OtherEditionsGetNothing) {
  TreeProject p(3, "G", 1);
  p.win.FillTableList(2);
  EXPECT_EQ(p.win.tvTables.Count(), 0);
}

// The status colours that the workbook core gives the filled tree: a table by its sheet's
// status, a heading by its children (red before green before grey).
TEST(FillTableList, StatusColoursOfTablesAndHeadings) {
  TreeProject p(kGuyedMastEdition, "G", 1);
  // The load case's workbook has to exist before sheets can be put into it below.
  p.win.bvLCTbls.resize(1);
  p.win.FillTableList(1);
  // The last argument is the sheet's status. As the checks below show, 0 gives green, 2 and 4 give
  // red and -1 gives grey.
  addTableSheet(p.win.bvGenTbls, "LATTICE PANEL GEOMETRY", 0);
  addTableSheet(p.win.bvGenTbls, "MATERIAL TYPES", 2);
  addTableSheet(p.win.bvGenTbls, "GUY GEOMETRY", -1);
  addTableSheet(p.win.bvGenTbls, "LADDER GEOMETRY", 0);
  addTableSheet(p.win.bvLCTbls[0], "LOAD_C1*WIND LOADING", 4);
  addTableSheet(p.win.bvLCTbls[0], "LOAD_C1*EXTRA LOADINGS", 0);
  const TableTree& tree = p.win.tvTables;
  auto image = [&](std::string_view text) { return NodeWithText(tree, text)->Image; };
  // Before the statuses are applied, a table node starts out grey and a heading has no image.
  EXPECT_EQ(image("MATERIAL TYPES"), "grey");
  EXPECT_EQ(image("TOWER STRUCTURE"), "");

  SetUpAllFlags(p.win);
  EXPECT_EQ(image("LATTICE PANEL GEOMETRY"), "green");
  EXPECT_EQ(image("MATERIAL TYPES"), "red");
  EXPECT_EQ(image("GUY GEOMETRY"), "grey");
  EXPECT_EQ(image("LATTICE ELEMENTS"), "grey");  // no sheet
  // No sheet was added under this title, so its green comes from the nodes below it.
  EXPECT_EQ(image("LATTICE MAST GEOMETRY"), "green");
  // One red table, MATERIAL TYPES, outweighs the green ones under the same heading.
  EXPECT_EQ(image("TOWER STRUCTURE"), "red");
  EXPECT_EQ(image("APPURTENANCES"), "green");
  EXPECT_EQ(image("GUY INFORMATION"), "grey");
  EXPECT_EQ(image("1-\"A\""), "red");
  // The colour climbs more than one level: the status 4 of WIND LOADING turns its load case red,
  // and that turns this heading red.
  EXPECT_EQ(image("LOADING CONDITIONS"), "red");
  EXPECT_EQ(image("DEFAULT LOADING PARAMETERS"), "grey");
  // The same title in load case 1 and in the default group: each from its own workbook.
  const TreeNode* extra1 = tree.Item("LOADING CONDITIONS").Child()->Child();
  while (extra1 && extra1->Text != "EXTRA LOADINGS") extra1 = extra1->Next();
  ASSERT_NE(extra1, nullptr);
  EXPECT_EQ(extra1->Image, "green");
  // The search by text stops at the first match, which is in the default group because that stands
  // before the load cases. That group has no sheet of this title, so it stays grey while load case
  // 1 shows green.
  EXPECT_EQ(NodeWithText(tree, "EXTRA LOADINGS")->Image, "grey");
}

}  // namespace
