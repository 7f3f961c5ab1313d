/*
 * Takes the grid events, settles which pane and table they belong to, and passes the work on to
 * the host or the editing functions. Focus does the pane switch: LastClicked, the attached
 * workbook objects and Undo follow when a grid of the other pane gets it. Most bodies trap
 * std::exception here; whether it is shown depends on the grid and the event.
 */
#include "grid_events.h"

#include "end_of_edit.h"
#include "error_report.h"
#include "grid_host.h"
#include "pelmora.h"
#include "refresh_data.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "table_undo.h"
#include "two_part_tables.h"

#include <stdexcept>

namespace {

bool isMainPane(const frmPelmora& win, const Workbook& grid) {
  return &grid == &win.bkGenTbls || &grid == &win.bkLCTbls;
}

bool& focusFlag(frmPelmora& win, const Workbook& grid) {
  if (&grid == &win.bkGenTbls) return win.GenTblsHasFocus;
  if (&grid == &win.bkLCTbls) return win.LCTblsHasFocus;
  if (&grid == &win.bkGenSplit) return win.GenSplitHasFocus;
  if (&grid == &win.bkLCSplit) return win.LCSplitHasFocus;
  throw std::invalid_argument("not a table grid of the window");
}

// The handlers of bkGenTbls show their errors; those of the other grids end silently.
template <typename Body>
void handler(frmPelmora& win, const Workbook& grid, const char* name, Body&& body) {
  // What the body changed before it threw stays changed, and anything not derived from
  // std::exception passes through.
  try {
    body();
  } catch (const std::exception& e) {
    if (&grid == &win.bkGenTbls) ShowStandardError(win.prompter(), e, name, CodeUnit::Form, "frmPelmora");
  }
}

void attachThroughTemp(frmPelmora& win, Workbook& object, const Workbook& grid) {
  // The second call decides where the object ends: on the grid's handle, with bvTemp's held only
  // in between.
  object.Attach(win.bvTemp.Handle());
  object.Attach(grid.Handle());
}

}  // namespace

const char* GridName(const frmPelmora& win, const Workbook& grid) {
  if (&grid == &win.bkLCTbls) return "bkLCTbls";
  if (&grid == &win.bkGenSplit) return "bkGenSplit";
  if (&grid == &win.bkLCSplit) return "bkLCSplit";
  // Any other workbook gets this name too, where focusFlag would throw for it.
  return "bkGenTbls";
}

void GridGotFocus(frmPelmora& win, GridHost& host, Workbook& grid) {
  handler(win, grid, "bkGenTbls_GotFocus", [&] {
    const std::int16_t pane = isMainPane(win, grid) ? 1 : 2;
    const bool loadCaseGrid = &grid == &win.bkLCTbls || &grid == &win.bkLCSplit;
    // A move between two grids of one pane skips all this: nothing is attached anew and
    // PrjCurLoadC stays. In a switch, RefreshData runs while LastClicked still names the pane
    // being left.
    if (win.LastClicked != pane) {
      RefreshData(win);
      win.LastClicked = pane;
      if (!loadCaseGrid) {
        attachThroughTemp(win, win.bvGenTbls, grid);
      } else {
        // The split pane's load-case grid may show a project-wide sheet: no load case then.
        const std::int16_t n = General::GetLoadCaseNum(grid.SheetName(grid.Sheet()));
        if (n > 0 || &grid == &win.bkLCTbls) {
          win.PrjCurLoadC = n;
          // Load cases count from 1, the elements from 0: load case 3 attaches element 2.
          attachThroughTemp(win, win.bvLCTbls.at(n - 1), grid);
        }
      }
      // The cursor came into the other pane: Undo follows the table there.
      FollowUndoGrid(win, host.Commands());
    }
    focusFlag(win, grid) = true;
    EnabledPopUpMenuItems(win, host.Commands());
    if (&grid != &win.bkLCTbls) {
      host.ShowCellPosition(grid);
      host.ShowCellNote(grid);
    }
  });
}

void GridLostFocus(frmPelmora& win, GridHost& host, Workbook& grid) {
  handler(win, grid, "bkGenTbls_LostFocus", [&] {
    focusFlag(win, grid) = false;
    // The edit is committed before the two-part tables are synchronised, so the text just typed
    // takes part in it.
    host.EndInCellEdit(grid);
    if (&grid == &win.bkGenTbls || &grid == &win.bkGenSplit) SyncTwoPartData(win);
  });
}

void GridClick(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col) {
  try {
    host.BookClick(grid, row, col);
    if (&grid != &win.bkGenTbls) return;
    host.LoadHelpForTable(General::GetTitleFromSheetName(grid.SheetName(grid.Sheet())),
                          static_cast<std::int16_t>(col), win.prjStandard);
  } catch (const std::exception&) {
  }
}

void GridRightButton(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col) {
  try {
    const bool main = &grid == &win.bkGenTbls;
    // A click inside the selection keeps it: the menu's commands, "Add to Antenna DB" among them,
    // act on every selected row. A click beside the cells moves nothing: the menu's commands act
    // on the cell shown current, or on none.
    if (main && row > 0 && col > 0 && !grid.InSelection(row, col)) grid.SetSelection(row, col, row, col);
    host.SetGridFocus(grid);
    EnabledPopUpMenuItems(win, host.Commands());
    // Focus and selection have already been dealt with here; the other grids open the menu even on
    // a protected sheet.
    if (main && grid.EnableProtection()) return;
    host.Commands().ShowGridPopup();
    // A request raised from this menu is for this grid's rows; none outlives its menu.
    for (const std::int16_t dbType : {std::int16_t{1}, std::int16_t{2}})
      if (host.TakeAddToDbRequest(dbType)) host.addDAtoAntennaDB(grid, dbType);
  } catch (const std::exception&) {
  }
}

void topLeftChanged(frmPelmora& win, GridHost& host, Workbook& grid) {
  try {
    const std::int32_t t = grid.TopRow(), l = grid.LeftCol();
    // A LastTopRow of 0 stands for no position recorded yet: such a call leaves the list button
    // and the alignment alone.
    if ((t != win.LastTopRow || l != win.LastLeftCol) && win.LastTopRow != 0) {
      if (host.ListButtonVisible()) host.HideListButton();
      if (!grid.EnableProtection() && grid.GetAlignment() != 1) grid.SetAlignment(1);
    }
    win.LastTopRow = t;
    win.LastLeftCol = l;
    // The mark goes before the tests below, so a load-case sheet or a table without comments is
    // left with none.
    host.HidePictureMark();
    const std::string sheetName = grid.SheetName(grid.Sheet());
    if (sheetName.rfind("LOAD_C", 0) == 0) return;
    if (!CommonFunctions::TblHasComments(General::GetTitleFromSheetName(sheetName), win.TblInfoList)) return;
    GridCellRect cell;
    // With the top row at 1 this asks for row 0, which GridViews::CellRect refuses, and the mark
    // stays hidden.
    if (!host.CellRect(grid, t - 1, grid.MaxCol() - 1, cell)) return;
    const GridCellRect mark = host.PictureMark(), tab = host.TabMainRect();
    // Centred across the cell and 60 twips, 4 pixels, above its bottom: tab.x 300, cell.x 6000,
    // cell.w 900 and mark.w 240 give a left of 6630.
    host.ShowPictureMark(tab.x + cell.x + cell.w / 2 - mark.w / 2, tab.y + cell.y + cell.h - mark.h - 60);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "topLeftChanged", CodeUnit::Form, "frmPelmora");
  }
}

void GridEndEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString, bool& Cancel) {
  // The flag travels as an int16 and is copied back after the trap, so if BookEndEdit throws, the
  // caller still gets the value set by then.
  std::int16_t cancel = Cancel ? 1 : 0;
  if (&grid == &win.bkGenTbls)
    bkGenTbls_EndEdit(win, host, EditString, cancel);
  else
    try {
      BookEndEdit(win, host, grid, EditString, cancel);
    } catch (const std::exception&) {
    }
  Cancel = cancel != 0;
  // The check's reason shows at once, not only when the cell is selected again.
  if (!Cancel) host.ShowCellNote(grid);
}

void GridKeyDown(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& KeyCode, std::int16_t& Shift) {
  // KeyDown gets both by reference; of the two, GridViews takes back only the key code.
  handler(win, grid, "bkGenTbls_KeyDown", [&] { KeyDown(win, host.Commands(), grid, KeyCode, Shift); });
}

void GridSelChange(frmPelmora& win, GridHost& host, Workbook& grid) {
  handler(win, grid, "bkGenTbls_SelChange", [&] { host.BookSelChange(grid); });
}
