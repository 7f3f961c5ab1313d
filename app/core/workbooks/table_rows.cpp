#include "table_rows.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "vb_rules.h"

#include <algorithm>
#include <exception>

namespace {

// The data rows of the sheet, columns 1 to lastCol, all blank.
bool blankRows(const Workbook& book, std::int32_t sheet, std::int32_t firstRow, std::int32_t lastRow,
               std::int32_t lastCol) {
  for (std::int32_t r = firstRow; r <= lastRow; ++r)
    for (std::int32_t c = 1; c <= lastCol; ++c)
      if (!book.BlankSRC(sheet, r, c)) return false;
  return true;
}

}  // namespace

bool EmptyLineBV(const Workbook& BookV, std::int32_t SheetN, std::int32_t LineNum) {
  try {
    const std::int32_t lastCol = BookV.MaxCol();
    for (std::int32_t c = 1; c <= lastCol; ++c)
      if (!BookV.BlankSRC(SheetN, LineNum, c)) return false;
  } catch (const std::exception&) {
  }
  return true;
}

bool EmptyTbl(Workbook& BookV, std::int32_t SheetN) {
  BookV.SetSheet(SheetN);
  return blankRows(BookV, SheetN, BookV.FixedRows() + 1, BookV.MaxRow(), BookV.MaxCol());
}

bool EmptyTbl1(const Workbook& BookV, std::int32_t SheetN) {
  return blankRows(BookV, SheetN, BookV.FixedRows() + 1, BookV.MaxRow(), BookV.MaxCol());
}

void collectDataFromF1(frmPelmora& win, std::string_view tblname,
                       std::vector<std::vector<std::string>>& data, Workbook& BookView,
                       std::int32_t numcols, std::vector<std::int32_t>& guyRows,
                       std::vector<std::int32_t>& sumRows, bool isCheckCommentLines,
                       bool isCheckEmptyLines) {
  try {
    const std::int32_t sheet = FindTblInWBook(BookView, tblname);
    if (sheet <= 0) return;
    BookView.SetSheet(sheet);
    const std::int32_t fixedRows = BookView.FixedRows();
    const std::int32_t lastRow = BookView.MaxRow();
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(std::max(numcols, 0) + 1));
    std::vector<std::int32_t> guys, sums;
    // A blank row is skipped wherever it stands, the first data row too; only a table without
    // any data gives no rows whatever the flags.
    if (!EmptyTbl1(BookView, sheet)) {
      for (std::int32_t r = fixedRows + 1; r <= lastRow; ++r) {
        if (isCheckCommentLines && mWorkspace::IsCommentedRow(BookView, sheet, r, false)) continue;
        if (isCheckEmptyLines && EmptyLineBV(BookView, sheet, r)) continue;
        auto& row = rows.emplace_back(std::max(numcols, 0) + 1);
        for (std::int32_t c = 1; c <= numcols; ++c) row[c] = BookView.TextRC(r, c);
        if (mWorkspace::IsRowOfColor(BookView, sheet, r, win.GuyRowColor)) guys.push_back(r - fixedRows);
        if (mWorkspace::IsRowOfColor(BookView, sheet, r, win.SumRowColor)) sums.push_back(r - fixedRows);
      }
    }
    data = std::move(rows);
    guyRows.insert(guyRows.end(), guys.begin(), guys.end());
    sumRows.insert(sumRows.end(), sums.begin(), sums.end());
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "collectDataFromF1", CodeUnit::Form, "frmPelmora");
  }
}
