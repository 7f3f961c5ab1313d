// The transmission-line editor's commands without a window: Delete, Delete All, Load Defaults, Save All
// and closing; the questions, what reaches the sheets and files, and the changes flag and marks.

#include "tx_line_db.h"
#include "file_test.h"
#include "tx_line_file.h"

#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = ScriptedPrompter::Kind;

// Each test starts with one imperial line, EW 63, an empty metric sheet and an empty folder for
// the files. The line is written straight into Book, so the changes flag is still off and a test
// that needs a change has to make one or set the flag.
struct TxLineLife : ::testing::Test {
  ladrix_test::TempDir dir;
  // Declared before db, which is constructed with it; members are initialised in the order of
  // their declaration.
  ScriptedPrompter prompter;
  TxLineDb db{prompter};

  TxLineLife() {
    // The databases are saved to this folder and the factory copies are looked for in it.
    db.UserAppDir = platform::FromPath(dir.path());
    db.chbAutoComp = false;  // the shown sheet alone; auto completion has its own cases
    db.Book.SetSheet(1);
    db.Book.SetMaxRow(1);
    const char* cells[] = {"CABLE", "EW", "63", "1", "1", "0.5", "0"};
    for (std::int32_t c = 1; c <= 7; ++c) db.Book.SetEntryRC(1, c, cells[c - 1]);
  }
  // The texts told and asked from the prompt numbered from on (0-based).
  std::vector<std::string> said(std::size_t from = 0) const {
    // Held in a local so that both iterators come from the same vector. from must not exceed the
    // number of prompts so far.
    const std::vector<std::string> all = prompter.texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
  bool written(const char* name) const { return std::filesystem::exists(dir.file(name)); }
};

// Told on each save or close that goes ahead in these tests, since the fixture's metric sheet
// holds no line.
const std::string kMetricEmpty = "TX-Line Database(Metric Units) Is Empty";
const std::string kSaveQuestion = "Would you like to save the changes you made?";

// No answer is queued, as no question may come up. The empty metric sheet is still written, as a
// file of length 0, and its warning is the one thing told.
TEST_F(TxLineLife, SaveAllWithoutChangeWritesBothFilesUnasked) {
  // Saving has to deal with both sheets; starting on the second shows that the user's sheet is
  // selected again afterwards.
  db.Book.SetSheet(2);
  db.Done_Click();
  EXPECT_EQ(said(), std::vector<std::string>{kMetricEmpty});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(db.Book.Sheet(), 2);
  EXPECT_GT(std::filesystem::file_size(dir.file("TxlineI.db")), 0u);
  EXPECT_EQ(std::filesystem::file_size(dir.file("TxlineM.db")), 0u);
  EXPECT_EQ(db.ImperialMark, 1);
}

TEST_F(TxLineLife, SaveAllAfterAChangeWarnsThenAsks) {
  // No comes first: it must leave no file behind, which could not be checked once Yes has written
  // one.
  for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    // Prompts pile up over the rounds, so each round looks only at those from here on.
    const std::size_t from = prompter.prompts().size();
    db.changes = true;
    db.ImperialMark = 2;
    prompter.answerQuestion(answer);
    db.Done_Click();
    EXPECT_EQ(said(from), (std::vector<std::string>{kMetricEmpty, kSaveQuestion}));
    EXPECT_EQ(prompter.prompts()[from + 1].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompter.prompts()[from + 1].title, "Confirmation");
    const bool yes = answer == PromptAnswer::Yes;
    EXPECT_EQ(db.changes, !yes);
    EXPECT_EQ(written("TxlineM.db"), yes);
    // A written file takes the mark from 2 to 1; a refused save leaves it at 2, still to be saved.
    EXPECT_EQ(db.ImperialMark, yes ? 1 : 2);
  }
  EXPECT_EQ(std::filesystem::file_size(dir.file("TxlineM.db")), 0u);
}

TEST_F(TxLineLife, AFailedSaveIsToldAndKeepsTheChanges) {
  // The folder is missing, so the files cannot be created there.
  db.UserAppDir = platform::FromPath(dir.path() / "no such folder");
  db.changes = true;
  db.ImperialMark = 2;
  prompter.answerQuestion(PromptAnswer::Yes);
  db.Done_Click();
  // The warning about the empty sheet, the question, and then the failure.
  ASSERT_EQ(prompter.prompts().size(), 3u);
  EXPECT_EQ(prompter.prompts()[2].icon, PromptIcon::Critical);
  EXPECT_TRUE(db.changes);
  // Closing asks again; a save that fails once more keeps the window open.
  prompter.answerQuestion(PromptAnswer::Yes);
  std::int16_t cancel = 0;
  db.Form_Unload(cancel);
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(db.changes);
}

// With nothing changed, closing is silent: even the warning about the empty metric sheet is left
// out. After a change, Cancel keeps both window and flag, No drops the changes without writing,
// and Yes writes first and then lets the window close.
TEST_F(TxLineLife, ClosingAsksOnlyAfterAChange) {
  std::int16_t cancel = 0;
  db.Form_Unload(cancel);
  EXPECT_EQ(cancel, 0);
  EXPECT_TRUE(prompter.prompts().empty());

  const struct {
    PromptAnswer answer;
    std::int16_t cancel;
    // The Yes case stands last because the file it writes stays in the folder and would spoil the
    // check that the other answers save nothing.
    bool changes, saved;
  } kAnswers[] = {{PromptAnswer::Cancel, 1, true, false}, {PromptAnswer::No, 0, false, false},
                  {PromptAnswer::Yes, 0, false, true}};
  for (const auto& a : kAnswers) {
    const std::size_t from = prompter.prompts().size();
    db.changes = true;
    prompter.answerQuestion(a.answer);
    // An in-out argument: 0 lets the window close and 1 keeps it open. It is set back for each
    // case, as Cancel leaves a 1 in it.
    cancel = 0;
    db.Form_Unload(cancel);
    EXPECT_EQ(said(from), (std::vector<std::string>{kMetricEmpty, kSaveQuestion}));
    EXPECT_EQ(prompter.prompts()[from + 1].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(cancel, a.cancel);
    EXPECT_EQ(db.changes, a.changes);
    EXPECT_EQ(written("TxlineI.db"), a.saved);
  }
}

// Rows of types A to F, one a row, on the shown sheet.
void sixRows(Workbook& grid) {
  // Also brings the row count back to six when an earlier case has deleted some.
  grid.SetMaxRow(6);
  for (std::int32_t r = 1; r <= 6; ++r) {
    grid.SetEntryRC(r, 1, "N" + std::to_string(r));
    grid.SetEntryRC(r, 2, std::string(1, static_cast<char>('A' + r - 1)));
  }
}

// One letter a row, so a single string checks both which rows are left and their order. A sheet
// with just its blank row gives "".
std::string lineTypes(const Workbook& grid) {
  std::string t;
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r) t += grid.TextRC(r, 2);
  return t;
}

// Rows move up as others go, so the ranges must not be worked off naively from the top: removing
// rows 1 and 2 first would turn rows 4 and 5 into 2 and 3. The second and third cases give the
// same ranges in both orders and must leave the same rows.
TEST_F(TxLineLife, DeleteRemovesExactlyTheSelectedRows) {
  const struct {
    std::vector<CellRange> ranges;
    const char* left;
  } kCases[] = {{{{1, 1, 1, 1}, {3, 2, 3, 2}, {5, 1, 5, 7}}, "BDF"},
                {{{1, 1, 2, 1}, {4, 1, 5, 1}}, "CF"},
                {{{4, 1, 5, 1}, {1, 1, 2, 1}}, "CF"},
                {{{1, 1, 6, 7}}, ""}};
  for (const auto& c : kCases) {
    sixRows(db.Book);
    db.changes = false;
    db.ImperialMark = db.MetricMark = 1;
    db.Book.SetSelection(c.ranges[0].Row1, c.ranges[0].Col1, c.ranges[0].Row2, c.ranges[0].Col2);
    for (std::size_t k = 1; k < c.ranges.size(); ++k)
      db.Book.AddSelection(c.ranges[k].Row1, c.ranges[k].Col1, c.ranges[k].Row2, c.ranges[k].Col2);
    prompter.answerQuestion(PromptAnswer::Yes);
    db.cmdDelete_Click();
    EXPECT_EQ(lineTypes(db.Book), c.left);
    // The names have to move with the types: for "BDF" the first row must be N2, since 'B' - 'A' +
    // 1 = 2.
    EXPECT_EQ(db.Book.TextRC(1, 1), *c.left ? "N" + std::to_string(*c.left - 'A' + 1) : "");
    EXPECT_TRUE(db.changes);
    EXPECT_EQ(db.ImperialMark, 2);
    EXPECT_EQ(db.MetricMark, 1);
    // With no line left there is nothing to delete or edit, so both the button and in-cell editing
    // go off.
    const bool some = *c.left != 0;
    EXPECT_EQ(db.cmdDeleteEnabled, some);
    EXPECT_EQ(db.AllowInCellEditing, some);
  }
  EXPECT_EQ(db.Book.MaxRow(), 1);  // every row gone: one blank row stays
  EXPECT_EQ(prompter.prompts().back().text, "Would you like to delete the selected rows?");
}

// Answering No to either question must change nothing, not even the flag, and the focus goes back
// to the grid.
TEST_F(TxLineLife, DeclinedDeletionsLeaveTheSheet) {
  Workbook* focused = nullptr;
  db.focus = [&](Workbook& grid) { focused = &grid; };
  sixRows(db.Book);
  db.Book.SetSelection(2, 1, 2, 1);
  prompter.answerQuestion(PromptAnswer::No);
  db.cmdDelete_Click();
  prompter.answerQuestion(PromptAnswer::No);
  db.cmdDeleteAll_Click();
  EXPECT_EQ(lineTypes(db.Book), "ABCDEF");
  EXPECT_FALSE(db.changes);
  EXPECT_EQ(focused, &db.Book);
  EXPECT_TRUE(db.cmdDeleteEnabled);
  EXPECT_EQ(prompter.texts().back(), "Would you like to delete the entire TX-Line database?");
}

// Both sheets are filled, so that a deletion reaching past the shown one would be seen on the
// other.
TEST_F(TxLineLife, DeleteAllEmptiesOnlyTheShownSheet) {
  db.Book.SetSheet(2);
  sixRows(db.Book);
  db.Book.SetSheet(1);
  sixRows(db.Book);
  db.ImperialMark = db.MetricMark = 1;
  db.Book.SetSheet(2);
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDeleteAll_Click();
  EXPECT_EQ(db.Book.MaxRow(), 1);
  EXPECT_TRUE(IsEmptyDB(db.Book));
  EXPECT_FALSE(db.cmdDeleteEnabled);
  EXPECT_EQ(db.MetricMark, 2);
  EXPECT_EQ(db.ImperialMark, 1);
  db.Book.SetSheet(1);
  EXPECT_EQ(lineTypes(db.Book), "ABCDEF");
}

// The sheet is emptied before it is known whether its factory copy exists: without TxlineI.def it
// stays empty, with mark 0, the changes flag set and editing off. With a copy the lines are loaded
// and the mark becomes 1. In both cases the other sheet is left alone.
TEST_F(TxLineLife, LoadDefaultsReplacesTheShownSheetFromItsFactoryCopy) {
  db.Book.SetSheet(2);
  sixRows(db.Book);
  db.Book.SetSheet(1);
  sixRows(db.Book);
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdRestore_Click();
  EXPECT_EQ(prompter.texts().back(), "Database source " + platform::FromPath(dir.path() / "TxlineI.def") + " is not found.");
  EXPECT_TRUE(IsEmptyDB(db.Book));
  EXPECT_TRUE(db.changes);
  EXPECT_EQ(db.ImperialMark, 0);
  EXPECT_FALSE(db.AllowInCellEditing);
  db.Book.SetSheet(2);
  EXPECT_EQ(lineTypes(db.Book), "ABCDEF");

  const std::vector<refdb::TxLineEntry> defaults = {{"EW", 63, 1, 1, 1, 0, "EW63"}, {"LD", 5, 2, 2, 1, 0, "LDF5"}};
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // before the command reads it. Binary mode keeps line-end translation away from the encoded
  // records.
  std::ofstream(dir.file("TxlineM.def"), std::ios::binary) << refdb::encodeTxLineDatabase(defaults);
  db.MetricMark = 2;
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdRestore_Click();
  EXPECT_EQ(lineTypes(db.Book), "EWLD");
  EXPECT_EQ(db.MetricMark, 1);
  EXPECT_TRUE(db.cmdDeleteEnabled);
  db.Book.SetSheet(1);
  EXPECT_TRUE(IsEmptyDB(db.Book));

  // Declining must end the command after its question: exactly one more prompt, with no message
  // about a source file.
  const std::size_t asked = prompter.prompts().size();
  prompter.answerQuestion(PromptAnswer::No);
  db.cmdRestore_Click();
  EXPECT_EQ(prompter.prompts().size(), asked + 1);
  EXPECT_EQ(prompter.texts().back(), "Would you like to restore the default database?");
}

TEST_F(TxLineLife, ActivationShowsTheSheetOfTheActiveProjectsUnits) {
  const struct {
    std::optional<std::string> units;
    std::int32_t before, shown;
  } kCases[] = {{"M", 1, 2}, {"I", 2, 1}, {std::nullopt, 2, 2}, {std::nullopt, 1, 1}};
  for (const auto& c : kCases) {
    db.Book.SetSheet(c.before);
    // SetSheet changes only the grid; this call lets the editor follow with its own state before
    // the activation.
    db.Book_SelChange();
    db.Form_Activate(c.units);
    EXPECT_EQ(db.Book.Sheet(), c.shown) << c.before;
    EXPECT_EQ(db.MetricSetVisible, c.shown == 2);
    EXPECT_EQ(db.cmdDeleteEnabled, c.shown == 1);  // only the imperial sheet holds a line
  }
}

}  // namespace
