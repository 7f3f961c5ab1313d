/*
 * A click on the results tree runs from the node to its first leaf, from the leaf's tag to a
 * load-case number and an elevation, from the number to a workbook, and from the leaf's text to
 * the sheet the grid shows. The number 0 means the input workbook, n the n-th load-case workbook.
 * The grid's visible flag carries control as well: showIterations clears it for a load case that
 * did not converge, and the click then ends before a sheet is looked up. Check marks and the
 * applied selection are passed to the window's own node walkers.
 */
#include "results_tree_events.h"

#include "error_report.h"
#include "file_test.h"
#include "find_tables.h"
#include "pelmora.h"
#include "project_window_host.h"
#include "table_queries.h"
#include "table_tree.h"
#include "text_helpers.h"

#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Label colours keep red in the low byte, so 0x0000FF is red and not blue.
constexpr std::int32_t kLabelBlack = 0x000000;
constexpr std::int32_t kLabelRed = 0x0000FF;
// The report grid's tab of the main pane.
constexpr std::int16_t kReportTab = 2;

// The force tables whose sheets of a four-legged tower end in " 4LEG".
constexpr std::array<std::string_view, 4> kLegForceTables{"FORCES IN MAST LEGS", "FORCES IN MAST DIAGONALS",
                                                          "FORCES IN MAST HORIZONTALS",
                                                          "FORCES IN HORIZONTAL BRACING"};

// Follows the first child at each level; a node without children is its own leaf.
TreeNode& firstLeaf(TreeNode& node) {
  TreeNode* leaf = &node;
  while (leaf->Children() > 0) leaf = leaf->Child();
  return *leaf;
}

// The legs decide the name: "FORCES IN MAST LEGS" becomes "FORCES IN MAST LEGS 4LEG" on four legs
// and stays as it is on three. An elevation is appended later, by the click, and so comes last.
std::string reportSheetName(frmPelmora& win, const TreeNode& table) {
  std::int16_t legs = 0;
  GetNumLegByElev(win, 0, legs, nullptr);
  const bool legForces =
      std::find(kLegForceTables.begin(), kLegForceTables.end(), table.Text) != kLegForceTables.end();
  return table.Text + (legs == 4 && legForces ? " 4LEG" : "");
}

// The pick windows of the loading editor close when a result table shows.
void closeLoadingPickers(ProjectWindowHost& host) {
  for (const std::string_view dialog : {"dlgPanelTypes", "dlgMaterialTypes", "dlgAntTypes", "frmFooter"})
    host.UnloadDialog(dialog);
  host.SetControlVisible("frmAntennaSearch", false);
  host.UnloadDialog("dlgSupportBuilding");
}

// A load case that did not converge shows its iteration count in red and the warning for its table.
void showIterations(frmPelmora& win, std::int16_t n, std::string_view programDir) {
  const auto bound = static_cast<std::int32_t>(win.RepLCNOfItrs.size()) - 1;
  // The counts are indexed by n itself, while titles and workbooks use n - 1. With three entries
  // the bound is 2, so load cases 1 and 2 show a count and 3 shows none; an empty list gives -1
  // and ends here.
  if (n <= 0 || bound <= 0 || n > bound) return;
  win.lblItrat.Visible = win.lblItratCap.Visible = true;
  const std::int32_t count = win.RepLCNOfItrs[static_cast<std::size_t>(n)];
  win.lblItrat.Caption = std::to_string(count);
  // Exactly 30 still counts as converged; 31 turns the label red and replaces the number by ">
  // 30".
  if (count <= kMaxConvergedIterations) return;
  win.lblItrat.ForeColor = kLabelRed;
  win.lblItrat.Caption = "> 30";
  win.bkLoadsRepVisible = false;
  win.rtbItratWarning.Visible = true;
  const std::string warning = std::string(programDir) + "/" + std::string(kStabilityWarningFile);
  if (!General::FileExists(warning)) return;
  std::ifstream in(platform::ToPath(warning), std::ios::binary);
  win.rtbItratWarning.TextRTF.assign(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void tvLoadsRep_NodeClick(frmPelmora& win, TreeNode& node, std::string_view programDir) {
  try {
    win.tclMain.Tab = kReportTab;
    const TreeNode& table = firstLeaf(node);
    float elevation = 0;
    const std::int16_t n = General::ParseNodeTag(table.Tag, elevation);
    std::string sheetName = reportSheetName(win, table);
    // Undoes what an earlier click may have left: a hidden grid or a warning in its place.
    win.bkLoadsRepVisible = true;
    win.rtbItratWarning.Visible = false;

    // Must come before the lookup by n - 1. The tag -1 of a "LOADING CONDITIONS" root without load
    // cases ends here too, as error 9, subscript out of range.
    if (n < 0 || (n > 0 && static_cast<std::size_t>(n) > win.bvLCRepTbls.size())) throw VB::Error(9);
    Workbook& book = n == 0 ? win.bvRepTbls : win.bvLCRepTbls[static_cast<std::size_t>(n - 1)];
    win.bkLoadsRep.Attach(book.Handle());
    ProjectWindowHost& host = win.host();
    host.ShowCellPosition(win.bkLoadsRep);
    host.SetFocus(win.bkLoadsRep);
    closeLoadingPickers(host);

    // A title list shorter than the workbook list makes at() throw, which the handler below
    // reports.
    win.lbOutLclTitle.Caption = n != 0 ? win.RepLCTitles.at(static_cast<std::size_t>(n - 1)) : std::string();
    win.lblItrat.Visible = win.lblItratCap.Visible = false;
    // Black again before the count is shown, or the red of a previous load case would stay on a
    // converged one.
    win.lblItrat.ForeColor = kLabelBlack;
    showIterations(win, n, programDir);
    if (!win.bkLoadsRepVisible) return;

    // For load case 2 at elevation 45.5 the sheet looked for ends in " @45.5"; input tables never
    // take the ending.
    if (n != 0 && elevation > 0) sheetName += " @" + VB::CStr(elevation);
    const std::int32_t sheet = FindTblInWBook(book, sheetName);
    // A table the report made no sheet of shows nothing rather than another table.
    if (sheet <= 0) {
      win.bkLoadsRepVisible = false;
      return;
    }
    win.bkLoadsRep.SetSheet(sheet);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "tvLoadsRep_NodeClick", CodeUnit::Form, "frmPelmora");
  }
}

void tvLoadsRep_MouseUp(frmPelmora& win, std::int16_t button) {
  const TreeNode* selected = win.tvLoadsRep.SelectedItem();
  if (button != 2 || !selected) return;
  float elevation = 0;
  // Above 0 leaves out the input tables, tagged 0, and the "LOADING CONDITIONS" root, tagged -1.
  if (General::ParseNodeTag(selected->Tag, elevation) > 0) win.host().PopupMenu("mnuPopupApllySelect");
}

void tvLoadsRep_NodeCheck(frmPelmora& win, TreeNode& node) {
  win.CheckNodes(node, node.Checked);
  win.checkParent(node);
}

void applyReportSelection(frmPelmora& win, std::int16_t) {
  try {
    const TreeNode* selected = win.tvLoadsRep.SelectedItem();
    // Error 91 is Visual Basic's object variable not set; thrown inside the try, it reaches the
    // user as a message.
    if (!selected) throw VB::Error(91);
    if (selected->Children() == 0) {
      win.CheckNodesSameName(win.tvLoadsRep, selected->Text, selected->Checked);
      return;
    }
    // Each child passes on its own mark, so a load case with some tables checked and others not is
    // copied as it stands.
    for (const TreeNode* child = selected->Child(); child; child = child->Next())
      win.CheckNodesSameName(win.tvLoadsRep, child->Text, child->Checked);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "applyReportSelection", CodeUnit::Form, "frmPelmora");
  }
}
