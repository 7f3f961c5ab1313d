/*
 * Checks what happens when the user starts to edit a cell by typing or double-clicking.
 * GridStartEdit sets its cancel flag when no cell editor may open, either because the column is
 * locked or because a dialog has taken over the edit. In the dialog cases the scripted host plays
 * the user, and the answer comes back both in the text argument and in the cell. The key and
 * double-click handlers are tested for the traces they leave on a later start.
 */
#include "edit_start.h"

#include "cell_marker.h"
#include "grid_fixture.h"
#include "key_filter.h"

namespace {

struct EditStart : GridWindow {
  void SetUp() override {
    TblInfo formula = Table("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", {1, 2, 2, 2, 2});
    // Column 4 is calculated, so it gets no editor from typing or from a double-click.
    formula.CalcCols = {0, 4};
    TblInfo pictures = Table("TOWER LOCATION", {1, 2, 1, 1});
    // The picture list then takes the column before the comment column: 4 of the 5 on the sheet
    // below.
    pictures.HasAttachCol = true;
    win.TblInfoList = {Table("ANTENNA MOUNTS", {1, 1, 1, 2, 2}), Table("LOAD FACTORS", {2, 2, 2, 2, 2, 2, 2, 2}),
                       formula, pictures};
    host.commentGrid = &win.bkGenTbls;
  }
  // Returns the cancel flag, so true means that no cell editor opens. Without a text argument the
  // cell's own text is handed over; a caller's string goes in as it stands and can be read
  // afterwards.
  bool Start(Workbook& grid, std::int32_t row, std::int32_t col, std::string* text = nullptr) {
    At(grid, row, col);
    std::string local = grid.TextRC(row, col);
    bool cancel = false;
    GridStartEdit(win, host, grid, text ? *text : local, cancel);
    return cancel;
  }
};

TEST_F(EditStart, AntennaTablesRefuseColumnThree) {
  AddSheet(win.bkGenTbls, "ANTENNA MOUNTS", 6);
  EXPECT_TRUE(Start(win.bkGenTbls, 4, 3));
  win.bkGenTbls.AddSelection(3, 1, 5, 5);
  EXPECT_FALSE(Start(win.bkGenTbls, 4, 2));
  // The active cell alone becomes the selection.
  EXPECT_EQ(win.bkGenTbls.SelectionCount(), 1);
  EXPECT_EQ(win.bkGenTbls.GetSelection(1), (CellRange{4, 2, 4, 2}));
}

TEST_F(EditStart, GustFactorByStandardIsNotTypedInto) {
  AddSheet(win.bkLCSplit, "LOAD_C1*LOAD FACTORS", 9);
  struct Case {
    const char* standard;
    const char* gust;
    bool refused;
  };
  // Under these four standards "0" and an empty option both lock column 7, while "1" frees it.
  // Column 6 is tried each time to show that the rule stops at the gust column.
  const Case cases[] = {{"G", "0", true}, {"H", "", true}, {"C12", "0", true}, {"C18", "0", true},
                        {"G", "1", false}, {"U", "0", false}, {"A1170", "0", false}};
  for (const Case& c : cases) {
    win.prjStandard = c.standard;
    win.txtGh = c.gust;
    EXPECT_EQ(Start(win.bkLCSplit, 3, 7), c.refused) << c.standard << " '" << c.gust << "'";
    EXPECT_FALSE(Start(win.bkLCSplit, 3, 6)) << c.standard;
  }
  // The main pane's load-case grid applies no rule.
  win.prjStandard = "G";
  win.txtGh = "0";
  AddSheet(win.bkLCTbls, "LOAD_C1*LOAD FACTORS", 9);
  EXPECT_FALSE(Start(win.bkLCTbls, 3, 7));
}

TEST_F(EditStart, CommentColumnOpensTheDialogWithThePendingText) {
  AddSheet(win.bkGenTbls, "ANTENNA MOUNTS", 6);
  win.bkGenTbls.SetTextRC(3, 6, "OLD NOTE");
  // Scrolled away from the first column, so the reset to 1 below can be seen.
  win.bkGenTbls.SetLeftCol(4);
  // Waits to be added to the cell's note: "OLD NOTE" becomes "OLD NOTEx" in the dialog, and the
  // pending text is then emptied so that it is not added again.
  win.PendingCommentText = "x";
  const std::string typed(90, 'y');
  host.commentAnswer = [&](dlgComment& dlg) {
    // 9 characters plus 90 make 99, which the box refuses as a whole instead of cutting it short.
    // The 79 characters further down are accepted.
    dlg.UserEdit(dlg.txtComment + typed);  // more than the box takes
    dlg.OKButton_Click();
  };
  std::string text;
  // Cancelled although the note was stored: the dialog did the editing, so no cell editor may
  // follow.
  EXPECT_TRUE(Start(win.bkGenTbls, 3, 6, &text));
  EXPECT_EQ(host.commentShown, std::vector<std::string>{"OLD NOTEx"});
  EXPECT_TRUE(win.PendingCommentText.empty());
  EXPECT_EQ(win.bkGenTbls.LeftCol(), 1);
  EXPECT_EQ(win.bkGenTbls.Col(), 6);
  EXPECT_EQ(text, "OLD NOTEx");  // the box refused the longer text
  EXPECT_FALSE(win.Flags.WasSaved);

  // Set again so that each dialog run shows its own effect on the flag.
  win.Flags.WasSaved = true;
  host.commentAnswer = [&](dlgComment& dlg) {
    dlg.UserEdit(std::string(79, 'z'));
    dlg.OKButton_Click();
  };
  EXPECT_TRUE(Start(win.bkGenTbls, 4, 6, &text));
  EXPECT_EQ(win.bkGenTbls.TextRC(4, 6), std::string(79, 'z'));
  EXPECT_EQ(text, std::string(79, 'z'));

  win.Flags.WasSaved = true;
  host.commentAnswer = [](dlgComment& dlg) {
    dlg.UserEdit("DISCARDED");
    dlg.CancelButton_Click();
  };
  EXPECT_TRUE(Start(win.bkGenTbls, 3, 6));
  // Cancel keeps what the first OK stored, and the project still counts as saved.
  EXPECT_EQ(win.bkGenTbls.TextRC(3, 6), "OLD NOTEx");
  EXPECT_TRUE(win.Flags.WasSaved);
}

// Ctrl+Z and Ctrl+Y are dropped by the grid and refuse no later start: the key typed next, after
// an undo or redo that did nothing, starts its edit.
TEST_F(EditStart, CtrlZAndCtrlYRefuseNoLaterStart) {
  AddSheet(win.bkGenTbls, "ANTENNA MOUNTS", 6);
  AddSheet(win.bkLCTbls, "LOAD_C1*LOAD FACTORS", 9);
  // Ctrl+Z and Ctrl+Y arrive as the control characters 26 and 25, their places in the alphabet.
  // Setting the key to 0 is what drops it.
  for (const std::int16_t control : {26, 25}) {
    for (Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls}) {
      std::int16_t key = control;
      BookKeyPress(win, host, *grid, key);
      EXPECT_EQ(key, 0);
      EXPECT_FALSE(Start(*grid, 3, 2)) << "after key " << control;
    }
  }
}

TEST_F(EditStart, LockedColumnsGetNoEditorAndDoubleClickDropsTheTextMark) {
  AddSheet(win.bkGenTbls, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 6);
  EXPECT_TRUE(Start(win.bkGenTbls, 3, 4));
  EXPECT_FALSE(Start(win.bkGenTbls, 3, 3));

  // The apostrophe marks digits as text. It is taken off before the editor opens, so the user
  // edits 12 and not the mark.
  win.bkGenTbls.SetTextRC(3, 1, "'12");
  At(win.bkGenTbls, 3, 1);
  BookDblClick(win, host, win.bkGenTbls, 3, 1);
  EXPECT_EQ(win.bkGenTbls.TextRC(3, 1), "12");
  EXPECT_EQ(host.editsStarted, std::vector<Workbook*>{&win.bkGenTbls});
  At(win.bkGenTbls, 3, 4);
  BookDblClick(win, host, win.bkGenTbls, 3, 4);
  // Still the one edit from column 1: the locked column started none.
  EXPECT_EQ(host.editsStarted.size(), 1u);
}

TEST_F(EditStart, PicturesColumnGoesToTheAttachmentsWindow) {
  AddSheet(win.bkGenTbls, "TOWER LOCATION", 5);
  win.bkGenTbls.SetTextRC(2, 4, "  ");
  At(win.bkGenTbls, 3, 4);
  // The list of files lives in the cell's validation text, parted by "|"; this is what the
  // attachments window is given.
  win.bkGenTbls.SetValidationRule("1", "a.jpg|b.jpg");
  win.Flags = {true, true, true, true, true, true, true};
  host.picturesAnswer = "a.jpg|b.jpg";
  std::string text;
  EXPECT_TRUE(Start(win.bkGenTbls, 3, 4, &text));
  EXPECT_EQ(host.picturesShown, std::vector<std::string>{"a.jpg|b.jpg"});
  EXPECT_EQ(text, "a.jpg|b.jpg");
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 4), "a.jpg|b.jpg");
  EXPECT_EQ(win.bkGenTbls.FormatRC(3, 4).Fill.Pattern, General::kAttachedTextPattern);
  // Even an unchanged list clears the run state.
  EXPECT_EQ(win.Flags, (TrackFlags{true, false, false, false, false, true, false}));

  // A blank answer means no pictures, so the fill that marks an attachment goes too.
  host.picturesAnswer = " ";
  EXPECT_TRUE(Start(win.bkGenTbls, 3, 4));
  EXPECT_EQ(win.bkGenTbls.FormatRC(3, 4).Fill.Pattern, FillPattern::None);
}

}  // namespace
