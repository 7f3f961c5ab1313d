#include "load_case_copies.h"

#include "load_case_fixture.h"
#include "scripted_table_host.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

using Accessors = LoadCases;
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

TEST_F(CopyData, TargetTakesTablesNamedForItselfAndTheValues) {
  build(3);
  addLoadCaseSheet(book(1), "LOAD_C1*MAST RESTRAINTS @150", 4, 1);
  book(1).SetNumberRC(kDataRow, 1, 42);
  Workbook* grid = nullptr;
  ScriptedTableHost host(grid);
  CopyLoadCaseData(win, host, 1, 3);
  // The icons from the last load case's node on are checked again.
  EXPECT_EQ(host.checked, (std::vector<std::string>{"3:WIND LOADING", "3:LOAD FACTORS", "3:EXTRA LOADINGS"}));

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
      Workbook* grid = nullptr;
      ScriptedTableHost host(grid);
      CopyLoadCaseData(win, host, s, t);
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

using Limit = LoadCases;

TEST_F(Limit, TheEightHundredAndFirstLoadCaseIsRefusedWithAMessage) {
  win.PrjNOfLC = 799;
  EXPECT_TRUE(RoomForOneMoreLoadCase(win));
  EXPECT_TRUE(prompter.prompts().empty());
  win.PrjNOfLC = 800;
  EXPECT_FALSE(RoomForOneMoreLoadCase(win));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "A project holds at most 800 load cases.");
}

}  // namespace
