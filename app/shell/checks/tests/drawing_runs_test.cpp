#include "drawing_runs.h"

#include "run_fixture.h"

#include <chrono>
#include <thread>

namespace {

TEST(DrawingTables, ProgramsAndResultsFiles) {
  EXPECT_EQ(DrawingProgramOf(DrawingCommand::DrawTower), "Orlistan");
  EXPECT_EQ(DrawingProgramOf(DrawingCommand::DrawResults), "Pemberal");
  EXPECT_EQ(DrawingProgramOf(DrawingCommand::PictureReport), "Fotrel");
  // Type 2 alone maps to .MST here; 0, 1 and 3 share .TVQ.
  const std::pair<std::int16_t, const char*> records[] = {{1, ".TVQ"}, {2, ".MST"}, {3, ".TVQ"}, {0, ".TVQ"}};
  for (const auto& [type, ext] : records) EXPECT_EQ(ResultsRecordExtension(type), ext) << type;
}

// Keeps the topmost requests in call order, so a waited run reads {true, false} and a run that is
// not waited for reads empty.
struct Order : MainWindowOrder {
  void SetMainWindowTopmost(bool topmost) override { calls.push_back(topmost); }
  std::vector<bool> calls;
};

// A project "My Tower" in its workspace; the detached programs run in a scratch folder made the
// current one, where the stand-in leaves what it saw.
struct Drawing : RunFixture {
  // Must stay above drawing: members are built in declaration order, and drawing is made from it.
  Order order;
  DrawingContext drawing{run, order};
  TempFolder scratch;
  // Taken before the constructor body changes the current folder. The destructor body puts it back
  // before scratch is destroyed, so the process has left that folder by then.
  fs::path before = fs::current_path();

  Drawing() {
    win.prjName = "My Tower";
    fs::current_path(scratch.path());
  }
  ~Drawing() override { fs::current_path(before); }

  std::string Project(const char* suffix) const {
    return (workspace.path() / (std::string("My Tower") + suffix)).string();
  }
  // The arguments the stand-in was started with in that folder, once it has written them.
  static std::vector<std::string> SeenArgs(const fs::path& folder) {
    // Polls up to 300 times at 10 ms, about 3 seconds, because a program that is not waited for
    // may still be starting. A test that expects no start therefore spends the whole time here.
    const fs::path seen = folder / "STANDIN.SEEN";
    for (int i = 0; i < 300 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file can exist before its text is complete, so the writer gets a moment more.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::istringstream in(fs::exists(seen) ? ReadBytes(seen) : std::string());
    std::string line;
    std::vector<std::string> args;
    // No file or an empty one gives an empty list, the same answer as a program started without
    // arguments; a test that must tell the two apart also asks whether the file exists.
    if (!std::getline(in, line)) return args;
    // The count follows the first six characters of the first line, and each argument has its own
    // line. An empty argument is a blank line and still counts, so {path, "FALSE", ""} comes back
    // as three entries.
    for (int n = std::stoi(line.substr(6)); n > 0 && std::getline(in, line); --n) args.push_back(line);
    return args;
  }
  std::vector<std::string> Seen() const { return SeenArgs(scratch.path()); }
};

TEST_F(Drawing, DrawResultsDrawsTheRecordFileOfTheTowerType) {
  // Both record files are written, so the tower type has to decide which one is drawn, not which
  // one happens to exist.
  Install("Pemberal");
  WriteBytes(Project(".MST"), "MAST RECORD");
  WriteBytes(Project(".TVQ"), "GUYED RECORD");
  WriteBytes(Project(".ELV"), "ELEVATIONS 10 20\r\nsecond line\r\n");
  General::RunPemberal(win, drawing);
  // The third argument is the first line of the .ELV file without its line end; with that file
  // gone it is still passed, as an empty string.
  EXPECT_EQ(Seen(), (std::vector<std::string>{Project(".MST"), "FALSE", "ELEVATIONS 10 20"}));
  EXPECT_TRUE(order.calls.empty());
  EXPECT_EQ(wait.openings(), 0);

  // Without this the next Seen would find the first run's file at once and return its arguments.
  fs::remove(scratch.path() / "STANDIN.SEEN");
  fs::remove(Project(".ELV"));
  win.PrjTowerType = 3;
  General::RunPemberal(win, drawing);
  EXPECT_EQ(Seen(), (std::vector<std::string>{Project(".TVQ"), "FALSE", ""}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Drawing, AMissingFileStartsNothingAndSaysNothing) {
  General::RunPemberal(win, drawing);  // not even the program is there
  General::RunOrlistan(win, drawing, false);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_FALSE(fs::exists(scratch.path() / "STANDIN.SEEN"));
}

// The .PLM file has to be there: without it the run ends silently, as in the test before, and
// never gets as far as reporting the program.
TEST_F(Drawing, AMissingProgramIsToldWithItsName) {
  WriteBytes(Project(".PLM"), "PLM");
  General::RunOrlistan(win, drawing, false);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("Orlistan"), std::string::npos) << prompter.prompts()[0].text;
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
}

TEST_F(Drawing, AWaitedDrawingRunsInItsFolderInFrontOfTheMainWindowAndEnds) {
  Install("Orlistan");
  WriteBytes(Project(".PLM"), "PLM");
  General::RunOrlistan(win, drawing, true);
  // Waited for: what it saw is there at once, in the program's folder.
  EXPECT_TRUE(fs::exists(programs / "STANDIN.SEEN"));
  EXPECT_EQ(SeenArgs(programs), (std::vector<std::string>{Project(".PLM"), "TRUE", ""}));
  // The topmost state is asked for once and taken back once, in that order.
  EXPECT_EQ(order.calls, (std::vector<bool>{true, false}));
  ASSERT_EQ(wait.repaints().size(), 1u);
  EXPECT_EQ(wait.repaints()[0].message, "Generating Tower Profile and Plan Views.");
  EXPECT_TRUE(wait.repaints()[0].secondRowVisible);
  EXPECT_FALSE(wait.repaints()[0].barVisible);
  EXPECT_FALSE(wait.isOpen());
}

TEST_F(Drawing, AWaitedDrawingIsGivenUpAfterTheLimit) {
  Install("Orlistan");
  // The sleep of 3000 outlasts the 200 ms limit, and the 2500 ms bound lies between the two, so a
  // call that waited for the program's own end would fail here.
  WriteBytes(programs / "STANDIN.TXT", "sleep 3000\n");
  WriteBytes(Project(".PLM"), "PLM");
  drawing.WaitLimit = std::chrono::milliseconds(200);
  const auto start = std::chrono::steady_clock::now();
  General::RunOrlistan(win, drawing, true);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  // Giving up must still take back the topmost state and close the wait window, just as a normal
  // end does.
  EXPECT_EQ(order.calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(wait.isOpen());
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Drawing, TheCableNetworkEditionDrawsNoTower) {
  Install("Orlistan");
  // The program and its .PLM file are both present, so the edition mode is what stops the drawing.
  catalogue.SetEditionMode(2);
  WriteBytes(Project(".PLM"), "PLM");
  General::RunOrlistan(win, drawing, false);
  EXPECT_TRUE(Seen().empty());
}

// The flags say that the data check has run and passed, so a drawing file can be made without a
// new check; a test of bad data clears HadDataCheck again.
struct InspectionDrawing : Drawing {
  InspectionDrawing() {
    catalogue.SetEditionMode(1);
    win.Flags.HadDataCheck = win.Flags.DataIsOk = true;
  }
};

TEST_F(InspectionDrawing, TheDrawingFileIsWrittenAfterASaveWithTheOtnCopyAndDrawn) {
  Install("Orlistan");
  // Old content under the same name shows that the file is replaced and not reused.
  WriteBytes(Project("_BRV.PLM"), "OLD");
  WriteBytes(Project(".otn"), "DRAWING INFO");
  General::RunOrlistan(win, drawing, false);
  EXPECT_EQ(runHost.saves, 1);
  EXPECT_EQ(runHost.written, std::vector<bool>{true});  // with its progress shown
  EXPECT_EQ(ReadBytes(Project("_BRV.PLM")), "PLM");
  EXPECT_EQ(ReadBytes(Project("_BRV.otn")), "DRAWING INFO");
  // In this edition the program is handed the freshly written _BRV file instead of the plain .PLM
  // one.
  EXPECT_EQ(Seen(), (std::vector<std::string>{Project("_BRV.PLM"), "FALSE", ""}));
  EXPECT_EQ(strip.shown, std::vector<bool>{false});
}

TEST_F(InspectionDrawing, InvalidDataWriteNothingAndTheQuietCallLeavesTheStrip) {
  Install("Orlistan");
  // The changed value makes the data invalid, and clearing the flag below makes the call check
  // again instead of relying on the earlier pass.
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 500);
  win.Flags.HadDataCheck = false;
  EXPECT_EQ(General::CreateInsDrawFile(win, run, true), "");
  EXPECT_TRUE(strip.shown.empty());
  EXPECT_EQ(strip.loaded, "");

  // With the last argument false the strip is hidden first and then loaded with what the check
  // found; the quiet call above touched neither.
  EXPECT_EQ(General::CreateInsDrawFile(win, run, false), "");
  EXPECT_EQ(strip.shown.front(), false);
  EXPECT_NE(strip.loaded, "");  // the check's errors
  EXPECT_EQ(runHost.saves, 0);
  EXPECT_TRUE(runHost.written.empty());

  // The refusal carries over to the drawing run: no file is written and no program starts.
  General::RunOrlistan(win, drawing, false);
  EXPECT_FALSE(fs::exists(Project("_BRV.PLM")));
  EXPECT_TRUE(Seen().empty());
}

TEST_F(InspectionDrawing, AFailedWriteOffersNoDrawing) {
  runHost.writerResult = -1;
  EXPECT_EQ(General::CreateInsDrawFile(win, run, false), "");
  catalogue.SetEditionMode(0);
  EXPECT_EQ(General::CreateInsDrawFile(win, run, false), "");  // the other editions have none
  // One write over both calls: the first reached the writer and failed, the second returned before
  // it because of the edition mode.
  EXPECT_EQ(runHost.written.size(), 1u);
}

TEST_F(InspectionDrawing, ThePictureReportGetsTheProjectAfterItsSave) {
  Install("Fotrel");
  win.txtPrjTitle = "  North site  ";
  General::RunFotrel(win, run);
  EXPECT_EQ(runHost.saves, 1);
  EXPECT_EQ(Seen(), std::vector<std::string>{});  // no project file: no parameters
  // Seen is empty for a program that never started too, so the file itself has to show that it
  // did.
  EXPECT_TRUE(fs::exists(scratch.path() / "STANDIN.SEEN"));

  fs::remove(scratch.path() / "STANDIN.SEEN");
  WriteBytes(Project(".BRV"), "PROJECT");
  General::RunFotrel(win, run);
  // One argument joined by semicolons: folder, project name, project file and the title without
  // its outer blanks.
  EXPECT_EQ(Seen(), std::vector<std::string>{workspace.path().string() + ";My Tower;My Tower.BRV;North site"});
}

}  // namespace
