#include "find_dlg.h"

#include "prompter.h"
#include "vb_rules.h"
#include "workbook.h"
#include "workbook_find.h"

#include <exception>
#include <optional>
#include <vector>

void ShowFoundCell(Workbook& grid, std::int32_t row, std::int32_t col, std::int32_t rowsBelowTop) {
  grid.SetCol(col);
  grid.SetRow(row);
  if (grid.TopRow() + rowsBelowTop < row) grid.SetTopRow(row - rowsBelowTop);
  if (row < grid.TopRow()) grid.SetTopRow(row);
  if (col < grid.LeftCol()) grid.SetLeftCol(col);
  // The rule was made for a taller grid than the window may show.
  grid.ShowActiveCell();
}

FindDlg::FindDlg(Prompter& prompter, FindOwner* owner) : prompter_(prompter), owner_(owner) {}

bool FindDlg::IsNotNumber(std::string_view text) { return !VB::IsNumeric(text); }

// A number is searched as its plain text, so that it equals the cell whatever the cell's format.
std::string FindDlg::searchText() const {
  return IsNotNumber(txtFindWh) ? txtFindWh : VB::CStr(VB::CDbl(txtFindWh));
}

std::int32_t FindDlg::options() const {
  return (cbSearchBy == 1 ? FindOption::ByColumns : 0) + (chMatchCase ? FindOption::MatchCase : 0) +
         FindOption::WholeCell;
}

void FindDlg::txtFindWh_Change() { newSearch_ = true; }

void FindDlg::cmdFind_Click() {
  if (owner_) FindNext(owner_->FindGrid(), true);
}

bool FindDlg::Command1_Click() {
  newSearch_ = true;
  const bool shown = !replaceShown;
  replaceShown = true;
  if (owner_) ReplaceOne(owner_->FindGrid());
  return shown;
}

void FindDlg::cmdReplaceAll_Click() {
  if (owner_) ReplaceAll(owner_->FindGrid());
}

void FindDlg::FindNext(Workbook& grid, bool showMessage) {
  const std::string text = searchText();
  const std::int32_t opts = options();
  const bool byColumns = opts & FindOption::ByColumns;
  const std::int32_t sheet = grid.Sheet(), lastRow = grid.MaxRow(), lastCol = grid.MaxCol();
  // Lines are rows, or columns when searching by columns; a position runs along a line.
  const std::int32_t lines = byColumns ? lastCol : lastRow, length = byColumns ? lastRow : lastCol;
  std::int32_t line = byColumns ? grid.Col() : grid.Row();
  std::int32_t from = byColumns ? grid.Row() : grid.Col();
  if (!newSearch_) {
    ++from;
    if (from > length) {
      from = 1;
      line = line == lines ? 1 : line + 1;
    }
  }
  newSearch_ = false;
  auto lineRange = [&](std::int32_t l, std::int32_t start) {
    return byColumns ? CellRange{start, l, lastRow, l} : CellRange{l, start, l, lastCol};
  };
  std::optional<CellRef> hit;
  for (; !hit && line <= lines; ++line, from = 1) hit = FindInRange(grid, text, sheet, lineRange(line, from), opts);
  if (!hit) hit = FindInRange(grid, text, sheet, {1, 1, lastRow, lastCol}, opts);
  pFound = hit ? 1 : 0;
  if (hit) {
    found_ = {hit->Row, hit->Col};
    if (owner_) owner_->FindFound(hit->Row, hit->Col, pFound);
  } else if (showMessage) {
    prompter_.tell("Cannot find matching data!", {}, PromptIcon::Exclamation);
  }
}

void FindDlg::replaceActiveCell(Workbook& grid) {
  const std::int32_t r = grid.Row(), c = grid.Col();
  pReplace = ReplaceInRange(grid, searchText(), txtRaplaceWith, grid.Sheet(), {r, c, r, c}, options(),
                            [this](std::string& text, std::int32_t row, std::int32_t col, std::int16_t& action) {
                              if (owner_) owner_->FindReplace(text, row, col, action, pFound);
                            });
}

void FindDlg::ReplaceOne(Workbook& grid) {
  if (txtRaplaceWith.empty()) return;
  FindNext(grid, true);
  try {
    replaceActiveCell(grid);
  } catch (const std::exception&) {
    // A cell the grid cannot write is left as it was.
  }
}

void FindDlg::ReplaceAll(Workbook& grid) {
  if (txtRaplaceWith.empty()) return;
  try {
    FindNext(grid, true);
    // A replacement that still matches, or one the owner refuses, is found again: stop there.
    std::set<std::pair<std::int32_t, std::int32_t>> handled;
    while (pFound == 1 && handled.insert(found_).second) {
      replaceActiveCell(grid);
      FindNext(grid, false);
    }
  } catch (const std::exception&) {
    // Any error ends the run silently.
  }
}
