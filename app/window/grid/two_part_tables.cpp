/*
 * Finds the counterpart of the part in use and moves the active row or the data to it. With the
 * split view visible the two panes are the pair, and LastClicked gives the direction: 1 makes the
 * main pane the source, any other value the split pane. With it hidden, SyncTwoPartData looks for
 * the counterpart among the neighbouring sheets. Unless the titles match, nothing is changed.
 */
#include "two_part_tables.h"

#include "error_report.h"
#include "pelmora.h"
#include "sheet_copies.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "two_part_titles.h"

#include <stdexcept>
#include <string>

namespace {

// A title without a parenthesis is kept whole, since find then returns npos; the trim drops the
// blank left before "(part 1)".
std::string baseTitle(std::string_view t) {
  return General::TrimBlanksTabs(t.substr(0, t.find('(')));
}

std::string activeTitle(const Workbook& grid) {
  return General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
}

}  // namespace

bool isTwoPartsOfSameTable(frmPelmora& win, std::string_view t1, std::string_view t2) {
  try {
    // Tested before the names are compared, as two equal titles of ordinary tables would otherwise
    // match.
    if (!FormulaSheet::IsTwoPartFormulaTbl(t1) || !FormulaSheet::IsTwoPartFormulaTbl(t2)) return false;
    return baseTitle(t1) == baseTitle(t2);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "isTwoPartsOfSameTable", CodeUnit::Form, "frmPelmora");
    return false;
  }
}

void SyncTwoPartRows(frmPelmora& win) {
  if (!win.tclSplit.Visible) return;
  if (!isTwoPartsOfSameTable(win, activeTitle(win.bkGenTbls), activeTitle(win.bkGenSplit))) return;
  if (win.LastClicked == 1)
    win.bkGenSplit.SetRow(win.bkGenTbls.Row());
  else
    win.bkGenTbls.SetRow(win.bkGenSplit.Row());
}

void SyncTwoPartData(frmPelmora& win) {
  if (win.tclSplit.Visible) {
    if (!isTwoPartsOfSameTable(win, activeTitle(win.bkGenTbls), activeTitle(win.bkGenSplit))) return;
    Workbook& source = win.LastClicked == 1 ? win.bkGenTbls : win.bkGenSplit;
    Workbook& destination = win.LastClicked == 1 ? win.bkGenSplit : win.bkGenTbls;
    Print::CopySheetKeepHiddenCols(source, static_cast<std::int16_t>(source.Sheet()), destination,
                                   static_cast<std::int16_t>(destination.Sheet()), false);
    return;
  }
  const std::int32_t s = win.bkGenTbls.Sheet();
  const std::string t1 = activeTitle(win.bkGenTbls);
  if (!FormulaSheet::IsTwoPartFormulaTbl(t1)) return;
  const std::int16_t k = General::FindTblIndex(
      t1, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1), -1);
  // A sheet number outside the workbook gives an empty title, which matches no part, so the first
  // and last sheets need no case of their own.
  const auto titleOf = [&](std::int32_t sheet) {
    return sheet >= 1 && sheet <= win.bvGenTbls.NumSheets()
               ? General::GetTitleFromSheetName(win.bvGenTbls.SheetName(sheet))
               : std::string();
  };
  std::int32_t o = 0;
  std::string t2;
  if (k >= 0) {
    o = win.TblInfoList[k].TblType == 1 ? s + 1 : s - 1;
    t2 = titleOf(o);
  }
  // Also reached when the table is not in the list, as t2 is then empty; the sheet before is
  // tried, and 0 means no counterpart.
  if (!isTwoPartsOfSameTable(win, t1, t2)) {
    o = s - 1;
    if (!isTwoPartsOfSameTable(win, t1, titleOf(o))) o = 0;
  }
  if (o < 1) return;
  Print::AppendSheetKeepHiddenCols(win.bkGenTbls, static_cast<std::int16_t>(s), win.bvGenTbls,
                                   static_cast<std::int16_t>(o));
}
