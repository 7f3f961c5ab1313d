// Calculate Loads and Analyze Tower on a typed guyed mast, with the outside programs in the program
// folder under the names the README gives (each one the tests' stand-in): each run ends with
// "Process Completed." and leaves its input and output in the project's workspace. A new project
// is checked before its first run: the check made with it looked at the cells alone.
#include "guyed_mast.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "main_view.h"

#include <QDockWidget>

#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AnalysisJourney, LoadsAndAnalysisRunAndLeaveTheirFiles) {
  Journey j("TORVALEER", {"pelmo", "Kavelinq"});
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = CheckedGuyedMast(j, workspace, "Mast D");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;

  // Calculate Loads: the project checked, the loading file written and handed to the loads
  // program with the name of its output.
  EXPECT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS OF MAST D\nend\n"),
            std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win.Flags.DataIsOk);
  EXPECT_TRUE(win.Flags.LoadCalcIsOk);
  std::vector<std::string> handed = HandedFiles(j);
  ASSERT_EQ(handed.size(), 2u);
  const fs::path loadingFile = handed[0], loadsOutput = handed[1];
  EXPECT_EQ(loadingFile.parent_path(), workspace);
  EXPECT_EQ(loadingFile.stem(), "Mast D");
  EXPECT_GT(fs::file_size(loadingFile), 0u);
  EXPECT_EQ(Slurp(loadsOutput), "LOADS OF MAST D\r\n");
  // The guy was looked up in the database on the way; the store's log keeps no trace of it.
  const std::string log = Slurp(j.userFolder() / "LadrixError.log");
  EXPECT_EQ(log.find("GUYDB"), std::string::npos) << log;

  // Analyze Tower: the loads are there, so the analysis program runs on its own input.
  EXPECT_EQ(RunWithStandIn(j, "mnuRunAnalysis", "errlog\nend\noutput\nANALYSIS OF MAST D\nend\n"),
            std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win.Flags.HadAnalysisRun);
  handed = HandedFiles(j);
  ASSERT_EQ(handed.size(), 2u);
  // Its input is what the loads program leaves beside its output.
  EXPECT_EQ(fs::path(handed[0]), workspace / "Mast D.USG");
  EXPECT_EQ(Slurp(handed[1]), "ANALYSIS OF MAST D\r\n");
  EXPECT_EQ(fs::path(handed[1]).parent_path(), workspace);
}

TEST(AnalysisJourney, ANewProjectIsCheckedBeforeItsFirstRun) {
  Journey j("TORVALEER", {"pelmo"});
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast E");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  EXPECT_FALSE(win.Flags.HadDataCheck) << "no Check Data has run";

  // Its tables empty, Calculate Loads stops at the check and lists what is missing.
  j.ScriptStandIn("errlog\nend\noutput\nLOADS OF MAST E\nend\n");
  j.RunMenu("mnuRunPelmora");
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(Journey::WaitUntil([&] { return strip->isVisible(); }, 30000)) << ::testing::PrintToString(j.prompter.texts());
  const Workbook& lines = j.view().errorStrip()->bkError;
  bool listed = false;
  for (int r = 1; r <= lines.MaxRow(); ++r)
    listed = listed || lines.TextRC(r, 1).rfind("ERROR: Mandatory Table! No Data! (LATTICE MAST MATERIALS)", 0) == 0;
  EXPECT_TRUE(listed) << "the empty mast materials are not listed";
  EXPECT_FALSE(fs::exists(j.userFolder() / "STANDIN.SEEN")) << "the loads program ran on unchecked tables";
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.DataIsOk);
}

// A mount of the delivered database on the mast: Calculate Loads hands the loads program its
// members as other-mounting rows of the loading file, and leaves the lists it built in the
// workspace for the user to look at.
TEST(AnalysisJourney, LoadsOfAMountCarryItsMembers) {
  Journey j("TORVALEER", {"pelmo"});
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = NewGuyedMast(j, workspace, "Mast F");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  std::vector<TypedRow> rows = CheckedGuyedMastRows();
  // Without the mast's own appurtenance, whose row as entered the reader would give instead.
  std::erase_if(rows, [](const TypedRow& r) { return r.node == "DISCRETE APPURTENANCES"; });
  rows.push_back({"ANTENNA MOUNTS", {}, {{1, "1"}, {2, "15"}, {4, "0"}, {5, "0"}}});
  TypeRows(j, win, rows);
  // The entry's name as the antenna search enters it into its cell (the search dialog itself is
  // not driven here).
  ASSERT_NE(j.PickNode(win, "ANTENNA MOUNTS"), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  win.bkGenTbls.SetTextRC(Journey::FirstDataRow(*grid), 3, "Ex Pipe Mnt");
  EXPECT_EQ(Journey::CellText(*grid, Journey::FirstDataRow(*grid), 3), "Ex Pipe Mnt");

  j.ScriptStandIn("errlog\nend\noutput\nLOADS OF MAST F\nend\n");
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuRunPelmora");
  ASSERT_TRUE(Journey::WaitUntil([&] { return !j.ToldSince(mark).empty(); }, 30000));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Process Completed."});

  EXPECT_EQ(Slurp(workspace / "Mast F_AntennasAsDA.csv"), "");
  const std::string mounts = Slurp(workspace / "Mast F_AntennaMountsAsDA.csv");
  EXPECT_EQ(mounts.rfind("\r\n\r\n\r\nAntenna #1\r\n", 0), 0u) << mounts;
  EXPECT_NE(mounts.find("Ex Pipe Mnt @ Elev - 15 Azim - 0\r\n"), std::string::npos) << mounts;

  const std::vector<std::string> handed = HandedFiles(j);
  ASSERT_FALSE(handed.empty());
  const std::string user = j.userFolder().native() + "/", program = (j.root() / "program").native() + "/";
  ASSERT_EQ(createCLadrix(handed[0].c_str(), user.c_str(), program.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
  ASSERT_EQ(ReadOtherMountings(), 0);
  // The mount's two pipes.
  std::vector<int> sources;
  for (std::int32_t i = 0; i < OtherMountingsSize(); ++i) {
    g_structures::Mount m{};
    ASSERT_EQ(OtherMountingsAt(i, &m), 0);
    sources.push_back(m.omflag);
  }
  EXPECT_EQ(sources, (std::vector<int>{77, 77}));
  DeleteObj();
}
