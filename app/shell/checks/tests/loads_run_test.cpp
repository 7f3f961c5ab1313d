#include "analysis_run.h"
#include "file_test.h"
#include "guyed_pre_run.h"
#include "loads_run.h"

#include "run_fixture.h"

#include <functional>

#include <sys/stat.h>

namespace {

using Runs = RunFixture;

TEST_F(Runs, ProgramAndCountryByStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    const char* program;
    const char* config;
  };
  const Case cases[] = {
      {"A1170", 2, "pelmo", "PELMORA\r\nAustralia\r\nIMPERIAL\r\nIMPERIAL\r\n"},
      {"A", 2, "pelmoau", "PELMORA\r\nAustralia\r\nIMPERIAL\r\nIMPERIAL\r\n"},
      {"U", 3, "vandl", "PELMORA\r\nUSA-222F\r\nIMPERIAL\r\nIMPERIAL\r\n"},
      {"U", 4, "pelmous", "PELMORA\r\nUSA\r\nIMPERIAL\r\nIMPERIAL\r\n"},
  };
  for (const Case& c : cases) {
    Install(c.program);
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    Script("errlog\nend\noutput\nLOADS\nend\n");
    EXPECT_TRUE(General::RunLoadsCalculation(win, run, false)) << c.standard << " " << (Texts().empty() ? "" : Texts().back()) << strip.loaded;
    // Only the head of CONFIG.GUY is compared, because the text in the table stops after the four
    // lines that depend on the case.
    EXPECT_EQ(Config().substr(0, std::string(c.config).size()), c.config) << c.standard;
    EXPECT_NE(ReadBytes(user / "STANDIN.SEEN").find("[Tower.dir]\n" + File(".PLM") + "\r\n" + File(".LOU") + "\r\n"),
              std::string::npos)
        << c.standard;
    // With the program removed, the next case finds only its own, so a run that picked the wrong
    // name would fail instead of starting a leftover.
    fs::remove(programs / (std::string(c.program) + ".EXE"));
  }
  EXPECT_TRUE(win.Flags.HadLoadCalc);
  EXPECT_TRUE(win.Flags.LoadCalcIsOk);
}

// For "G" the log decides the result: a W_ line shows the strip but lets the run pass, an E_ line
// shows the strip and fails it, and an empty log shows nothing. For "U" even an E_ line changes
// nothing.
TEST_F(Runs, TheLogIsJudgedOnlyForItsStandards) {
  Install("pelmous");
  Install("pelmo");
  struct Case {
    const char* standard;
    const char* log;
    bool ok;
    bool stripShown;
  };
  const Case cases[] = {
      {"U", "bad\nE_1\n", true, false},  // "U" programs' logs are not read
      {"G", "low\nW_1\n", true, true},
      {"G", "bad\nE_1\n", false, true},
      {"G", "", true, false},
  };
  for (const Case& c : cases) {
    win.prjStandard = c.standard;
    strip.shown.clear();
    // Prompts are never cleared between cases, so the count taken here keeps an earlier "Process
    // Completed." from passing for this run's.
    const std::size_t before = prompter.prompts().size();
    Script(std::string("errlog\n") + c.log + "end\noutput\nLOADS\nend\n");
    EXPECT_EQ(General::RunLoadsCalculation(win, run, true), c.ok) << c.standard << c.log;
    EXPECT_EQ(win.Flags.LoadCalcIsOk, c.ok) << c.standard << c.log;
    EXPECT_EQ(!strip.shown.empty() && strip.shown.back(), c.stripShown) << c.standard << c.log;
    if (c.stripShown) {
      EXPECT_EQ(strip.loaded, UserAppFile(platform::FromPath(user), kErrLogName));
    }
    const bool completed = prompter.prompts().size() > before && prompter.prompts().back().text == "Process Completed.";
    EXPECT_EQ(completed, c.ok) << c.standard << c.log;
  }
  // Four runs but three views: the run failed by its log opens no results.
  EXPECT_EQ(runHost.views, (std::vector<int>{2, 2, 2}));
}

TEST_F(Runs, ASecondRunSkipsTheCheckButWritesAndRunsAgain) {
  Install("pelmous");
  Script("output\nLOADS\nend\n");
  ASSERT_TRUE(General::RunLoadsCalculation(win, run, false));
  EXPECT_EQ(host.wait.openings(), 1);
  EXPECT_TRUE(win.Flags.HadDataCheck);
  // Without the old output on disk, finding the file again proves that the second run wrote it.
  fs::remove(File(".LOU"));
  ASSERT_TRUE(General::RunLoadsCalculation(win, run, false));
  EXPECT_EQ(host.wait.openings(), 1);  // no second check
  EXPECT_EQ(runHost.written.size(), 2u);
  EXPECT_TRUE(fs::exists(File(".LOU")));
  EXPECT_EQ(wait.openings(), 2);
}

// A value entered while the loads program runs, as a cell's end enters it when the wait lets the
// window's events run: the run's loads are the old data's and stay unrecorded, and Analyze Tower
// then checks the data and calculates the loads again before it analyses.
TEST_F(Runs, AChangeWhileTheProgramRunsLeavesTheLoadsUnrecordedAndTheAnalysisCalculatesThemFirst) {
  // Standard "H" with tower type 1 needs both programs: pelmo calculates the loads and Kavelinq
  // analyses them.
  for (const char* program : {"pelmo", "Kavelinq"}) Install(program);
  win.prjStandard = "H";
  win.PrjTowerType = 1;
  // The pause keeps the program alive long enough for the wait pump, which sleeps 2 ms a turn, to
  // be called and enter the value.
  Script("errlog\nend\nsleep 100\noutput\nFIRST\nend\n");
  EnterWhileTheProgramRuns(5);
  EXPECT_TRUE(General::RunLoadsCalculation(win, run, true));
  // Had the value not been entered, the cleared flags below would prove nothing about a change
  // during the run.
  ASSERT_TRUE(entered);
  EXPECT_EQ(ReadBytes(File(".LOU")), "FIRST\r\n");
  EXPECT_FALSE(win.Flags.HadLoadCalc);
  EXPECT_FALSE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.HadAnalysisRun);

  // The pump is still set but enters its value only once, so the analysis below runs on data that
  // stay put and its flags can hold. The value 5 lies within 0 to 100, so the repeated check
  // passes.
  const int checks = host.wait.openings();
  Script("errlog\nend\noutput\nSECOND\nend\n");
  EXPECT_TRUE(General::RunAnalysis(win, run, false));
  EXPECT_EQ(host.wait.openings(), checks + 1) << "the changed data were not checked";
  EXPECT_EQ(ReadBytes(File(".LOU")), "SECOND\r\n") << "the loads were not calculated again";
  // One script serves both programs, so the analysis output carries the same text as the loads.
  EXPECT_EQ(ReadBytes(File(".GOU")), "SECOND\r\n");
  EXPECT_TRUE(win.Flags.HadDataCheck && win.Flags.DataIsOk);
  EXPECT_TRUE(win.Flags.HadLoadCalc && win.Flags.LoadCalcIsOk);
  EXPECT_TRUE(win.Flags.HadAnalysisRun);
}

TEST_F(Runs, InvalidDataShowTheCheckErrorsAndRunNothing) {
  Install("pelmous");
  // Row 3 is the first data row of VALUES, and 500 is above its limit of 100.
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 500);
  EXPECT_FALSE(General::RunLoadsCalculation(win, run, true));
  EXPECT_TRUE(runHost.written.empty());
  EXPECT_FALSE(fs::exists(user / "STANDIN.SEEN"));
  EXPECT_EQ(strip.loaded, platform::FromPath(CheckLogFiles(context.EditionDir).Binary));
  // A failed check still counts as done: HadDataCheck says that it ran, DataIsOk how it ended.
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.DataIsOk);
  EXPECT_FALSE(win.Flags.HadLoadCalc);
}

// A failure recorded before is checked again, so that the strip lists its errors from logs the
// check writes anew where a silent check or another project's check took them away.
TEST_F(Runs, ARecordedFailureIsCheckedAgainForTheStrip) {
  Install("pelmous");
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 500);
  EXPECT_FALSE(General::RunLoadsCalculation(win, run, false));
  EXPECT_EQ(host.wait.openings(), 1);
  const fs::path binary = CheckLogFiles(context.EditionDir).Binary;
  const auto logged = fs::file_size(binary);
  EXPECT_GT(logged, 80u) << "the title alone";
  fs::remove(binary);
  EXPECT_FALSE(General::RunLoadsCalculation(win, run, false));
  EXPECT_EQ(host.wait.openings(), 2);
  ASSERT_TRUE(fs::exists(binary));
  // An equal size shows that the errors were logged again in full, not just the title.
  EXPECT_EQ(fs::file_size(binary), logged);
  EXPECT_TRUE(runHost.written.empty());

  // Mended, the recorded failure no longer holds.
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 5);
  // The value went straight into the workbook without ClearTableChangeFlags, so the recorded
  // failure still stands when this run starts. It passes only because a recorded failure is
  // checked anew, while a recorded success is not.
  Script("output\nLOADS\nend\n");
  EXPECT_TRUE(General::RunLoadsCalculation(win, run, false));
  EXPECT_TRUE(win.Flags.DataIsOk);
}

TEST_F(Runs, NewProjectsAreSavedFirst) {
  Install("pelmous");
  win.PrjNew = true;
  // The scripted save then leaves PrjNew set, which is how the run learns that the save was
  // refused. It must stop there with its flags untouched.
  runHost.saveWorks = false;
  const TrackFlags before = win.Flags;
  EXPECT_FALSE(General::RunLoadsCalculation(win, run, true));
  EXPECT_EQ(runHost.saves, 1);
  EXPECT_EQ(win.Flags, before);
  EXPECT_TRUE(runHost.written.empty());
  runHost.saveWorks = true;
  Script("output\nLOADS\nend\n");
  EXPECT_TRUE(General::RunLoadsCalculation(win, run, true));
}

// With PrjType 1 an existing loading file is used as it stands, and no dialog or prompt appears
// although the last argument is true. Only when the file is gone is one written, with its progress
// display off.
TEST_F(Runs, AnInspectionProjectKeepsItsLoadingFileAndRunsQuietly) {
  Install("pelmous");
  win.PrjType = 1;
  WriteBytes(File(".PLM"), "MEASURED");
  Script("output\nLOADS\nend\n");
  EXPECT_TRUE(General::RunLoadsCalculation(win, run, true));
  EXPECT_EQ(ReadBytes(File(".PLM")), "MEASURED");
  EXPECT_TRUE(runHost.written.empty());
  EXPECT_EQ(wait.openings(), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  fs::remove(File(".PLM"));
  EXPECT_TRUE(General::RunLoadsCalculation(win, run, true));
  EXPECT_EQ(runHost.written, std::vector<bool>{false});
}

// A run without its program says where it was looked for, before it saves, checks or writes anything.
TEST_F(Runs, AMissingProgramIsNamedBeforeAnyWork) {
  // An unsaved project would call for a save first, so the zero saves below show that the program
  // is looked for before that step.
  win.PrjNew = true;
  const TrackFlags before = win.Flags;
  EXPECT_FALSE(General::RunLoadsCalculation(win, run, true));
  ASSERT_EQ(Texts(), std::vector<std::string>{"Process Failed.\r\nProgram not found: " +
                                              platform::FromPath(programs / "pelmous.EXE")});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_EQ(runHost.saves, 0);
  EXPECT_TRUE(runHost.written.empty());
  EXPECT_EQ(win.Flags, before);
  EXPECT_FALSE(fs::exists(user / "Tower.dir"));
  EXPECT_FALSE(fs::exists(user / "CONFIG.GUY"));
}

TEST_F(Runs, FailuresGiveTheirMessageAndKeepTheRunState) {
  Install("pelmous");
  // A passed check is recorded beforehand, so the failures below come from the run itself and not
  // from the data.
  win.Flags.HadDataCheck = win.Flags.DataIsOk = true;
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* message;
  };
  // The order matters, as what one case arranges lasts into the next: "no output" first removes
  // the read-only report, and the writer's failing result is never reset, so it comes last. The
  // "exit code" case also writes output, to show that a nonzero code fails the run all the same.
  const Case cases[] = {
      {"held report", [&] { WriteBytes(File("_loads.docx"), "DOC"); ::chmod(File("_loads.docx").c_str(), 0444); },
       "Permission denied - 'Tower_loads.docx' File is open in Word.\r\nClose the document and click on Calculate Loads again. "},
      {"no output", [&] { fs::remove(File("_loads.docx")); Script("exit 0\n"); }, "File does not exist"},
      {"exit code", [&] { Script("exit 3\noutput\nX\nend\n"); }, "Process Failed.\r\npelmous.EXE ended with exit code 3"},
      {"writer failed", [&] { Script("output\nX\nend\n"); runHost.writerResult = 1; }, ""},
  };
  for (const Case& c : cases) {
    c.arrange();
    const TrackFlags before = win.Flags;
    const std::size_t n = prompter.prompts().size();
    EXPECT_FALSE(General::RunLoadsCalculation(win, run, true)) << c.name;
    EXPECT_EQ(win.Flags, before) << c.name;
    // An empty message means that no prompt may appear: a failing loading-file writer ends the run
    // silently here.
    if (*c.message) {
      ASSERT_EQ(prompter.prompts().size(), n + 1) << c.name;
      EXPECT_EQ(prompter.prompts().back().text, c.message) << c.name;
    } else {
      EXPECT_EQ(prompter.prompts().size(), n) << c.name;
    }
    EXPECT_FALSE(wait.isOpen()) << c.name;
  }
}

}  // namespace
