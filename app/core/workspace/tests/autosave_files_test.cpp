/*
 * Checks the stamps, path helpers and folder helpers against expected texts and against real files
 * in temporary folders. Calendar times are passed in to make the stamps repeatable, and
 * modification times are set by hand where the age of a copy decides.
 */
#include "autosave_files.h"

#include "file_system.h"
#include "local_time.h"
#include "temp_folder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(GetTimeStamp, TwelveHourClockWithItsDesignator) {
  EXPECT_EQ(AutoSave::GetTimeStamp(At(2012, 3, 2, 14, 5, 9)), "2012_03_02_02_05_09_PM");
  // Midnight and the last second of the noon hour are the two places where the hour must read 12,
  // once with AM and once with PM.
  EXPECT_EQ(AutoSave::GetTimeStamp(At(2012, 3, 2, 0, 0, 0)), "2012_03_02_12_00_00_AM");
  EXPECT_EQ(AutoSave::GetTimeStamp(At(2012, 12, 31, 12, 59, 59)), "2012_12_31_12_59_59_PM");
  EXPECT_EQ(AutoSave::GetTimeStamp(At(2012, 1, 1, 11, 0, 0)), "2012_01_01_11_00_00_AM");
  // The current time cannot be predicted, so only the length is compared.
  EXPECT_EQ(AutoSave::GetTimeStamp().size(), std::string("2012_03_02_02_05_09_PM").size());
}

TEST(AutoSavePaths, NamesAndFolders) {
  EXPECT_EQ(AutoSave::GetFileName("/a/b/c.KRX"), "c.KRX");
  EXPECT_EQ(AutoSave::GetFileName("c.KRX"), "c.KRX");
  EXPECT_EQ(AutoSave::GetFolderName("/a/b/c.KRX"), "/a/b");
  EXPECT_EQ(AutoSave::GetFolderName("c.KRX"), "c.KRX");
  // A variable and not a literal, since the call takes the trailing separator off its argument.
  std::string folder = "/a/backups/";
  EXPECT_EQ(AutoSave::GetLastFolderName(folder), "backups");
  EXPECT_EQ(folder, "/a/backups");
  // Once its trailing separator is gone, no separator is left to find the name after.
  std::string bare = "backups/";
  EXPECT_THROW(AutoSave::GetLastFolderName(bare), VB::Error);
}

TEST(AutoSaveFolders, CreateCountAndDelete) {
  TempFolder root;
  const std::string file = root.str() + "/one/two/copy.KRX";
  AutoSave::CreateFolderPath(file);
  EXPECT_TRUE(AutoSave::FolderExists(root.str() + "/one/two"));
  EXPECT_FALSE(fs::exists(platform::ToPath(file)));  // the last name is a file name and is never made
  EXPECT_TRUE(AutoSave::FolderExists(root.str() + "/one/two/"));
  WriteBytes(platform::ToPath(file), "x");
  // The path exists but is a file, which does not count as a folder.
  EXPECT_FALSE(AutoSave::FolderExists(file));

  const fs::path dir = root.path() / "one";
  WriteBytes(dir / "a.txt", "a");
  WriteBytes(dir / "b.txt", "b");
  EXPECT_EQ(AutoSave::CountFolderFiles(platform::FromPath(dir)), 2);  // the subfolder is not counted
  EXPECT_EQ(AutoSave::CountFolderFiles(root.str() + "/none"), 0);

  // A file that cannot be read stays; the others go, and the subfolder with its file stays.
  ::chmod((dir / "a.txt").c_str(), 0);
  // Deletion goes by whether the file opens for reading. Mode 0 does not stop root, so the
  // expectation that "a.txt" survives holds only for an ordinary user.
  const bool privileged = std::ifstream(dir / "a.txt").is_open();  // root reads it all the same
  AutoSave::DeleteFolderFiles(platform::FromPath(dir));
  if (!privileged) {
    EXPECT_EQ(platform::FolderFiles(dir), std::vector<std::string>{"a.txt"});
  }
  EXPECT_TRUE(fs::exists(platform::ToPath(file)));
  EXPECT_THROW(AutoSave::DeleteFolderFiles(root.str() + "/none"), VB::Error);

  AutoSave::DeleteFileIfExists(file);
  // The second call finds the file gone and must do nothing.
  AutoSave::DeleteFileIfExists(file);
  EXPECT_FALSE(fs::exists(file));
}

TEST(DeleteOldestCopy, GoesByModificationTimeWhateverTheNames) {
  TempFolder copies;
  // Names on the 12-hour clock: "01..PM" sorts before "11..AM" of the same morning, which is older.
  const char* names[] = {"T_2012_03_02_11_00_00_AM.KRX", "T_2012_03_02_01_00_00_PM.KRX",
                         "T_2012_03_02_03_00_00_PM.KRX"};
  // The three copies get times 0, 1 and 2 hours after this base, so the 11 AM copy is the oldest
  // although its name sorts last.
  const auto base = fs::file_time_type::clock::now() - std::chrono::hours(10);
  for (int i = 0; i < 3; ++i) {
    WriteBytes(copies.path() / names[i], "x");
    fs::last_write_time(copies.path() / names[i], base + std::chrono::hours(i));
  }
  // More than 51 copies are no failure.
  for (int i = 0; i < 60; ++i) {
    // These names hold no time stamp, so they are not dated copies and must all survive.
    const fs::path extra = copies.path() / ("Z_" + std::to_string(i) + ".KRX");
    WriteBytes(extra, "x");
    fs::last_write_time(extra, base + std::chrono::hours(5));
  }
  // The path names the newest copy; it selects the project, not the file to delete.
  AutoSave::DeleteOldestCopy(platform::FromPath(copies.path() / names[2]));
  EXPECT_FALSE(fs::exists(copies.path() / names[0]));
  EXPECT_TRUE(fs::exists(copies.path() / names[1]));
  // 3 copies and 60 other files, less the one deleted.
  EXPECT_EQ(platform::FolderFiles(copies.path()).size(), 62u);
  AutoSave::DeleteOldestCopy(copies.str() + "/none/x.KRX");  // a missing folder: nothing
}

}  // namespace
