#include "profile_file.h"

#include "file_test.h"
#include "full_folder.h"
#include "ladrix/file_calls.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

struct ProfileFolder {
  ProfileFolder() : path(std::filesystem::temp_directory_path() / ("profile_file_test_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ProfileFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path file(const char* name) const { return path / name; }
  void write(const char* name, const std::string& text) const { std::ofstream(file(name), std::ios::binary) << text; }
  std::string read(const char* name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path path;
};

}  // namespace

TEST(ProfileFile, KeepsOtherLinesAndTheFilesLineEnd) {
  ProfileFolder f;
  f.write("u.db", "; units\r\n[GroupNames]\r\n0=Base\r\n\r\n[Base]\r\nD0=Decimal\r\n");
  const ProfileFile p(f.file("u.db"));
  p.Write("groupnames", "1", "Length");  // after the section's last key, before its blank line
  p.Write("BASE", "d0", "Dec");          // the stored spelling of the key stays
  p.Write("Length", "D0", "");           // a new section at the end; an empty value keeps the key
  EXPECT_EQ(f.read("u.db"),
            "; units\r\n[GroupNames]\r\n0=Base\r\n1=Length\r\n\r\n[Base]\r\nD0=Dec\r\n[Length]\r\nD0=\r\n");
  EXPECT_EQ(p.Read("Length", "d0"), std::optional<std::string>(""));
  EXPECT_EQ(p.Read("Length", "D1"), std::nullopt);
  EXPECT_EQ(p.Read("Missing", "D0"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(f.path / "u.db.part"));
}

TEST(ProfileFile, ANewFileTakesTheGivenLineEndAndAMissingFolderIsRefused) {
  ProfileFolder f;
  ProfileFile(f.file("n.db"), "\r\n").Write("S", "K", "a=b");
  EXPECT_EQ(f.read("n.db"), "[S]\r\nK=a=b\r\n");
  EXPECT_EQ(ProfileFile(f.file("n.db")).Read("s", "k"), std::optional<std::string>("a=b"));

  const ProfileFile elsewhere(f.path / "no folder" / "x.db");
  EXPECT_THROW(elsewhere.Write("S", "K", "v"), std::runtime_error);
  EXPECT_EQ(elsewhere.Read("S", "K"), std::nullopt);
}

TEST(ProfileFile, AFailedWriteKeepsTheOldFile) {
  ProfileFolder f;
  f.write("k.db", "[S]\nK=old\n");
  const ProfileFile p(f.file("k.db"));
  EXPECT_THROW(p.Write("S", "K", "two\nlines"), std::runtime_error);
  // The replacement cannot be made: a folder stands where the new file would be written.
  std::filesystem::create_directory(f.path / "k.db.part");
  EXPECT_THROW(p.Write("S", "K", "new"), std::runtime_error);
  EXPECT_EQ(f.read("k.db"), "[S]\nK=old\n");
}

namespace {

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(platform::FromPath(e.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Each write, close, fsync and rename of the replacement made to fail in turn (as a full or failing
// disk would): the file stays as it was, nothing is left beside it, and the error names the file and
// the cause; a failure after the rename (the folder's fsync) leaves the new file, complete.
TEST(ProfileFile, EveryFailingFileCallKeepsTheOldFileAndSaysWhy) {
  namespace calls = ladrix::file_calls;
  ProfileFolder f;
  const std::string old = "[S]\nK=old\n";
  f.write("k.db", old);
  const ProfileFile p(f.file("k.db"));
  calls::FailCall(0, 0);
  p.Write("S", "K", "probe");
  const std::int64_t n = calls::Calls();
  ASSERT_GE(n, 5) << "the write, close, fsync and rename go through the checked calls";
  const int errors[] = {ENOSPC, EIO, EACCES};
  const char* causes[] = {"the disk is full", "the disk reported an error", "no permission to write there"};
  int failures = 0;
  for (std::int64_t call = 1; call <= n; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    f.write("k.db", old);
    calls::FailCall(call, errors[call % 3]);
    try {
      p.Write("S", "K", "new");
      calls::FailCall(0, 0);
      EXPECT_EQ(f.read("k.db"), "[S]\nK=new\n");
    } catch (const std::runtime_error& e) {
      calls::FailCall(0, 0);
      ++failures;
      const std::string text = e.what();
      EXPECT_NE(text.find("The settings file " + platform::FromPath(f.file("k.db")) + " was not saved: "), std::string::npos) << text;
      EXPECT_NE(text.find(causes[call % 3]), std::string::npos) << text;
      EXPECT_EQ(f.read("k.db"), old);
    }
    EXPECT_EQ(Names(f.path), std::vector<std::string>{"k.db"});
  }
  EXPECT_GE(failures, 5);  // every call up to the rename
}

// A disk really full: the old file stays and the error says the disk is full.
TEST(ProfileFile, AFullDiskKeepsTheOldFile) {
  ProfileFolder f;
  const platform_test::FullFolder full(f.path / "small");
  if (!full.mounted()) GTEST_SKIP() << "no small file system can be mounted here (needs the administrator)";
  const std::string old = "[S]\nK=old\n";
  std::ofstream(full.path() / "k.db", std::ios::binary) << old;
  full.Fill();
  const ProfileFile p(full.path() / "k.db");
  try {
    p.Write("S", "K", std::string(8192, 'n'));
    ADD_FAILURE() << "the write went through on a full disk";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 61);
    EXPECT_NE(std::string(e.what()).find("the disk is full (No space left on device)"), std::string::npos) << e.what();
  }
  std::ifstream in(full.path() / "k.db", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), old);
  EXPECT_EQ(Names(full.path()), (std::vector<std::string>{"filler", "k.db"}));
}
