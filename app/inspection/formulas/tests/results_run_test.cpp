// The inspection results run as a project save runs it: the window opened from an inspection
// file, saved with results through the program's save steps, and what the save leaves: the four
// tables in the file as the opening reads them back, the CSV file, the graph pictures and the
// result arrays.
#include "inspection_fixture.h"
#include "file_test.h"
#include "result_records.h"
#include "scripted_guyed_analysis.h"

#include "picture_record.h"
#include "program_save_steps.h"
#include "result_table_writers.h"
#include "results_run.h"
#include "save_driver.h"
#include "turnbuckle_gaps.h"
#include "vb_rules.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace inspection_test;
using namespace modOutputReport;
namespace fs = std::filesystem;

struct ResultsRunSave : InspectionFile {
  results_test::OneGuyType database;
  results_test::ScriptedAnalysis analysis;
  PictureRecord picture{12000, 15000};
  InspectionResults results;
  save::ProgramSaveSteps steps;
  ScriptedWaitDialog wait;
  int runs = 0;

  // A three-legged tower with three guys at 100 read on the meter; its legs sighted at two levels
  // when `sighted`. The reading of "G9" has no guy assembly.
  void Project(bool sighted) {
    Write(1, [sighted] {
      ASSERT_EQ(WriteDesignTemp(30), 0);
      ASSERT_EQ(WriteGuyTensBRVflag(3), 0);
      WriteLegMaterial(1, 12);
      WriteSection(0, 200, 5, 5, 3, 1);
      WriteTransitLocations({"T1", "T2", "T3"});
      if (sighted)
        for (const char* t : {"T1", "T2", "T3"}) {
          WriteLegReading(t, 120, 1, 1, 5);
          WriteLegReading(t, 60, 0.5F, 0.5F, 5);
        }
      for (const auto& [id, azimuth] : {std::pair{"G1", 0.0F}, std::pair{"G2", 120.0F}, std::pair{"G3", 240.0F}}) {
        ASSERT_EQ(WriteGuy(100, azimuth, "EHS", 0.5F, 60, 80, 0, azimuth, 5, 0, 0, 0), 0);
        ASSERT_EQ(WriteGuyAssembl(id, azimuth, 100, "L", 0.5F, "EHS", 0, 0.5F, 0.75F, 12, 3), 0);
      }
      ASSERT_EQ(WriteGuyTension("G9", 100, 0, 0, 0, 0, 0, 0, 4, 20, 3, "L"), 0);
      ASSERT_EQ(WriteGuyTension("G1", 100, 0, 0, 0, 0, 0, 0, 4.5F, 20, 3, "L"), 0);
    });
    OpenInspection();
    win->prjName = "Tower 1";
    win->PrjWorkspace = platform::FromPath(dir.path());
    steps.SetResultsRun([this](frmPelmora& w) {
      ++runs;
      ResultsRunServices services{database, analysis, picture, refsFolder(), refsFolder(), platform::FromPath(dir.path()), {}};
      GenerateInspectionResults(w, results, services);
    });
  }
  std::int16_t Save(std::int16_t genRep) {
    save::SaveEnvironment env{.UserAppDir = refsFolder(), .ProgramFolder = refsFolder(), .wait = &wait, .steps = &steps};
    std::string message;
    return CreatePLMF(*win, env, path, false, true, true, false, false, message, genRep);
  }
  // The saved file opened again, as the program opens it.
  void Reopen() {
    const std::string name = win->prjName;
    OpenInspection();
    win->prjName = name;
    win->PrjWorkspace = platform::FromPath(dir.path());
  }
  std::string Csv() const { return ReadBytes(platform::FromPath(dir.path() / "Tower 1.csv")); }
};

TEST_F(ResultsRunSave, StoresTheTablesWritesTheCsvAndDrawsTheGraphs) {
  Project(true);
  ASSERT_EQ(Save(1), 0) << ::testing::PrintToString(prompter.texts());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_TRUE(analysis.shifts.empty()) << "balancing is off";

  // Sections in the run's order, three blank lines after each.
  const std::string csv = Csv();
  std::vector<std::size_t> at;
  for (const char* title : {"TOWER TWIST\r\n", "MEASURED GUY TENSIONS,", "TOWER VERTICALITY AND STRAIGHTNESS\r\n"}) {
    at.push_back(csv.find(title));
    ASSERT_NE(at.back(), std::string::npos) << title;
  }
  EXPECT_LT(at[0], at[1]);
  EXPECT_LT(at[1], at[2]);
  const std::string gap = "\r\n \r\n \r\n \r\n";
  EXPECT_EQ(csv.substr(at[1] - gap.size() + 2, gap.size() - 2), gap.substr(2));
  EXPECT_EQ(csv.substr(at[2] - gap.size() + 2, gap.size() - 2), gap.substr(2));
  EXPECT_EQ(csv.substr(csv.size() - 9), " \r\n \r\n \r\n");

  for (const char* picture : {"Tower 1_stragttwistdiag.png", "Tower 1_verttwistdiag.png", "Tower 1_guytensiondiag_100.png"})
    EXPECT_TRUE(fs::exists(dir.path() / picture)) << picture;

  // Both readings are in the arrays; the one without a guy assembly has its id and elevation only.
  ASSERT_EQ(results.InspGuyTensionRes.size(), 2U);
  EXPECT_EQ(results.InspGuyTensionRes[0][kGuyId].substr(0, 3), "G9 ");
  EXPECT_EQ(results.InspGuyTensionRes[0][kMeasuredTension], "");
  EXPECT_EQ(results.InspGuyTensionRes[1][kMeasuredTension], "4.5");
  EXPECT_GT(results.InspTwistRes.size(), 2U);
  EXPECT_GT(results.InspVerticalityRes.size(), 2U);

  Reopen();
  // Two levels, each with the span below it, and the ground: the rows of the arrays.
  for (const char* title : {"TOWER TWIST", "TOWER VERTICALITY AND STRAIGHTNESS"}) {
    SheetRows levels = Sheet(title);
    ASSERT_EQ(levels.rows(), 5) << title;
    EXPECT_EQ(levels.text(1, 1), "120.00");
    EXPECT_EQ(levels.text(3, 1), "60.00");
    EXPECT_EQ(levels.text(5, 1), "0.00");
  }
  // The row of the guy without an assembly is stored with blanks and the row after it is not lost;
  // the reader puts a separator row between two guys.
  SheetRows tensions = Sheet("MEASURED GUY TENSIONS");
  ASSERT_EQ(tensions.rows(), 3);
  EXPECT_EQ(tensions.text(1, 1), "G9");
  for (std::int32_t c : {3, 4, 5, 6, 7}) EXPECT_EQ(VB::Trim(tensions.text(1, c)), "") << c;
  EXPECT_EQ(tensions.text(3, 1), "G1");
  EXPECT_EQ(tensions.text(3, 4), "4.50");
  EXPECT_EQ(tensions.text(3, 7), "4.50 - 5.50");
  SheetRows gaps = Sheet("MEASURED TURNBUCKLE GAP");
  ASSERT_EQ(gaps.rows(), 5);
  EXPECT_EQ(gaps.text(1, 1), "G1");
  EXPECT_EQ(gaps.text(5, 1), "G3");
}

TEST_F(ResultsRunSave, WithoutTransitReadingsOnlyTheGuyTablesAreBuilt) {
  Project(false);
  // A picture of an earlier run: the graphs window, which deletes it, still runs.
  const fs::path stale = dir.path() / "Tower 1_stragttwistdiag.png";
  std::ofstream(stale) << "old";
  ASSERT_EQ(Save(1), 0) << ::testing::PrintToString(prompter.texts());
  EXPECT_EQ(results.InspTwistRes, InspectionResults::emptyTable());
  EXPECT_EQ(results.InspVerticalityRes, InspectionResults::emptyTable());
  EXPECT_EQ(results.InspGuyTensionRes.size(), 2U);
  EXPECT_FALSE(fs::exists(stale));
  // Each alignment section is its heading lines and then the blank lines.
  const std::string csv = Csv();
  for (const char* title : {"TOWER TWIST\r\n", "TOWER VERTICALITY AND STRAIGHTNESS\r\n"}) {
    std::size_t at = csv.find(title);
    ASSERT_NE(at, std::string::npos) << title;
    for (int line = 0; line < 3; ++line) at = csv.find("\r\n", at) + 2;
    EXPECT_EQ(csv.substr(at, 3), " \r\n") << title;
  }
  Reopen();
  for (const char* title : {"TOWER TWIST", "TOWER VERTICALITY AND STRAIGHTNESS"}) {
    SheetRows levels = Sheet(title);
    EXPECT_EQ(levels.rows(), 1) << title;  // the spare row
    EXPECT_EQ(levels.text(1, 1), "") << title;
  }
  EXPECT_EQ(Sheet("MEASURED GUY TENSIONS").rows(), 3);
}

TEST_F(ResultsRunSave, RunsOnlyWhenTheSaveAsksAndStartsFromEmptyArrays) {
  Project(true);
  results.InspTwistRes = {{"kept"}};
  ASSERT_EQ(Save(0), 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(results.InspTwistRes, (ResultTable{{"kept"}}));
  EXPECT_FALSE(fs::exists(dir.file("Tower 1.csv")));

  ASSERT_EQ(Save(1), 0);
  ASSERT_GT(results.InspTwistRes.size(), 1U);
  // The next run finds no readings of the method now in use: the array of the last run goes.
  win->PrjGuyTensTblFl = 0;
  ASSERT_EQ(Save(1), 0);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(results.InspGuyTensionRes, InspectionResults::emptyTable());
  EXPECT_GT(results.InspTwistRes.size(), 1U);
}

TEST_F(ResultsRunSave, OnlyBalanceFlagOneRunsTheAnalysis) {
  Project(true);
  analysis.succeeds = false;
  for (const auto& [flag, analysisRuns] : {std::pair{2, 0U}, std::pair{0, 0U}, std::pair{1, 1U}}) {
    SCOPED_TRACE(flag);
    analysis.shifts.clear();
    const std::size_t told = prompter.texts().size();
    win->PrjIsBalanceGuyTension = flag;
    ASSERT_EQ(Save(1), 0);
    EXPECT_EQ(analysis.shifts.size(), analysisRuns);
    // The failed first run is told and the measured tensions are stored unbalanced.
    EXPECT_EQ(prompter.texts().size() - told, analysisRuns);
    EXPECT_EQ(results.InspGuyTensionRes.at(1).at(kMeasuredTension), "4.5");
  }
}

// Without a store every table is refused: each writer answers -1, and the run tells it once.
TEST(ResultTableWriters, ARefusedTableIsToldOncePerRun) {
  ScriptedPrompter prompter;
  ResultTableWriters writers(prompter);
  LevelTable twist{{120, 1, 2, kNoValue, kNoValue}}, vert{{120, 1, 2, 3, 4, 5, 6}};
  CellTable tensions{std::vector<ResultCell>(kGuyTensionColumns)}, gaps{std::vector<ResultCell>(kTurnbuckleColumns)};
  EXPECT_EQ(writers.WriteTowerTwistTblToBinary(twist), -1);
  EXPECT_EQ(writers.WriteTowerVertStrnesTblToBinary(vert), -1);
  EXPECT_EQ(writers.WriteMeasGuyTensionTblToBinary(tensions), -1);
  EXPECT_EQ(writers.WriteMeasTurnGapTblToBinary(gaps), -1);
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("TOWER TWIST"), std::string::npos) << prompter.texts()[0];
  // The base rows went into the tables before they were written.
  EXPECT_EQ(twist.size(), 3U);
  EXPECT_EQ(vert.size(), 3U);
}

}  // namespace
