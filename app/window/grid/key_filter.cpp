/*
 * Screens typed characters in two stages that share one key code by reference, where 0 drops the
 * key. Form_KeyPress runs FilterCellKey for a grid with the focus, which checks the character
 * against the kind of the active column; GridKeyPress runs BookKeyPress, which handles the last
 * column and the control keys.
 */
#include "key_filter.h"

#include "error_report.h"
#include "grid_host.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lookup.h"

#include <stdexcept>

namespace {

bool isDigit(std::int16_t k) { return k >= '0' && k <= '9'; }

bool allowed(std::int16_t kind, std::int16_t& k, bool windColumn6) {
  switch (kind) {
    case 1:
      // Upper-casing comes before the test, so that r passes as R in column 6 of a wind sheet; a
      // is 97 and becomes 65.
      if (k >= 'a' && k <= 'z') k = static_cast<std::int16_t>(k - 32);
      return !windColumn6 || isDigit(k) || k == 'R';
    case 2: return isDigit(k) || k == '.' || k == '-' || k == 'e' || k == 'E';
    case 3: return isDigit(k) || k == '-';
    default: return true;
  }
}

}  // namespace

void FilterCellKey(frmPelmora& win, GridHost& host, std::int16_t& KeyAscii, Workbook& grid) {
  // Codes below 32 are control keys such as Backspace and Ctrl+C; they pass unfiltered, as does a
  // key already set to 0.
  if (KeyAscii < 32) return;
  const std::string sheetName = grid.SheetName(grid.Sheet());
  const bool loadCase = sheetName.find("LOAD_C") != std::string::npos;
  const std::int32_t c = grid.Col(), m = grid.MaxCol();
  // With 10 columns this catches columns 9 and 10, but on a LOAD_C sheet column 10 alone. The key
  // itself is left unchanged here.
  if (c > m - (loadCase ? 1 : 2)) {
    win.PendingCommentText = std::string(1, static_cast<char>(KeyAscii));
    return;
  }
  const std::string title = General::GetTitleFromSheetName(sheetName);
  const std::int16_t k = General::FindTblIndex(
      title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1), -1);
  // A sheet without a record, or a column beyond its kinds, is not filtered.
  if (k < 0 || c < 1 || static_cast<std::size_t>(c) > win.TblInfoList[k].ColKinds.size()) return;
  const bool windColumn6 = (win.prjStandard == "C18" || win.prjStandard == "C12") &&
                           sheetName.find("WIND LOADING") != std::string::npos && c == 6;
  // ColKinds counts from 0, grid columns from 1.
  if (!allowed(win.TblInfoList[k].ColKinds[c - 1], KeyAscii, windColumn6)) {
    KeyAscii = 0;
    host.Commands().Beep();
  }
}

void BookKeyPress(frmPelmora&, GridHost& host, Workbook& grid, std::int16_t& KeyAscii) {
  // In the last column the key is gone before the Ctrl+C test below, so that test does not see it.
  if (grid.Col() == grid.MaxCol()) KeyAscii = 0;
  if (KeyAscii == 3) host.CopySelection(grid);
  // Ctrl+Y and Ctrl+Z are the Edit menu's: dropped here, they start no edit, and the key typed
  // next starts its own.
  if (KeyAscii == 25 || KeyAscii == 26) KeyAscii = 0;
}

void Form_KeyPress(frmPelmora& win, GridHost& host, std::int16_t& KeyAscii) {
  if (win.GenTblsHasFocus) FilterCellKey(win, host, KeyAscii, win.bkGenTbls);
  if (win.LCTblsHasFocus) FilterCellKey(win, host, KeyAscii, win.bkLCTbls);
  if (win.LCSplitHasFocus) FilterCellKey(win, host, KeyAscii, win.bkLCSplit);
  if (win.GenSplitHasFocus) FilterCellKey(win, host, KeyAscii, win.bkGenSplit);
}

void GridKeyPress(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& KeyAscii) {
  try {
    BookKeyPress(win, host, grid, KeyAscii);
  } catch (const std::exception& e) {
    if (&grid == &win.bkGenTbls)
      ShowStandardError(win.prompter(), e, "bkGenTbls_KeyPress", CodeUnit::Form, "frmPelmora");
  }
}
