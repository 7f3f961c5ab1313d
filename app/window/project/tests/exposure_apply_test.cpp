// The exposure combos, the exposure-code remap between standards and Apply.
#include "load_case_project.h"

#include "find_tables.h"

#include <gtest/gtest.h>

namespace {

// Load case 2 is the one shown, in the grid and in the tree alike. The flags all start true, so a
// handler that marks the project changed shows up as a flag gone false.
struct ExposureProject : LoadCaseProject {
  ExposureProject() {
    AddLoadCases(3);
    BuildTree();
    // From the heading to the first load case, on to the second, then to its first child.
    win.tvTables.SetSelectedItem(LoadCaseHeading(win.tvTables)->Child()->Next()->Child());
    win.bkLCTbls.Attach(win.bvLCTbls[1].Handle());
    win.bkLCTbls.SetSheet(FindTblInWBook(win.bkLCTbls, "WIND LOADING"));
    win.LastClicked = 1;
    win.tclMain.Tab = 1;
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
  }
  // Column 6 of the last row of load case n's wind table.
  void code(std::int32_t n, double v) {
    Workbook& book = win.bvLCTbls[n - 1];
    const std::int32_t s = FindTblInWBook(book, "WIND LOADING");
    book.SetSheet(s);
    // Two data rows under the fixed ones, so the code goes into the last row, where codeOf looks
    // for it.
    book.SetMaxRow(book.FixedRows() + 2);
    book.SetNumberRC(book.MaxRow(), 6, v);
  }
  // Finds the sheet by its name again, so it can't be used on a load case whose wind table was
  // renamed.
  double codeOf(std::int32_t n) {
    Workbook& book = win.bvLCTbls[n - 1];
    book.SetSheet(FindTblInWBook(book, "WIND LOADING"));
    return book.NumberRC(book.MaxRow(), 6);
  }
};

}  // namespace

// Each code has to be mapped from its original value in a single step. From "G" to "U", 3 becomes
// 4 and 4 becomes 7; mapping the result a second time would turn 3 into 7. The 4.4 case shows that
// a code is taken as the nearest whole number before it is compared.
TEST(ExposureType, RemapsCodesBothWays) {
  struct Case { const char* from; const char* to; double in, want; };
  const Case cases[] = {
      {"U", "G", 3, 0}, {"U", "G", 4, 3}, {"U", "G", 5, 0}, {"U", "G", 6, 0}, {"U", "G", 7, 4}, {"U", "G", 2, 2},
      {"G", "U", 3, 4}, {"G", "U", 4, 7}, {"G", "U", 5, 5}, {"G", "U", 6, 6}, {"G", "U", 7, 7}, {"G", "U", 4.4, 7},
      // No remap without a change of standard: "U" to "U" keeps 3, 5 and 6.
      {"U", "U", 3, 3}, {"U", "U", 5, 5}, {"U", "U", 6, 6}, {"U", "U", 4, 4}, {"G", "C", 3, 3}, {"G", "C", 4, 4}};
  for (const Case& c : cases) {
    // A new project for each case, because codes and flags would carry over.
    ExposureProject p;
    p.code(2, c.in);
    // The new standard comes first and the old one second.
    p.win.AdjustExposureType(c.to, c.from);
    EXPECT_EQ(p.codeOf(2), c.want) << c.from << " to " << c.to << " code " << c.in;
    // The project is marked changed exactly when the code changes: "U" to "G" with 3 gives 0 and
    // clears WasSaved, while 2 stays 2 and leaves it set.
    EXPECT_EQ(p.win.Flags.WasSaved, p.codeOf(2) == c.in) << c.from << " to " << c.to << " code " << c.in;
  }
}

TEST(ExposureType, SkipsALoadCaseWithoutItsWindTable) {
  ExposureProject p;
  p.code(1, 3);
  p.code(3, 3);
  Workbook& second = p.win.bvLCTbls[1];
  // With this name the lookup no longer finds the wind table. Load case 3 must still be remapped,
  // so the loop has to go on past load case 2 instead of stopping there.
  second.SetSheetName(FindTblInWBook(second, "WIND LOADING"), "LOAD_C2*RENAMED");
  p.win.AdjustExposureType("G", "U");
  EXPECT_EQ(p.codeOf(1), 0);
  EXPECT_EQ(p.codeOf(3), 0);
}

TEST(ExposureCombos, SameFormulaChangesNothing) {
  ExposureProject p;
  // This array is indexed by the load case number itself, while bvLCTbls uses the number less one.
  p.win.LCExpFormulaType[2] = 1;
  p.win.LCExpValue[2] = 0;
  // The combo is filled on purpose: if the click were handled as a change of formula,
  // LCExpValue[2] would go from 0 to 2.
  p.win.cmbExpValueItems = {"Wind Speed", "Wind Pressure", "Height Factor"};
  p.win.cmbExpType_Click(1);
  EXPECT_EQ(p.win.LCExpValue[2], 0);
  EXPECT_TRUE(p.win.Flags.WasSaved);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(ExposureCombos, ValueKindIsStoredForTheShownLoadCase) {
  ExposureProject p;
  p.win.cmbExpValue_Click(1);
  EXPECT_EQ(p.win.LCExpValue[2], 1);
  // The neighbouring load case keeps its value, which shows that the index is that of the load
  // case in view.
  EXPECT_EQ(p.win.LCExpValue[1], 21);
  EXPECT_FALSE(p.win.Flags.WasSaved);
}

TEST(ExposureCombos, AnotherFormulaSetsHeightFactorUnlessTheComboIsEmpty) {
  for (bool uPole : {false, true}) {
    ExposureProject p;
    p.win.LCExpFormulaType[2] = 0;
    p.win.LCExpValue[2] = 1;
    // "Height Factor" is entry 2 counted from 0, the value expected below. With an empty combo
    // there is no such entry, and the stored 1 stays.
    if (!uPole) p.win.cmbExpValueItems = {"Wind Speed", "Wind Pressure", "Height Factor"};
    p.win.cmbExpType_Click(2);
    EXPECT_EQ(p.win.LCExpFormulaType[2], 2) << uPole;
    EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)") << uPole;
    EXPECT_EQ(p.win.LCExpValue[2], uPole ? 1 : 2) << uPole;
    EXPECT_FALSE(p.win.Flags.WasSaved) << uPole;
  }
}

namespace {

// Project-wide sheets: the input resistance table and its calculated twin, each three columns.
struct ApplyProject : LoadCaseProject {
  // A cell's value tells where it came from: sheet 3, row 2, column 1 holds 321. After a copy, a 3
  // in the hundreds place of sheet 2 proves that the cell was taken from the calculated table.
  ApplyProject() {
    Workbook& g = win.bvGenTbls;
    g.SetNumSheets(3);
    g.SetSheetName(2, "FACTORED MEMBER RESISTANCES");
    g.SetSheetName(3, "FACTORED MEMBER RESISTANCES CALCULATED");
    for (std::int32_t s : {2, 3}) {
      g.SetSheet(s);
      g.SetFixedRows(1);
      g.SetMaxCol(3);
      g.SetMaxRow(3);
      for (std::int32_t r = 2; r <= 3; ++r)
        for (std::int32_t c = 1; c <= 3; ++c) g.SetNumberRC(r, c, s * 100 + r * 10 + c);
    }
    // The grid shows the calculated table; the workbook object stays on another sheet.
    win.bkGenTbls.SetSheet(3);
    // The grid and the workbook object each keep a current sheet of their own on the same
    // workbook. Apply has to go by the grid's sheet 3, since the object's sheet 2 is the target
    // table.
    g.SetSheet(2);
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
  }
  // Moves the workbook object to sheet s and leaves it there, so check the current sheet before
  // calling this.
  double at(std::int32_t s, std::int32_t r, std::int32_t c) {
    win.bvGenTbls.SetSheet(s);
    return win.bvGenTbls.NumberRC(r, c);
  }
};

}  // namespace

TEST(Apply, CancelLeavesBothTables) {
  ApplyProject p;
  p.prompter.answerQuestion(PromptAnswer::Cancel);
  p.win.cmdApply_Click();
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_EQ(p.prompter.prompts()[0].text,
            "The data in the original FACTORED MEMBER RESISTANCES table will be replaced.\r\nWould you like to continue?");
  EXPECT_EQ(p.prompter.prompts()[0].buttons, PromptButtons::OkCancel);
  EXPECT_EQ(p.at(2, 2, 1), 221);
  EXPECT_EQ(p.at(3, 2, 1), 321);
  EXPECT_TRUE(p.win.Flags.WasSaved);
}

TEST(Apply, CopiesTheCalculatedTableAndMarksChanged) {
  ApplyProject p;
  p.prompter.answerQuestion(PromptAnswer::Ok);
  p.win.cmdApply_Click();
  ASSERT_EQ(p.prompter.prompts().size(), 2u);
  EXPECT_EQ(p.prompter.prompts()[1].text, "Data was successfully copied");
  // Has to come before the loop, whose at calls select sheet 2 themselves.
  EXPECT_EQ(p.win.bvGenTbls.Sheet(), 2);
  for (std::int32_t r = 2; r <= 3; ++r)
    for (std::int32_t c = 1; c <= 3; ++c) EXPECT_EQ(p.at(2, r, c), 300 + r * 10 + c);
  EXPECT_FALSE(p.win.Flags.WasSaved);
}

TEST(Apply, MissingTargetIsReportedAndChangesNothing) {
  ApplyProject p;
  p.win.bvGenTbls.SetSheetName(2, "SOMETHING ELSE");
  p.prompter.answerQuestion(PromptAnswer::Ok);
  p.win.cmdApply_Click();
  // The question is asked before the target is looked up, so the user's OK is followed by the
  // error message, which names the routine.
  ASSERT_EQ(p.prompter.prompts().size(), 2u);
  EXPECT_NE(p.prompter.prompts()[1].text.find("cmdApply_Click"), std::string::npos);
  EXPECT_EQ(p.at(2, 2, 1), 221);
  EXPECT_TRUE(p.win.Flags.WasSaved);
}
