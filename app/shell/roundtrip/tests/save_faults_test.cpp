// A save over an existing project whose n-th write, flush, close or rename fails, for every n up to
// the number of them in the save: either the user is told the project was not saved and the old
// file is byte for byte what it was, with nothing left beside it, or the new file is complete and
// opens to the tables saved. The same with a small file system that is really full, where the
// machine lets the test make one.
#include "build_paths.h"
#include "file_test.h"
#include "round_trip_project.h"

#include "ladrix/file_calls.h"
#include "ladrix_test/temp_dir.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace round_trip {
namespace {

namespace fs = std::filesystem;
namespace calls = ladrix::file_calls;

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(platform::FromPath(e.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool ToldNotSaved(ScriptedPrompter& p, std::size_t from) {
  for (std::size_t i = from; i < p.texts().size(); ++i)
    if (p.texts()[i].find("was NOT saved") != std::string::npos) return true;
  return false;
}

struct SaveFaults : ::testing::TestWithParam<ProjectKind> {
  void SetUp() override {
    VirududC::DeleteObj();
    calls::FailCall(0, 0);
  }
  void TearDown() override { calls::FailCall(0, 0); }
  std::string Extension() const {
    return GetParam().edition == 2 ? ".QRV" : GetParam().edition == 1 ? ".BRV" : ".KRX";
  }
  ladrix_test::TempDir dir;
};

TEST_P(SaveFaults, EveryFailingCallLeavesTheOldFileOrACompleteNewOne) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(3);
  project.Fill();
  const fs::path file = project.File(Extension());
  ASSERT_EQ(project.Save(file), 0);
  const std::string old = ReadBytes(file);

  // The project as the new save must bring it back: changed after the old save, saved whole once
  // elsewhere and opened again.
  project.win().txtPrjTitle = "CHANGED AFTER THE OLD SAVE";
  if (GetParam().edition != 1) project.win().LCTitles[0] = "A NEW TITLE";
  const fs::path clean = dir.path() / "clean" / ("Tower" + Extension());
  fs::create_directories(clean.parent_path());
  calls::FailCall(0, 0);
  ASSERT_EQ(project.Save(clean), 0);
  const std::int64_t n = calls::Calls();
  ASSERT_GT(n, 3) << "the save puts its file on disk through the checked calls";
  ASSERT_TRUE(project.Reopen(clean));
  const std::vector<std::string> saved = Snapshot(project.win());
  ASSERT_NE(ReadBytes(clean), old);

  const std::vector<std::string> before = FolderNames(dir.path());
  const int errors[] = {ENOSPC, EIO, EACCES};
  std::int64_t failures = 0;
  for (std::int64_t call = 1; call <= n; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    WriteBytes(file, old);
    const std::size_t told = project.prompter().texts().size();
    calls::FailCall(call, errors[call % 3]);
    const std::int16_t result = project.Save(file);
    calls::FailCall(0, 0);
    if (result != 0) {
      ++failures;
      EXPECT_TRUE(ToldNotSaved(project.prompter(), told));
      EXPECT_TRUE(ReadBytes(file) == old) << "the old file changed";
    } else {
      EXPECT_EQ(project.prompter().texts().size(), told) << project.prompter().texts().back();
      RoundTripProject reader(GetParam(), dir.path(), PROGRAM_DATA_DIR);
      ASSERT_TRUE(reader.Reopen(file));
      EXPECT_EQ(FirstDifference(saved, Snapshot(reader.win())), "");
    }
    // Neither the new file nor a backup stays beside the project.
    EXPECT_EQ(FolderNames(dir.path()), before);
  }
  // Every call before the rename fails the save: the file is in place only after it.
  EXPECT_GT(failures, 2);
}

// A file system of a few hundred kilobytes, filled up: the real ENOSPC of a write or of the close.
class FullFolder {
public:
  explicit FullFolder(const fs::path& at) : at_(at) {
    fs::create_directories(at_);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=512k") == 0;
  }
  ~FullFolder() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // Fills what is left with a file of its own.
  void Fill() const {
    std::ofstream out(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }

private:
  fs::path at_;
  bool mounted_ = false;
};

TEST_P(SaveFaults, AFullDiskKeepsTheOldFile) {
  const FullFolder full(dir.path() / "small");
  if (!full.mounted()) GTEST_SKIP() << "no small file system can be mounted here (needs the administrator)";
  RoundTripProject project(GetParam(), dir.path() / "small", PROGRAM_DATA_DIR);
  project.MakeNew(1);
  const fs::path file = project.File(Extension());
  ASSERT_EQ(project.Save(file), 0);
  const std::string old = ReadBytes(file);
  project.Fill(6);
  full.Fill();
  const std::vector<std::string> before = FolderNames(dir.path() / "small");

  const std::size_t told = project.prompter().texts().size();
  EXPECT_NE(project.Save(file), 0);
  EXPECT_TRUE(ToldNotSaved(project.prompter(), told));
  EXPECT_NE(project.prompter().texts().back().find("the disk is full"), std::string::npos)
      << project.prompter().texts().back();
  EXPECT_TRUE(ReadBytes(file) == old);
  EXPECT_EQ(FolderNames(dir.path() / "small"), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, SaveFaults,
                         ::testing::Values(ProjectKind{0, "G", 1, "I"}, ProjectKind{1, "G", 1, "I"},
                                           ProjectKind{2, "G", 1, "M"}),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip
