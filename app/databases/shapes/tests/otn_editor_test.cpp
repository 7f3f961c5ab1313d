/*
 * Drives the drawing information form through its event handlers, as the window would, and checks
 * its fields, grids, prompts and clipboard. The OtnEditor fixture loads the form and names the
 * project; Form_Activate then reads the project's file if there is one. Edits reported through the
 * handlers mark the form as changed, and that mark decides whether leaving asks to save.
 */
#include "otn_fixture.h"

#include "file_test.h"

#include <gtest/gtest.h>

using otn_test::OtnEditor;

TEST(OtnEditor, TheFileWinsOverWhatTheOpenerFilled) {
  OtnEditor e;
  e.form.txtPI[1] = "Opener's client";
  e.form.Form_Activate();  // no file yet
  EXPECT_EQ(e.form.txtPI[1], "Opener's client");
  // The handler stores the text as well as marking the change: this text, not the opener's, is
  // what the second form reads back.
  e.form.txtPI_Change(1, "Typed client");
  ASSERT_TRUE(e.form.cmdSave_Click());

  // A second form on the same folder and project name finds the file saved by the first.
  frmOTN second(e.prompter, e.clipboard, platform::FromPath(e.workspace.path()));
  second.Form_Load();
  second.prjName = e.form.prjName;
  second.txtPI[1] = "Client changed since";
  second.Form_Activate();
  EXPECT_EQ(second.txtPI[1], "Typed client");
  // Filling the fields from the file must not count as a change, or leaving an untouched form
  // would ask to save.
  EXPECT_FALSE(second.Changed());
}

TEST(OtnEditor, ExitAsksToSaveOnlyAfterAChange) {
  OtnEditor e;
  e.form.Form_Activate();
  e.form.cmdExit_Click();
  EXPECT_TRUE(e.prompter.prompts().empty());

  // A cell edit that changes nothing leaves an earlier change marked.
  e.form.txtMS_Change(0, "50 ksi");
  e.form.SSTab1_Click(frmOTN::kBoltsTab);
  std::string same = e.form.F1Bolts.TextRC(1, 1);
  e.form.BookEndEdit(e.form.F1Bolts, same);
  ASSERT_TRUE(e.form.Changed());
  e.prompter.answerQuestion(PromptAnswer::No);
  e.form.cmdExit_Click();
  EXPECT_EQ(e.prompter.prompts().back().text, "Would you like to save the changes you made?");
  EXPECT_EQ(e.prompter.prompts().back().title, "Confirmation");
  EXPECT_FALSE(std::filesystem::exists(e.file()));

  // Answering No kept the change marked; otherwise this second exit would not ask and no file
  // would appear.
  e.prompter.answerQuestion(PromptAnswer::Yes);
  e.form.cmdExit_Click();
  EXPECT_TRUE(std::filesystem::exists(e.file()));
  EXPECT_FALSE(e.form.Changed());
}

TEST(OtnEditor, CellEntriesAreTextWithoutSemicolons) {
  OtnEditor e;
  Workbook& g = e.form.F1Bolts;
  g.SetSelection(2, 3, 2, 3);
  // The semicolon separates fields in the saved file, so one inside a cell would split it on
  // reading. It is dropped, not refused: 007;5 becomes 0075.
  std::string typed = "007;5";
  e.form.BookEndEdit(g, typed);
  EXPECT_EQ(typed, "'0075");  // the grid's text mark keeps the leading zeros
  EXPECT_TRUE(e.form.Changed());
  g.SetEntryRC(2, 3, typed);
  EXPECT_EQ(g.TextRC(2, 3), "0075");

  std::int16_t key = ';';
  // Setting the key to 0 swallows it, so a semicolon never reaches a plain field either.
  frmOTN::FieldKeyPress(key);
  EXPECT_EQ(key, 0);
  key = 'a';
  frmOTN::FieldKeyPress(key);
  EXPECT_EQ(key, 'a');
}

TEST(OtnEditor, CopyAndPasteKeysActOnTheGridTabsOnly) {
  OtnEditor e;
  e.form.F1Antenna.SetTextRC(1, 1, "A1");
  e.form.F1Antenna.SetTextRC(1, 2, "120");
  // 67 and 86 are the key codes of C and V; in the second argument 1 stands for Shift and 2 for
  // Ctrl. A key the form has handled comes back as 0.
  int key = 67;
  e.form.KeyDown(key, 2);
  EXPECT_EQ(key, 67);  // the Project Information tab: nothing special
  EXPECT_FALSE(e.form.CopyPasteHandled());

  e.form.SSTab1_Click(frmOTN::kAntennasTab);
  e.form.F1Antenna.SetSelection(1, 1, 1, 2);
  e.form.KeyDown(key, 2);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(e.clipboard.text, "A1\t120\r\n");
  EXPECT_TRUE(e.form.CopyPasteHandled());
  std::string text = "A1";
  bool cancel = false;
  e.form.BookStartEdit(text, cancel);
  EXPECT_TRUE(cancel);  // the edit that the key would start

  e.clipboard.text = "x;y\t010\r\n";
  // One selected cell is enough: the paste spreads right from it, two fields into columns 2 and 3,
  // with semicolons dropped and the zero of 010 kept.
  e.form.F1Antenna.SetSelection(3, 2, 3, 2);
  key = 86;
  e.form.KeyDown(key, 2);
  EXPECT_EQ(e.form.F1Antenna.TextRC(3, 2), "xy");
  EXPECT_EQ(e.form.F1Antenna.TextRC(3, 3), "010");
  key = 86;
  e.form.KeyDown(key, 3);  // Ctrl with Shift: not the paste key
  EXPECT_EQ(key, 86);
  EXPECT_FALSE(e.form.CopyPasteHandled());
  cancel = false;
  text = "'quoted";
  e.form.BookDblClick();
  e.form.BookStartEdit(text, cancel);
  EXPECT_FALSE(cancel);
  // An edit that goes ahead shows the text without the grid's leading mark.
  EXPECT_EQ(text, "quoted");
}

TEST(OtnEditor, DeletingTwoRangesOfTwoRowsRemovesExactlyThoseRows) {
  OtnEditor e;
  Workbook& g = e.form.F1Notes;
  for (int r = 1; r <= 8; ++r) g.SetTextRC(r, 1, "n" + std::to_string(r));
  e.form.SSTab1_Click(frmOTN::kNotesTab);
  // The lower range is selected first. Were rows 2 and 3 removed first and 6 and 7 then taken by
  // number, n6 and n7 would already have moved up to 4 and 5 and would survive.
  g.SetSelection(6, 1, 7, 1);
  g.AddSelection(2, 1, 3, 1);
  e.prompter.answerQuestion(PromptAnswer::No);
  e.form.mnuDelete_Click();
  EXPECT_EQ(g.TextRC(2, 1), "n2");
  e.prompter.answerQuestion(PromptAnswer::Yes);
  e.form.mnuDelete_Click();
  EXPECT_EQ(e.prompter.prompts().back().text, "Are you sure you want to delete the selected rows?");
  // Picks the r-th digit, so rows 1 to 4 must now hold n1, n4, n5 and n8.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.TextRC(r, 1), "n" + std::string(1, "1458"[r - 1])) << r;
  EXPECT_EQ(g.TextRC(5, 1), "");
  // The grid keeps its 20 rows; deleting moves texts up and leaves blank rows at the end.
  EXPECT_EQ(g.MaxRow(), 20);
}

TEST(OtnEditor, HeadingsFollowTheProjectUnits) {
  OtnEditor metric("M1", "M"), imperial("I1", "I");
  EXPECT_EQ(metric.form.ColumnHeadings(metric.form.F1Bolts)[0].Text, "Bottom Elevation (m)");
  EXPECT_EQ(imperial.form.ColumnHeadings(imperial.form.F1Custom)[1].Text, "Top Elevation (ft)");
  EXPECT_EQ(imperial.form.ColumnHeadings(imperial.form.F1Custom)[2].WidthFactor, 3.5);
  EXPECT_EQ(imperial.form.ColumnHeadings(imperial.form.F1Antenna).size(), 4u);
  EXPECT_EQ(imperial.form.F1Antenna.MaxCol(), 4);
  EXPECT_EQ(imperial.form.F1Notes.MaxRow(), 20);
}
