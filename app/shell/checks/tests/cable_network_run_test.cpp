// The cable-network analysis run with the stand-in playing the solver: the solver input written
// through the cable-network save, the hand-over files, the recorded run and its failures.
#include "cable_network_run.h"

#include "run_fixture.h"

#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The solver-input library keeps its object between calls, so it is deleted before and after each
// test to keep one test's data out of the next. The load case lists run in parallel and each hold
// one entry, to match PrjNOfLC.
struct CableRun : RunFixture {
  CableRun() {
    VirududC::DeleteObj();
    Install("Tensavilo");
    win.Flags.HadDataCheck = win.Flags.DataIsOk = true;
    Workbook& lc = win.bvLCTbls.emplace_back();
    table(lc, "LOAD_C1*ENVIRONMENTAL LOADS", {{"45", "90", "0.5", "56", "1.25", "33"}});
    table(lc, "LOAD_C1*LOAD FACTORS", {{"1.5", "1", "1", "1", "0.01"}});
    nodes = table(lc, "LOAD_C1*EXTRA LOADS ON NODES", {{"4", "0", "0", "-10"}});
    win.LCTitles = {"storm"};
    win.LCOverrideLoads = {0};
    win.LCGustOption = {0};
    win.PrjNOfLC = 1;
    Script("output\nREPORT\nend\n");
  }
  ~CableRun() override { VirududC::DeleteObj(); }
  // The wind record of load case 1 in the solver input.
  virudud::g_structures::WindLoading Wind() {
    virudud::g_structures::WindLoading wind{};
    EXPECT_EQ(VirududC::createCVirudud(File(".BCA").c_str(), "", "", "I", 1, 0, 0, 0, "I", 0), 0);
    EXPECT_EQ(VirududC::ReadQuarvent(), 0);
    EXPECT_EQ(VirududC::WindLoadingAt(1, &wind), 0);
    VirududC::DeleteObj();
    return wind;
  }
  std::int32_t nodes = 0;
};

// A fresh project for each case of a table.
struct FreshRun : CableRun {
  void TestBody() override {}
};

TEST_F(CableRun, TheSolverRunsOnTheWrittenInputAndTheRunIsRecorded) {
  win.prjUnits = "M";
  EXPECT_TRUE(General::RunQuarventAnalysis(win, run, true, false));
  const std::string seen = ReadBytes(user / "STANDIN.SEEN");
  // An empty country line; the input is imperial, the output in the project's units.
  EXPECT_NE(seen.find("[Tower.dir]\n" + File(".BCA") + "\r\n" + File(".COU") +
                      "\r\n[CONFIG.GUY]\nQuarventilos\r\n\r\nIMPERIAL\r\nMetric\r\n"),
            std::string::npos)
      << seen;
  // The 90 of the environmental loads row reaches the input here. The analysis driver's run below
  // writes 0 in its place.
  EXPECT_EQ(Wind().value2, 90.0f);
  EXPECT_TRUE(win.Flags.HadAnalysisRun);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Process Completed."});
  EXPECT_EQ(wait.openings(), 1);
  EXPECT_EQ(wait.closings(), 1);
  EXPECT_EQ(strip.shown, std::vector<bool>{false});
}

// A value entered while the solver runs keeps what it cleared: the data unchecked, no analysis.
TEST_F(CableRun, AChangeWhileTheSolverRunsLeavesTheRunUnrecorded) {
  // The script sleeps so that the entry falls while the solver is still running.
  Script("sleep 100\noutput\nREPORT\nend\n");
  EnterWhileTheProgramRuns(5);
  EXPECT_TRUE(General::RunQuarventAnalysis(win, run, true, false));
  // If the entry had never been made, the checks below would say nothing about a change during the
  // run.
  ASSERT_TRUE(entered);
  EXPECT_FALSE(win.Flags.HadAnalysisRun);
  EXPECT_FALSE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.WasSaved);
}

TEST_F(CableRun, TheAnalysisDriversRunIsSilentWithoutWindAndIce) {
  EXPECT_TRUE(General::RunQuarventAnalysis(win, run, false, true));
  const auto wind = Wind();
  // Of the row's values, 45 and 1.25 are kept, and the three between them are written as 0.
  EXPECT_EQ(wind.value1, 45.0f);
  EXPECT_EQ(wind.value2, 0.0f);
  EXPECT_EQ(wind.value3, 0.0f);
  EXPECT_EQ(wind.value4, 0.0f);
  EXPECT_EQ(wind.value5, 1.25f);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(wait.openings(), 1);  // shown for the solver's time all the same
}

// The input and the solver's notes are deleted between the runs, so finding them again proves that
// the second run wrote and solved anew. The value 500 would fail a data check, and the missing
// binary log shows that none was made.
TEST_F(CableRun, ASecondRunSkipsTheCheckButWritesAndRunsAgain) {
  ASSERT_TRUE(General::RunQuarventAnalysis(win, run, false, false));
  // Bad data now, but the recorded check stands.
  win.bvGenTbls.SetSheet(values);
  win.bvGenTbls.SetEntryRC(3, 1, "500");
  fs::remove(File(".BCA"));
  fs::remove(user / "STANDIN.SEEN");
  EXPECT_TRUE(General::RunQuarventAnalysis(win, run, false, false));
  EXPECT_TRUE(fs::exists(File(".BCA")));
  EXPECT_TRUE(fs::exists(user / "STANDIN.SEEN"));
  EXPECT_FALSE(fs::exists(CheckLogFiles(context.EditionDir).Binary));
}

// With no check recorded the run makes one, and the 500 fails it. The run then ends before the
// input is written.
TEST_F(CableRun, InvalidDataShowTheCheckErrorsAndWriteNothing) {
  win.Flags.HadDataCheck = false;
  win.bvGenTbls.SetSheet(values);
  win.bvGenTbls.SetEntryRC(3, 1, "500");
  EXPECT_FALSE(General::RunQuarventAnalysis(win, run, true, false));
  EXPECT_EQ(strip.loaded, platform::FromPath(CheckLogFiles(context.EditionDir).Binary));
  EXPECT_FALSE(fs::exists(File(".BCA")));
  EXPECT_FALSE(fs::exists(user / "STANDIN.SEEN"));
  EXPECT_FALSE(win.Flags.HadAnalysisRun);
}

// Each case fails at a different step, and solverStarted tells whether that was before or after
// the program began. The message is compared by its beginning only.
TEST_F(CableRun, FailuresEndTheRunUnrecorded) {
  struct Case {
    const char* name;
    std::function<void(CableRun&)> arrange;
    std::string message;
    bool solverStarted;
  };
  const Case cases[] = {
      {"no solver", [](CableRun& f) { fs::remove(f.programs / "Tensavilo.EXE"); }, "Process Failed.\r\n", false},
      {"no report", [](CableRun& f) { f.Script("exit 0\n"); }, "Process Failed.\r\n", true},
      {"solver error", [](CableRun& f) { f.Script("exit 3\n"); }, "Process Failed.\r\n", true},
      {"refused row",
       [](CableRun& f) {
         // A node number of 0 is refused while the input is being written, so the error comes from
         // the save and the solver never starts.
         f.win.bvLCTbls[0].SetSheet(f.nodes);
         f.win.bvLCTbls[0].SetEntryRC(3, 1, "0");
       },
       "Error 0 () in procedure CreateBCAF of Form frmPelmora", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun f;
    c.arrange(f);
    // The old report must not be taken for the solver's own: with "exit 0" and nothing written,
    // the run still has to fail.
    WriteBytes(f.File(".COU"), "OLD REPORT");
    EXPECT_FALSE(General::RunQuarventAnalysis(f.win, f.run, true, false));
    ASSERT_EQ(f.Texts().size(), 1u);
    EXPECT_EQ(f.Texts()[0].substr(0, c.message.size()), c.message);
    EXPECT_EQ(fs::exists(f.user / "STANDIN.SEEN"), c.solverStarted);
    EXPECT_FALSE(f.win.Flags.HadAnalysisRun);
    // The dialog may not have been opened at all, so the counts are compared with each other:
    // whatever was opened must be closed on every failing path.
    EXPECT_EQ(f.wait.closings(), f.wait.openings());
  }
}

// A new project with unchecked data would normally be saved and checked first. The unchanged flags
// and the count of 0 saves show that the solver is looked for before either.
TEST_F(CableRun, AMissingSolverIsNamedBeforeAnyWork) {
  fs::remove(programs / "Tensavilo.EXE");
  win.PrjNew = true;
  win.Flags.HadDataCheck = false;
  const TrackFlags before = win.Flags;
  EXPECT_FALSE(General::RunQuarventAnalysis(win, run, true, false));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Process Failed.\r\nProgram not found: " +
                                              platform::FromPath(programs / "Tensavilo.EXE")});
  EXPECT_EQ(runHost.saves, 0);
  EXPECT_FALSE(fs::exists(File(".BCA")));
  EXPECT_EQ(win.Flags, before);
}

// The save is tried once. PrjNew tells the run that it didn't happen, and the run ends with no
// input written and the flags as they were.
TEST_F(CableRun, ANewProjectThatIsNotSavedDoesNotRun) {
  win.PrjNew = true;
  runHost.saveWorks = false;
  const TrackFlags before = win.Flags;
  EXPECT_FALSE(General::RunQuarventAnalysis(win, run, true, false));
  EXPECT_EQ(runHost.saves, 1);
  EXPECT_FALSE(fs::exists(File(".BCA")));
  EXPECT_EQ(win.Flags, before);
}

}  // namespace
