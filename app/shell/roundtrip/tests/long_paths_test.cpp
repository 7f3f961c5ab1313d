// A project in a workspace whose path is longer than 255 characters, saved through the window's
// save, opened again and backed up by the autosave, all through the program's own writers and loader.
#include "build_paths.h"
#include "file_test.h"
#include "round_trip_project.h"

#include "autosave.h"
#include "ladrix_test/temp_dir.h"
#include "save_project.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

namespace round_trip {
namespace {

namespace fs = std::filesystem;

std::string Told(ScriptedPrompter& p) {
  std::string all;
  for (const auto& text : p.texts()) all += text + "\n";
  return all;
}

// The picture notes are kept in the project's images index, named after the project; a copy opens
// under its own name, whose index is another.
std::vector<std::string> WithoutPictureNotes(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return line.find(" picture note: ") != std::string::npos; });
  return lines;
}

struct LongPaths : ::testing::TestWithParam<ProjectKind> {
  void SetUp() override { VirududC::DeleteObj(); }
  ladrix_test::TempDir dir;
};

TEST_P(LongPaths, ADeepWorkspaceSavesReopensAndAutosaves) {
  const fs::path workspace = dir.path() / std::string(120, 'a') / std::string(120, 'b') / std::string(120, 'c');
  ASSERT_GT(workspace.string().size(), 360u);
  fs::create_directories(workspace);
  RoundTripProject project(GetParam(), workspace, PROGRAM_DATA_DIR);
  project.MakeNew(2);
  project.Fill();
  const std::vector<std::string> typed = Snapshot(project.win());
  const std::string extension = GetParam().edition == 2 ? ".QRV" : GetParam().edition == 1 ? ".BRV" : ".KRX";

  const save::SaveEnvironment env = project.Environment();
  PlmfWriter writer(env);
  ProjectSaving saving{writer, {}, platform::FromPath(workspace)};
  ASSERT_TRUE(SavePrj(project.win(), saving, 1)) << Told(project.prompter());
  const fs::path file = project.File(extension);
  ASSERT_TRUE(project.Reopen(file)) << Told(project.prompter());
  EXPECT_EQ(FirstDifference(typed, Snapshot(project.win())), "");

  std::tm at{};
  at.tm_year = 2026 - 1900, at.tm_mon = 2, at.tm_mday = 2, at.tm_hour = 14, at.tm_min = 5, at.tm_sec = 9;
  const auto copy = AutoSaveProject(project.win(), saving, at);
  ASSERT_TRUE(copy) << Told(project.prompter());
  EXPECT_EQ(*copy, platform::FromPath(workspace / "Tower" / ("Tower_2026_03_02_02_05_09_PM" + extension)));
  ASSERT_TRUE(project.Reopen(platform::ToPath(*copy))) << Told(project.prompter());
  EXPECT_EQ(FirstDifference(WithoutPictureNotes(typed), WithoutPictureNotes(Snapshot(project.win()))), "");
  EXPECT_TRUE(project.prompter().texts().empty()) << Told(project.prompter());
}

INSTANTIATE_TEST_SUITE_P(Projects, LongPaths,
                         ::testing::Values(AllProjectKinds().front(), CableNetworkKinds().front()),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
