/*
 * Drives the quick-replace logic without its window, against a small project built afresh for each
 * test. The fixture's window holds three loading conditions, the second of them current; a
 * scripted prompter supplies the answers to the questions and keeps what was asked. Tests set a
 * control's state first and then call its event method, the order in which the logic expects them.
 * The two tests on committing also need a table host and look at the undo buffers and the saved
 * flag.
 */
#include "wind_load_rep.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"

#include <gtest/gtest.h>

namespace {

// A project of three loading conditions: sheet 2 "WIND LOADING" (ice in column 4 of its last row,
// seven columns with the comment column) and sheet 3 "LOAD FACTORS".
struct Project : ::testing::Test {
  // Members are constructed in the order they are declared, and win is given the other two, so it
  // has to come last.
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  void SetUp() override {
    // The ice thickness for conditions 1, 2 and 3. Only "0.5" is above zero, so condition 2 is the
    // one iced case; "0" and the blank cover both ways of being not iced.
    const char* ice[] = {"0", "0.5", ""};
    for (int n = 1; n <= 3; ++n) {
      Workbook book;
      book.SetNumSheets(3);
      book.SetSheetName(2, "LOAD_C" + std::to_string(n) + "*WIND LOADING");
      book.SetSheetName(3, "LOAD_C" + std::to_string(n) + "*LOAD FACTORS");
      book.SetSheet(2);
      book.SetFixedRows(2);
      // With two fixed rows and three in all, row 3 is the only data row and also the last row,
      // where the ice thickness is looked up.
      book.SetMaxRow(3);
      book.SetMaxCol(7);
      book.SetColWidth(2, 2000);
      book.SetTextRC(3, 4, ice[n - 1]);
      // Gives 100, 200 and 300, so a value shows which condition it came from: 200 is the current
      // one.
      book.SetNumberRC(3, 1, 100.0 * n);
      book.SetTextRC(3, 7, "comment stays");
      // The calls that follow act on the current sheet, so this column count belongs to the load
      // factors; five columns less the comment column give the 4 expected later.
      book.SetSheet(3);
      book.SetMaxCol(5);
      win.bvLCTbls.push_back(std::move(book));
      // The tab inside the title shows where cleaning happens: the original-title box keeps it,
      // while the tree's tag has "Case 2" with a space.
      win.LCTitles.push_back(std::string("Case\t") + std::to_string(n));
    }
    win.PrjNOfLC = 3;
    // Counted from 1, so the current condition is bvLCTbls[1] and the tree's item 3, after the
    // root and condition 1.
    win.PrjCurLoadC = 2;
    win.prjStandard = "G";
  }
};

TEST_F(Project, OpeningFillsTheTreeAndCopiesTheWorkbook) {
  dlgWindLoadRep dlg(prompter);
  ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
  EXPECT_EQ(dlg.sheetnum, 2);
  EXPECT_EQ(dlg.txtOrigTitle, "Case\t2");
  EXPECT_FALSE(dlg.chkAlignWindVisible);
  // The root and three conditions. Item 1 is the root, so condition n is item n + 1.
  ASSERT_EQ(dlg.tvLoadingCon.Count(), 4);
  EXPECT_EQ(dlg.tvLoadingCon.Item(1).Text, "Loading Conditions");
  EXPECT_EQ(dlg.tvLoadingCon.Item(4).Text, "3-\"C\"");
  EXPECT_EQ(dlg.tvLoadingCon.Item(3).Tag, "Case 2|0.5");
  dlg.Form_Activate();
  EXPECT_EQ(dlg.Caption, "Quick Replace ");
  EXPECT_EQ(dlg.bkWindLCols, 6);
  EXPECT_EQ(dlg.bkWindL.MaxCol(), 7);  // the comment column is only not shown
  EXPECT_EQ(dlg.bkRepTo.MaxRow(), 1);
  EXPECT_EQ(dlg.bkRepTo.MaxCol(), 6);
  EXPECT_EQ(dlg.bkRepTo.ColWidth(2), 2000);
  EXPECT_EQ(dlg.bkrepLodFac.MaxCol(), 4);
  // An edit in a find grid stays in the copy, which both find grids show.
  dlg.bkWindL.SetNumberRC(3, 1, 55);
  // NumberSRC takes sheet, row and column. The project still has its 200 because the find grids
  // work on a copy.
  EXPECT_EQ(win.bvLCTbls[1].NumberSRC(2, 3, 1), 200);
  // Read through the other find grid but on sheet 2, which shows that the two share one workbook
  // while each keeps its own current sheet.
  EXPECT_EQ(dlg.bkLodFac.NumberSRC(2, 3, 1), 55);
  EXPECT_TRUE(dlg.LoadFactorsTabEnabled());
  EXPECT_TRUE(dlg.IncrementVisible());
  EXPECT_EQ(dlg.TabsOffered(), 3);
}

TEST_F(Project, MissingTableOpensNothing) {
  dlgWindLoadRep dlg(prompter);
  EXPECT_FALSE(dlg.OpenFor(win, "EXTRA LOADINGS", false));
  // The align flags follow from the table's name and are set before the table is looked for, so
  // they hold even though the opening failed.
  EXPECT_TRUE(dlg.chkAlignWindVisible);
  EXPECT_TRUE(dlg.chkAlignWind);
}

TEST_F(Project, TabsAndGridsByTableStandardAndMode) {
  struct Case {
    const char* table;
    const char* standard;
    bool applyTo;
    int tabs;
    bool factors, increment, replace;
  };
  // "U" is not among the standards that enable the factors tab and "C18" is. "I" is not either,
  // but the Apply To mode enables the tab whatever the standard. In the last two rows the table's
  // name alone rules the tab out, even with "G" or Apply To.
  const Case cases[] = {
      {"WIND LOADING", "U", false, 3, false, true, true},
      {"WIND LOADING", "C18", false, 3, true, true, true},
      {"WIND LOADING", "I", true, 3, true, false, false},
      {"SUPPRESS PRINTING - GUYED", "G", false, 1, false, false, true},
      {"EXTRA LOADINGS", "H", true, 1, false, false, false},
  };
  for (const auto& c : cases) {
    dlgWindLoadRep dlg(prompter);
    dlg.tblname = c.table;
    dlg.Standard = c.standard;
    dlg.isApplyTo = c.applyTo;
    EXPECT_EQ(dlg.TabsOffered(), c.tabs) << c.table;
    EXPECT_EQ(dlg.LoadFactorsTabEnabled(), c.factors) << c.table << c.standard;
    EXPECT_EQ(dlg.IncrementVisible(), c.increment) << c.table;
    EXPECT_EQ(dlg.ReplaceGridsVisible(), c.replace) << c.table;
  }
}

TEST_F(Project, IcedAndNotIcedPickByTheIceThickness) {
  dlgWindLoadRep dlg(prompter);
  ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
  dlg.chkIced = true;
  dlg.chkIced_Click();
  EXPECT_EQ(dlg.getNumCheckedLC(), 1);
  EXPECT_TRUE(dlg.tvLoadingCon.Item(3).Checked);
  dlg.chkNonIced = true;
  dlg.chkNonIced_Click();  // blank and 0 count as not iced
  // The iced condition 2 keeps its mark from the first box, and conditions 1 and 3 join it.
  EXPECT_EQ(dlg.getNumCheckedLC(), 3);
  // The boxes go through the loading conditions from item 2 on, so the root stays unchecked even
  // with all three checked.
  EXPECT_FALSE(dlg.tvLoadingCon.Item(1).Checked);
  // Clearing the box takes the mark from condition 2 alone; the two that are not iced stay, hence
  // 2.
  dlg.chkIced = false;
  dlg.chkIced_Click();
  EXPECT_FALSE(dlg.tvLoadingCon.Item(3).Checked);
  EXPECT_EQ(dlg.getNumCheckedLC(), 2);
}

TEST_F(Project, CheckingTheRootChecksAllAndAnUncheckedLeafUnchecksTheRoot) {
  dlgWindLoadRep dlg(prompter);
  ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
  TreeNode& root = dlg.tvLoadingCon.Item(1);
  root.Checked = true;
  dlg.CheckNodes(root);
  EXPECT_EQ(dlg.getNumCheckedLC(), 3);
  TreeNode& second = dlg.tvLoadingCon.Item(3);
  second.Checked = false;
  dlg.CheckNodes(second);
  EXPECT_FALSE(root.Checked);
  EXPECT_EQ(dlg.getNumCheckedLC(), 2);
  second.Checked = true;
  dlg.CheckNodes(second);
  EXPECT_FALSE(root.Checked);  // the last one checked does not check the root
  dlg.MouseMoveOver(&second);
  EXPECT_EQ(dlg.TreeToolTip, "Case 2");
  dlg.MouseMoveOver(&root);
  // The root has no parent and leaves the tip as it was, so the text of the last loading condition
  // remains.
  EXPECT_EQ(dlg.TreeToolTip, "Case 2");
}

TEST_F(Project, ReplaceAsksAndConfirmsOnlyWithLoadingConditions) {
  dlgWindLoadRep none(prompter);
  ASSERT_TRUE(none.OpenFor(win, "WIND LOADING", false));
  // The answer is queued before the click, because the click asks its question and uses the answer
  // before it returns.
  prompter.answerQuestion(PromptAnswer::Yes);
  none.cmdReplace_Click();
  EXPECT_FALSE(none.Hidden);  // "Try again?" Yes keeps it open
  prompter.answerQuestion(PromptAnswer::No);
  none.cmdReplace_Click();
  EXPECT_TRUE(none.Hidden);
  EXPECT_EQ(none.Tag, "0");
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[0].text, "No loading condition was selected.\r\nTry again?");
  EXPECT_EQ(prompter.prompts()[0].title, "Quick Replace");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);

  dlgWindLoadRep some(prompter);
  ASSERT_TRUE(some.OpenFor(win, "WIND LOADING", true));
  some.Form_Activate();
  EXPECT_EQ(some.Caption, "Apply To");
  // Item 2 is condition 1. One checked condition is enough to turn the "Try again?" question into
  // the confirming one.
  some.tvLoadingCon.Item(2).Checked = true;
  prompter.answerQuestion(PromptAnswer::Yes);
  some.cmdReplace_Click();
  EXPECT_TRUE(some.Confirmed());
  EXPECT_EQ(prompter.prompts().back().text,
            "Values in selected loading conditions will be replaced.\r\nDo you want to continue?");
}

// The end-of-edit handling of the project's grids, which refuses the text "x".
class RefusingHost : public ScriptedTableHost {
public:
  RefusingHost() : ScriptedTableHost(commentGrid_) {}
  void BookEndEdit(Workbook& grid, std::string& editText, bool& cancel) override {
    // The base class runs first so that it records the text even when the edit is then refused;
    // the list of edits checked below includes "x".
    ScriptedTableHost::BookEndEdit(grid, editText, cancel);
    cancel = editText == "x";
  }

private:
  Workbook* commentGrid_ = nullptr;
};

// The snapshots in the buffer of a sheet; none when it has no buffer.
std::int32_t Snapshots(frmPelmora& win, const std::string& sheet) {
  return win.UndoBuffers.Exists(sheet) ? win.UndoBuffers.item(sheet)->Count() : 0;
}

// What is typed in the find grids reaches the loading condition only with a confirmed Replace, each
// changed table after an undo snapshot of it, each cell through the end-of-edit handling.
TEST_F(Project, OnlyAConfirmedReplaceKeepsTheFindGridEditsAfterASnapshot) {
  RefusingHost host;
  win.clsUndo = win.UndoBuffers.item("LOAD_C2*WIND LOADING");
  Workbook& book = win.bvLCTbls[1];
  // The unconfirmed pass comes first and must leave the project untouched, since the second pass
  // starts from the same workbook, buffers and saved flag.
  for (const bool confirmed : {false, true}) {
    dlgWindLoadRep dlg(prompter);
    ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
    dlg.Form_Activate();
    dlg.bkWindL.SetEntryRC(3, 1, "55");
    dlg.bkWindL.SetEntryRC(3, 2, "x");
    // Goes to sheet 3, which Form_Activate made the current sheet of this grid; without that call
    // the entry would land elsewhere.
    dlg.bkLodFac.SetEntryRC(1, 2, "1.25");
    // Sets the answer directly in place of a click on Replace, so no question is asked and no
    // loading condition is ticked.
    dlg.Tag = confirmed ? "1" : "0";
    dlg.CommitFindGrids(win, host);
    EXPECT_EQ(book.NumberSRC(2, 3, 1), confirmed ? 55 : 200);
    EXPECT_EQ(book.TextSRC(2, 3, 2), "") << "refused";
    EXPECT_EQ(book.NumberSRC(3, 1, 2), confirmed ? 1.25 : 0);
    EXPECT_EQ(book.TextSRC(2, 3, 7), "comment stays");
    EXPECT_EQ(Snapshots(win, "LOAD_C2*WIND LOADING"), confirmed ? 1 : 0);
    EXPECT_EQ(Snapshots(win, "LOAD_C2*LOAD FACTORS"), confirmed ? 1 : 0);
    EXPECT_EQ(win.Flags.WasSaved, !confirmed);
  }
  // Three entries although the loop ran twice: the unconfirmed pass never reached the host. The
  // order is by row and column within the table's sheet, then the load factors.
  EXPECT_EQ(host.endEdits, (std::vector<std::string>{"55", "x", "1.25"}));
  // The snapshot holds the table as it was.
  const clsTblData& before = win.UndoBuffers.item("LOAD_C2*WIND LOADING")->Item(1);
  // Row 3 of the sheet, the first below its two fixed rows, is row 1 of the snapshot. It holds
  // 200, not 55, because the snapshot was taken before the edit was written.
  EXPECT_EQ(std::get<double>(before.TblData(1, 1)), 200);
}

// Without an edit, a snapshot only of what the answers may change in the loading condition: its
// table when it is ticked, and its load factors too where they are replaced.
TEST_F(Project, UneditedTablesTakeASnapshotOnlyWhenTheLoadingConditionIsTicked) {
  struct Case {
    const char* standard;
    bool ticked;
    std::int32_t table, factors;
  };
  // Nothing is taken when the condition is not ticked. With "G" the load factors are replaced too
  // and both tables take one; with "U" their tab is disabled and only the table itself does.
  const Case cases[] = {{"G", false, 0, 0}, {"G", true, 1, 1}, {"U", true, 1, 0}};
  win.clsUndo = win.UndoBuffers.item("LOAD_C2*WIND LOADING");
  RefusingHost host;
  for (const Case& c : cases) {
    // Starts each case with no snapshots, so that the counts are those of this case alone.
    win.UndoBuffers.EmptyAll();
    win.prjStandard = c.standard;
    dlgWindLoadRep dlg(prompter);
    ASSERT_TRUE(dlg.OpenFor(win, "WIND LOADING", false));
    dlg.Form_Activate();
    dlg.tvLoadingCon.Item(3).Checked = c.ticked;
    dlg.Tag = "1";
    dlg.CommitFindGrids(win, host);
    EXPECT_EQ(Snapshots(win, "LOAD_C2*WIND LOADING"), c.table) << c.standard << c.ticked;
    EXPECT_EQ(Snapshots(win, "LOAD_C2*LOAD FACTORS"), c.factors) << c.standard << c.ticked;
  }
  EXPECT_TRUE(host.endEdits.empty());
  // Snapshots alone do not mark the project as changed; only edits found in the find grids do that
  // here.
  EXPECT_TRUE(win.Flags.WasSaved);
}

TEST_F(Project, DefaultTitleDisablesTheTitleBoxesAndCancelHides) {
  dlgWindLoadRep dlg(prompter);
  dlg.chkSetDefault = true;
  dlg.chkSetDefault_Click();
  EXPECT_FALSE(dlg.TitleBoxesEnabled);
  dlg.chkSetDefault = false;
  dlg.chkSetDefault_Click();
  EXPECT_TRUE(dlg.TitleBoxesEnabled);
  dlg.cmdCancel_Click();
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_FALSE(dlg.Confirmed());
}

}  // namespace
