/*
 * Exercises the automatic backup: a tick of the timer writes a dated copy of the project into a
 * folder named after it and returns the path, or returns nothing when it skips. The fixture
 * replaces the timer's clock, its store-in-use query and its status panel with members, so a test
 * sets the time or the busy state, calls Tick and reads what was written. A project file must
 * exist in the workspace before a tick writes anything.
 */
#include "saving_fixture.h"

#include "autosave.h"
#include "autosave_files.h"
#include "local_time.h"

#include <chrono>

namespace {

struct AutoSaveFixture : SavingFixture {
  // The callbacks capture this and read the members at each tick, so changing now or busy later
  // takes effect, and the fixture must stay where it was built.
  AutoSaveFixture() {
    timer.clock = [this] { return now; };
    timer.storeInUse = [this] { return busy; };
    timer.statusPanel = [this](std::string_view text) { panel.emplace_back(text); };
  }
  std::vector<std::string> Backups() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(workspace / "Mast 1")) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::tm now = At(2026, 3, 2, 14, 5, 9);
  bool busy = false;
  std::vector<std::string> panel;
  AutoSaveTimer timer{win, saving};
};

TEST(AutoSaveTest, UnsavedProjectGetsNothing) {
  AutoSaveFixture f;
  EXPECT_FALSE(f.timer.Tick());
  EXPECT_FALSE(fs::exists(f.workspace / "Mast 1"));
  EXPECT_TRUE(f.writer.calls.empty());
}

TEST(AutoSaveTest, WritesADatedCopyIntoTheProjectsFolder) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX", "saved");
  // Cleared so that a backup which marked the project as saved would be noticed.
  f.win.Flags.WasSaved = false;
  const auto written = f.timer.Tick();
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, (f.workspace / "Mast 1" / "Mast 1_2026_03_02_02_05_09_PM.KRX").string());
  EXPECT_EQ(ReadText(*written), "Mast 1\nG\n");
  EXPECT_FALSE(f.writer.calls[0].showProgress);
  EXPECT_EQ(ReadText(f.workspace / "Mast 1.KRX"), "saved");  // the project file is not touched
  EXPECT_FALSE(f.win.Flags.WasSaved);
  EXPECT_EQ(f.panel, (std::vector<std::string>{"Project backup in progress ............", ""}));
}

TEST(AutoSaveTest, KeepsFiveAndDeletesTheOldestByTime) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX");
  // Made at 11 AM, 1 PM, 2 PM, 3 PM and 4 PM: the 1 PM name sorts first, the 11 AM file is oldest.
  const std::vector<std::tm> times{At(2026, 3, 2, 11, 0, 0), At(2026, 3, 2, 13, 0, 0), At(2026, 3, 2, 14, 0, 0),
                                   At(2026, 3, 2, 15, 0, 0), At(2026, 3, 2, 16, 0, 0)};
  auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(10);
  for (const std::tm& t : times) {
    f.now = t;
    const auto written = f.timer.Tick();
    ASSERT_TRUE(written);
    // The ticks run within moments of each other, whatever the fake clock says, so the file times
    // are set by hand: ten to six hours ago, in the order of creation. The sixth copy keeps its
    // real time and is the newest.
    fs::last_write_time(*written, stamp);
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

TEST(AutoSaveTest, SkippedWhileTheStoreIsInUse) {
  AutoSaveFixture f;
  f.Touch("Mast 1.KRX");
  f.busy = true;
  EXPECT_FALSE(f.timer.Tick());
  EXPECT_TRUE(f.writer.calls.empty());
  EXPECT_TRUE(f.panel.empty());
  f.busy = false;
  EXPECT_TRUE(f.timer.Tick());
}

TEST(AutoSaveTest, NoStoreOpenByDefault) { EXPECT_FALSE(LoadingFileStoreInUse()); }

}  // namespace
