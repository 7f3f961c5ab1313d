#include "registry.h"

#include "ladrix/file_calls.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

struct TempFolder {
  TempFolder() : path(std::filesystem::temp_directory_path() / ("registry_test_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path path;
};

}  // namespace

TEST(Registry, MissingFileSectionOrKeyGivesTheDefault) {
  TempFolder t;
  Registry r(t.path);
  EXPECT_EQ(r.GetSetting("Torvaleer", "MainForm", "TblListSplitWidth", "7"), "7");
  r.SaveSetting("Torvaleer", "MainForm", "Other", "1");
  EXPECT_EQ(r.GetSetting("Torvaleer", "MainForm", "TblListSplitWidth"), "");
  EXPECT_EQ(r.GetSetting("Torvaleer", "Elsewhere", "Other", "d"), "d");
}

TEST(Registry, WritesSectionsAndKeysAndReplacesAValue) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("Torvaleer", "MainForm", "TblListSplitWidth", "2400");
  r.SaveSetting("Torvaleer", "Paths", "Workspace", "/home/u/ws = 1");
  r.SaveSetting("Torvaleer", "MainForm", "Top", "15");
  r.SaveSetting("Torvaleer", "mainform", "tbllistsplitwidth", "1000");  // names ignore case
  EXPECT_EQ(t.read("Torvaleer.ini"),
            "[MainForm]\nTblListSplitWidth=1000\nTop=15\n[Paths]\nWorkspace=/home/u/ws = 1\n");
  EXPECT_EQ(Registry(t.path).GetSetting("Torvaleer", "Paths", "Workspace"), "/home/u/ws = 1");
  EXPECT_FALSE(std::filesystem::exists(t.path / "Torvaleer.ini.part"));
}

TEST(Registry, TitlesStayInsideTheFolderAndValuesOnOneLine) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("../evil/x", "S", "K", "v");
  EXPECT_TRUE(std::filesystem::exists(t.path / ".._evil_x.ini"));
  EXPECT_EQ(r.GetSetting("../evil/x", "S", "K"), "v");
  EXPECT_THROW(r.SaveSetting("T", "S", "K", "a\nb=c"), std::runtime_error);
}

namespace {
unsigned Rights(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}
}  // namespace

// Under the usual umask 022 the settings folder and the folders made above it are the user's alone;
// a folder of an earlier run that others could read becomes so at the next write.
TEST(Registry, TheSettingsFolderIsTheUsersAlone) {
  TempFolder t;
  const mode_t before = ::umask(022);
  Registry(t.path / "config" / "torvaleer").SaveSetting("T", "S", "K", "v");
  EXPECT_EQ(Rights(t.path / "config"), 0700u);
  EXPECT_EQ(Rights(t.path / "config" / "torvaleer"), 0700u);
  std::filesystem::create_directories(t.path / "old");
  ::chmod((t.path / "old").c_str(), 0755);
  Registry(t.path / "old").SaveSetting("T", "S", "K", "v");
  EXPECT_EQ(Rights(t.path / "old"), 0700u);
  ::umask(before);
}

// A write that fails names the file and the cause, and the old file stays.
TEST(Registry, AFailedWriteNamesTheFileAndTheCause) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("T", "S", "K", "old");
  ladrix::file_calls::FailCall(1, ENOSPC);
  try {
    r.SaveSetting("T", "S", "K", "new");
    ADD_FAILURE() << "the failed write went through";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "The settings file " + (t.path / "T.ini").string() +
                                         " was not saved: the disk is full (No space left on device)");
  }
  ladrix::file_calls::FailCall(0, 0);
  EXPECT_EQ(r.GetSetting("T", "S", "K"), "old");
}
