/*
 * Decides whether a cell opens for in-cell editing and sends comments and pictures to their own
 * windows. GridStartEdit takes the undo snapshot for the two main grids, then passes every grid
 * except bkLCTbls on to BookStartEdit, which applies the rules. Setting Cancel keeps the cell
 * closed, either because it is locked or because a window has already done the editing.
 * BookDblClick makes its own check for calculated columns before it asks the host to start an
 * edit.
 */
#include "edit_start.h"

#include "cell_marker.h"
#include "comment.h"
#include "error_report.h"
#include "grid_host.h"
#include "pelmora.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "table_undo.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <stdexcept>

namespace {

constexpr std::string_view kPicturesHeading = "  ";

// The pointer leads into the window's own table list, so it holds only while that list is
// unchanged. It is null for a sheet with no table, and callers must test for that.
const TblInfo* tableOf(const frmPelmora& win, const Workbook& grid) {
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int16_t k = General::FindTblIndex(
      title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1), -1);
  return k < 0 ? nullptr : &win.TblInfoList[k];
}

void editComment(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                 std::int32_t r, std::int32_t c) {
  grid.SetLeftCol(1);
  dlgComment dlg(win.prompter(), host.CommentSpeller(), host.CommentSpellingPrompt());
  // Pending text is appended to the cell's comment and cleared at once, so it is used a single
  // time even if the dialog is cancelled.
  dlg.txtComment = grid.TextRC(r, c) + win.PendingCommentText;
  win.PendingCommentText.clear();
  host.ShowComment(dlg);
  if (dlg.Confirmed()) {
    EditString = dlg.txtComment;
    grid.SetTextRC(r, c, dlg.txtComment);
    win.Flags.WasSaved = false;
  }
  grid.SetCol(c);
}

void editPictures(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                  std::int32_t r, std::int32_t c) {
  // The picture list is kept in the cell's validation text, not in its value; a cell without
  // validation counts as an empty list.
  const CellValidation* v = grid.ValidationRC(r, c);
  const std::string before = v ? v->Text : std::string();
  const std::string pics = host.EditPictures(win.prjName, win.PrjWorkspace, before);
  EditString = pics;
  // No value changes, but the list is the row's data: the table's undo keeps what it held.
  if (pics != before) grid.CellChanging(r, c);
  // Must come after CellChanging, which has to see the old list still in place.
  grid.SetValidationRule("1", pics);
  // A list of nothing but blanks and tabs counts as empty and gets no marker.
  General::SetCellMarker2(win.prompter(), grid, !General::TrimBlanksTabs(pics).empty());
  ClearTableChangeFlags(win);
}

}  // namespace

bool IsPicturesColumn(const Workbook& grid, std::int32_t col) {
  // Without fixed rows there is no heading to read, so no column qualifies.
  return grid.FixedRows() > 0 && grid.TextRC(grid.FixedRows(), col) == kPicturesHeading;
}

void BookStartEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                   bool& Cancel) {
  try {
    const std::int32_t r = grid.Row(), c = grid.Col();
    const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
    if (c == 3 && (title == "ANTENNA MOUNTS OFFSET" || title == "ANTENNA MOUNTS" ||
                   title == "ANTENNAS OFFSET" || title == "ANTENNAS")) {
      Cancel = true;
      return;
    }
    const std::string& s = win.prjStandard;
    // Val gives 0 for an empty text, so a blank gust factor field locks the column just as a typed
    // 0 does.
    if ((s == "H" || s == "G" || s == "C12" || s == "C18") && VB::Val(win.txtGh) == 0 && c == 7 &&
        title == "LOAD FACTORS") {
      Cancel = true;
      return;
    }
    // Tested before the calculated columns, so the comment dialog opens whatever the table record
    // says about this column.
    if (c == grid.MaxCol()) {
      editComment(win, host, grid, EditString, r, c);
      Cancel = true;
      return;
    }
    // The pictures column also skips the calculated column test; other columns have to pass it
    // before the edit may start.
    if (!IsPicturesColumn(grid, c)) {
      const TblInfo* R = tableOf(win, grid);
      if (R && R->IsCalcCol(c)) {
        Cancel = true;
        return;
      }
      grid.SetSelection(r, c, r, c);
      return;
    }
    editPictures(win, host, grid, EditString, r, c);
    Cancel = true;
  } catch (const std::exception&) {
    // The edit goes ahead unless it was refused already.
  }
}

void BookDblClick(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col) {
  try {
    const std::string e = grid.TextRC(row, col);
    // Takes off the apostrophe that marks an entry as text, so '12 is edited as 12; BookEndEdit
    // puts it back for a text column.
    if (!e.empty() && e.front() == '\'') grid.SetTextRC(row, col, std::string_view(e).substr(1));
    const TblInfo* R = tableOf(win, grid);
    if (!R || R->IsCalcCol(grid.Col())) return;
    host.StartInCellEdit(grid);
  } catch (const std::exception&) {
  }
}

void GridStartEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                   bool& Cancel) {
  // The main grids are recognised by address, so the caller must pass the window's own objects and
  // not copies.
  const bool genMain = &grid == &win.bkGenTbls, lcMain = &grid == &win.bkLCTbls;
  if (!genMain && !lcMain) return BookStartEdit(win, host, grid, EditString, Cancel);
  try {
    // The snapshot comes before the rules because BookStartEdit may itself change the cell through
    // the comment or pictures window.
    AddDataToUndoBuffer(win, host.Commands());
    if (genMain) return BookStartEdit(win, host, grid, EditString, Cancel);
    grid.SetSelection(grid.Row(), grid.Col(), grid.Row(), grid.Col());
  } catch (const std::exception& e) {
    // BookStartEdit swallows its own standard exceptions, so the message here reports a failed
    // snapshot. For bkLCTbls a failure stays silent.
    if (genMain) ShowStandardError(win.prompter(), e, "bkGenTbls_StartEdit", CodeUnit::Form, "frmPelmora");
  }
}
