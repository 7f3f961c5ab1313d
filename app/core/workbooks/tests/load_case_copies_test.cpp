#include "load_case_copies.h"

#include "load_case_fixture.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

using Accessors = LoadCases;
using Renumber = LoadCases;
using CopyData = LoadCases;

TEST_F(Accessors, ReadTheLoadCaseAndGiveNothingOutsideTheLists) {
  build(2);
  EXPECT_EQ(GetLCTitle(win, 2), "TITLE 2");
  EXPECT_EQ(GetLCOverrideFlag(win, 1), 1);
  EXPECT_EQ(GetLCbv(win, 2), &win.bvLCTbls[1]);
  for (const std::int32_t n : {0, -1, 3, 801}) {
    EXPECT_EQ(GetLCTitle(win, n), "") << n;
    EXPECT_EQ(GetLCOverrideFlag(win, n), 0) << n;
    EXPECT_EQ(GetLCbv(win, n), nullptr) << n;
  }
}

TEST_F(Renumber, ALoadCaseNodeTakesTheNumberWithItsChildren) {
  build(2);
  TreeNode* second = heading->Child()->Next();
  RenumberLoadCaseNode(second, 27);
  EXPECT_EQ(second->Text, "27-\"AA\"");
  EXPECT_EQ(second->Tag, "27");
  for (TreeNode* child = second->Child(); child; child = child->Next()) EXPECT_EQ(child->Tag, "27");
  EXPECT_EQ(heading->Child()->Tag, "1");  // its sibling is left alone
}

TEST_F(Renumber, OtherNodesAreLeftAlone) {
  build(1);
  TreeNode* table = heading->Child()->Child();  // a table node: its parent's Tag is 1
  RenumberLoadCaseNode(table, 5);
  EXPECT_EQ(table->Text, "WIND LOADING");
  EXPECT_EQ(table->Tag, "1");
  RenumberLoadCaseNode(heading, 5);  // no parent
  EXPECT_EQ(heading->Text, "LOAD CASES");
  RenumberLoadCaseNode(nullptr, 5);
}

TEST_F(CopyData, TargetTakesTablesNamedForItselfAndTheValues) {
  build(3);
  addLoadCaseSheet(book(1), "LOAD_C1*MAST RESTRAINTS @150", 4, 1);
  book(1).SetNumberRC(kDataRow, 1, 42);
  CopyLoadCaseData(win, 1, 3);

  Workbook& t = book(3);
  ASSERT_EQ(t.NumSheets(), 5);
  EXPECT_EQ(t.SheetName(1), book(1).SheetName(1));  // the blank sheet keeps its name
  EXPECT_EQ(t.SheetName(2), "LOAD_C3*WIND LOADING");
  EXPECT_EQ(t.SheetName(4), "LOAD_C3*EXTRA LOADINGS");
  EXPECT_EQ(t.SheetName(5), "LOAD_C3*MAST RESTRAINTS @150");
  EXPECT_EQ(t.NumberSRC(2, kDataRow, 1), 10);  // load case 1's azimuth
  EXPECT_EQ(t.NumberSRC(5, kDataRow, 1), 42);
  EXPECT_EQ(win.LCTitles[2], "TITLE 1");
  EXPECT_EQ(win.LCOverrideLoads[2], 1);
  EXPECT_EQ(win.LCGustOption[2], 11);

  // A copy, not a shared workbook; the source keeps its own names.
  book(1).SetNumberSRC(2, kDataRow, 1, 99);
  EXPECT_EQ(t.NumberSRC(2, kDataRow, 1), 10);
  EXPECT_EQ(book(1).SheetName(2), "LOAD_C1*WIND LOADING");
  EXPECT_EQ(win.LCTitles[1], "TITLE 2");
}

TEST_F(CopyData, ALoadCaseOutsideTheProjectChangesNothing) {
  build(2);
  for (const auto& [s, t] : {std::pair<std::int16_t, std::int16_t>{1, 3}, {0, 2}, {3, 1}}) {
    try {
      CopyLoadCaseData(win, s, t);
      ADD_FAILURE() << s << " " << t;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 9);
    }
  }
  EXPECT_EQ(book(2).SheetName(2), "LOAD_C2*WIND LOADING");
  EXPECT_EQ(win.LCTitles[1], "TITLE 2");
}

}  // namespace

namespace {

using Exposure = LoadCases;

TEST_F(Exposure, InsertingMovesTheLaterLoadCasesUp) {
  build(3);
  for (std::int16_t k = 1; k <= 3; ++k) {
    win.LCExpFormulaType[static_cast<std::size_t>(k)] = k;
    win.LCExpValue[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(10 * k);
  }
  EXPECT_TRUE(MoveLCExposureUp(win, 2));
  const std::int16_t formula[] = {0, 1, 2, 2, 3, 0};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(win.LCExpFormulaType[k], formula[k]) << k;
    EXPECT_EQ(win.LCExpValue[k], 10 * formula[k]) << k;
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Exposure, TheEightHundredAndFirstLoadCaseIsRefused) {
  win.PrjNOfLC = 800;
  win.LCExpFormulaType[800] = 3;
  EXPECT_FALSE(MoveLCExposureUp(win, 800));
  EXPECT_EQ(win.LCExpFormulaType[800], 3);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "A project holds at most 800 load cases.");
  win.PrjNOfLC = 799;
  win.LCExpFormulaType[799] = 2;
  EXPECT_TRUE(MoveLCExposureUp(win, 1));
  EXPECT_EQ(win.LCExpFormulaType[800], 2);
  EXPECT_EQ(win.LCExpFormulaType[1], 0);
}

}  // namespace
