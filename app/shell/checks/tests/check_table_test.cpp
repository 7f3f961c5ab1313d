#include "check_table.h"

#include "check_fixture.h"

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

}  // namespace
