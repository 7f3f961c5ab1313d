#include "method_switches.h"

#include "find_tables.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_window_host.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The four guy-tension tables as project-wide sheets: two heading rows, five data columns, the
// attachment column and the comments column.
struct GuyTension : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ScriptedWindowHost host{win};

  GuyTension() {
    win.PrjType = 1;
    for (std::int32_t m = 0; m < 4; ++m) {
      Workbook& b = win.bvGenTbls;
      const std::int32_t s = b.NumSheets() + 1;
      b.SetNumSheets(s);
      b.SetSheetName(s, GuyTensionTableTitle(m));
      b.SetSheet(s);
      b.SetFixedRows(2);
      b.SetMaxCol(m == 3 ? 5 : 7);  // DIRECT READING: three data columns
      b.SetMaxRow(3);
    }
    TreeNode& node = win.tvTables.Add("GUY TENSION(SWING)", "GUY TENSION(SWING)");
    win.tvTables.SetSelectedItem(&node);
  }

  // Six data rows and the blank row in the swing table, shown in the main grid.
  void fillSwing() {
    Workbook& g = win.bkGenTbls;
    g.SetSheet(2);
    g.SetMaxRow(2 + 7);
    for (std::int32_t r = 3; r <= 8; ++r) {
      for (std::int32_t c = 1; c <= 5; ++c) g.SetNumberRC(r, c, 10 * r + c);
      g.SetTextRC(r, 6, "pic" + std::to_string(r));
    }
  }
};

TEST_F(GuyTension, SwingToPulseCopiesColumnsOneToFiveAndTheAttachment) {
  fillSwing();
  ChangeGuyTenCalcType(win, 0, 1);
  Workbook& b = win.bvGenTbls;
  b.SetSheet(3);
  EXPECT_EQ(b.MaxRow(), 2 + 7);
  for (std::int32_t r = 3; r <= 8; ++r) {
    for (std::int32_t c = 1; c <= 5; ++c) EXPECT_EQ(b.NumberRC(r, c), 10 * r + c) << r << " " << c;
    EXPECT_EQ(b.TextRC(r, 6), "pic" + std::to_string(r));
  }
  EXPECT_EQ(win.PrjGuyTensTblFl, 1);
  EXPECT_EQ(win.tvTables.SelectedItem()->Text, "GUY TENSION(PULSE)");
  EXPECT_EQ(win.tvTables.SelectedItem()->Key(), "GUY TENSION(PULSE)");
  EXPECT_EQ(win.bkGenTbls.Sheet(), 3);
  EXPECT_EQ(win.LastNodeIndex, win.tvTables.SelectedItem()->Index());  // shown from its node
  EXPECT_TRUE(prompter.prompts().empty());  // the pulse table was empty
}

TEST_F(GuyTension, SwingToDirectReadingCopiesColumnsOneToThreeAndTheAttachment) {
  fillSwing();
  ChangeGuyTenCalcType(win, 0, 3);
  Workbook& b = win.bvGenTbls;
  b.SetSheet(5);
  for (std::int32_t r = 3; r <= 8; ++r) {
    for (std::int32_t c = 1; c <= 3; ++c) EXPECT_EQ(b.NumberRC(r, c), 10 * r + c);
    EXPECT_EQ(b.TextRC(r, 4), "pic" + std::to_string(r));  // its attachment column
    EXPECT_EQ(b.TextRC(r, 5), "");
  }
  EXPECT_EQ(win.PrjGuyTensTblFl, 3);
}

TEST_F(GuyTension, ATableWithDataIsOverwrittenOnlyOnYes) {
  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    fillSwing();
    win.bvGenTbls.SetNumberSRC(4, 3, 1, -1);  // the tangent-intercept table holds data
    win.tvTables.SelectedItem()->Text = "GUY TENSION(SWING)";
    prompter.answerQuestion(answer);
    ChangeGuyTenCalcType(win, 0, 2);
    EXPECT_EQ(win.bvGenTbls.NumberSRC(4, 3, 1), answer == PromptAnswer::Yes ? 31 : -1);
    EXPECT_EQ(win.bvGenTbls.NumberSRC(4, 3, 4), 0);  // columns 4 and 5 only between swing and pulse
    EXPECT_EQ(win.PrjGuyTensTblFl, 2);
    EXPECT_EQ(win.tvTables.SelectedItem()->Text, "GUY TENSION(TANGENT INTERCEPT)");
    // Without the copy too, the new table is the one on screen.
    EXPECT_EQ(win.bkGenTbls.SheetName(win.bkGenTbls.Sheet()), "GUY TENSION(TANGENT INTERCEPT)") << int(answer);
    win.tvTables.SelectedItem()->SetKey("GUY TENSION(SWING)");
    win.PrjGuyTensTblFl = 0;
  }
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "Do you want to overwrite existing data in the GUY TENSION(TANGENT INTERCEPT) table with data from "
            "the GUY TENSION(SWING) table?");
  EXPECT_EQ(prompter.prompts()[0].title, "Confirmation");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Question);
}

TEST_F(GuyTension, OtherProjectsAndNumbersDoNothing) {
  fillSwing();
  for (const std::int32_t type : {0, 2}) {
    win.PrjType = type;
    ChangeGuyTenCalcType(win, 0, 1);
  }
  win.PrjType = 1;
  ChangeGuyTenCalcType(win, 0, 4);
  ChangeGuyTenCalcType(win, -1, 1);
  EXPECT_EQ(win.PrjGuyTensTblFl, 0);
  EXPECT_EQ(win.tvTables.SelectedItem()->Text, "GUY TENSION(SWING)");
  EXPECT_EQ(win.bvGenTbls.NumberSRC(3, 3, 1), 0);
}

TEST(ExposureFormula, TheLoadCaseTakesTheFormulaAndTheNodeItsTitle) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  TreeNode& node = win.tvTables.Add("k", "EXPOSURE FACTORS WIND (Qh FORMULA)");
  win.tvTables.SetSelectedItem(&node);
  ChangeExpFormulaType(win, 0, 2, 3);
  EXPECT_EQ(win.LCExpFormulaType[3], 2);
  EXPECT_EQ(node.Text, "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)");
  EXPECT_EQ(node.Key(), "k");
  ChangeExpFormulaType(win, 2, 4, 3);  // no such formula
  ChangeExpFormulaType(win, 2, -1, 3);
  EXPECT_EQ(win.LCExpFormulaType[3], 2);
  EXPECT_EQ(node.Text, "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)");
  ChangeExpFormulaType(win, 2, 3, 800);
  EXPECT_EQ(win.LCExpFormulaType[800], 3);
  EXPECT_THROW(ChangeExpFormulaType(win, 2, 1, 801), VB::Error);
}

TEST(ExposureFormula, TheLoadCasesNewTableIsShown) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ScriptedWindowHost host{win};
  win.PrjNOfLC = 1;
  Workbook& book = win.bvLCTbls.emplace_back();
  book.SetNumSheets(3);
  book.SetSheetName(1, "LOAD_C1*WIND LOADING");
  book.SetSheetName(2, "LOAD_C1*EXPOSURE FACTORS WIND (Qh FORMULA)");
  book.SetSheetName(3, "LOAD_C1*EXPOSURE FACTORS WIND (DIRECT)");
  win.bkLCTbls.Attach(book.Handle());
  win.bkLCTbls.SetSheet(2);
  TreeNode& node = win.tvTables.Add("k", "EXPOSURE FACTORS WIND (Qh FORMULA)");
  node.SetTag(1);
  win.tvTables.SetSelectedItem(&node);
  ChangeExpFormulaType(win, 0, 3, 1);
  EXPECT_EQ(win.bkLCTbls.Sheet(), 3);
  EXPECT_EQ(win.tclMain.Tab, 1);
  // A formula whose table the load case lacks renames the node and shows nothing new.
  ChangeExpFormulaType(win, 3, 1, 1);
  EXPECT_EQ(node.Text, "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)");
  EXPECT_EQ(win.bkLCTbls.Sheet(), 3);
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
