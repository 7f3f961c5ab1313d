// Auto completion of the other unit system: lines added and edited in one sheet reach the other,
// converted, when it is shown; deletions take their counterparts along; the key lookup and the
// conversion of one cell.

#include "tx_line_db.h"
#include "file_test.h"
#include "tx_line_file.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Row = std::array<const char*, 7>;

// Fixture for the editor with auto completion left on. Sheet 1 of Book holds the imperial lines
// and sheet 2 the metric ones. Rows put in by sheet() bypass the editor's handlers and so start no
// completion, while add() and edit() go through them as a user's input would.
struct AutoCompletion : ::testing::Test {
  ScriptedPrompter prompter;
  TxLineDb db{prompter};

  AutoCompletion() { EXPECT_TRUE(db.chbAutoComp); }  // on when the window opens

  // Grows the grid when row lies past its end but never shrinks it, so a test that reuses a sheet
  // has to set the row count back itself. Columns count from 1 and the array from 0, hence the c -
  // 1.
  static void fill(Workbook& grid, std::int32_t row, const Row& cells) {
    if (grid.MaxRow() < row) grid.SetMaxRow(row);
    for (std::int32_t c = 1; c <= 7; ++c) grid.SetEntryRC(row, c, cells[static_cast<std::size_t>(c - 1)]);
  }
  // Leaves sheet s selected in Book. That is no ShowSheet call, so the tests follow it with
  // ShowSheet(1) before they act.
  void sheet(std::int32_t s, const std::vector<Row>& rows) {
    db.Book.SetSheet(s);
    for (std::int32_t r = 1; r <= static_cast<std::int32_t>(rows.size()); ++r) fill(db.Book, r, rows[r - 1]);
  }
  // The line lands on the sheet shown at the time, and its counterpart is meant for the other one.
  void add(const Row& cells) {
    fill(db.AddStuff, 1, cells);
    db.AddInfo_Click();
  }
  // EnterBook takes just the text and applies it to the selected cell, so the selection has to
  // come first.
  bool edit(std::int32_t r, std::int32_t c, const char* text) {
    db.Book.SetSelection(r, c, r, c);
    return db.EnterBook(text);
  }
  // Sheet s of Book, one "name type size" text a row.
  std::vector<std::string> lines(std::int32_t s) {
    // IsEmptyDB and MaxRow look at the sheet selected in Book, so s must be that sheet; shown()
    // sees to it.
    std::vector<std::string> out;
    // An emptied sheet still has one blank row, which would otherwise come out as a line of two
    // spaces.
    if (IsEmptyDB(db.Book)) return out;
    for (std::int32_t r = 1; r <= db.Book.MaxRow(); ++r)
      out.push_back(db.Book.TextSRC(s, r, 1) + " " + db.Book.TextSRC(s, r, 2) + " " + db.Book.TextSRC(s, r, 3));
    return out;
  }
  // Showing the sheet is part of what is tested: it is the moment at which waiting lines move in.
  std::vector<std::string> shown(std::int32_t s) {
    db.ShowSheet(s);
    return lines(s);
  }
};

using Lines = std::vector<std::string>;

// An LD size is a length and is scaled, 0.5 * 25.3807 = 12.69035, while EW and WR sizes stay 0.5.
// Both diameters are scaled for all three types, and the weight of 2 becomes 2 * 1.4882 = 2.9764.
TEST_F(AutoCompletion, AnAddedLineReachesTheOtherSheetConvertedWhenShown) {
  sheet(2, {{"A", "LD", "5", "9", "9", "1", "0"}, {"Z", "LD", "20", "9", "9", "1", "0"}});
  db.ShowSheet(1);
  const struct {
    const char* type;
    // The lower-case wr shows that the types with an unscaled size are recognised in either case
    // and that the text itself is carried over unchanged.
    double size;
  } kTypes[] = {{"LD", 12.69035}, {"EW", 0.5}, {"wr", 0.5}};
  for (const auto& t : kTypes) {
    add({"NEW", t.type, "0.5", "1", "1", "2", "0"});
    // An LD line moved in at once would sort into row 2, between the sizes 5 and 20, so Z still
    // standing there shows that it has not arrived.
    EXPECT_EQ(db.Book.TextSRC(2, 2, 1), "Z") << "the metric sheet waits until it is shown";
    db.ShowSheet(2);
    // The row depends on where the type sorts, so it is looked up by name. Without a match r ends
    // at MaxRow() + 1, which the assertion below catches before a cell is read.
    std::int32_t r = 1;
    while (r <= db.Book.MaxRow() && db.Book.TextRC(r, 1) != "NEW") ++r;
    ASSERT_LE(r, db.Book.MaxRow()) << t.type;
    EXPECT_EQ(db.Book.TextRC(r, 2), t.type);
    EXPECT_DOUBLE_EQ(db.Book.NumberRC(r, 3), t.size) << t.type;
    EXPECT_DOUBLE_EQ(db.Book.NumberRC(r, 4), 25.3807);
    EXPECT_DOUBLE_EQ(db.Book.NumberRC(r, 5), 25.3807);
    EXPECT_DOUBLE_EQ(db.Book.NumberRC(r, 6), 2.9764);
    EXPECT_EQ(db.Book.NumberRC(r, 7), 0);
    EXPECT_EQ(db.Book.NumberSRC(1, 1, 3), 0.5) << "the imperial line stays as entered";
    EXPECT_EQ(db.ImperialMark, 2);
    EXPECT_EQ(db.MetricMark, 2);
    // Both sheets are put back for the next type: the imperial one is emptied and NEW is taken out
    // of the metric one. The rows are removed directly, not by cmdDelete_Click, so no question is
    // asked and no counterpart is looked for.
    db.Book.SetSheet(1);
    DeleteEveryRow(db.Book);
    db.ShowSheet(1);
    db.Book.SetSheet(2);
    db.Book.SetSelection(r, 1, r, 7);
    DeleteSelectedRows(db.Book);
    db.ShowSheet(1);
  }
  db.ShowSheet(2);
  // Entered in metric units on the metric sheet, so the size stays 12.69035 and sorts between 5
  // and 20.
  add({"X", "LD", "12.69035", "1", "1", "1", "0"});
  EXPECT_EQ(shown(2), (Lines{"A LD 5", "X LD 12.69035", "Z LD 20"})) << "sorted into place";
}

// The way back divides by the same factors: 50.7614 / 25.3807 = 2 and 1.4882 / 1.4882 = 1. The
// results are compared within 1e-12 because the reciprocal factors are not exact in binary. The
// shape flag in column 7 is carried over as it is.
TEST_F(AutoCompletion, AMetricLineComesBackInInches) {
  db.ShowSheet(2);
  add({"M", "LD", "25.3807", "25.3807", "50.7614", "1.4882", "1"});
  db.ShowSheet(1);
  EXPECT_NEAR(db.Book.NumberRC(1, 3), 1, 1e-12);
  EXPECT_NEAR(db.Book.NumberRC(1, 4), 1, 1e-12);
  EXPECT_NEAR(db.Book.NumberRC(1, 5), 2, 1e-12);
  EXPECT_NEAR(db.Book.NumberRC(1, 6), 1, 1e-12);
  EXPECT_EQ(db.Book.TextRC(1, 7), "1");
}

TEST_F(AutoCompletion, AnAddedLineOverwritesItsExistingCounterpart) {
  sheet(2, {{"OLD", "LD", "12.6904", "7", "7", "7", "1"}, {"OTHER", "LD", "30", "1", "1", "1", "0"}});
  db.ShowSheet(1);
  add({"NEW", "LD", "0.5", "1", "1", "2", "0"});
  EXPECT_EQ(shown(2), (Lines{"NEW LD 12.69035", "OTHER LD 30"}));
}

// I1 has M1 as counterpart, since 0.5 * 25.3807 = 12.69035; its two edits end up in that one row.
// I2 would be LD 50.7614, which the metric sheet lacks, so the whole line goes over and not just
// the edited diameter.
TEST_F(AutoCompletion, EditsUpdateOrAppendTheirCounterpart) {
  sheet(2, {{"M1", "LD", "12.69035", "25.3807", "25.3807", "1.4882", "0"}});
  sheet(1, {{"I1", "LD", "0.5", "1", "1", "1", "0"}, {"I2", "LD", "2", "1", "1", "1", "0"}});
  db.ShowSheet(1);
  EXPECT_TRUE(edit(1, 1, "RENAMED"));
  EXPECT_TRUE(edit(1, 6, "2"));
  EXPECT_TRUE(edit(2, 4, "3"));  // no counterpart yet: appended
  EXPECT_EQ(db.ImperialMark, 2);
  EXPECT_EQ(db.MetricMark, 2);
  EXPECT_EQ(shown(2), (Lines{"RENAMED LD 12.69035", "I2 LD 50.7614"}));
  EXPECT_DOUBLE_EQ(db.Book.NumberRC(1, 6), 2 * 1.4882);
  EXPECT_DOUBLE_EQ(db.Book.NumberRC(2, 4), 3 * 25.3807);
}

// The counterpart has to be found under the key the line had before the edit, LD 12.69035, and
// then carry the new one. Searching by the new key would leave OLD behind as an orphan.
TEST_F(AutoCompletion, AKeyChangeMovesTheCounterpartToTheNewKey) {
  const struct {
    std::int32_t col;
    const char* text;
    // Size 1 becomes 25.3807. Size 2 becomes 50.7614, KEEP's key, so two lines melt into one. Type
    // QS still scales the size, but EW does not, so the size goes from 12.69035 to 0.5. The
    // expected rows stand in order of type, then size.
    Lines metric;
  } kCases[] = {{3, "1", {"I LD 25.3807", "KEEP LD 50.7614"}},
                {3, "2", {"I LD 50.7614"}},  // overwrites the line that had the new key
                {2, "QS", {"KEEP LD 50.7614", "I QS 12.69035"}},
                {2, "EW", {"I EW 0.5", "KEEP LD 50.7614"}}};
  for (const auto& c : kCases) {
    sheet(2, {{"OLD", "LD", "12.69035", "1", "1", "1", "0"}, {"KEEP", "LD", "50.7614", "1", "1", "1", "0"}});
    // Sets the count back after the previous case, as fill() only ever adds rows.
    db.Book.SetMaxRow(2);
    sheet(1, {{"I", "LD", "0.5", "1", "1", "1", "0"}});
    db.Book.SetMaxRow(1);
    db.ShowSheet(1);
    ASSERT_TRUE(edit(1, c.col, c.text));
    EXPECT_EQ(shown(2), c.metric) << c.col << " " << c.text;
  }
}

// The box is read when a line is added or edited, not when the other sheet is shown. FIRST was
// queued while it was on and still moves in; SECOND and the edit came later and stay on the
// imperial sheet.
TEST_F(AutoCompletion, WithTheBoxOffOnlyTheShownSheetChangesButPendingLinesStillMoveIn) {
  db.ShowSheet(1);
  add({"FIRST", "LD", "1", "1", "1", "1", "0"});
  db.chbAutoComp = false;
  // Set back to 0 so that a mark made by the two steps below would be noticed.
  db.MetricMark = 0;
  add({"SECOND", "LD", "2", "1", "1", "1", "0"});
  EXPECT_TRUE(edit(1, 1, "EDITED"));
  EXPECT_EQ(db.MetricMark, 0);
  // The line arrives as FIRST although its imperial row is called EDITED by now.
  EXPECT_EQ(shown(2), (Lines{"FIRST LD 25.3807"}));
  EXPECT_EQ(shown(1), (Lines{"EDITED LD 1", "SECOND LD 2"}));
}

// EW 63 matches M1 unscaled, and LD 0.5 gives 12.69035, which rounds to M2's 12.6904. LD 7 would
// be 177.6649 and matches nothing, so M3 stays in each case.
TEST_F(AutoCompletion, DeleteTakesTheCounterpartsAlong) {
  const struct {
    std::vector<std::int32_t> rows;  // of the imperial sheet
    Lines metric;
  } kCases[] = {{{1}, {"M2 LD 12.6904", "M3 LD 99"}},
                {{2}, {"M1 EW 63", "M3 LD 99"}},
                {{3}, {"M1 EW 63", "M2 LD 12.6904", "M3 LD 99"}},  // no counterpart: all stay
                {{1, 2, 3}, {"M3 LD 99"}}};
  for (const auto& c : kCases) {
    sheet(2, {{"M1", "EW", "63", "1", "1", "1", "0"}, {"M2", "LD", "12.6904", "1", "1", "1", "0"},
              {"M3", "LD", "99", "1", "1", "1", "0"}});
    // The previous case may have left fewer rows; both sheets start again with exactly three.
    db.Book.SetMaxRow(3);
    sheet(1, {{"I1", "EW", "63", "1", "1", "1", "0"}, {"I2", "LD", "0.5", "1", "1", "1", "0"},
              {"I3", "LD", "7", "1", "1", "1", "0"}});
    db.Book.SetMaxRow(3);
    db.ShowSheet(1);
    // One selected cell is enough to delete its whole row.
    db.Book.SetSelection(c.rows[0], 2, c.rows[0], 2);
    for (std::size_t k = 1; k < c.rows.size(); ++k) db.Book.AddSelection(c.rows[k], 1, c.rows[k], 1);
    db.ImperialMark = db.MetricMark = 1;
    // The answer is queued before the command, because the question is asked and answered within
    // the call.
    prompter.answerQuestion(PromptAnswer::Yes);
    db.cmdDelete_Click();
    // Deleting all three rows leaves one blank row, hence at least 1 and not 3 - 3 = 0.
    EXPECT_EQ(db.Book.MaxRow(), std::max(1, 3 - static_cast<std::int32_t>(c.rows.size())));
    EXPECT_EQ(db.ImperialMark, 2);
    // Expected even for the case in which no counterpart was found and the metric lines are
    // unchanged.
    EXPECT_EQ(db.MetricMark, 2);
    EXPECT_EQ(shown(2), c.metric);
  }
}

// The other sheet's only line deleted as a counterpart leaves it empty when shown.
TEST_F(AutoCompletion, DeletingTheLastCounterpartEmptiesTheOtherSheet) {
  sheet(2, {{"M", "LD", "25.3807", "1", "1", "1", "0"}});
  sheet(1, {{"I", "LD", "1", "1", "1", "1", "0"}});
  db.ShowSheet(1);
  db.Book.SetSelection(1, 1, 1, 7);
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDelete_Click();
  EXPECT_EQ(shown(2), Lines{});
  // shown(2) has just switched to the metric sheet, so the button's state is that of the emptied
  // sheet.
  EXPECT_FALSE(db.cmdDeleteEnabled);
}

// Unlike Delete, Delete All leaves counterparts alone even with the box on: M LD 25.3807 matches
// the deleted LD 1 and stays, and the metric mark keeps its 1.
TEST_F(AutoCompletion, DeleteAllMarksTheShownSheetAndLeavesTheOther) {
  sheet(2, {{"M", "LD", "25.3807", "1", "1", "1", "0"}});
  sheet(1, {{"I", "LD", "1", "1", "1", "1", "0"}});
  db.ShowSheet(1);
  db.ImperialMark = db.MetricMark = 1;
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDeleteAll_Click();
  EXPECT_EQ(db.ImperialMark, 2);
  EXPECT_EQ(db.MetricMark, 1);
  EXPECT_EQ(shown(2), (Lines{"M LD 25.3807"}));
}

// The metric sheet is not shown between the adds and Save All, so saving itself has to bring the
// waiting lines in; otherwise the metric file would lack them. The user still ends up on the
// imperial sheet.
TEST_F(AutoCompletion, SaveAllRightAfterImperialAddsSavesTheirCounterparts) {
  ladrix_test::TempDir dir;
  db.UserAppDir = platform::FromPath(dir.path());
  db.ShowSheet(1);
  add({"A", "LD", "1", "1", "1", "1", "0"});
  add({"B", "LD", "2", "1", "1", "1", "0"});
  prompter.answerQuestion(PromptAnswer::Yes);
  db.Done_Click();
  EXPECT_EQ(db.Book.Sheet(), 1);
  Workbook read;
  // Starts at 0 so that the 1 checked at the end must come from the read.
  std::int32_t mark = 0;
  ReadTxLineFile(read, platform::FromPath(dir.path() / "TxlineM.db"), mark, prompter);
  ASSERT_EQ(read.MaxRow(), 2);
  EXPECT_EQ(read.TextRC(1, 1), "A         ");  // the name field's ten characters
  EXPECT_NEAR(read.NumberRC(2, 3), 50.7614, 1e-4);
  EXPECT_EQ(mark, 1);
}

// The size argument is rounded to four decimals in place and compared with the rounded size of
// each row: 12.69035 and row 1's 12.690351 both give 12.6904. The type must match in case too, so
// LD 5 passes over row 2 and finds row 3. A result of 0 means that no row matches.
TEST(TxLineKeys, FindRowByKeyComparesRoundedSizesAndExactTypes) {
  Workbook grid;
  grid.SetNumSheets(2);
  grid.SetSheet(2);
  grid.SetMaxRow(3);
  const std::pair<const char*, double> kRows[] = {{"LD", 12.690351}, {"ld", 5}, {"LD", 5}};
  for (std::int32_t r = 1; r <= 3; ++r) {
    grid.SetTextRC(r, 2, kRows[r - 1].first);
    grid.SetNumberRC(r, 3, kRows[r - 1].second);
  }
  // Moves away from the searched sheet, so that the first case proves that the call switches the
  // grid to it and leaves it there.
  grid.SetSheet(1);
  const struct {
    const char* type;
    double size, rounded;
    std::int32_t row;
  } kCases[] = {{"LD", 12.69035, 12.6904, 1}, {"LD", 5.00004, 5, 3}, {"ld", 5, 5, 2}, {"QS", 5, 5, 0},
                {"LD", 12.6903, 12.6903, 0}};
  for (const auto& c : kCases) {
    // A copy, because the call writes the rounded size back through its argument.
    double size = c.size;
    EXPECT_EQ(FindRowByKey(grid, 2, c.type, size), c.row) << c.type << c.size;
    EXPECT_DOUBLE_EQ(size, c.rounded);
    EXPECT_EQ(grid.Sheet(), 2);
  }
}

// Each cell starts at 1, so the value left in it is the factor itself. The sheet given is the one
// converted to: times 25.3807 or 1.4882 for sheet 2, divided by them for sheet 1. EW and WR, in
// either case, exempt the size column but not the diameters, and columns 1 and 7 are left alone.
TEST(TxLineKeys, ConvertCellUsesTheColumnsFactorTowardTheSheet) {
  Workbook grid;
  grid.SetNumSheets(2);
  const struct {
    std::int32_t sheet, col;
    const char* type;
    double want;
  } kCases[] = {{2, 3, "LD", 25.3807}, {2, 3, "ew", 1},         {2, 3, "WR", 1},         {2, 4, "EW", 25.3807},
                {2, 6, "LD", 1.4882},  {1, 5, "LD", 1 / 25.3807}, {1, 6, "LD", 1 / 1.4882}, {2, 7, "LD", 1},
                {2, 1, "LD", 1}};
  for (const auto& c : kCases) {
    // The factor for the size depends on the type in column 2 of the same row, so that has to be
    // there before the conversion.
    grid.SetTextSRC(c.sheet, 1, 2, c.type);
    grid.SetNumberSRC(c.sheet, 1, c.col, 1);
    ConvertCell(grid, c.sheet, 1, c.col);
    EXPECT_DOUBLE_EQ(grid.NumberSRC(c.sheet, 1, c.col), c.want) << c.sheet << " " << c.col << " " << c.type;
  }
}

}  // namespace
