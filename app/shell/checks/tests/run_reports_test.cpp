/*
 * Runs General::ShowRunReport against a fake editor, a shell script that records its arguments,
 * and a scripted prompter, so a test can see both what was opened and what was asked. The
 * fixture's constructor writes the script and marks the load and analysis results as current. A
 * test then writes a report, clears flags or queues an answer before the call. The script may
 * finish after the call returns, so Opened() waits for its record.
 */
#include "run_reports.h"

#include "file_test.h"
#include "run_fixture.h"
#include "view_in_editor.h"

#include <chrono>
#include <thread>

namespace {

TEST(RunReports, ReRunByExtension) {
  // The last pair repeats .LOU in lower case, so the lookup has to ignore letter case.
  const std::pair<const char*, ReportReRun> cases[] = {
      {".LOU", ReportReRun::Loads},    {".MOU", ReportReRun::Analysis},         {".GOU", ReportReRun::Analysis},
      {".POU", ReportReRun::None},     {".COU", ReportReRun::CableNetwork},     {".lou", ReportReRun::Loads},
  };
  for (const auto& [ext, rerun] : cases) EXPECT_EQ(ReRunOf(ext), rerun) << ext;
}

// An editor that writes what it was given beside itself.
struct Reports : RunFixture {
  fs::path seen = root.path() / "editor.seen";
  std::string editor = platform::FromPath(root.path() / "editor");
  // Holds a reference to editor: the missing-editor test changes editor after construction and
  // reads the replacement back from it. It must stay declared below editor, since members
  // initialise in order.
  RunReportContext report{run, editor, {}, {}};
  Reports() {
    // A bar follows each argument, so a path passed whole gives "My Tower.LOU|" at its end, while
    // one split at the space would give "My|Tower.LOU|".
    WriteBytes(root.path() / "editor", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + seen.string() + "'\n");
    fs::permissions(root.path() / "editor", fs::perms::owner_all);
    win.prjName = "My Tower";
    win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = win.Flags.HadAnalysisRun = true;
  }
  std::string Opened() const {
    // Waits up to 200 x 10 ms, two seconds, for the record. The shell creates the file before
    // printf fills it, hence the further 20 ms. When nothing is opened the full wait passes and
    // the result is empty.
    for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(seen) ? ReadBytes(seen) : std::string();
  }
  std::string Report(const char* ext) const { return (workspace.path() / (std::string("My Tower") + ext)).string(); }
};

TEST_F(Reports, ACurrentReportOpensAtOnceAsOneArgument) {
  WriteBytes(Report(".LOU"), "LOADS");
  General::ShowRunReport(win, report, ".LOU", "No Results Found.Please Run 'Calculate Loads'.");
  EXPECT_EQ(Opened(), Report(".LOU") + "|");  // as the file system spells it
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Reports, AMissingReportTellsTheCallersMessage) {
  General::ShowRunReport(win, report, ".MOU", "No Results Found.Please Run 'Analyze Tower'.");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "No Results Found.Please Run 'Analyze Tower'.");
  EXPECT_EQ(Opened(), "");
}

TEST_F(Reports, AStaleReportAsksAndNoOpensTheOldOne) {
  WriteBytes(Report(".GOU"), "OLD");
  // Only the analysis flag is cleared, because .GOU depends on the analysis and not on the loads.
  win.Flags.HadAnalysisRun = false;
  prompter.answerQuestion(PromptAnswer::No);
  General::ShowRunReport(win, report, ".GOU", "missing");
  EXPECT_EQ(Opened(), Report(".GOU") + "|");  // as the file system spells it
  // No answer left over proves that the question was really asked.
  EXPECT_EQ(prompter.unusedAnswers(), 0u);
}

TEST_F(Reports, APoleReportNeverAsks) {
  WriteBytes(Report(".POU"), "POLE");
  win.Flags = {};
  General::ShowRunReport(win, report, ".POU", "missing");
  EXPECT_EQ(Opened(), Report(".POU") + "|");  // as the file system spells it
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Reports, AStaleLoadsReportWithYesAndBadDataOpensNothing) {
  WriteBytes(Report(".LOU"), "OLD");
  win.Flags = {};
  // The 500 makes the data check fail, so the run started by Yes stops before it has a report to
  // open.
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 500);
  prompter.answerQuestion(PromptAnswer::Yes);
  General::ShowRunReport(win, report, ".LOU", "missing");
  EXPECT_FALSE(win.Flags.DataIsOk);
  EXPECT_EQ(Opened(), "");
}

TEST_F(Reports, AMissingEditorFallsBackToTheDesktopsEditor) {
  WriteBytes(Report(".LOU"), "LOADS");
  editor = platform::FromPath(root.path() / "no editor");
  General::ShowRunReport(win, report, ".LOU", "missing");
  EXPECT_EQ(editor, Print::DefaultTextEditor());
}

TEST_F(Reports, TheInspectionEditionOpensThePrintOutOfTheProjectTables) {
  catalogue.SetEditionMode(1);
  report.PrintOut.AppTitle = "BREVANTHOLE 3";
  report.PrintOut.Major = 3;
  General::ShowRunReport(win, report, ".LOU", "missing");  // no report needed, none asked for
  const fs::path printed = user / "PrintPrj.txt";
  EXPECT_EQ(Opened(), printed.string() + "|");
  // Only Major is set, so the remaining version parts print as zeros.
  EXPECT_NE(ReadBytes(printed).find("BREVANTHOLE 3 v3.0.0"), std::string::npos);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Reports, AnInspectionPrintOutThatFailsOpensNothing) {
  catalogue.SetEditionMode(1);
  // Without the user folder the print-out has nowhere to be written.
  fs::remove_all(user);
  General::ShowRunReport(win, report, ".LOU", "missing");
  EXPECT_EQ(Opened(), "");
  ASSERT_EQ(prompter.prompts().size(), 1u);  // the print-out's own message only
  EXPECT_NE(prompter.prompts()[0].text.find("PrintGeneralTables"), std::string::npos) << prompter.prompts()[0].text;
}

}  // namespace
