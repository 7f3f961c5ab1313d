/*
 * Checks the array helpers on small arrays whose second column carries the original row number, so
 * a moved, lost or blanked row shows up beside its key. The fixture tests read failures from the
 * recorded messages, because those helpers report an error and return. The ArrayRemoveItem tests
 * catch VB::Error instead, and so need no fixture.
 */
#include "report_array.h"

#include "recorded_messages.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 up of a one-column array with the given keys in column 1 and the row number in column 2.
ReportArray keyed(const std::vector<std::string>& keys) {
  // Both bounds are inclusive and start at 0, so row 0 and column 0 exist too and stay empty.
  ReportArray a(int32_t(keys.size()), 2);
  for (size_t i = 0; i < keys.size(); ++i) {
    a(int32_t(i) + 1, 1) = keys[i];
    a(int32_t(i) + 1, 2) = std::to_string(i + 1);
  }
  return a;
}

std::vector<std::string> column(const ReportArray& a, int32_t c) {
  std::vector<std::string> out;
  for (int32_t r = 0; r <= a.RowUpper(); ++r) out.push_back(a(r, c));
  return out;
}

using Texts = std::vector<std::string>;

}  // namespace

using ReportArrays = RecordedMessages;

TEST_F(ReportArrays, RemoveDuplicatesKeepsTheFirstOfEachRun) {
  ReportArray a = keyed({"A", "A", "B", "A"});
  ArrayRemoveDuplicates(a, 1);
  // Only row 2 repeats the key directly above it, so that one cell is blanked. The A in row 4
  // follows B and stays, and no row is removed.
  EXPECT_EQ(column(a, 1), (Texts{"", "A", "", "B", "A"}));
  EXPECT_EQ(column(a, 2), (Texts{"", "1", "2", "3", "4"}));

  ReportArray b = keyed({"A", "A"});
  ArrayRemoveDuplicates(b, 0);
  EXPECT_EQ(b, keyed({"A", "A"}));

  ArrayRemoveDuplicates(b, 5);
  EXPECT_EQ(texts(), (Texts{"Error 9 (Subscript out of range) in procedure ArrayRemoveDuplicates of Module modCommon"}));
}

TEST_F(ReportArrays, EmptyRowBetweenGroups) {
  ReportArray a = keyed({"A", "A", "B"});
  a(0, 1) = "row 0";
  ArrayAddEmptyRowAfterGroup(a, 1);
  EXPECT_EQ(a.RowUpper(), 4);
  // The blank row comes between A and B but not after the last group. Row 0 of the enlarged array
  // is empty, while an array with nothing beyond row 0 keeps its text.
  EXPECT_EQ(column(a, 1), (Texts{"", "A", "A", "", "B"}));
  EXPECT_EQ(column(a, 2), (Texts{"", "1", "2", "", "3"}));

  ReportArray headerOnly(0, 2);
  headerOnly(0, 1) = "kept";
  ArrayAddEmptyRowAfterGroup(headerOnly, 1);
  EXPECT_EQ(headerOnly(0, 1), "kept");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReportArrays, RedimPreserve) {
  ReportArray a = keyed({"A", "B"});
  RedimPreserve(a, 4);
  EXPECT_EQ(column(a, 1), (Texts{"", "A", "B", "", ""}));
  EXPECT_EQ(a.ColumnUpper(), 2);
  EXPECT_TRUE(messages.empty());

  // Shrinking below the filled rows still cuts the array to rows 0 and 1, but also reports error
  // 9; growing reports nothing.
  RedimPreserve(a, 1);
  EXPECT_EQ(column(a, 1), (Texts{"", "A"}));
  EXPECT_EQ(texts(), (Texts{"Error 9 (Subscript out of range) in procedure RedimPreserve of Module modCommon"}));
}

TEST(ArrayRemoveItem, OneDimension) {
  std::vector<std::string> x{"0", "1", "2", "3"};
  modCommon::ArrayRemoveItem(x, 1);
  EXPECT_EQ(x, (Texts{"0", "2", "3"}));
  try {
    modCommon::ArrayRemoveItem(x, 4);
    FAIL();
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 9);
    EXPECT_EQ(e.description(), "Subscript out of Range");
  }
  // A vector of one element is refused with its own description and keeps that element.
  std::vector<int32_t> one{7};
  try {
    modCommon::ArrayRemoveItem(one, 0);
    FAIL();
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.description(), "You must pass a resizable array to this function");
  }
  EXPECT_EQ(one, std::vector<int32_t>{7});
}

TEST(ArrayRemoveItem, TwoDimensionsLeaveRowZero) {
  Array2D<int32_t> x(2, 3);
  for (int32_t r = 0; r <= 2; ++r)
    for (int32_t c = 0; c <= 3; ++c) x(r, c) = 10 * r + c;
  modCommon::ArrayRemoveItem(x, 1);
  EXPECT_EQ(x.ColumnUpper(), 2);
  EXPECT_EQ(x.RowUpper(), 2);
  // The index names a column. Rows 1 and 2 close up over column 1, while row 0 is not shifted and
  // merely loses its last value, 3.
  const int32_t want[3][3] = {{0, 1, 2}, {10, 12, 13}, {20, 22, 23}};
  for (int32_t r = 0; r <= 2; ++r)
    for (int32_t c = 0; c <= 2; ++c) EXPECT_EQ(x(r, c), want[r][c]) << r << "," << c;
  EXPECT_THROW(modCommon::ArrayRemoveItem(x, 3), VB::Error);
  EXPECT_THROW(x(3, 0), VB::Error);
}
