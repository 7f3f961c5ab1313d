/*
 * Moves columns to the sort keys and back through SortTableChoice, checking after the moves the
 * order of both lists, the selected entries and the enabled buttons. Columns keep sheet order,
 * while keys keep the order in which they were chosen.
 */
#include "sort_table_choice.h"

#include <gtest/gtest.h>

namespace {

// The names stop at last - 1, so Columns(2) gives Col1 alone.
std::vector<std::string> Columns(int last) {
  std::vector<std::string> v;
  for (int n = 1; n < last; ++n) v.push_back("Col" + std::to_string(n));
  return v;
}

TEST(SortTableChoice, ColumnsInColumnOrderAndKeysInChosenOrder) {
  SortTableChoice c(Columns(12));  // a sheet of 12 columns offers Col1 to Col11
  EXPECT_EQ(c.lbCols(), (std::vector<std::string>{"Col1", "Col2", "Col3", "Col4", "Col5", "Col6", "Col7",
                                                  "Col8", "Col9", "Col10", "Col11"}));
  EXPECT_EQ(c.ColsIndex(), 0);
  EXPECT_FALSE(c.OkEnabled());
  EXPECT_FALSE(c.ToColEnabled());

  c.SelectCol(2);  // Col3
  c.ToKey();
  EXPECT_EQ(c.ColsIndex(), 2);  // now Col4
  c.SelectCol(0);
  c.ToKey();
  c.opDesc = true;
  EXPECT_TRUE(c.OkEnabled());
  EXPECT_EQ(c.lbKeys(), (std::vector<std::string>{"Col3", "Col1"}));
  // Keys are answered as column numbers counted from 1, not as list positions.
  EXPECT_EQ(c.Answer().keys, (std::vector<std::int32_t>{3, 1}));
  EXPECT_TRUE(c.Answer().descending);
  EXPECT_EQ(c.KeysIndex(), 1);

  c.SelectKey(0);
  c.ToCol();  // Col3 goes back to its column place; the last column entry is selected
  // Col1 is still a key, so Col3 lands between Col2 and Col4.
  EXPECT_EQ(c.lbCols()[1], "Col3");
  EXPECT_EQ(c.ColsIndex(), static_cast<int>(c.lbCols().size()) - 1);
  EXPECT_EQ(c.lbKeys(), std::vector<std::string>{"Col1"});
  EXPECT_EQ(c.KeysIndex(), 0);
}

TEST(SortTableChoice, EmptiedListsMoveNothing) {
  SortTableChoice c(Columns(2));
  c.ToKey();
  EXPECT_EQ(c.ColsIndex(), -1);
  EXPECT_FALSE(c.ToKeyEnabled());
  // With nothing selected, the index is -1 and the move must do nothing.
  c.ToKey();
  EXPECT_EQ(c.lbKeys().size(), 1u);
  c.ToCol();
  c.ToCol();
  EXPECT_EQ(c.lbCols(), std::vector<std::string>{"Col1"});
  EXPECT_EQ(c.KeysIndex(), -1);
  EXPECT_FALSE(c.OkEnabled());
}

}  // namespace
