/*
 * Sorts a table or repeats a guy row with the settings a dialog has returned. Both commands work
 * on the main pane: the sort picks its grid by the tab on show, the repeat takes the project-wide
 * grid. Each tests its input first, then takes the undo snapshot, changes the rows and clears the
 * run flags, so a cancelled or refused command leaves neither snapshot nor change.
 */
#include "sort_and_repeat.h"

#include "column_headings.h"
#include "pelmora.h"
#include "table_lookup.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "table_rows.h"
#include "table_undo.h"
#include "vb_rules.h"

namespace {

constexpr std::int32_t kGuyAzimuthCol = 2, kAttachAzimuthCol = 8;

void SortTable(frmPelmora& win, TableCommandHost& host, RowDialogs& dialogs, Workbook& grid) {
  // The data columns, named by their headings; the hidden, attachment and comments columns are
  // not offered.
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int16_t k = General::FindTblIndex(title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1));
  const TblInfo* info = k >= 0 ? &win.TblInfoList[static_cast<std::size_t>(k)] : nullptr;
  std::vector<std::int32_t> columns;
  std::vector<std::string> items;
  for (std::int32_t c = 1; c <= grid.MaxCol() - 1; ++c) {
    if (info && ((info->TblType != -1 && info->IsHiddenCol(c)) ||
                 c > static_cast<std::int32_t>(info->ColWidths.size())))
      continue;
    columns.push_back(c);
    // Without a definition no column is skipped, and the names are "Col1", "Col2" and so on.
    items.push_back(info ? General::ColumnHeading(*info, c) : "Col" + VB::CStr(c));
  }
  const std::optional<SortTblAnswer> answer = dialogs.RunSortTbl(items);
  if (!answer || answer->keys.empty()) return;
  const std::int32_t direction = answer->descending ? -1 : 1;
  std::vector<std::int32_t> keys;
  // The answer holds places in the offered list, which differ from column numbers once a column
  // was skipped. With columns 1, 3 and 4 offered, place 2 in descending order becomes -3, the sign
  // carrying the direction. Places outside the list are dropped.
  for (const std::int32_t place : answer->keys)
    if (place >= 1 && place <= static_cast<std::int32_t>(columns.size()))
      keys.push_back(columns[static_cast<std::size_t>(place - 1)] * direction);
  if (keys.empty()) return;
  std::int32_t last = grid.MaxRow();
  if (EmptyLineBV(grid, grid.Sheet(), last)) --last;
  const std::int32_t first = grid.FixedRows() + 1;
  if (last < first) return;
  AddGridToUndoBuffer(win, host, grid);
  grid.Sort(first, 1, last, grid.MaxCol(), keys);
  ClearTableChangeFlags(win);
}

}  // namespace

void SortMenuClick(frmPelmora& win, TableCommandHost& host, RowDialogs& dialogs) {
  SortTable(win, host, dialogs, win.tclMain.Tab == 1 ? win.bkLCTbls : win.bkGenTbls);
}

void RepGuyMenuClick(frmPelmora& win, TableCommandHost& host, RowDialogs& dialogs) {
  const std::optional<RepGuyAnswer> answer = dialogs.RunRepGuy();
  if (!answer) return;
  // A count below 1 is turned away by RepeatGuyRow before anything changes.
  RepeatGuyRow(win, host, VB::CInt(VB::Val(answer->count)), VB::CInt(VB::Val(answer->guyAzimuth)),
               VB::CInt(VB::Val(answer->attachAzimuth)));
}

void RepeatGuyRow(frmPelmora& win, TableCommandHost& host, std::int16_t count, std::int16_t guyStep,
                  std::int16_t attachStep) {
  Workbook& grid = win.bkGenTbls;
  if (General::GetTitleFromSheetName(grid.SheetName(grid.Sheet())) != "GUY GEOMETRY") return;
  const std::int32_t row = grid.Row();
  // Only a guy row is repeated: not the blank last row, which the copies replace.
  if (count < 1 || row <= grid.FixedRows() || EmptyLineBV(grid, grid.Sheet(), row)) return;
  AddGridToUndoBuffer(win, host, grid);
  float a = static_cast<float>(grid.NumberRC(row, kGuyAzimuthCol));
  float b = static_cast<float>(grid.NumberRC(row, kAttachAzimuthCol));
  // From azimuth 0 with step 120, two copies get 120 and 240.
  for (std::int16_t i = 1; i <= count; ++i) {
    // A blank last row is dropped first, so that the copies follow the data without a gap.
    if (EmptyLineBV(grid, grid.Sheet(), grid.MaxRow())) grid.SetMaxRow(grid.MaxRow() - 1);
    AppendRowCopy(grid, row);
    a += guyStep;
    b += attachStep;
    // Written after AppendRowCopy, which has put the source row's own azimuths into the new row.
    grid.SetNumberRC(grid.MaxRow(), kGuyAzimuthCol, a);
    grid.SetNumberRC(grid.MaxRow(), kAttachAzimuthCol, b);
  }
  ClearTableChangeFlags(win);
}

void AppendRowCopy(Workbook& grid, std::int32_t row) {
  const std::int32_t sheet = grid.Sheet();
  const std::int32_t last = grid.MaxRow() + 1;
  const std::int32_t lastCol = grid.MaxCol() - 1;
  grid.SetMaxRow(last);
  grid.CopyRange(sheet, last, 1, last, lastCol, grid.Handle(), sheet, row, 1, row, lastCol);
  grid.SetSelection(last, 1, last, lastCol);
}
