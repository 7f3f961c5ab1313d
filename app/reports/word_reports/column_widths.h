// The widths of a report table's columns fitted to what they hold: every column at least as wide as
// its longest word, the rest of the text width shared by how much more its whole lines ask, and a
// table that fits narrower than the page as narrow as its contents.
#pragma once

#include <string_view>
#include <vector>

namespace WordDoc {

struct Table;

// The width in points of Windows-1252 text in the report's serif face at that size, measured with
// the widths of the widest serif that a reader puts in the place of Times New Roman, so that a word
// measured here fits in any of them.
double SerifTextPoints(std::string_view text, double points);

// Twips for each column of the table within the text width, each cell's side margins included.
std::vector<int> FittedColumnWidths(const Table& table, int textWidth, int sideMargins);

}  // namespace WordDoc
