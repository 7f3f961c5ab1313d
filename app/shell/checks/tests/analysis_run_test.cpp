#include "analysis_run.h"
#include "file_test.h"
#include "guy_geometry_lookup.h"
#include "guyed_pre_run.h"

#include "failing_calls.h"
#include "run_fixture.h"
#include "guyed_analysis.h"
#include "guyed_input_builder.h"
#include "guyed_output_records.h"
#include "guyed_record.h"
#include "result_records.h"
#include "tension_balancing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using GuyConcLoadValues = std::array<float, 8>;

// The entries 1 to count of a load case's guy loads.
std::vector<GuyConcLoadValues> LoadsOf(const GuyConcLoadSet& set) {
  // Entry 0 of the set is unused, so the copy starts at 1 and the result is numbered from 0.
  std::vector<GuyConcLoadValues> out;
  for (std::int16_t k = 1; k <= set.count; ++k) out.push_back(set.entries[static_cast<std::size_t>(k)].values);
  return out;
}

// The x force becomes an entry at 180 and the y force one at 270. The vertical force goes with the
// first entry made, so in "both" the 7 stands beside the 3 and the second entry has 0. Forces as
// small as 0.000004 count as none. An upward vertical then still gets an entry, at 270 with the
// unrounded y force, while a downward one gets none. With an x force present, as in "only x", the
// downward -7 is kept.
TEST(GuyLoads, EntriesOfOneGuyForcesRow) {
  struct Case {
    const char* name;
    GuyForceAtMast row;
    std::vector<GuyConcLoadValues> loads;
  };
  const Case cases[] = {
      {"both", {50, 120, 3, 4, 7}, {{50, 2, 9, 180, 3, 7, 0, 0}, {50, 2, 9, 270, 4, 0, 0, 0}}},
      {"only y", {50, 120, 0, 4, 7}, {{50, 2, 9, 270, 4, 7, 0, 0}}},
      {"rounded away, vertical up", {50, 120, 0.000004f, -0.000004f, 7}, {{50, 2, 9, 270, -0.000004f, 7, 0, 0}}},
      {"rounded away, vertical down", {50, 120, 0.000004f, 0, -7}, {}},
      {"only x", {50, 120, -3, 0, -7}, {{50, 2, 9, 180, -3, -7, 0, 0}}},
  };
  for (const Case& c : cases) {
    GuyConcLoadSet set;
    AddGuyLoads(set, c.row, 2, 9);
    EXPECT_EQ(LoadsOf(set), c.loads) << c.name;
  }
}

// A row with both x and y forces makes two entries, so 50 rows fill the set to its limit of 100.
// The next row has no x force and needs just one more entry. It must throw and leave the 100 as
// they were.
TEST(GuyLoads, AHundredAndFirstLoadIsRefused) {
  GuyConcLoadSet set;
  for (int i = 0; i < 50; ++i) AddGuyLoads(set, {1, 2, 3, 4, 5}, 1, 1);
  EXPECT_EQ(LoadsOf(set).size(), 100u);
  EXPECT_THROW(AddGuyLoads(set, {1, 2, 0, 4, 5}, 1, 1), VB::Error);
  EXPECT_EQ(LoadsOf(set).size(), 100u);
}

// The fourth field of the line after the heading is replaced and the line is cut to 12 fields, so
// the 13 is dropped. The heading may have text before it, but its case matters: in lower case it
// isn't found, and the short line under it passes unchanged. Under a real heading a line of three
// fields throws. Line ends come out as CRLF, with one more at the end of the text.
TEST(DesignTemperature, TheLineAfterGuyLoadingGetsTheTemperature) {
  const std::string in = "HEAD\r\nGUY LOADING\r\n1 2 3 4 5 6 7 8 9 10 11 12 13\r\nTAIL 1\r\n";
  EXPECT_EQ(General::WithDesignTemperature(in, " ", 12.5f),
            "HEAD\r\nGUY LOADING\r\n1 2 3 12.5 5 6 7 8 9 10 11 12\r\nTAIL 1\r\n\r\n");
  EXPECT_EQ(General::WithDesignTemperature("X GUY LOADING\n1,2,3,4,5,6,7,8,9,10,11,12\n", ",", -3),
            "X GUY LOADING\r\n1,2,3,-3,5,6,7,8,9,10,11,12\r\n\r\n");
  EXPECT_THROW(General::WithDesignTemperature("GUY LOADING\r\n1 2 3\r\n", " ", 1), VB::Error);
  EXPECT_EQ(General::WithDesignTemperature("guy loading\r\n1 2\r\n", " ", 1), "guy loading\r\n1 2\r\n\r\n");
}

// The data check is recorded as passed, so a run starts with the loads unless a test resets the
// flags.
struct Analysis : RunFixture {
  Analysis() { win.Flags.HadDataCheck = win.Flags.DataIsOk = true; }
  // A guyed mast of the inspection edition at the design temperature 20, its loads calculated.
  void InspectedGuyedMast() {
    Install("Torvale");
    win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
    win.PrjTowerType = 1;
    win.PrjType = 1;
    win.PrjDesignTemp = 20;
  }
};

// A fresh project for each case of a table.
struct FreshAnalysis : Analysis {
  // TestBody is pure virtual in the test base class. This empty one lets a test build the fixture
  // as a local object, one for each case.
  void TestBody() override {}
};

// An analysis needing a program that is not there names it before it saves, checks, calculates
// loads or deletes the last report: the loads program when the loads are calculated first.
TEST(AnalysisPrograms, AMissingOneIsNamedBeforeAnyWork) {
  struct Case {
    std::int16_t towerType;
    const char* installed;
    const char* missing;
  };
  // In the first case the analysis program is there but the loads program it needs first is not.
  // In the second it is the other way round. The third shows that tower type 2 needs a different
  // analysis program from type 1.
  const Case cases[] = {{1, "Kavelinq", "pelmo"}, {1, "pelmo", "Kavelinq"}, {2, "pelmo", "Selvaq"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    FreshAnalysis f;
    f.win.prjStandard = "H";
    f.win.PrjTowerType = c.towerType;
    f.win.PrjNew = true;
    f.win.Flags.HadDataCheck = false;
    f.Install(c.installed);
    WriteBytes(f.File(".GOU"), "OLD REPORT");
    // The whole set of flags is compared afterwards, so a save or data check that changed one of
    // them would show.
    const TrackFlags before = f.win.Flags;
    EXPECT_FALSE(General::RunAnalysis(f.win, f.run, false));
    EXPECT_EQ(f.Texts(), std::vector<std::string>{"Process Failed.\r\nProgram not found: " +
                                                  platform::FromPath(f.programs / (std::string(c.missing) + ".EXE"))});
    EXPECT_EQ(f.runHost.saves, 0);
    EXPECT_TRUE(f.runHost.written.empty());
    EXPECT_EQ(f.win.Flags, before);
    EXPECT_EQ(ReadBytes(f.File(".GOU")), "OLD REPORT");
    EXPECT_FALSE(fs::exists(f.user / "STANDIN.SEEN"));
  }
}

// No loads are recorded, so one call runs the loads program and then the analysis program, both
// from the same script.
TEST_F(Analysis, TheProgramOfTheTableRunsOnTheLoadsInput) {
  Install("pelmo");
  Install("Kavelinq");
  win.prjStandard = "H";
  win.PrjTowerType = 1;
  Script("errlog\nend\noutput\nOUT\nend\n");
  EXPECT_TRUE(General::RunAnalysis(win, run, false));
  const std::string seen = ReadBytes(user / "STANDIN.SEEN");
  EXPECT_NE(seen.find(File(".USG") + "\r\n" + File(".GOU") + "\r\n[CONFIG.GUY]\nTORVALE\r\nUSA-H\r\nIMPERIAL\r\n"),
            std::string::npos)
      << seen;
  EXPECT_TRUE(win.Flags.HadLoadCalc);  // no loads recorded: calculated first
  EXPECT_TRUE(win.Flags.HadAnalysisRun);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Process Completed."});
  // Just the analysis view is shown: the loads calculated on the way don't bring up view 2.
  EXPECT_EQ(runHost.views, std::vector<int>{3});
}

// Loads that are recorded but not good end the analysis before any program starts. The error log
// goes to the strip and no new calculation is tried.
TEST_F(Analysis, FailedLoadsStopTheAnalysis) {
  Install("pelmous");
  win.Flags.HadLoadCalc = true;
  win.Flags.LoadCalcIsOk = false;
  EXPECT_FALSE(General::RunAnalysis(win, run, false));
  EXPECT_FALSE(fs::exists(user / "STANDIN.SEEN"));
  EXPECT_EQ(strip.loaded, UserAppFile(platform::FromPath(user), kErrLogName));
  EXPECT_FALSE(win.Flags.HadAnalysisRun);
}

// The program ends with exit code 0 but writes nothing. The old report is put there to show that
// it isn't taken for the new one: success needs a file written by this run.
TEST_F(Analysis, ARunWithoutItsOutputFails) {
  Install("Torvale");
  win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
  win.PrjTowerType = 1;
  WriteBytes(File(".GOU"), "OLD REPORT");
  Script("exit 0\n");
  EXPECT_FALSE(General::RunAnalysis(win, run, false));
  EXPECT_EQ(Texts(), std::vector<std::string>{"File does not exist"});
  EXPECT_FALSE(win.Flags.HadAnalysisRun);
}

TEST_F(Analysis, IgnoredGuysGiveOneSelfSupportingRun) {
  Install("mast");
  win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
  const std::int32_t guys = table("GUY GEOMETRY", {{"", ""}});
  win.bvGenTbls.SetSheet(guys);
  // A blank row of the table must not be found by a search for 0 and 0, or the tower would be
  // taken for a guyed one.
  EXPECT_EQ(FindGuyGeometryRow(win.bvGenTbls, guys, 0, 0), 0);
  Script("output\nOUT\nend\n");
  EXPECT_TRUE(General::RunAnalysis(win, run, false));
  // One opening of the wait dialog stands for one program run, so no guyed run came before the
  // tower's.
  EXPECT_EQ(wait.openings(), 1);
  EXPECT_NE(ReadBytes(user / "STANDIN.SEEN").find("MAST\r\n"), std::string::npos);
}

// The guyed report lacks the closing line that a complete one has. The user is told, the tower is
// still analysed, and the call returns true. The dialog opens twice, once for each run.
TEST_F(Analysis, AnIncompleteGuyedReportInformsAndTheTowerRunsAlone) {
  Install("mast");
  Install("Torvale");
  win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
  table("GUY GEOMETRY", {{"100", "0", "G1", "1", "1", "1", "40", "0"}});
  Script("output\nNO END LINE\nend\n");
  EXPECT_TRUE(General::RunAnalysis(win, run, false));
  EXPECT_EQ(win.PrjTowerType, 2);
  EXPECT_EQ(wait.openings(), 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Can't complete analysis of Guy model. The program will continue analysis of SS Tower only.",
                         "Process Completed."}));
  // Entry 0 is unused, so a size of 1 means that no load case got guy loads from the incomplete
  // run.
  EXPECT_EQ(win.GuyLoadingRecs.size(), 1u);
}

// The fourth field becomes 15, the design temperature 20 less the shift of 5. A successful run
// called this way shows no message and no wait dialog.
TEST_F(Analysis, AnInspectionProjectGetsItsDesignTemperature) {
  InspectedGuyedMast();
  WriteBytes(File(".USG"), "GUY LOADING\r\n1 2 3 4 5 6 7 8 9 10 11 12\r\n");
  Script("output\nOUT\nend\n");
  EXPECT_TRUE(General::RunAnalysisProgram(win, run, false, true, 5));
  EXPECT_EQ(ReadBytes(File(".USG")), "GUY LOADING\r\n1 2 3 15 5 6 7 8 9 10 11 12\r\n\r\n");
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(wait.openings(), 0);
}

// An input that is not a regular file is told by its cause, not as missing, and is left as it is.
TEST(DesignTemperature, AnUnreadableInputIsToldByItsCause) {
  // Opening a FIFO for reading waits until something writes to it, so the file type has to be
  // looked at before the open. Without that the run would hang here instead of failing.
  const std::function<void(const std::string&)> inPlace[] = {
      [](const std::string& path) { std::filesystem::create_directory(path); },
      [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
  };
  for (const auto& make : inPlace) {
    FreshAnalysis f;
    f.InspectedGuyedMast();
    make(f.File(".USG"));
    const auto type = std::filesystem::status(f.File(".USG")).type();
    f.Script("output\nOUT\nend\n");
    EXPECT_FALSE(General::RunAnalysisProgram(f.win, f.run, false, true, 5));
    EXPECT_EQ(f.Texts(), std::vector<std::string>{"Process Failed.\r\nThe file Tower.USG is not a regular file"});
    EXPECT_EQ(std::filesystem::status(f.File(".USG")).type(), type);
    EXPECT_FALSE(std::filesystem::exists(f.File(".OUT"))) << "the program did not run";
  }
}

// The input rewritten with each of its file calls failing in turn as a full or failing disk fails
// them: the earlier input stays byte for byte with nothing beside it, the run stops before the
// program, and the failure names the file and the cause.
TEST_F(Analysis, AFailedDesignTemperatureWriteKeepsTheInput) {
  InspectedGuyedMast();
  const std::string earlier = "GUY LOADING\r\n1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  bool ran = false;
  // The prompter keeps the prompts of earlier rounds, so each round is measured from the count
  // before it.
  std::size_t toldBefore = 0;
  const std::int64_t calls = platform_test::EveryCallFailing(
      [&] {
        WriteBytes(File(".USG"), earlier);
        std::filesystem::remove(File(".OUT"));
        Script("output\nOUT\nend\n");
        toldBefore = prompter.prompts().size();
      },
      [&] { ran = General::RunAnalysisProgram(win, run, false, true, 5); },
      [&](const platform_test::FailedCall& f) {
        // A failure is either told, and the run stops, or it does no harm, and the run succeeds
        // with the new input complete. Neither outcome may leave the ".part" file behind.
        EXPECT_EQ(ran, !f.told);
        EXPECT_FALSE(std::filesystem::exists(File(".USG") + ".part"));
        if (f.told) {
          EXPECT_EQ(ReadBytes(File(".USG")), earlier);
          EXPECT_FALSE(std::filesystem::exists(File(".OUT")));
          ASSERT_EQ(prompter.prompts().size(), toldBefore + 1);
          // A search with rfind from position 0 matches only at the start, so text after the cause
          // is allowed.
          EXPECT_EQ(
              Texts().back().rfind(
                  "Process Failed.\r\nThe analysis input file " + FileText(".USG") + " was not saved: " + f.cause, 0),
              0u)
              << Texts().back();
        } else {
          // 20 degrees less the shift of 5.
          EXPECT_EQ(ReadBytes(File(".USG")), "GUY LOADING\r\n1 2 3 15 5 6 7 8 9 10 11 12\r\n\r\n");
          EXPECT_EQ(prompter.prompts().size(), toldBefore);
        }
      });
  // Without this count the test would pass even if no file call had been made to fail.
  EXPECT_GE(calls, 4) << "the write, close, fsync and rename are checked calls";
}

}  // namespace

namespace {

TEST_F(Analysis, GuyForcesOfTheGuyedPreRunBecomeLoadsOfTheTowerRun) {
  Install("mast");
  Install("Torvale");
  // The loads program is needed although the loads are recorded as good, because the tower run
  // calculates them again with the guy loads added.
  Install("pelmous");
  win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
  win.prjUnits = "M";
  table("GUY GEOMETRY", {{"30.48", "15", "G1", "1", "1", "1", "40", "10"},
                         {"30.48", "135", "G2", "1", "1", "1", "50", "130"}});
  const std::string prepared = (root.path() / "guyed.tvq").string();
  guyed_record::Write(prepared);
  // The copy stands in for the guyed program's result file, and the line in the output makes its
  // report count as complete.
  Script("copy " + prepared + "\t" + File(".TVQ") + "\nerrlog\nend\noutput\nELAPSED CPU TIME 1\nend\n");
  EXPECT_TRUE(General::RunAnalysis(win, run, false)) << (Texts().empty() ? "" : Texts().front());
  ASSERT_EQ(win.GuyLoadingRecs.size(), 3u) << ::testing::PrintToString(Texts());
  // The project is metric and the loads are not: the height 30.48 becomes 100, and the 40 and 50
  // of the two guys become about 0.131 and 0.164.
  const float r1 = 40 * 0.00328084f, r2 = 50 * 0.00328084f;
  // The first guy has x and y forces and so two entries, with the vertical 7 on the first. The
  // second has a y force alone, which carries its vertical 6.
  EXPECT_EQ(LoadsOf(win.GuyLoadingRecs[1]), (std::vector<GuyConcLoadValues>{{100, r1, 10, 180, 3, 7, 0, 0},
                                                                  {100, r1, 10, 270, 4, 0, 0, 0},
                                                                  {100, r2, 130, 270, 5, 6, 0, 0}}));
  // Load case 2 has no guy forces but keeps its own empty entry, so the index stays the load case
  // number.
  EXPECT_TRUE(LoadsOf(win.GuyLoadingRecs[2]).empty());
  EXPECT_EQ(win.PrjTowerType, 2);
  // The tower run recalculated its loads after the guy loads were read.
  EXPECT_NE(ReadBytes(user / "STANDIN.SEEN").find("MAST\r\n"), std::string::npos);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Process Completed."});
}

}  // namespace

namespace {

// The balancing of measured guy tensions through "Analyze Tower" with the stand-in guyed-mast
// program, which notes the tensions and the temperature that each of its five runs found.
TEST_F(Analysis, BalancingRunsTheGuyedAnalysisFiveTimes) {
  InspectedGuyedMast();
  table("GUY GEOMETRY", {{"100", "0", "G1", "1", "60", "80", "0", "90", "7.5"}});
  const std::string input = results_test::GuyedInput({"100 0 3 4 5 6 90 7.5"}, {"1 2 3 4 5 6 7 20"});
  WriteBytes(File(".USG"), input);
  const std::string prepared = (root.path() / "guyed.tvq").string();
  WriteBytes(prepared, results_test::OneGuyOutput(2));
  // The same output answers each of the five runs, so the analysed tension is 8 whatever tension
  // the run was given.
  Script("copy " + prepared + "\t" + File(".TVQ") + "\noutput\nELAPSED CPU TIME 1\nend\n");

  ProgramGuyedAnalysis analysis(run);
  modOutputReport::AnalysedGuyRun guys{win, analysis, prompter, platform::FromPath(programs), platform::FromPath(user), 0};
  modOutputReport::InspectionResults results;
  // Read at 5 degrees: 9 measured.
  modOutputReport::CellTable measured = {results_test::MeasuredRow({100, 5, 9, 8.5F, 7.5F, 0, 90})};
  ModifyGuyTensUsingAnalysis(measured, guys, results);
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  // The design as it stands, the analysed tension 8 at the reading temperature (20 - 5), the
  // measured 9 at the design temperature (20 - 20), then the analysed ones at 15 and at 0.
  EXPECT_EQ(ReadBytes(user / "STANDIN.USG"),
            "guys 7.5 temperature 20\r\nguys 8 temperature 15\r\nguys 9 temperature 0\r\n"
            "guys 8 temperature 15\r\nguys 8 temperature 0\r\n");
  // The measured 9 in the table has been replaced by the analysed 8, and the upper limit is 1.1
  // times that, 8.8.
  EXPECT_EQ(std::get<float>(measured[0][modOutputReport::kMeasuredTension]), 8);
  EXPECT_DOUBLE_EQ(std::get<double>(measured[0][modOutputReport::kUpperLimit]), 1.1 * 8);
  // The runs rewrite the input with other tensions and temperatures. Afterwards the file must be
  // back byte for byte and the shift back at 0, or a later analysis would start from the last
  // trial.
  EXPECT_EQ(ReadBytes(File(".USG")), input);
  EXPECT_EQ(guys.AnalysisTempShift, 0);
}

}  // namespace
