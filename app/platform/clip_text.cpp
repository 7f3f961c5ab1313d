#include "clip_text.h"

#include <algorithm>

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

std::int32_t PasteClipText(Workbook& grid, std::int32_t row, std::int32_t col, std::string_view text, bool asText) {
  const std::int32_t lastRow = grid.MaxRow(), lastCol = grid.MaxCol();
  std::int32_t written = 0;
  std::size_t start = 0;
  for (std::int32_t r = row;; ++r) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) break;
    if (r <= lastRow) {
      const std::string_view line = text.substr(start, end - start);
      std::size_t cellStart = 0;
      for (std::int32_t c = col; c <= lastCol; ++c) {
        const std::size_t tab = std::min(line.find('\t', cellStart), line.size());
        const std::string_view cell = line.substr(cellStart, tab - cellStart);
        if (asText) grid.SetTextRC(r, c, cell);
        else grid.SetEntryRC(r, c, cell);
        if (tab == line.size()) break;
        cellStart = tab + 1;
      }
      ++written;
    }
    start = end + 2;
  }
  return written;
}
