/*
 * Parses the cells into a separate table, sorts a list of row numbers by the keys, and last writes
 * the rows back in that order. A bad cell or key column throws before the write-back begins, so
 * the error caught at the end leaves the array untouched.
 */
#include "report_sort.h"

#include "report_messages.h"
#include "vb_rules.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace {

// A cell as the sort sees it: a number (none for an empty numeric cell) or a text.
struct SortCell {
  std::optional<float> number;
  std::string text;
};

int compareCells(const SortCell& a, const SortCell& b, bool numeric) {
  if (!numeric) return a.text.compare(b.text) < 0 ? -1 : a.text == b.text ? 0 : 1;
  // An empty cell counts as 0 and a filled one as 1: empty against 5 gives -1, two empty cells
  // give 0. Descending order therefore puts the empty cells last.
  if (!a.number || !b.number) return int(a.number.has_value()) - int(b.number.has_value());
  return *a.number < *b.number ? -1 : *a.number > *b.number ? 1 : 0;
}

SortCell sortCellOf(const std::string& text, bool numeric) {
  if (!numeric) return {std::nullopt, text};
  if (VB::Trim(text).empty()) return {};
  if (!VB::IsNumeric(text)) throw VB::Error(13);
  return {VB::CSng(VB::CDbl(text)), {}};
}

}  // namespace

void ArraySort(ReportArray& A, const std::vector<int32_t>& kinds, const std::vector<SortKey>& keys) {
  try {
    const int32_t rows = A.RowUpper();
    const int32_t columns = A.ColumnUpper();
    auto isNumeric = [&](int32_t j) { return kinds.at(size_t(j)) == kNumericColumn; };
    std::vector<std::vector<SortCell>> table(size_t(std::max(rows, 0)));
    for (int32_t i = 1; i <= rows; ++i)
      for (int32_t j = 1; j <= columns; ++j) table[size_t(i - 1)].push_back(sortCellOf(A(i, j), isNumeric(j)));
    // Key columns are checked here because the comparison below indexes the parsed rows without a
    // bounds check.
    for (size_t k = 0; k < keys.size(); ++k)
      if (keys[k].column < 1 || keys[k].column > columns) throw VB::Error(9);

    std::vector<size_t> order(table.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < keys.size(); ++k) {
        const int32_t j = keys[k].column;
        const int c = compareCells(table[a][size_t(j - 1)], table[b][size_t(j - 1)], isNumeric(j));
        if (c != 0) return keys[k].order == 1 ? c < 0 : c > 0;
      }
      return false;
    });

    for (int32_t i = 1; i <= rows; ++i) {
      // Each row number occurs once in the order, so the texts can be moved out instead of copied.
      auto& row = table[order[size_t(i - 1)]];
      for (int32_t j = 1; j <= columns; ++j) {
        SortCell& cell = row[size_t(j - 1)];
        A(i, j) = !isNumeric(j) ? std::move(cell.text) : cell.number ? VB::CStr(*cell.number) : std::string();
      }
    }
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "ArraySort", CodeUnit::Module, "modSortArray");
  }
}
