// The load-case header controls over two panes, the gust and face-width options and the
// attachments button.
#include "load_case_project.h"

#include "find_tables.h"

#include <gtest/gtest.h>

namespace {

// Three load cases; the main pane's grid shows load case main, the split pane's load case split.
struct HeaderProject : LoadCaseProject {
  // Load case numbers start at 1. The load cases must exist before show attaches a grid to one of
  // them, and PrjCurLoadC follows the main pane, not the split one.
  HeaderProject(std::int16_t mainLC, std::int16_t splitLC) {
    AddLoadCases(3);
    show(win.bkLCTbls, mainLC);
    show(win.bkLCSplit, splitLC);
    win.PrjCurLoadC = mainLC;
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
  }
  // Attaching by handle puts the grid on the load case's own workbook, so the sheet has to be
  // looked up after it. n must lie between 1 and the number of load cases added.
  void show(Workbook& grid, std::int16_t n) {
    grid.Attach(win.bvLCTbls[n - 1].Handle());
    grid.SetSheet(FindTblInWBook(grid, "WIND LOADING"));
  }
  // A change by the user makes the saved file, the load calculation and the analysis run out of
  // date together, so all three flags must have dropped.
  bool changed() const { return !win.Flags.WasSaved && !win.Flags.HadLoadCalc && !win.Flags.HadAnalysisRun; }
  bool otherFlagsKept() const { return win.Flags.HadDataCheck && win.Flags.DataIsOk && win.Flags.LoadCalcIsOk; }
};

}  // namespace

TEST(HeaderControls, TitleBoxRecordsOnlyTheUsersTyping) {
  HeaderProject p(1, 1);
  p.win.txtLoadTitle.Text = "typed by the program";
  p.win.txtLoadTitle_Change();
  EXPECT_EQ(p.win.LCTitles[0], "title 1");
  EXPECT_TRUE(p.win.Flags.WasSaved);

  // Tag "1" marks the text as typed by the user. Without it the same handler stored nothing and
  // left WasSaved set, as checked above.
  p.win.txtLoadTitle.Tag = "1";
  p.win.txtLoadTitle.Text = "ICED";
  p.win.txtLoadTitle_Change();
  EXPECT_EQ(p.win.LCTitles[0], "ICED");
  EXPECT_EQ(p.win.txtLoadTitle_sp.Text, "ICED");  // the split pane shows load case 1 too
  EXPECT_TRUE(p.changed());
  EXPECT_TRUE(p.otherFlagsKept());
}

TEST(HeaderControls, TitleBoxesMirrorOnlyTheSameLoadCase) {
  struct Case { std::int16_t mainLC, splitLC; bool fromSplit; };
  // Two different load cases, typed from either side, then one load case in both panes.
  const Case cases[] = {{1, 2, false}, {1, 2, true}, {3, 3, true}};
  for (const Case& c : cases) {
    HeaderProject p(c.mainLC, c.splitLC);
    p.win.txtLoadTitle.Text = "main box";
    p.win.txtLoadTitle_sp.Text = "split box";
    TextBox& typed = c.fromSplit ? p.win.txtLoadTitle_sp : p.win.txtLoadTitle;
    typed.Tag = "1";
    typed.Text = "new";
    c.fromSplit ? p.win.txtLoadTitle_sp_Change() : p.win.txtLoadTitle_Change();
    const std::int16_t own = c.fromSplit ? c.splitLC : c.mainLC;
    EXPECT_EQ(p.win.LCTitles[own - 1], "new");
    for (std::int16_t n = 1; n <= 3; ++n) {
      if (n == own) continue;
      EXPECT_EQ(p.win.LCTitles[n - 1], "title " + std::to_string(n));
    }
    const TextBox& other = c.fromSplit ? p.win.txtLoadTitle : p.win.txtLoadTitle_sp;
    // With load cases 1 and 2 and typing in the split box, title 2 becomes "new" and the main box
    // keeps "main box". With load case 3 in both panes, the main box becomes "new" as well.
    EXPECT_EQ(other.Text, c.mainLC == c.splitLC ? "new" : (c.fromSplit ? "main box" : "split box"));
  }
}

TEST(HeaderControls, HiddenStripRecordsNothingButMarksChanged) {
  HeaderProject p(2, 2);
  // With the strip hidden, the handlers skip storing the title and the check box but still drop
  // the flags, so the two effects must not be tied to one condition.
  p.win.frLCComps = false;
  p.win.txtLoadTitle.Tag = "1";
  p.win.txtLoadTitle.Text = "lost";
  p.win.txtLoadTitle_Change();
  p.win.chkOverrideLoads.Value = 1;
  p.win.chkOverrideLoads_Click();
  EXPECT_EQ(p.win.LCTitles[1], "title 2");
  EXPECT_EQ(p.win.LCOverrideLoads[1], 0);
  EXPECT_TRUE(p.changed());
}

TEST(HeaderControls, OverrideLoadsMirrorsWithoutALoop) {
  struct Case { std::int16_t mainLC, splitLC; };
  for (const Case& c : {Case{2, 2}, Case{2, 3}}) {
    HeaderProject p(c.mainLC, c.splitLC);
    // Both boxes first take their stored values, so the click below is the one difference between
    // them.
    p.win.chkOverrideLoads.Value = p.win.LCOverrideLoads[c.mainLC - 1];
    p.win.chkOverrideLoads_sp.Value = p.win.LCOverrideLoads[c.splitLC - 1];
    const std::int16_t mainBefore = p.win.LCOverrideLoads[c.mainLC - 1];
    p.win.chkOverrideLoads_sp.Value = 1;  // load case 2 was 0, load case 3 was 1
    p.win.chkOverrideLoads_sp_Click();
    EXPECT_EQ(p.win.LCOverrideLoads[c.splitLC - 1], 1);
    if (c.mainLC == c.splitLC) {
      EXPECT_EQ(p.win.chkOverrideLoads.Value, 1);
    } else {
      EXPECT_EQ(p.win.chkOverrideLoads.Value, mainBefore);
      EXPECT_EQ(p.win.LCOverrideLoads[c.mainLC - 1], mainBefore);
    }
    // In the second case load case 3 already held 1, so the click stores the same value and the
    // project is still marked changed.
    EXPECT_TRUE(p.changed());
  }
}

TEST(HeaderControls, SetDefaultTitleStoresShowsAndMarksChanged) {
  HeaderProject p(1, 1);
  Workbook& wind = p.win.bvLCTbls[0];
  wind.SetSheet(FindTblInWBook(wind, "WIND LOADING"));
  p.win.txtLoadTitle_sp.Text = "old";
  p.win.cmdTitleDefault_Click();
  // The wording of the default title is left open here. The boxes are compared with the stored
  // title, so the test holds whatever text is built.
  EXPECT_NE(p.win.LCTitles[0], "title 1");
  EXPECT_EQ(p.win.txtLoadTitle.Text, p.win.LCTitles[0]);
  EXPECT_EQ(p.win.txtLoadTitle_sp.Text, p.win.LCTitles[0]);
  EXPECT_FALSE(p.win.Flags.WasSaved);

  HeaderProject split(1, 2);
  split.win.txtLoadTitle.Text = "main";
  split.win.Command3_Click();
  EXPECT_EQ(split.win.txtLoadTitle_sp.Text, split.win.LCTitles[0]);
  EXPECT_EQ(split.win.txtLoadTitle.Text, split.win.LCTitles[0]);  // the main pane shows PrjCurLoadC
}

TEST(HeaderControls, GustTextStoresTheOptionOfTheMainPane) {
  HeaderProject p(2, 3);
  p.win.SetGustText("1");
  EXPECT_EQ(p.win.LCGustOption[1], 1);
  EXPECT_EQ(p.win.LCGustOption[2], 1);  // load case 3 as it was
  EXPECT_TRUE(p.changed());
  // Set back by hand; otherwise the flag dropped by the first call would hide whether the second
  // call drops it too.
  p.win.Flags.WasSaved = true;
  p.win.SetGustText("1");  // the same text raises no change
  EXPECT_TRUE(p.win.Flags.WasSaved);
  // Another load case's sheet shows its own option: the text changes, the project does not.
  p.win.LCGustOption[0] = 0;
  // The text goes from "1" to "0", but load case 1 already stores 0. A change is therefore judged
  // against the stored option of the load case in view, not against the previous text.
  p.win.PrjCurLoadC = 1;
  p.show(p.win.bkLCTbls, 1);
  p.win.SetGustText("0");
  EXPECT_EQ(p.win.txtGh, "0");
  EXPECT_TRUE(p.win.Flags.WasSaved);
}

TEST(HeaderControls, ByStandardZeroesTheGustFactor) {
  HeaderProject p(2, 2);
  Workbook& book = p.win.bvLCTbls[1];
  const std::int32_t sheet = FindTblInWBook(book, "LOAD FACTORS");
  // Stops the test when the table isn't found, because the writes below need a valid sheet number.
  ASSERT_GT(sheet, 0);
  book.SetSheet(sheet);
  const std::int32_t row = book.FixedRows() + 1;
  book.SetNumberRC(row, 7, 1.35);
  // Option 1 comes first to show that it leaves the 1.35 alone. Option 0 then overwrites it with
  // 0, and going back to option 1 doesn't bring the 1.35 back.
  p.win.optGhDef_Click(1);
  EXPECT_DOUBLE_EQ(book.NumberRC(row, 7), 1.35);
  EXPECT_EQ(p.win.txtGh, "1");
  p.win.optGhDef_Click(0);
  // The handler must leave the workbook on this sheet, or the next read would come from another
  // table.
  EXPECT_EQ(book.Sheet(), sheet);
  EXPECT_DOUBLE_EQ(book.NumberRC(row, 7), 0);
  EXPECT_EQ(p.win.LCGustOption[1], 0);
  p.win.optGhDef_Click(1);
  EXPECT_DOUBLE_EQ(book.NumberRC(row, 7), 0);  // user defined leaves the 0
}

TEST(HeaderControls, FaceWidthOptionIsAChangeOfTheProject) {
  HeaderProject p(1, 1);
  p.win.optFW_Click(1);
  EXPECT_EQ(p.win.PrjFWMeasure, 1);
  EXPECT_TRUE(p.changed());
  // All flags are raised again so that the repeated click can be seen to drop none of them.
  p.win.Flags = TrackFlags{true, true, true, true, true, true, true};
  p.win.optFW_Click(1);  // the option it had
  EXPECT_TRUE(p.win.Flags.WasSaved);
  p.win.optFW_Click(0);
  EXPECT_EQ(p.win.PrjFWMeasure, 0);
  EXPECT_TRUE(p.changed());
}

TEST(HeaderControls, BalanceGuyTensionsAsksAndNoRestores) {
  HeaderProject p(1, 1);
  p.win.chkBlnseTensn.Value = 1;
  // The answer is queued before the click, because the handler asks its question while it runs.
  p.prompter.answerQuestion(PromptAnswer::No);
  p.win.chkBlnseTensn_Click();
  EXPECT_EQ(p.win.chkBlnseTensn.Value, 0);
  EXPECT_EQ(p.win.PrjIsBalanceGuyTension, 0);
  // The tag is empty again after the box was put back, and the next click by the user is handled
  // and asks again.
  EXPECT_EQ(p.win.chkBlnseTensn.Tag, "");
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_EQ(p.prompter.prompts()[0].text,
            "Inspections results don't match the selection. Do you want to run Inspection Results now?");
  EXPECT_FALSE(p.host.logged("CalcInspectionOutResults no report"));

  p.win.chkBlnseTensn.Value = 1;
  p.prompter.answerQuestion(PromptAnswer::Yes);
  p.win.chkBlnseTensn_Click();
  EXPECT_EQ(p.win.PrjIsBalanceGuyTension, 1);
  EXPECT_TRUE(p.host.logged("CalcInspectionOutResults no report"));
  EXPECT_TRUE(p.win.Flags.WasSaved);  // the box does not mark the project changed

  p.win.SetBalanceGuyTensionsSilently(0);  // the loader
  EXPECT_EQ(p.win.PrjIsBalanceGuyTension, 0);
  // Still the two questions from the two clicks, so the silent setter asked none.
  EXPECT_EQ(p.prompter.prompts().size(), 2u);
}

TEST(HeaderControls, AttachmentsButton) {
  struct Case { const char* answer; std::int16_t picture; };
  for (const Case& c : {Case{"", 101}, Case{"a.jpg;b.png", 103}}) {
    HeaderProject p(1, 1);
    p.win.prjName = "Mast";
    p.win.PrjWorkspace = "/ws";
    // The button's Tag holds the attachment list: the old list is passed to the viewer, and its
    // answer replaces it. An empty answer is stored too, selects picture 101 instead of 103 and
    // marks the project changed.
    p.win.cmdPrjAttach.Tag = "old.jpg";
    p.host.picViewAnswer = c.answer;
    p.win.cmdPrjAttach_Click();
    EXPECT_TRUE(p.host.logged("ShowPicView Mast /ws old.jpg"));
    EXPECT_EQ(p.win.cmdPrjAttach.Tag, c.answer);
    EXPECT_EQ(p.win.cmdPrjAttach.Picture, c.picture);
    EXPECT_FALSE(p.win.Flags.WasSaved);
  }
}
