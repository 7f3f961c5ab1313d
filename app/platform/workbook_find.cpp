/*
 * Lays the range out as a list of positions in search order, then puts each position through one
 * match test shared by find and replace, so both agree on what matches under the same options. The
 * list is complete before the first cell is read, so text written during a replace does not change
 * which positions are visited. A find stops at its first match, while a replace runs on to the end
 * of the list.
 */
#include "workbook_find.h"

#include "vb_rules.h"

#include <vector>

namespace {

bool cellMatches(const Workbook& book, std::string_view text, std::int32_t sheet, CellRef cell, std::int32_t options) {
  // A blank cell fails here even for an empty search text, which a part search would find in any
  // other cell.
  if (book.BlankSRC(sheet, cell.Row, cell.Col)) return false;
  std::string content = book.TextSRC(sheet, cell.Row, cell.Col);
  std::string wanted(text);
  const bool whole = options & FindOption::WholeCell;
  // Blanks after the text are not seen in the grid: a name stored padded to its field matches as shown.
  if (whole) {
    content = VB::RTrim(content);
    wanted = VB::RTrim(wanted);
  }
  if (!(options & FindOption::MatchCase)) {
    content = VB::UCase(content);
    wanted = VB::UCase(wanted);
  }
  return whole ? content == wanted : content.find(wanted) != std::string::npos;
}

// The cells of the range in search order.
std::vector<CellRef> searchOrder(const CellRange& range, std::int32_t options) {
  std::vector<CellRef> cells;
  if (options & FindOption::ByColumns) {
    for (std::int32_t c = range.Col1; c <= range.Col2; ++c)
      for (std::int32_t r = range.Row1; r <= range.Row2; ++r) cells.push_back({r, c});
  } else {
    for (std::int32_t r = range.Row1; r <= range.Row2; ++r)
      for (std::int32_t c = range.Col1; c <= range.Col2; ++c) cells.push_back({r, c});
  }
  return cells;
}

}  // namespace

std::optional<CellRef> FindInRange(const Workbook& book, std::string_view text, std::int32_t sheet,
                                   const CellRange& range, std::int32_t options) {
  for (const CellRef& cell : searchOrder(range, options))
    if (cellMatches(book, text, sheet, cell, options)) return cell;
  return std::nullopt;
}

std::int32_t ReplaceInRange(Workbook& book, std::string_view text, std::string_view replacement,
                            std::int32_t sheet, const CellRange& range, std::int32_t options,
                            const ReplaceDecision& decide) {
  std::int32_t matches = 0;
  for (const CellRef& cell : searchOrder(range, options)) {
    if (!cellMatches(book, text, sheet, cell, options)) continue;
    // Counted before the owner decides, so refused cells are in the result too.
    ++matches;
    std::string proposed(replacement);
    std::int16_t action = 0;
    decide(proposed, cell.Row, cell.Col, action);
    if (action == kRefuseReplacement) continue;
    // The test reads the text as the owner left it: "12" becomes a number even if the replacement
    // passed in was a word.
    if (VB::IsNumeric(proposed)) book.SetNumberSRC(sheet, cell.Row, cell.Col, VB::CDbl(proposed));
    else book.SetTextSRC(sheet, cell.Row, cell.Col, proposed);
  }
  return matches;
}
