/*
 * Pins the answers of the helpers that count and fetch rows in a plain list, a list per load case
 * and a list per load case and level. Load cases and levels count from 1, rows from 0.
 */
#include "ladrix/row_lists.h"

#include <gtest/gtest.h>

using Rows = std::vector<int>;

TEST(RowLists, RowsOfOneList) {
  const Rows rows{7, 8};
  int out = 0;
  EXPECT_EQ(ladrix::rowCount(rows), 2);
  EXPECT_EQ(ladrix::rowAt(rows, 1, out), 0);
  EXPECT_EQ(out, 8);
  for (int i : {-1, 2}) {
    // Set again on each pass, so that a refused index which still wrote to the record would show.
    out = 5;
    EXPECT_EQ(ladrix::rowAt(rows, i, out), -1) << i;
    EXPECT_EQ(out, 5) << i;
  }
}

// Case 1 holds two rows, case 2 none, case 3 was never read.
TEST(RowLists, RowsPerLoadCase) {
  const std::vector<Rows> lists{{7, 8}, {}};
  struct Case {
    int lc, check, size, at1;
  };
  // An unread or impossible load case counts 0 rows and refuses the fetch with -1. A negative
  // check comes back unchanged, even for case 1 with its two rows.
  const Case cases[] = {{1, 0, 2, 0}, {2, 0, 0, -1}, {3, 0, 0, -1}, {0, 0, 0, -1}, {1, -2, -2, -2}, {1, -1, -1, -1}};
  for (const Case& c : cases) {
    int out = 0;
    EXPECT_EQ(ladrix::caseRowCount(lists, c.lc, c.check), c.size) << c.lc << " " << c.check;
    EXPECT_EQ(ladrix::caseRowAt(lists, c.lc, 1, out, c.check), c.at1) << c.lc << " " << c.check;
    if (c.at1 == 0) {
      EXPECT_EQ(out, 8);
    }
  }
}

// Case 1 holds two levels, the second with one row; case 2 was never read.
TEST(RowLists, RowsPerLoadCaseAndLevel) {
  const std::vector<std::vector<Rows>> lists{{{}, {9}}};
  struct Case {
    int lc, t, check, levels, size, at0;
  };
  // Level 3 of a case with two levels has no rows but is no error.
  const Case cases[] = {{1, 2, 0, 2, 1, 0},  {1, 1, 0, 2, 0, -1}, {1, 3, 0, 2, 0, -1},
                        {2, 1, 0, 0, 0, -1}, {1, 2, -2, -2, -2, -2}};
  for (const Case& c : cases) {
    int out = 0;
    EXPECT_EQ(ladrix::levelCount(lists, c.lc, c.check), c.levels) << c.lc << " " << c.t;
    EXPECT_EQ(ladrix::levelRowCount(lists, c.lc, c.t, c.check), c.size) << c.lc << " " << c.t;
    EXPECT_EQ(ladrix::levelRowAt(lists, c.lc, c.t, 0, out, c.check), c.at0) << c.lc << " " << c.t;
    if (c.at0 == 0) {
      EXPECT_EQ(out, 9);
    }
  }
}
