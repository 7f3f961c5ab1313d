#include "check_table.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <exception>

namespace {

CellValue cellValue(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
                    std::int16_t kind) {
  switch (kind) {
    case kTextCol: return book.TextSRC(sheet, row, col);
    case kIntegerCol: return static_cast<double>(VB::CInt(book.NumberSRC(sheet, row, col)));
    default: return book.NumberSRC(sheet, row, col);
  }
}

}  // namespace

bool CheckTblRows(CheckRun& run, Workbook& book, std::int32_t sheet, std::string_view title,
                  const CellFailure& failed) {
  frmPelmora& win = run.Window;
  book.SetSheet(sheet);
  bool allPassed = true;
  const std::int32_t statusCol = book.MaxCol();
  book.SetNumberRC(kStatusRow, statusCol, -1);
  const std::int16_t at = General::FindTblIndex(title, win.TblInfoList,
                                                static_cast<std::int16_t>(win.TblInfoList.size() - 1));
  if (at < 0) throw VB::Error(9);
  const TblInfo& info = win.TblInfoList[static_cast<std::size_t>(at)];
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  for (std::int32_t r = first; r <= last; ++r) {
    if (EmptyLineBV(book, sheet, r) || mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    book.SetSheet(sheet);
    if (book.NumberRC(kStatusRow, statusCol) < 0) book.SetNumberRC(kStatusRow, statusCol, 0);
    for (std::int16_t c = 1; c <= info.NumCols; ++c) {
      const CellValue value = cellValue(book, sheet, r, c, info.ColKinds.at(static_cast<std::size_t>(c - 1)));
      std::string msg;
      const bool ok = CheckCellValue(run, value, title, info, book, static_cast<std::int16_t>(sheet),
                                     r, c, msg);
      book.SetSheet(sheet);
      book.SetSelection(r, c, r, c);
      if (book.FormatRC(r, c).Font.Color != WorkbookColor::Comment) {
        book.SetFont({.Color = ok ? WorkbookColor::WindowText : kFailedCellColor});
        if (!ok) book.SetNumberRC(kStatusRow, statusCol, book.NumberRC(kStatusRow, statusCol) + 1);
      }
      book.SetValidationRule("1", msg);
      if (!ok && failed) failed(r, c, msg);
      allPassed = allPassed && ok;
    }
  }
  return allPassed;
}

void CheckTbl(CheckRun& run, std::int16_t loadCase, std::string_view title) {
  frmPelmora& win = run.Window;
  try {
    Workbook& book = loadCase == 0 ? win.bvGenTbls : win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) throw WorkbookError("Table \"" + std::string(title) + "\" not found");
    book.SetSheet(sheet);
    if (!book.EnableProtection()) CheckTblRows(run, book, sheet, title, {});
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description());
  }
}
