/*
 * Checks which report rows a resist-ratio record becomes, by its kind k and its flag, and that a
 * kind outside 1 to 4 throws. Each case builds a record through ratioRecord, whose fields tell
 * themselves apart by value, and compares the kind and cells of every row.
 */
#include "resist_ratio_rows.h"

#include "table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mast_report::ReportRow;
using mast_report::ResistRatioRecord;
using mast_report::ResistRatioRows;

// valN of the fixture record holds N + 0.25, so a cell tells which field it shows.
CellValue R(int n) { return n + 0.25; }

ResistRatioRecord ratioRecord(std::int32_t flag, double val5, double val8) {
  ResistRatioRecord rec;
  rec.flag = flag;
  for (std::size_t i = 0; i < rec.val.size(); ++i) rec.val[i] = static_cast<double>(i + 1) + 0.25;
  // Counted from zero, val[4] is val5 and val[7] is val8, the two fields a case may set to 9999.
  rec.val[4] = val5;
  rec.val[7] = val8;
  return rec;
}

TEST(ResistRatioRows, RowsByKindAndFlag) {
  const CellValue _ = std::string(), five = R(5), eight = R(8), zero = 0.0;
  struct Case {
    const char* name;
    std::int32_t k, flag;
    double val5, val8;
    std::vector<ReportRow> rows;
  };
  // Kinds 1 and 2 give two rows, the second of kind 3 and empty when the flag is -1; kinds 3 and 4
  // give one row of kind 4 whatever the flag. A value of 9999 shows as zero, while 9998.9 is shown
  // as it is.
  const std::vector<Case> cases{
      {"legs", 1, 0, 5.25, 8.25,
       {{1, {R(2), _, _, _, _, _, _}}, {2, {_, R(3), R(4), five, R(6), R(7), eight}}}},
      {"diagonals without a second row", 2, -1, 5.25, 8.25,
       {{1, {R(2), _, _, _, _, _, _}}, {3, {_, _, _, _, _, _, _}}}},
      {"horizontals, val5 not worked out", 3, -1, 9999.0, 8.25, {{4, {R(2), R(3), R(4), zero, R(6), R(7), eight}}}},
      {"internal bracing, val8 not worked out", 4, 0, 9998.9, 9999.0,
       {{4, {R(2), R(3), R(4), 9998.9, R(6), R(7), zero}}}},
      {"legs, both not worked out", 1, 1, 9999.0, 9999.0,
       {{1, {R(2), _, _, _, _, _, _}}, {2, {_, R(3), R(4), zero, R(6), R(7), zero}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ReportRow> rows = ResistRatioRows(c.k, ratioRecord(c.flag, c.val5, c.val8));
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].kind, c.rows[r].kind) << "row " << r + 1;
      EXPECT_EQ(rows[r].cells, c.rows[r].cells) << "row " << r + 1;
    }
  }
}

TEST(ResistRatioRows, KindOutsideOneToFourIsAnError) {
  // The nearest values on either side of the valid range.
  for (const std::int32_t k : {0, 5}) {
    SCOPED_TRACE(k);
    EXPECT_THROW(ResistRatioRows(k, ratioRecord(0, 1.0, 1.0)), loader::TableReadError);
  }
}

}  // namespace
