// Every kind of project a user can make, filled in every input table, saved, closed and opened
// again: it comes back as it was, a second save gives the same bytes, and its loading file for
// the outside programs is sound and holds every row.
#include "build_paths.h"
#include "file_test.h"
#include "round_trip_project.h"

#include "record_file_check.h"

#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace round_trip {
namespace {

// Faults the suite finds that are not mended yet, each with the cases it shows in. A line of a
// table (and column, when given) is left out of both snapshots for those cases, and the second
// save is not compared byte for byte, since it writes what the reopened project holds. An entry
// whose fault no longer shows fails the case, so that the list stays true.
struct KnownFault {
  bool (*applies)(const ProjectKind&);
  std::string_view table;
  std::string_view column;  // " column n:" or empty for every line of the table
};
const std::vector<KnownFault> kKnownFaults = {
};

// Messages a valid project may give while its loading file is written: the torsion-resistor note
// of an inspection project's single guy; its plan bracing's "M" on three legs, which the editor
// accepts though only four-legged towers have that configuration; and the antenna and mount
// named "C", which the databases do not hold (the test fills the name cells without a search).
bool ExpectedMessage(const ProjectKind&, std::string_view text) {
  return text.starts_with("Torsion Resistor can be calculated for 6 or 8 guys") ||
         text == "Can't find M plan bracing configuration for 3 leg tower." ||
         (text.starts_with("PLAN BRACING row") && text.find("gave no members") != std::string_view::npos) ||
         text == "Can't locate C antenna in the Antenna database" ||
         text == "Can't locate C antenna mount in the Antenna Mounts database";
}

// The snapshot without the lines of the known faults of the case; those go to left.
std::vector<std::string> WithoutKnownFaults(std::vector<std::string> lines, const ProjectKind& kind,
                                            std::vector<std::string>& left) {
  std::erase_if(lines, [&](const std::string& line) {
    for (const KnownFault& f : kKnownFaults) {
      if (!f.applies(kind)) continue;
      const std::string table = "/" + std::string(f.table) + " row ";
      if (line.find(table) != std::string::npos && (f.column.empty() || line.find(f.column) != std::string::npos)) {
        left.push_back(line);
        return true;
      }
    }
    return false;
  });
  return lines;
}

struct RoundTrip : ::testing::TestWithParam<ProjectKind> {
  ladrix_test::TempDir dir;
};

std::string LastMessage(ScriptedPrompter& p) { return p.texts().empty() ? std::string() : p.texts().back(); }

TEST_P(RoundTrip, OpensAsSavedAndSavesTheSameBytes) {
  const ProjectKind& kind = GetParam();
  const bool faulty = std::any_of(std::begin(kKnownFaults), std::end(kKnownFaults),
                                  [&](const KnownFault& f) { return f.applies(kind); });
  RoundTripProject project(kind, dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(3);
  EXPECT_EQ(project.Fill(), std::vector<std::string>{}) << "cells no candidate passed the input checks for";
  std::vector<std::string> leftEntered, leftReopened;
  const std::vector<std::string> entered = Snapshot(project.win());
  const std::vector<std::string> expected = WithoutKnownFaults(entered, kind, leftEntered);

  const auto first = project.File(".KRX");
  ASSERT_EQ(project.Save(first), 0) << LastMessage(project.prompter());
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "") << "the save changed the project";
  const std::string bytes = ReadBytes(first);

  ASSERT_TRUE(project.Reopen(first)) << LastMessage(project.prompter());
  const std::vector<std::string> reopened = Snapshot(project.win());
  EXPECT_EQ(FirstDifference(expected, WithoutKnownFaults(reopened, kind, leftReopened)), "");
  if (faulty) {
    EXPECT_NE(FirstDifference(leftEntered, leftReopened), "") << "a known fault of this case no longer shows: update the list";
  }
  EXPECT_EQ(ReadBytes(first), bytes);  // opening only reads

  const auto second = project.File("_again.KRX");
  ASSERT_EQ(project.Save(second), 0) << LastMessage(project.prompter());
  if (!faulty) {
    const std::string again = ReadBytes(second);
    const auto diff = std::mismatch(bytes.begin(), bytes.end(), again.begin(), again.end());
    EXPECT_TRUE(diff.first == bytes.end() && diff.second == again.end())
        << "first differing byte at " << (diff.first - bytes.begin()) << " of " << bytes.size() << " and "
        << again.size();
  }

  const auto loading = project.File(".PLM");
  const std::int16_t written = project.WriteLoadingFile(loading);
  EXPECT_EQ(FirstDifference(reopened, Snapshot(project.win())), "") << "the loading file changed the project";
  for (const auto& prompt : project.prompter().prompts())
    EXPECT_TRUE(ExpectedMessage(kind, prompt.text)) << prompt.text;
  ASSERT_EQ(written, 0) << LastMessage(project.prompter());
  const save_test::RecordFileCheck check = save_test::CheckRecordFile(platform::FromPath(loading));
  EXPECT_EQ(check.problems, std::vector<std::string>{});
  // A guyed-mast project's load cases and the static one behind them; an inspection project's
  // default load case.
  EXPECT_EQ(check.loadCases, kind.edition == 0 ? project.win().PrjNOfLC : 1);
}

INSTANTIATE_TEST_SUITE_P(Projects, RoundTrip, ::testing::ValuesIn(AllProjectKinds()),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

// The lines of the tables a results run writes: the result tables, which the run fills.
bool IsResultLine(const std::string& line) {
  for (std::string_view table : {"TOWER TWIST", "TOWER VERTICALITY AND STRAIGHTNESS", "MEASURED GUY TENSIONS",
                                 "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP"})
    if (line.find("/" + std::string(table) + " row ") != std::string::npos) return true;
  return false;
}

// An inspection project saved with its results: whatever the filled tables give the results run,
// the save succeeds, the results file is written and every input table comes back as entered.
struct ResultsRoundTrip : RoundTrip {};

TEST_P(ResultsRoundTrip, TheResultsRunKeepsTheInputTables) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(1);
  EXPECT_EQ(project.Fill(), std::vector<std::string>{});
  std::vector<std::string> entered = Snapshot(project.win());
  std::erase_if(entered, IsResultLine);
  const auto file = project.File(".KRX");
  ASSERT_EQ(project.SaveWithResults(file), 0) << LastMessage(project.prompter());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Tower.csv"));
  ASSERT_TRUE(project.Reopen(file)) << LastMessage(project.prompter());
  std::vector<std::string> reopened = Snapshot(project.win());
  std::erase_if(reopened, IsResultLine);
  EXPECT_EQ(FirstDifference(entered, reopened), "");
}

std::vector<ProjectKind> GuyedInspectionKinds() {
  std::vector<ProjectKind> kinds = AllProjectKinds();
  std::erase_if(kinds, [](const ProjectKind& k) { return k.edition != 1 || k.towerType != 1; });
  return kinds;
}
INSTANTIATE_TEST_SUITE_P(Inspections, ResultsRoundTrip, ::testing::ValuesIn(GuyedInspectionKinds()),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
