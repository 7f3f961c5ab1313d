/*
 * Carries out the row commands on a table grid of the project window: appending, clearing and
 * deleting rows, answering the keys that step past the end of the table, and writing county
 * values. The row menu handlers take their grid from GridUsedLast, the county writers from
 * RowCommandGrid, and the key and press handlers from their caller. Where an undo snapshot is
 * taken it comes before the first change, because afterwards the old rows are gone. Deletions go
 * through ClearTableChangeFlags, so that an earlier check or run no longer counts.
 */
#include "row_commands.h"

#include "editions.h"
#include "pelmora.h"
#include "refresh_data.h"
#include "row_setup.h"
#include "sheet_names.h"
#include "table_command_host.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "table_undo.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

namespace {

// EnabledPopUpMenuItems disables the row-adding items for these titles. AddNewLines does not read
// this list; it goes by kNoAppendTables.
constexpr std::array<std::string_view, 5> kOneRowTables{
    "SUPPRESS PRINTING - SELF SUPPORTING", "SUPPRESS PRINTING - GUYED", "SUPPRESS PRINTING - ANALYSIS",
    "WIND LOADING", "SUPPRESS PRINTING - LOADING CALCULATIONS"};
// The tables to which appending a row adds none.
constexpr std::array<std::string_view, 5> kNoAppendTables{
    "WIND LOADING", "SUPPRESS PRINTING - LOADING CALCULATIONS", "TOWER LOCATION", "LOAD FACTORS",
    "SUPPORTING BUILDING"};
constexpr std::array<std::string_view, 4> kRowAddingItems{
    "mnuGridEditInsertBlankRow", "mnuGridEditAppendBlankRow", "mnuGridEditCopyInsertRow",
    "mnuGridEditCopyAppendRow"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& titles, std::string_view title) {
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

std::string titleOf(const Workbook& grid) {
  return General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
}

// Null when the title has no definition. The pointer reaches into win.TblInfoList, so it must not
// be kept across a reload of that list.
const TblInfo* definitionOf(const frmPelmora& win, std::string_view title) {
  const std::int16_t k = General::FindTblIndex(title, win.TblInfoList,
                                               static_cast<std::int16_t>(win.TblInfoList.size() - 1));
  return k >= 0 ? &win.TblInfoList[static_cast<std::size_t>(k)] : nullptr;
}

struct CountyItem {
  std::string_view item;
  // A pointer to member lets the item table be constant while the value is read from the window
  // each time the popup is set up.
  float frmPelmora::*value;
  std::int32_t column;
};

constexpr std::array<CountyItem, 6> kCountyItems{{
    {"mnuGridVmin", &frmPelmora::PrjV_min, 2},
    {"mnuGridVmax", &frmPelmora::PrjV_max, 2},
    {"mnuGridVimin", &frmPelmora::PrjVi_min, 2},
    {"mnuGridVimax", &frmPelmora::PrjVi_max, 2},
    {"mnuGridTimin", &frmPelmora::PrjTi_min, 4},
    {"mnuGridTimax", &frmPelmora::PrjTi_max, 4},
}};

void setCountyItems(frmPelmora& win, TableCommandHost& host, std::string_view title, std::int32_t col) {
  // The items show only for standard "G", and then only in the column they fill: in column 4 the
  // two PrjTi items appear, while the four items of column 2 and the separator are hidden.
  // Enabling depends on the value alone, so 0 is offered and -1 is not.
  const bool county = title == "WIND LOADING" && win.prjStandard == "G";
  host.SetMenuItemVisible("mnuGridSeparator", county && col == 2);
  for (const auto& c : kCountyItems) {
    host.SetMenuItemVisible(c.item, county && col == c.column);
    host.SetMenuItemEnabled(c.item, win.*c.value > -1);
  }
}

void writeCountyValue(frmPelmora& win, float value) {
  // A grid refused by RowCommandGrid and a value of -1 both leave the cell as it is; 0 counts as a
  // value and is written.
  if (Workbook* grid = RowCommandGrid(win); grid && value > -1) grid->SetNumber(value);
}

void DeleteAllRows(frmPelmora& win, TableCommandHost& host, Workbook& grid, bool isShowMsg) {
  if (grid.EnableProtection()) return;
  // Without the question this stays true and the rows go without a snapshot. After a No the rows
  // stay, and only the repaint and the menu refresh at the end run.
  bool clear = true;
  if (isShowMsg) {
    clear = win.prompter().ask("Delete the entire table?", PromptButtons::YesNo, PromptIcon::Question,
                               "Confirmation") == PromptAnswer::Yes;
    if (clear) AddDataToUndoBuffer(win, host);
  }
  if (clear) {
    // DeleteSel works from the selection, so the whole data area is selected first. The max keeps
    // the range from turning upside down: with two heading rows and MaxRow 2 it selects row 3
    // alone.
    grid.SetSelection(grid.FixedRows() + 1, 1, std::max(grid.MaxRow(), grid.FixedRows() + 1), grid.MaxCol());
    DeleteSel(win, grid);
    grid.SetRow(grid.FixedRows() + 1);
    grid.SetCol(1);
    ClearTableChangeFlags(win);
  }
  grid.Repaint();
  host.SynchronizeWork();
  host.EnableMenus();
}

void DeleteSelectedRows(frmPelmora& win, TableCommandHost& host, Workbook& grid) {
  // Read before DeleteSel, which selects each run of rows in turn and so moves the current cell.
  const std::int32_t r = grid.Row();
  if (grid.SelectionCount() == 0) return;
  if (win.prompter().ask("Would you like to delete the selected rows?", PromptButtons::YesNo,
                         PromptIcon::Question, "Confirmation") != PromptAnswer::Yes)
    return;
  // Taken only after Yes, so that a declined question leaves no snapshot behind.
  AddDataToUndoBuffer(win, host);
  DeleteSel(win, grid);
  // With the cursor in row 9 and MaxRow down from 10 to 6, this gives 6, so the cursor does not
  // land beyond the table.
  grid.SetRow(std::min(r, grid.MaxRow()));
  RefreshData(win);
  const std::string name = grid.SheetName(grid.Sheet());
  host.CheckTbl(General::GetLoadCaseNum(name), General::GetTitleFromSheetName(name));
  host.SynchronizeWork();
  host.EnableMenus();
  EnabledPopUpMenuItems(win, host);
  ClearTableChangeFlags(win);
}

}  // namespace

void ClearTableChangeFlags(frmPelmora& win) {
  ++win.DataChanges;
  win.Flags.WasSaved = false;
  win.Flags.HadDataCheck = false;
  win.Flags.DataIsOk = false;
  win.Flags.HadLoadCalc = false;
  win.Flags.HadAnalysisRun = false;
}

Workbook& GridUsedLast(frmPelmora& win) {
  if (win.LastClicked == 1) return win.tclMain.Tab == 1 ? win.bkLCTbls : win.bkGenTbls;
  return win.tclSplit.Tab == 1 ? win.bkLCSplit : win.bkGenSplit;
}

Workbook* RowCommandGrid(frmPelmora& win) {
  Workbook& grid = GridUsedLast(win);
  const std::int32_t headings = grid.FixedRows();
  if (grid.Row() <= headings) return nullptr;
  // One range that starts in the headings refuses the whole command: with two heading rows, a
  // range over rows 2 to 5 gives null even when the current cell is in row 4.
  for (std::int32_t k = 1; k <= grid.SelectionCount(); ++k)
    if (grid.GetSelection(k).Row1 <= headings) return nullptr;
  return &grid;
}

void EnabledPopUpMenuItems(frmPelmora& win, TableCommandHost& host) {
  Workbook& grid = GridUsedLast(win);
  const std::string title = titleOf(grid);
  const std::int32_t col = grid.Col();
  const bool hasData = !EmptyTbl2(grid, grid.Sheet());
  const bool guys = title == "GUY GEOMETRY";

  host.SetMenuItemVisible("mnuGridSep2", guys);
  host.SetMenuItemVisible("mnuGridRepGuy", guys);
  // Both database additions take their entry from discrete appurtenance rows.
  const bool appurtenances = title == "DISCRETE APPURTENANCES" || title == "DISCRETE APPURTENANCES OFFSET";
  host.SetMenuItemEnabled("mnuGridConvToAnt", appurtenances);
  host.SetMenuItemEnabled("mnuGridConvToAntMnt", appurtenances);
  for (const auto item : kRowAddingItems) host.SetMenuItemEnabled(item, !listed(kOneRowTables, title));
  const bool clearable = hasData && title != "SUPPRESS PRINTING - LOADING CALCULATIONS";
  host.SetMenuItemEnabled("mnuGridEditDeleteAll", clearable);
  host.SetMenuItemEnabled("mnuGridEditDeleteRow", clearable);
  host.SetMenuItemEnabled("mnuGridEditeCommentRow", hasData);
  host.SetMenuItemEnabled("mnuGridEditeUnCommentRow", hasData);
  host.SetMenuItemEnabled("mnuGridSort", hasData);
  host.SetMenuItemEnabled("mnuGridRepGuy", guys && hasData);
  setCountyItems(win, host, title, col);

  // The two menus are switched as a whole, so a protected grid blocks them whatever the single
  // items were set to above.
  const bool editable = !grid.EnableProtection();
  host.SetMenuItemEnabled("mnuEdit", editable);
  host.SetMenuItemEnabled("mnuGrid", editable);
}

void AddNewLineMenuClick(frmPelmora& win, TableCommandHost& host) {
  Workbook& grid = GridUsedLast(win);
  if (!EmptyLineBV(grid, grid.Sheet(), grid.MaxRow())) AddNewLine(win, host, grid);
  EnabledPopUpMenuItems(win, host);
}

void AddNewLine(frmPelmora& win, TableCommandHost& host, Workbook& Book) { AddNewLines(win, host, Book, 1); }

void AddNewLines(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int32_t count) {
  AddDataToUndoBuffer(win, host);
  const std::string title = titleOf(Book);
  if (count > 0 && !listed(kNoAppendTables, title)) {
    // Taken before MaxRow grows: with MaxRow 7 and a count of 3, first is 8 and rows 8 to 10 are
    // the new ones.
    const std::int32_t first = Book.MaxRow() + 1;
    Book.SetMaxRow(Book.MaxRow() + count);
    if (win.catalogue().EditionMode() == kInspectionEdition)
      if (const TblInfo* def = definitionOf(win, title)) {
        // Each new row gets its marks through a cursor of its own: the grid's moves once.
        Workbook row = Book.SharedCursor();
        for (std::int32_t r = first; r <= Book.MaxRow(); ++r) {
          row.SetSelection(r, 1, r, 1);
          General::SetUpProtecBookProp(win.prompter(), row, *def);
        }
      }
    Book.SetRow(Book.MaxRow());
    Book.SetCol(1);
  }
  RefreshData(win);
  win.Flags.HadDataCheck = false;
}

void DeleteAllMenuClick(frmPelmora& win, TableCommandHost& host, bool isShowMsg) {
  DeleteAllRows(win, host, GridUsedLast(win), isShowMsg);
  EnabledPopUpMenuItems(win, host);
}

void DeleteSelectedMenuClick(frmPelmora& win, TableCommandHost& host) {
  // The selected rows, less the heading rows among them (DeleteSel).
  DeleteSelectedRows(win, host, GridUsedLast(win));
}

void DeleteSel(frmPelmora& win, Workbook& MyBook) {
  const std::int32_t first = MyBook.FixedRows() + 1;
  const std::int32_t last = MyBook.MaxRow();
  // A set, so that a row in two overlapping ranges counts once: ranges 4 to 6 and 5 to 8 give the
  // five rows 4 to 8. Clamping each range to first and last drops heading rows and rows past the
  // end.
  std::set<std::int32_t> rows;
  for (std::int32_t k = 1; k <= MyBook.SelectionCount(); ++k) {
    const CellRange range = MyBook.GetSelection(k);
    for (std::int32_t r = std::max(range.Row1, first); r <= std::min(range.Row2, last); ++r) rows.insert(r);
  }
  // Bottom-up runs of adjacent rows, so that the rows still to go keep their numbers.
  const auto count = static_cast<std::int32_t>(rows.size());
  // Rows 4, 5 and 8 go as two runs, 8 alone and then 4 to 5. The inner loop lowers top while the
  // next smaller row is adjacent, which saves a DeleteRows call for each single row.
  for (auto it = rows.rbegin(); it != rows.rend();) {
    const std::int32_t bottom = *it;
    std::int32_t top = bottom;
    for (++it; it != rows.rend() && *it == top - 1; ++it) top = *it;
    MyBook.SetSelection(top, 1, bottom, MyBook.MaxCol());
    MyBook.DeleteRows();
    MyBook.Repaint();
  }
  // MaxRow is lowered here by count, which relies on DeleteRows leaving it alone. With two heading
  // rows, first is 3: MaxRow 10 less three rows gives 7, while deleting seven or all eight rows
  // falls through to the code below, which keeps row 3.
  if (MyBook.MaxRow() - count > first) {
    MyBook.SetMaxRow(MyBook.MaxRow() - count);
    return;
  }
  MyBook.SetMaxRow(first);
  MyBook.SetRow(first);
  // The one row that is kept gets its protection set up again from the table's definition, if
  // there is one.
  if (const TblInfo* def = definitionOf(win, titleOf(MyBook)))
    General::SetUpProtecBookProp(win.prompter(), MyBook, *def);
}

bool isTableEmpty(frmPelmora& win) {
  const Workbook& grid = GridUsedLast(win);
  return EmptyTbl2(grid, grid.Sheet());
}

void PressBelowRows(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int32_t col) {
  if (const std::int32_t last = Book.MaxRow(); last > Book.FixedRows() && !EmptyLineBV(Book, Book.Sheet(), last))
    AddNewLine(win, host, Book);
  // When the table takes no appended row, MaxRow is unchanged and the selection lands on the
  // existing last row.
  Book.SetSelection(Book.MaxRow(), col, Book.MaxRow(), col);
  Book.ShowActiveCell();
  EnabledPopUpMenuItems(win, host);
}

void KeyDown(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int16_t& KeyCode,
             std::int16_t& Shift) {
  // A key with a modifier is left wholly to the grid, so Shift+Tab in the last cell adds no row.
  if (Shift != 0) return;
  constexpr std::int16_t kTab = 9, kEnter = 13, kRight = 39, kDown = 40, kDelete = 46, kMenu = 93;
  const bool lastRow = Book.Row() == Book.MaxRow();
  // Tab and Right leave the table only from the last column of the last row, Enter and Down from
  // any column of it.
  const bool pastEnd = ((KeyCode == kTab || KeyCode == kRight) && lastRow && Book.Col() == Book.MaxCol()) ||
                       ((KeyCode == kEnter || KeyCode == kDown) && lastRow);
  if (pastEnd) {
    Book.SetLeftCol(1);
    if (EmptyLineBV(Book, Book.Sheet(), Book.Row()))
      host.Beep();
    else
      AddNewLine(win, host, Book);
    KeyCode = 0;
  } else if (KeyCode == kDelete) {
    // KeyCode is left as it is, so the grid still acts on Delete after the snapshot.
    AddDataToUndoBuffer(win, host);
  } else if (KeyCode == kMenu) {
    // The county items depend on the current column, so the item states are brought up to date
    // before the popup shows.
    EnabledPopUpMenuItems(win, host);
    host.ShowGridPopup();
  }
}

void GetVminClick(frmPelmora& win) { writeCountyValue(win, win.PrjV_min); }
void GetVmaxClick(frmPelmora& win) { writeCountyValue(win, win.PrjV_max); }
void GetViminClick(frmPelmora& win) { writeCountyValue(win, win.PrjVi_min); }
void GetVimaxClick(frmPelmora& win) { writeCountyValue(win, win.PrjVi_max); }
void GetTiminClick(frmPelmora& win) { writeCountyValue(win, win.PrjTi_min); }
void GetTimaxClick(frmPelmora& win) { writeCountyValue(win, win.PrjTi_max); }
