#include "table_rows.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// "GUY GEOMETRY" on sheet 2 with two heading rows and data rows 3 to 9:
//   3 blank, 4 "10 A", 5 comment "11 C", 6 blank, 7 guy "12 G" (cyan), 8 sum "13 S" (yellow),
//   9 blank (the table's last row).
struct GuyTable : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook& book = win.bvGenTbls;
  void SetUp() override {
    book.SetNumSheets(2);
    book.SetSheetName(2, "GUY GEOMETRY");
    book.SetSheet(2);
    book.SetFixedRows(2);
    book.SetMaxCol(3);
    book.SetMaxRow(9);
    book.SetTextRC(1, 1, "heading");
    row(4, "10", "A");
    row(5, "11", "C");
    row(7, "12", "G");
    row(8, "13", "S");
    book.SetSelection(5, 1, 5, 3);
    book.SetFont({.Color = WorkbookColor::Comment});
    book.SetSelection(7, 1, 7, 1);
    book.SetPattern(FillPattern::Solid, win.GuyRowColor, win.GuyRowColor);
    book.SetSelection(8, 1, 8, 1);
    book.SetPattern(FillPattern::Solid, win.SumRowColor, win.SumRowColor);
    book.SetTextRC(6, 3, "  ");  // blanks only: still a blank row
    book.SetSheet(1);
  }
  void row(std::int32_t r, const char* a, const char* b) {
    book.SetTextRC(r, 1, a);
    book.SetTextRC(r, 2, b);
  }
};

TEST_F(GuyTable, KeepsRowsAfterABlankFirstRowAndMarksGuyAndSumRows) {
  Rows data;
  std::vector<std::int32_t> guys{0}, sums{0};
  collectDataFromF1(win, "GUY GEOMETRY", data, book, 2, guys, sums);
  EXPECT_EQ(data, (Rows{{"", "", ""}, {"", "10", "A"}, {"", "12", "G"}, {"", "13", "S"}}));
  EXPECT_EQ(guys, (std::vector<std::int32_t>{0, 5}));
  EXPECT_EQ(sums, (std::vector<std::int32_t>{0, 6}));
  EXPECT_EQ(book.Sheet(), 2);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(GuyTable, FlagsKeepCommentAndBlankRows) {
  Rows data;
  std::vector<std::int32_t> guys{0}, sums{0};
  collectDataFromF1(win, "GUY GEOMETRY", data, book, 1, guys, sums, false, true);
  EXPECT_EQ(data, (Rows{{"", ""}, {"", "10"}, {"", "11"}, {"", "12"}, {"", "13"}}));
  collectDataFromF1(win, "GUY GEOMETRY", data, book, 1, guys, sums, true, false);
  EXPECT_EQ(data, (Rows{{"", ""}, {"", ""}, {"", "10"}, {"", ""}, {"", "12"}, {"", "13"}, {"", ""}}));
  EXPECT_EQ(guys, (std::vector<std::int32_t>{0, 5, 5}));
}

TEST_F(GuyTable, EmptyOrMissingTable) {
  Rows data{{"untouched"}};
  std::vector<std::int32_t> guys{0}, sums{0};
  collectDataFromF1(win, "MATERIAL TYPES", data, book, 2, guys, sums);
  EXPECT_EQ(data, (Rows{{"untouched"}}));
  book.SetSheet(2);
  book.ClearRange(3, 1, 9, 3, ClearWhat::All);
  collectDataFromF1(win, "GUY GEOMETRY", data, book, 2, guys, sums, true, false);
  EXPECT_EQ(data, (Rows{{"", "", ""}}));
  EXPECT_EQ(guys, (std::vector<std::int32_t>{0}));
}

TEST_F(GuyTable, FailureShowsTheStandardMessageAndKeepsTheArrays) {
  Rows data{{"untouched"}};
  std::vector<std::int32_t> guys{0}, sums{0};
  collectDataFromF1(win, "GUY GEOMETRY", data, book, 20000, guys, sums);
  EXPECT_EQ(data, (Rows{{"untouched"}}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("in procedure collectDataFromF1 of Form frmPelmora"),
            std::string::npos);
}

TEST_F(GuyTable, EmptinessTests) {
  book.SetSheet(2);
  EXPECT_TRUE(EmptyLineBV(book, 2, 3));
  EXPECT_TRUE(EmptyLineBV(book, 2, 6));
  EXPECT_FALSE(EmptyLineBV(book, 2, 4));
  EXPECT_FALSE(EmptyLineBV(book, 2, 1));
  EXPECT_TRUE(EmptyLineBV(book, 5, 4));  // a failure keeps the answer found so far
  EXPECT_FALSE(EmptyTbl1(book, 2));
  book.SetSheet(1);
  EXPECT_FALSE(EmptyTbl(book, 2));
  EXPECT_EQ(book.Sheet(), 2);
  book.ClearRange(3, 1, 9, 3, ClearWhat::Values);
  EXPECT_TRUE(EmptyTbl(book, 2));  // the heading rows do not count
  EXPECT_FALSE(EmptyLineBV(book, 2, 1));
}

}  // namespace
