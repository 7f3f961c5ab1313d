#include "registry.h"

#include <gtest/gtest.h>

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
