/*
 * Runs calcGuyPulseSwindData on an in-memory project whose analysis is a scripted function, so the
 * tests need no solver. The fixture puts GUY GEOMETRY on sheet 1 and the chart with one marker row
 * on sheet 2, and its Chart method passes the services and records what each analysis run was
 * given. The scripted tensions and lengths are simple functions of temperature, which lets a test
 * work out the rows it expects. The tests cover the order and number of runs, the row layout, the
 * units, and what is left behind when a run fails or the input is refused. Several of them loop
 * over cases on one fixture by calling SetUp again.
 */
#include "pulse_chart.h"

#include "guy_geometry_sheet.h"
#include "guy_tension_formulas.h"
#include "result_records.h"

#include "find_tables.h"
#include "ladrix_test/temp_dir.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "project_table_info.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_info.h"
#include "vb_rules.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace modOutputReport;

namespace {

constexpr int kFirst = 3;  // the first data row below two heading rows

// Builds a table definition with a text first column and numeric columns after it, all with factor
// 1. A test that needs other kinds or factors changes the returned copy.
TblInfo ChartDefinition(std::string_view title, int columns) {
  TblInfo info;
  info.Title = title;
  info.ColWidths.assign(size_t(columns), 8);
  info.NumCols = int16_t(columns);
  info.ColKinds.assign(size_t(columns), 2);
  info.ColKinds[0] = 1;
  info.ColFormats.assign(size_t(columns), "0.0000");
  // One factor fewer than columns, because the text column has none. A column changed to the
  // integer kind drops its factor too, so the list must then be shortened.
  info.ConvFactors.assign(size_t(columns - 1), 1.0);
  info.CalcCols = {0};
  return info;
}

// One analysis run as the chart asks for it: what it was given and the project's state then.
struct RunCall {
  // Tells a run given no list from one given an empty list, as both leave `list` empty.
  bool hasList = false;
  std::vector<GuyTensionItem> list;
  float shift = 0, designTemp = 0;
};

// GUY GEOMETRY (sheet 1): guys at 100 and 200 of azimuth 0, 150 of azimuth 120, and a comment row
// between them; the chart's sheet 2 holds one old row.
struct PulseChartRun : ::testing::Test {
  // The members below depend on this order: the window is built on the prompter and catalogue,
  // `book` refers into the window, and `run` takes the window, the analysis and the prompter.
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook& book = win.bvGenTbls;
  results_test::OneGuyType database;
  ScriptedWaitDialog wait;
  // Fills the constructor argument of `run`. The tests replace the analysis with their own
  // function in the services, and that function does not call this one.
  struct NoAnalysis final : GuyedAnalysis {
    bool RunAnalysis(frmPelmora&, float) override { return false; }
  } analysis;
  AnalysedGuyRun run{win, analysis, prompter, "", ""};
  std::vector<RunCall> calls;
  // Runs are counted after they are recorded, so the count is at least 1 when compared and the
  // default 0 makes no run fail.
  int failAt = 0;                         // the run (from 1) that reports a failure
  std::vector<AnchorForce> extraGuys;     // analysed guys that GUY GEOMETRY does not have
  bool zeroTension = false;
  // Minimum, maximum and increment of the temperature, then the number of vibrations, which the
  // chart repeats in column 7.
  PulseParameters parameters{-40, 40, 10, 3};

  // Looping tests call this again to renew the sheets, the design temperature and the table
  // definitions. It leaves `calls`, `failAt`, `parameters` and the prompts as they are, so a loop
  // must clear or count those itself.
  void SetUp() override {
    win.PrjDesignTemp = 15;
    const std::vector<std::vector<const char*>> rows = {
        {"100", "0", "EHS", "0.5", "100", "400", "1", "0", "5"},
        {"999", "0", "EHS", "0.5", "100", "400", "1", "0", "5"},
        {"200", "0", "EHS", "0.5", "200", "400", "1", "0", "6"},
        {"150", "120", "EHS", "0.5", "150", "400", "1", "120", "7"}};
    book.SetNumSheets(2);
    // The last argument marks the second row, elevation 999, as the comment row. Were it read as a
    // guy, the lists would hold four guys instead of three.
    FillGuyGeometrySheet(book, 1, rows, kFirst + 1);
    book.SetSheetName(2, "TENSION TEMPERATURE PULSE");
    book.SetSheet(2);
    book.SetFixedRows(2);
    book.SetMaxCol(11);
    book.SetMaxRow(kFirst);
    // A marker value: still there, the chart was left alone; gone, the chart was emptied or
    // rewritten.
    book.SetNumberRC(kFirst, 1, 1234);
    catalogue.lists[Print::PrjTblInfoListName(win, false)] = {
        ChartDefinition("TENSION TEMPERATURE PULSE", 10),
        ChartDefinition("[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 8)};
  }

  // The analysed tension of a guy at the analysis temperature, and its length.
  static float TensionAt(float base, float temperature) { return base * 2 - temperature / 10; }
  // Length grows with temperature while tension falls, so a row filled from the wrong run shows.
  // At 25 the guy at 200 with initial tension 6 has length 200.25 and tension 9.5.
  static double LengthAt(float elevation, float temperature) { return elevation + temperature / 100; }

  void Chart() {
    PulseChartServices services{run, database, wait, {}, [this](AnalysedGuyRun& r, const std::vector<GuyTensionItem>* list,
                                                                std::vector<AnchorForce>& anchors,
                                                                std::vector<AnalysedGuyLength>&) {
      // Recorded before the failure check, so a failing run is counted as well.
      calls.push_back({list != nullptr, list ? *list : std::vector<GuyTensionItem>{}, r.AnalysisTempShift,
                       r.win.PrjDesignTemp});
      if (int(calls.size()) == failAt) {
        r.failure = "the analysis wrote no output MAST.TVQ";
        return false;
      }
      // The shift is subtracted from the design temperature. The first run has 15 - 15 = 0; the
      // run for 40 has -15 - (-40) = 25, which is 40 less the design temperature of 15.
      const float temperature = r.win.PrjDesignTemp - r.AnalysisTempShift;
      // Stands for the guys of GUY GEOMETRY when no list is passed, in sheet order and with the
      // same initial tensions.
      const std::vector<GuyTensionItem> design = {{100, 0, 0, 5}, {200, 0, 0, 6}, {150, 120, 120, 7}};
      for (const GuyTensionItem& g : list ? *list : design) {
        AnchorForce a;
        a.elevation = g.elevation;
        a.guyAzimuth = g.guyAzimuth;
        a.attachedAzimuth = g.attachedAzimuth;
        a.forces[3] = zeroTension ? 0 : TensionAt(g.tension, temperature);
        a.length = LengthAt(g.elevation, temperature);
        anchors.push_back(a);
      }
      // The extra guys go in front, so they come before the known ones in the order the chart
      // meets them.
      anchors.insert(anchors.begin(), extraGuys.begin(), extraGuys.end());
      return true;
    }};
    calcGuyPulseSwindData(services, parameters);
  }

  // MaxRow names no sheet, unlike the calls below, so this counts the chart's rows while sheet 2
  // is the current one.
  int Rows() const { return book.MaxRow(); }
  double At(int row, int col) const { return book.NumberSRC(2, row, col); }
  bool Blank(int row) const { return book.BlankSRC(2, row, 1); }
  void ExpectStateRestored() const {
    EXPECT_EQ(win.PrjDesignTemp, 15.0F);
    EXPECT_EQ(run.AnalysisTempShift, 0.0F);
    EXPECT_FALSE(wait.isOpen());
  }
};

TEST_F(PulseChartRun, StepsFromTheMaximumDownWithTheProjectStateOfEachRun) {
  Chart();
  // One run without a list, then nine from 40 down to -40 in steps of 10.
  ASSERT_EQ(calls.size(), 10U);
  EXPECT_FALSE(calls[0].hasList);
  EXPECT_EQ(calls[0].shift, 15.0F);
  EXPECT_EQ(calls[0].designTemp, 15.0F);
  for (size_t k = 1; k < calls.size(); ++k) {
    const float t = 40.0F - 10.0F * float(k - 1);
    EXPECT_EQ(calls[k].shift, -t) << k;
    EXPECT_EQ(calls[k].designTemp, -15.0F) << k;
    ASSERT_TRUE(calls[k].hasList);
    // Not balanced: the initial tensions of GUY GEOMETRY, the comment row left out.
    ASSERT_EQ(calls[k].list.size(), 3U);
    EXPECT_EQ(calls[k].list[1].elevation, 200.0F);
    EXPECT_EQ(calls[k].list[1].tension, 6.0F);
  }
  ExpectStateRestored();
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_GE(wait.openings(), 1);
  EXPECT_EQ(wait.state().secondRow, "Reporting Data. Please wait...");
}

TEST_F(PulseChartRun, RowsPerTemperatureAndAzimuthGroupHighestFirstWithEmptyRowsBetween) {
  Chart();
  // Nine temperatures of two groups: 27 guy rows and 17 empty rows between the groups.
  ASSERT_EQ(Rows(), kFirst + 27 + 17 - 1);
  // A temperature takes five rows: two guys of azimuth 0, an empty row, the guy of azimuth 120 and
  // an empty row. The block of the k-th temperature from 0 therefore starts at kFirst + 5k, which
  // puts -40 (k = 8) at kFirst + 40.
  const struct {
    int row;
    double temperature, azimuth, elevation, initial;
  } want[] = {{kFirst, 40, 0, 200, 6},      {kFirst + 1, 40, 0, 100, 5},     {kFirst + 3, 40, 120, 150, 7},
              {kFirst + 5, 30, 0, 200, 6},  {kFirst + 8, 30, 120, 150, 7},   {kFirst + 40, -40, 0, 200, 6},
              {kFirst + 41, -40, 0, 100, 5}, {kFirst + 43, -40, 120, 150, 7}};
  for (const auto& w : want) {
    SCOPED_TRACE(w.row);
    EXPECT_EQ(At(w.row, 1), w.temperature);
    EXPECT_EQ(At(w.row, 2), w.azimuth);
    EXPECT_EQ(At(w.row, 3), w.azimuth);
    EXPECT_EQ(At(w.row, 4), w.elevation);
    // The analysis temperature is the change from the design temperature.
    const float change = float(w.temperature) - 15;
    EXPECT_EQ(At(w.row, 5), VB::Round(LengthAt(float(w.elevation), change), 4));
    EXPECT_EQ(At(w.row, 6), VB::Round(TensionAt(float(w.initial), change), 4));
    EXPECT_EQ(At(w.row, 7), 3);
    EXPECT_GT(At(w.row, 8), At(w.row, 9));  // 4 against 3.24 per vibration
    EXPECT_GT(At(w.row, 10), 0);
  }
  for (const int empty : {kFirst + 2, kFirst + 4, kFirst + 7, kFirst + 39, kFirst + 42}) EXPECT_TRUE(Blank(empty)) << empty;
}

TEST_F(PulseChartRun, ReadingsAreTheImperialFieldFormulasOfTheGuyAtItsTension) {
  // Equal minimum and maximum give a single temperature, 20, which is a change of 5 from the
  // design temperature.
  parameters = {20, 20, 10, 3};
  // Metric: the [5_5] inputs go to imperial by their factors (elevation 1, chord and radius 2,
  // weight 3, the vibrations an integer column, tension 4); the intercept comes back in metres.
  const struct {
    const char* units;
    double length, weight, force, back;
  } cases[] = {{"I", 1, 1, 1, 1}, {"M", 2, 3, 4, 0.3048}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    SetUp();
    win.prjUnits = c.units;
    TblInfo formula = ChartDefinition("[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 8);
    formula.ColKinds[5] = 3;
    // Six factors for eight columns: the text column and the integer column have none, so the
    // tension's factor is the fifth although tension is column 7.
    formula.ConvFactors = {1, c.length, c.length, c.weight, c.force, 1};
    catalogue.lists[Print::PrjTblInfoListName(win, false)] = {ChartDefinition("TENSION TEMPERATURE PULSE", 10),
                                                             formula};
    Chart();
    ASSERT_EQ(Rows(), kFirst + 3);  // two groups and the empty row
    // The guy at 150: chord of height 150 and radius 400, weight 2 from the database.
    const double chord = double(float(std::sqrt(150.0 * 150 + 400 * 400)));
    // 7 * 2 - 5 / 10 = 13.5, in the project's units; the factor is applied when the formula row is
    // built.
    const double tension = TensionAt(7, 5);
    auto input = [](double v) { return FormulaSheet::FormulaCell{std::to_string(v), v}; };
    FormulaSheet::FormulaRow row{{"EHS", std::nullopt}, input(150),         input(chord * c.length),
                                 input(400 * c.length), input(2 * c.weight), input(3),
                                 input(tension * c.force)};
    double pulse = 0, swing = 0, intercept = 0;
    ASSERT_EQ(FormulaSheet::CalcPulseFromGuyTenBot(prompter, row, pulse), 0);
    ASSERT_EQ(FormulaSheet::CalcSwingFromGuyTenBot(prompter, row, swing), 0);
    // The intercept formula reads the tension where the other two read the vibrations. The cell
    // may be overwritten only after pulse and swing are calculated.
    row[5] = row[6];
    ASSERT_EQ(FormulaSheet::CalcTanInterFromTenBot(prompter, row, intercept), 0);
    EXPECT_EQ(At(kFirst + 3, 4), 150);
    EXPECT_EQ(At(kFirst + 3, 6), VB::Round(tension, 4));
    EXPECT_EQ(At(kFirst + 3, 8), VB::Round(pulse, 4));
    EXPECT_EQ(At(kFirst + 3, 9), VB::Round(swing, 4));
    EXPECT_EQ(At(kFirst + 3, 10), VB::Round(intercept * c.back, 4));
  }
}

TEST_F(PulseChartRun, BalancedGuysTakeTheFirstRunsTensions) {
  win.PrjIsBalanceGuyTension = 1;
  parameters = {20, 20, 10, 3};
  Chart();
  ASSERT_EQ(calls.size(), 2U);
  ASSERT_EQ(calls[1].list.size(), 3U);
  // The first run is at the analysis temperature 0.
  EXPECT_EQ(calls[1].list[0].tension, TensionAt(5, 0));
  EXPECT_EQ(calls[1].list[2].tension, TensionAt(7, 0));
}

// A maximum below the minimum still costs the first run, which comes before the temperatures are
// stepped. With 0 to 10 by 4 the next step after 2 would be -2, so three temperatures give 9 guy
// rows and 5 empty ones, ending at kFirst + 13.
TEST_F(PulseChartRun, TemperatureRanges) {
  const struct {
    PulseParameters p;
    size_t runs;
    int rows;  // the sheet's last row
    bool empty;
  } cases[] = {
      {{-40, 40, 0, 3}, 10, kFirst + 43, false},  // an increment of 0 steps by 10
      {{50, 40, 10, 3}, 1, kFirst, true},         // maximum below minimum: the chart emptied
      {{0, 10, 4, 3}, 4, kFirst + 13, false},     // 10, 6, 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runs);
    SetUp();
    calls.clear();
    parameters = c.p;
    Chart();
    EXPECT_EQ(calls.size(), c.runs);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_NE(At(kFirst, 1), 1234);
    EXPECT_EQ(Blank(kFirst), c.empty);
    ExpectStateRestored();
  }
}

// Unlike an increment of 0, which is replaced, a negative one stops the chart before the first run
// and leaves the old row in place.
TEST_F(PulseChartRun, ANegativeIncrementIsRefusedBeforeAnyRun) {
  parameters = {-40, 40, -10, 3};
  Chart();
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(prompter.prompts().size(), 1U);
  EXPECT_NE(prompter.prompts()[0].text.find("increment"), std::string::npos);
  EXPECT_EQ(At(kFirst, 1), 1234);
  ExpectStateRestored();
}

TEST_F(PulseChartRun, AFailedRunLeavesTheChartAndRestoresTheProject) {
  // Run 1 fails before any temperature is charted; run 3 fails after the run for 40 has succeeded,
  // which shows that finished temperatures are not written when a later one fails.
  for (const int failing : {1, 3}) {
    SetUp();
    calls.clear();
    // Prompts add up over the loop, so the new one is counted from here.
    const size_t told = prompter.prompts().size();
    failAt = failing;
    Chart();
    EXPECT_EQ(int(calls.size()), failing);
    ASSERT_EQ(prompter.prompts().size(), told + 1);
    // What failed and where, not an error of no number.
    EXPECT_EQ(prompter.prompts().back().text,
              "The TENSION TEMPERATURE PULSE table was not made: the analysis wrote no output MAST.TVQ.");
    EXPECT_EQ(At(kFirst, 1), 1234);
    ExpectStateRestored();
  }
}

TEST_F(PulseChartRun, AnAnalysedGuyUnknownToGuyGeometryGetsNoRow) {
  parameters = {20, 20, 10, 3};
  AnchorForce stranger;
  stranger.elevation = 300;
  stranger.guyAzimuth = 240;
  stranger.attachedAzimuth = 240;
  stranger.forces[3] = 9;
  // Placed before 100, 200 and 150, it makes the guy at 150 the fourth, which is why the azimuth
  // 120 group and its empty row are absent below.
  extraGuys = {stranger};
  Chart();
  ASSERT_EQ(prompter.prompts().size(), 1U);
  EXPECT_EQ(prompter.prompts()[0].text, "Cant't find guy cable in the Guy Geometry.  Guy Elev = 300 Guy Azim = 240 "
                                        "Guy Attached Azim = 240");
  // The stranger took the first place of three: the two others come after it.
  ASSERT_EQ(Rows(), kFirst + 1);
  EXPECT_EQ(At(kFirst, 4), 200);
  EXPECT_EQ(At(kFirst + 1, 4), 100);
  for (const int row : {kFirst, kFirst + 1}) EXPECT_NE(At(row, 2), 240);
}

// The rows are still laid out as usual; tension, pulse, swing and intercept are 0.
TEST_F(PulseChartRun, AZeroTensionWritesZeroReadings) {
  parameters = {20, 20, 10, 3};
  zeroTension = true;
  Chart();
  ASSERT_EQ(Rows(), kFirst + 3);
  for (const int row : {kFirst, kFirst + 1, kFirst + 3})
    for (const int col : {6, 8, 9, 10}) EXPECT_EQ(At(row, col), 0) << row << "," << col;
}

}  // namespace

namespace {

// Uses its own analysis function because this test needs runs that write files, which the one in
// Chart does not. The function returns no guys, so the chart's rows are not looked at.
TEST_F(PulseChartRun, TheAnalysisInputIsPutBackAndTheOldLoadingFileRemovedFirst) {
  ladrix_test::TempDir dir;
  win.PrjWorkspace = platform::FromPath(dir.path()) + "/";
  win.prjName = "MAST";
  const std::string usg = dir.file("MAST.USG"), plm = dir.file("MAST.PLM");
  dir.write("MAST.USG", "as the user left it");
  dir.write("MAST.PLM", "old loading");
  std::vector<bool> loadingThere;
  parameters = {20, 30, 10, 3};
  // First a pass in which every run succeeds, then one whose last run fails. MAST.USG is written
  // once, before the loop, so the second pass also depends on the first having put it back.
  for (const int failing : {0, 3}) {
    SCOPED_TRACE(failing);
    failAt = failing;
    calls.clear();
    PulseChartServices services{run, database, wait, {}, [&](AnalysedGuyRun&, const std::vector<GuyTensionItem>*,
                                                             std::vector<AnchorForce>&, std::vector<AnalysedGuyLength>&) {
      loadingThere.push_back(std::filesystem::exists(plm));
      // The unnamed stream closes at the end of the statement, so the text is on disk before the
      // function returns.
      std::ofstream(usg) << "rewritten by run " << calls.size();
      std::ofstream(plm) << "loading";
      calls.emplace_back();
      return int(calls.size()) != failAt;
    }};
    calcGuyPulseSwindData(services, parameters);
    EXPECT_EQ(ladrix_test::readFile(usg), "as the user left it");
    ASSERT_FALSE(loadingThere.empty());
    // Only the first run of a pass is checked, since each run writes a loading file that the next
    // may find.
    EXPECT_FALSE(loadingThere[0]);
    loadingThere.clear();
  }
  // Counts the second pass alone, as `calls` is cleared at its start: the first run, then 30 and
  // 20.
  EXPECT_EQ(calls.size(), 3U);
}

}  // namespace
