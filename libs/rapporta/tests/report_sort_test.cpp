// The row sort of the report tables.

#include "array_rows.h"
#include "recorded_messages.h"
#include "report_sort.h"

#include <gtest/gtest.h>

namespace {

class Sort : public RecordedMessages {};

// One kind for each column, counted from column 0, so the numeric one is column 1.
const std::vector<int32_t> kOneNumeric = {kTextColumn, kNumericColumn};

TEST_F(Sort, NumericColumnsSortByValue) {
  struct Case {
    std::vector<std::string> in;
    int32_t order;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {{"10", "9.5", "100"}, 2, {"100", "10", "9.5"}},
      {{"10", "9.5", "100"}, 1, {"9.5", "10", "100"}},
      {{"12.50", "", "-3", ""}, 2, {"12.5", "-3", "", ""}},  // empty cells after every number
      {{"12.50", "", "-3"}, 1, {"", "-3", "12.5"}},          // and before them ascending
  };
  // Order 1 is ascending and 2 descending. Numeric cells come back rewritten from their value,
  // hence "12.50" in and "12.5" out.
  for (const Case& c : cases) {
    ReportArray A = ColumnOf(c.in);
    ArraySort(A, kOneNumeric, {SortKey{1, c.order}});
    Rows want;
    for (const auto& t : c.want) want.push_back({t});
    EXPECT_EQ(ShownRows(A), want) << c.in[0] << " order " << c.order;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Sort, KeysInTurnEqualRowsKeepTheirOrderColumnZeroStays) {
  ReportArray A(4, 3);
  const Rows in = {{"b", "5", "first"}, {"a", "5", "second"}, {"b", "7", "third"}, {"b", "5", "fourth"}};
  for (int32_t i = 1; i <= 4; ++i) {
    A(i, 0) = "count" + std::to_string(i);
    for (int32_t j = 1; j <= 3; ++j) A(i, j) = in[size_t(i - 1)][size_t(j - 1)];
  }
  // Column 1 descending puts the b rows first, then column 2 ascending orders them 5, 5, 7. The
  // two equal rows stay as "first" before "fourth". Column 0 does not travel with its row:
  // "count4" ends beside "second", which came from row 2.
  ArraySort(A, {kTextColumn, kTextColumn, kNumericColumn, kTextColumn}, {SortKey{1, 2}, SortKey{2, 1}});
  EXPECT_EQ(ShownRows(A), (Rows{{"b", "5", "first"}, {"b", "5", "fourth"}, {"b", "7", "third"}, {"a", "5", "second"}}));
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(A(i, 0), "count" + std::to_string(i));
}

TEST_F(Sort, TextInANumericColumnStopsBeforeAnyRowMoves) {
  // Descending order would put 9 ahead of 3, so an array equal to its copy shows that the text was
  // met before anything moved. The error arrives as a message, not an exception.
  ReportArray A = ColumnOf({"3", "n/a", "9"});
  const ReportArray before = A;
  ArraySort(A, kOneNumeric, {SortKey{1, 2}});
  EXPECT_EQ(A, before);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Error 13 (Type mismatch) in procedure ArraySort of Module modSortArray"}));
}

}  // namespace
