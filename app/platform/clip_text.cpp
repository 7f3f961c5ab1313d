/*
 * Turns a block of cells into tab-separated text and writes such text back into a grid. Reading
 * goes through ClipTextRows for both the row count and the paste, so the two split a text alike.
 * The rows are views into the caller's text, which has to outlive them.
 */
#include "clip_text.h"

#include <algorithm>
#include <limits>

std::string BlockClipText(const Workbook& grid, const CellRange& block) {
  std::string text;
  for (std::int32_t r = block.Row1; r <= block.Row2; ++r) {
    for (std::int32_t c = block.Col1; c <= block.Col2; ++c) {
      if (c > block.Col1) text += '\t';
      text += grid.FormattedTextRC(r, c);
    }
    text += "\r\n";
  }
  return text;
}

std::vector<std::string_view> ClipTextRows(std::string_view text) {
  std::vector<std::string_view> rows;
  if (text.find_first_not_of("\r\n") == std::string_view::npos) return rows;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last row without a line end gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    rows.push_back(text.substr(start, end - start));
    // CR LF is one line end.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return rows;
}

std::int16_t ClipTextRowCount(std::string_view text) {
  // Caps the count at 32767 instead of letting it wrap to a negative number.
  return static_cast<std::int16_t>(
      std::min<std::size_t>(ClipTextRows(text).size(), std::numeric_limits<std::int16_t>::max()));
}

std::int32_t PasteClipText(Workbook& grid, std::int32_t row, std::int32_t col, std::string_view text, bool asText) {
  const std::int32_t lastRow = grid.MaxRow(), lastCol = grid.MaxCol();
  std::int32_t written = 0;
  std::int32_t r = row;
  for (const std::string_view line : ClipTextRows(text)) {
    if (r > lastRow) break;
    std::size_t cellStart = 0;
    for (std::int32_t c = col; c <= lastCol; ++c) {
      const std::size_t tab = std::min(line.find('\t', cellStart), line.size());
      const std::string_view cell = line.substr(cellStart, tab - cellStart);
      if (asText) grid.SetTextRC(r, c, cell);
      else grid.SetEntryRC(r, c, cell);
      // A short row stops here and leaves the cells to its right as they were.
      if (tab == line.size()) break;
      cellStart = tab + 1;
    }
    ++written;
    ++r;
  }
  return written;
}
