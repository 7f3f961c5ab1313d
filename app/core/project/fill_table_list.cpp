/*
 * Builds the table tree of a project window from fixed row lists, handed to AddTreeRows with the
 * project's edition, standard, tower type and options. FillTableList works in two steps on an
 * empty tree: first the structure tree, then the inspection tables or the load-case nodes. The
 * order matters, since the selected node is counted from the start of the tree and later load-case
 * nodes find their heading from the node added last.
 */
#include "pelmora.h"

#include "editions.h"
#include "error_report.h"
#include "table_flags.h"
#include "table_tree_builder.h"
#include "table_tree_rows.h"

#include <array>
#include <exception>
#include <string_view>

namespace {

// Tower types 0 to 2 take the lattice column of the structure-tree list, 3 and above the pole
// column.
constexpr std::int16_t kFirstPoleType = 3;

TreeFacts factsOf(const frmPelmora& win, bool latticeU) {
  return {.EditionMode = win.catalogue().EditionMode(),
          .Standard = win.prjStandard,
          .TowerType = win.PrjTowerType,
          .AppOffset = win.PrjIsAppOffset,
          .GuyTension = win.PrjGuyTensTblFl,
          .LatticeU = latticeU};
}

// The structure trees count their selected node from the first node of the (empty) tree.
TreeNode& selectSecondNode(frmPelmora& win) {
  TreeNode& node = win.tvTables.Item(2);
  win.tvTables.SetSelectedItem(&node);
  return node;
}

// helpStandard names the help set, not the project's standard: a project of standard H is filled
// by FillTableListLatticeG and so loads the help of "G".
void fillLatticeTree(frmPelmora& win, bool latticeU, std::string_view helpStandard) {
  AddTreeRows(win.tvTables, LatticeTreeRows(), factsOf(win, latticeU));
  const TreeNode& selected = selectSecondNode(win);
  LoadHelpForTable(selected.Text, 0, helpStandard);
}

}  // namespace

void frmPelmora::FillTableList(std::int16_t NOfLoads) {
  using Builder = void (frmPelmora::*)();
  struct StructureTree {
    std::string_view Standard;
    Builder Lattice;
    Builder Pole;  // null: no structure tree
  };
  // A standard that is not listed here gets no structure tree, but the inspection tables or
  // load-case nodes are still added after it.
  static constexpr std::array<StructureTree, 9> kStructureTrees{{
      {"G", &frmPelmora::FillTableListLatticeG, &frmPelmora::FillTableListPole},
      {"C12", &frmPelmora::FillTableListLatticeG, &frmPelmora::FillTableListPole},
      {"C18", &frmPelmora::FillTableListLatticeG, &frmPelmora::FillTableListPole},
      {"H", &frmPelmora::FillTableListLatticeG, &frmPelmora::FillTableListPole},
      {"A1170", &frmPelmora::FillTableListLatticeG, &frmPelmora::FillTableListPole},
      {"U", &frmPelmora::FillTableListLatticeU, &frmPelmora::FillTableListPole},
      {"C", &frmPelmora::FillTableListLatticeU, &frmPelmora::FillTableListPole},
      {"A", &frmPelmora::FillTableListLatticeU, nullptr},
      {"I", &frmPelmora::FillTableListLatticeU, nullptr},
  }};

  const std::int16_t edition = catalogue_.EditionMode();
  if (edition == kGuyedMastEdition || edition == kInspectionEdition) {
    for (const StructureTree& tree : kStructureTrees) {
      if (tree.Standard != prjStandard) continue;
      // For standard "A", tower type 2 calls FillTableListLatticeU, while type 3 finds a null
      // builder and adds nothing.
      const Builder builder = PrjTowerType < kFirstPoleType ? tree.Lattice : tree.Pole;
      if (builder) (this->*builder)();
      break;
    }
  } else if (edition == kCableNetworkEdition) {
    FillTableListQuarvent();
  }

  if (edition == kInspectionEdition) {
    FillTableListBrvrec();
  } else if (edition == kGuyedMastEdition) {
    // Load case 0 makes the default-loading group and load case 1 the heading that the later ones
    // hang under, so the numbers must run upwards from 0.
    AddLoadCaseToTblLst(0);
    for (std::int32_t n = 1; n <= NOfLoads; ++n) AddLoadCaseToTblLst(static_cast<std::int16_t>(n));
  } else if (edition == kCableNetworkEdition) {
    AddQuarventLoadCaseToTblLst(0);
    for (std::int32_t n = 1; n <= NOfLoads; ++n) AddQuarventLoadCaseToTblLst(static_cast<std::int16_t>(n));
  }
}

void frmPelmora::FillTableListLatticeG() { fillLatticeTree(*this, false, "G"); }

void frmPelmora::FillTableListLatticeU() { fillLatticeTree(*this, true, "U"); }

void frmPelmora::FillTableListPole() {
  AddTreeRows(tvTables, PoleTreeRows(), factsOf(*this, false));
  selectSecondNode(*this);
}

void frmPelmora::FillTableListQuarvent() {
  try {
    AddTreeRows(tvTables, CableNetworkTreeRows(), factsOf(*this, false));
    selectSecondNode(*this);
  } catch (const std::exception& e) {
    // The error ends here and not in FillTableList, which therefore goes on to add the load-case
    // nodes.
    ShowStandardError(prompter_, e, "FillTableListQuarvent", CodeUnit::Form, "frmPelmora");
  }
}

void frmPelmora::FillTableListBrvrec() { AddTreeRows(tvTables, InspectionTreeRows(), factsOf(*this, false)); }
