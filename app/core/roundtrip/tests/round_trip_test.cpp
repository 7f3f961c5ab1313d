// Every kind of project a user can make, filled in every input table, saved, closed and opened
// again: it comes back as it was, a second save gives the same bytes, and its loading file for
// the outside programs is sound and holds every row.
#include "round_trip_project.h"

#include "record_file_check.h"

#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

namespace round_trip {
namespace {

struct RoundTrip : ::testing::TestWithParam<ProjectKind> {
  ladrix_test::TempDir dir;
};

std::string LastMessage(ScriptedPrompter& p) { return p.texts().empty() ? std::string() : p.texts().back(); }

TEST_P(RoundTrip, OpensAsSavedAndSavesTheSameBytes) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(3);
  const std::vector<std::string> refused = project.Fill();
  EXPECT_EQ(refused, std::vector<std::string>{}) << "cells no candidate passed the input checks for";
  const std::vector<std::string> entered = Snapshot(project.win());

  const auto first = project.File(".KRX");
  ASSERT_EQ(project.Save(first), 0) << LastMessage(project.prompter());
  // The save leaves the window as it was.
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "");
  const std::string bytes = ReadBytes(first);

  ASSERT_TRUE(project.Reopen(first)) << LastMessage(project.prompter());
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "");
  EXPECT_EQ(ReadBytes(first), bytes);  // opening only reads

  const auto second = project.File("_again.KRX");
  ASSERT_EQ(project.Save(second), 0) << LastMessage(project.prompter());
  const std::string again = ReadBytes(second);
  if (const char* keep = std::getenv("RTKEEP")) { std::filesystem::copy_file(first, std::string(keep) + "/a.krx", std::filesystem::copy_options::overwrite_existing); std::filesystem::copy_file(second, std::string(keep) + "/b.krx", std::filesystem::copy_options::overwrite_existing); }
  EXPECT_EQ(again.size(), bytes.size());
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), again.begin(), again.end());
  EXPECT_TRUE(diff.first == bytes.end() && diff.second == again.end())
      << "first differing byte at " << (diff.first - bytes.begin());

  const auto loading = project.File(".PLM");
  ASSERT_EQ(project.WriteLoadingFile(loading), 0) << LastMessage(project.prompter());
  const save_test::RecordFileCheck check = save_test::CheckRecordFile(loading.string());
  EXPECT_EQ(check.problems, std::vector<std::string>{});
  EXPECT_EQ(check.loadCases, project.win().PrjType == 0 ? project.win().PrjNOfLC : 1);
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "") << "the loading file changed the project";
  EXPECT_TRUE(project.prompter().prompts().empty()) << project.prompter().texts().front();
}

INSTANTIATE_TEST_SUITE_P(Projects, RoundTrip, ::testing::ValuesIn(AllProjectKinds()),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
