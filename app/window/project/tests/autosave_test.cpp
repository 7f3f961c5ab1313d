/*
 * Drives AutoSaveTimer one Tick at a time and checks which files appear on disk, using a clock, an
 * in-use flag and a status panel that the fixture supplies. A test sets now or busy, calls Tick,
 * then looks at the workspace, the recorded writer calls or the panel texts. Tick gives the path
 * of the copy it wrote, or nothing when it skipped. Copies go into a folder named like the project
 * inside the workspace, and a tick that writes a sixth copy removes the oldest by file time.
 */
#include "saving_fixture.h"

#include "autosave.h"
#include "autosave_files.h"
#include "file_test.h"
#include "local_time.h"

#include <chrono>

namespace {

// The hooks capture this and read now and busy when they are called, so a test can change both
// between two ticks. For the same reason the fixture has to stay at the address where it was
// built.
struct AutoSaveFixture : SavingFixture {
  AutoSaveFixture() {
    timer.clock = [this] { return now; };
    timer.storeInUse = [this] { return busy; };
    timer.statusPanel = [this](std::string_view text) { panel.emplace_back(text); };
  }
  // Call this after a tick has written something, because iterating a folder that doesn't exist
  // throws. The names are sorted since directory order is unspecified.
  std::vector<std::string> Backups() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(workspace / "Mast 1")) names.push_back(platform::FromPath(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }
  std::tm now = At(2026, 3, 2, 14, 5, 9);
  bool busy = false;
  std::vector<std::string> panel;
  // Declared last, so it is destroyed before the members its hooks read and write.
  AutoSaveTimer timer{win, saving};
};

// Mast 1.KRX is not created here, and that is the difference from the tests in which a copy is
// written.
TEST(AutoSaveTest, UnsavedProjectGetsNothing) {
  AutoSaveFixture f;
  EXPECT_FALSE(f.timer.Tick());
  EXPECT_FALSE(fs::exists(f.workspace / "Mast 1"));
  EXPECT_TRUE(f.writer.calls.empty());
}

TEST(AutoSaveTest, WritesADatedCopyIntoTheProjectsFolder) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX", "saved");
  f.win.Flags.WasSaved = false;
  const auto written = f.timer.Tick();
  ASSERT_TRUE(written);
  // The stamp uses a 12-hour clock: 14:05:09 becomes 02_05_09_PM. Sorting such names as text is
  // therefore not the same as sorting by time.
  EXPECT_EQ(*written, platform::FromPath(f.workspace / "Mast 1" / "Mast 1_2026_03_02_02_05_09_PM.KRX"));
  EXPECT_EQ(ReadText(platform::ToPath(*written)), "Mast 1\nG\n");
  // The copies' folder is the user's alone, whatever the umask.
  EXPECT_EQ(fs::status(f.workspace / "Mast 1").permissions(), fs::perms::owner_all);
  EXPECT_FALSE(f.writer.calls[0].showProgress);
  EXPECT_EQ(ReadText(f.workspace / "Mast 1.KRX"), "saved");  // the project file is not touched
  // Writing a copy does not count as saving, since the project file still holds the old data.
  EXPECT_FALSE(f.win.Flags.WasSaved);
  EXPECT_EQ(f.panel, (std::vector<std::string>{"Project backup in progress ............", ""}));
}

TEST(AutoSaveTest, KeepsFiveAndDeletesTheOldestByTime) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX");
  // Made at 11 AM, 1 PM, 2 PM, 3 PM and 4 PM: the 1 PM name sorts first, the 11 AM file is oldest.
  const std::vector<std::tm> times{At(2026, 3, 2, 11, 0, 0), At(2026, 3, 2, 13, 0, 0), At(2026, 3, 2, 14, 0, 0),
                                   At(2026, 3, 2, 15, 0, 0), At(2026, 3, 2, 16, 0, 0)};
  // File times are set by hand, one hour apart from ten hours back, because files written in one
  // test run could have almost equal times. All five stay older than the sixth copy, which keeps
  // its real time.
  auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(10);
  for (const std::tm& t : times) {
    f.now = t;
    const auto written = f.timer.Tick();
    ASSERT_TRUE(written);
    fs::last_write_time(platform::ToPath(*written), stamp);
    stamp += std::chrono::hours(1);
  }
  ASSERT_EQ(f.Backups().size(), 5u);
  f.now = At(2026, 3, 2, 17, 0, 0);
  ASSERT_TRUE(f.timer.Tick());
  const auto names = f.Backups();
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Mast 1_2026_03_02_11_00_00_AM.KRX"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Mast 1_2026_03_02_01_00_00_PM.KRX"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Mast 1_2026_03_02_05_00_00_PM.KRX"), 1);
}

// The copies' folder may be one of the user's, named like the project: only the copies the
// autosave writes (project name, time stamp, extension) are ever counted or deleted.
TEST(AutoSaveTest, DeletesOnlyItsOwnDatedCopies) {
  AutoSaveFixture f;
  f.win.prjName = "Reports";
  f.Touch("Reports.KRX", "saved");
  f.Touch("Other.KRX", "another project");
  const fs::path folder = f.workspace / "Reports";
  fs::create_directories(folder);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(100);
  // Near misses of a copy's name: no stamp, a word in place of the stamp, another extension,
  // another project, and a stamp with month 13 and XM.
  const std::vector<std::string> theUsers{"letter.doc", "Reports.KRX", "Reports_notes.KRX",
                                          "Reports_2020_01_01_01_00_00_AM.txt", "Other_2020_01_01_01_00_00_AM.KRX",
                                          "Reports_2020_13_01_01_00_00_XM.KRX"};
  for (const std::string& name : theUsers) {
    std::ofstream(folder / name) << "the user's";
    fs::last_write_time(folder / name, old);  // older than every copy
  }
  // Day 1 is the oldest copy and day 6 the newest. With the copy from the tick there are seven, so
  // days 1 and 2 have to go to get back to five.
  for (int day = 1; day <= 6; ++day) {
    const fs::path copy = folder / ("Reports_2020_02_0" + std::to_string(day) + "_01_00_00_AM.KRX");
    std::ofstream(copy) << "copy";
    fs::last_write_time(copy, old + std::chrono::hours(day));
  }
  ASSERT_TRUE(f.timer.Tick());
  for (const std::string& name : theUsers) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_EQ(ReadText(f.workspace / "Other.KRX"), "another project");
  // Four older copies kept, the two oldest gone, and the new one.
  for (int day = 1; day <= 6; ++day)
    EXPECT_EQ(fs::exists(folder / ("Reports_2020_02_0" + std::to_string(day) + "_01_00_00_AM.KRX")), day > 2) << day;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), static_cast<std::ptrdiff_t>(theUsers.size() + 5));
}

// "." and ".." would make the workspace itself, or the folder above it, the copies' folder.
TEST(AutoSaveTest, DotNamesGetNoCopiesAndDeleteNothing) {
  for (const char* name : {".", ".."}) {
    SCOPED_TRACE(name);
    AutoSaveFixture f;
    f.win.prjName = name;
    // The files are "..KRX" and "...KRX", ordinary file names, so the project does have a file and
    // the tick is refused because of the project's name.
    f.Touch(std::string(name) + ".KRX", "saved");
    // Six files, one more than the number of copies kept, so a clean-up that counted them as
    // copies would change the totals below.
    for (int n = 0; n < 6; ++n) f.Touch("Project" + std::to_string(n) + ".KRX", "a project");
    std::ofstream(f.root / "above.txt") << "above the workspace";
    const auto before = std::distance(fs::directory_iterator(f.workspace), {});
    const auto above = std::distance(fs::directory_iterator(f.root), {});
    EXPECT_FALSE(f.timer.Tick());
    EXPECT_TRUE(f.writer.calls.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(f.workspace), {}), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(f.root), {}), above);
  }
}

TEST(AutoSaveTest, SkippedWhileTheStoreIsInUse) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX");
  f.busy = true;
  EXPECT_FALSE(f.timer.Tick());
  EXPECT_TRUE(f.writer.calls.empty());
  // Not even the progress text appears, so the in-use check comes before the message.
  EXPECT_TRUE(f.panel.empty());
  f.busy = false;
  EXPECT_TRUE(f.timer.Tick());
}

TEST(AutoSaveTest, NoStoreOpenByDefault) { EXPECT_FALSE(LoadingFileStoreInUse()); }

}  // namespace
