#include "check_table.h"

#include "check_fixture.h"

#include <set>
#include <stdexcept>
#include <tuple>

namespace {

// "LATTICE PANEL GEOMETRY" with five data columns and the status cell in column 7: row 2 passes,
// row 3 fails in three cells (type and two ranges), row 4 is empty, row 5 is ignored, row 6 fails
// in one cell.
struct Table : CheckFixture {
  std::int32_t sheet = 0;
  Workbook& book = win.bvGenTbls;
  void SetUp() override {
    TblInfo info = record("LATTICE PANEL GEOMETRY", 5, {kTextCol, kRealCol, kRealCol, kRealCol, kRealCol});
    info.LowLimits[1] = 0.0;
    info.UpLimits[1] = 10.0;
    info.LowLimits[2] = 0.0;
    info.UpLimits[2] = 10.0;
    win.TblInfoList = {record("GUY GEOMETRY", 2), info};
    sheet = table("LATTICE PANEL GEOMETRY", {{"X", "1", "0", "10", "20"},
                                             {"Q", "11", "99", "10", "20"},
                                             {""},
                                             {"B", "99", "0", "5", "1"},
                                             {"B", "2", "0", "5", "6"}},
                  7);
    book.SetNumberRC(2, 7, 0);
    comment(book, sheet, 5);
  }
  double status() const { return book.NumberSRC(sheet, 2, 7); }
  std::int32_t color(std::int32_t row, std::int32_t col) {
    book.SetSheet(sheet);
    book.SetSelection(row, col, row, col);
    return book.GetFont().Color;
  }
  std::string note(std::int32_t row, std::int32_t col) {
    book.SetSheet(sheet);
    const auto* v = book.ValidationRC(row, col);
    return v ? v->Rule + "|" + v->Text : "none";
  }
  void run() {
    CheckRun checks(win, services);
    CheckTbl(checks, 0, "LATTICE PANEL GEOMETRY");
  }
};

TEST_F(Table, CountsFailedCellsAndMarksEveryCell) {
  book.SetSheet(1);
  run();
  EXPECT_EQ(book.Sheet(), sheet);
  EXPECT_EQ(status(), 4);
  EXPECT_EQ(color(2, 1), WorkbookColor::WindowText);
  EXPECT_EQ(note(2, 1), "1| ");
  EXPECT_EQ(color(3, 1), kFailedCellColor);
  EXPECT_EQ(note(3, 1), "1|ERROR: Wrong Panel Type  ");
  EXPECT_EQ(color(3, 2), kFailedCellColor);
  EXPECT_EQ(note(3, 2), "1|ERROR: Check The Range.The Value Should Be Between 0 and 10  ");
  EXPECT_EQ(color(3, 3), kFailedCellColor);
  EXPECT_EQ(color(3, 4), WorkbookColor::WindowText);
  EXPECT_EQ(color(6, 1), kFailedCellColor);
  EXPECT_EQ(note(4, 1), "none");  // empty row
  EXPECT_EQ(note(5, 1), "none");  // ignored row
  EXPECT_EQ(color(5, 2), WorkbookColor::WindowText);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Table, SameResultTwice) {
  run();
  const double first = status();
  run();
  EXPECT_EQ(status(), first);
  EXPECT_EQ(color(3, 1), kFailedCellColor);
  EXPECT_EQ(color(2, 1), WorkbookColor::WindowText);
}

TEST_F(Table, CommentColouredCellIsCheckedButNotCounted) {
  comment(book, sheet, 3, 2);
  run();
  EXPECT_EQ(status(), 3);
  EXPECT_EQ(color(3, 2), WorkbookColor::Comment);
  EXPECT_EQ(note(3, 2), "1|ERROR: Check The Range.The Value Should Be Between 0 and 10  ");
}

TEST_F(Table, NoCheckedRowLeavesMinusOne) {
  for (std::int32_t r : {2, 3, 6}) comment(book, sheet, r);
  run();
  EXPECT_EQ(status(), -1);
  EXPECT_EQ(note(2, 1), "none");
}

TEST_F(Table, AllPassingGivesZero) {
  book.SetMaxRow(2);
  run();
  EXPECT_EQ(status(), 0);
}

TEST_F(Table, ProtectedSheetIsLeftAlone) {
  book.SetSheet(sheet);
  book.SetEnableProtection(true);
  book.SetNumberRC(2, 7, 5);
  run();
  EXPECT_EQ(status(), 5);
  EXPECT_EQ(note(3, 1), "none");
}

TEST_F(Table, LoadCaseTablesAndFailures) {
  Workbook& lc = win.bvLCTbls.emplace_back();
  const auto lcSheet = table(lc, "LOAD_C1*LATTICE PANEL GEOMETRY", {{"Q", "1", "0", "1", "2"}}, 7);
  CheckRun checks(win, services);
  CheckTbl(checks, 1, "LATTICE PANEL GEOMETRY");
  EXPECT_EQ(lc.NumberSRC(lcSheet, 2, 7), 1);
  CheckTbl(checks, 0, "NO SUCH TABLE");
  CheckTbl(checks, 0, "GUY GEOMETRY");  // in the list, not in the workbook
  table("MAST GEOMETRY", {{"X"}});       // in the workbook, not in the list
  CheckTbl(checks, 0, "MAST GEOMETRY");
  EXPECT_EQ(prompter.prompts().size(), 3u);
}

// Rows alike are marked together: a block must not reach over an empty or a comment row, nor join
// rows whose cells differ. Every cell of a checked row carries what its own check says of it.
TEST_F(Table, EveryCellOfALongTableTakesItsOwnCheckVerdict) {
  const Rows rows = {{"X", "1", "0", "10", "20"}, {"X", "1", "0", "10", "20"}, {"X", "1", "0", "10", "20"},
                     {"X", "11", "0", "10", "20"}, {"X", "1", "0", "10", "20"}, {""},
                     {"X", "1", "0", "10", "20"}, {"X", "1", "0", "10", "20"}, {"Q", "1", "0", "10", "20"},
                     {"Q", "1", "0", "10", "20"}, {"X", "1", "0", "30", "20"}};
  const auto longTable = table("LATTICE PANEL GEOMETRY", rows, 7);
  comment(book, longTable, 9);
  comment(book, longTable, 4, 3);
  CheckRun checks(win, services);
  CheckTblRows(checks, book, longTable, "LATTICE PANEL GEOMETRY", {});
  const TblInfo& info = win.TblInfoList[1];
  const std::set<std::int32_t> skipped = {7, 9};
  int failures = 0, passes = 0;
  for (std::int32_t r = 2; r <= 12; ++r) {
    for (std::int16_t c = 1; c <= 5; ++c) {
      book.SetSheet(longTable);
      const auto* v = book.ValidationRC(r, c);
      const std::int32_t colour = book.FormatRC(r, c).Font.Color;
      if (skipped.count(r)) {
        EXPECT_EQ(v, nullptr) << r << "," << c;
        continue;
      }
      const CellValue value = c == 1 ? CellValue{book.TextSRC(longTable, r, c)} : CellValue{book.NumberSRC(longTable, r, c)};
      std::string msg;
      const bool ok = CheckCellValue(checks, value, "LATTICE PANEL GEOMETRY", info, book,
                                     static_cast<std::int16_t>(longTable), r, c, msg);
      (ok ? passes : failures) += 1;
      ASSERT_NE(v, nullptr) << r << "," << c;
      EXPECT_EQ(v->Text, msg) << r << "," << c;
      const bool commentLook = r == 4 && c == 3;
      EXPECT_EQ(colour, commentLook ? WorkbookColor::Comment : ok ? WorkbookColor::WindowText : kFailedCellColor)
          << r << "," << c;
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(passes, 0);
}

// The current cell is left where marking row by row leaves it: on the last cell marked, or on the
// first cell of a comment row after it; empty rows after it do not move it.
TEST_F(Table, TheCurrentCellEndsWhereTheLastRowLeftIt) {
  struct Case {
    const char* name;
    Rows rows;
    std::int32_t commentRow;  // 0: none
    std::int32_t row, col;
  };
  const Case cases[] = {
      {"last row marked", {{"X", "1", "0", "10", "20"}, {"Q", "1", "0", "10", "20"}}, 0, 3, 5},
      {"empty rows at the end", {{"X", "1", "0", "10", "20"}, {""}, {""}}, 0, 2, 5},
      {"a comment row at the end", {{"X", "1", "0", "10", "20"}, {"X", "1", "0", "10", "20"}, {""}, {"X"}, {""}}, 5, 5, 1},
  };
  for (const Case& k : cases) {
    const auto sheet = table("LATTICE PANEL GEOMETRY", k.rows, 7);
    if (k.commentRow) comment(book, sheet, k.commentRow);
    book.SetSelection(1, 1, 1, 1);
    CheckRun checks(win, services);
    CheckTblRows(checks, book, sheet, "LATTICE PANEL GEOMETRY", {});
    EXPECT_EQ(book.Sheet(), sheet) << k.name;
    EXPECT_EQ(book.SelectionCount(), 1) << k.name;
    const CellRange at = book.GetSelection(1);
    EXPECT_EQ(std::make_tuple(at.Row1, at.Col1, at.Row2, at.Col2), std::make_tuple(k.row, k.col, k.row, k.col))
        << k.name;
  }
}

// A failure that ends the check leaves the rows checked before it marked, and the cells of its
// row before the failing one; the rows after it stay unmarked.
TEST_F(Table, TheRowsBeforeAFailureThatEndsTheCheckKeepTheirMarks) {
  const auto sheet = table("LATTICE PANEL GEOMETRY", {{"X", "1", "0", "10", "20"}, {"X", "1", "0", "10", "20"},
                                                       {"X", "1", "99", "10", "20"}, {"X", "1", "0", "10", "20"}}, 7);
  CheckRun checks(win, services);
  EXPECT_THROW(CheckTblRows(checks, book, sheet, "LATTICE PANEL GEOMETRY",
                            [](std::int32_t, std::int16_t, const std::string&) { throw std::runtime_error("log full"); }),
               std::runtime_error);
  book.SetSheet(sheet);
  for (std::int32_t r = 2; r <= 3; ++r)
    for (std::int32_t c = 1; c <= 5; ++c) {
      ASSERT_NE(book.ValidationRC(r, c), nullptr) << r << "," << c;
      EXPECT_EQ(book.ValidationRC(r, c)->Text, " ") << r << "," << c;
      EXPECT_EQ(book.FormatRC(r, c).Font.Color, WorkbookColor::WindowText) << r << "," << c;
    }
  ASSERT_NE(book.ValidationRC(4, 2), nullptr);
  EXPECT_EQ(book.ValidationRC(4, 2)->Text, " ");
  EXPECT_EQ(book.ValidationRC(4, 3), nullptr) << "the check ended at this cell";
  EXPECT_EQ(book.ValidationRC(5, 1), nullptr);
}

}  // namespace
