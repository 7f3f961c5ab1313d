// The order of the guy and line sheets' rows: a file read in any order fills its sheet as the sheet's
// sort orders it, and a sheet's sort gives what the workbook's own sort gives, whether its rows were
// in order or not.

#include "file_test.h"
#include "guy_db_sheet.h"
#include "tx_line_file.h"

#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Type, diameter and breaking strength of each row: the sort's keys.
std::vector<std::string> guyKeys(const Workbook& grid) {
  std::vector<std::string> keys;
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r)
    keys.push_back(grid.TextRC(r, 1) + "/" + grid.TextRC(r, 2) + "/" + grid.TextRC(r, 3));
  return keys;
}

struct SheetOrder : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
};

TEST_F(SheetOrder, AFileInAnyOrderFillsTheSheetSorted) {
  // Types compare without case ("\xE9" and "\xC9" are one letter, after Z); equal keys keep the
  // file's order; a blank type goes last.
  const std::vector<refdb::GuyEntry> guys = {{"ehs", 0.5f, 10}, {"EHS", 0.25f, 10}, {"", 0.5f, 1},
                                             {"BB", 0.5f, 2},   {"bb", 0.5f, 2},    {"EHS", 0.25f, 5},
                                             {"\xE9HS", 0.5f, 1}, {"\xC9HS", 0.5f, 1}};
  dir.write("guyinfoI.db", refdb::encodeGuyDatabase(guys));
  Workbook grid;
  grid.SetMaxCol(8);
  std::int32_t state = 0;
  ReadGuyDBFile(grid, platform::FromPath(dir.path() / "guyinfoI.db"), state, prompter);
  const std::vector<std::string> sorted = {"BB/0.5/2",     "bb/0.5/2",     "EHS/0.25/5", "EHS/0.25/10",
                                           "ehs/0.5/10",   "\xE9HS/0.5/1", "\xC9HS/0.5/1", "/0.5/1"};
  EXPECT_EQ(guyKeys(grid), sorted);
  EXPECT_EQ(grid.NumberRC(3, 3), 5);  // the rows' other cells came with them

  const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 2, 2, 1, 0, "LD5/2"}, {"ew", 63, 1.5f, 1, 1, 1, "EW63"},
                                                 {"LD", 5, 1, 1, 1, 0, "LD5/1"}};
  dir.write("txline.db", refdb::encodeTxLineDatabase(lines));
  Workbook lineGrid;
  lineGrid.SetMaxCol(kLineColumns);
  ReadTxLineFile(lineGrid, platform::FromPath(dir.path() / "txline.db"), state, prompter);
  ASSERT_EQ(lineGrid.MaxRow(), 3);
  const auto name = [&](std::int32_t r) { return lineGrid.TextRC(r, 1).substr(0, lineGrid.TextRC(r, 1).find(' ')); };
  EXPECT_EQ(name(1) + " " + name(2) + " " + name(3), "EW63 LD5/1 LD5/2");  // names are kept blank-padded
  EXPECT_EQ(lineGrid.NumberRC(1, 7), 1);  // the shape came with its line
  EXPECT_TRUE(prompter.prompts().empty());
}

// Each sheet sorted by SortGuyRows and a copy by the workbook's sort: every cell alike.
TEST_F(SheetOrder, TheSortGivesTheWorkbooksOrderInOrderOrNot) {
  using Rows = std::vector<std::array<const char*, 3>>;
  const struct {
    const char* what;
    Rows rows;
  } cases[] = {
      {"in order already, letter case apart", {{"BB", "0.5", "1"}, {"bb", "0.5", "1"}, {"EHS", "0.25", "2"}}},
      {"a number typed as the type sorts before the texts", {{"BB", "0.5", "1"}, {"12", "0.5", "1"}}},
      {"an empty key stands after every other", {{"BB", "", "1"}, {"BB", "0.5", "1"}, {"", "0.5", "1"}}},
      {"numbers by value, not by text", {{"BB", "10", "1"}, {"BB", "9", "1"}, {"BB", "9", "0.5"}}},
      {"texts in a number column after the numbers", {{"BB", "x", "1"}, {"BB", "2", "1"}}},
  };
  for (const auto& c : cases) {
    Workbook grid;
    grid.SetMaxCol(8);
    grid.SetMaxRow(static_cast<std::int32_t>(c.rows.size()));
    for (std::int32_t r = 1; r <= grid.MaxRow(); ++r) {
      for (std::int32_t k = 0; k < 3; ++k) grid.SetEntryRC(r, k + 1, c.rows[static_cast<std::size_t>(r - 1)][k]);
      grid.SetNumberRC(r, 4, r);  // which row it was
    }
    Workbook expected = grid.Copy();
    const std::array<std::int32_t, 3> keys{1, 2, 3};
    expected.Sort(1, 1, expected.MaxRow(), 8, keys);
    SortGuyRows(grid);
    for (std::int32_t r = 1; r <= grid.MaxRow(); ++r)
      for (std::int32_t col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.ValueRC(r, col), expected.ValueRC(r, col)) << c.what << ": row " << r << ", column " << col;
  }
}

}  // namespace
