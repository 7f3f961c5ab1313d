// Deleting load cases: the load case's workbook, values and tree nodes go, and every later load
// case moves down a number in its sheet names, its values and its node; the grids that showed it
// show another load case or the project-wide tables.
#include "pelmora.h"

#include "find_tables.h"
#include "load_case_nodes.h"
#include "load_case_workbooks.h"
#include "project_window_host.h"
#include "refresh_data.h"
#include "sheet_names.h"
#include "table_undo.h"

#include <string>

namespace {

void selectSheet(Workbook& grid, std::int32_t sheet) {
  if (sheet <= grid.NumSheets()) grid.SetSheet(sheet);
}

template <typename T>
void eraseEntry(std::vector<T>& list, std::int16_t n) {
  list.erase(list.begin() + (n - 1));
}

// The project-wide sheet a grid falls back on when no load case is left: the table of the node the
// tree then selects (a heading's first table), so that the grid never shows a sheet the tree has no
// node for; sheet 2 without one.
std::int32_t fallbackSheet(const frmPelmora& win) {
  if (win.tvTables.Count() < 2) return 2;
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, frmPelmora::NodeTable(win.tvTables.Item(2)).Text);
  return sheet > 0 ? sheet : 2;
}

// The tree selects the table the main pane shows, which the window's next activation shows again:
// the node selected may have gone with its load case, or now be another load case's.
void selectMainPanesNode(frmPelmora& win) {
  if (win.tclMain.Tab != 1 && win.tvTables.SelectedItem()) return;
  const Workbook& grid = win.tclMain.Tab == 1 ? win.bkLCTbls : win.bkGenTbls;
  const std::string sheet = grid.SheetName(grid.Sheet());
  TreeNode* node = TableNodeOf(win.tvTables, General::GetLoadCaseNum(sheet), General::GetTitleFromSheetName(sheet));
  if (!node) return;
  win.tvTables.SetSelectedItem(node);
  win.LastNodeIndex = node->Index();
}

}  // namespace

bool frmPelmora::DelLoadCaseFromPrj(std::int16_t n) {
  if (n < 1 || n > PrjNOfLC || !LoadCaseArraysInStep(*this)) return false;
  ProjectWindowHost& around = host();

  ClearLoadCaseRunFlags(*this);
  RefreshData(*this);
  const std::int16_t splitShown = ShownLoadCase(bkLCSplit);
  const std::int16_t mainShown = ShownLoadCase(bkLCTbls);

  for (std::int32_t k = n; k <= PrjNOfLC - 1; ++k) {
    LCExpFormulaType[static_cast<std::size_t>(k)] = LCExpFormulaType[static_cast<std::size_t>(k + 1)];
    LCExpValue[static_cast<std::size_t>(k)] = LCExpValue[static_cast<std::size_t>(k + 1)];
  }
  LCExpFormulaType[static_cast<std::size_t>(PrjNOfLC)] = 0;
  LCExpValue[static_cast<std::size_t>(PrjNOfLC)] = 0;

  const bool onlyOne = PrjNOfLC == 1;
  if (onlyOne) {
    if (tclMain.Tab == 1 && mainShown == n) {
      tclMain.Tab = 0;
      selectSheet(bkGenTbls, fallbackSheet(*this));
    }
    if (tclSplit.Visible && splitShown == n) {
      bkGenSplit.Attach(bvGenTbls.Handle());
      selectSheet(bkGenSplit, bkGenTbls.Sheet());
      tclSplit.Tab = 0;
      selectSheet(bkGenSplit, fallbackSheet(*this));
    }
    // The arrays keep one reset entry, which the next load case 1 takes.
    LCOverrideLoads = {0};
    LCGustOption = {0};
    LCTitles = {std::string()};
    bvLCTbls.front() = Workbook();
    LinkTableBooks();
    PrjCurLoadC = -1;
  } else {
    for (std::int32_t k = n + 1; k <= PrjNOfLC; ++k) RenumberLoadCaseSheets(bvLCTbls[static_cast<std::size_t>(k - 1)], -1);
    eraseEntry(LCOverrideLoads, n);
    eraseEntry(LCGustOption, n);
    eraseEntry(LCTitles, n);
    eraseEntry(bvLCTbls, n);
    LinkTableBooks();
    // The current load case is settled before a grid that showed n is given its workbook, so
    // that the grid and PrjCurLoadC name one load case and the next RefreshData joins no two.
    if (n == PrjNOfLC && PrjCurLoadC == n) PrjCurLoadC = static_cast<std::int16_t>(n - 1);
    if (n < PrjCurLoadC) --PrjCurLoadC;
    if (PrjCurLoadC >= 1 && PrjCurLoadC <= PrjNOfLC - 1) {
      const Workbook& current = bvLCTbls[static_cast<std::size_t>(PrjCurLoadC - 1)];
      if (tclSplit.Visible && splitShown == n) bkLCSplit.Attach(current.Handle());
      if (mainShown == n) bkLCTbls.Attach(current.Handle());
    }
  }

  if (TreeNode* heading = LoadCaseHeading(tvTables)) {
    if (onlyOne) {
      tvTables.Remove(heading->Index());
    } else {
      TreeNode* gone = heading->Child();
      while (gone && gone->TagValue() != n) gone = gone->Next();
      if (gone) {
        for (TreeNode* later = gone->Next(); later; later = later->Next())
          RenumberLoadCaseNode(later, static_cast<std::int16_t>(later->TagValue() - 1));
        tvTables.Remove(gone->Index());
      }
    }
  }
  --PrjNOfLC;
  // The undo buffers follow their tables; the deleted load case's go.
  RenumberUndoBuffers(*this, [n](std::int16_t k) -> std::int16_t {
    return k < n ? k : k == n ? std::int16_t{0} : static_cast<std::int16_t>(k - 1);
  });

  if (PrjNOfLC == 0) {
    if (tvTables.Count() >= 2) tvTables.SetSelectedItem(&tvTables.Item(2));
    if (LastClicked == 1) {
      if (tclSplit.Visible) selectSheet(bkGenSplit, fallbackSheet(*this));
    } else {
      selectSheet(bkGenTbls, fallbackSheet(*this));
    }
    ShowShownTableHelp();
    SelectShownUndoBuffer(*this, around);
    return true;
  }
  if (tclMain.Tab == 1) {
    if (mainShown == n) selectSheet(bkLCTbls, 2);
    around.bkLCTbls_SelChange();
  }
  if (tclSplit.Tab == 1 && tclSplit.Visible) {
    if (splitShown == n) selectSheet(bkLCSplit, 2);
    around.bkLCSplit_SelChange();
  }
  selectMainPanesNode(*this);
  // The table shown in the main pane in use in place of the deleted load case's is shown as a click
  // shows it: a wind table with its load factors in the pane below, not in both panes.
  if (LastClicked == 1 && tclMain.Tab == 1 && mainShown == n)
    if (TreeNode* shown = tvTables.SelectedItem()) tvTables_NodeClick(*shown);
  // The table shown takes its own buffer: the one selected may have gone or be another table's.
  SelectShownUndoBuffer(*this, around);
  ShowShownTableHelp();
  return true;
}

void frmPelmora::DelSelectedLCs() {
  TreeNode* heading = LoadCaseHeading(tvTables);
  if (!heading) return;
  TreeNode* node = heading->Child();
  while (node) {
    TreeNode* next = node->Next();
    if (node->Checked) DelLoadCaseFromPrj(static_cast<std::int16_t>(node->TagValue()));
    node = next;
  }
}
