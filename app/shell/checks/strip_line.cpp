/*
 * Builds the place of a finding from its load case, table, row, column and cell value, and gives
 * the bare message when the sheet is unknown or the line grows too long.
 */
#include "strip_line.h"

#include "check_error_logs.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "vb_rules.h"

std::string StripLine(frmPelmora& win, const CheckFinding& f) {
  // Load case 0 is the general tables, and case 1 is entry 0. A negative case becomes a huge
  // size_t and gives null.
  Workbook* book = f.LoadCase == 0 ? &win.bvGenTbls
                   : static_cast<std::size_t>(f.LoadCase) <= win.bvLCTbls.size()
                       ? &win.bvLCTbls[static_cast<std::size_t>(f.LoadCase - 1)]
                       : nullptr;
  if (!book || f.Sheet < 1 || f.Sheet > book->NumSheets()) return f.Message;
  std::string where = (f.LoadCase > 0 ? LoadCaseText(f.LoadCase) + ", " : std::string()) +
                      General::GetTitleFromSheetName(book->SheetName(f.Sheet));
  if (f.Row > 0 && !f.RowText.empty()) where += ", " + f.RowText;
  if (f.Col > 0 && !f.ColText.empty()) where += ", " + f.ColText;
  if (f.Row > 0 && f.Col > 0) {
    // The cell is read from the active sheet, so the sheet shown before is put back.
    const std::int32_t shown = book->Sheet();
    book->SetSheet(f.Sheet);
    const std::string value = VB::Trim(book->FormattedTextRC(f.Row, f.Col));
    book->SetSheet(shown);
    if (!value.empty()) where += ", Value: " + value;
  }
  const std::string line = VB::Trim(f.Message) + " (" + where + ")";
  return line.size() <= kErrLogMessageSize ? line : f.Message;
}
