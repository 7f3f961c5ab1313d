#include "sheet_copies.h"

#include <gtest/gtest.h>

namespace {

// A sheet of two heading rows and rows to 4 over three columns, column 2 wide.
void fill(Workbook& book, std::int32_t sheet, const std::string& tag) {
  book.SetSheet(sheet);
  book.SetFixedRows(2);
  book.SetMaxRow(4);
  book.SetMaxCol(3);
  book.SetColWidth(2, 3000);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) book.SetTextRC(r, c, tag + std::to_string(r) + std::to_string(c));
}

TEST(SheetCopies, WholeCopyChecksTheSheetsAndTakesEverything) {
  Workbook src, dst;
  src.SetNumSheets(2);
  fill(src, 2, "s");
  dst.SetNumSheets(3);
  EXPECT_FALSE(Print::CopySheetToBook(src, 2, dst, 4));
  EXPECT_FALSE(Print::CopySheetToBook(src, 3, dst, 2));
  ASSERT_TRUE(Print::CopySheetToBook(src, 2, dst, 3));
  EXPECT_EQ(dst.Sheet(), 3);
  EXPECT_EQ(dst.FixedRows(), 2);
  EXPECT_EQ(dst.MaxRow(), 4);
  EXPECT_EQ(dst.MaxCol(), 3);
  EXPECT_EQ(dst.ColWidth(2), 3000);
  EXPECT_EQ(dst.TextRC(1, 1), "s11");
  EXPECT_EQ(dst.TextRC(4, 3), "s43");
}

// Within one book, whichever sheet is selected: the copy takes the source sheet's own shape.
TEST(SheetCopies, ASheetOfTheSameBookIsCopiedByItsOwnShape) {
  Workbook book;
  book.SetNumSheets(2);
  fill(book, 2, "s");
  book.SetSheet(1);
  book.SetMaxRow(2);
  book.SetMaxCol(1);
  ASSERT_TRUE(Print::CopySheetToBook(book, 2, book, 1));
  EXPECT_EQ(book.Sheet(), 1);
  EXPECT_EQ(book.MaxRow(), 4);
  EXPECT_EQ(book.MaxCol(), 3);
  EXPECT_EQ(book.ColWidth(2), 3000);
  EXPECT_EQ(book.TextRC(4, 3), "s43");
  // Another book's selection is left as it was.
  Workbook other;
  other.SetNumSheets(2);
  fill(other, 2, "o");
  other.SetSheet(1);
  ASSERT_TRUE(Print::AppendSheetToBook(other, 2, book, 2));
  EXPECT_EQ(other.Sheet(), 1);
  EXPECT_EQ(book.TextRC(4, 3), "o43");
}

TEST(SheetCopies, AppendKeepsTheDestinationsHeadings) {
  Workbook src, dst;
  src.SetNumSheets(2);
  fill(src, 2, "s");
  dst.SetNumSheets(2);
  fill(dst, 2, "d");
  src.SetSheet(2);
  ASSERT_TRUE(Print::AppendSheetToBook(src, 2, dst, 2));
  EXPECT_EQ(dst.TextRC(2, 2), "d22");
  EXPECT_EQ(dst.TextRC(3, 2), "s32");
}

// Sheet 2 of each filled, the destination's column 3 hidden.
void fillWithAHiddenColumn(Workbook& src, Workbook& dst) {
  src.SetNumSheets(2);
  fill(src, 2, "s");
  dst.SetNumSheets(2);
  fill(dst, 2, "d");
  dst.SetColHidden(3, 3, true);
  src.SetSheet(2);
}

TEST(SheetCopies, KeepHiddenColumnsOnlyWhenTheColumnCountsMatch) {
  Workbook src, dst;
  fillWithAHiddenColumn(src, dst);
  ASSERT_TRUE(Print::AppendSheetKeepHiddenCols(src, 2, dst, 2));
  EXPECT_TRUE(dst.ColHidden(3));
  EXPECT_EQ(dst.TextRC(1, 1), "d11");
  EXPECT_EQ(dst.TextRC(4, 1), "s41");

  Workbook wide;
  wide.SetNumSheets(2);
  fill(wide, 2, "w");
  wide.SetMaxCol(5);
  wide.SetColHidden(3, 3, true);
  ASSERT_TRUE(Print::CopySheetKeepHiddenCols(src, 2, wide, 2, true));
  EXPECT_EQ(wide.MaxCol(), 3);
  EXPECT_EQ(wide.TextRC(1, 1), "s11");
}

// A view of a workbook object: the layouts it was told of.
struct CountedLayouts : WorkbookObserver {
  void CellsChanged(std::int32_t, const CellRange&) override {}
  void LayoutChanged() override { ++layouts; }
  void CursorChanged() override {}
  int layouts = 0;
};

// The destination's rows, widths and hidden columns copied one by one: a view of the book, here
// one showing another sheet, is laid out once for the copy, and at once for a change after it.
TEST(SheetCopies, AViewOfTheDestinationIsLaidOutOnceForACopy) {
  Workbook src, dst;
  fillWithAHiddenColumn(src, dst);
  Workbook shown;
  shown.Attach(dst.Handle());
  shown.SetSheet(1);
  CountedLayouts view;
  shown.SetObserver(&view);
  ASSERT_TRUE(Print::AppendSheetKeepHiddenCols(src, 2, dst, 2));
  EXPECT_EQ(view.layouts, 1);
  EXPECT_EQ(dst.TextRC(4, 1), "s41");
  EXPECT_EQ(dst.ColWidth(2), 3000);
  EXPECT_TRUE(dst.ColHidden(3));
  dst.SetColWidth(1, 2000);
  EXPECT_EQ(view.layouts, 2);
  shown.SetObserver(nullptr);
}

}  // namespace
