// Column names cut from the fixed-width heading lines: name rows and the unit row joined, the
// note mark dropped, free-text lines passed over, and the first columns of a second part.
#include "column_headings.h"

#include <gtest/gtest.h>

namespace {

TblInfo GuyLike() {
  TblInfo info;
  info.Title = "GUY GEOMETRY";
  info.TblType = -1;
  info.ColWidths = {9, 7, 7, 9};
  info.HeadLines = {"GUY GEOMETRY",
                    "Guys from their mast attachment to their anchor",
                    "Guys from mast to anchor, one row each",  // free text over the columns
                    "                    GUY   ANCHOR",
                    "     ELEV   AZIM   TYPE   HEIGHT",
                    "       ft    deg      *       ft"};
  info.NumHeadLines = static_cast<int16_t>(info.HeadLines.size());
  return info;
}

TEST(ColumnHeading, NamesFromTheLinesLaidOutInColumns) {
  const TblInfo info = GuyLike();
  struct Case {
    std::int32_t col;
    const char* want;
  };
  const Case cases[] = {{1, "ELEV ft"}, {2, "AZIM deg"}, {3, "GUY TYPE"}, {4, "ANCHOR HEIGHT ft"}, {5, "Col5"}, {0, "Col0"}};
  for (const Case& c : cases) EXPECT_EQ(General::ColumnHeading(info, c.col), c.want) << c.col;
}

TEST(ColumnHeading, SecondPartHeadingsStartAfterItsHiddenColumns) {
  TblInfo info = GuyLike();
  info.TblType = 2;
  info.FirstHiddenCol = 1;
  info.LastHiddenCol = 2;
  info.ColWidths = {5, 5, 9, 7};
  EXPECT_EQ(General::ColumnHeading(info, 1), "Col1");
  EXPECT_EQ(General::ColumnHeading(info, 3), "ELEV ft");
  EXPECT_EQ(General::ColumnHeading(info, 4), "AZIM deg");
}

}  // namespace
