#include "folder_launcher.h"

#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(cLaunchExplorer, OnlyAnExistingFolderIsShown) {
  const auto dir = std::filesystem::temp_directory_path() / ("launch_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "run.sh").string();
  std::ofstream(file) << "#!/bin/sh\n";
  cLaunchExplorer launcher;
  std::vector<std::string> opened;
  launcher.open = [&](const std::string& p) {
    opened.push_back(p);
    return true;
  };
  EXPECT_FALSE(launcher.Launch());                       // no path
  EXPECT_FALSE(launcher.Launch(file));                   // a file is never opened or run
  EXPECT_FALSE(launcher.Launch((dir / "gone").string()));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(launcher.Launch(platform::FromPath(dir), true));
  EXPECT_TRUE(launcher.bExplorerFormat);                 // kept for the next calls
  EXPECT_TRUE(launcher.Launch());
  EXPECT_EQ(opened.size(), 2u);
  std::filesystem::remove_all(dir);
}

TEST(BrowseForFolder, CancelGivesEmptyText) {
  ScriptedPrompter prompter;
  prompter.answerText(std::nullopt);
  prompter.answerText(std::string("/data/ws"));
  EXPECT_EQ(BrowesFolders::BrowseForFolder(prompter, "Workspace folder", "/home"), "");
  EXPECT_EQ(BrowesFolders::BrowseForFolder(prompter, "Workspace folder", "/home"), "/data/ws");
}
