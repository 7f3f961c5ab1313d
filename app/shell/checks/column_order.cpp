#include "column_order.h"

#include "check_values.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <exception>
#include <optional>
#include <string>

namespace {

struct Pair {
  float first, second;
};

// The two values in column order, or none when col is neither column. blankPasses: a blank partner
// gives none as well.
std::optional<Pair> pairOf(const Workbook& book, std::int32_t sheet, std::int32_t row,
                           std::int32_t col, const CellValue& value, std::int32_t firstCol,
                           std::int32_t secondCol, bool blankPasses) {
  if (col != firstCol && col != secondCol) return std::nullopt;
  const std::int32_t partnerCol = col == firstCol ? secondCol : firstCol;
  // Blank as the cleaned text would be, without making a number's text.
  if (blankPasses && book.BlankSRC(sheet, row, partnerCol)) return std::nullopt;
  const float own = CheckValues::Single(value);
  const float partner = VB::CSng(book.NumberSRC(sheet, row, partnerCol));
  return col == firstCol ? Pair{own, partner} : Pair{partner, own};
}

template <typename Test>
bool orderTest(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
               const CellValue& value, std::int32_t firstCol, std::int32_t secondCol,
               bool blankPasses, Test&& test) {
  try {
    const auto pair = pairOf(book, sheet, row, col, value, firstCol, secondCol, blankPasses);
    return !pair || test(pair->first, pair->second);
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

bool IsLessThan(float a, float b) { return a < b; }

bool IsColLessThanCol(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
                      const CellValue& value, std::int32_t firstCol, std::int32_t secondCol) {
  return orderTest(book, sheet, row, col, value, firstCol, secondCol, true,
                   [](float a, float b) { return IsLessThan(a, b); });
}

bool IsColNotLessThanCol(const Workbook& book, std::int32_t sheet, std::int32_t row,
                         std::int32_t col, const CellValue& value, std::int32_t firstCol,
                         std::int32_t secondCol) {
  return orderTest(book, sheet, row, col, value, firstCol, secondCol, false,
                   [](float a, float b) { return !IsLessThan(a, b); });
}

bool IsColNotEqualCol(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
                      const CellValue& value, std::int32_t firstCol, std::int32_t secondCol) {
  return orderTest(book, sheet, row, col, value, firstCol, secondCol, false,
                   [](float a, float b) { return a != b; });
}
