/*
 * Formats sheet rows from a table's record. Both set-up entry points share setUpRow and differ
 * only in where the row comes from and in the procedure name an error reports. Everything works
 * through the workbook's selection: each setter acts on the cells selected just before it, so the
 * order of calls matters.
 */
#include "row_setup.h"

#include "error_report.h"

#include <string_view>

namespace {

// The sheet column of calculated column k: counted from the right end of the sheet for a table
// whose own columns follow hidden ones (type 2), one further left past the attachment column.
std::int32_t sheetColumn(const Workbook& book, const TblInfo& info, std::int32_t k) {
  if (info.TblType != 2) return k;
  const auto n = static_cast<std::int32_t>(info.ColWidths.size());
  // With MaxCol 12 and 8 table columns, k = 8 gives 11 and k = 1 gives 4; an attachment column
  // makes them 10 and 3.
  return book.MaxCol() - 1 - (n - k) - (info.HasAttachCol ? 1 : 0);
}

void setUpRow(Prompter& prompter, Workbook& book, std::int32_t row, const TblInfo& info,
              std::string_view procedure) {
  try {
    // Read before the whole row is selected, so that the selection can go back to this column
    // after unlocking.
    const std::int32_t col = book.Col();
    book.SetSelection(row, 1, row, book.MaxCol());
    book.SetProtection(false, false);
    book.SetSelection(row, col, row, col);
    const auto n = static_cast<std::int32_t>(info.ColWidths.size());
    for (const std::int32_t k : info.CalcCols) {
      // Column numbers outside the table are skipped and do not end the set-up.
      if (k < 1 || k > n) continue;
      const std::int32_t c = sheetColumn(book, info, k);
      book.SetSelection(row, c, row, c);
      book.SetNumberFormat(info.ColFormats.at(static_cast<size_t>(k - 1)));
      book.SetPattern(FillPattern::Solid, General::kCalcColFill, WorkbookColor::White);
      const auto thin = BorderStyle::Thin;
      book.SetBorder(thin, thin, thin, thin, thin, 1, WorkbookColor::Black, WorkbookColor::Black,
                     WorkbookColor::Black, WorkbookColor::Black, WorkbookColor::Black);
      // Leaves the hatch-free single-cell selection in column 1 whichever calculated column came
      // last.
      book.SetCol(1);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Module, "General");
  }
}

}  // namespace

namespace General {

void SetUpProtecBookProp(Prompter& prompter, Workbook& book, const TblInfo& info) {
  setUpRow(prompter, book, book.Row(), info, "SetUpProtecBookProp");
}

void SetUpProtecBookViewProp(Prompter& prompter, Workbook& book, std::int32_t row,
                             const TblInfo& info) {
  setUpRow(prompter, book, row, info, "SetUpProtecBookViewProp");
}

void SetColumnHeaders(Workbook& book, const TblInfo& info) {
  const std::int32_t row = book.Row();
  for (size_t j = 1; j <= info.ColWidths.size(); ++j) {
    const auto c = static_cast<std::int32_t>(j);
    // Moves the selection along with the loop and does not put it back: it ends on the last data
    // column.
    book.SetSelection(row, c, row, c);
    book.SetNumberFormat(info.ColFormats.at(j - 1));
  }
}

}  // namespace General
