// The transmission-line editor's rules without a window: the key filter, the entry row and Add, edits
// of the database grid, the sheet change and the find dialog's notifications.

#include "tx_line_db.h"
#include "tx_line_file.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Row = std::array<const char*, 7>;

// Fixture for the editor's rules on one sheet at a time. The hooks for beep and focus record what
// a window would do: beeps counts refused keys, and focused keeps the address of the grid that
// last got the focus.
struct TxLineEditor : ::testing::Test {
  ScriptedPrompter prompter;
  TxLineDb db{prompter};
  int beeps = 0;
  const Workbook* focused = nullptr;

  TxLineEditor() {
    db.beep = [this] { ++beeps; };
    db.focus = [this](Workbook& grid) { focused = &grid; };
    db.chbAutoComp = false;  // the shown sheet alone; auto completion has its own cases
  }
  static void fill(Workbook& grid, std::int32_t row, const Row& cells) {
    if (grid.MaxRow() < row) grid.SetMaxRow(row);
    for (std::int32_t c = 1; c <= 7; ++c) grid.SetEntryRC(row, c, cells[static_cast<std::size_t>(c - 1)]);
  }
  // Writes to the sheet selected in Book without the editor's checks, so rows can be set up that
  // Add would refuse, and the changes flag stays as it was.
  void book(const std::vector<Row>& rows) {
    for (std::int32_t r = 1; r <= static_cast<std::int32_t>(rows.size()); ++r) fill(db.Book, r, rows[r - 1]);
  }
  // Returns EnterBook's verdict: true when the text is taken, even if cut, and false when it is
  // refused.
  bool typeIntoBook(std::int32_t r, std::int32_t c, const char* text) {
    db.Book.SetSelection(r, c, r, c);
    return db.EnterBook(text);
  }
  std::string lastMessage() const { return prompter.prompts().empty() ? "" : prompter.prompts().back().text; }
};

// A refused key becomes 0 and beeps once. The type column takes letters only and the name column
// digits too, both turned to upper case; the number columns take digits and the point, and column
// 7 takes 0 or 1. Backspace, code 8, must pass or typing could not be corrected, and a column past
// the seventh is not filtered.
TEST_F(TxLineEditor, KeysAreFilteredByColumn) {
  const struct { std::int32_t col; char in, out; } kKeys[] = {
      {2, 'e', 'E'}, {2, 'W', 'W'}, {2, '5', 0},   {2, ' ', 0},   {2, '-', 0},   {1, 'a', 'A'}, {1, '5', '5'},
      {3, '5', '5'}, {6, '.', '.'}, {4, 'a', 0},   {5, '-', 0},   {7, '1', '1'}, {7, '2', 0},   {2, 8, 8}, {8, 'x', 'x'}};
  // The filter goes by the column of the grid that has the focus, here the entry row.
  db.EntryHasFocus = true;
  for (const auto& k : kKeys) {
    db.AddStuff.SetSelection(1, k.col, 1, k.col);
    // Handed over by reference: the handler puts the upper-case letter, or 0, back into it.
    std::int16_t key = k.in;
    const int before = beeps;
    db.Form_KeyPress(key);
    EXPECT_EQ(key, k.out) << k.col << " " << k.in;
    EXPECT_EQ(beeps - before, k.out == 0 ? 1 : 0) << k.col << " " << k.in;
  }
  db.EntryHasFocus = false;
  std::int16_t key = '5';
  db.Form_KeyPress(key);  // neither grid has the focus
  EXPECT_EQ(key, '5');
}

// A text that is too long is cut and still accepted, with EntryErrCol keeping the column. The next
// Add then only goes back to that cell and adds nothing, so the user sees the cut text before the
// line goes in.
TEST_F(TxLineEditor, LongNamesAndTypesInTheEntryRowAreCutAndAddReturnsThere) {
  db.AddStuff.SetSelection(1, 2, 1, 2);
  EXPECT_TRUE(db.EnterEntry("EW"));
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(db.EnterEntry("EWP"));
  EXPECT_EQ(db.AddStuff.TextRC(1, 2), "EW");
  EXPECT_EQ(lastMessage(), "TX-Line Type : Not more than 2 characters are accepted");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Exclamation);
  EXPECT_EQ(db.EntryErrCol, 2);
  db.AddStuff.SetSelection(1, 1, 1, 1);
  EXPECT_TRUE(db.EnterEntry("  TWELVE CHARS"));
  // Leading blanks go first and then ten characters are kept; cutting first would have left "
  // TWELVE C".
  EXPECT_EQ(db.AddStuff.TextRC(1, 1), "TWELVE CHA");
  EXPECT_EQ(db.EntryErrCol, 1);
  db.AddStuff.SetSelection(1, 4, 1, 4);
  db.AddInfo_Click();  // only back to the cut cell
  EXPECT_EQ(db.AddStuff.Col(), 1);
  EXPECT_EQ(focused, &db.AddStuff);
  EXPECT_TRUE(IsEmptyDB(db.Book));
  // A change of selection clears the remembered column, so the next Add is no longer held back.
  db.AddStuff_SelChange();
  EXPECT_EQ(db.EntryErrCol, 0);
  // Numbers are taken as typed; a lone point or two points are no number.
  db.AddStuff.SetSelection(1, 3, 1, 3);
  EXPECT_TRUE(db.EnterEntry("2.718281"));
  // The entry row keeps all six decimals, while an edit in the database grid is cut to four.
  EXPECT_EQ(db.AddStuff.NumberRC(1, 3), 2.718281);
  for (const char* bad : {".", "1.2.3", ""}) {
    EXPECT_FALSE(db.EnterEntry(bad)) << bad;
    EXPECT_EQ(lastMessage(), "Invalid number");
  }
}

// Each entry fails one check; the message names it and the cursor goes to the column at fault. An
// empty weight counts as 0 and is refused as such. The entry stays in its row to be corrected, and
// nothing reaches the sheet.
TEST_F(TxLineEditor, AddRefusesAnIncompleteOrDuplicateLine) {
  // The stored type is in lower case, so the last entry shows that the duplicate check ignores
  // case: EW 63 collides with ew 63 in row 2.
  book({{"A", "AA", "1", "1", "1", "1", "0"}, {"B", "ew", "63", "1", "1", "1", "0"}});
  const char* kInput = "Input Error!";
  const struct { Row entry; const char* message; const char* title; std::int32_t col; } kChecks[] = {
      {{"N", "", "5", "1", "1", "1", "0"}, "TX-Line Type Must Have a Value", kInput, 2},
      {{"N", "LD", "0", "1", "1", "1", "0"}, "Size Must Be GREATER than Zero", kInput, 3},
      {{"N", "LD", "5", "1", "0", "1", "0"}, "Diameter Must Be GREATER than Zero", kInput, 5},
      {{"N", "LD", "5", "1", "1", "", "0"}, "Weight Per Unit Must Be GREATER than Zero", kInput, 6},
      {{"N", "LD", "5", "1", "1", "1", ""}, "Make your selection: 0-Round ,1-Rectangular", kInput, 7},
      {{"N", "EW", "63", "1", "1", "1", "0"}, "The Tx-Line 'EW63' Already Exists: Row 2", "", 2}};
  for (const auto& c : kChecks) {
    fill(db.AddStuff, 1, c.entry);
    db.AddInfo_Click();
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(prompter.prompts().back().title, c.title) << c.message;
    EXPECT_EQ(db.AddStuff.Col(), c.col) << c.message;
    EXPECT_EQ(db.AddStuff.TextRC(1, 1), "N");
    EXPECT_EQ(db.Book.MaxRow(), 2) << c.message;
  }
  EXPECT_FALSE(db.changes);
}

// A name is not required, as the first line shows. EW sorts before LD, so the second line added
// ends up in row 1. Afterwards the entry row is blank for the next line, and the selection and
// focus go to the top of the grid.
TEST_F(TxLineEditor, AddPutsTheLineInAndSortsTheSheet) {
  fill(db.AddStuff, 1, {"", "LD", "5", "1.5", "1.5", "0.3", "0"});
  db.AddInfo_Click();
  ASSERT_EQ(db.Book.MaxRow(), 1);  // the empty sheet's blank row takes it
  EXPECT_EQ(db.Book.TextRC(1, 2), "LD");
  fill(db.AddStuff, 1, {"EW63", "EW", "63", "1", "2", "1", "1"});
  db.AddInfo_Click();
  ASSERT_EQ(db.Book.MaxRow(), 2);
  EXPECT_EQ(db.Book.TextRC(1, 1), "EW63");
  EXPECT_EQ(db.Book.TextRC(2, 2), "LD");
  for (std::int32_t c = 1; c <= 7; ++c) EXPECT_EQ(db.AddStuff.TextRC(1, c), "") << c;
  EXPECT_EQ(db.Book.Row(), 1);
  EXPECT_EQ(db.Book.Col(), 1);
  EXPECT_EQ(focused, &db.Book);
  EXPECT_TRUE(db.changes);
  EXPECT_EQ(db.ImperialMark, 2);
  // With auto completion off, the sheet that is not shown is neither filled nor marked.
  EXPECT_EQ(db.MetricMark, 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

// A refused edit returns false and leaves the old value in the cell; a text that is too long is
// cut, told about and accepted.
TEST_F(TxLineEditor, EditsOfTheGridAreCutCheckedAndRefused) {
  book({{"A", "EW", "52", "1", "1", "1", "0"}, {"B", "EW", "63", "1", "1", "1", "0"}});
  EXPECT_TRUE(typeIntoBook(1, 4, "2.718281"));
  // The decimals past the fourth are dropped, not rounded: 2.718281 rounded would be 2.7183.
  EXPECT_EQ(db.Book.NumberRC(1, 4), 2.7182);
  EXPECT_TRUE(db.changes);
  EXPECT_EQ(db.ImperialMark, 2);
  EXPECT_FALSE(typeIntoBook(1, 6, ""));  // an emptied cell becomes 0
  EXPECT_EQ(lastMessage(), "Weight Per Unit Must Be GREATER than Zero");
  EXPECT_EQ(db.Book.NumberRC(1, 6), 1);
  EXPECT_FALSE(typeIntoBook(1, 3, "63"));
  EXPECT_EQ(lastMessage(), "The Tx-Line 'EW63' Already Exists: Row 2");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
  // The duplicate check has to leave out the edited row itself, or entering a line's own size
  // again would be refused.
  EXPECT_TRUE(typeIntoBook(1, 3, "52"));  // its own key
  // A blank counts as no type.
  EXPECT_FALSE(typeIntoBook(2, 2, " "));
  EXPECT_EQ(lastMessage(), "TX-Line Type Must Have a Value");
  EXPECT_FALSE(typeIntoBook(2, 7, "2"));
  EXPECT_EQ(lastMessage(), "Make your selection: 0-Round ,1-Rectangular");
  EXPECT_TRUE(typeIntoBook(2, 2, "WRX"));
  EXPECT_EQ(db.Book.TextRC(2, 2), "WR");
  EXPECT_EQ(lastMessage(), "TX-Line Type : Not more than 2 characters are accepted");
}

// One diameter is enough for a round line, column 7 = 0: entering it fills the other if that is
// blank. A filled diameter is kept, as in row 2 with its 3, and a rectangular line, column 7 = 1,
// gets no copy.
TEST_F(TxLineEditor, RoundLinesCopyADiameterIntoABlankOther) {
  book({{"A", "LD", "1", "1", "", "1", "0"}, {"B", "LD", "2", "1", "3", "1", "0"}, {"C", "LD", "3", "1", "0", "1", "1"}});
  EXPECT_TRUE(typeIntoBook(1, 4, "2.5"));
  EXPECT_EQ(db.Book.NumberRC(1, 5), 2.5);
  EXPECT_TRUE(typeIntoBook(2, 4, "2.5"));
  EXPECT_EQ(db.Book.NumberRC(2, 5), 3);  // filled: kept
  EXPECT_TRUE(typeIntoBook(3, 4, "2.5"));
  EXPECT_EQ(db.Book.NumberRC(3, 5), 0);  // rectangular
  db.Book.SetSelection(1, 5, 1, 5);
  // Column 4 got its 2.5 above; it has to be blank again for the copy from column 5 to take place.
  db.Book.SetTextRC(1, 4, "");
  EXPECT_TRUE(db.EnterBook("4"));
  EXPECT_EQ(db.Book.NumberRC(1, 4), 4);  // the other way round
}

// The caption names the other unit system, the one completion would fill, and so changes together
// with the sheet.
TEST_F(TxLineEditor, TheSheetShownDecidesUnitsAndAutoCompletionCaption) {
  EXPECT_EQ(db.ShownSheet, 1);
  EXPECT_TRUE(db.ImperialSetVisible);
  EXPECT_FALSE(db.MetricSetVisible);
  EXPECT_EQ(db.chbAutoCompCaption, "Metric Database Auto Completion");
  db.Book.SetSheet(2);
  // Selecting a sheet in the grid does not tell the editor; this notification is where it takes
  // over the new sheet.
  db.Book_SelChange();
  EXPECT_EQ(db.ShownSheet, 2);
  EXPECT_TRUE(db.MetricSetVisible);
  EXPECT_FALSE(db.ImperialSetVisible);
  EXPECT_EQ(db.chbAutoCompCaption, "Imperial Database Auto Completion");
  book({{"M", "EW", "63", "1", "1", "1", "0"}});
  EXPECT_TRUE(typeIntoBook(1, 4, "25"));
  EXPECT_EQ(db.MetricMark, 2);
  EXPECT_EQ(db.ImperialMark, 0);
}

// Columns 1 to 8 give A to H and any other number gives an empty text. Truncate goes down rather
// than toward zero: -2.71828 lies between -2.7183 and -2.7182 and becomes the lower one.
// TryEndEdit must leave the active cell where it was, even in the last column.
TEST(TxLineHelpers, ColumnLettersTruncationAndEndOfEdit) {
  const std::pair<std::int32_t, const char*> kLetters[] = {{1, "A"}, {7, "G"}, {8, "H"}, {0, ""}, {9, ""}, {-1, ""}};
  for (const auto& [n, letter] : kLetters) EXPECT_EQ(GetChar(n), letter) << n;
  EXPECT_EQ(Truncate(2.71828, 4), 2.7182);
  EXPECT_EQ(Truncate(-2.71828, 4), -2.7183);
  Workbook grid;
  grid.SetSelection(3, 7, 3, 7);
  TryEndEdit(grid);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 7);
}

// The last argument tells whether the dialog has found something. With 0, Book_Found does nothing
// and Book_Replace refuses by setting action to 2. With 1, a replacement goes through the same
// checks as typing: a type is turned to upper case, and an empty number or a duplicate key is
// refused.
TEST_F(TxLineEditor, FindNotificationsActOnlyWhileTheDialogFound) {
  book({{"A", "EW", "52", "1", "1", "1", "0"}, {"B", "EW", "63", "1", "1", "1", "0"}});
  // Row 30 has to exist for the find below to select it and scroll to it.
  db.Book.SetMaxRow(40);
  db.Book.SetSelection(2, 1, 2, 1);
  db.Book_Found(30, 3, 0);
  EXPECT_EQ(db.Book.Row(), 2);  // ignored
  db.Book_Found(30, 3, 1);
  EXPECT_EQ(db.Book.Row(), 30);
  EXPECT_EQ(db.Book.Col(), 3);
  // The found row is brought into view with rows above it, 30 - 18 = 12. Row 1 has none above, so
  // further down the top row is 1.
  EXPECT_EQ(db.Book.TopRow(), 12);
  std::string text = "lx";
  std::int16_t action = 0;
  db.Book_Replace(text, 1, 2, action, 0);
  EXPECT_EQ(action, 2);
  EXPECT_EQ(text, "lx");
  // Set back before a call that should accept, as a 2 left from an earlier refusal would look like
  // a new one.
  action = 0;
  db.Book_Replace(text, 1, 2, action, 1);
  EXPECT_EQ(text, "LX");
  EXPECT_EQ(action, 0);
  EXPECT_EQ(db.Book.TopRow(), 1);
  text = "";
  db.Book_Replace(text, 1, 4, action, 1);  // an empty number is refused after its message
  EXPECT_EQ(action, 2);
  EXPECT_EQ(lastMessage(), "Diameter Must Be GREATER than Zero");
  action = 0;
  text = "ew";
  db.Book_Replace(text, 1, 2, action, 1);  // the row's size with another row's type
  EXPECT_EQ(action, 0);
  text = "63";
  db.Book_Replace(text, 1, 3, action, 1);
  EXPECT_EQ(action, 2);
  EXPECT_EQ(lastMessage(), "The Tx-Line 'EW63' Already Exists: Row 2");
}

}  // namespace
