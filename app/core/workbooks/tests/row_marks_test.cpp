#include "row_marks.h"

#include <gtest/gtest.h>

namespace {

// Sheet 2: row 3 blue in column 1, row 4 grey with blue only in column 2, row 5 filled cyan.
struct MarkedSheet : ::testing::Test {
  Workbook book;
  void SetUp() override {
    book.SetNumSheets(2);
    book.SetSheet(2);
    book.SetMaxRow(6);
    book.SetMaxCol(3);
    book.SetSelection(3, 1, 3, 1);
    book.SetFont({.Color = WorkbookColor::Comment});
    book.SetSelection(4, 2, 4, 2);
    book.SetFont({.Color = WorkbookColor::Comment});
    book.SetSelection(4, 1, 4, 3);
    book.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
    book.SetSelection(5, 1, 5, 1);
    book.SetPattern(FillPattern::Solid, 0xFFFF00, 0xFFFF00);
    book.SetSheet(1);
  }
};

TEST_F(MarkedSheet, CommentRowByColumnOneFontOnly) {
  EXPECT_TRUE(mWorkspace::IsCommentedRow(book, 2, 3, false));
  EXPECT_EQ(book.Sheet(), 2);
  EXPECT_EQ(book.Row(), 3);
  EXPECT_EQ(book.Col(), 1);
  EXPECT_FALSE(mWorkspace::IsCommentedRow(book, 2, 4, false));  // blue in column 2, grey fill
  EXPECT_FALSE(mWorkspace::IsCommentedRow(book, 2, 99, false));
  EXPECT_FALSE(mWorkspace::IsCommentedRow(book, 7, 3, false));
}

// Read in place, the rows answer as IsCommentedRow answers them, and the current cell stays.
TEST_F(MarkedSheet, CommentRowInPlace) {
  book.SetSheet(2);
  book.SetSelection(6, 2, 6, 3);
  const bool want[] = {false, false, true, false, false, false};  // rows 1 to 6
  for (std::int32_t row = 1; row <= 6; ++row)
    EXPECT_EQ(mWorkspace::IsCommentRowInPlace(book, row), want[row - 1]) << row;
  EXPECT_FALSE(mWorkspace::IsCommentRowInPlace(book, 99));
  EXPECT_EQ(book.Row(), 6);
  EXPECT_EQ(book.Col(), 2);
  EXPECT_EQ(book.GetSelection(1).Col2, 3);
  for (std::int32_t row = 1; row <= 6; ++row)
    EXPECT_EQ(mWorkspace::IsCommentedRow(book, 2, row, false), want[row - 1]) << row;
}

TEST_F(MarkedSheet, SkipLeavesTheWorkbookAlone) {
  EXPECT_FALSE(mWorkspace::IsCommentedRow(book, 2, 3, true));
  EXPECT_EQ(book.Sheet(), 1);
}

TEST_F(MarkedSheet, RowOfColorByColumnOneFill) {
  EXPECT_TRUE(mWorkspace::IsRowOfColor(book, 2, 5, 0xFFFF00));
  EXPECT_FALSE(mWorkspace::IsRowOfColor(book, 2, 5, 0x00FFFF));
  EXPECT_TRUE(mWorkspace::IsRowOfColor(book, 2, 4, WorkbookColor::LightGrey));
  EXPECT_FALSE(mWorkspace::IsRowOfColor(book, 2, 3, 0xFFFF00));
  EXPECT_FALSE(mWorkspace::IsRowOfColor(book, 3, 5, 0xFFFF00));
}

}  // namespace
