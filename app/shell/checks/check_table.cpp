#include "check_table.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <algorithm>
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

// The marks a table's checked cells take: each cell's font colour (unless it has the comment look)
// and its message as its note. They are set once over each block of consecutive rows whose cells
// take the same marks column by column, and within it over each run of columns that take the same,
// which leaves every cell as marking it alone would. The current cell is left where marking row by
// row leaves it: the last cell marked, or the first cell of a row reached after it.
class TableMarks {
public:
  TableMarks(Workbook& book, std::int32_t sheet) : book_(book), sheet_(sheet) {}

  // The message of the row's next mark, for the cell's check to write; the messages' texts are
  // kept from row to row, not made for each cell.
  std::string& NextMessage() {
    if (row_.size == row_.marks.size()) row_.marks.emplace_back();
    return row_.marks[row_.size].msg;
  }
  // The next mark, with the message written.
  void Add(std::int16_t col, bool recolour, bool ok) {
    Mark& m = row_.marks[row_.size++];
    m.col = col;
    m.recolour = recolour;
    m.ok = ok;
  }
  // The marks added since the last row are row's.
  void EndRow(std::int32_t row) {
    if (row_.size == 0) return;
    current_ = {row, row_.marks[row_.size - 1].col};
    if (block_.size > 0 && row == bottom_ + 1 && row_.Same(block_)) {
      bottom_ = row;
      row_.size = 0;
      return;
    }
    setBlock();
    std::swap(block_, row_);
    top_ = bottom_ = row;
  }
  // A row asked whether it is a comment row: its first cell is the current one, as IsCommentedRow
  // leaves it.
  void RowReached(std::int32_t row) { current_ = {row, 1}; }
  // Sets the marks not yet set and places the current cell.
  void Set() {
    setBlock();
    if (current_.row > 0) {
      book_.SetSheet(sheet_);
      book_.SetSelection(current_.row, current_.col, current_.row, current_.col);
    }
  }

private:
  struct Mark {
    std::int16_t col = 0;
    bool recolour = false, ok = false;
    std::string msg;
    bool operator==(const Mark&) const = default;
  };
  // The first size marks are a row's.
  struct Marks {
    std::vector<Mark> marks;
    std::size_t size = 0;
    bool Same(const Marks& other) const {
      return size == other.size && std::equal(marks.begin(), marks.begin() + size, other.marks.begin());
    }
  };
  struct Place {
    std::int32_t row = 0, col = 0;
  };

  void setBlock() {
    if (block_.size == 0) return;
    book_.SetSheet(sheet_);
    forEachRun([](const Mark& a, const Mark& b) { return a.recolour == b.recolour && a.ok == b.ok; },
               [&](const Mark& m, std::int16_t first, std::int16_t last) {
                 if (!m.recolour) return;
                 book_.SetSelection(top_, first, bottom_, last);
                 book_.SetFont({.Color = m.ok ? WorkbookColor::WindowText : kFailedCellColor});
               });
    forEachRun([](const Mark& a, const Mark& b) { return a.msg == b.msg; },
               [&](const Mark& m, std::int16_t first, std::int16_t last) {
                 book_.SetSelection(top_, first, bottom_, last);
                 book_.SetValidationRule("1", m.msg);
               });
    block_.size = 0;
  }
  template <typename Same, typename Visit>
  void forEachRun(Same&& same, Visit&& visit) const {
    const std::vector<Mark>& marks = block_.marks;
    for (std::size_t from = 0; from < block_.size;) {
      std::size_t to = from;
      while (to + 1 < block_.size && marks[to + 1].col == marks[to].col + 1 && same(marks[from], marks[to + 1])) ++to;
      visit(marks[from], marks[from].col, marks[to].col);
      from = to + 1;
    }
  }

  Workbook& book_;
  const std::int32_t sheet_;
  Marks row_, block_;  // the row being checked; the rows top_ to bottom_, alike
  std::int32_t top_ = 0, bottom_ = 0;
  Place current_;
};

}  // namespace

bool CheckTblRows(CheckRun& run, Workbook& book, std::int32_t sheet, std::string_view title,
                  const CellFailure& failed) {
  book.SetSheet(sheet);
  bool allPassed = true, rowChecked = false;
  const std::int32_t statusCol = book.MaxCol();
  book.SetNumberRC(kStatusRow, statusCol, -1);
  const TblInfo* record = run.Record(title);
  if (!record) throw VB::Error(9);
  const TblInfo& info = *record;
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  TableMarks marks(book, sheet);
  TableCellCheck check(run, title, info, book, static_cast<std::int16_t>(sheet));
  for (std::int32_t r = first; r <= last; ++r) {
    if (EmptyLineBV(book, sheet, r)) continue;
    // A service asked by a cell's check may have left another sheet active.
    if (book.Sheet() != sheet) book.SetSheet(sheet);
    const bool commentRow = mWorkspace::IsCommentRowInPlace(book, r);
    marks.RowReached(r);
    if (commentRow) continue;
    if (!rowChecked) book.SetNumberRC(kStatusRow, statusCol, 0);
    rowChecked = true;
    try {
      for (std::int16_t c = 1; c <= info.NumCols; ++c) {
        const CellValue value = cellValue(book, sheet, r, c, info.ColKinds.at(static_cast<std::size_t>(c - 1)));
        std::string& msg = marks.NextMessage();
        const bool ok = check(value, r, c, msg);
        // A passed check returns with the sheet active; an error in the rules, which fails the
        // cell, may have left another one.
        if (!ok && book.Sheet() != sheet) book.SetSheet(sheet);
        const bool recolour = book.FormatRC(r, c).Font.Color != WorkbookColor::Comment;
        if (recolour && !ok) book.SetNumberRC(kStatusRow, statusCol, book.NumberRC(kStatusRow, statusCol) + 1);
        if (!ok && failed) failed(r, c, msg);
        marks.Add(c, recolour, ok);
        allPassed = allPassed && ok;
      }
    } catch (...) {
      // The cells checked before the failure keep their marks.
      marks.EndRow(r);
      marks.Set();
      throw;
    }
    marks.EndRow(r);
  }
  marks.Set();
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
