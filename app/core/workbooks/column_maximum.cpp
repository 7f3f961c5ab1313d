#include "column_maximum.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"

#include <exception>
#include <optional>

namespace CommonFunctions {

double GetMaxValueAtColBV(frmPelmora& win, Workbook& book, std::string_view title, std::int16_t col) {
  try {
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) return -1;
    book.SetSheet(sheet);
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    std::optional<double> most;
    for (std::int32_t r = first; r <= last; ++r) {
      book.SetSheet(sheet);
      if (EmptyLineBV(book, sheet, r) || mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
      const double v = book.NumberSRC(sheet, r, col);
      if (!most || v > *most) most = v;
    }
    book.SetSheet(sheet);
    return most.value_or(-1);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "GetMaxValueAtColBV", CodeUnit::Module, "CommonFunctions");
    return -1;
  }
}

}  // namespace CommonFunctions
