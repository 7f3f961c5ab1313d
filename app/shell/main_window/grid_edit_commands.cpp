#include "grid_edit_commands.h"

#include "clip_text.h"
#include "column_headings.h"
#include "find_tables.h"
#include "project_table_info.h"
#include "row_commands.h"
#include "row_setup.h"
#include "run_state.h"
#include "sheet_names.h"
#include "table_definitions.h"
#include "table_undo.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "window_services.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr const char* kEmptyRow = "Empty row";
// The tables of one row take no new row; a row command that needs one would push the last row
// off the table.
constexpr const char* kNoRoomForRow = "This table takes no further rows.";
// A paste of an empty text, or of line ends alone.
constexpr const char* kNoCellToPaste = "Nothing to paste: the clipboard holds no cell.";

void ResetRunState(frmPelmora& win) {
  ++win.DataChanges;
  General::SetTrackFlags(win, TrackFlags{false, false, false, false, false, false, false});
}

// Appends a row unless the last row is empty already; false when the table took no new row.
bool MakeEmptyLastRow(frmPelmora& win, TableCommandHost& host, Workbook& grid) {
  const std::int32_t last = grid.MaxRow();
  if (IsGridRowEmpty(grid, last)) return true;
  AddNewLine(win, host, grid);
  return grid.MaxRow() > last;
}

// The table definition of the grid's current sheet, when the project's catalogue has it.
bool CurrentTableInfo(const frmPelmora& win, const Workbook& grid, TblInfo& info) {
  return Print::GetPrjTblInfo(win, General::GetTitleFromSheetName(grid.SheetName(grid.Sheet())), info);
}

template <class Body>
void Trapped(Prompter& prompter, const char* procedure, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    prompter.tell(ProcedureErrorText(procedure, e));
  }
}

// Every row command reaches its grid here: with no grid whose current row the user sees as a
// data row (RowCommandGrid), the command does nothing.
template <class Body>
void OnRows(frmPelmora& win, Body&& body) {
  if (Workbook* grid = RowCommandGrid(win)) body(*grid);
}

void MarkRows(Workbook& grid, std::int16_t pattern, std::int32_t fill, std::int32_t fontColor) {
  const CellRange sel = grid.GetSelection(1);
  grid.SetSelection(sel.Row1, 1, sel.Row2, grid.MaxCol());
  grid.SetPattern(pattern, fill, fill);
  FontChange font;
  font.Color = fontColor;
  grid.SetFont(font);
  grid.SetSelection(sel.Row2, 1, sel.Row2, 1);
}

// Copy and Append Row, or with below Copy and Insert Row: the cursor row, refused when empty, is
// copied into an empty last row, or below itself with the rows under it moved down.
void CopyCursorRow(frmPelmora& win, TableCommandHost& host, const char* procedure, bool below) {
  Trapped(win.prompter(), procedure, [&] {
    OnRows(win, [&](Workbook& g) {
      const std::int32_t r = g.Row(), c = g.Col();
      if (IsGridRowEmpty(g, r)) {
        win.prompter().tell(kEmptyRow);
        return;
      }
      if (!MakeEmptyLastRow(win, host, g)) {
        win.prompter().tell(kNoRoomForRow);
        return;
      }
      std::int32_t dest = g.MaxRow();
      if (below) {
        if (r < dest) g.MoveRange(r + 1, 1, dest, g.MaxCol(), 1, 0);
        dest = r + 1;
      }
      CopyRowFormat(g, r, dest);
      CopyRowContent(g, r, dest);
      g.SetSelection(r, c, r, c);
      ResetRunState(win);
    });
  });
}

// One message for the refusals of a paste, naming the first cell the check refused by the row the
// status bar shows for it.
std::string PasteRefusalText(const Workbook& grid, const TblInfo* info, const PastedEntry& first, std::size_t refused) {
  const std::string where = "\"" + first.Text + "\" in row " + std::to_string(ShownRowNumber(grid, first.Row)) +
                            ", column \"" +
                            (info ? General::ColumnHeading(*info, first.Col) : "Col" + std::to_string(first.Col)) + "\"";
  if (refused == 1) return "Invalid Number: " + where + " was not pasted; the cell keeps its value.";
  return "Invalid Number: " + std::to_string(refused) + " pasted cells were refused and keep their values, the first " +
         where + ".";
}

// The cells of the block from (row1, col1) whose values a paste changed from before, checked as
// the end of a typed entry checks its cell: a value out of its column's range is marked as a typed
// one is, and an entry the check refuses (a text in a number column) gives the cell its old value.
// The refusals come back as one message, for once the old values are back.
std::string CheckPastedCells(frmPelmora& win, Workbook& g, TableCommandHost& host, std::int32_t row1, std::int32_t col1,
                             const CellBlock& before) {
  std::vector<PastedEntry> entries;
  for (std::int32_t i = 1; i <= before.Rows(); ++i)
    for (std::int32_t j = 1; j <= before.Cols(); ++j) {
      const std::int32_t row = row1 + i - 1, col = col1 + j - 1;
      if (g.ValueRC(row, col) != before(i, j)) entries.push_back({row, col, g.TextRC(row, col)});
    }
  host.CheckPastedEntries(g, entries);
  const PastedEntry* first = nullptr;
  std::size_t refused = 0;
  for (const PastedEntry& entry : entries) {
    if (entry.Verdict == PastedEntry::Entered) {
      g.SetEntryRC(entry.Row, entry.Col, entry.Text);
      continue;
    }
    g.SetRowValues(entry.Row, entry.Col, std::span(&before(entry.Row - row1 + 1, entry.Col - col1 + 1), 1));
    // A failed check has told its own message.
    if (entry.Verdict == PastedEntry::NotANumber && refused++ == 0) first = &entry;
  }
  if (!first) return {};
  TblInfo info;
  const bool known = CurrentTableInfo(win, g, info);
  return PasteRefusalText(g, known ? &info : nullptr, *first, refused);
}

}  // namespace

std::string ProcedureErrorText(const std::string& procedure, const std::exception& e, std::string_view form) {
  int number = 1;
  std::string description = e.what();
  if (const auto* vb = dynamic_cast<const VB::Error*>(&e)) {
    number = vb->number();
    description = vb->description();
  }
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure + " of Form " +
         std::string(form);
}

Workbook& CurrentEditGrid(frmPelmora& win) { return GridUsedLast(win); }

Workbook& CurrentCopyGrid(frmPelmora& win) {
  if (win.LastClicked == 1 && win.tclMain.Tab != 0 && win.tclMain.Tab != 1) return win.bkLoadsRep;
  return GridUsedLast(win);
}

bool IsGridRowEmpty(const Workbook& grid, std::int32_t Row) {
  for (std::int32_t c = 1; c <= grid.MaxCol(); ++c)
    if (!grid.TextRC(Row, c).empty()) return false;
  return true;
}

void CopyRowContent(Workbook& grid, std::int32_t SourceRow, std::int32_t DestRow) {
  for (std::int32_t c = 1; c <= grid.MaxCol(); ++c) {
    const std::string text = grid.TextRC(SourceRow, c);
    if (VB::IsNumeric(text))
      grid.SetNumberRC(DestRow, c, VB::CDbl(text));
    else
      grid.SetTextRC(DestRow, c, text);
  }
}

void CopyRowFormat(Workbook& grid, std::int32_t SourceRow, std::int32_t DestRow) {
  for (std::int32_t c = 1; c <= grid.MaxCol(); ++c) {
    grid.SetSelection(SourceRow, c, SourceRow, c);
    const std::string numberFormat = grid.NumberFormat();
    const CellFont font = grid.GetFont();
    const CellFill fill = grid.GetPattern();
    const CellBorder border = grid.GetBorder();
    grid.SetSelection(DestRow, c, DestRow, c);
    grid.SetNumberFormat(numberFormat);
    grid.SetFont(FontChange{font.Name, std::nearbyint(font.Size), font.Bold, font.Italic, font.Underline,
                            font.Strikeout, font.Outline, font.Shadow, font.Color});
    grid.SetPattern(fill.Pattern, fill.Foreground, fill.Background);
    grid.SetBorder(BorderStyle::Unchanged, border.Left, border.Right, border.Top, border.Bottom,
                   border.Shade ? 1 : 0, -1, border.LeftColor, border.RightColor, border.TopColor,
                   border.BottomColor);
  }
}

GridEditCommands::GridEditCommands(Clipboard& clipboard, CalcFormulaRowFn calcFormulaRow)
    : clipboard_(clipboard), calcFormulaRow_(std::move(calcFormulaRow)) {}

bool GridEditCommands::EditOperationError(Prompter& prompter, const std::string& Message, Workbook& Grid) {
  const std::int32_t r = Grid.Row(), c = Grid.Col();
  if (Grid.GetSelection(1).Row1 != 1) return false;
  prompter.tell(Message, {}, PromptIcon::Critical);
  Grid.SetSelection(r, c, r, c);
  return true;
}

void GridEditCommands::ActiveFormEditSelectRow(frmPelmora& win) {
  Trapped(win.prompter(), "ActiveFormEditSelectRow", [&] {
    OnRows(win, [](Workbook& g) { g.SetSelection(g.Row(), 1, g.Row(), g.MaxCol()); });
  });
}

void GridEditCommands::ActiveFormEditInsertRow(frmPelmora& win, TableCommandHost& host) {
  OnRows(win, [&](Workbook& g) {
    const std::int32_t r = g.Row(), c = g.Col(), last = g.MaxRow();
    AddNewLine(win, host, g);
    const std::int32_t newLast = g.MaxRow();
    if (newLast == last) {
      win.prompter().tell(kNoRoomForRow);
      return;
    }
    g.MoveRange(r, 1, newLast, g.MaxCol(), 1, 0);
    CopyRowFormat(g, r + 1, r);
    g.SetSelection(r, c, r, c);
    ResetRunState(win);
  });
}

void GridEditCommands::ActiveFormEditAppendRow(frmPelmora& win, TableCommandHost& host) {
  CopyCursorRow(win, host, "ActiveFormEditAppendRow", false);
}

void GridEditCommands::ActiveFormEditRepeatRow(frmPelmora& win, TableCommandHost& host) {
  CopyCursorRow(win, host, "ActiveFormEditRepeatRow", true);
}

void GridEditCommands::ActiveFormEditSpeedRow(frmPelmora& win, TableCommandHost& host) {
  OnRows(win, [&](Workbook& g) {
    const std::int32_t r = g.Row();
    if (r < g.MaxRow()) return;
    std::int16_t key = 40, shift = 0;
    KeyDown(win, host, g, key, shift);
    const std::int32_t last = g.MaxRow();
    // The row above an unextended one-row table is a heading.
    if (last - 1 <= g.FixedRows()) return;
    CopyRowFormat(g, r, last);
    CopyRowContent(g, last - 1, last);
    g.SetSelection(last, 1, last, 1);
  });
}

void GridEditCommands::ActiveFormEditCopy(frmPelmora& win) {
  Trapped(win.prompter(), "ActiveFormEditCopy", [&] {
    Workbook& g = CurrentCopyGrid(win);
    if (EditOperationError(win.prompter(), "Invalid Selection to copy", g)) return;
    clipboard_.SetText(BlockClipText(g, g.GetSelection(1)));
  });
}

void GridEditCommands::ActiveFormEditCut(frmPelmora& win) {
  Trapped(win.prompter(), "ActiveFormEditCut", [&] {
    if (EditOperationError(win.prompter(), "Table Headers cannot be cleared", CurrentEditGrid(win))) return;
    OnRows(win, [&](Workbook& g) {
      const CellRange sel = g.GetSelection(1);
      clipboard_.SetText(BlockClipText(g, sel));
      g.ClearRange(sel.Row1, sel.Col1, sel.Row2, sel.Col2, ClearWhat::Values);
      ResetRunState(win);
    });
  });
}

void GridEditCommands::ActiveFormEditPaste(frmPelmora& win, TableCommandHost& host) {
  Trapped(win.prompter(), "ActiveFormEditPaste", [&] {
    if (EditOperationError(win.prompter(), "Invalid selection to paste values", CurrentEditGrid(win))) return;
    OnRows(win, [&](Workbook& g) {
      AddDataToUndoBuffer(win, host);
      const std::int32_t r = g.Row(), c = g.Col();
      const std::string text = clipboard_.Text();
      ClipRowCount = ClipTextRowCount(text);
      if (ClipRowCount == 0) {
        win.prompter().tell(kNoCellToPaste, {}, PromptIcon::Critical);
        return;
      }
      const std::int32_t room = g.MaxRow() - r + 1;
      if (room < ClipRowCount) {
        AddNewLines(win, host, g, ClipRowCount - room);
        g.SetSelection(r, c, r, c);
      }
      if (ClipRowCount <= 0 || c <= g.FixedCols()) return;
      const CellRange sel = g.GetSelection(1);
      const CellBlock before = g.GetBlock(g.Sheet(), sel.Row1, sel.Col1,
                                          std::min(g.MaxRow(), sel.Row1 + ClipRowCount - 1), g.MaxCol());
      std::int32_t pasted = 0;
      std::string refusals;
      {
        // The grid shows the pasted block once, checked, not each cell as it is written and marked.
        Workbook::CellBatch once(g);
        pasted = PasteClipText(g, sel.Row1, sel.Col1, text);
        refusals = CheckPastedCells(win, g, host, sel.Row1, sel.Col1, before);
      }
      if (!refusals.empty()) win.prompter().tell(refusals, {}, PromptIcon::Critical);
      g.SetSelection(sel.Row1, sel.Col1, sel.Row2, sel.Col2);
      TblInfo info;
      if (CurrentTableInfo(win, g, info)) {
        // Pasted values show as typed ones do, in their columns' formats.
        SetColumnFormats(g, info, r, sel.Col1, r + pasted - 1, g.MaxCol());
        if (calcFormulaRow_ && !info.CalcCols.empty() && info.CalcCols[0] > 0)
          for (std::int32_t row = r; row < r + pasted; ++row) calcFormulaRow_(g, g.Sheet(), row, info, win.prjUnits);
      }
      ResetRunState(win);
    });
  });
}

void GridEditCommands::CommentWholeLine(frmPelmora& win, TableCommandHost& host, bool AddToUndo) {
  OnRows(win, [&](Workbook& g) {
    if (AddToUndo) AddDataToUndoBuffer(win, host);
    if (g.EnableProtection()) return;
    MarkRows(g, FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::Comment);
    ResetRunState(win);
  });
}

void GridEditCommands::UnCommentWholeLine(frmPelmora& win, TableCommandHost& host, bool AddToUndo) {
  OnRows(win, [&](Workbook& g) {
    if (AddToUndo) AddDataToUndoBuffer(win, host);
    if (g.EnableProtection()) return;
    MarkRows(g, FillPattern::None, 0, WorkbookColor::WindowText);
    TblInfo info;
    if (CurrentTableInfo(win, g, info)) General::SetUpProtecBookProp(win.prompter(), g, info);
    ResetRunState(win);
  });
}

void GridEditCommands::PasteDiscreteAppRows(Prompter& prompter, frmPelmora* win, TableCommandHost* host,
                                            const std::string& text, const std::string& appTitle) {
  try {
    if (!win || !host) throw std::runtime_error("no project window");
    Workbook& g = win->LastClicked == 1 ? win->bkGenTbls : win->bkGenSplit;
    const std::int32_t sheet = FindTblInBook(g, "DISCRETE APPURTENANCES");
    if (sheet < 1) throw std::runtime_error("no DISCRETE APPURTENANCES table");
    g.SetSheet(sheet);
    g.SetRow(g.MaxRow());
    if (!IsGridRowEmpty(CurrentEditGrid(*win), g.Row())) AddNewLine(*win, *host, CurrentEditGrid(*win));
    g.SetSelection(g.Row(), 1, g.Row(), 1);
    ClipRowCount = ClipTextRowCount(text);
    clipboard_.SetText(text);
    ActiveFormEditPaste(*win, *host);
  } catch (const std::exception&) {
    prompter.tell("TORVALEER can't receive data from the 3DModel program", appTitle);
  }
}
