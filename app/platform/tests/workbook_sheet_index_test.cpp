/*
 * Looks sheets up by whole name with SheetsNamed and by title with SheetsTitled, both without
 * regard to case. The title is the part after the *, or the whole name where there is none. Both
 * lookups must follow renames, deletions, a smaller sheet count and a copy of the whole book.
 */
#include "workbook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::int32_t> list(std::span<const std::int32_t> s) { return {s.begin(), s.end()}; }

TEST(WorkbookSheetIndex, NamesAndTitlesFollowEveryChange) {
  Workbook book;
  book.SetNumSheets(4);
  book.SetSheetName(2, "LOAD_C1*WIND LOADING");
  book.SetSheetName(3, "wind loading");
  book.SetSheetName(4, "LOAD_C2*Wind Loading");
  EXPECT_EQ(list(book.SheetsNamed("WIND LOADING")), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(list(book.SheetsTitled("WIND LOADING")), (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(list(book.SheetsNamed("load_c2*wind loading")), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(list(book.SheetsNamed("Sheet1")), (std::vector<std::int32_t>{1}));
  book.DeleteSheets(2, 1);
  // Sheet 2 is gone, so the old sheets 3 and 4 answer as 2 and 3.
  EXPECT_EQ(list(book.SheetsTitled("WIND LOADING")), (std::vector<std::int32_t>{2, 3}));
  book.SetSheetName(2, "EXTRA LOADINGS");
  EXPECT_EQ(list(book.SheetsTitled("WIND LOADING")), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(list(book.SheetsNamed("extra loadings")), (std::vector<std::int32_t>{2}));
  book.SetNumSheets(2);
  // The last match was sheet 3, which the smaller count dropped.
  EXPECT_TRUE(book.SheetsTitled("WIND LOADING").empty());
  Workbook copy;
  copy.CopyAll(book.Handle());
  EXPECT_EQ(list(copy.SheetsNamed("EXTRA LOADINGS")), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(copy.SheetsNamed("Sheet1").size() == 1);

  // Letters beyond ASCII fold as well, in the title as in the whole name.
  copy.SetSheetName(1, "load_c3*\xe9tage \xff");
  // In Windows-1252 0xE9 and 0xC9 are one letter in two cases, and so are 0xFF and 0x9F. The
  // second pair does not lie 0x20 apart, so folding by a fixed distance would miss it.
  EXPECT_EQ(list(copy.SheetsTitled("\xc9TAGE \x9f")), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(list(copy.SheetsNamed("LOAD_C3*\xc9tage \xff")), (std::vector<std::int32_t>{1}));
  copy.SetSheetName(1, "Sheet1");
  EXPECT_TRUE(copy.SheetsTitled("\xc9TAGE \x9f").empty()) << "a renamed sheet leaves its old title";
}

}  // namespace
