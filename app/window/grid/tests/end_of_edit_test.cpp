/*
 * Checks what happens to a text when an edit ends. BookEndEdit finds the column's kind in the
 * table catalogue, sets the column's format, converts the text and hands the value to the host's
 * check; the verdict then shows as the cell's colour and note, and the run flags are cleared. A
 * text that does not convert, or an error on the way, sets cancel, and the cell, its note and the
 * flags stay as they were. Pasted cells take the same path without message boxes, and PairedColumn
 * names the column that shares a complaint.
 */
#include "end_of_edit.h"

#include "grid_fixture.h"

namespace {

// Windows colour values keep red in the lowest byte, so 255 is pure red.
constexpr std::int32_t kRed = 255;
// The opening words matter: they tell a range complaint, which stays on its cell, from one shared
// with a paired column.
const std::string kRange = "ERROR: Check The Range.The Value Should Be Between 0 and 100  ";

struct EndOfEdit : GridWindow {
  void SetUp() override {
    // The first list gives each column's kind: 1 takes text, 2 a real number, 3 a whole number.
    // The second gives the number formats. The sheet has a sixth column for comments.
    win.TblInfoList = {Table("GUY GEOMETRY", {1, 2, 2, 2, 3}, {"", "0.00", "0.000", "0.000", "0"}),
                       Table("MAST GEOMETRY", {2, 2, 2, 2, 2})};
    AddSheet(win.bkGenTbls, "GUY GEOMETRY", 6);
  }
  // Types text into (row, col) of the grid; the cell takes the text unless refused.
  std::int16_t Type(Workbook& grid, std::int32_t row, std::int32_t col, std::string text) {
    At(grid, row, col);
    std::int16_t cancel = 0;
    // May rewrite text, for instance by adding the apostrophe that keeps digits as text, so the
    // cell is filled afterwards from the same string.
    BookEndEdit(win, host, grid, text, cancel);
    if (cancel == 0) grid.SetEntryRC(row, col, text);
    edited = text;
    return cancel;
  }
  std::string edited;
};

TEST_F(EndOfEdit, RealColumnRefusesTextAndReadsExponents) {
  EXPECT_EQ(Type(win.bkGenTbls, 3, 3, "abc"), 1);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Invalid Number");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_TRUE(host.checks.empty());
  // After the message the focus returns to the grid, so the user can correct the entry.
  EXPECT_EQ(host.focused, std::vector<Workbook*>{&win.bkGenTbls});
  EXPECT_TRUE(win.Flags.WasSaved);
  // The column's format came first.
  EXPECT_EQ(win.bkGenTbls.NumberFormat(), "0.000");
  EXPECT_EQ(win.bkGenTbls.GetAlignment(), 4);

  // A number beyond the double range is no number either.
  for (const char* text : {"1e400", "1.2.3", "1e"}) {
    EXPECT_EQ(Type(win.bkGenTbls, 3, 3, text), 1) << text;
    EXPECT_EQ(prompter.prompts().back().text, "Invalid Number") << text;
  }
  EXPECT_TRUE(host.checks.empty());

  EXPECT_EQ(Type(win.bkGenTbls, 3, 3, "1e3"), 0);
  ASSERT_EQ(host.checks.size(), 1u);
  EXPECT_EQ(std::get<double>(host.checks[0].value), 1000.0);
  EXPECT_EQ(host.checks[0].title, "GUY GEOMETRY");
  EXPECT_EQ(host.checks[0].book, &win.bvGenTbls);
  EXPECT_EQ(host.checks[0].sheet, 2);
  EXPECT_EQ(host.checks[0].row, 3);
  EXPECT_EQ(host.checks[0].col, 3);
}

TEST_F(EndOfEdit, EmptyEditChangesNothing) {
  win.bkGenTbls.SetValidationRule("1", kRange);
  win.bkGenTbls.SetFont(FontChange{.Color = kRed});
  EXPECT_EQ(Type(win.bkGenTbls, 3, 1, ""), 0);
  // An empty edit ends before the check, so an earlier complaint and its colour stay on the cell.
  EXPECT_TRUE(host.checks.empty());
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 1), kRange);
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 1), kRed);
  EXPECT_TRUE(win.Flags.WasSaved);
}

TEST_F(EndOfEdit, TextColumnKeepsDigitsAsText) {
  win.Flags = {true, true, true, true, true, true, true};
  EXPECT_EQ(Type(win.bkGenTbls, 3, 1, "12"), 0);
  // The apostrophe is for the cell, which would otherwise turn the digits into a number. The check
  // gets the plain 12.
  EXPECT_EQ(edited, "'12");
  EXPECT_EQ(std::get<std::string>(host.checks.at(0).value), "12");
  EXPECT_EQ(win.bkGenTbls.ValueRC(3, 1), CellValue(std::string("12")));
  EXPECT_EQ(win.bkGenTbls.NumberFormat(), "General");
  EXPECT_EQ(win.bkGenTbls.GetAlignment(), 2);
  // A single blank is the note of a cell without complaint.
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 1), " ");
  // The five run flags go, the import and load-calculation flags stay.
  EXPECT_EQ(win.Flags, (TrackFlags{true, false, false, false, false, true, false}));
}

TEST_F(EndOfEdit, IntegerTextThatDoesNotConvertIsRefused) {
  // 40000 is beyond the 32767 of a 16-bit integer, and 1.5 is refused, not rounded. "1e3" below
  // passes, because its value is the whole number 1000.
  for (const char* text : {"-", "1-2", "40000", "--3", "1.5", "3x5"}) {
    EXPECT_EQ(Type(win.bkGenTbls, 3, 5, text), 1) << text;
    ASSERT_FALSE(prompter.prompts().empty()) << text;
    EXPECT_EQ(prompter.prompts().back().text, "Invalid Number");
  }
  EXPECT_EQ(prompter.prompts().size(), 6u);
  EXPECT_TRUE(host.checks.empty());
  EXPECT_TRUE(win.Flags.WasSaved);
  EXPECT_EQ(Type(win.bkGenTbls, 3, 5, "-12"), 0);
  // Whole numbers also reach the check as double, so the check has one numeric type to handle.
  EXPECT_EQ(std::get<double>(host.checks.at(0).value), -12.0);
  EXPECT_EQ(Type(win.bkGenTbls, 3, 5, "1e3"), 0);
  EXPECT_EQ(std::get<double>(host.checks.at(1).value), 1000.0);
}

// Only a text that does not convert to its column's kind is an "Invalid Number". Any other
// failure is told as the error it is, an overflow inside the value check included, and the edit
// is refused all the same: the cell and the run state stay as they were.
TEST_F(EndOfEdit, OtherErrorsAreToldAsTheyAreNotAsInvalidNumbers) {
  // Tables for one load case only, so looking up load case 2 fails with error 9 before any check
  // is made.
  win.bvLCTbls.resize(1);
  AddSheet(win.bkLCSplit, "LOAD_C1*MAST GEOMETRY", 6);
  struct Case {
    const char* what;
    Workbook& grid;
    std::int16_t loadCase;
    // When set, the scripted check fails with this error number in place of giving a verdict.
    std::optional<int> checkError;
    const char* told;
  };
  const Case cases[] = {
      {"the check overflows", win.bkGenTbls, 1, 6, "Error 6 (Overflow) in procedure BookEndEdit of Form frmPelmora"},
      {"the current load case has no tables", win.bkLCSplit, 2, std::nullopt,
       "Error 9 (Subscript out of range) in procedure BookEndEdit of Form frmPelmora"},
  };
  for (const Case& c : cases) {
    const std::size_t before = prompter.prompts().size();
    host.checkError = c.checkError;
    win.PrjCurLoadC = c.loadCase;
    // The rule and the colour below are put on the active cell, so the cell must be chosen first.
    // Both are set to prove that a failed edit leaves them alone.
    At(c.grid, 3, 3);
    c.grid.SetValidationRule("1", kRange);
    c.grid.SetFont(FontChange{.Color = kRed});
    EXPECT_EQ(Type(c.grid, 3, 3, "50"), 1) << c.what;
    ASSERT_EQ(prompter.prompts().size(), before + 1) << c.what;
    EXPECT_EQ(prompter.prompts().back().text, c.told) << c.what;
    EXPECT_EQ(NoteOf(c.grid, 3, 3), kRange) << c.what;
    EXPECT_EQ(ColorOf(c.grid, 3, 3), kRed) << c.what;
    EXPECT_TRUE(win.Flags.WasSaved) << c.what;
    // Unlike after "Invalid Number", the focus is not handed back to the grid.
    EXPECT_TRUE(host.focused.empty()) << c.what;
  }
  // The grid's handler adds no second message of its own.
  const std::size_t before = prompter.prompts().size();
  // A type mismatch raised inside the check must not pass for a text that does not convert,
  // although both concern a wrong type.
  host.checkError = 13;
  std::string text = "50";
  std::int16_t cancel = 0;
  At(win.bkGenTbls, 3, 3);
  bkGenTbls_EndEdit(win, host, text, cancel);
  EXPECT_EQ(cancel, 1);
  ASSERT_EQ(prompter.prompts().size(), before + 1);
  EXPECT_EQ(prompter.prompts().back().text, "Error 13 (Type mismatch) in procedure BookEndEdit of Form frmPelmora");
}

TEST_F(EndOfEdit, RangeComplaintStaysOnItsCell) {
  At(win.bkGenTbls, 3, 4);
  // Columns 3 and 4 are a pair in this table, so the neighbour's old note shows whether the
  // complaint spread.
  win.bkGenTbls.SetValidationRule("1", "old");
  host.checkVerdict = false;
  host.checkMessage = kRange;
  Type(win.bkGenTbls, 3, 3, "-5");
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 3), kRed);
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 3), kRange);
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 4), "old");
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 4), WorkbookColor::WindowText);
}

TEST_F(EndOfEdit, GuyGeometryMarksAndClearsColumnsThreeAndFourTogether) {
  // Not a range complaint, so it concerns the pair: both cells turn red and carry the note, and
  // correcting either value may settle it.
  const std::string complaint = "ERROR: Elevation above the mast  ";
  host.checkVerdict = false;
  host.checkMessage = complaint;
  Type(win.bkGenTbls, 3, 3, "500");
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 4), complaint);
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 4), kRed);

  host.checkVerdict = true;
  host.checkMessage = " ";
  Type(win.bkGenTbls, 3, 3, "50");
  for (std::int32_t c : {3, 4}) {
    EXPECT_EQ(NoteOf(win.bkGenTbls, 3, c), " ") << c;
    EXPECT_EQ(ColorOf(win.bkGenTbls, 3, c), WorkbookColor::WindowText) << c;
  }

  // Column 4's own range complaint survives a correction of column 3.
  host.checkVerdict = false;
  // The verdict is false as before; the wording of the message alone makes this complaint column
  // 4's own, so the good value in column 3 must not wipe it.
  host.checkMessage = kRange;
  Type(win.bkGenTbls, 3, 4, "900");
  host.checkVerdict = true;
  host.checkMessage = " ";
  Type(win.bkGenTbls, 3, 3, "50");
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 4), kRange);
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 4), kRed);
}

TEST_F(EndOfEdit, CommentRowKeepsItsColour) {
  At(win.bkGenTbls, 3, 2);
  win.bkGenTbls.SetFont(FontChange{.Color = WorkbookColor::Comment});
  host.checkVerdict = false;
  host.checkMessage = kRange;
  Type(win.bkGenTbls, 3, 2, "7");
  // The comment colour marks the row as a remark and wins over red, but the note still tells of
  // the range.
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 2), WorkbookColor::Comment);
  EXPECT_EQ(NoteOf(win.bkGenTbls, 3, 2), kRange);
}

TEST_F(EndOfEdit, CommentColumnIsNotChecked) {
  win.Flags = {true, true, true, true, true, true, true};
  Type(win.bkGenTbls, 3, 6, "a remark");
  EXPECT_TRUE(host.checks.empty());
  EXPECT_EQ(ColorOf(win.bkGenTbls, 3, 6), WorkbookColor::Comment);
  // A remark affects no results, so one flag is cleared here and not the five that a data edit
  // clears.
  EXPECT_EQ(win.Flags, (TrackFlags{true, false, true, true, true, true, true}));
}

TEST_F(EndOfEdit, UncataloguedSheetIsLeftAlone) {
  AddSheet(win.bkGenTbls, "NO SUCH TABLE", 4);
  // Without a catalogue entry there is no kind to convert to, so the text is accepted unchecked.
  EXPECT_EQ(Type(win.bkGenTbls, 3, 2, "x"), 0);
  EXPECT_TRUE(host.checks.empty());
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(EndOfEdit, PicturesColumnIsNoDataColumn) {
  AddSheet(win.bkGenTbls, "MAST GEOMETRY", 7);  // five columns, pictures, comment
  // The catalogue lists five columns, all real numbers; taken for one of them, "x" would have been
  // refused.
  EXPECT_EQ(Type(win.bkGenTbls, 3, 6, "x"), 0);
  EXPECT_TRUE(host.checks.empty());
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(win.Flags.WasSaved);
}

TEST_F(EndOfEdit, LoadCaseSheetOfTheSplitPaneUsesTheCurrentLoadCase) {
  win.bvLCTbls.resize(2);
  // Load cases count from 1 and the vector from 0, so case 2 uses bvLCTbls[1]. The current load
  // case decides, not the C1 in the sheet's name.
  win.PrjCurLoadC = 2;
  AddSheet(win.bkLCSplit, "LOAD_C1*MAST GEOMETRY", 6);
  Type(win.bkLCSplit, 3, 2, "4");
  ASSERT_EQ(host.checks.size(), 1u);
  EXPECT_EQ(host.checks[0].book, &win.bvLCTbls[1]);
  // The part up to the asterisk is removed, since the catalogue knows the bare title.
  EXPECT_EQ(host.checks[0].title, "MAST GEOMETRY");
}

// Pasted cells are checked as typed ones, each at its own row and column, without a box for a
// refusal and without moving the grid's cursor; the comment column takes its colour unchecked.
TEST_F(EndOfEdit, PastedCellsAreCheckedInPlaceAndTheirRefusalsLeftToThePaste) {
  At(win.bkGenTbls, 5, 2);
  host.checkVerdict = false;
  host.checkMessage = kRange;
  // One entry for each path: text, a bad real number, a real number out of range, a bad whole
  // number, a comment and an empty text. The outcome is written back into the entry, as is a
  // changed text.
  std::vector<PastedEntry> entries = {{3, 1, "G7"}, {3, 3, "abc"}, {4, 3, "-5"}, {4, 5, "1.5"}, {4, 6, "a remark"}, {4, 2, ""}};
  CheckPastedEntries(win, host, win.bkGenTbls, entries);
  EXPECT_TRUE(prompter.prompts().empty());
  const std::vector<std::pair<std::string, PastedEntry::Outcome>> want = {
      {"'G7", PastedEntry::Entered},   {"abc", PastedEntry::NotANumber},     {"-5", PastedEntry::Entered},
      {"1.5", PastedEntry::NotANumber}, {"a remark", PastedEntry::Entered}, {"", PastedEntry::Entered}};
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(entries[k].Text, want[k].first) << k;
    EXPECT_EQ(entries[k].Verdict, want[k].second) << k;
  }
  // Only "G7" and "-5" reach the check; the others fail to convert, belong to the comment column
  // or are empty.
  ASSERT_EQ(host.checks.size(), 2u);
  EXPECT_EQ(host.checks[1].row, 4);
  EXPECT_EQ(host.checks[1].col, 3);
  EXPECT_EQ(ColorOf(win.bkGenTbls, 4, 3), kRed);
  EXPECT_EQ(NoteOf(win.bkGenTbls, 4, 3), kRange);
  EXPECT_EQ(ColorOf(win.bkGenTbls, 4, 6), WorkbookColor::Comment);
  EXPECT_EQ(win.bkGenTbls.GetSelection(1), (CellRange{5, 2, 5, 2}));
}

// A result of 0 means no partner. Titles must match exactly in case and blanks, and a partner need
// not be the next column: column 3 of GUY ASSEMBLIES goes with column 1.
TEST(PairedColumn, FollowsTheTableOfPairs) {
  struct Case {
    const char* title;
    std::int16_t col, partner;
  };
  const Case cases[] = {
      {"LATTICE PANEL GEOMETRY", 4, 5}, {"MAST GEOMETRY", 5, 4},     {"GUY GEOMETRY", 3, 4},
      {"GUY GEOMETRY", 5, 0},           {"PANEL PROPERTIES", 2, 1}, {"POLE FLANGES", 3, 2},
      {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 4, 3},
      {"[5_1] GUY TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 4, 0},  // one blank: another title
      {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", 6, 5},
      {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 6, 0},
      {"GUY ASSEMBLIES", 3, 1},         {"GUY ASSEMBLIES", 2, 0},   {"guy geometry", 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PairedColumn(c.title, c.col), c.partner) << c.title << " " << c.col;
}

}  // namespace
