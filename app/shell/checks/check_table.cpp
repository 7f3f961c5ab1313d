#include "check_table.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// The marks a checked row's cells take: each cell's font colour (unless it has the comment look)
// and its message as its note, set once over each run of cells that take the same, which leaves
// every cell as marking it alone would.
class RowMarks {
public:
  void Add(std::int16_t col, bool recolour, bool ok, std::string msg) {
    marks_.push_back({col, recolour, ok, std::move(msg)});
  }
  void Set(Workbook& book, std::int32_t sheet, std::int32_t row) {
    if (marks_.empty()) return;
    book.SetSheet(sheet);
    forEachRun([](const Mark& a, const Mark& b) { return a.recolour == b.recolour && a.ok == b.ok; },
               [&](const Mark& m, std::int16_t first, std::int16_t last) {
                 if (!m.recolour) return;
                 book.SetSelection(row, first, row, last);
                 book.SetFont({.Color = m.ok ? WorkbookColor::WindowText : kFailedCellColor});
               });
    forEachRun([](const Mark& a, const Mark& b) { return a.msg == b.msg; },
               [&](const Mark& m, std::int16_t first, std::int16_t last) {
                 book.SetSelection(row, first, row, last);
                 book.SetValidationRule("1", m.msg);
               });
    const std::int16_t lastCol = marks_.back().col;
    book.SetSelection(row, lastCol, row, lastCol);
    marks_.clear();
  }

private:
  struct Mark {
    std::int16_t col;
    bool recolour, ok;
    std::string msg;
  };
  template <typename Same, typename Visit>
  void forEachRun(Same&& same, Visit&& visit) const {
    for (std::size_t from = 0; from < marks_.size();) {
      std::size_t to = from;
      while (to + 1 < marks_.size() && marks_[to + 1].col == marks_[to].col + 1 && same(marks_[from], marks_[to + 1])) ++to;
      visit(marks_[from], marks_[from].col, marks_[to].col);
      from = to + 1;
    }
  }
  std::vector<Mark> marks_;
};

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
  RowMarks marks;
  for (std::int32_t r = first; r <= last; ++r) {
    if (EmptyLineBV(book, sheet, r) || mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    book.SetSheet(sheet);
    if (book.NumberRC(kStatusRow, statusCol) < 0) book.SetNumberRC(kStatusRow, statusCol, 0);
    try {
      for (std::int16_t c = 1; c <= info.NumCols; ++c) {
        const CellValue value = cellValue(book, sheet, r, c, info.ColKinds.at(static_cast<std::size_t>(c - 1)));
        std::string msg;
        const bool ok = CheckCellValue(run, value, title, info, book, static_cast<std::int16_t>(sheet),
                                       r, c, msg);
        book.SetSheet(sheet);
        const bool recolour = book.FormatRC(r, c).Font.Color != WorkbookColor::Comment;
        if (recolour && !ok) book.SetNumberRC(kStatusRow, statusCol, book.NumberRC(kStatusRow, statusCol) + 1);
        if (!ok && failed) failed(r, c, msg);
        marks.Add(c, recolour, ok, std::move(msg));
        allPassed = allPassed && ok;
      }
    } catch (...) {
      marks.Set(book, sheet, r);  // the cells checked before the failure keep their marks
      throw;
    }
    marks.Set(book, sheet, r);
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
