#include "database_folders.h"
#include "help_fixture.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(CheckStandardCode, OnlyTheNineCodesStay) {
  for (const char* kept : {"G", "U", "C", "A", "I", "C12", "C18", "H", "A1170"}) {
    std::string code = kept;
    General::CheckStandardCode(code);
    EXPECT_EQ(code, kept);
  }
  for (const char* replaced : {"X", "c12", "", "G "}) {
    std::string code = replaced;
    General::CheckStandardCode(code);
    EXPECT_EQ(code, "G") << replaced;
  }
}

TEST(UserDatabaseFolders, TheChosenFolderGetsItsDatabaseFolder) {
  EditionFolder ed("user_db_folders");
  const std::string data = ed.path() + "/Data";
  std::filesystem::create_directories(platform::ToPath(data));
  ScriptedPrompter prompter;
  std::string folder = "/old/";

  prompter.answerText(data);
  EXPECT_EQ(GetAntennasDBLocation(prompter, folder), "");
  EXPECT_EQ(folder, data + "/UserAntennasDB/");
  EXPECT_TRUE(std::filesystem::is_directory(platform::ToPath(data + "/UserAntennasDB/New Group")));
  EXPECT_EQ(prompter.prompts()[0].text, "Please specify a location for your own 'User-defined' Antenna Database.");
  EXPECT_EQ(prompter.prompts()[0].initialFolder, "/old/");

  // The database folder itself, with a trailing separator: taken as it is, nothing made.
  prompter.answerText(data + "/UserAntennasDB/");
  std::filesystem::remove(platform::ToPath(data + "/UserAntennasDB/New Group"));
  GetAntennasDBLocation(prompter, folder);
  EXPECT_EQ(folder, data + "/UserAntennasDB/");
  EXPECT_FALSE(std::filesystem::exists(platform::ToPath(data + "/UserAntennasDB/New Group")));

  // Another letter case is another folder name.
  std::filesystem::create_directories(platform::ToPath(data + "/userantennasdb"));
  prompter.answerText(data + "/userantennasdb");
  GetAntennasDBLocation(prompter, folder);
  EXPECT_EQ(folder, data + "/userantennasdb/UserAntennasDB/");

  prompter.answerText(std::nullopt);
  GetAntennasDBLocation(prompter, folder);
  EXPECT_EQ(folder, data + "/userantennasdb/UserAntennasDB/");

  std::string mounts = "/m/";
  prompter.answerText(data);
  GetAntennaMountsDBLocation(prompter, mounts);
  EXPECT_EQ(mounts, data + "/UserAntennaMountsDB/");
  EXPECT_TRUE(std::filesystem::is_directory(platform::ToPath(data + "/UserAntennaMountsDB/New Group")));
  EXPECT_EQ(prompter.prompts().back().text,
            "Please specify a location for your own 'User-defined' Antenna Mounts Database.");
}

}  // namespace

namespace {

// The RISA Tower steel grade file: the chosen one kept in the settings where the import reads it,
// offered again from its folder; a cancelled choice keeps it; a settings file that cannot be
// written is told.
TEST(RisaSteelGradeFile, TheChosenFileIsKeptInTheSettings) {
  EditionFolder ed("steel_grade_setting");
  Registry registry(ed.path() + "/settings");
  ScriptedPrompter prompter;
  const std::string file = ed.path() + "/RISA/STEEL_GRADE.arc";
  prompter.answerText(file);
  EXPECT_TRUE(ChooseRisaSteelGradeFile(prompter, registry, "TORVALEER"));
  EXPECT_EQ(registry.GetSetting("TORVALEER", "RISA", "SteelGradeFile"), file);
  prompter.answerText(std::nullopt);
  EXPECT_TRUE(ChooseRisaSteelGradeFile(prompter, registry, "TORVALEER"));
  EXPECT_EQ(registry.GetSetting("TORVALEER", "RISA", "SteelGradeFile"), file);
  EXPECT_EQ(prompter.prompts().back().initialFolder, ed.path() + "/RISA");

  // The settings folder is a file: nothing can be written into it.
  std::ofstream(ed.path() + "/blocked") << "x";
  Registry blocked(ed.path() + "/blocked");
  prompter.answerText(file);
  EXPECT_FALSE(ChooseRisaSteelGradeFile(prompter, blocked, "TORVALEER"));
  EXPECT_EQ(prompter.prompts().back().text.rfind("The steel grade file was not kept in the settings", 0), 0u)
      << prompter.prompts().back().text;
}

}  // namespace
