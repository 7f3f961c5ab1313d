#include "list_search.h"

#include "vb_rules.h"

namespace modSearchListView {

namespace {

bool Matches(std::string_view text, std::string_view search, bool ignoreCase, bool wholeText) {
  const std::string t = ignoreCase ? VB::LCase(text) : std::string(text);
  const std::string s = ignoreCase ? VB::LCase(search) : std::string(search);
  return VB::InStr(t, s) > 0 && (!wholeText || t.size() == s.size());
}

}  // namespace

int FindListItem(const ListTexts& list, std::string_view search, int32_t startIndex, int32_t column,
                 bool ignoreCase, bool wholeText, int32_t direction) {
  const int count = static_cast<int>(list.Items.size());
  if (count == 0 || column > list.ColumnCount) return 0;
  int index = startIndex == 0 ? (direction == 1 ? 1 : count) : startIndex + direction;
  while (index >= 1 && index <= count) {
    const ListItemTexts& item = list.Items[index - 1];
    if (column >= 1) {
      if (column > static_cast<int>(item.SubItems.size())) return 0;  // no such sub-item: the search ends
      if (Matches(item.SubItems[column - 1], search, ignoreCase, wholeText)) return index;
    } else {
      if (Matches(item.Text, search, ignoreCase, wholeText)) return index;
      if (column == -1)
        for (const std::string& sub : item.SubItems)
          if (Matches(sub, search, ignoreCase, wholeText)) return index;
    }
    if (direction == 0) break;  // a direction of 0 would test the same item for ever
    index += direction;
  }
  return 0;
}

}  // namespace modSearchListView

namespace modShowListViewColumnHeaderSortIcon {
int16_t OppositeSortOrder(int16_t order) { return order == 0 ? 1 : 0; }
}  // namespace modShowListViewColumnHeaderSortIcon

namespace modTreeSelect {
bool TreeNodeExists(const std::function<bool(const std::string&)>& lookup, const std::string& key) {
  try {
    return lookup(key);
  } catch (...) {
    return false;
  }
}
}  // namespace modTreeSelect
