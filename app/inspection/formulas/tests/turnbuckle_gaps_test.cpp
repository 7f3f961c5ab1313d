// The MEASURED TURNBUCKLE GAP table in an imperial project from records held in memory: gap
// limits, guy numbers and spreads, the adjustment from the tower and the guy tension, and the
// balancing mode's length and alignment terms.
#include "result_records.h"
#include "file_test.h"
#include "turnbuckle_gaps.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace modOutputReport;
using namespace results_test;

namespace {

// A turnbuckle 6 long with a gap of 3.
g_structures::GuyAssemblies Turnbuckle(std::string_view id, float azimuth, float elevation) {
  g_structures::GuyAssemblies a = Assembly(id, azimuth, elevation, "L", 0.5F);
  a.turnlength = 6;
  a.turngap = 3;
  return a;
}

std::vector<std::vector<std::string>> CsvRows(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string>& fields = rows.emplace_back();
    std::stringstream split(line);
    for (std::string f; std::getline(split, f, ',');) fields.push_back(f);
  }
  return rows;
}

struct Turnbuckles : ::testing::Test {
  InspectionResults results;
  SortedTransitReadings readings;
  OneGuyType database;
  ScriptedPrompter prompter;
  GuyRecords guys;
  CellTable table;
  TurnbuckleInputs in{.units = "I", .method = 3};

  Turnbuckles() {
    results.SetConstants("I", "G");
    const TowerRecords tower = Tower(5, 4, 12);
    guys.mastMaterials = tower.mastMaterials;
    guys.materialTypes = tower.materialTypes;
  }
  bool Run(const std::vector<g_structures::TransitReadings>& legs = {}) {
    readings.Build(legs, 2);
    TowerAlignment tower(results, readings, Tower(5, 4, 12), prompter);
    MeasuredGuyTensions measured(results, guys, database, prompter);
    TurnbuckleGaps gaps(results, tower, measured, database, prompter);
    return gaps.CalcMeasuredTurnbuckleGaps(in, table);
  }
  double Adjustment(std::size_t r) const { return std::get<double>(table.at(r).at(kAdjustment)); }
};

TEST_F(Turnbuckles, LimitsGuyNumbersAndSpreadsInTheCsvFile) {
  ladrix_test::TempDir dir;
  ASSERT_TRUE(results.Csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "gaps"));
  guys.assemblies = {Turnbuckle("A", 0, 100), Turnbuckle("B", 60, 100.2F), Turnbuckle("C", 0, 200),
                     Turnbuckle("D", 120, 100), Turnbuckle("E", 45, 200), Turnbuckle("F", 0, 300)};
  for (int i = 0; i < 6; ++i) guys.design.push_back(Design(100, 60.0F * i, 0));
  for (int i = 0; i < 8; ++i) guys.design.push_back(Design(200, 45.0F * i, 0));
  for (int i = 0; i < 4; ++i) guys.design.push_back(Design(300, 90.0F * i, 0));
  for (auto& g : guys.design) g.attachedradius = 2;
  ASSERT_TRUE(Run());
  results.Csv.CloseCSVfile();
  ASSERT_EQ(table.size(), 6U);
  EXPECT_EQ(std::get<double>(table[0][kGapLower]), 2);
  EXPECT_EQ(std::get<double>(table[0][kGapUpper]), 4);
  EXPECT_EQ(std::get<float>(table[1][kTurnGap]), 3);

  const auto rows = CsvRows(dir.path() / "gaps.csv");
  ASSERT_EQ(rows.size(), 9U);
  EXPECT_EQ(rows[0], std::vector<std::string>{"MEASURED TURNBUCKLE GAP"});
  std::vector<std::string> numbers, spreads;
  for (std::size_t r = 3; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), 15U) << r;
    numbers.push_back(rows[r][0]);
    spreads.push_back(rows[r][11]);
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "1", "3", "2", "1"}));
  EXPECT_EQ(spreads, (std::vector<std::string>{"3.464102", "3.464102", "2.828427", "3.464102", "2.828427", "0"}));
  EXPECT_EQ(rows[3][3], "L");
}

TEST_F(Turnbuckles, AdjustmentFromTheTowerAndTheGuyTension) {
  // Guy A has no reading (its tension change is its initial tension), B a direct reading at the
  // design temperature, C no design guy.
  guys.assemblies = {Turnbuckle("A", 0, 100), Turnbuckle("B", 90, 100), Turnbuckle("C", 45, 100)};
  guys.design = {Design(100, 0, 0, 10), Design(100, 90, 0, 10)};
  guys.readings = {GuyReading("B", 100, "L", 20)};
  guys.readings[0].ID9 = 7;
  in.designTemp = 20;
  // The tower leans -1 ft along axis 1 and 1 ft along axis 2 at 100.
  ASSERT_TRUE(Run({Leg("T1", 100, 1), Leg("T2", 100, 2), Leg("T3", 100, 3), Leg("T4", 100, 4)}));
  const double stretch = -12.0 * 100 / (0.5 * 29000);  // inches per unit of tension change
  EXPECT_NEAR(Adjustment(0), 0.8 * -12 + 10 * stretch, 1e-4);
  EXPECT_NEAR(Adjustment(1), 0.8 * 12 + 3 * stretch, 1e-4);  // guy 2 of a four-legged tower: axis 2
  EXPECT_TRUE(std::holds_alternative<std::monostate>(table[2][kAdjustment]));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

TEST_F(Turnbuckles, TheMeasuredTableGivesTheTensionsWhenItWasBuilt) {
  guys.assemblies = {Turnbuckle("A", 0, 100)};
  guys.design = {Design(100, 0, 0, 10)};
  guys.readings = {GuyReading("A", 100, "L", 20)};
  guys.readings[0].ID9 = 7;
  in.designTemp = 20;
  const CellTable measured = {MeasuredRow({100.2F, 20, 9, 8, 12, 0.005F, 0})};
  in.measured = &measured;  // one row is a table too
  ASSERT_TRUE(Run());
  EXPECT_NEAR(Adjustment(0), (12 - 8) * -12.0 * 100 / (0.5 * 29000), 1e-5);
}

TEST_F(Turnbuckles, BalancingTakesTheLengthChangeAndTheLeanAlongTheGuy) {
  in.balancing = true;
  guys.assemblies = {Turnbuckle("A", 0, 100), Turnbuckle("B", 90, 100)};
  guys.design = {Design(100, 0, 0), Design(100, 90, 0)};
  results.BalGuyDataInit = {{100.1F, 0, 0, 100.25F}, {100, 90, 0, 100}};
  results.BalGuyDataMeas = {{100.1F, 0, 0, 100}, {100, 90, 0, 100}};
  ASSERT_TRUE(Run());
  EXPECT_NEAR(Adjustment(0), 0.25 * 12, 1e-4);  // no lean: the length change alone
  EXPECT_NEAR(Adjustment(1), 0, 1e-6);

  table.clear();
  results.BalGuyDataInit.clear();
  results.BalGuyDataMeas.clear();
  ASSERT_TRUE(Run({Leg("T1", 100, 1), Leg("T2", 100, 2), Leg("T3", 100, 3), Leg("T4", 100, 4)}));
  EXPECT_NEAR(Adjustment(0), -1 * 0.8 * 12, 1e-4);  // the guy runs north: axis 1
  EXPECT_NEAR(Adjustment(1), 1 * 0.8 * 12, 1e-4);   // east: axis 2
}

TEST_F(Turnbuckles, NoAssemblies) {
  EXPECT_FALSE(Run());
  EXPECT_TRUE(table.empty());
}

}  // namespace
