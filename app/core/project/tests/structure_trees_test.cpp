// The structure, cable-network and inspection trees: golden lists of the edge cases, and every
// node checked against its row of the row tables.
#include "editions.h"
#include "table_tree_builder.h"
#include "table_tree_rows.h"
#include "tree_project.h"

#include "find_tables.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// TOWER STRUCTURE of a guyed lattice mast in the guyed-mast edition, without its heading line.
const Lines kLatticeStructureGuyed{
    "  LATTICE MAST GEOMETRY",
    "    LATTICE PANEL GEOMETRY",
    "  LATTICE MAST MATERIALS",
    "    COMPONENTS & CONNECTIONS",
    "      TOWER COMPONENTS",
    "      MEMBERS CONNECTIONS",
    "        BOLTS",
    "          BOLT GROUPS",
    "          BOLT LINES",
    "        WELDS",
    "          WELD GROUPS",
    "          WELD LINES",
    "        LAP SPLICE",
    "  MATERIAL TYPES",
    "  MATERIAL PROPERTIES",
    "  LATTICE ELEMENTS",
    "  FACTORED LEG AND FACE SHEAR RESISTANCE",
    "    FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED",
};

// Pushes lines down one outline level, which is two blanks. The lines keep their own leading
// blanks, so "  BOLTS" becomes "    BOLTS" and depths relative to each other stay the same. The
// inspection edition lists need this because the same branches hang there under TOWER MAPPING.
Lines indented(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines) out.push_back("  " + l);
  return out;
}

// The structure tree of a project: the nodes before the inspection tables or the load cases.
bool endsStructure(const TreeNode& node) {
  // Both conditions count: a node with one of these texts but with a parent does not end the
  // structure tree.
  return !node.Parent() && (node.Text == "INSPECTION INPUT" || node.Text == "DEFAULT LOADING PARAMETERS");
}

// Every node (of the structure tree alone) reads back as its row gives it: key, image, tag, parent.
void expectNodesMatchRows(const TableTree& tree, std::span<const TreeRow> rows, bool structureOnly = true) {
  // Item numbers nodes from 1 in the order they were added. Stopping at the first closing root
  // therefore relies on the structure nodes having been added before the inspection or loading
  // ones.
  for (std::int32_t k = 1; k <= tree.Count(); ++k) {
    const TreeNode& node = tree.Item(k);
    if (structureOnly && endsStructure(node)) break;
    // The text alone does not identify a row, since HILL INFORMATION is both a heading and the
    // table below it, so the parent's text must match too. A root also matches a row whose parent
    // is kTowerMapping, because outside the inspection edition that parent is absent and its
    // children become roots.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TreeRow& r) {
      const bool sameParent = node.Parent() ? node.Parent()->Text == r.Parent
                                            : r.Parent.empty() || r.Parent == kTowerMapping;
      // A row holds the polar and the offset title, and a node may carry either, so one row table
      // serves both forms.
      return (r.Text == node.Text || r.OffsetText == node.Text) && sameParent;
    });
    // The row is dereferenced below, so a miss must leave this helper. The assertion returns from
    // the helper alone; the calling test goes on.
    ASSERT_NE(row, rows.end()) << node.Text;
    // Heading rows use their text as key, while the others have an empty key. That is why the
    // tests reach headings with Item or Find and tables with NodeWithText.
    EXPECT_EQ(node.Key(), row->Heading ? node.Text : "") << node.Text;
    EXPECT_EQ(node.Image, row->Grey ? "grey" : "") << node.Text;
    // A node fresh from Add has an empty Tag, so "0" proves that the filling set it.
    EXPECT_EQ(node.Tag, "0") << node.Text;
    EXPECT_TRUE(node.SelectedImage.empty() && !node.Checked && !node.Expanded) << node.Text;
  }
}

// Searches by text and not by key, so it also finds the table nodes that have no key.
bool has(const TableTree& tree, std::string_view text) { return NodeWithText(tree, text) != nullptr; }

Lines structureOf(const TableTree& tree) {
  Lines all = Outline(tree);
  // Outline lines carry their depth as leading blanks, so an exact match can only be a root. When
  // neither root is there, the search ends at all.end() and the erase removes nothing.
  all.erase(std::find_if(all.begin(), all.end(),
                         [](const std::string& l) { return l == "INSPECTION INPUT" || l == "DEFAULT LOADING PARAMETERS"; }),
            all.end());
  return all;
}

// ---- lattice towers, standards G, H, C12, C18, A1170 ----

TEST(LatticeTreeG, GuyedMastPolarInTheGuyedMastEdition) {
  // The arguments are edition, standard and tower type, followed by an optional flag for the
  // offset form. Leaving the flag out gives the polar titles. Type 1 is the guyed mast, 2 the
  // self-supporting tower, and 3 and up are used for poles.
  TreeProject p(kGuyedMastEdition, "G", 1);
  p.win.FillTableListLatticeG();
  EXPECT_EQ(Outline(p.win.tvTables),
            concat({{"TOWER STRUCTURE"}, kLatticeStructureGuyed,
                    {"APPURTENANCES", "  LADDER GEOMETRY", "  TRANSMISSION LINE CLUSTERS", "  TRANSMISSION LINES",
                     "  LINEAR PROJECTED AREA", "  DISCRETE APPURTENANCES", "  DISCRETE PROJECTED AREA",
                     "  MICROWAVE PARABOLIC ANTENNAS", "  ANTENNAS", "  ANTENNA MOUNTS", "  PASSIVE REFLECTORS",
                     "  SHROUDS", "  DESCRIPTION OF OUTRIGGER", "GUY INFORMATION", "  GUY GEOMETRY"}}));
  // Asserted first because the next two checks dereference the selection. Node 1 is the TOWER
  // STRUCTURE heading, so index 2 is its first table.
  ASSERT_NE(p.win.tvTables.SelectedItem(), nullptr);
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Index(), 2);
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "LATTICE MAST GEOMETRY");
  expectNodesMatchRows(p.win.tvTables, LatticeTreeRows());
  // The helper above compares nodes with the row table itself and would accept a wrong image in
  // that table. These texts are therefore checked against a literal empty image.
  for (const char* bare : {"TOWER COMPONENTS", "BOLT GROUPS", "BOLT LINES", "WELD GROUPS", "WELD LINES", "LAP SPLICE"})
    EXPECT_EQ(NodeWithText(p.win.tvTables, bare)->Image, "") << bare;
  // The filling reports its errors through the prompter instead of throwing, so an empty prompt
  // list shows that it ran to its end.
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(LatticeTreeG, SelfSupportingTowerSwapsTheResistancesAndDropsTheOutrigger) {
  TreeProject p(kGuyedMastEdition, "C18", 2);
  p.win.FillTableListLatticeG();
  const TableTree& tree = p.win.tvTables;
  EXPECT_EQ(RootTexts(tree), (Lines{"TOWER STRUCTURE", "APPURTENANCES", "GUY INFORMATION"}));
  const Lines structure = ChildTexts(tree.Item("TOWER STRUCTURE"));
  // The resistance heading is the last child of TOWER STRUCTURE for either tower type: leg and
  // face shear for type 1, member resistances for type 2.
  EXPECT_EQ(structure.back(), "FACTORED MEMBER RESISTANCES");
  EXPECT_EQ(ChildTexts(*NodeWithText(tree, "FACTORED MEMBER RESISTANCES")),
            (Lines{"FACTORED MEMBER RESISTANCES CALCULATED"}));
  EXPECT_FALSE(has(tree, "FACTORED LEG AND FACE SHEAR RESISTANCE"));
  EXPECT_FALSE(has(tree, "DESCRIPTION OF OUTRIGGER"));
  EXPECT_EQ(ChildTexts(tree.Item("GUY INFORMATION")), (Lines{"GUY GEOMETRY"}));
}

TEST(LatticeTreeG, A1170ListsTheClustersOnlyInTheOffsetForm) {
  TreeProject polar(kGuyedMastEdition, "A1170", 1, false);
  polar.win.FillTableListLatticeG();
  EXPECT_FALSE(has(polar.win.tvTables, "TRANSMISSION LINE CLUSTERS"));
  TreeProject offset(kGuyedMastEdition, "A1170", 1, true);
  offset.win.FillTableListLatticeG();
  // Not each title has an offset variant. The clusters, both projected areas, the shrouds and the
  // outrigger read the same in either form, so they appear here without the suffix.
  EXPECT_EQ(ChildTexts(offset.win.tvTables.Item("APPURTENANCES")),
            (Lines{"LADDER GEOMETRY OFFSET", "TRANSMISSION LINE CLUSTERS", "TRANSMISSION LINES OFFSET",
                   "LINEAR PROJECTED AREA", "DISCRETE APPURTENANCES OFFSET", "DISCRETE PROJECTED AREA",
                   "MICROWAVE PARABOLIC ANTENNAS OFFSET", "ANTENNAS OFFSET", "ANTENNA MOUNTS OFFSET",
                   "PASSIVE REFLECTORS OFFSET", "SHROUDS", "DESCRIPTION OF OUTRIGGER"}));
  expectNodesMatchRows(offset.win.tvTables, LatticeTreeRows());
}

TEST(LatticeTreeG, HillBranchForHAndA1170Only) {
  struct Case {
    const char* standard;
    bool hill;
  };
  const Case cases[] = {{"G", false}, {"H", true}, {"C12", false}, {"C18", false}, {"A1170", true}};
  for (const Case& c : cases) {
    for (std::int16_t edition : {kGuyedMastEdition, kInspectionEdition}) {
      TreeProject p(edition, c.standard, 1);
      p.win.FillTableListLatticeG();
      // Find looks by key and gives null when there is none, where Item would raise an error. It
      // returns the heading and not the table of the same text, since the table has no key.
      const TreeNode* hill = p.win.tvTables.Find("HILL INFORMATION");
      // Asserting equality in both directions also catches a branch that should be absent. For G,
      // C12 and C18 a null pointer is the expected result, and the loop moves on before anything
      // is dereferenced.
      ASSERT_EQ(hill != nullptr, c.hill) << c.standard << " edition " << edition;
      if (!hill) continue;
      EXPECT_EQ(hill->Parent(), nullptr);
      // The hill heading stays a root and comes last even in the inspection edition, where the
      // other headings move under TOWER MAPPING.
      EXPECT_EQ(p.win.tvTables.Roots().back(), hill);
      EXPECT_EQ(ChildTexts(*hill), (Lines{"HILL INFORMATION"}));
      EXPECT_EQ(hill->Child()->Image, "grey");
      EXPECT_EQ(hill->Image, "");
    }
  }
}

TEST(LatticeTreeG, InspectionEditionMapsTheTower) {
  TreeProject p(kInspectionEdition, "G", 1);
  p.win.FillTableListLatticeG();
  Lines structure = kLatticeStructureGuyed;
  // Position 2 lies behind LATTICE MAST GEOMETRY and LATTICE PANEL GEOMETRY, so PLAN BRACING
  // becomes the second child of the geometry node, ahead of LATTICE MAST MATERIALS. The insertion
  // must come before indented(), as the line is written at the depth of the guyed-mast list.
  structure.insert(structure.begin() + 2, "    PLAN BRACING");
  EXPECT_EQ(Outline(p.win.tvTables),
            concat({{"TOWER MAPPING", "  TOWER STRUCTURE"}, indented(structure),
                    {"  APPURTENANCES", "    LADDER GEOMETRY", "    TRANSMISSION LINE CLUSTERS",
                     "    TRANSMISSION LINES", "    LINEAR PROJECTED AREA", "    DISCRETE APPURTENANCES",
                     "    DISCRETE PROJECTED AREA", "    MICROWAVE PARABOLIC ANTENNAS", "    ANTENNAS",
                     "    ANTENNA MOUNTS", "    PASSIVE REFLECTORS", "    SHROUDS", "    DESCRIPTION OF OUTRIGGER",
                     "  GUY INFORMATION", "    GUY GEOMETRY", "    GUY GEOMETRY CALCULATED"}}));
  // The second line of the outline is selected in this edition too. With TOWER MAPPING on top,
  // that line is a heading and not a table.
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "TOWER STRUCTURE");
  expectNodesMatchRows(p.win.tvTables, LatticeTreeRows());

  TreeProject h(kInspectionEdition, "H", 1, true);
  h.win.FillTableListLatticeG();
  // The hill heading does not join the mapping branch, so H has two roots where G has one.
  EXPECT_EQ(RootTexts(h.win.tvTables), (Lines{"TOWER MAPPING", "HILL INFORMATION"}));
  const Lines apps = ChildTexts(h.win.tvTables.Item("APPURTENANCES"));
  const auto mw = std::find(apps.begin(), apps.end(), "MICROWAVE PARABOLIC ANTENNAS OFFSET");
  // Guards the iterator arithmetic below. The range from mw + 1 to mw + 3 excludes its end and so
  // covers just the two titles that follow the microwave antennas.
  ASSERT_NE(mw, apps.end());
  EXPECT_EQ(Lines(mw + 1, mw + 3), (Lines{"ANTENNAS OFFSET", "ANTENNA MOUNTS OFFSET"}));
}

TEST(LatticeTreeG, ThisVersionShowsTheAntennaTablesInBothEditions) {
  for (std::int16_t edition : {kGuyedMastEdition, kInspectionEdition})
    for (bool offset : {false, true}) {
      TreeProject p(edition, "H", 1, offset);
      p.win.FillTableListLatticeG();
      for (const char* t : {"ANTENNAS", "ANTENNA MOUNTS"}) {
        // For these two tables the offset title is the polar one plus the suffix, e.g. "ANTENNAS"
        // and "ANTENNAS OFFSET".
        const std::string title = std::string(t) + (offset ? " OFFSET" : "");
        EXPECT_TRUE(has(p.win.tvTables, title)) << title << " edition " << edition;
      }
    }
}

// ---- the version gate ----

TEST(AntennaVersionGate, OpensAtTheEditionsVersion) {
  struct Case {
    std::int16_t edition;
    std::int32_t version;
    bool shown;
  };
  // Each edition is tried one below its threshold and exactly on it, which pins the comparison as
  // inclusive. The cable-network edition and the unknown edition 7 stay closed even at version
  // 99999, so a high version alone does not open the gate.
  const Case cases[] = {{kGuyedMastEdition, kAntennaTablesVersionGuyedMast - 1, false},
                        {kGuyedMastEdition, kAntennaTablesVersionGuyedMast, true},
                        {kInspectionEdition, kAntennaTablesVersionInspection - 1, false},
                        {kInspectionEdition, kAntennaTablesVersionInspection, true},
                        {kGuyedMastEdition, VersionNumber(kProgramVersion), true},
                        {kInspectionEdition, VersionNumber(kProgramVersion), true},
                        {kCableNetworkEdition, 99999, false},
                        {7, 99999, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(AntennaTablesShown(c.edition, c.version), c.shown) << c.edition << " " << c.version;
    // Both trees that carry the antenna tables follow the gate, after the microwave antennas.
    for (auto rows : {LatticeTreeRows(), PoleTreeRows()}) {
      TableTree tree;
      // The rows are added directly, without a project, because the version has to vary here.
      // AppOffset is left out, so the polar titles are the ones to look for.
      AddTreeRows(tree, rows, {.EditionMode = c.edition, .Standard = "G", .TowerType = 1, .Version = c.version});
      const TreeNode* mw = NodeWithText(tree, "MICROWAVE PARABOLIC ANTENNAS");
      ASSERT_NE(mw, nullptr);
      // With the gate closed, the sibling after the microwave antennas has another text, and the
      // chain of conditions stops there. With it open, both tables must follow directly and in
      // this order.
      const bool follows = mw->Next() && mw->Next()->Text == "ANTENNAS" && mw->Next()->Next()->Text == "ANTENNA MOUNTS";
      EXPECT_EQ(follows, c.shown) << c.edition << " " << c.version;
      EXPECT_EQ(has(tree, "ANTENNAS"), c.shown);
    }
  }
}

// ---- lattice towers, standards U, C, A, I ----

TEST(LatticeTreeU, GuyedMastPolarInTheGuyedMastEdition) {
  TreeProject p(kGuyedMastEdition, "U", 1);
  p.win.FillTableListLatticeU();
  // The structure branch is the same as in the tree of G, so both tests share one list. The
  // differences lie in the appurtenances, which have no clusters, antennas, antenna mounts or
  // shrouds.
  EXPECT_EQ(Outline(p.win.tvTables),
            concat({{"TOWER STRUCTURE"}, kLatticeStructureGuyed,
                    {"APPURTENANCES", "  LADDER GEOMETRY", "  TRANSMISSION LINES", "  LINEAR PROJECTED AREA",
                     "  DISCRETE APPURTENANCES", "  DISCRETE PROJECTED AREA", "  MICROWAVE PARABOLIC ANTENNAS",
                     "  PASSIVE REFLECTORS", "  DESCRIPTION OF OUTRIGGER", "GUY INFORMATION", "  GUY GEOMETRY"}}));
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "LATTICE MAST GEOMETRY");
  expectNodesMatchRows(p.win.tvTables, LatticeTreeRows());
}

TEST(LatticeTreeU, SelfSupportingTowerHasNoGuys) {
  TreeProject p(kGuyedMastEdition, "C", 2);
  p.win.FillTableListLatticeU();
  const TableTree& tree = p.win.tvTables;
  // Unlike the tree of G, this one leaves out the whole guy heading for type 2, not just its
  // tables.
  EXPECT_EQ(RootTexts(tree), (Lines{"TOWER STRUCTURE", "APPURTENANCES"}));
  EXPECT_FALSE(has(tree, "DESCRIPTION OF OUTRIGGER"));
  EXPECT_FALSE(has(tree, "GUY GEOMETRY"));
  EXPECT_EQ(ChildTexts(*NodeWithText(tree, "FACTORED MEMBER RESISTANCES")),
            (Lines{"FACTORED MEMBER RESISTANCES CALCULATED"}));

  TreeProject insp(kInspectionEdition, "I", 2);
  insp.win.FillTableListLatticeU();
  // Under TOWER MAPPING the same rule holds: two headings remain, and the calculated guy table,
  // which belongs to this edition, goes with its heading.
  EXPECT_EQ(ChildTexts(insp.win.tvTables.Item("TOWER MAPPING")), (Lines{"TOWER STRUCTURE", "APPURTENANCES"}));
  EXPECT_FALSE(has(insp.win.tvTables, "GUY GEOMETRY CALCULATED"));
  EXPECT_EQ(insp.win.tvTables.SelectedItem()->Text, "TOWER STRUCTURE");

  // The counterpart with type 1 shows that the tower type, and not standard I, removed the guy
  // branch above.
  TreeProject guyed(kInspectionEdition, "I", 1);
  guyed.win.FillTableListLatticeU();
  EXPECT_EQ(ChildTexts(guyed.win.tvTables.Item("GUY INFORMATION")), (Lines{"GUY GEOMETRY", "GUY GEOMETRY CALCULATED"}));
}

TEST(LatticeTreeU, TowerLocationJoinsTheHillBranchOfA) {
  for (const char* standard : {"U", "C", "A", "I"}) {
    TreeProject p(kGuyedMastEdition, standard, 1);
    p.win.FillTableListLatticeU();
    const TreeNode* hill = p.win.tvTables.Find("HILL INFORMATION");
    ASSERT_EQ(hill != nullptr, std::string(standard) == "A") << standard;
    if (!hill) continue;
    EXPECT_EQ(p.win.tvTables.Roots().back(), hill);
    // A shows two tables under this heading, with the location first. H and A1170 in the other
    // tree have the hill table alone.
    EXPECT_EQ(ChildTexts(*hill), (Lines{"TOWER LOCATION", "HILL INFORMATION"}));
  }
  TreeProject g(kGuyedMastEdition, "A1170", 1);  // the other tree never shows the tower location
  g.win.FillTableListLatticeG();
  EXPECT_FALSE(has(g.win.tvTables, "TOWER LOCATION"));
}

TEST(LatticeTreeU, NoClustersAntennasMountsOrShroudsWhatever) {
  for (std::int16_t edition : {kGuyedMastEdition, kInspectionEdition})
    for (bool offset : {false, true}) {
      TableTree tree;
      // Version 99999 opens the antenna gate in both editions, so the missing antenna tables can
      // only be due to LatticeU and not to the version.
      AddTreeRows(tree, LatticeTreeRows(),
                  {.EditionMode = edition, .Standard = "U", .TowerType = 1, .AppOffset = offset, .Version = 99999, .LatticeU = true});
      for (const char* t : {"TRANSMISSION LINE CLUSTERS", "ANTENNAS", "ANTENNA MOUNTS", "ANTENNAS OFFSET",
                            "ANTENNA MOUNTS OFFSET", "SHROUDS"})
        EXPECT_FALSE(has(tree, t)) << t << " edition " << edition;
    }
}

// ---- poles ----

const Lines kPoleStructure{
    "TOWER STRUCTURE", "  POLE ASSEMBLY", "  POLE SECTIONS", "  MATERIAL TYPES", "  MATERIAL PROPERTIES",
    "  POLE FLANGES", "  FLANGE GUSSETS", "  ACCESS HOLE IN SHELL", "  ACCESS HOLE REINFORCING", "  WELD LINES",
    "  WELD GROUPS", "  POLE RESISTANCES"};

TEST(PoleTree, GPolarInTheGuyedMastEdition) {
  TreeProject p(kGuyedMastEdition, "G", 3);
  // This call goes on past the structure and adds the loading roots as well, which the lattice
  // calls above do not. Hence the comparison goes through structureOf.
  p.win.FillTableList(0);
  EXPECT_EQ(structureOf(p.win.tvTables),
            concat({kPoleStructure,
                    {"APPURTENANCES", "  LADDER GEOMETRY", "  TRANSMISSION LINE CLUSTERS", "  TRANSMISSION LINES",
                     "  LINEAR PROJECTED AREA", "  DISCRETE APPURTENANCES", "  DISCRETE PROJECTED AREA",
                     "  MICROWAVE PARABOLIC ANTENNAS", "  ANTENNAS", "  ANTENNA MOUNTS", "  PASSIVE REFLECTORS",
                     "  SHROUDS", "GUY INFORMATION", "  GUY GEOMETRY"}}));
  // The selection made for the structure tree is still in place after the later branches have been
  // added.
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "POLE ASSEMBLY");
  expectNodesMatchRows(p.win.tvTables, PoleTreeRows());
}

TEST(PoleTree, HOffsetInTheInspectionEdition) {
  TreeProject p(kInspectionEdition, "H", 4, true);
  p.win.FillTableList(0);
  // As for the lattice towers, TOWER MAPPING takes the first place, so the selection falls on the
  // heading below it.
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "TOWER STRUCTURE");
  EXPECT_EQ(structureOf(p.win.tvTables),
            concat({{"TOWER MAPPING"}, indented(kPoleStructure),
                    {"  APPURTENANCES", "    LADDER GEOMETRY OFFSET", "    TRANSMISSION LINE CLUSTERS",
                     "    TRANSMISSION LINES OFFSET", "    LINEAR PROJECTED AREA", "    DISCRETE APPURTENANCES OFFSET",
                     "    DISCRETE PROJECTED AREA", "    MICROWAVE PARABOLIC ANTENNAS OFFSET", "    ANTENNAS OFFSET",
                     "    ANTENNA MOUNTS OFFSET", "    PASSIVE REFLECTORS OFFSET", "    SHROUDS", "  GUY INFORMATION",
                     "    GUY GEOMETRY", "    GUY GEOMETRY CALCULATED", "HILL INFORMATION", "  HILL INFORMATION"}}));
}

TEST(PoleTree, CListsTheBareRows) {
  // Rows 2 to 15, 17, 19, 21, 24, 26 and 27, in either form; rows 1 and 28 join in the inspection edition.
  const Lines polar = concat({kPoleStructure, {"APPURTENANCES", "  LADDER GEOMETRY", "  TRANSMISSION LINES",
                                               "  DISCRETE APPURTENANCES", "  MICROWAVE PARABOLIC ANTENNAS",
                                               "  PASSIVE REFLECTORS", "GUY INFORMATION", "  GUY GEOMETRY"}});
  TreeProject p(kGuyedMastEdition, "C", 3);
  p.win.FillTableList(0);
  // The row numbers above give 14 + 6 = 20 lines, which is the 12 of kPoleStructure, 6 for the
  // appurtenances and 2 for the guys. The inspection edition below has 22.
  EXPECT_EQ(structureOf(p.win.tvTables), polar);
  TreeProject o(kInspectionEdition, "C", 3, true);
  o.win.FillTableList(0);
  EXPECT_EQ(structureOf(o.win.tvTables),
            concat({{"TOWER MAPPING"}, indented(kPoleStructure),
                    {"  APPURTENANCES", "    LADDER GEOMETRY OFFSET", "    TRANSMISSION LINES OFFSET",
                     "    DISCRETE APPURTENANCES OFFSET", "    MICROWAVE PARABOLIC ANTENNAS OFFSET",
                     "    PASSIVE REFLECTORS OFFSET", "  GUY INFORMATION", "    GUY GEOMETRY",
                     "    GUY GEOMETRY CALCULATED"}}));
}

TEST(PoleTree, OptionalRowsPerStandard) {
  struct Case {
    // The clusters need a column for each form because U lists them only in the offset form. The
    // other optional rows do not depend on the form, so one column is enough for them.
    const char* standard;
    bool clustersPolar, clustersOffset, areas, antennas, shrouds, hill;
  };
  const Case cases[] = {
      {"G", true, true, true, true, true, false},      {"H", true, true, true, true, true, true},
      {"C12", true, true, true, true, true, false},    {"C18", true, true, true, true, true, false},
      {"A1170", true, true, false, false, false, true}, {"C", false, false, false, false, false, false},
      {"U", false, true, true, true, false, false},
  };
  for (const Case& c : cases)
    for (std::int16_t edition : {kGuyedMastEdition, kInspectionEdition})
      for (bool offset : {false, true}) {
        // Seven standards in two editions and two forms make 28 projects. The text built below
        // names the failing one, as the checks do not stop the loop.
        TreeProject p(edition, c.standard, 3, offset);
        p.win.FillTableList(0);
        const TableTree& tree = p.win.tvTables;
        const std::string at = std::string(c.standard) + (offset ? " offset" : " polar") + " edition " +
                               std::to_string(edition);
        EXPECT_EQ(has(tree, "TRANSMISSION LINE CLUSTERS"), offset ? c.clustersOffset : c.clustersPolar) << at;
        EXPECT_EQ(has(tree, "LINEAR PROJECTED AREA"), c.areas) << at;
        EXPECT_EQ(has(tree, "DISCRETE PROJECTED AREA"), c.areas) << at;
        // The version of this program opens the gate in both editions.
        const bool antennas = c.antennas;
        // The title has to follow the form: in an offset project the plain "ANTENNAS" is absent in
        // any case, and looking for it would prove nothing.
        EXPECT_EQ(has(tree, offset ? "ANTENNAS OFFSET" : "ANTENNAS"), antennas) << at;
        EXPECT_EQ(has(tree, offset ? "ANTENNA MOUNTS OFFSET" : "ANTENNA MOUNTS"), antennas) << at;
        EXPECT_EQ(has(tree, "SHROUDS"), c.shrouds) << at;
        const TreeNode* hill = tree.Find("HILL INFORMATION");
        EXPECT_EQ(hill != nullptr, c.hill) << at;
        if (hill) {
          EXPECT_EQ(hill->Parent(), nullptr) << at;
        }
        // Only the first table is compared, because the inspection edition adds GUY GEOMETRY
        // CALCULATED behind it.
        EXPECT_EQ(ChildTexts(tree.Item("GUY INFORMATION")).front(), "GUY GEOMETRY") << at;
      }
}

TEST(PoleTree, EveryPoleTypeGetsTheGuyBranch) {
  for (std::int16_t type : {3, 4, 9}) {
    TreeProject p(kGuyedMastEdition, "U", type);
    p.win.FillTableList(0);
    // The loading root is part of this list because the tree is not cut by structureOf. In the
    // guyed-mast edition it follows the structure directly, with no INSPECTION INPUT between them.
    EXPECT_EQ(RootTexts(p.win.tvTables),
              (Lines{"TOWER STRUCTURE", "APPURTENANCES", "GUY INFORMATION", "DEFAULT LOADING PARAMETERS"}))
        << type;
  }
}

// ---- cable-network edition ----

TEST(CableNetworkTree, SixNodesForAnyProject) {
  const Lines want{"NETWORK INPUT",  "  NETWORK NODES",    "  ANCHORING NODES",
                   "    NODES ON MAST", "    NODES AT ANCHORS", "  CABLE ELEMENTS"};
  // "zz" is no known standard. It stands in the list to show that this tree depends neither on the
  // standard nor on the tower type.
  for (const char* standard : {"G", "U", "A", "zz"})
    for (std::int16_t type : {1, 3}) {
      TreeProject p(kCableNetworkEdition, standard, type);
      p.win.FillTableListQuarvent();
      EXPECT_EQ(Outline(p.win.tvTables), want) << standard;
      EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "NETWORK NODES");
      // None of the six nodes is a root that ends the structure tree, so the default setting of
      // the helper still checks them all.
      expectNodesMatchRows(p.win.tvTables, CableNetworkTreeRows());
      EXPECT_TRUE(p.prompter.prompts().empty());
    }
}

TEST(CableNetworkTree, ShowsItsErrorAndKeepsWhatItAdded) {
  TreeProject p(kCableNetworkEdition, "G", 1);
  // Occupies a key that the filling needs for its third node, which makes it fail halfway.
  p.win.tvTables.Add("ANCHORING NODES", "left over");
  p.win.FillTableListQuarvent();
  // The error is caught inside the filling and shown as one message with its number, text and
  // procedure, so the call above returns normally.
  EXPECT_EQ(p.prompter.texts(), (Lines{"Error 35602 (Key is not unique in collection) in procedure "
                                       "FillTableListQuarvent of Form frmPelmora"}));
  // The filling neither clears the tree beforehand nor takes back its own nodes. The old node
  // stays in front, and the two nodes added before the clash remain.
  EXPECT_EQ(Outline(p.win.tvTables), (Lines{"left over", "NETWORK INPUT", "  NETWORK NODES"}));
  // The selection is set after the nodes have been added, a point the failed run never reached.
  EXPECT_EQ(p.win.tvTables.SelectedItem(), nullptr);
}

// ---- inspection edition ----

TEST(InspectionTree, OneGuyTensionTableByTheMethod) {
  struct Case {
    std::int16_t method;
    const char* table;  // null: none
  };
  const Case cases[] = {{0, "GUY TENSION(SWING)"}, {1, "GUY TENSION(PULSE)"}, {2, "GUY TENSION(TANGENT INTERCEPT)"},
                        {3, "GUY TENSION(DIRECT READING)"}, {4, nullptr}, {-1, nullptr}};
  for (const Case& c : cases) {
    TreeProject p(kInspectionEdition, "G", 1);
    // Must be set before the filling, which decides by this value which guy tension row to add.
    p.win.PrjGuyTensTblFl = c.method;
    p.win.FillTableListBrvrec();
    const Lines field = ChildTexts(p.win.tvTables.Item("FIELD MEASUREMENTS"));
    Lines want{"TRANSIT LOCATION", "TRANSIT READINGS", "GUY ASSEMBLIES"};
    if (c.table) want.push_back(c.table);
    // The tension table comes last under its heading. Methods outside 0 to 3, on either side, give
    // no table and no error.
    EXPECT_EQ(field, want) << c.method;
    // 43 nodes do not depend on the method; the tension table is the 44th.
    EXPECT_EQ(p.win.tvTables.Count(), c.table ? 44 : 43) << c.method;
    // This filling selects nothing, unlike those of the structure and cable-network trees.
    EXPECT_EQ(p.win.tvTables.SelectedItem(), nullptr);
    // The flag must be false here. The first node is the root INSPECTION INPUT, at which the
    // helper would otherwise stop without having checked a single node.
    expectNodesMatchRows(p.win.tvTables, InspectionTreeRows(), false);
  }
}

TEST(InspectionTree, TheRowTableInOrder) {
  TreeProject p(kInspectionEdition, "G", 1);
  p.win.PrjGuyTensTblFl = 2;
  p.win.FillTableListBrvrec();
  Lines want;
  // A negative GuyTension marks a row that is listed for any method. With method 2, the rows for
  // 0, 1 and 3 drop out and the one for TANGENT INTERCEPT stays.
  for (const TreeRow& row : InspectionTreeRows())
    if (row.When.GuyTension < 0 || row.When.GuyTension == 2) want.emplace_back(row.Text);
  Lines got;
  // Items are read by number, so this compares the order in which the nodes were added, not just
  // their place in the outline.
  for (std::int32_t k = 1; k <= p.win.tvTables.Count(); ++k) got.push_back(p.win.tvTables.Item(k).Text);
  EXPECT_EQ(got, want);
  EXPECT_EQ(RootTexts(p.win.tvTables), (Lines{"INSPECTION INPUT", "INSPECTION OUTPUT", "PULSE CHART", "CALCULATOR"}));
  EXPECT_EQ(ChildTexts(*NodeWithText(p.win.tvTables, "[5_12] MAST ALIGNMENT BY TRANSIT")),
            (Lines{"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", "[5_12] MAST ALIGNMENT BY TRANSIT (part 2)"}));
}

TEST(InspectionTree, TheFirstFormulaKeepsItsDoubleBlank) {
  TreeProject p(kInspectionEdition, "G", 1);
  p.win.FillTableListBrvrec();
  const TreeNode* first = p.win.tvTables.Item("CALCULATOR").Child();
  ASSERT_NE(first, nullptr);
  // The two blanks after GUY belong to the title. The node text doubles as the name by which the
  // sheet is looked up below, so changing one without the other breaks the lookup.
  EXPECT_EQ(first->Text, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION");
  Workbook book;
  addTableSheet(book, "TOWER TWIST", 0);
  // Another sheet is added first, so that a lookup which simply returned the first sheet would not
  // pass.
  const std::int32_t sheet = addTableSheet(book, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 0);
  EXPECT_EQ(FindTblInWBook(book, first->Text), sheet);
  // The lookup does not fold blanks: the title with a single blank matches no sheet and gives 0.
  EXPECT_EQ(FindTblInWBook(book, "[5_1] GUY TENSION AT BOTTOM FROM AVERAGE GUY TENSION"), 0);
}

}  // namespace
