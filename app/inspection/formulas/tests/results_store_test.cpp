// The inspection results over the records of a project file as a project save has the store
// open: the lookups, the sorted readings and the CSV file of the twist and verticality tables.
#include "inspection_fixture.h"

#include "analysed_guy_tensions.h"
#include "file_test.h"
#include "guyed_input_builder.h"
#include "guyed_output_records.h"
#include "scripted_guyed_analysis.h"
#include "tension_balancing.h"

#include "mast_lookups.h"
#include "record_lookups.h"
#include "result_records.h"
#include "table_definitions.h"
#include "tower_alignment.h"
#include "turnbuckle_gaps.h"

#include "ladrix/file_calls.h"
#include "torvix_test/tvq_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

using namespace inspection_test;
using namespace modOutputReport;
using namespace results_test;

// The store open for writing, as the save holds it; Reread reads back what was written, as the
// results run does before it looks anything up.
struct ResultsStore : InspectionFile {
  // A file of the test folder as the program names it.
  std::string named(std::string_view name) const { return platform::FromPath(dir.path() / name); }
  void Start() {
    Create(kG, 1, 300);
    ASSERT_EQ(WriteProjType(1), 0);
  }
  static void Reread() { ReadPlm(); }
  // The tower from the store, its readings sorted by elevation.
  TowerAlignment ReadTower(const char* units) {
    results.SetConstants(units, "G");
    readings.BuildSortedTransitReadings(2);
    return TowerAlignment(results, readings, TowerRecords::FromStore(), prompter);
  }

  InspectionResults results;
  SortedTransitReadings readings;
  void TearDown() override { DeleteObj(); }
};

// A four-legged tower with 12 in legs on a 5 ft face; the readings at 120.2 are met as legs 3, 1,
// 4, 2; at 60 only legs 4 and 2 are read.
void WriteSmallTower() {
  WriteLegMaterial(1, 12);
  WriteSection(0, 200, 5, 5, 4, 1);
  WriteTransitLocations({"T1", "T2", "T3", "T4"});
  WriteLegReading("T3", 120.2F, 2, 4, 5);
  WriteLegReading("T1", 120.1F, 1, 1, 5);
  WriteLegReading("T4", 120.0F, 3, 5, 5);
  WriteLegReading("T2", 119.9F, 1.5F, 2.5F, 5);
  WriteLegReading("T4", 60.0F, 0.25F, 0.25F, 5);
  WriteLegReading("T2", 59.9F, 0.5F, 0.5F, 5);
}

TEST_F(ResultsStore, TwistAndVerticalitySectionsOfTheCsvFile) {
  Start();
  WriteSmallTower();
  Reread();
  TowerAlignment builder = ReadTower("I");
  ASSERT_TRUE(results.Csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "Tower 1"));
  LevelTable twist, vert;
  ASSERT_TRUE(builder.CalcTowerTwist(twist));
  results.Csv.PrintBlankLines(3);
  ASSERT_TRUE(builder.CalcTowerVertStraightness(vert, 0));
  results.Csv.CloseCSVfile();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});

  EXPECT_EQ(ReadBytes(named("Tower 1.csv")),
            "TOWER TWIST\r\n"
            ",,,Avg. Displacement of leg n\r\n"
            "Current Elevation,Face Width,Leg Width,1,2,3,4,Twist wrt Base,Allowable Twist wrt Base\r\n"
            "120.2,5,1,3,1,4,2,45,5\r\n"
            "60,5,1,0.25,0.5,0,0,3.039994,3\r\n"
            " \r\n \r\n \r\n"
            "TOWER VERTICALITY AND STRAIGHTNESS\r\n"
            ",,Avg. Displacement of leg n,,,,Deviation along,,Verticality\r\n"
            "Elevation,Leg Width,1,2,3,4,Axis 1,Axis 2,Resultant Deviation,Allowable Resultant Deviation\r\n"
            "120.2,1,1,2,3,4,-12,12,16.97056,3.606\r\n"
            "60,1,0,0,0.5,0.25,-1.5,3,3.354102,1.8\r\n");

  // The span rows and the base rows stay out of the file but are in the tables.
  AppendBaseRows(twist, 1);
  AppendBaseRows(vert, 3);
  EXPECT_EQ(LevelTableTexts(twist), (ResultTable{{"120.2", "45", "5", "-99999", "-99999"},
                                                 {"-99999", "-99999", "-99999", "41.96001", "3.01"},
                                                 {"60", "3.039994", "3", "-99999", "-99999"},
                                                 {"-99999", "-99999", "-99999", "3.039994", "3"},
                                                 {"0", "0", "0", "-99999", "-99999"}}));
  ASSERT_EQ(vert.size(), 5U);
  EXPECT_EQ(LevelTableTexts(vert)[1], (std::vector<std::string>{"-99999", "-99999", "-99999", "-99999", "-99999",
                                                                "13.82932", "1.806"}));
}

TEST_F(ResultsStore, LookupsReadTheOpenStore) {
  Start();
  WriteLegMaterial(7, 30);
  WriteSection(0, 40, 6, 5, 3, 7);
  WriteSection(40, 80, 5, 4, 4, 7);
  WriteTransitLocations({"North", "South"});
  WriteGuyLevel(60, 6, 1000, 5);
  WriteGuyLevel(75, 4, 1000, 5);
  Reread();

  float fw = 0, width = 0, spread = -1;
  std::int16_t legs = 0, count = 0;
  GetFWAndNumLegsByElev(20, fw, legs);
  EXPECT_FLOAT_EQ(fw, 5.5F);
  EXPECT_EQ(legs, 3);
  GetFWAndNumLegsByElev(100, fw, legs);
  EXPECT_FLOAT_EQ(fw, 4);
  EXPECT_EQ(legs, 4);
  EXPECT_FLOAT_EQ(GetMastTopElev(), 80);
  EXPECT_FLOAT_EQ(GetMastBaseElev(), 0);
  ASSERT_TRUE(GetLegWidthByElev(50, 12, width));
  EXPECT_FLOAT_EQ(width, 2.5F);
  EXPECT_EQ(FindRecByTrLocID("south    "), 1);
  EXPECT_EQ(FindRecByTrLocID("East"), 0);
  CalcGuySpread("M", 60, 0.1524F, count, spread);
  EXPECT_EQ(count, 6);
  EXPECT_NEAR(spread, 1.7320508F, 1e-6);
  count = 0;
  CalcGuySpread("M", 75, 0.1524F, count, spread);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(spread, 0);
}

// A metric tower leaning 1 m against axis 1 at 30 m: guy 1 of the level, running north, takes
// the lean times R / Lc in millimetres, through the adjustment formula's imperial units.
TEST_F(ResultsStore, MetricTurnbuckleAdjustmentInMillimetres) {
  Window(1);
  GetTblInfoLst(*win, "G", 1, "M");
  const TblInfo* summary = FindTblInfo(*win, "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)");
  ASSERT_NE(summary, nullptr);
  Start();
  WriteLegMaterial(1, 1000);
  WriteSection(0, 200, 5, 5, 4, 1);
  WriteTransitLocations({"T1", "T2", "T3", "T4"});
  for (int leg = 1; leg <= 4; ++leg)
    WriteLegReading(("T" + std::to_string(leg)).c_str(), 30, static_cast<float>(leg), static_cast<float>(leg), 5);
  WriteGuyLevel(30, 4, 0, 0);
  ASSERT_EQ(WriteGuyAssembl("A", 0, 30, "L", 12, "EHS", 0, 0, 0, 300, 120), 0);
  Reread();

  TowerAlignment tower = ReadTower("M");
  results_test::OneGuyType database;
  MeasuredGuyTensions guys(results, GuyRecords::FromStore(0), database, prompter);
  TurnbuckleGaps gaps(results, tower, guys, database, prompter);
  CellTable table;
  ASSERT_TRUE(gaps.CalcMeasuredTurnbuckleGaps({.units = "M", .method = 0, .summary = summary}, table));
  ASSERT_EQ(table.size(), 1U);
  EXPECT_EQ(std::get<double>(table[0][kGapLower]), 100);
  EXPECT_NEAR(std::get<double>(table[0][kAdjustment]), -1000, 0.01);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

struct AnalysedGuys : ResultsStore {
  ScriptedAnalysis analysis;
  std::vector<AnchorForce> anchors;
  std::vector<AnalysedGuyLength> materials;

  // A metric project in the test's folder, its output holding two guys at the anchors of load
  // case 1 (one with two guy-materials rows of its key) and another in load case 2.
  void SetUp() override {
    Window(1);
    Prepare();
  }
  void Prepare() {
    win->prjName = "Tower/1";
    win->PrjWorkspace = platform::FromPath(dir.path());
    win->prjUnits = "M";
    win->PrjDesignTemp = 20;
    torvix_test::TvqWriter w;
    const auto guySlot = torvix_test::TvqWriter::recordStart(w.guyRecord());
    // A chain lists its rows latest first: the output holds 50, then 60.
    w.chain(guySlot, GuyMaterial(100, 0, 90, 0.001F, 60));
    w.chain(guySlot, GuyMaterial(100, 0, 90, 0.001F, 50));
    const std::int32_t first = w.addLoadCase("CASE 1");
    w.caseRuns(first, {{}, {}, {}, {GuyForces(100, 0, 90, 1), GuyForces(200, 45, 45, 2)}, {}});
    const std::int32_t second = w.addLoadCase("CASE 2");
    w.caseRuns(second, {{}, {}, {}, {GuyForces(300, 0, 0, 3)}, {}});
    analysis.tvq = w.bytes();
  }
  AnalysedGuyRun Run(float shift) { return {*win, analysis, prompter, refsFolder(), platform::FromPath(dir.path()) + "/", shift}; }
  std::string Usg() const { return ReadBytes(named("Tower~SL1.USG")); }
};

TEST_F(AnalysedGuys, AnchorForcesAndLengthsOfLoadCaseOneInProjectUnits) {
  AnalysedGuyRun run = Run(5);
  ASSERT_TRUE(getGuyTensFromTVQ(run, nullptr, anchors, materials));
  EXPECT_EQ(analysis.shifts, std::vector<float>{5});
  ASSERT_EQ(anchors.size(), 2U);
  EXPECT_FLOAT_EQ(anchors[0].elevation, 100 * 0.3048F);
  EXPECT_FLOAT_EQ(anchors[0].attachedAzimuth, 90);
  EXPECT_FLOAT_EQ(anchors[0].forces[3], 4 * 4.4482216F);  // 4 kips at 4448.2216 N a kip
  EXPECT_FLOAT_EQ(anchors[0].lastColumn, 5);  // as read
  ASSERT_TRUE(anchors[0].length.has_value());
  EXPECT_NEAR(*anchors[0].length, (1 + 15 * 0.001) * 60 * 0.3048, 1e-5);  // the later row of the key
  EXPECT_FLOAT_EQ(anchors[1].guyAzimuth, 45);
  EXPECT_FALSE(anchors[1].length.has_value());
  ASSERT_EQ(materials.size(), 2U);
  EXPECT_FLOAT_EQ(materials[0].length, 50 * 0.3048F);
  EXPECT_FLOAT_EQ(materials[1].attachedAzimuth, 90);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

TEST_F(AnalysedGuys, TheInputGetsTheListedTensionsOnly) {
  const std::vector<GuyTensionItem> guys = {{100, 0, 90, 10}};
  AnalysedGuyRun run = Run(5);
  EXPECT_FALSE(getGuyTensFromTVQ(run, &guys, anchors, materials));  // no input: no run
  EXPECT_EQ(run.failure, "the analysis input " + named("Tower~SL1.USG") + " is missing");
  EXPECT_TRUE(analysis.shifts.empty());

  // Metric in the blank format: the file's elevation is the guy's, unconverted.
  const std::string input = "GUY GEOMETRY\r\n100 0 3 4 5 6 90 1\r\nGUY MATERIAL PROPERTIES\r\n";
  std::ofstream(dir.file("Tower~SL1.USG"), std::ios::binary) << input;
  ASSERT_TRUE(getGuyTensFromTVQ(run, nullptr, anchors, materials));
  EXPECT_EQ(Usg(), input);
  ASSERT_TRUE(getGuyTensFromTVQ(run, &guys, anchors, materials));
  EXPECT_EQ(Usg(), "GUY GEOMETRY\r\n100 0 3 4 5 6 90 10\r\nGUY MATERIAL PROPERTIES\r\n\r\n");

  const std::string shortLine = "GUY GEOMETRY\r\n100 0 3\r\n";
  std::ofstream(dir.file("Tower~SL1.USG"), std::ios::binary) << shortLine;
  EXPECT_FALSE(getGuyTensFromTVQ(run, &guys, anchors, materials));
  EXPECT_EQ(Usg(), shortLine);
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("getGuyTensFromTVQ"), std::string::npos);
}

TEST_F(AnalysedGuys, AnIncompleteRunGivesNothing) {
  AnalysedGuyRun run = Run(0);
  const std::string tvq = std::exchange(analysis.tvq, {});
  // Each failure says what failed and where.
  EXPECT_FALSE(getGuyTensFromTVQ(run, nullptr, anchors, materials));  // no record output
  EXPECT_EQ(run.failure, "the analysis wrote no output " + named("Tower~SL1.TVQ"));
  analysis.tvq = tvq;
  analysis.complete = false;
  EXPECT_FALSE(getGuyTensFromTVQ(run, nullptr, anchors, materials));
  EXPECT_EQ(run.failure, "the analysis report " + named("Tower~SL1.GOU") + " does not show a completed run");
  analysis.succeeds = false;
  EXPECT_FALSE(getGuyTensFromTVQ(run, nullptr, anchors, materials));
  EXPECT_EQ(run.failure, "the analysis program did not run");
  EXPECT_EQ(analysis.shifts.size(), 3U);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});

  std::ofstream(dir.file("Tower~SL1.PLM")) << "x";
  DeleteLoadingFile(*win);
  EXPECT_FALSE(std::filesystem::exists(dir.file("Tower~SL1.PLM")));
  DeleteLoadingFile(*win);  // none left: nothing to do
}

struct Balancing : AnalysedGuys {
  InspectionResults results;
  CellTable table;
  const std::string input = results_test::GuyedInput({"100,0,3,4,5,6,90,7.5"}, {"1,2,3,4,5,6,7,20"}, ",");

  // An opened project of one guy, whose GUY GEOMETRY sheet the balancing keeps as it was; its
  // standard writes the analysis input comma-separated.
  void SetUp() override {
    Write(1, [] { WriteGuyLevel(100, 1, 0, 7.5F); });
    OpenInspection();
    Prepare();
    win->prjUnits = "I";
    for (float k = 1; k <= 5; ++k) analysis.runOutputs.push_back(OneGuyOutput(k));
    std::ofstream(dir.file("Tower~SL1.USG"), std::ios::binary) << input;
    // Read at 5 degrees: 9 measured, 8.5 at the design temperature, 7.5 designed.
    table = {results_test::MeasuredRow({100, 5, 9, 8.5F, 7.5F, 0, 90})};
    results.BalGuyDataMeas = {{1, 2, 3, 4}};  // of an earlier run
  }
  // The tension each run found written into the guy line.
  std::vector<std::string> GuyTensions() const {
    std::vector<std::string> out;
    for (const std::string& text : analysis.inputs) {
      const std::size_t line = text.find("100,0,3,4,5,6,90,");
      out.push_back(text.substr(line + 17, text.find('\r', line) - line - 17));
    }
    return out;
  }
};

TEST_F(Balancing, FiveRunsGiveTheAnalysedTensions) {
  SheetRows guys = Sheet("GUY GEOMETRY");
  const std::string designed = guys.text(1, 9);
  AnalysedGuyRun run = Run(0);
  ModifyGuyTensUsingAnalysis(table, run, results);
  EXPECT_EQ(guys.text(1, 9), designed);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(analysis.shifts, (std::vector<float>{20, 5, 20, 5, 20}));
  // The design, the design again, the measured 9, then what runs 3 and 4 found.
  EXPECT_EQ(GuyTensions(), (std::vector<std::string>{"7.5", "4", "9", "12", "16"}));
  EXPECT_EQ(std::get<float>(table[0][kMeasuredTension]), 12);
  EXPECT_EQ(std::get<float>(table[0][kDesignTempTension]), 16);
  EXPECT_EQ(std::get<float>(table[0][kInitialTension]), 4);
  EXPECT_DOUBLE_EQ(std::get<double>(table[0][kLowerLimit]), 0.9 * 4);
  EXPECT_DOUBLE_EQ(std::get<double>(table[0][kUpperLimit]), 1.1 * 4);
  ASSERT_EQ(results.BalGuyDataInit.size(), 1U);
  EXPECT_FLOAT_EQ(results.BalGuyDataInit[0].length, 102);
  ASSERT_EQ(results.BalGuyDataMeas.size(), 1U);
  EXPECT_FLOAT_EQ(results.BalGuyDataMeas[0].length, 105);
  EXPECT_EQ(run.AnalysisTempShift, 0);
  EXPECT_EQ(Usg(), input);  // the next analysis finds the project's own tensions
}

TEST_F(Balancing, AFailedRunOrAMissingGuyLeavesTheTable) {
  const CellTable before = table;
  analysis.failingRun = 5;
  AnalysedGuyRun run = Run(0);
  ModifyGuyTensUsingAnalysis(table, run, results);
  EXPECT_EQ(table, before);
  EXPECT_TRUE(results.BalGuyDataMeas.empty());  // no lengths of an earlier balancing
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_EQ(prompter.texts()[0].rfind("The program didn't use Analysis engine", 0), 0U);
  EXPECT_TRUE(prompter.texts()[0].ends_with("The run failed: the analysis program did not run.")) << prompter.texts()[0];
  EXPECT_EQ(run.AnalysisTempShift, 0);
  EXPECT_EQ(Usg(), input);

  analysis.failingRun = 0;
  analysis.shifts.clear();
  table[0][kGuyElevation] = 150.0F;
  const CellTable unmatched = table;
  ModifyGuyTensUsingAnalysis(table, run, results);
  EXPECT_EQ(table, unmatched);
  ASSERT_EQ(prompter.texts().size(), 2U);
  EXPECT_EQ(prompter.texts()[1].rfind("Can't find data with the unique key combination", 0), 0U);
  EXPECT_EQ(run.AnalysisTempShift, 0);
}

// Each file call of the runs' rewrites of the analysis input and of its put-back made to fail in
// turn, as a full disk fails it: every failure is told, nothing is left beside the input, and the
// input is the project's own again, or, when its put-back failed, the last run's whole and so told.
TEST_F(Balancing, AFullDiskIsToldAndLeavesTheInputWhole) {
  const CellTable start = table;
  AnalysedGuyRun run = Run(0);
  ladrix::file_calls::FailCall(0, 0);
  ModifyGuyTensUsingAnalysis(table, run, results);
  const std::int64_t calls = ladrix::file_calls::Calls();
  ASSERT_EQ(Usg(), input);
  const std::string usg = named("Tower~SL1.USG");
  const std::string full = "the disk is full (No space left on device)";
  const std::string notPutBack = "The guyed-mast analysis input " + usg +
                                 " could not be put back as it was before the guy-tension runs: " + full +
                                 ". It holds the tensions and temperatures of the last run.";
  int runsRefused = 0, putBacksRefused = 0;
  for (std::int64_t n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    table = start;
    analysis.inputs.clear();
    std::ofstream(platform::ToPath(usg), std::ios::binary) << input;
    const std::size_t before = prompter.texts().size();
    ladrix::file_calls::FailCall(n, ENOSPC);
    ModifyGuyTensUsingAnalysis(table, run, results);
    ladrix::file_calls::FailCall(0, 0);
    const std::vector<std::string> all = prompter.texts();
    const std::vector<std::string> told(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(std::filesystem::exists(platform::ToPath(usg + ".part")), false);
    if (told.empty()) {
      EXPECT_EQ(Usg(), input);  // the folder's sync after a rename: the file was complete
    } else if (told.back() == notPutBack) {
      ++putBacksRefused;
      ASSERT_FALSE(analysis.inputs.empty());
      EXPECT_EQ(Usg(), analysis.inputs.back());
    } else {
      ++runsRefused;
      ASSERT_EQ(told.size(), 1U);
      EXPECT_TRUE(told[0].ends_with("The run failed: the analysis input " + usg + " could not be written: " + full + "."))
          << told[0];
      EXPECT_EQ(table, start);
      EXPECT_EQ(Usg(), input);
    }
  }
  // The four runs with a list of tensions and the put-back, each refused at its write, its close, its
  // sync with the sync's close, and its rename.
  EXPECT_EQ(runsRefused, 4 * 5);
  EXPECT_EQ(putBacksRefused, 5);
}

}  // namespace

