// Searching a report-style list, the sort order of its headers, and the key lookup of a tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the search reads of a list: each item's text and its sub-items (column 2 on), and the
// number of column headers.
struct ListItemTexts {
  std::string Text;
  std::vector<std::string> SubItems;
};
struct ListTexts {
  std::vector<ListItemTexts> Items;  // item 1 first
  int ColumnCount = 0;
};

namespace modSearchListView {
// The number (from 1) of the first item from after startIndex in the direction (+1 or -1, no
// wrap) whose text holds the search text; 0 when none. column 0 tests the item's text, n >= 1
// sub-item n, -1 the text and then every sub-item.
int FindListItem(const ListTexts& list, std::string_view search, int32_t startIndex, int32_t column,
                 bool ignoreCase, bool wholeText, int32_t direction);
}  // namespace modSearchListView

namespace modShowListViewColumnHeaderSortIcon {
int16_t OppositeSortOrder(int16_t order);
}  // namespace modShowListViewColumnHeaderSortIcon

namespace modTreeSelect {
// True when the lookup of the key finds a node; any failure of the lookup counts as missing.
bool TreeNodeExists(const std::function<bool(const std::string&)>& lookup, const std::string& key);
}  // namespace modTreeSelect
