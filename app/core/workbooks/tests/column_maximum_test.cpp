#include "column_maximum.h"

#include "catalogue_lists.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

struct NoLists : CatalogueLists {
  std::int16_t EditionMode() const override { return 0; }
  const std::vector<TblInfo>& List(std::string_view) const override { return none; }
  std::int32_t NumInspTbls(std::string_view) const override { return 0; }
  std::vector<TblInfo> none;
};

TEST(GetMaxValueAtColBV, LargestOfTheRowsThatCount) {
  ScriptedPrompter prompter;
  NoLists lists;
  frmPelmora win(prompter, lists);
  Workbook& book = win.bvGenTbls;
  book.SetNumSheets(2);
  book.SetSheetName(2, "LADDER GEOMETRY");
  book.SetSheet(2);
  book.SetFixedRows(1);
  book.SetMaxCol(3);
  book.SetMaxRow(5);
  const double elevations[] = {40, 90, -5, 0};  // row 3 is ignored, row 5 empty
  for (int k = 0; k < 3; ++k) book.SetNumberRC(2 + k, 2, elevations[k]);
  book.SetSelection(3, 1, 3, 1);
  book.SetFont({.Color = WorkbookColor::Comment});
  book.SetSheet(1);
  EXPECT_EQ(CommonFunctions::GetMaxValueAtColBV(win, book, "LADDER GEOMETRY", 2), 40);
  EXPECT_EQ(book.Sheet(), 2);
  EXPECT_EQ(CommonFunctions::GetMaxValueAtColBV(win, book, "SHROUDS", 2), -1);
  book.SetMaxRow(1);
  EXPECT_EQ(CommonFunctions::GetMaxValueAtColBV(win, book, "LADDER GEOMETRY", 2), -1);
  // Rows below 0 count too: the largest of them is the answer.
  book.SetMaxRow(3);  // the rows cut away came back empty
  book.SetNumberRC(2, 2, -7);
  book.SetNumberRC(3, 2, -5);
  EXPECT_EQ(CommonFunctions::GetMaxValueAtColBV(win, book, "LADDER GEOMETRY", 2), -5);
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
