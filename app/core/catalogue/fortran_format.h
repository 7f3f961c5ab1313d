// The data-line FORMAT of a table turned into its sheet columns: one column per integer, real or
// text descriptor, with its width in characters and its display pattern; blank descriptors (nX,
// nH) widen the column that follows them.
#pragma once

#include "vb_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace General {

// Appends one width and one pattern per column of the FORMAT after what the lists hold. An empty
// FORMAT, a group that no ")" closes, a group with no count at the very start, or an error in the
// descriptors before the first column throws VB::Error and appends nothing; a broken descriptor
// after the first column adds nothing and the others still count. A FORMAT that no data line could
// use is damaged and refused the same way (error 6), before its expansion is built: repeat groups
// writing more than 32767 characters in all, more columns than a table holds, or columns wider
// than 32767 characters together.
void ParseFortranFormat(std::string_view format, std::vector<int16_t>& colWidths,
                        std::vector<std::string>& colFormats);

// The digits after the text's last non-digit character as a number; when no digit follows it (or
// there is no such character) the whole text converted; 0 when the conversion fails.
int16_t TrailingInteger(std::string_view text);

// The text without its leading and trailing blanks, as Trim gives it, in place.
inline std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The items of a comma list such as a FORMAT or a header file's limit line, in one pass: blanks
// compacted first (CompactBlanks), no empty last item after a final comma, one empty item for an
// empty text. Each goes to visit in turn until it returns false. More than 32768 items is an
// overflow error (6), raised before the first is visited. A template, as it runs for every line
// of every table and a wrapped visitor would be made afresh each time.
template <class Visit>
void ForEachListItem(std::string_view text, const Visit& visit) {
  // As many parts as the text splitter gives.
  constexpr size_t kMaxListItems = 32768;
  // Compacting item by item gives what compacting the whole text would, as no run of blanks
  // holds a comma; only an item with a tab or a run of blanks is copied.
  text = TrimBlanks(text);
  size_t items = 1;
  if (!text.empty()) items += static_cast<size_t>(std::count(text.begin(), text.end(), ','));
  if (!text.empty() && text.back() == ',') --items;
  if (items > kMaxListItems) throw VB::Error(6);
  std::string compacted;
  size_t from = 0;
  do {
    const size_t comma = std::min(text.find(',', from), text.size());
    std::string_view item = text.substr(from, comma - from);
    if (item.find('\t') != std::string_view::npos || item.find("  ") != std::string_view::npos) {
      compacted.clear();
      for (char c : item) {
        if (c == '\t') c = ' ';
        if (c != ' ' || compacted.empty() || compacted.back() != ' ') compacted += c;
      }
      item = compacted;
    }
    if (!visit(item)) return;
    from = comma + 1;
  } while (from < text.size());
}

}  // namespace General
