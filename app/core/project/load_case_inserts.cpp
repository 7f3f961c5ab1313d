// Inserting and appending load cases as copies: the project's side is InsertLoadCaseToPrj's or the
// main window's; here the tree nodes follow and the copied tables, title and flags come in.
#include "pelmora.h"

#include "editions.h"
#include "load_case_copies.h"
#include "load_case_nodes.h"
#include "project_window_host.h"
#include "table_undo.h"
#include "vb_rules.h"

namespace {

TreeNode* loadCaseNode(const TableTree& tree, std::int16_t n) {
  TreeNode* heading = LoadCaseHeading(tree);
  for (TreeNode* node = heading ? heading->Child() : nullptr; node; node = node->Next())
    if (node->TagValue() == n) return node;
  return nullptr;
}

}  // namespace

bool frmPelmora::InsertLoadCase(std::int16_t LCnum) {
  const std::int16_t n = LCnum;
  // The node is the load case's own, not whatever the tree has selected: a selection elsewhere
  // would renumber the wrong nodes and leave the tree out of step with the workbooks.
  TreeNode* node = loadCaseNode(tvTables, n);
  if (!node || !RoomForOneMoreLoadCase(*this) || !InsertLoadCaseToPrj(n)) return false;

  for (TreeNode* later = node; later; later = later->Next())
    RenumberLoadCaseNode(later, static_cast<std::int16_t>(later->TagValue() + 1));
  const bool added = catalogue_.EditionMode() == kCableNetworkEdition
                         ? AddQuarventLoadCaseToTblLst(n, tvwPrevious, node)
                         : AddLoadCaseToTblLst(n, tvwPrevious, node);
  TreeNode* first = node->Previous() ? node->Previous()->Child() : nullptr;
  if (!added || !first) throw VB::Error(91);
  tvTables.SetSelectedItem(first);
  LastNodeIndex = first->Index();
  // Shown as a click shows it: a wind table with its load factors in the pane below, not the
  // sheet the pane had before the insert.
  tvTables_NodeClick(*first);
  return true;
}

bool frmPelmora::CopyInsertLoadCase(std::int16_t LCnum) {
  // InsertLoadCaseToPrj keeps the exposure entry of LCnum for the new load case and moves the
  // old one up with its load case, so both already hold the source's choice.
  ProjectWindowHost& around = host();
  if (!InsertLoadCase(LCnum)) return false;
  CopyLoadCaseData(*this, around, static_cast<std::int16_t>(LCnum + 1), LCnum);
  if (bkLCTbls.NumSheets() >= 2) bkLCTbls.SetSheet(2);
  SelectShownUndoBuffer(*this, around);
  return true;
}

bool frmPelmora::DuplicateLoadCase(std::int16_t LCnum, const std::function<void()>& AddLoadCase) {
  const std::int16_t n = LCnum;
  if (n < 1 || n > PrjNOfLC || !RoomForOneMoreLoadCase(*this)) return false;
  ProjectWindowHost& around = host();
  const auto next = static_cast<std::size_t>(PrjNOfLC + 1);
  const std::int16_t formula = LCExpFormulaType[next], value = LCExpValue[next];
  // Set before the append: the new load case's exposure node is named by its formula.
  LCExpFormulaType[next] = LCExpFormulaType[static_cast<std::size_t>(n)];
  LCExpValue[next] = LCExpValue[static_cast<std::size_t>(n)];
  AddLoadCase();
  if (static_cast<std::size_t>(PrjNOfLC) != next) {
    LCExpFormulaType[next] = formula;
    LCExpValue[next] = value;
    return false;
  }
  CopyLoadCaseData(*this, around, n, PrjNOfLC);
  SelectShownUndoBuffer(*this, around);
  return true;
}
