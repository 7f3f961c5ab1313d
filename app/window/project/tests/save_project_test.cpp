/*
 * Runs SavePrj and PreparNewStdSaveAs on real files in a temporary workspace, with scripted
 * answers and a writer that records its calls. The last argument of SavePrj picks the mode: 1
 * saves under the window's own name, 2 under a name taken from the fixture's name box, 3 writes a
 * copy. Results are read from the files, the prompts and the window's name, PrjNew and Flags,
 * which a failed save must leave as they were.
 */
#include "saving_fixture.h"

#include "file_test.h"
#include "run_state.h"

namespace {

TEST(SavePrjTest, SaveWritesTheEscapedNameAndClearsPrjNew) {
  SavingFixture f;
  f.win.prjName = "A/B:C";
  f.win.Flags.WasSaved = false;
  ASSERT_TRUE(SavePrj(f.win, f.saving, 1));
  ASSERT_EQ(f.writer.calls.size(), 1u);
  // The file name is escaped, / to ~SL and : to ~CL, so A/B:C becomes A~SLB~CLC; prjName itself
  // keeps the typed form.
  EXPECT_EQ(f.writer.calls[0].path, platform::FromPath(f.workspace / "A~SLB~CLC.KRX"));
  EXPECT_TRUE(f.writer.calls[0].showProgress);
  EXPECT_TRUE(fs::exists(f.workspace / "A~SLB~CLC.KRX"));
  EXPECT_FALSE(f.win.PrjNew);
  EXPECT_TRUE(f.win.Flags.WasSaved);
  EXPECT_EQ(f.win.prjName, "A/B:C");
  EXPECT_TRUE(f.prompter.prompts().empty());  // Save never asks, also over an existing file
  ASSERT_TRUE(SavePrj(f.win, f.saving, 1));
  EXPECT_TRUE(f.prompter.prompts().empty());
}

TEST(SavePrjTest, EditionsGiveTheirExtensions) {
  // The fixture's default edition 0 gives .KRX, as the other tests show.
  for (const auto& [edition, ext] : std::vector<std::pair<std::int16_t, std::string>>{{1, ".BRV"}, {2, ".QRV"}}) {
    SavingFixture f(edition);
    ASSERT_TRUE(SavePrj(f.win, f.saving, 1));
    EXPECT_TRUE(fs::exists(f.workspace / ("Mast 1" + ext))) << ext;
  }
}

// A workspace deeper than 255 characters saves; a name whose autosave copies' names (the project
// file's name and 37 bytes while written) would pass 255 bytes is refused, saying why.
TEST(SavePrjTest, DeepWorkspaceSavesAndNamesWhoseCopiesWouldNotFitAreRefused) {
  // The two folder names make 301 characters with their slash, while each alone stays below the
  // 255 allowed for one name.
  SavingFixture f(0, std::string(150, 'w') + "/" + std::string(150, 'v'));
  ASSERT_TRUE(SavePrj(f.win, f.saving, 1));
  EXPECT_GT(f.writer.calls.back().path.size(), 300u);
  EXPECT_TRUE(fs::exists(f.workspace / "Mast 1.KRX"));

  // This is 215 characters. With .KRX the file name has 219, one more than the 218 in the message,
  // and a copy's name would have 219 + 37 = 256 bytes.
  f.win.prjName = std::string(255 - 37 - 4 + 1, 'n');
  f.win.PrjNew = true;
  f.win.Flags.WasSaved = false;
  EXPECT_FALSE(SavePrj(f.win, f.saving, 1));
  // The one call is from the first save: the refusal comes before the writer is reached.
  EXPECT_EQ(f.writer.calls.size(), 1u);
  ASSERT_EQ(f.prompter.prompts().size(), 1u);
  EXPECT_EQ(f.prompter.prompts()[0].text,
            "File Name Is Too Long.Max File Name Length is 218\r\nChange Project Name or Workspace.\r\nFile Name: " +
                platform::FromPath(f.workspace / (f.win.prjName + ".KRX")) +
                "\r\nThe backup copies of the project would have names of 256 bytes; the system allows 255.");
  EXPECT_EQ(f.prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_TRUE(f.win.PrjNew);
  EXPECT_FALSE(f.win.Flags.WasSaved);
}

TEST(SavePrjTest, FailedWriteChangesNothing) {
  for (std::int32_t type : {1, 2, 3}) {
    SavingFixture f;
    f.writer.fails = true;
    f.newName = "Other";
    // A mix of true and false, so that a flag changed in either direction shows in the comparison.
    f.win.Flags = TrackFlags{false, false, true, true, false, false, false};
    const TrackFlags before = f.win.Flags;
    EXPECT_FALSE(SavePrj(f.win, f.saving, type)) << type;
    // Proves that the writer was reached, so the false result comes from the failed write and not
    // from an earlier refusal.
    ASSERT_EQ(f.writer.calls.size(), 1u) << type;
    EXPECT_EQ(f.win.prjName, "Mast 1") << type;
    EXPECT_TRUE(f.win.PrjNew) << type;
    EXPECT_EQ(f.win.Flags, before) << type;
  }
}

TEST(SavePrjTest, SaveAsAsksOverAnExistingNameAndCancelChangesNothing) {
  SavingFixture f;
  f.Touch("Other.KRX");
  f.newName = "  Other ";
  f.prompter.answerQuestion(PromptAnswer::Cancel);
  EXPECT_FALSE(SavePrj(f.win, f.saving, 2));
  EXPECT_EQ(f.preselected, "Mast 1");
  ASSERT_EQ(f.prompter.prompts().size(), 1u);
  // The blanks around the typed name are trimmed before the name is compared with the files and
  // shown.
  EXPECT_EQ(f.prompter.prompts()[0].text,
            "The workspace already contains a project with the same name. Replace the existing project?\r"
            "Project: Other");
  EXPECT_TRUE(f.writer.calls.empty());
  EXPECT_EQ(ReadText(f.workspace / "Other.KRX"), "old");
  EXPECT_EQ(f.win.prjName, "Mast 1");

  // The fixture's box hands a name out once and then empties newName, so it has to be set again
  // for the second attempt.
  f.newName = "  Other ";
  f.prompter.answerQuestion(PromptAnswer::Ok);
  EXPECT_TRUE(SavePrj(f.win, f.saving, 2));
  EXPECT_EQ(f.win.prjName, "Other");
  // The writer puts the window's name on the first line, so the window already bore the new name
  // while the file was written.
  EXPECT_EQ(ReadText(f.workspace / "Other.KRX"), "Other\nG\n");
}

TEST(SavePrjTest, SaveAsOntoAFreeNameCopiesCompanionsAndRenames) {
  SavingFixture f;
  f.Touch("Mast 1.KRX", "mast");
  f.Touch("Mast 1.PLM", "loading");
  f.Touch("Mast 1.XML", "index");
  f.newName = "Tower";
  f.win.Flags.WasSaved = false;
  ASSERT_TRUE(SavePrj(f.win, f.saving, 2));
  EXPECT_TRUE(f.prompter.prompts().empty());
  EXPECT_EQ(f.writer.calls[0].prjName, "Tower");  // companions written under the new name
  EXPECT_EQ(ReadText(f.workspace / "Tower.PLM"), "loading");
  EXPECT_EQ(ReadText(f.workspace / "Tower.XML"), "index");
  EXPECT_EQ(ReadText(f.workspace / "Tower.KRX"), "Tower\nG\n");
  EXPECT_EQ(ReadText(f.workspace / "Mast 1.KRX"), "mast");
  // The run-state file is written for Mast 1, the name the window is leaving.
  EXPECT_TRUE(fs::exists(f.workspace / "Mast 1.FLG"));
  EXPECT_EQ(f.win.prjName, "Tower");
  EXPECT_FALSE(f.win.PrjNew);
  EXPECT_TRUE(f.win.Flags.WasSaved);
}

TEST(SavePrjTest, CancelledSaveAsDoesNothing) {
  SavingFixture f;
  // A name of blanks is trimmed to nothing and counts as a cancel.
  f.newName = "   ";
  EXPECT_FALSE(SavePrj(f.win, f.saving, 2));
  // A mode other than 1, 2 or 3 returns false and writes nothing.
  EXPECT_FALSE(SavePrj(f.win, f.saving, 7));
  EXPECT_TRUE(f.writer.calls.empty());
  EXPECT_TRUE(fs::is_empty(f.workspace));
}

TEST(SavePrjTest, SaveAsRefusesNamesOfFolders) {
  for (const char* name : {".", ".."}) {
    SavingFixture f;
    f.newName = name;
    EXPECT_FALSE(SavePrj(f.win, f.saving, 2)) << name;
    // One prompt only: after the refusal the box opens again with the refused name, receives the
    // emptied newName and so ends as a cancel.
    ASSERT_EQ(f.prompter.texts().size(), 1u) << name;
    EXPECT_NE(f.prompter.texts()[0].find("it names a folder"), std::string::npos);
    EXPECT_EQ(f.preselected, name) << "the box came back without the refused name";
    EXPECT_TRUE(f.writer.calls.empty());
    EXPECT_EQ(f.win.prjName, "Mast 1");
    EXPECT_TRUE(fs::is_empty(f.workspace));
  }
}

TEST(SavePrjTest, SaveCopyKeepsTheWindowsState) {
  SavingFixture f;
  f.Touch("Mast 1.KRX", "mast");
  f.win.Flags.WasSaved = false;
  ASSERT_TRUE(SavePrj(f.win, f.saving, 3));
  // The first line shows that the window carried the copy's name during the write; the check below
  // shows that it got its own name back.
  EXPECT_EQ(ReadText(f.workspace / "CopyOfMast 1.KRX"), "CopyOfMast 1\nG\n");
  EXPECT_EQ(f.win.prjName, "Mast 1");
  EXPECT_TRUE(f.win.PrjNew);
  EXPECT_FALSE(f.win.Flags.WasSaved);
  // The run-state file written for the copy says saved.
  EXPECT_EQ(ReadText(f.workspace / "Mast 1.FLG").substr(0, 5), "True ");

  // CopyOfMast 1.KRX now exists, so a second copy asks before replacing it, and Cancel stops it
  // ahead of the writer.
  f.prompter.answerQuestion(PromptAnswer::Cancel);
  EXPECT_FALSE(SavePrj(f.win, f.saving, 3));
  EXPECT_EQ(f.writer.calls.size(), 1u);
}

TEST(PreparNewStdSaveAsTest, CopiesTheFileAndLeavesTheFlags) {
  SavingFixture f;
  f.win.prjName = "a/b";
  f.Touch("a~SLb.KRX", "mast");
  f.win.Flags.WasSaved = false;
  // Both names are given unescaped: a/b leads to the source a~SLb.KRX, and the target name is
  // escaped in the same way.
  PreparNewStdSaveAs(f.win, f.saving, "TIA-222-H_a/b");
  EXPECT_EQ(ReadText(f.workspace / "TIA-222-H_a~SLb.KRX"), "mast");
  EXPECT_TRUE(fs::exists(f.workspace / "a~SLb.FLG"));
  EXPECT_FALSE(f.win.Flags.WasSaved);
  // An existing target is not replaced.
  f.Touch("a~SLb.KRX", "changed");
  PreparNewStdSaveAs(f.win, f.saving, "TIA-222-H_a/b");
  EXPECT_EQ(ReadText(f.workspace / "TIA-222-H_a~SLb.KRX"), "mast");
  EXPECT_TRUE(f.prompter.prompts().empty());
}

}  // namespace
