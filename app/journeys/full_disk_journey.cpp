// A guyed mast saved onto a disk that has filled up: the main window says the project was not saved
// and why, the file on disk is the last one saved, and the window stays open with the change, so
// that the user can free room and save again. The disk is a small file system really filled up
// where the machine lets the journey mount one; elsewhere the file layer is told to fail the save's
// first write as a full disk fails it.
#include "guyed_mast.h"

#include "file_test.h"
#include "ladrix/file_calls.h"

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace {

// The workspace folder, on a file system of its own when one can be mounted.
class SmallDisk {
public:
  explicit SmallDisk(std::filesystem::path at) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=4m") == 0;
  }
  ~SmallDisk() {
    ladrix::file_calls::FailCall(0, 0);
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  void FillUp() const {
    if (!mounted_) {
      ladrix::file_calls::FailCall(1, ENOSPC);
      return;
    }
    std::ofstream out(filler(), std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }
  void FreeRoom() const {
    ladrix::file_calls::FailCall(0, 0);
    std::filesystem::remove(filler());
  }

private:
  std::filesystem::path filler() const { return at_ / "filler.bin"; }
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace

TEST(FullDiskJourney, ASaveOntoAFullDiskSaysNotSavedAndKeepsTheProjectOpen) {
  Journey j;
  const std::filesystem::path workspace = j.root() / "Masts";
  const SmallDisk disk(workspace);
  frmPelmora* win = NewGuyedMast(j, workspace, "Mast F");
  ASSERT_NE(win, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *win, rows);
  j.RunMenu("mnuFileSave");
  const std::filesystem::path file = workspace / "Mast F.KRX";
  ASSERT_TRUE(std::filesystem::exists(file));
  ASSERT_TRUE(win->Flags.WasSaved);
  const std::string saved = FileBytes(file);

  j.PickNode(*win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys);
  Journey::TypeIntoCell(*guys, row, 1, "35");
  const QString typed = Journey::CellText(*guys, row, 1);

  disk.FillUp();
  std::size_t mark = j.Mark();
  j.RunMenu("mnuFileSave");
  const std::vector<std::string> told = j.ToldSince(mark);
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
  EXPECT_EQ(told[0].rfind("The project was NOT saved: the disk is full", 0), 0u) << told[0];
  EXPECT_NE(told[0].find("The file on disk is unchanged."), std::string::npos) << told[0];
  EXPECT_EQ(j.prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_TRUE(FileBytes(file) == saved) << "the saved file changed";

  // The window is still there with the change, not marked as saved.
  EXPECT_EQ(j.Active(), win);
  EXPECT_FALSE(win->Flags.WasSaved);
  ASSERT_EQ(j.ShownGrid(*win), guys);
  EXPECT_EQ(Journey::CellText(*guys, row, 1), typed);

  // With room again the same command saves it.
  disk.FreeRoom();
  mark = j.Mark();
  j.RunMenu("mnuFileSave");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  EXPECT_TRUE(win->Flags.WasSaved);
  EXPECT_FALSE(FileBytes(file) == saved);
  const auto names = [&] {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(workspace)) n.push_back(platform::FromPath(e.path().filename()));
    return n;
  }();
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.find("_backup") != n.npos || n.find(".saving") != n.npos; }),
            0)
      << ::testing::PrintToString(names);
}
