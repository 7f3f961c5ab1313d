// The inspection edition's round trips reach its inspection tables: a project filled as the suite
// fills one holds rows in each inspection input table its tree shows, both parts of the two-part
// formula tables alike, and the result tables stay empty.
#include "build_paths.h"
#include "round_trip_project.h"

#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace round_trip {
namespace {

struct InspectionCoverage : ::testing::TestWithParam<ProjectKind> {
  ladrix_test::TempDir dir;
};

TEST_P(InspectionCoverage, EveryShownInspectionInputTableIsFilled) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(1);
  ASSERT_EQ(project.Fill(), std::vector<std::string>{});
  std::set<std::string> filled;
  for (const std::string& line : Snapshot(project.win()))
    if (line.starts_with("project/")) filled.insert(line.substr(8, line.find(" row ") - 8));

  for (const char* table : {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)",
                            "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)",
                            "TRANSIT LOCATION", "TRANSIT READINGS", "GUY ASSEMBLIES", "TENSION TEMPERATURE PULSE"})
    EXPECT_TRUE(filled.contains(table)) << table;
  for (const char* result : {"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS", "MEASURED TURNBUCKLE GAP"})
    EXPECT_FALSE(filled.contains(result)) << result;
}

INSTANTIATE_TEST_SUITE_P(Projects, InspectionCoverage,
                         ::testing::Values(ProjectKind{1, "G", 1, "I"}, ProjectKind{1, "U", 1, "M"}),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
