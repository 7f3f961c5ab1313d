// Find and replace over a range of a workbook sheet, as the database editors' find dialog asks them.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace FindOption {
constexpr std::int32_t MatchCase = 1;
constexpr std::int32_t WholeCell = 2;  // the cell's whole content must equal the text, blanks after either aside
constexpr std::int32_t ByColumns = 8;  // else row after row
}  // namespace FindOption

struct CellRef {
  std::int32_t Row = 1, Col = 1;
  bool operator==(const CellRef&) const = default;
};

// The first cell of the range, in the options' order, whose content as text matches.
std::optional<CellRef> FindInRange(const Workbook& book, std::string_view text, std::int32_t sheet,
                                   const CellRange& range, std::int32_t options);

// The code an owner sets to refuse one replacement.
constexpr std::int16_t kRefuseReplacement = 2;
using ReplaceDecision = std::function<void(std::string& text, std::int32_t row, std::int32_t col, std::int16_t& action)>;

// Every matching cell of the range, in order, is offered the replacement: the owner may change the text
// or refuse it; an accepted text is written as typed. The number of matching cells comes back.
std::int32_t ReplaceInRange(Workbook& book, std::string_view text, std::string_view replacement,
                            std::int32_t sheet, const CellRange& range, std::int32_t options,
                            const ReplaceDecision& decide);
