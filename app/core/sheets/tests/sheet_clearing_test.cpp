/*
 * Checks clearing on a two-sheet workbook: what is emptied, how many rows remain, which sheet ends
 * up active, and that refused calls leave everything alone. Each test builds its own workbook
 * through twoSheets, so no state passes between them.
 */
#include "sheet_clearing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two sheets: "NOTES" and a table sheet "GUY GEOMETRY" of three heading rows and forty rows.
Workbook twoSheets() {
  Workbook book;
  book.SetNumSheets(2);
  book.SetSheetName(1, "NOTES");
  book.SetTextSRC(1, 2, 2, "kept");
  book.SetSheetName(2, "GUY GEOMETRY");
  book.SetSheet(2);
  book.SetFixedRows(3);
  for (std::int32_t r = 1; r <= 40; ++r) book.SetTextRC(r, 5, "row " + std::to_string(r));
  book.SetSelection(1, 1, 40, 5);
  book.SetPattern(FillPattern::Solid, 0xFF, 0xFF);
  // Sheet 1 is left active, so a test can tell from the active sheet whether a call reached sheet
  // 2.
  book.SetSheet(1);
  return book;
}

std::int32_t findByName(const Workbook& book, std::string_view title) {
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s)
    if (book.SheetName(s) == title) return s;
  return 0;
}

TEST(ClearSheet, SheetNumbersOutsideTheWorkbookChangeNothing) {
  for (auto clear : {GeneralWB::ClearSheet, GeneralWB::ClearSheetBV}) {
    // With two sheets, 0 and 3 are the nearest numbers on either side of the valid range.
    for (std::int32_t sheet : {0, -1, 3}) {
      Workbook book = twoSheets();
      clear(book, sheet);
      EXPECT_EQ(book.Sheet(), 1) << sheet;
      EXPECT_EQ(book.TextSRC(2, 40, 5), "row 40") << sheet;
      EXPECT_EQ(book.TextSRC(1, 2, 2), "kept") << sheet;
    }
  }
}

TEST(ClearSheet, ClearsContentsAndFormatsToOneRow) {
  for (auto clear : {GeneralWB::ClearSheet, GeneralWB::ClearSheetBV}) {
    Workbook book = twoSheets();
    clear(book, 2);
    EXPECT_EQ(book.Sheet(), 2);
    EXPECT_EQ(book.MaxRow(), 1);
    EXPECT_EQ(book.TextRC(1, 5), "");
    EXPECT_EQ(book.FormatRC(1, 1), CellFormat{});
    EXPECT_EQ(book.TextSRC(1, 2, 2), "kept");
  }
}

TEST(ClearTableRows, KeepsHeadingsAndOneBlankDataRow) {
  Workbook book = twoSheets();
  // The finder may be empty here because a sheet number other than 0 is never looked up.
  GeneralWB::ClearTableRows(book, "GUY GEOMETRY", 2, {});
  EXPECT_EQ(book.Sheet(), 2);
  // Three heading rows and one blank data row.
  EXPECT_EQ(book.MaxRow(), 4);
  for (std::int32_t r = 1; r <= 3; ++r) EXPECT_EQ(book.TextRC(r, 5), "row " + std::to_string(r));
  EXPECT_EQ(book.TextRC(4, 5), "");
  EXPECT_EQ(book.FormatRC(4, 1), CellFormat{});
  EXPECT_EQ(book.FormatRC(3, 1).Fill.Pattern, FillPattern::Solid);
}

TEST(ClearTableRows, FindsTheSheetByTitleWhenGivenNone) {
  Workbook book = twoSheets();
  GeneralWB::ClearTableRows(book, "GUY GEOMETRY", 0, findByName);
  EXPECT_EQ(book.Sheet(), 2);
  EXPECT_EQ(book.MaxRow(), 4);

  Workbook other = twoSheets();
  GeneralWB::ClearTableRows(other, "WIND LOADING", 0, findByName);
  // Sheet 5 is refused even though the title exists: only 0 starts the search by title.
  GeneralWB::ClearTableRows(other, "GUY GEOMETRY", 5, findByName);
  EXPECT_EQ(other.Sheet(), 1);
  EXPECT_EQ(other.TextSRC(2, 40, 5), "row 40");
}

TEST(ClearTableRows, SheetShorterThanItsHeadingsKeepsThemAndGrowsToOneDataRow) {
  Workbook book = twoSheets();
  book.SetSheet(2);
  // Clearing would start at row 4, past the last row 2, so no range is cleared and only the row
  // count changes, from 2 to 4.
  book.SetMaxRow(2);
  GeneralWB::ClearTableRows(book, "GUY GEOMETRY", 2, {});
  EXPECT_EQ(book.MaxRow(), 4);
  EXPECT_EQ(book.TextRC(1, 5), "row 1");
  EXPECT_EQ(book.TextRC(2, 5), "row 2");
}

}  // namespace
