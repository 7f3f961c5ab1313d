#include "workspace_paths.h"

#include "scripted_prompter.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkspacePathSplits, SearchBackFromTheNextToLastCharacter) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
  };
  const Case cases[] = {
      {"/work/ws/Tower.KRX", "Tower.KRX", "/work/ws"},
      {"C:\\ws\\Tower.KRX", "Tower.KRX", "C:\\ws"},
      {"  /ws/a.b  ", "a.b", "/ws"},
      {"/ws/last/", "last/", "/ws"},  // the trailing separator is never the one found
      {"Tower.KRX", "Tower.KRX", "Tower.KRX"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mWorkspace::GetFileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(mWorkspace::GetFolderPart(c.path), c.folder) << c.path;
  }
  EXPECT_EQ(mWorkspace::GetFileExtension("Tower.v2.KRX"), ".KRX");
  EXPECT_EQ(mWorkspace::GetFileExtension("Tower.v2."), ".v2.");
  EXPECT_EQ(mWorkspace::GetFileExtension("Tower."), "");
  EXPECT_EQ(mWorkspace::GetFileExtension("Tower"), "");
}

TEST(WorkspaceFile, NamesThatWouldLeaveTheFolderAreRefused) {
  ScriptedPrompter prompter;
  const auto inside = mWorkspace::WorkspaceFile(prompter, "/ws", "...KRX");
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->string(), "/ws/...KRX");
  const std::string refused[] = {"..", ".", "", "a/b", "a\\b", std::string("a\0b", 3)};
  for (const auto& name : refused) EXPECT_FALSE(mWorkspace::WorkspaceFile(prompter, "/ws", name)) << name;
  ASSERT_EQ(prompter.prompts().size(), std::size(refused));
  EXPECT_EQ(prompter.prompts()[0].text, "The name \"..\" cannot be used for a file of the workspace folder.");
}

TEST(BaseNameFiles, OwnFilesOnlyWithLetterCaseIgnored) {
  TempFolder ws;
  for (const char* name : {"Tower.KRX", "tower.flg", "TOWER.PLM", "Tower2.KRX", "Tower.v2.KRX", "Tower",
                           "Towe.KRX", "Tower."})
    WriteBytes(ws.path() / name, "x");
  EXPECT_EQ(mWorkspace::BaseNameFiles(ws.path(), "Tower"),
            (std::vector<std::string>{"TOWER.PLM", "Tower.KRX", "tower.flg"}));
  EXPECT_EQ(mWorkspace::BaseNameFiles(ws.path(), "Tower.v2"), std::vector<std::string>{"Tower.v2.KRX"});
  EXPECT_EQ(mWorkspace::FindFileIgnoringCase(ws.path(), "TOWER.krx"), "Tower.KRX");
  EXPECT_EQ(mWorkspace::FindFileIgnoringCase(ws.path(), "Tower2.KRX"), "Tower2.KRX");
  EXPECT_FALSE(mWorkspace::FindFileIgnoringCase(ws.path(), "Mast.KRX"));
}

// A listing in the order it was made, not sorted: the exact name wins wherever it stands, else the
// first name of the listing equal ignoring case; letters beyond ASCII have their cases too.
TEST(NamesIgnoringCase, ExactNameFirstThenTheFirstListed) {
  const std::vector<std::string> files{"tower.krx", "Tower.KRX", "TOWER.KRX", "\xE4rger.KRX", "\xC4RGER.KRX",
                                       "Mast.KRX", "Mast.KRX.bak"};
  const mWorkspace::NamesIgnoringCase names(files);
  struct Case {
    const char* name;
    const char* found;  // nullptr: none
  };
  const Case cases[] = {{"TOWER.KRX", "TOWER.KRX"},   {"Tower.KRX", "Tower.KRX"},      {"tOWER.krx", "tower.krx"},
                        {"\xC4rger.krx", "\xE4rger.KRX"}, {"\xC4RGER.KRX", "\xC4RGER.KRX"}, {"MAST.KRX", "Mast.KRX"},
                        {"Mast.KR", nullptr},          {"Mast.KRX.", nullptr},          {"", nullptr},
                        {"Arger.KRX", nullptr}};
  for (const Case& c : cases) {
    const auto found = names.Find(c.name);
    if (c.found) {
      EXPECT_EQ(found.value_or("none"), c.found) << c.name;
    } else {
      EXPECT_FALSE(found) << c.name;
    }
  }
}

}  // namespace
