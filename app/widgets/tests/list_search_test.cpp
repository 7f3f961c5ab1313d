#include "list_search.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using modSearchListView::FindListItem;

ListTexts Fixture() {
  ListTexts list;
  list.ColumnCount = 3;
  for (auto [text, a, b] : {std::tuple{"12", "x", "q"}, {"120", "xAbz", "r"}, {"", "12", "s"},
                            {"ab", "y", "12"}, {"AB", "z", "t"}, {"w", "12", "u"}})
    list.Items.push_back({text, {a, b}});
  return list;
}

TEST(FindListItem, ColumnsCaseWholeAndDirection) {
  const ListTexts list = Fixture();
  struct Case { const char* search; int start, column; bool ignoreCase, whole; int direction, want; };
  const Case cases[] = {
      {"12", 0, 0, false, true, 1, 1},    {"12", 1, 0, false, true, 1, 0},  // 120 is not whole
      {"12", 1, 0, false, false, 1, 2},   {"12", 0, 1, false, true, 1, 3},  // sub-item 1
      {"12", 0, 2, false, true, 1, 4},    {"12", 0, -1, false, true, -1, 6},  // last item first
      {"12", 5, -1, false, true, 1, 6},   {"12", 6, -1, false, true, 1, 0},   // no wrap
      {"ab", 0, 1, true, false, 1, 2},    {"ab", 0, -1, true, false, 1, 2},   // xAbz, any case
      {"ab", 0, 0, false, true, -1, 4},   {"ab", 0, 0, true, true, -1, 5},
      {"", 0, 0, false, false, 1, 1},     {"", 0, 0, false, true, 1, 0},      // empty search text
      {"q", 0, 4, false, false, 1, 0},    {"q", 0, 3, false, false, 1, 0},    // past the columns
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindListItem(list, c.search, c.start, c.column, c.ignoreCase, c.whole, c.direction), c.want)
        << c.search << " from " << c.start << " column " << c.column << " dir " << c.direction;
  EXPECT_EQ(FindListItem(ListTexts{}, "a", 0, 0, false, false, 1), 0);
  EXPECT_EQ(FindListItem(list, "zz", 3, 0, false, false, 0), 0);  // a zero direction ends at once
}

TEST(SortAndTree, SmallLookups) {
  using modShowListViewColumnHeaderSortIcon::OppositeSortOrder;
  EXPECT_EQ(OppositeSortOrder(0), 1);
  EXPECT_EQ(OppositeSortOrder(1), 0);
  EXPECT_EQ(OppositeSortOrder(5), 0);
  const std::map<std::string, int> nodes{{"root", 1}, {"a", 2}};
  const auto lookup = [&](const std::string& key) {
    return nodes.at(key) > 0;  // throws for a missing key, as the tree's lookup fails
  };
  EXPECT_TRUE(modTreeSelect::TreeNodeExists(lookup, "a"));
  EXPECT_FALSE(modTreeSelect::TreeNodeExists(lookup, ""));
  EXPECT_FALSE(modTreeSelect::TreeNodeExists(lookup, "b"));
}

}  // namespace
