/*
 * Drives the edit commands of a table window on a small grid in memory, with a clipboard that is a
 * plain string. A test fills a table, raises all tracking flags, sets a selection and runs a
 * command, then compares the cells, the prompts, the undo count and the flags. The flags start
 * raised, so a cleared set shows that a change was recorded and a full set that none was. The
 * first test leaves the window out and checks the clip text functions on bare workbooks; a later
 * one goes through the main window's menu names.
 */
#include "grid_edit_commands.h"

#include "clip_text.h"
#include "fixed_catalogue.h"
#include "main_window.h"
#include "main_window_host_fake.h"
#include "pelmora.h"
#include "row_commands.h"
#include "row_marks.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"
#include "table_sheet_fixture.h"
#include "table_undo.h"

#include <gtest/gtest.h>

namespace {

class MemoryClipboard : public Clipboard {
public:
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = t; }
  std::string text;
};

// One table on the project-wide grid: three heading rows, data rows 4 to lastRow - 1 hold their
// row number in column 1 and "r<row>" in column 2, the last row is blank.
struct GridEdit : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  // Points into win and is handed to host, so it has to stay between the two: members are built in
  // declaration order.
  Workbook* commentGrid = &win.bkGenTbls;
  ScriptedTableHost host{commentGrid};
  MemoryClipboard clip;
  GridEditCommands cmd{clip};

  // Each call adds a sheet and makes it current on the same grid object. A reference kept from an
  // earlier call therefore shows the new table, not the old one.
  Workbook& table(const std::string& title, std::int32_t lastRow = 7, bool blankLast = true) {
    addTableSheet(win.bvGenTbls, title, 0);
    Workbook& g = win.bkGenTbls;
    g.SetSheet(win.bvGenTbls.NumSheets());
    g.SetMaxRow(lastRow);
    // With lastRow 7 this fills rows 4 to 6 and leaves row 7 blank; with blankLast false it fills
    // row 7 too.
    for (std::int32_t r = 4; r < lastRow + (blankLast ? 0 : 1); ++r) {
      g.SetNumberRC(r, 1, r);
      g.SetTextRC(r, 2, "r" + std::to_string(r));
    }
    SelectUndoBuffer(win, host, title);
    // Raised last, so that nothing done while filling the table can pass for a change made by the
    // command under test.
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
    return g;
  }
  // Reads down to the grid's last row, blank rows included, so comparing the result also checks
  // how many rows the table has.
  static std::vector<std::string> column(const Workbook& g, std::int32_t col) {
    std::vector<std::string> v;
    for (std::int32_t r = 4; r <= g.MaxRow(); ++r) v.push_back(g.TextRC(r, col));
    return v;
  }
  // This and flagsKept are not opposites: a command that lowers just some of the flags satisfies
  // neither. The tests of such commands read a single flag instead.
  bool flagsCleared() const { return win.Flags == TrackFlags{false, false, false, false, false, false, false}; }
  bool flagsKept() const { return win.Flags == TrackFlags{true, true, true, true, true, true, true}; }
};

// Copy ends every row with CR LF; a paste takes the rows as any program of the desktop ends them.
TEST(ClipText, CopyEndsRowsInCrLfAndPasteTakesEveryLineEnd) {
  Workbook g;
  g.SetMaxRow(3);
  g.SetMaxCol(2);
  g.SetNumberRC(1, 1, 1.5);
  g.SetTextRC(1, 2, "a b");
  g.SetTextRC(2, 1, "x");
  // The empty cell at row 2, column 2 still gets its tab, so the copied row keeps both columns.
  EXPECT_EQ(BlockClipText(g, {1, 1, 2, 2}), "1.5\ta b\r\nx\t\r\n");

  struct Case {
    const char* text;
    std::vector<std::string_view> rows;
  };
  // Line ends at the close of the text make no row, and a text of line ends alone has none. A
  // blank line between two rows counts: in "a\r\r\nb" the first CR ends "a", the CR LF ends an
  // empty row, and "b" follows, which makes three.
  const Case cases[] = {
      {"", {}},
      {"\r\n", {}},
      {"\n\r\n\r", {}},
      {"9", {"9"}},
      {"a\tb\r\nc\r\n", {"a\tb", "c"}},
      {"a\tb\nc\n", {"a\tb", "c"}},
      {"a\tb\rc\r", {"a\tb", "c"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\ta\t\n", {"\ta\t"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClipTextRows(c.text), c.rows) << ::testing::PrintToString(std::string(c.text));
    EXPECT_EQ(ClipTextRowCount(c.text), static_cast<std::int16_t>(c.rows.size()));
  }

  Workbook t;
  t.SetMaxRow(3);
  t.SetMaxCol(2);
  // The grid has 3 rows and 2 columns and is not enlarged here. From row 2, the third field
  // "dropped" falls past the last column and the third line "lost" past the last row, so 2 rows
  // are written. Making room first is the paste command's job.
  EXPECT_EQ(PasteClipText(t, 2, 1, "7\tq\tdropped\n8\nlost\n"), 2);
  EXPECT_EQ(t.NumberRC(2, 1), 7);
  EXPECT_EQ(t.TextRC(2, 2), "q");
  EXPECT_EQ(t.NumberRC(3, 1), 8);
  EXPECT_EQ(PasteClipText(t, 1, 1, "no line end"), 1);
  EXPECT_EQ(t.TextRC(1, 1), "no line end");
  EXPECT_EQ(PasteClipText(t, 1, 2, "\r\n\r\n"), 0);
  EXPECT_EQ(t.TextRC(1, 2), "");
}

TEST_F(GridEdit, PasteAppendsTheRowsItNeeds) {
  Workbook& g = table("GUY GEOMETRY", 7, false);  // rows 4..7 filled
  clip.text = "a\r\nb\r\nc\r\nd\r\ne\r\n";
  g.SetSelection(6, 2, 6, 2);  // second-last row
  cmd.ActiveFormEditPaste(win, host);
  EXPECT_EQ(cmd.ClipRowCount, 5);
  // Five rows starting at row 6 end at row 10, so three rows are added to the seven. The old texts
  // of rows 6 and 7 are overwritten, not pushed down.
  EXPECT_EQ(g.MaxRow(), 10);
  EXPECT_EQ(column(g, 2), (std::vector<std::string>{"r4", "r5", "a", "b", "c", "d", "e"}));
  EXPECT_TRUE(flagsCleared());
}

// Rows ended by LF or by CR, and a last row or one value with no line end, paste as CR LF rows do.
TEST_F(GridEdit, PasteTakesTheDesktopsLineEnds) {
  Workbook& g = table("GUY GEOMETRY", 7, false);  // rows 4..7 filled
  clip.text = "a\nb\nc";
  g.SetSelection(6, 2, 6, 2);
  cmd.ActiveFormEditPaste(win, host);
  EXPECT_EQ(cmd.ClipRowCount, 3);
  // Three rows from row 6 end at row 8, so one row is added. The two pastes that follow fit in the
  // table and must leave it at 8.
  EXPECT_EQ(g.MaxRow(), 8);
  clip.text = "x\ry\r";
  g.SetSelection(4, 2, 4, 2);
  cmd.ActiveFormEditPaste(win, host);
  clip.text = "9";
  g.SetSelection(8, 1, 8, 1);
  cmd.ActiveFormEditPaste(win, host);
  EXPECT_EQ(cmd.ClipRowCount, 1);
  EXPECT_EQ(column(g, 2), (std::vector<std::string>{"x", "y", "a", "b", "c"}));
  // The single value went to column 1 alone; column 2 of the same row still holds the "c" of the
  // first paste.
  EXPECT_EQ(g.NumberRC(8, 1), 9);
  EXPECT_EQ(g.MaxRow(), 8);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(flagsCleared());
}

TEST_F(GridEdit, PasteRefusalsAndEmptyClipKeepTheTable) {
  Workbook& g = table("GUY GEOMETRY");
  const auto before = column(g, 2);

  // A text of no cell is told, and the undo entry taken before stays.
  const std::int32_t undoBefore = win.clsUndo->Count();
  for (const char* none : {"", "\r\n", "\n\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(none)));
    // The count is taken anew on each pass, since the prompter keeps the prompts of the earlier
    // ones.
    const std::size_t told = prompter.prompts().size();
    clip.text = none;
    g.SetSelection(5, 2, 5, 2);
    cmd.ActiveFormEditPaste(win, host);
    EXPECT_EQ(cmd.ClipRowCount, 0);
    EXPECT_EQ(column(g, 2), before);
    EXPECT_GT(win.clsUndo->Count(), undoBefore);
    EXPECT_TRUE(flagsKept());
    ASSERT_EQ(prompter.prompts().size(), told + 1);
    EXPECT_EQ(prompter.prompts().back().text, "Nothing to paste: the clipboard holds no cell.");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
  }

  clip.text = "x\r\n";
  // The range begins in the heading rows and runs past row 7, the table's last. It is refused
  // before any cell changes.
  g.SetSelection(1, 2, 9, 2);  // a whole column
  cmd.ActiveFormEditPaste(win, host);
  EXPECT_EQ(prompter.prompts().back().text, "Invalid selection to paste values");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_EQ(column(g, 2), before);

  g.SetSelection(2, 2, 2, 2);  // second heading row: not refused, but not pasted either
  cmd.ActiveFormEditPaste(win, host);
  EXPECT_EQ(g.TextRC(2, 2), "");
  EXPECT_TRUE(flagsKept());
}

TEST_F(GridEdit, CopyAndCutGiveTabbedRows) {
  Workbook& g = table("GUY GEOMETRY");
  g.SetSelection(4, 1, 5, 2);
  cmd.ActiveFormEditCopy(win);
  EXPECT_EQ(clip.text, "4\tr4\r\n5\tr5\r\n");
  EXPECT_TRUE(flagsKept());

  g.SetSelection(5, 2, 6, 2);
  cmd.ActiveFormEditCut(win);
  EXPECT_EQ(clip.text, "r5\r\nr6\r\n");
  // Cut blanks the selected cells but removes no row: the column still has four entries.
  EXPECT_EQ(column(g, 2), (std::vector<std::string>{"r4", "", "", ""}));
  EXPECT_TRUE(flagsCleared());

  // A known text is put on the clipboard first, so that a refused copy or cut that still wrote to
  // it would show.
  clip.text = "kept";
  g.SetSelection(1, 1, 6, 1);
  cmd.ActiveFormEditCopy(win);
  cmd.ActiveFormEditCut(win);
  EXPECT_EQ(clip.text, "kept");
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Invalid Selection to copy", "Table Headers cannot be cleared"}));
  EXPECT_EQ(g.Row(), 1);
  // After the two refusals the selection has shrunk from rows 1 to 6 to the single cell at its
  // top.
  EXPECT_EQ(g.GetSelection(1), (CellRange{1, 1, 1, 1}));
}

TEST_F(GridEdit, RowCommandsMoveCopyAndMark) {
  struct Case {
    const char* name;
    std::function<void(GridEditCommands&, frmPelmora&, TableCommandHost&)> run;
    std::vector<std::string> col2;
    bool clearsFlags;
  };
  // The table starts as r4, r5, r6 and a blank row, with the cursor on row 5. Inserting a blank
  // row makes it five rows long. The two copying commands fill the blank last row instead, so the
  // table stays at four.
  const Case cases[] = {
      {"insert blank", [](auto& c, auto& w, auto& h) { c.ActiveFormEditInsertRow(w, h); },
       {"r4", "", "r5", "r6", ""}, true},
      {"copy and insert", [](auto& c, auto& w, auto& h) { c.ActiveFormEditRepeatRow(w, h); },
       {"r4", "r5", "r5", "r6"}, true},  // the blank last row is reused
      {"copy and append", [](auto& c, auto& w, auto& h) { c.ActiveFormEditAppendRow(w, h); },
       {"r4", "r5", "r6", "r5"}, true},
      {"select row", [](auto& c, auto& w, auto&) { c.ActiveFormEditSelectRow(w); },
       {"r4", "r5", "r6", ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook& g = table("GUY GEOMETRY");
    g.SetSelection(5, 1, 5, 1);
    cmd.CommentWholeLine(win, host, true);  // row 5 is a comment row
    // Marking the comment row lowered the flags, so they are raised again before the command under
    // test runs.
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
    g.SetSelection(5, 2, 5, 2);
    c.run(cmd, win, host);
    if (std::string(c.name) == "select row") {
      // The selection grows from the one cell in column 2 to columns 1 to 4 of the same row.
      EXPECT_EQ(g.GetSelection(1), (CellRange{5, 1, 5, 4}));
    }
    EXPECT_EQ(column(g, 2), c.col2);
    EXPECT_EQ(c.clearsFlags, flagsCleared());
    EXPECT_EQ(g.Row(), 5);
    // Holds for all four commands, and after "insert blank" it is the new empty row 5 that carries
    // the mark.
    EXPECT_TRUE(mWorkspace::IsCommentedRow(g, g.Sheet(), 5, false));
    if (std::string(c.name) == "insert blank" || std::string(c.name) == "copy and insert") {
      EXPECT_TRUE(mWorkspace::IsCommentedRow(g, g.Sheet(), 6, false));  // the mark travels with the format
    }
  }
}

TEST_F(GridEdit, CommentAndRestoreMarkTheRange) {
  Workbook& g = table("GUY GEOMETRY");
  g.SetSelection(4, 2, 5, 3);
  cmd.CommentWholeLine(win, host, true);
  for (std::int32_t r : {4, 5}) {
    EXPECT_TRUE(mWorkspace::IsCommentedRow(g, g.Sheet(), r, false));
    // Column 4 lies outside the selected columns 2 and 3; its grey fill shows that the mark covers
    // the line, not just the selection.
    g.SetSelection(r, 4, r, 4);
    EXPECT_EQ(g.GetPattern(), (CellFill{FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey}));
  }
  EXPECT_FALSE(mWorkspace::IsCommentedRow(g, g.Sheet(), 6, false));
  EXPECT_TRUE(flagsCleared());

  // Selecting column 1 alone is enough to restore both rows.
  g.SetSelection(4, 1, 5, 1);
  cmd.UnCommentWholeLine(win, host, false);
  EXPECT_FALSE(mWorkspace::IsCommentedRow(g, g.Sheet(), 4, false));
  g.SetSelection(5, 1, 5, 1);
  EXPECT_EQ(g.GetFont().Color, WorkbookColor::WindowText);
  EXPECT_EQ(g.GetPattern().Pattern, FillPattern::None);

  // On a protected sheet the command does nothing. The flags are raised again first, because the
  // calls above lowered them.
  g.SetEnableProtection(true);
  win.Flags = TrackFlags{true, true, true, true, true, true, true};
  g.SetSelection(6, 1, 6, 1);
  cmd.CommentWholeLine(win, host, false);
  EXPECT_FALSE(mWorkspace::IsCommentedRow(g, g.Sheet(), 6, false));
  EXPECT_TRUE(flagsKept());
}

TEST_F(GridEdit, EmptyRowAndFullOneRowTableAreRefused) {
  Workbook& g = table("GUY GEOMETRY");
  // Row 7 is the blank one, so there is nothing to copy. Each of the two commands tells this once
  // and changes nothing.
  g.SetSelection(7, 1, 7, 1);
  cmd.ActiveFormEditRepeatRow(win, host);
  cmd.ActiveFormEditAppendRow(win, host);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Empty row", "Empty row"}));
  EXPECT_TRUE(flagsKept());

  Workbook& w = table("WIND LOADING", 5, false);  // takes no new row; rows 4 and 5 filled
  // Both members have the same signature, so one loop can call either through a member pointer.
  // The selection is set again before each run, so that neither depends on where the other left
  // the cursor.
  for (auto run : {&GridEditCommands::ActiveFormEditRepeatRow, &GridEditCommands::ActiveFormEditAppendRow}) {
    w.SetSelection(4, 1, 4, 1);
    (cmd.*run)(win, host);
  }
  w.SetSelection(4, 1, 4, 1);
  cmd.ActiveFormEditInsertRow(win, host);
  EXPECT_EQ(column(w, 2), (std::vector<std::string>{"r4", "r5"}));
  // Two prompts for the empty row, then one each for repeat, append and insert on the full table.
  EXPECT_EQ(prompter.prompts().size(), 5u);
  EXPECT_TRUE(win.Flags.WasSaved);
}

TEST_F(GridEdit, SpeedRowOnlyOnTheLastRow) {
  Workbook& g = table("GUY GEOMETRY", 7, false);
  // Row 6 is not the last of the seven, so the command must leave the table alone.
  g.SetSelection(6, 2, 6, 2);
  cmd.ActiveFormEditSpeedRow(win, host);
  EXPECT_EQ(g.MaxRow(), 7);

  g.SetSelection(7, 2, 7, 2);
  cmd.ActiveFormEditSpeedRow(win, host);
  EXPECT_EQ(g.MaxRow(), 8);
  // The last row is copied into a new row 8, and the cursor moves there, back to column 1.
  EXPECT_EQ(column(g, 2), (std::vector<std::string>{"r4", "r5", "r6", "r7", "r7"}));
  EXPECT_EQ(g.Row(), 8);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(win.Flags.WasSaved);  // the append itself only drops the data check

  // A one-row table under its headings: nothing above the row but a heading.
  Workbook& w = table("WIND LOADING", 4, false);
  // The heading is given a text so that a copy taken from the row above would show in row 4.
  w.SetTextRC(3, 2, "HEADING");
  w.SetSelection(4, 2, 4, 2);
  cmd.ActiveFormEditSpeedRow(win, host);
  EXPECT_EQ(w.TextRC(4, 2), "r4");
  EXPECT_EQ(w.MaxRow(), 4);
}

TEST_F(GridEdit, DiscreteAppurtenanceRowsGoToTheTableEnd) {
  Workbook& g = table("DISCRETE APPURTENANCES", 6, false);  // rows 4..6 filled
  // No selection is set beforehand: the rows go below the last filled one, to rows 7 and 8,
  // wherever the cursor is.
  cmd.PasteDiscreteAppRows(prompter, &win, &host, "7\ta\r\n8\tb\r\n", "T");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(column(g, 2), (std::vector<std::string>{"r4", "r5", "r6", "a", "b"}));

  // A prompter of its own keeps this message apart from those of the window. With neither window
  // nor host there is no table to paste into, so the caller's title "T" is used to tell the user.
  ScriptedPrompter alone;
  cmd.PasteDiscreteAppRows(alone, nullptr, nullptr, "a\r\n", "T");
  ASSERT_EQ(alone.prompts().size(), 1u);
  EXPECT_EQ(alone.prompts()[0].text, "TORVALEER can't receive data from the 3DModel program");
  EXPECT_EQ(alone.prompts()[0].title, "T");
}

TEST_F(GridEdit, MainWindowRoutesMenuAndPopupToTheActiveWindow) {
  FakeMainWindowHost mainHost;
  MainWindowServices s;
  // Built while s is still empty. The second main window is constructed only after the clipboard
  // and the table lookup have been put into s.
  frmMain without("TORVALEER", "/nowhere", mainHost, prompter, s);
  EXPECT_FALSE(without.CommandAvailable("mnuEditCopy"));  // no clipboard: stays disabled

  s.clipboard = &clip;
  // Gives a host for this fixture's window alone and null for another one.
  s.TableCommands = [this](frmPelmora& w) -> TableCommandHost* { return &w == &win ? &host : nullptr; };
  frmMain main("TORVALEER", "/nowhere", mainHost, prompter, s);
  Workbook& g = table("GUY GEOMETRY");
  g.SetSelection(4, 2, 4, 2);
  main.ExecMenuCommand("mnuEditCopy");  // no active window: nothing
  EXPECT_EQ(clip.text, "");
  mainHost.active = &win;
  // The pop-up's name and, below, the menu bar's name lead to the same edit commands on the active
  // window.
  main.ExecMenuCommand("mnuGridEditCopy");
  EXPECT_EQ(clip.text, "r4\r\n");
  g.SetSelection(6, 2, 6, 2);
  main.ExecMenuCommand("mnuEditPaste");
  EXPECT_EQ(g.TextRC(6, 2), "r4");
  EXPECT_FALSE(main.CommandAvailable("mnuGridEditSpeedLine"));  // the pop-up has no Speed Row
}

}  // namespace

// With a heading cell current the row and cell commands change and ask nothing (Copy reads the
// heading, and Delete Row deletes only the data rows selected).
TEST_F(GridEdit, NoRowCommandWithoutACurrentDataCell) {
  const std::vector<std::pair<const char*, std::function<void(GridEditCommands&, frmPelmora&, TableCommandHost&)>>>
      commands = {
          {"insert blank", [](auto& c, auto& w, auto& h) { c.ActiveFormEditInsertRow(w, h); }},
          {"copy and insert", [](auto& c, auto& w, auto& h) { c.ActiveFormEditRepeatRow(w, h); }},
          {"copy and append", [](auto& c, auto& w, auto& h) { c.ActiveFormEditAppendRow(w, h); }},
          {"speed row", [](auto& c, auto& w, auto& h) { c.ActiveFormEditSpeedRow(w, h); }},
          {"select row", [](auto& c, auto& w, auto&) { c.ActiveFormEditSelectRow(w); }},
          {"cut", [](auto& c, auto& w, auto&) { c.ActiveFormEditCut(w); }},
          {"copy", [](auto& c, auto& w, auto&) { c.ActiveFormEditCopy(w); }},
          {"paste", [](auto& c, auto& w, auto& h) { c.ActiveFormEditPaste(w, h); }},
          {"comment", [](auto& c, auto& w, auto& h) { c.CommentWholeLine(w, h, true); }},
          {"restore", [](auto& c, auto& w, auto& h) { c.UnCommentWholeLine(w, h, true); }},
          {"delete row", [](auto&, auto& w, auto& h) { DeleteSelectedMenuClick(w, h); }},
      };
  for (const auto& [name, run] : commands) {
    if (std::string(name) == "copy" || std::string(name) == "delete row") continue;
    SCOPED_TRACE(std::string(name) + " on a heading");
    Workbook& g = table("GUY GEOMETRY", 7, false);
    // Row 3 is the last heading row, directly above the first data cell.
    g.SetSelection(3, 1, 3, 1);
    // The snapshot takes the whole sheet from row 1, so a change to a heading would be noticed as
    // well.
    const CellBlock before = g.GetBlock(g.Sheet(), 1, 1, g.MaxRow(), g.MaxCol());
    const std::int32_t undoBefore = win.clsUndo->Count(), rows = g.MaxRow();
    // A row that could be pasted, so that paste has something to refuse; it also shows whether cut
    // overwrote the clipboard.
    clip.text = "99\tx\r\n";
    run(cmd, win, host);
    EXPECT_EQ(g.MaxRow(), rows);
    EXPECT_EQ(g.GetBlock(g.Sheet(), 1, 1, g.MaxRow(), g.MaxCol()), before);
    EXPECT_EQ(win.clsUndo->Count(), undoBefore);
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(clip.text, "99\tx\r\n");
    EXPECT_TRUE(flagsKept());
  }
}

// A paste checks each cell it changes as the end of a typed entry does: an entry the check
// refuses gives the cell its old value back; a cell pasted with the value it held is not checked.
// The refusals are told once, naming the first refused cell by its row as the status bar numbers
// it (below the three heading rows) and its column's heading (the test's catalogue has no heading
// lines: the column's number).
TEST_F(GridEdit, PasteChecksTheCellsItChangesAsTyping) {
  Workbook& g = table("GUY GEOMETRY", 7, false);
  // From here on the host refuses any entry with this text.
  host.refusedEntry = "bad";
  clip.text = "5\t240\r\n9\tbad\r\nbad\tbad\r\n";
  g.SetSelection(5, 1, 5, 1);
  cmd.ActiveFormEditPaste(win, host);
  // The clip's first cell is 5, which row 5 already holds in column 1, so it is skipped. The other
  // five cells are checked row by row, left to right, and the check goes on after a refusal.
  EXPECT_EQ(host.endEdits, (std::vector<std::string>{"240", "9", "bad", "bad", "bad"}));
  EXPECT_EQ(g.NumberRC(5, 2), 240);
  EXPECT_EQ(g.NumberRC(6, 1), 9);
  EXPECT_EQ(g.TextRC(6, 2), "r6") << "the refused entry's cell keeps its value";
  EXPECT_EQ(g.TextRC(7, 1), "7");
  EXPECT_EQ(g.TextRC(7, 2), "r7");
  EXPECT_EQ(g.GetSelection(1), (CellRange{5, 1, 5, 1}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  // The first refusal is in grid row 6, which is row 3 once the three heading rows are taken off.
  // The two refusals in grid row 7 are only counted.
  EXPECT_EQ(prompter.prompts()[0].text, "Invalid Number: 3 pasted cells were refused and keep their values, the first "
                                        "\"bad\" in row 3, column \"Col2\".");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);

  // One refusal alone.
  clip.text = "bad\r\n";
  g.SetSelection(4, 2, 4, 2);
  cmd.ActiveFormEditPaste(win, host);
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[1].text,
            "Invalid Number: \"bad\" in row 1, column \"Col2\" was not pasted; the cell keeps its value.");
  EXPECT_EQ(g.TextRC(4, 2), "r4");
}
