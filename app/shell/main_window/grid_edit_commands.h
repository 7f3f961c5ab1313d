// The Edit menu's and the grid pop-up's row and clipboard commands of the main window. Each acts
// on the grid the user worked in last inside the active project window; those that change a
// table leave the project's run state all false, so the next check and runs start afresh.
#pragma once

#include "clipboard.h"
#include "pelmora.h"
#include "table_command_host.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

// "Error n (description) in procedure P of Form frmMain" (or of the form named).
std::string ProcedureErrorText(const std::string& procedure, const std::exception& e,
                               std::string_view form = "frmMain");

// Recalculates one pasted row of a table that has calculated columns (the field formulas).
using CalcFormulaRowFn = std::function<void(Workbook& grid, std::int32_t sheet, std::int32_t row,
                                            const TblInfo& info, const std::string& units)>;

class GridEditCommands {
public:
  // Without calcFormulaRow pasted rows keep the values pasted into their calculated columns.
  GridEditCommands(Clipboard& clipboard, CalcFormulaRowFn calcFormulaRow = {});

  void ActiveFormEditSelectRow(frmPelmora& win);
  void ActiveFormEditInsertRow(frmPelmora& win, TableCommandHost& host);
  void ActiveFormEditRepeatRow(frmPelmora& win, TableCommandHost& host);
  void ActiveFormEditAppendRow(frmPelmora& win, TableCommandHost& host);
  void ActiveFormEditSpeedRow(frmPelmora& win, TableCommandHost& host);
  void ActiveFormEditCopy(frmPelmora& win);
  void ActiveFormEditCut(frmPelmora& win);
  void ActiveFormEditPaste(frmPelmora& win, TableCommandHost& host);
  void CommentWholeLine(frmPelmora& win, TableCommandHost& host, bool AddToUndo);
  void UnCommentWholeLine(frmPelmora& win, TableCommandHost& host, bool AddToUndo);

  // Rows of the 3-D model program, pasted at the end of DISCRETE APPURTENANCES.
  // Any failure, no project window among them, ends in a message.
  void PasteDiscreteAppRows(Prompter& prompter, frmPelmora* win, TableCommandHost* host,
                            const std::string& text, const std::string& appTitle);

  // True, after the message, when the grid's first selected range begins in row 1; the cursor
  // cell alone is then selected again. True without a message while the user sees no cell
  // current in the grid.
  bool EditOperationError(Prompter& prompter, const std::string& Message, Workbook& Grid);

  // The number of rows of the clipboard text of the last paste.
  std::int16_t ClipRowCount = 0;

private:
  Clipboard& clipboard_;
  CalcFormulaRowFn calcFormulaRow_;
};

// The grid the edit commands act on; Copy alone also reaches the report grid.
Workbook& CurrentEditGrid(frmPelmora& win);
Workbook& CurrentCopyGrid(frmPelmora& win);

// Row helpers over a grid, columns 1 to its last column.
bool IsGridRowEmpty(const Workbook& grid, std::int32_t Row);
void CopyRowContent(Workbook& grid, std::int32_t SourceRow, std::int32_t DestRow);
// Number format, font, fill and borders; the cursor ends on the destination row's last column.
void CopyRowFormat(Workbook& grid, std::int32_t SourceRow, std::int32_t DestRow);
