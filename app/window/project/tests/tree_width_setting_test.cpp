/*
 * Saves and reloads the width of the tree pane through a Registry in a temporary folder.
 * LoadSplitterTVWidth changes the caller's width in place, so the value passed in is the default
 * that remains when the setting is absent, empty or not a number. Only the last of these shows a
 * prompt.
 */
#include "tree_width_setting.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

struct Settings {
  Settings() : folder(std::filesystem::temp_directory_path() / ("tree_width_" + std::to_string(::getpid()))) {
    // The folder is named by process id alone, so each case in a loop reuses the same path and
    // must start without the settings of the one before.
    std::filesystem::remove_all(folder);
  }
  ~Settings() { std::filesystem::remove_all(folder); }
  // Must stay declared ahead of registry, which is initialised from it.
  std::filesystem::path folder;
  Registry registry{folder};
  ScriptedPrompter prompter;
};

}  // namespace

TEST(TreeWidthSetting, StoredWidthsReopenAtLeast1000Wide) {
  struct Case { const char* stored; std::int32_t want; };
  // 999 is raised to 1000, and the blanks around 1500 are ignored.
  const Case cases[] = {{nullptr, 1755}, {"", 1755}, {"0", 1000}, {"999", 1000}, {"2400", 2400}, {" 1500 ", 1500}};
  for (const Case& c : cases) {
    Settings s;
    if (c.stored) s.registry.SaveSetting("Torvaleer", "MainForm", "TblListSplitWidth", c.stored);
    std::int32_t width = 1755;
    LoadSplitterTVWidth(s.registry, s.prompter, "Torvaleer", width);
    EXPECT_EQ(width, c.want) << (c.stored ? c.stored : "absent");
    EXPECT_TRUE(s.prompter.prompts().empty());
  }
}

TEST(TreeWidthSetting, SavedWidthIsReadBackAndAWrongValueIsReported) {
  Settings s;
  SaveSplitterTVWidth(s.registry, s.prompter, "Torvaleer", 3210);
  EXPECT_EQ(s.registry.GetSetting("Torvaleer", "MainForm", "TblListSplitWidth"), "3210");
  s.registry.SaveSetting("Torvaleer", "MainForm", "TblListSplitWidth", "wide");
  std::int32_t width = 1755;
  LoadSplitterTVWidth(s.registry, s.prompter, "Torvaleer", width);
  EXPECT_EQ(width, 1755);
  ASSERT_EQ(s.prompter.prompts().size(), 1u);
  EXPECT_NE(s.prompter.prompts()[0].text.find("LoadSplitterTVWidth"), std::string::npos);
}

TEST(TreeWidthSetting, AFailedWriteIsReported) {
  Settings s;
  std::filesystem::create_directories(s.folder.parent_path());
  {
    std::ofstream blocker(s.folder);  // a file where the folder should be
  }
  SaveSplitterTVWidth(s.registry, s.prompter, "Torvaleer", 1200);
  ASSERT_EQ(s.prompter.prompts().size(), 1u);
  EXPECT_NE(s.prompter.prompts()[0].text.find("SaveSplitterTVWidth"), std::string::npos);
  std::filesystem::remove(s.folder);
}
