#include "sheet_order.h"

#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

int compareNumbers(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }

// The texts compared without case, as StrComp does: upper-cased once, then byte by byte. An empty
// text sorts after every other.
int compareFolded(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  return a.compare(b);
}

// A key cell as the sort sees it: a text (read in place) or a number.
struct KeyCell {
  std::optional<std::string_view> text;
  double number = 0;
};

// A row's key cells, each read when a comparison first needs it; none for an empty cell (or an
// empty text), which stands apart from texts and numbers: a row holding one is left to the sort. The
// texts hold until the sheet changes.
class RowKeyCells {
public:
  RowKeyCells(const Workbook& grid, std::int32_t sheet, std::int32_t row) : grid_(&grid), sheet_(sheet), row_(row) {}
  const KeyCell* at(std::size_t k, std::int32_t col) {
    if (!read_[k]) {
      read_[k] = true;
      KeyCell& cell = cells_[k].emplace();
      cell.text = grid_->TextInPlaceSRC(sheet_, row_, col);
      if (!cell.text) cell.number = grid_->NumberSRC(sheet_, row_, col);
      else if (cell.text->empty()) cells_[k].reset();
    }
    return cells_[k] ? &*cells_[k] : nullptr;
  }

private:
  const Workbook* grid_;
  std::int32_t sheet_, row_;
  std::array<std::optional<KeyCell>, 3> cells_;
  std::array<bool, 3> read_{};
};

// Numbers before texts, texts without case.
int compareCells(const KeyCell& a, const KeyCell& b) {
  if (a.text.has_value() != b.text.has_value()) return a.text ? 1 : -1;
  return a.text ? VB::StrComp(*a.text, *b.text, VB::Compare::Text) : compareNumbers(a.number, b.number);
}

// No row of the shown sheet comes after the next one; false as well where a compared key is empty.
bool rowsInOrder(const Workbook& grid, const std::array<std::int32_t, 3>& keys) {
  const std::int32_t sheet = grid.Sheet(), last = grid.MaxRow();
  RowKeyCells upper(grid, sheet, 1);
  for (std::int32_t r = 2; r <= last; ++r) {
    RowKeyCells lower(grid, sheet, r);
    int c = 0;
    for (std::size_t k = 0; k < keys.size() && c == 0; ++k) {
      const KeyCell* a = upper.at(k, keys[k]);
      const KeyCell* b = lower.at(k, keys[k]);
      if (!a || !b) return false;
      c = compareCells(*a, *b);
    }
    if (c > 0) return false;
    upper = std::move(lower);
  }
  return true;
}

}  // namespace

std::vector<std::size_t> RowOrder(const std::vector<RowKeys>& rows) {
  // A sheet holds few texts over many rows, mostly in runs: the distinct texts are ranked once, the
  // rows are dealt out by rank in their order, and each rank's rows sort by the numbers, their index
  // last so that equal rows keep their order.
  std::unordered_map<std::string, std::size_t> ranks;
  std::vector<const std::size_t*> rankOf(rows.size());  // the map's entries stay where they are
  for (std::size_t i = 0; i < rows.size(); ++i)
    rankOf[i] = i > 0 && rows[i].text == rows[i - 1].text ? rankOf[i - 1]
                                                          : &ranks.try_emplace(VB::UCase(rows[i].text), 0).first->second;
  std::vector<std::pair<const std::string*, std::size_t*>> texts;
  texts.reserve(ranks.size());
  for (auto& [text, rank] : ranks) texts.emplace_back(&text, &rank);
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return compareFolded(*a.first, *b.first) < 0; });
  for (std::size_t k = 0; k < texts.size(); ++k) *texts[k].second = k;

  std::vector<std::size_t> starts(texts.size() + 1, 0);  // where each rank's rows begin
  for (const std::size_t* rank : rankOf) ++starts[*rank + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  struct Row {
    double first, second;
    std::size_t index;
  };
  std::vector<Row> sorted(rows.size());
  std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < rows.size(); ++i) sorted[next[*rankOf[i]]++] = {rows[i].first, rows[i].second, i};
  const auto before = [](const Row& a, const Row& b) {
    if (const int c = compareNumbers(a.first, b.first)) return c < 0;
    if (const int c = compareNumbers(a.second, b.second)) return c < 0;
    return a.index < b.index;
  };
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(starts[k]);
    const auto last = sorted.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]);
    // A file is written sorted: most are read in order.
    if (!std::is_sorted(first, last, before)) std::sort(first, last, before);
  }
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) order[i] = sorted[i].index;
  return order;
}

void SortRowsByKeys(Workbook& grid, std::int32_t lastCol, const std::array<std::int32_t, 3>& keys) {
  if (grid.MaxRow() < 1 || rowsInOrder(grid, keys)) return;
  grid.Sort(1, 1, grid.MaxRow(), lastCol, keys);
}
