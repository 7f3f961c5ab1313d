/*
 * Drives the Quick Replace dialog through its widgets and checks both what is shown and what
 * reaches the dlgWindLoadRep behind it. Each view test opens the dialog object on a two-case
 * project first and then builds the view on it. The clipboard helpers are tested on bare
 * workbooks.
 */
#include "wind_load_rep_view.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sheet 2 of each load case is its wind table and sheet 3 its load factors. Column 4 holds 1.5 in
// case 1 and 0 in case 2, so ticking Iced selects case 1 alone.
struct ViewProject : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  void SetUp() override {
    for (int n = 1; n <= 2; ++n) {
      Workbook book;
      book.SetNumSheets(3);
      book.SetSheetName(2, "LOAD_C" + std::to_string(n) + "*WIND LOADING");
      book.SetSheetName(3, "LOAD_C" + std::to_string(n) + "*LOAD FACTORS");
      book.SetSheet(2);
      book.SetFixedRows(1);
      book.SetMaxRow(2);
      book.SetMaxCol(5);
      book.SetTextRC(2, 4, n == 1 ? "1.5" : "0");
      book.SetSheet(3);
      book.SetMaxCol(4);
      win.bvLCTbls.push_back(std::move(book));
      win.LCTitles.push_back("Case " + std::to_string(n));
    }
    win.PrjCurLoadC = 1;
  }
};

TEST_F(ViewProject, TabsTreeAndIcedSelection) {
  win.prjStandard = "U";
  dlgWindLoadRep dlg(prompter);
  ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
  dlgWindLoadRepView view(dlg, nullptr);
  view.show();
  EXPECT_EQ(view.windowTitle(), "Quick Replace ");
  EXPECT_EQ(view.XTab()->count(), 3);
  EXPECT_FALSE(view.XTab()->isTabEnabled(1));
  // The view counts columns from 0 and the workbook from 1, so view column 4 is sheet column 5.
  EXPECT_TRUE(view.grid(0)->isColumnHidden(4));
  EXPECT_FALSE(view.grid(0)->isColumnHidden(3));
  EXPECT_FALSE(win.bvLCTbls[0].ColHidden(5));
  view.chkIced()->click();
  EXPECT_EQ(dlg.getNumCheckedLC(), 1);
  QTreeWidgetItem* first = view.tvLoadingCon()->topLevelItem(0)->child(0);
  EXPECT_EQ(first->checkState(0), Qt::Checked);
  EXPECT_EQ(first->text(0), "1-\"A\"");
  view.chkSetDefault()->click();
  EXPECT_FALSE(view.txtReptitle()->isEnabled());
  // The answer has to be queued before the click, because the question is asked while the click is
  // handled.
  prompter.answerQuestion(PromptAnswer::Yes);
  view.cmdReplace()->click();
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_FALSE(view.isVisible());
}

TEST_F(ViewProject, OtherTablesOfferOneTabAndApplyToHidesTheReplacementGrids) {
  dlgWindLoadRep dlg(prompter);
  ASSERT_TRUE(dlg.OpenFor(win, "LOAD FACTORS", true));
  dlgWindLoadRepView view(dlg, nullptr);
  view.show();
  EXPECT_EQ(view.windowTitle(), "Apply To");
  EXPECT_EQ(view.XTab()->count(), 1);
  EXPECT_FALSE(view.grid(1)->isVisible());
  EXPECT_FALSE(view.grid(2)->isVisible());
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_FALSE(dlg.Confirmed());
}

TEST(QuickReplaceClipboard, SelectionTextAndPasteRoundTrip) {
  Workbook from, to;
  from.SetMaxRow(3);
  from.SetMaxCol(3);
  from.SetTextRC(1, 1, "A");
  from.SetNumberRC(1, 2, 2.5);
  from.SetNumberRC(2, 2, 7);
  from.SetSelection(1, 1, 2, 2);
  const std::string text = SelectionText(from);
  // The empty cell before 7 still yields its tab, which keeps 7 in the second column.
  EXPECT_EQ(text, "A\t2.5\r\n\t7\r\n");
  to.SetMaxRow(3);
  to.SetMaxCol(3);
  // Pasting starts at the current cell, so the block from (1, 1) lands one row down and one column
  // right: 7 moves from (2, 2) to (3, 3).
  to.SetRow(2);
  to.SetCol(2);
  PasteText(to, text);
  EXPECT_EQ(to.TextRC(2, 2), "A");
  EXPECT_EQ(to.NumberRC(2, 3), 2.5);
  EXPECT_EQ(to.NumberRC(3, 3), 7);
}

}  // namespace
