/*
 * Checks that copied views share cells and sheet counts with their source workbooks while each
 * selects its own sheet, and that the destination takes the source's length.
 */
#include "book_views.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyBookViewArray, TwinsShareEachWorkbook) {
  std::vector<Workbook> source(3);
  for (size_t i = 0; i < source.size(); ++i) source[i].SetSheetName(1, "LOAD_C" + std::to_string(i + 1));
  // Starts longer than the source, so the copy has to shrink it from five to three.
  std::vector<Workbook> twins(5);
  General::CopyBookViewArray(source, twins);
  ASSERT_EQ(twins.size(), 3u);
  for (size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ(twins[i].Handle(), source[i].Handle());
    twins[i].SetNumberRC(2, 2, static_cast<double>(i));
    EXPECT_EQ(source[i].NumberRC(2, 2), static_cast<double>(i));
  }
  source[1].SetNumSheets(2);
  EXPECT_EQ(twins[1].NumSheets(), 2);
  // Each twin keeps its own active sheet.
  twins[1].SetSheet(2);
  EXPECT_EQ(source[1].Sheet(), 1);
}

TEST(CopyBookViewArray, EmptySourceEmptiesTheDestination) {
  std::vector<Workbook> twins(2);
  General::CopyBookViewArray({}, twins);
  EXPECT_TRUE(twins.empty());
}

}  // namespace
