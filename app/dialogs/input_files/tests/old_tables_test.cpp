/*
 * Runs the two reworks on sheets filled row by row and compares the resulting rows as joined text.
 */
#include "old_tables.h"

#include "add_record.h"
#include "small_catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(OldTables, LinearAppurtenanceColumnsMoveToTheCurrentLayout) {
  struct Case {
    const char* standard;
    double col5, col6;
    const char* want;
  };
  // Sheet of 8 data columns and the comment column: columns 7 and 8 become |5| and |6| (0 for a
  // negative column 5); H and G also drop the sign of column 6.
  const Case cases[] = {{"U", 5, -6, "1|2|3|4|5|-6|5|6|"},
                        {"U", -5, 6, "1|2|3|4|-5|6|0|0|"},
                        {"G", 5, -6, "1|2|3|4|5|6|5|6|"}};
  for (const auto& c : cases) {
    SmallProject p("linear", c.standard, 2);
    // With nine columns the shifting loop would start at 5, below its limit of 7, so nothing moves
    // here and the 7 and 8 given as values are simply replaced.
    std::vector<CellValue> values{1.0, 2.0, 3.0, 4.0, c.col5, c.col6, 7.0, 8.0};
    ASSERT_EQ(AddRecordToTbl(p.win, p.win.bvGenTbls, 0, values, "", p.win.TblInfoList[4], false, false, 0, 0), 0);
    ConvOldLinearAppTbl(p.win, "TRANSMISSION LINES", c.standard);
    EXPECT_EQ(p.general("TRANSMISSION LINES").front(), c.want) << c.standard << c.col5;
  }
}

TEST(OldTables, MaterialPropertiesFromMaterialTypes) {
  SmallProject p("materials");
  const auto R = kRealCol, T = kTextCol;
  p.win.TblInfoList.push_back(smallRecord("MATERIAL TYPES", {T, T, R, R, R, R, R, R}));
  p.win.TblInfoList.push_back(smallRecord("MATERIAL PROPERTIES", {T, R, R, R, R, R}));
  // Takes the last two records, the ones just pushed, and gives each its sheet in the project-wide
  // workbook.
  for (std::size_t i = p.win.TblInfoList.size() - 2; i < p.win.TblInfoList.size(); ++i)
    General::AddTblSheet(p.prompter, p.win.bvGenTbls, p.win.TblInfoList[i], 0, "U", 0, 0);
  // Code 7 lies in the range 6 to 8 and code 1 outside it, so each branch is taken once. TUBE1
  // gets 490 in its properties and keeps 0.3 in its types row; ANGLE1 hands its 0.3 over and is
  // left with 0.
  p.services.shapeCodes = {{"TUBE1", 7}, {"ANGLE1", 1}};
  for (const char* name : {"TUBE1", "ANGLE1"}) {
    std::vector<CellValue> values{std::string(name), std::string("A36"), 1.0, 2.0, 3.0, 4.0, 5.0, 0.3};
    ASSERT_EQ(AddRecordToTbl(p.win, p.win.bvGenTbls, 0, values, "", p.win.TblInfoList[p.win.TblInfoList.size() - 2],
                             false, false, 0, 0), 0);
  }
  // The row appender's mark, as the reader leaves it before the rework.
  Workbook& book = p.win.bvGenTbls;
  book.SetSheet(FindTblInBook(book, "MATERIAL TYPES"));
  // With the mark one row further on, the rework would count three materials and write a third
  // property row.
  book.SetMaxRow(book.MaxRow() - 1);
  MatPropFromMatTypes(p.win, p.services);
  EXPECT_EQ(p.general("MATERIAL PROPERTIES"),
            (std::vector<std::string>{"A36|29000|490|0|0|1.17E-05|", "A36|29000|0.3|0|0|1.17E-05|"}));
  EXPECT_EQ(p.general("MATERIAL TYPES"),
            (std::vector<std::string>{"TUBE1|A36|1|2|3|4|5|0.3|", "ANGLE1|A36|1|2|3|4|5|0|"}));
}

}  // namespace
