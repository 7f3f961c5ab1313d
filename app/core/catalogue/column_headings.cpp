#include "column_headings.h"

#include "vb_rules.h"

#include <string_view>
#include <vector>

namespace General {

namespace {

constexpr std::string_view kNoteMarks = "*#@$&+~^?";

// Column names stand right-aligned in their columns and no word crosses from one column into the
// next; a line of free text fails one of the two.
bool laidOutInColumns(std::string_view line, const std::vector<std::int16_t>& widths) {
  std::size_t at = 0;
  bool leftEndsInText = false;
  for (const std::int16_t w : widths) {
    if (w <= 0) continue;
    if (at >= line.size()) return true;
    const std::string_view part = line.substr(at, static_cast<std::size_t>(w));
    const bool blank = part.find_first_not_of(' ') == std::string_view::npos;
    if (!blank && (part.size() < static_cast<std::size_t>(w) || part.back() == ' ')) return false;
    if (leftEndsInText && part.front() != ' ') return false;
    leftEndsInText = !blank;
    at += static_cast<std::size_t>(w);
  }
  return !(leftEndsInText && at < line.size() && line[at] != ' ');
}

}  // namespace

std::string ColumnHeading(const TblInfo& info, std::int32_t col) {
  const auto& widths = info.ColWidths;
  if (col < 1 || static_cast<std::size_t>(col) > widths.size()) return "Col" + VB::CStr(col);
  // The second part of a two-part table writes its headings from its first shown column.
  const std::int32_t first = info.TblType == 2 ? info.LastHiddenCol + 1 : 1;
  std::string name;
  if (col >= first) {
    const std::vector<std::int16_t> shown(widths.begin() + (first - 1), widths.end());
    std::size_t from = 0;
    for (std::int32_t c = first; c < col; ++c) from += static_cast<std::size_t>(std::max<std::int16_t>(widths[c - 1], 0));
    const auto lines = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(info.NumHeadLines, 0)),
                                             info.HeadLines.size());
    // Lines 1 and 2 are the title and the description.
    for (std::size_t i = 2; i < lines; ++i) {
      const std::string& line = info.HeadLines[i];
      if (from >= line.size() || !laidOutInColumns(line, shown)) continue;
      std::string part = VB::Trim(line.substr(from, static_cast<std::size_t>(std::max<std::int16_t>(widths[col - 1], 0))));
      // The unit row marks a column with notes by a sign before its unit.
      if (!part.empty() && kNoteMarks.find(part.front()) != std::string_view::npos) part.erase(0, 1);
      if (part.empty()) continue;
      if (!name.empty()) name += ' ';
      name += part;
    }
  }
  return name.empty() ? "Col" + VB::CStr(col) : name;
}

}  // namespace General
