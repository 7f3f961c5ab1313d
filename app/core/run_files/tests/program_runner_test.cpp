#include "build_paths.h"
#include "file_test.h"
#include "program_runner.h"

#include "hand_over_files.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "temp_folder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A program folder (with blanks in its name) holding the stand-in under the name of an outside
// program, a user application directory and a workspace.
class RunnerTest : public ::testing::Test {
protected:
  RunnerTest() {
    programs = root.path() / "Program Files" / "Tor valeer";
    user = root.path() / "user";
    ws = root.path() / "ws";
    for (const auto& d : {programs, user, ws}) fs::create_directories(d);
    // The file name is lower case while run.Program is upper case, so on a case-sensitive file
    // system each run also relies on the lookup that ignores case.
    fs::copy_file(STAND_IN_PROGRAM, programs / "pelmora.exe");
    folders = {platform::FromPath(programs), platform::FromPath(user)};
    run.Program = "PELMORA";
    run.InputPath = platform::FromPath(ws / "My Mast.PLM");
    run.OutputPath = platform::FromPath(ws / "My Mast.LOU");
    run.ProgramId = "PELMORA";
    run.Country = "USA";
    run.InUnits = "I";
    run.OutUnits = "M";
    run.WaitMessage = "Calculating loads,please wait...";
    run.ExpectsErrLog = true;
    // Taken from OutputPath as set above; a test that changes OutputPath has to change this list
    // too.
    run.Outputs = {run.OutputPath};
  }
  void Script(const std::string& text) { WriteBytes(user / "STANDIN.TXT", text); }
  // Runs and gives the error number, 0 when the run succeeded.
  int Run() {
    // Only VB::Error is turned into a number; another exception fails the test. A successful run
    // does not clear description, which then still holds the text of an earlier failure.
    try {
      RunOutsideProgram(run, folders, prompter, wait);
      return 0;
    } catch (const VB::Error& e) {
      description = e.description();
      return e.number();
    }
  }

  TempFolder root;
  fs::path programs, user, ws;
  RunFolders folders;
  OutsideRun run;
  ScriptedPrompter prompter;
  ScriptedWaitDialog wait;
  std::string description;
};

TEST_F(RunnerTest, HandsOverFilesAndArgumentsAndShowsTheWait) {
  Script("errlog\nW_1 low\nend\noutput\nLOADS\nend\n");
  run.Args = {"/a path/with blanks.PLM", "second"};
  ASSERT_EQ(Run(), 0) << description;
  // The count of 2 shows that a path with blanks arrives as one argument, without being split or
  // keeping quotes.
  EXPECT_EQ(ReadBytes(user / "STANDIN.SEEN"),
            "args: 2\n/a path/with blanks.PLM\nsecond\n"
            "[Tower.dir]\n" + platform::SystemText(run.InputPath) + "\r\n" + platform::SystemText(run.OutputPath) + "\r\n"
            "[CONFIG.GUY]\nPELMORA\r\nUSA\r\nIMPERIAL\r\nMetric\r\nOFF\r\nWINDOWS 95\r\n");
  EXPECT_EQ(ReadBytes(platform::ToPath(run.OutputPath)), "LOADS\r\n");
  ASSERT_EQ(wait.repaints().size(), 1u);
  EXPECT_EQ(wait.repaints()[0].message, "Calculating loads,please wait...");
  EXPECT_FALSE(wait.repaints()[0].barVisible);
  EXPECT_EQ(wait.openings(), 1);
  EXPECT_FALSE(wait.isOpen());
}

TEST_F(RunnerTest, FailuresAreNeverTakenForSuccess) {
  struct Case {
    const char* name;
    const char* script;
    bool staleFiles;  // an earlier run's log and output lie there
    int error;
  };
  // The first case leaves a full log and output, yet exit code 3 alone makes it error 1. In the
  // next two, one file is written and the other exists only from before; error 53 shows that the
  // old copy is not accepted as a result of this run.
  const Case cases[] = {
      {"non-zero exit", "errlog\nx\nE_1\nend\noutput\nL\nend\nexit 3\n", false, 1},
      {"stale log, none written", "output\nL\nend\n", true, 53},
      {"stale output, none written", "errlog\nx\nW_1\nend\n", true, 53},
      {"complete", "errlog\nx\nW_1\nend\noutput\nL\nend\n", true, 0},
  };
  // The cases share one fixture, so the files of one case are still there when the next starts.
  for (const auto& c : cases) {
    if (c.staleFiles) {
      WriteBytes(user / "ERR.LOG", "old\r\nE_old\r\n");
      WriteBytes(run.OutputPath, "old");
    }
    Script(c.script);
    EXPECT_EQ(Run(), c.error) << c.name;
  }
}

TEST_F(RunnerTest, MissingProgramFailsAtOnceNamingIt) {
  run.Program = "MAST";
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(description.find("MAST.EXE"), std::string::npos) << description;
  // The program is looked for before the wait dialog opens, so nothing flashes up when it is
  // missing.
  EXPECT_EQ(wait.openings(), 0);
  EXPECT_THROW(General::StartAndWait(platform::FromPath(programs / "gone")), VB::Error);
}

// The name matches with or without ".exe", and the result is spelled as on disk. No match gives an
// empty string, not an exception.
TEST_F(RunnerTest, ProgramNameIgnoresLetterCase) {
  EXPECT_EQ(General::FindProgramFile(platform::FromPath(programs), "Pelmora"), platform::FromPath(programs / "pelmora.exe"));
  fs::copy_file(STAND_IN_PROGRAM, programs / "torvale");
  EXPECT_EQ(General::FindProgramFile(platform::FromPath(programs), "TORVALE"), platform::FromPath(programs / "torvale"));
  EXPECT_EQ(General::FindProgramFile(platform::FromPath(programs), "VANDRELL"), "");
}

TEST(RunFailureMessages, ByErrorNumber) {
  struct Case {
    int number;
    RunKind kind;
    const char* text;
    PromptIcon icon;
  };
  // Error 70 builds its text from the project name and the run kind: "Mast" gives
  // "Mast_loads.docx" or "Mast_analysis.docx", each with the command to repeat.
  const Case cases[] = {
      {53, RunKind::Loads, "File does not exist", PromptIcon::None},
      {76, RunKind::Analysis, "Path not found", PromptIcon::None},
      {70, RunKind::Loads,
       "Permission denied - 'Mast_loads.docx' File is open in Word.\r\nClose the document and click "
       "on Calculate Loads again. ",
       PromptIcon::Critical},
      {70, RunKind::Analysis,
       "Permission denied - 'Mast_analysis.docx' File is open in Word.\r\nClose the document and "
       "click on Analyze Tower again. ",
       PromptIcon::Critical},
      {1, RunKind::Loads, "Process Failed.\r\nCan't start x", PromptIcon::Critical},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    ScriptedWaitDialog wait;
    // The dialog is opened first so that finding it closed afterwards proves ShowRunFailure closed
    // it.
    wait.show();
    // Number 1 carries its own description, which ends up in the message; the others are made from
    // the number alone.
    const VB::Error e = c.number == 1 ? VB::Error(1, "Can't start x") : VB::Error(c.number);
    ShowRunFailure(prompter, wait, e, "Mast", c.kind);
    EXPECT_FALSE(wait.isOpen());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, c.text);
    EXPECT_EQ(prompter.prompts()[0].icon, c.icon);
  }
}

}  // namespace
