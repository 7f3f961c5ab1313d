#include "sheet_order.h"

#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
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

// A row's key cells; none when one is empty (or an empty text), which stands apart from texts and
// numbers: such a row is left to the sort. The texts hold until the sheet changes.
std::optional<std::array<KeyCell, 3>> keyCells(const Workbook& grid, std::int32_t sheet, std::int32_t row,
                                               const std::array<std::int32_t, 3>& keys) {
  std::array<KeyCell, 3> cells;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    cells[k].text = grid.TextInPlaceSRC(sheet, row, keys[k]);
    if (!cells[k].text) cells[k].number = grid.NumberSRC(sheet, row, keys[k]);
    else if (cells[k].text->empty()) return std::nullopt;
  }
  return cells;
}

// Numbers before texts, texts without case.
int compareCells(const KeyCell& a, const KeyCell& b) {
  if (a.text.has_value() != b.text.has_value()) return a.text ? 1 : -1;
  return a.text ? VB::StrComp(*a.text, *b.text, VB::Compare::Text) : compareNumbers(a.number, b.number);
}

// No row of the shown sheet comes after the next one; false as well where a key cell is empty.
bool rowsInOrder(const Workbook& grid, const std::array<std::int32_t, 3>& keys) {
  const std::int32_t sheet = grid.Sheet(), last = grid.MaxRow();
  auto upper = keyCells(grid, sheet, 1, keys);
  for (std::int32_t r = 2; upper && r <= last; ++r) {
    const auto lower = keyCells(grid, sheet, r, keys);
    if (!lower) return false;
    int c = 0;
    for (std::size_t k = 0; k < keys.size() && c == 0; ++k) c = compareCells((*upper)[k], (*lower)[k]);
    if (c > 0) return false;
    upper = lower;
  }
  return upper.has_value();
}

}  // namespace

std::vector<std::size_t> RowOrder(const std::vector<RowKeys>& rows) {
  // A sheet holds few texts over many rows: the distinct texts are ranked once, and the rows sort by
  // rank and numbers, their index last so that equal rows keep their order.
  std::unordered_map<std::string, std::size_t> ranks;
  std::vector<const std::size_t*> rankOf(rows.size());  // the map's entries stay where they are
  for (std::size_t i = 0; i < rows.size(); ++i) rankOf[i] = &ranks.try_emplace(VB::UCase(rows[i].text), 0).first->second;
  std::vector<std::pair<const std::string*, std::size_t*>> texts;
  texts.reserve(ranks.size());
  for (auto& [text, rank] : ranks) texts.emplace_back(&text, &rank);
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return compareFolded(*a.first, *b.first) < 0; });
  for (std::size_t k = 0; k < texts.size(); ++k) *texts[k].second = k;

  struct Row {
    std::size_t rank;
    double first, second;
    std::size_t index;
  };
  std::vector<Row> sorted(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) sorted[i] = {*rankOf[i], rows[i].first, rows[i].second, i};
  const auto before = [](const Row& a, const Row& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (const int c = compareNumbers(a.first, b.first)) return c < 0;
    if (const int c = compareNumbers(a.second, b.second)) return c < 0;
    return a.index < b.index;
  };
  // A file is written sorted: most are read in order.
  if (!std::is_sorted(sorted.begin(), sorted.end(), before)) std::sort(sorted.begin(), sorted.end(), before);
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) order[i] = sorted[i].index;
  return order;
}

void SortRowsByKeys(Workbook& grid, std::int32_t lastCol, const std::array<std::int32_t, 3>& keys) {
  if (grid.MaxRow() < 1 || rowsInOrder(grid, keys)) return;
  grid.Sort(1, 1, grid.MaxRow(), lastCol, keys);
}
