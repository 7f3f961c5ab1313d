// A project with the most load cases the program lets a user make (800) saves and opens again: the
// static load case that a save appends behind them is read and merged back like any other.
#include "build_paths.h"
#include "round_trip_project.h"

#include "ladrix_test/temp_dir.h"
#include "load_case_copies.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

namespace round_trip {
namespace {

struct LoadCaseLimit : ::testing::TestWithParam<ProjectKind> {
  void SetUp() override { VirududC::DeleteObj(); }
  void TearDown() override { VirududC::DeleteObj(); }
  ladrix_test::TempDir dir;
};

TEST_P(LoadCaseLimit, EightHundredLoadCasesOpenAgain) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(800);
  frmPelmora& win = project.win();
  ASSERT_EQ(win.PrjNOfLC, 800);
  EXPECT_FALSE(RoomForOneMoreLoadCase(win));  // the commands stop here
  EXPECT_EQ(project.Fill(), std::vector<std::string>{});
  win.LCTitles[799] = "THE LAST";
  const std::vector<std::string> entered = Snapshot(win);

  const auto file = project.File(GetParam().edition == 2 ? ".QRV" : ".KRX");
  ASSERT_EQ(project.Save(file), 0);
  ASSERT_TRUE(project.Reopen(file)) << (project.prompter().texts().empty() ? "" : project.prompter().texts().back());
  EXPECT_EQ(project.win().PrjNOfLC, 800);
  EXPECT_EQ(project.win().LCTitles.size(), 800u);
  EXPECT_EQ(project.win().LCTitles[799], "THE LAST");
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, LoadCaseLimit,
                         ::testing::Values(ProjectKind{0, "G", 1, "I"}, ProjectKind{2, "G", 1, "I"}),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
