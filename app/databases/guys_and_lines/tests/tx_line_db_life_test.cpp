// The transmission-line editor's Save All and closing without a window: the empty-sheet warnings, the
// questions, what reaches the files and what the changes flag says afterwards.

#include "tx_line_db.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Kind = ScriptedPrompter::Kind;

// Each test starts with an empty folder, one imperial line and an empty metric sheet, which is why
// the metric warning recurs below. The prompter is declared before db, which is built with it.
struct TxLineLife : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  TxLineDb db{prompter};

  TxLineLife() {
    db.UserAppDir = dir.path().string();
    db.Book.SetSheet(1);
    db.Book.SetMaxRow(1);
    const char* cells[] = {"CABLE", "EW", "63", "1", "1", "0.5", "0"};
    // Writing straight into the grid bypasses the edit handlers, so changes stays false.
    for (std::int32_t c = 1; c <= 7; ++c) db.Book.SetEntryRC(1, c, cells[c - 1]);
  }
  // The texts told and asked from the prompt numbered from on (0-based).
  std::vector<std::string> said(std::size_t from = 0) const {
    // The prompter keeps its prompts for the whole test; from skips those of earlier rounds and
    // must not exceed their number.
    const std::vector<std::string> all = prompter.texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
  bool written(const char* name) const { return std::filesystem::exists(dir.file(name)); }
};

const std::string kMetricEmpty = "TX-Line Database(Metric Units) Is Empty";
const std::string kSaveQuestion = "Would you like to save the changes you made?";

TEST_F(TxLineLife, SaveAllWithoutChangeWritesBothFilesUnasked) {
  // Saved from the metric sheet, to see below that the same sheet is still shown afterwards.
  db.Book.SetSheet(2);
  db.Done_Click();
  EXPECT_EQ(said(), std::vector<std::string>{kMetricEmpty});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(db.Book.Sheet(), 2);
  EXPECT_GT(std::filesystem::file_size(dir.file("TxlineI.db")), 0u);
  // An empty sheet still gets its file, with no bytes in it.
  EXPECT_EQ(std::filesystem::file_size(dir.file("TxlineM.db")), 0u);
  EXPECT_EQ(db.ImperialMark, 1);
}

TEST_F(TxLineLife, SaveAllAfterAChangeWarnsThenAsks) {
  // No comes first: once Yes has written the files, their absence could no longer be tested.
  for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    const std::size_t from = prompter.prompts().size();
    db.changes = true;
    // A value other than 1 shows whether the save reset the mark.
    db.ImperialMark = 2;
    prompter.answerQuestion(answer);
    db.Done_Click();
    EXPECT_EQ(said(from), (std::vector<std::string>{kMetricEmpty, kSaveQuestion}));
    EXPECT_EQ(prompter.prompts()[from + 1].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompter.prompts()[from + 1].title, "Confirmation");
    const bool yes = answer == PromptAnswer::Yes;
    // Answering No to Save All keeps the changes flag, unlike No on closing.
    EXPECT_EQ(db.changes, !yes);
    EXPECT_EQ(written("TxlineM.db"), yes);
    EXPECT_EQ(db.ImperialMark, yes ? 1 : 2);
  }
  EXPECT_EQ(std::filesystem::file_size(dir.file("TxlineM.db")), 0u);
}

TEST_F(TxLineLife, AFailedSaveIsToldAndKeepsTheChanges) {
  // The folder does not exist, so no file can be created in it.
  db.UserAppDir = dir.file("no such folder");
  db.changes = true;
  db.ImperialMark = 2;
  prompter.answerQuestion(PromptAnswer::Yes);
  db.Done_Click();
  // The empty-sheet warning, the question, then the failure message.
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

TEST_F(TxLineLife, ClosingAsksOnlyAfterAChange) {
  std::int16_t cancel = 0;
  db.Form_Unload(cancel);
  EXPECT_EQ(cancel, 0);
  // Without a change the empty metric sheet is not even warned of, whereas Save All does warn.
  EXPECT_TRUE(prompter.prompts().empty());

  // What each answer leaves behind: Cancel keeps window and changes, No drops the changes unsaved,
  // Yes saves. Yes stands last because its file would remain for later rows.
  const struct {
    PromptAnswer answer;
    std::int16_t cancel;
    bool changes, saved;
  } kAnswers[] = {{PromptAnswer::Cancel, 1, true, false}, {PromptAnswer::No, 0, false, false},
                  {PromptAnswer::Yes, 0, false, true}};
  for (const auto& a : kAnswers) {
    const std::size_t from = prompter.prompts().size();
    db.changes = true;
    prompter.answerQuestion(a.answer);
    // The Cancel row leaves 1 here, so it is cleared for each row.
    cancel = 0;
    db.Form_Unload(cancel);
    EXPECT_EQ(said(from), (std::vector<std::string>{kMetricEmpty, kSaveQuestion}));
    EXPECT_EQ(prompter.prompts()[from + 1].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(cancel, a.cancel);
    EXPECT_EQ(db.changes, a.changes);
    EXPECT_EQ(written("TxlineI.db"), a.saved);
  }
}

}  // namespace
