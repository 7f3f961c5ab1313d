#include "table_sorts.h"

#include "pelmora.h"
#include "table_undo.h"

#include <variant>
#include <vector>

namespace {

// True when every key cell holds a number and the rows are in ascending order of the keys; the
// workbook sort puts numbers first, so for numbers alone this is its order.
bool inNumericOrder(const Workbook& book, std::int32_t first, std::int32_t last,
                    const std::vector<std::int32_t>& keys) {
  std::vector<double> prev, cur(keys.size());
  for (std::int32_t r = first; r <= last; ++r) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const CellValue v = book.ValueRC(r, keys[k]);
      if (!std::holds_alternative<double>(v)) return false;
      cur[k] = std::get<double>(v);
    }
    if (!prev.empty()) {
      for (std::size_t k = 0; k < keys.size(); ++k) {
        if (prev[k] < cur[k]) break;
        if (prev[k] > cur[k]) return false;
      }
    }
    prev = cur;
  }
  return true;
}

}  // namespace

bool SortDataRows(frmPelmora& win, TableCommandHost& host, Workbook& book, std::int32_t sheet,
                  std::initializer_list<std::int32_t> keys) {
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  const std::vector<std::int32_t> keyList(keys);
  if (last <= first || inNumericOrder(book, first, last, keyList)) return false;
  Workbook* shownBook = nullptr;
  const Workbook& grid = GetUndoGrid(win, shownBook);
  if (grid.Handle() == book.Handle() && grid.Sheet() == sheet) AddDataToUndoBuffer(win, host);
  book.SetSheet(sheet);
  book.Sort(first, 1, last, book.MaxCol(), keyList);
  return true;
}
