// The guy database editor without a window: the key filter and the checks of the add row and the grid,
// Add, the commands on the shown sheet, auto completion into the other sheet and the print-out; and
// the reading of a sheet from a file that both editors share under their two names.

#include "guy_db_editor.h"
#include "file_test.h"
#include "guy_db_sheet.h"
#include "tx_line_db.h"
#include "tx_line_file.h"

#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Guy = std::array<const char*, 8>;

// Runs the editor with its window side replaced: prompts go to a script, and beeps and focus
// changes are recorded by callbacks. The editor is declared after the prompter because it is built
// on it.
struct GuyEditor : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  Form3 db{prompter};
  int beeps = 0;
  const Workbook* focused = nullptr;

  GuyEditor() {
    db.UserAppDir = platform::FromPath(dir.path());
    // These numbers and the name come back in the footer of the print-out as "v7.0.1".
    db.App = {7, 0, 1, "Pelmora"};
    db.beep = [this] { ++beeps; };
    db.focus = [this](Workbook& grid) { focused = &grid; };
  }
  static void fill(Workbook& grid, std::int32_t row, const Guy& cells) {
    // Rows are added when needed but never taken away, so a caller who wants fewer rows sets the
    // count first, as sheet() does.
    if (grid.MaxRow() < row) grid.SetMaxRow(row);
    for (std::int32_t c = 1; c <= 8; ++c) grid.SetEntryRC(row, c, cells[static_cast<std::size_t>(c - 1)]);
  }
  // Leaves sheet s as the current one. Tests that fill both sheets therefore fill the one they
  // work on last, or show it again afterwards.
  void sheet(std::int32_t s, const std::vector<Guy>& rows) {
    db.Book.SetSheet(s);
    db.Book.SetMaxRow(static_cast<std::int32_t>(rows.size()));
    for (std::int32_t r = 1; r <= static_cast<std::int32_t>(rows.size()); ++r) fill(db.Book, r, rows[r - 1]);
  }
  bool edit(std::int32_t r, std::int32_t c, const char* text) {
    // An entry applies to the active cell, so the cell is selected first. The result tells whether
    // the editor took the text.
    db.Book.SetSelection(r, c, r, c);
    return db.EnterBook(text);
  }
  // Sheet s of Book, one "type diameter" text a row.
  std::vector<std::string> guys(std::int32_t s) {
    // Showing the sheet is a lasting side effect: whatever the test does next works on sheet s.
    // Several tests use this, and others have to switch back.
    db.ShowSheet(s);
    std::vector<std::string> out;
    // An empty sheet still has one blank row, which would otherwise be listed as a guy without a
    // name.
    if (IsEmptyDB(db.Book)) return out;
    for (std::int32_t r = 1; r <= db.Book.MaxRow(); ++r)
      out.push_back(db.Book.TextRC(r, 1) + " " + db.Book.TextRC(r, 2));
    return out;
  }
  std::string lastMessage() const { return prompter.prompts().empty() ? "" : prompter.prompts().back().text; }
};

using Texts = std::vector<std::string>;

TEST_F(GuyEditor, KeysAreFilteredByColumn) {
  // A key that becomes 0 is swallowed. The type column turns letters into capitals, the modulus
  // columns refuse a decimal point that other numbers may have, and the last column also takes a
  // sign and an exponent.
  const struct {
    std::int32_t col;
    char key, becomes;
  } kKeys[] = {{1, 'e', 'E'}, {1, '-', '-'}, {3, 'a', 0}, {3, '.', '.'}, {3, '7', '7'}, {6, '.', 0},
               {7, '3', '3'}, {8, 'e', 'E'}, {8, '-', '-'}, {8, '+', '+'}, {8, 'x', 0},  {2, '\b', '\b'}};
  int refused = 0;
  for (const auto& k : kKeys) {
    db.Book.SetSelection(1, k.col, 1, k.col);
    // The filter changes the key through a reference, so it needs a variable of its own type.
    auto key = static_cast<std::int16_t>(k.key);
    db.FilterKey(key, db.Book);
    EXPECT_EQ(key, k.becomes) << k.col << " " << k.key;
    refused += k.becomes == 0;
  }
  // One beep for each swallowed key and none for the keys let through.
  EXPECT_EQ(beeps, refused);
}

TEST_F(GuyEditor, GridEditsAreCutCheckedAndRefused) {
  sheet(1, {{"EHS", "0.25", "6.65", "0.121", "0.0356", "29000", "24000", "1.2E-5"}});
  // Without auto completion an edit stays on sheet 1, so the states and messages below come from
  // the edited cell alone.
  db.chbAutoComp = false;
  // The cases build on each other, as all of them edit the same row: the refused blank type leaves
  // "ABCDEF" from the case before it. "1.23456" becomes "1.2345", so extra decimals are cut and
  // not rounded, which would give 1.2346.
  const struct {
    std::int32_t col;
    const char* typed;
    bool taken;
    const char* stored;  // the cell's text afterwards
    Texts told;
  } kCases[] = {
      {2, "1.2.3", true, "1.2", {}},
      {2, "1.23456", true, "1.2345", {}},
      {6, "", false, "29000", {"Elastic Modulus Must Be GREATER than Zero"}},
      {8, "--1", false, "0.000012", {"Invalid number"}},
      {8, "1E-5", true, "0.00001", {}},
      {8, "-1.2E-5", true, "-0.000012", {}},
      {1, "ABCDEFGH", true, "ABCDEF", {"Guy Type : Not more than 6 characters are accepted"}},
      {1, "   ", false, "ABCDEF", {"Guy Type Must Have a Value"}},
      {3, "0", false, "6.65", {"Breaking Strength Must Be GREATER than Zero"}},
      {4, "-1", false, "0.121", {"Weight Per Unit Must Be GREATER than Zero"}},
  };
  for (const auto& c : kCases) {
    // Only the messages told from here on belong to this case.
    const std::size_t from = prompter.prompts().size();
    db.DataChanged = false;
    db.ImperialState = 0;
    EXPECT_EQ(edit(1, c.col, c.typed), c.taken) << c.typed;
    const Texts all = prompter.texts();
    EXPECT_EQ(Texts(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()), c.told) << c.typed;
    // The coefficient is compared as a number, so the way its cell writes a small value does not
    // matter.
    if (c.col == 8) EXPECT_DOUBLE_EQ(db.Book.NumberRC(1, 8), std::stod(c.stored)) << c.typed;
    else EXPECT_EQ(db.Book.TextRC(1, c.col), c.stored) << c.typed;
    EXPECT_EQ(db.DataChanged, c.taken);
    // State 2 marks a sheet changed since it was last saved; a refused edit must leave it at 0.
    EXPECT_EQ(db.ImperialState, c.taken ? 2 : 0);
  }
  EXPECT_EQ(focused, &db.Book);
}

TEST_F(GuyEditor, TheAddRowCutsTheTypeAndRefusesWhatItsCellsCannotTake) {
  // An empty number is taken here although the grid refuses it, because the add row is checked as
  // a whole when Add is pressed. The refocus column is set only when a type was cut, so that the
  // user can look at what is left of it.
  const struct {
    std::int32_t col;
    const char* typed;
    bool taken;
    const char* told;
    std::int32_t refocus;
  } kCases[] = {{1, "EHSLONGER", true, "Guy Type : Not more than 6 characters are accepted", 1},
                {2, "1.2.3", false, "Invalid number", 0},
                {6, "0", false, "Number must be GREATER than zero", 0},
                {7, "", true, "", 0},
                {8, "-1E-5", true, "", 0}};
  for (const auto& c : kCases) {
    const std::size_t from = prompter.prompts().size();
    db.AddRowRefocusColumn = 0;
    db.AddStuff.SetSelection(1, c.col, 1, c.col);
    EXPECT_EQ(db.EnterEntry(c.typed), c.taken) << c.typed;
    // Comparing the count first keeps a message of an earlier case from being taken for one of
    // this case.
    EXPECT_EQ(prompter.prompts().size() > from ? prompter.prompts().back().text : "", c.told) << c.typed;
    EXPECT_EQ(db.AddRowRefocusColumn, c.refocus);
  }
  EXPECT_EQ(db.AddStuff.TextRC(1, 1), "EHSLON");
  // The last case was in the coefficient column, which switches the add row to the exponent
  // format.
  EXPECT_EQ(db.AddStuff.NumberFormat(), "0.000E+0#");
  db.AddStuff.SetSelection(1, 1, 1, 1);
  // The cut notes column 1 for refocusing. The move to column 2 then triggers the selection
  // handler, which goes back to column 1 and clears the note, so the user is sent back only once.
  EXPECT_TRUE(db.EnterEntry("EHSLONGER"));
  db.AddStuff.SetSelection(1, 2, 1, 2);
  db.AddStuff_SelChange();  // back to the cut type
  EXPECT_EQ(db.AddStuff.Col(), 1);
  EXPECT_EQ(focused, &db.AddStuff);
  EXPECT_EQ(db.AddRowRefocusColumn, 0);
}

TEST_F(GuyEditor, AddChecksTheRowInOrderAndSelectsTheFailingCell) {
  // The check goes from left to right and stops at the first bad cell. In the third row the weight
  // of 0 is reported as cell D, although the cells after it are empty and would fail too.
  const struct {
    Guy row;
    const char *message, *cell;
  } kCases[] = {{{"", "", "", "", "", "", "", ""}, "Guy Type Must Have a Value", "A"},
                {{"EHS", "", "", "", "", "", "", ""}, "Diameter Must Be GREATER than Zero", "B"},
                {{"EHS", "1", "1", "0", "", "", "", ""}, "Weight Per Foot Must Be GREATER than Zero", "D"},
                {{"EHS", "1", "1", "1", "1", "1", "0", ""}, "Pressed Modulus Must Be GREATER than Zero", "G"}};
  for (const auto& c : kCases) {
    fill(db.AddStuff, 1, c.row);
    focused = nullptr;
    db.AddInfo_Click();
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(prompter.prompts().back().title, "Input Error!");
    // GetChar turns the column number into its letter, so column 4 is compared as "D".
    EXPECT_EQ(GetChar(db.AddStuff.Col()), c.cell);
    EXPECT_EQ(focused, &db.AddStuff);
  }
  EXPECT_FALSE(db.DataChanged);
  EXPECT_TRUE(IsEmptyDB(db.Book));
}

TEST_F(GuyEditor, AddFillsTheBlankRowThenAppendsSortedWithValueRules) {
  db.chbAutoComp = false;
  fill(db.AddStuff, 1, {"EHS", "0.5", "26.9", "0.517", "0.15", "29000", "24000", "1.2E-5"});
  db.AddInfo_Click();
  // The first guy goes into the blank row of the empty sheet, so the count stays at 1; the second
  // is appended and sorted in front of it.
  ASSERT_EQ(db.Book.MaxRow(), 1);
  fill(db.AddStuff, 1, {"BB", "0.25", "6.65", "0.121", "0.0356", "29000", "24000", "1.2E-5"});
  db.AddInfo_Click();
  ASSERT_EQ(db.Book.MaxRow(), 2);
  EXPECT_EQ(db.Book.TextRC(1, 1), "BB");
  EXPECT_EQ(db.Book.TextRC(2, 1), "EHS");
  for (std::int32_t c = 1; c <= 8; ++c) EXPECT_EQ(db.AddStuff.TextRC(1, c), "") << c;
  EXPECT_EQ(db.Book.FormattedTextRC(2, 2), "0.5000");
  // The rows added: each numeric cell but the coefficient carries its rule, naming the cell it was added as.
  const CellValidation* rule = db.Book.ValidationRC(1, 7);
  ASSERT_NE(rule, nullptr);
  // BB was added as row 2 and then sorted up to row 1, while EHS went the other way. The rule
  // texts keep the rows from before the sort, so G2 stands in row 1 and B1 in row 2.
  EXPECT_EQ(rule->Rule, "G2> 0");
  EXPECT_EQ(rule->Text, "Enter a Number GREATER than zero");
  EXPECT_EQ(db.Book.ValidationRC(2, 2)->Rule, "B1> 0");
  const CellValidation* none = db.Book.ValidationRC(1, 8);
  EXPECT_TRUE(none == nullptr || none->Rule.empty());
  EXPECT_TRUE(db.DataChanged);
  EXPECT_EQ(db.ImperialState, 2);
  // Auto completion is off, so the metric sheet has no change to save.
  EXPECT_EQ(db.MetricState, 0);
}

TEST_F(GuyEditor, AutoCompletionCarriesAddsAndEditsConvertedIntoTheOtherSheet) {
  // The factor for lengths is 25.3807, so 0.25 becomes 6.345175, which is 6.3452 at four decimals.
  // The two rows lie just 0.0001 apart to show that a counterpart is matched that closely. Their
  // coefficient of 9 shows later whether a row was overwritten.
  sheet(2, {{"EHS", "6.3452", "1", "1", "1", "1", "1", "9"}, {"EHS", "6.3451", "1", "1", "1", "1", "1", "9"}});
  sheet(1, {{"EHS", "0.25", "6.65", "0.121", "0.0356", "29000", "24000", "1.2E-5"},
            {"BB", "0.5", "9", "1", "1", "1", "1", "0"}});
  db.ShowSheet(1);
  EXPECT_TRUE(edit(1, 3, "10"));  // EHS 0.25 in: its counterpart is 6.3452 mm, not 6.3451
  EXPECT_TRUE(edit(2, 4, "2"));   // BB has none: appended
  EXPECT_EQ(db.MetricState, 2);
  // The row of 6.3452 now holds the unrounded 6.345175, and the appended BB, 0.5 * 25.3807 =
  // 12.69035, has been sorted to the top.
  EXPECT_EQ(guys(2), (Texts{"BB 12.69035", "EHS 6.3451", "EHS 6.345175"}));
  // guys(2) has left the metric sheet shown, so these cells are metric: 10 times the strength
  // factor 4.4482 is 44.482.
  EXPECT_NEAR(db.Book.NumberRC(3, 3), 44.482, 1e-9);
  EXPECT_EQ(db.Book.NumberRC(3, 8), 1.2e-5) << "the coefficient is copied";
  EXPECT_NEAR(db.Book.NumberRC(1, 4), 2 * 1.4882, 1e-9);
  EXPECT_NEAR(db.Book.NumberRC(1, 6), 6.8948, 1e-9);
  // A changed type deletes the old counterpart and writes the row under the new one.
  db.ShowSheet(2);
  // Row 3 is EHS 6.345175, and 6.345175 / 25.3807 leads back to 0.25. EHS 0.25 disappears from
  // sheet 1 and HS 0.25 takes its place, so no guy is left there under the old type.
  EXPECT_TRUE(edit(3, 1, "HS"));
  EXPECT_EQ(guys(1), (Texts{"BB 0.5", "HS 0.25"}));
}

TEST_F(GuyEditor, DeleteRemovesExactlyTheSelectedRowsAndTheirCounterparts) {
  // Rows 3, 4 and 9 are selected in both orders of their blocks. Removing rows shifts those below:
  // once 3 and 4 are gone, the old row 9 is row 7, so a deletion that followed the order of
  // selection could take the wrong row.
  for (bool nineFirst : {false, true}) {
    std::vector<Guy> rows;
    static const char* kTypes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (const char* t : kTypes) rows.push_back({t, "1", "1", "1", "1", "1", "1", "0"});
    sheet(2, {{"C", "25.3807", "1", "1", "1", "1", "1", "0"}, {"Z", "25.3807", "1", "1", "1", "1", "1", "0"}});
    sheet(1, rows);
    db.ShowSheet(1);
    if (nineFirst) {
      db.Book.SetSelection(9, 1, 9, 1);
      db.Book.AddSelection(3, 2, 4, 2);
    } else {
      db.Book.SetSelection(3, 2, 4, 2);
      db.Book.AddSelection(9, 1, 9, 1);
    }
    // The answer is queued before the click, because the question is asked and answered inside it.
    prompter.answerQuestion(PromptAnswer::Yes);
    db.cmdDelete_Click();
    EXPECT_EQ(lastMessage(), "Would you like to delete the selected rows?");
    std::string left;
    for (std::int32_t r = 1; r <= db.Book.MaxRow(); ++r) left += db.Book.TextRC(r, 1);
    EXPECT_EQ(left, "ABEFGHJ");
    EXPECT_EQ(guys(2), (Texts{"Z 25.3807"})) << "C's counterpart went, Z has none to lose";
  }
}

TEST_F(GuyEditor, DeleteAllLoadDefaultsAndSaveAll) {
  sheet(2, {{"EHS", "6.35", "29.6", "0.18", "23", "200000", "165000", "1.2E-5"}});
  sheet(1, {{"EHS", "0.25", "6.65", "0.121", "0.0356", "29000", "24000", "1.2E-5"}});
  db.ShowSheet(1);
  // Without a change both files are written unasked.
  db.Done_Click();
  EXPECT_TRUE(prompter.prompts().empty());
  // 80 bytes are the 40-byte header and one guy. Both files are written, even though neither sheet
  // was changed.
  EXPECT_EQ(std::filesystem::file_size(dir.file("guyinfoI.db")), 80u);
  EXPECT_EQ(std::filesystem::file_size(dir.file("guyinfoM.db")), 80u);

  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDeleteAll_Click();
  EXPECT_EQ(lastMessage(), "Would you like to delete the entire Guy database?");
  // The one row left is blank. There is nothing more to delete or to edit, so the button and
  // in-cell editing are switched off.
  EXPECT_EQ(db.Book.MaxRow(), 1);
  EXPECT_FALSE(db.cmdDeleteEnabled);
  EXPECT_FALSE(db.AllowInCellEditing);
  EXPECT_EQ(db.ImperialState, 2);
  // This check also shows sheet 2, which makes it the sheet that Load Defaults fills below.
  EXPECT_EQ(guys(2).size(), 1u) << "the other sheet is not touched";

  // Load Defaults on sheet 2 changes sheet 2 of the grid only; the files wait for Save All.
  dir.write("guyinfoM.def", refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"AA", 5, 1}, {"BB", 6, 1}}));
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdRestore_Click();
  EXPECT_EQ(guys(2), (Texts{"AA 5", "BB 6"}));
  // The old length proves that nothing was saved yet, since two guys would take 120 bytes.
  EXPECT_EQ(std::filesystem::file_size(dir.file("guyinfoM.db")), 80u);
  EXPECT_FALSE(IsEmptyDB(db.Book));

  // Both sheets empty: both told, then asked; Cancel at closing keeps everything.
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDeleteAll_Click();
  const std::size_t from = prompter.prompts().size();
  // The one answer belongs to the final question about saving; the two notices before it only
  // inform.
  prompter.answerQuestion(PromptAnswer::Cancel);
  std::int16_t cancel = 0;
  db.Form_Unload(cancel);
  // Setting the argument to 1 keeps the window open, and the unsaved changes stay marked.
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(db.DataChanged);
  const Texts all = prompter.texts();
  EXPECT_EQ(Texts(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()),
            (Texts{"Imperial Guy Database is empty", "Metric Guy Database is empty",
                   "Would you like to save the changes you made?"}));
  EXPECT_EQ(prompter.prompts()[from].icon, PromptIcon::Information);
  prompter.answerQuestion(PromptAnswer::Yes);
  db.Done_Click();
  // The metric file drops from 80 bytes to none, as an empty sheet is saved as an empty file.
  // Saving also clears the change marks.
  EXPECT_EQ(std::filesystem::file_size(dir.file("guyinfoM.db")), 0u);
  EXPECT_EQ(db.ImperialState, 0);
  EXPECT_FALSE(db.DataChanged);
}

TEST_F(GuyEditor, ThePrintOutOfASheet) {
  db.chbAutoComp = false;
  sheet(2, {{"EHS", "6.35", "29.6", "0.18", "23", "200000", "165000", "1.2E-5"}});
  db.ShowSheet(2);
  // The edit marks the metric sheet as changed, which adds the note on modified content to the
  // footer.
  EXPECT_TRUE(edit(1, 3, "30"));
  db.PrintSheet(db.Book);
  const Workbook& p = db.bkPrint;
  EXPECT_EQ(p.NumSheets(), 1);
  EXPECT_EQ(p.SheetName(1), "Guy Database (SI Units)");
  // Three heading rows and one guy.
  ASSERT_EQ(p.MaxRow(), 4);
  // The byte B2 is the superscript two of the Windows code page; the texts of the grid are not
  // UTF-8.
  EXPECT_EQ(p.TextRC(3, 5), "(mm\xB2)");
  EXPECT_EQ(p.TextRC(1, 6), "                    Elastic Modulus");
  EXPECT_EQ(p.FormatRC(1, 6).Alignment, HAlign::Left);
  EXPECT_EQ(p.TextRC(2, 7), "Prestreched");
  EXPECT_EQ(p.TextRC(4, 1), "EHS");
  // "&08" is the code for a size of 8 points. It takes two digits, so the zero is needed.
  EXPECT_EQ(db.PrintSetup.Footer, "&08Pelmora v7.0.1  Torvale Inc. [modified content]");
  // The page is built in a workbook of its own, so printing must leave the editor's grid with both
  // sheets and the same one shown.
  EXPECT_EQ(db.Book.NumSheets(), 2);
  EXPECT_EQ(db.Book.Sheet(), 2);
  prompter.answerQuestion(PromptAnswer::Yes);
  // Saving clears the change mark, and the next print-out has no note in its footer.
  db.Done_Click();
  db.PrintSheet(db.Book);
  EXPECT_EQ(db.PrintSetup.Footer, "&08Pelmora v7.0.1  Torvale Inc.");

  // An empty imperial sheet prints the headings over one framed blank row.
  db.ShowSheet(1);
  db.PrintSheet(db.Book);
  EXPECT_EQ(db.bkPrint.SheetName(1), "Guy Database (Imperial Units)");
  ASSERT_EQ(db.bkPrint.MaxRow(), 4);
  EXPECT_EQ(db.bkPrint.TextRC(3, 2), "(in)");
  EXPECT_EQ(db.bkPrint.FormatRC(4, 3).Border.Bottom, BorderStyle::Thin);
}

}  // namespace

namespace {

// The sheet reading of the shared base, reached under both of its names.
template <class Editor>
struct Reloading : Editor {
  using Editor::Editor;
  using UnitSheetsEditor::LoadSheetFromFile;
  using UnitSheetsEditor::ReloadSheetFromFile;
};

// What one editor's files hold and say: the sheet file, its bytes and types, and the words that the
// reader puts around the path of a missing file.
struct SheetFile {
  // The guys have their type in column 1, the lines in column 2 after the name.
  std::int32_t typeCol;
  const char* name;
  std::string bytes;
  Texts types;
  // The texts are kept in two parts because the path between them is known only when the temporary
  // folder exists.
  const char *missingBefore, *missingAfter;
};

// Under either name: the shown sheet's rows become the file's, the mark its header, row 1 is selected
// and the other sheet stays; a missing file is told and leaves the sheet empty.
template <class Editor>
void ExpectBothNamesReadTheSheet(SheetFile f) {
  using Read = void (UnitSheetsEditor::*)(Workbook&, const std::string&, std::int32_t&);
  constexpr std::int32_t kMark = 2;
  // The argument was passed by value, so the change stays in this copy. A mark other than 0 is
  // needed, since the variable that receives it starts at 0.
  f.bytes[0] = static_cast<char>(kMark);  // the header's mark, little-endian
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  Reloading<Editor> db{prompter};
  auto shown = [&] {
    Texts out;
    for (std::int32_t r = 1; r <= db.Book.MaxRow(); ++r) out.push_back(db.Book.TextRC(r, f.typeCol));
    return out;
  };
  // The using declarations make the names reachable here, but the pointers keep the type of the
  // shared base class. One pointer type therefore serves both editors.
  const Read names[] = {&Reloading<Editor>::LoadSheetFromFile, &Reloading<Editor>::ReloadSheetFromFile};
  for (Read read : names) {
    SCOPED_TRACE(std::string(f.name) + (read == names[0] ? " LoadSheetFromFile" : " ReloadSheetFromFile"));
    db.Book.SetSheet(1);
    db.Book.SetMaxRow(1);
    db.Book.SetEntryRC(1, f.typeCol, "KEEP");
    db.Book.SetSheet(2);
    db.Book.SetMaxRow(3);
    // Three old rows against two in the file: a reader that only overwrote cells would leave an
    // "OLD" in row 3. The selection is put on that row too, as it must move to row 1 when the row
    // goes.
    for (std::int32_t r = 1; r <= 3; ++r) db.Book.SetEntryRC(r, f.typeCol, "OLD");
    db.Book.SetSelection(3, 1, 3, 1);
    dir.write(f.name, f.bytes);
    const std::string path = platform::FromPath(dir.path() / f.name);
    std::int32_t mark = 0;
    (db.*read)(db.Book, path, mark);
    EXPECT_EQ(shown(), f.types);
    EXPECT_EQ(mark, kMark);
    // The whole first row is selected, from column 1 to the last one.
    EXPECT_EQ(db.Book.GetSelection(1), (CellRange{1, 1, 1, db.Book.MaxCol()}));
    EXPECT_TRUE(prompter.prompts().empty());
    db.Book.SetSheet(1);
    EXPECT_EQ(shown(), Texts{"KEEP"});

    // The second reading starts from the rows just loaded, so the empty sheet below shows that a
    // missing file clears them.
    db.Book.SetSheet(2);
    std::filesystem::remove(platform::ToPath(path));
    (db.*read)(db.Book, path, mark);
    EXPECT_TRUE(IsEmptyDB(db.Book));
    EXPECT_EQ(prompter.texts(), Texts{f.missingBefore + path + f.missingAfter});
    // Assigning a new prompter into the same variable drops the messages but keeps the object that
    // the editor refers to, so the second name starts without any.
    prompter = ScriptedPrompter{};
  }
}

}  // namespace

// The two editors word the message for a missing file differently, down to the full stop at the
// end, so each passes its own parts.
TEST(SheetReading, BothEditorsReadUnderBothNames) {
  ExpectBothNamesReadTheSheet<Form3>(
      {1, "guyinfoM.def", refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"AA", 5, 1}, {"BB", 6, 1}}),
       {"AA", "BB"}, "File ", " is not found"});
  ExpectBothNamesReadTheSheet<TxLineDb>(
      {2, "TxlineM.def",
       refdb::encodeTxLineDatabase(std::vector<refdb::TxLineEntry>{{"EW", 63, 1, 1, 1, 0, "EW63"}, {"LD", 5, 2, 2, 1, 0, "LDF5"}}),
       {"EW", "LD"}, "Database source ", " is not found."});
}
