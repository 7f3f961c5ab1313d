// The save driver: the backup, the file written beside the target, the standard number, the units
// there and back, the load-case section and the messages of a failed save.
#include "build_paths.h"
#include "file_test.h"
#include "save_fixture.h"

#include "backup_copy.h"
#include "files_beside.h"
#include "ladrix/file_calls.h"
#include "ladrixc/ladrixc.h"
#include "load_case_section.h"
#include "save_driver.h"
#include "vb_rules.h"

#include "hed/hed_encoder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

namespace save_test {
namespace {

namespace fs = std::filesystem;

// The other table families, recorded; a failure can be asked for at a load case.
struct RecordingSteps : save::SaveSteps {
  std::vector<std::string> calls;
  std::int32_t failAtLoadCase = 0;
  void AntennaTables(const save::SaveRun&, save::SaveState&) override { calls.push_back("antennas"); }
  void StructureTables(const save::SaveRun&, save::SaveState&, bool towerLocation) override {
    calls.push_back(towerLocation ? "structure+location" : "structure");
  }
  void AppurtenanceTables(const save::SaveRun&, save::SaveState&) override { calls.push_back("appurtenances"); }
  void FillEmptyLCTblsFromGen(frmPelmora& win) override {
    calls.push_back("fill");
    // What the filler does to a load case: it changes the load-case workbooks and choices.
    if (!win.bvLCTbls.empty()) win.bvLCTbls[0].SetTextSRC(1, 1, 1, "filled");
    win.LCExpValue[1] = 99;
  }
  void LoadCaseTables(const save::SaveRun&, save::SaveState&, std::int32_t n, Workbook&) override {
    calls.push_back("lc" + std::to_string(n));
    if (n == failAtLoadCase) throw save::WriterError(666, "2", "", -105, "LOAD_C" + std::to_string(n) + "*EXTRA LOADINGS");
  }
  void GenerateInspectionResults(frmPelmora&) override { calls.push_back("results"); }
  std::int16_t CableNetworkSave(frmPelmora&, const save::SaveEnvironment&, const std::string&, bool, bool, bool, bool,
                                bool, std::string&, std::int16_t) override {
    calls.push_back("cable network");
    return 0;
  }
};

struct Driver : SaveWindow {
  RecordingSteps steps;
  std::string target = InDir("ws/Mast.KRX");
  fs::path onDisk = dir.path() / "ws/Mast.KRX";  // the target as the file system names it
  save::SaveEnvironment env{.UserAppDir = refsText, .ProgramFolder = refsText, .wait = &wait, .steps = &steps};

  void SetUp() override {
    fs::create_directories(onDisk.parent_path());
    win.prjStandard = "U";
    win.PrjTowerType = 1;
    AddTable("WELD LINES", {kIntegerCol, kTextCol, kRealCol, kRealCol, kRealCol, kRealCol});
    // The checked loading files find the table with wide limits.
    const hed::Entry weldLines{.tableNumber = 1, .columnKinds = {3, 1, 2, 2, 2, 2}, .headingLines = {"WELD LINES"},
                               .format = "(i5,a6,4f10.2)", .upperLimits = {"1000", "!", "100", "100", "100", "100"},
                               .lowerLimits = {"0", "!", "0", "0", "0", "0"}};
    for (const char* file : {"PelmousI.hed", "PelmousM.hed"})
      refs.write(file, hed::encodeFile(hed::Variant::Input, std::span(&weldLines, 1)));
    PutRow("WELD LINES", 1, {1.0, std::string("E70"), 0.25, 0.5, 1.0, 2.0});
  }
  std::int16_t Save(bool loadingFile) {
    std::string message;
    return loadingFile ? CreatePLMF(win, env, target, true, false, false, true, true, message, 0)
                       : CreatePLMF(win, env, target, false, true, true, false, true, message, 0);
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(platform::ToPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void AddLoadCase(std::string title) {
    win.bvLCTbls.emplace_back();
    win.bvLCTbls.back().SetNumSheets(1);
    win.LCTitles.push_back(std::move(title));
    win.LCOverrideLoads.push_back(1);
    ++win.PrjNOfLC;
  }
  // The load-case titles of the written file.
  std::vector<std::string> Titles() {
    Reopen();
    std::vector<std::string> titles;
    char text[81];
    for (std::int32_t lc = 1; ReadLoadingTitle(lc, text) == 0; ++lc) titles.emplace_back(text);
    return titles;
  }
};

TEST_F(Driver, BackupNamesAndTheirCounter) {
  EXPECT_FALSE(save::BackupPath(onDisk));  // no file: no backup
  std::ofstream(onDisk) << "old";
  EXPECT_EQ(save::BackupPath(onDisk), fs::path(dir.file("ws/Mast_backup.KRX")));
  std::ofstream(dir.file("ws/Mast_backup.KRX")) << "older";
  EXPECT_EQ(save::BackupPath(onDisk), fs::path(dir.file("ws/Mast_backup(1).KRX")));

  // A save over it: the new backup goes after the save, the older one stays.
  path = target;
  ASSERT_EQ(Save(false), 0);
  EXPECT_FALSE(fs::exists(dir.file("ws/Mast_backup(1).KRX")));
  EXPECT_EQ(Bytes(InDir("ws/Mast_backup.KRX")), "older");
  EXPECT_NE(Bytes(target), "old");
  EXPECT_FALSE(fs::exists(platform::ToPath(target + ".saving")));
}

// A killed save leaves its backup as a second name of the project file: the next save removes
// exactly those. A copy of the project's bytes under a backup name may be one the user made by hand
// and stays, as every look-alike does.
TEST_F(Driver, TheNextSaveRemovesTheBackupsOfKilledSaves) {
  using save_test::Made;
  path = target;
  ASSERT_EQ(Save(false), 0);
  const std::string saved = Bytes(target);
  const std::vector<save_test::Beside> files = {
      {"Mast_backup.KRX", Made::Copy, false},  // the user's own copy, equal to the project
      {"Mast_backup(1).KRX", Made::SecondName, true},
      {"Mast_backup(7).KRX", Made::SecondName, true},
      {"Mast_backup(32767).KRX", Made::SecondName, true},
      {"Mast_backup(8).KRX", Made::Copy, false},
      {"Mast_backup(2).KRX", Made::OtherBytes, false},  // the user's older copy, or a project of that name
      {"Mast_backup(3).KRX", Made::Link, false},
      {"Mast_backup(1).KRX.txt", Made::Copy, false},
      {"Other_backup(1).KRX", Made::Copy, false},
      {"Mast_backup(01).KRX", Made::Copy, false},
      {"Mast_backup(32768).KRX", Made::Copy, false},
      {"Mast_backup().KRX", Made::Copy, false},
      {"Mast_backup(1).krx", Made::Copy, false},
      {"Mast_backup(1)x.KRX", Made::Copy, false},
  };
  save_test::MakeBeside(onDisk, files);
  ASSERT_EQ(Save(false), 0);
  save_test::ExpectOnlyTheUsersStay(onDisk, files, saved);
  // This save's own backup went as well: the project and the user's files are all there is.
  const auto users = std::count_if(files.begin(), files.end(), [](const auto& f) { return !f.killedSaves; });
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 1 + users);
}

TEST_F(Driver, ExhaustedBackupCounterTouchesNothing) {
  std::ofstream(onDisk) << "old";
  std::ofstream(dir.file("ws/Mast_backup.KRX")) << "b";
  for (int n = 1; n <= 32767; ++n) std::ofstream(dir.file("ws/Mast_backup(" + std::to_string(n) + ").KRX"));
  const auto before = std::distance(fs::directory_iterator(dir.file("ws")), {});
  EXPECT_EQ(Save(false), -1);
  EXPECT_EQ(prompter.texts().back().rfind("The project was NOT saved: no backup name is free beside ", 0), 0u)
      << prompter.texts().back();
  EXPECT_EQ(Bytes(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), before);
}

TEST_F(Driver, FailedSaveChangesNothingOnDisk) {
  std::ofstream(onDisk) << "old file";
  std::ofstream(dir.file("ws/Mast_backup.KRX")) << "older";
  AddLoadCase("one");
  steps.failAtLoadCase = 1;
  EXPECT_EQ(Save(false), -1);
  EXPECT_EQ(Bytes(target), "old file");  // still the old one, whole
  // The old file stands, so this save's backup went; an older one stays.
  EXPECT_FALSE(fs::exists(dir.file("ws/Mast_backup(1).KRX")));
  EXPECT_EQ(Bytes(InDir("ws/Mast_backup.KRX")), "older");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 2);
  EXPECT_EQ(prompter.prompts().back().text,
            "Error saving: LOAD_C1*EXTRA LOADINGS table.\r\n\r\nCheck data in row #2");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
  // The static load case is gone again.
  EXPECT_EQ(win.bvLCTbls.size(), 1u);
  EXPECT_EQ(win.LCTitles.size(), 1u);

  steps.failAtLoadCase = 0;
  ASSERT_EQ(Save(false), 0);
  EXPECT_NE(Bytes(target), "old file");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 2);
}

// The file on disk as the user set it up: a read-only file is not replaced, the new file takes the
// old one's mode, and a linked project file is saved at the link's end with the link kept.
TEST_F(Driver, ReadOnlyFilesModesAndLinks) {
  std::ofstream(onDisk) << "old";
  fs::permissions(onDisk, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Save(false), -1);
  EXPECT_NE(prompter.texts().back().find("NOT saved: the file " + target + " is read-only"), std::string::npos)
      << prompter.texts().back();
  EXPECT_EQ(Bytes(target), "old");
  EXPECT_EQ(fs::status(onDisk).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 1);

  fs::permissions(onDisk, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(Save(false), 0);
  EXPECT_NE(Bytes(target), "old");
  EXPECT_EQ(fs::status(onDisk).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const fs::path shared = dir.path() / "shared/Mast.KRX";
  fs::create_directories(shared.parent_path());
  std::ofstream(shared) << "shared copy";
  fs::remove(onDisk);
  fs::create_symlink(shared, onDisk);
  ASSERT_EQ(Save(false), 0);
  EXPECT_TRUE(fs::is_symlink(onDisk));
  EXPECT_NE(Bytes(platform::FromPath(shared)), "shared copy");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("shared")), {}), 1);
}

// The store's own close reports a failed last write: the save says so and the file stays.
TEST_F(Driver, AFailedCloseIsNoSave) {
  std::ofstream(onDisk) << "old";
  ladrix::file_calls::FailCall(0, 0);
  ASSERT_EQ(Save(false), 0);
  const std::int64_t calls = ladrix::file_calls::Calls();
  // The calls of a save: the store's writes and close, then the sync, the rename and the folder's.
  for (std::int64_t n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    std::ofstream(onDisk, std::ios::trunc) << "old";
    ladrix::file_calls::FailCall(n, ENOSPC);
    const std::int16_t result = Save(false);
    ladrix::file_calls::FailCall(0, 0);
    // Only the folder's sync comes after the rename.
    if (n <= calls - 2) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(Bytes(target), "old");
      EXPECT_NE(prompter.texts().back().find("NOT saved: the disk is full"), std::string::npos) << prompter.texts().back();
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_NE(Bytes(target), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("ws")), {}), 1);
  }
}

TEST_F(Driver, StandardNumbers) {
  struct Case {
    const char* standard;
    const char* target;
    std::int16_t want;
  };
  const Case cases[] = {{"U", "", 1}, {"U", "G", 2}, {"C18", "", 9}, {"A1170", "", 8}, {"X", "", 0}, {"H", "Q", 7}};
  for (const auto& c : cases) {
    win.prjStandard = c.standard;
    win.ConvTargetStd = c.target;
    EXPECT_EQ(save::StandardNumber(win), c.want) << c.standard << "/" << c.target;
  }
}

TEST_F(Driver, LoadCasesOfAProjectSave) {
  path = target;
  // No load cases: the project file holds only the static load case.
  ASSERT_EQ(Save(false), 0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"&STATIC&"}));
  DeleteObj();
  AddLoadCase("Wind 1");
  AddLoadCase(std::string("\t\x01 "));  // control characters only
  ASSERT_EQ(Save(false), 0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Wind 1", save::kNoTitle, "&STATIC&"}));
  EXPECT_EQ(win.LCTitles[1], save::kNoTitle);  // kept in the project
  EXPECT_EQ(win.LCTitles.size(), 2u);
  EXPECT_EQ(steps.calls.back(), "lc3");
}

TEST_F(Driver, LoadingFileLeavesLoadCasesAsTheyWere) {
  path = target;
  ASSERT_EQ(Save(true), 0);
  EXPECT_TRUE(Titles().empty());  // no load cases: none in the loading file
  DeleteObj();
  AddLoadCase("Wind 1");
  win.bvLCTbls[0].SetTextSRC(1, 1, 1, "as entered");
  win.LCExpValue[1] = 3;
  ASSERT_EQ(Save(true), 0);
  EXPECT_EQ(win.bvLCTbls[0].TextSRC(1, 1, 1), "as entered");
  EXPECT_EQ(win.LCExpValue[1], 3);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Wind 1"}));
}

TEST_F(Driver, InspectionProjectWritesTheDefaultLoadCaseOnly) {
  path = target;
  win.PrjType = 1;
  AddLoadCase("Own");
  ASSERT_EQ(Save(false), 0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{save::kDefaultInspectionLoadCase}));
}

TEST_F(Driver, MetricProjectIsMetricAgainAfterAFailure) {
  win.prjUnits = "M";
  win.TblInfoList.back().ConvFactors = {0.3048, 1, 1, 1};  // column 3 in metres
  win.PrjV_max = 40;
  win.PrjDepth = 25;
  win.PrjTi_min = -1;
  AddLoadCase("one");
  steps.failAtLoadCase = 1;
  const double before = win.bvGenTbls.NumberSRC(Sheet("WELD LINES"), kHeadRows + 1, 3);
  EXPECT_EQ(Save(true), -1);
  EXPECT_EQ(win.bvGenTbls.NumberSRC(Sheet("WELD LINES"), kHeadRows + 1, 3), before);
  EXPECT_EQ(win.PrjV_max, 40.0f);
  EXPECT_EQ(win.PrjDepth, 25.0f);
  EXPECT_EQ(win.PrjTi_min, -1.0f);
}

TEST_F(Driver, MessagesOfFailures) {
  struct Case {
    std::function<void()> fail;
    std::string text;
    PromptIcon icon;
  };
  win.lblTwrType = "Self Supporting Lattice";
  const Case cases[] = {
      {[] { throw save::WriterError(666, "3", "", -105, "GUY GEOMETRY"); },
       "Error saving: GUY GEOMETRY table.\r\n\r\nCheck data in row #3", PromptIcon::Critical},
      {[] { throw VB::Error(70); },
       "The file is locked by the ZoruRevized module. Close the ZoruRevized and click Calculate Loads again.",
       PromptIcon::Information},
      {[] { throw VB::Error(11); }, "Error: " + VB::Error(11).description(), PromptIcon::None},
      {[] { throw save::WriterError(5, "", ""); }, "Can't create a binary file for loads calculation!\r\nError: ",
       PromptIcon::Critical},
  };
  struct Failing : RecordingSteps {
    std::function<void()> fail;
    void AppurtenanceTables(const save::SaveRun&, save::SaveState&) override { fail(); }
  } failing;
  env.steps = &failing;
  for (const auto& c : cases) {
    failing.fail = c.fail;
    win.PrjTowerType = 1;
    EXPECT_EQ(Save(true), -1);
    EXPECT_EQ(prompter.prompts().back().text, c.text);
    EXPECT_EQ(prompter.prompts().back().icon, c.icon);
  }
  EXPECT_EQ(win.PrjTowerType, 1);  // only error 70 puts it back to 2, and the last case was not 70
  failing.fail = [] { throw VB::Error(70); };
  EXPECT_EQ(Save(true), -1);
  EXPECT_EQ(win.PrjTowerType, 2);
}

// The message names what the store did not find, and where.
TEST_F(Driver, CaseDWhenTheStoreCannotBeCreated) {
  const std::string missing = InDir("no such folder");
  struct Case {
    std::string user, program, cause;
  };
  const Case cases[] = {
      {missing, missing, "the transmission-line database is missing or unreadable in " + missing},
      {refsText, missing, "the table-header file is missing or unreadable in " + missing},
  };
  for (const Case& c : cases) {
    env.UserAppDir = c.user;
    env.ProgramFolder = c.program;
    EXPECT_EQ(Save(false), -1);
    EXPECT_EQ(prompter.prompts().back().text, "Can't create a binary file for loads calculation!\r\nError: " + c.cause);
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
    EXPECT_FALSE(fs::exists(onDisk));
  }
}

TEST_F(Driver, CompanionPathsStayInTheWorkspace) {
  win.PrjWorkspace = InDir("ws");
  win.prjName = "a/../../b";
  const auto plm = save::CompanionPath(win, ".PLM");
  ASSERT_TRUE(plm);
  EXPECT_EQ(platform::FromPath(plm->filename()), "a~SL..~SL..~SLb.PLM");
  EXPECT_EQ(plm->parent_path(), fs::path(dir.file("ws")));
  win.prjName = "..";
  EXPECT_FALSE(save::CompanionPath(win, ""));
  win.PrjWorkspace = "";
  EXPECT_FALSE(save::CompanionPath(win, ".PLM"));
}

// The index of the pictures folder follows a save of the project's own file only: a backup written
// elsewhere must leave it as the last real save wrote it.
TEST_F(Driver, OnlyTheProjectsOwnFileRewritesItsIndex) {
  win.PrjWorkspace = InDir("ws");
  win.prjName = "Mast";
  win.cmdPrjAttach.Tag = "saved.jpg;";
  fs::create_directories(platform::ToPath(win.PrjWorkspace) / "Mast_pic");
  fs::copy_file(fs::path(XML_TEMPLATE_DIR) / "XMLTampl.xml", refs.file("XMLTampl.xml"));
  const fs::path index = platform::ToPath(win.PrjWorkspace) / "Mast_pic" / "Mast.XML";
  ASSERT_EQ(Save(false), 0);
  ASSERT_TRUE(fs::exists(index));
  const std::string saved = Bytes(platform::FromPath(index));
  EXPECT_NE(saved.find("saved.jpg;"), std::string::npos);

  win.cmdPrjAttach.Tag = "unsaved.jpg;";
  std::string message;
  const std::string backup = InDir("ws/Mast/Mast_2026_01_02_03_04_05_AM.KRX");
  fs::create_directories(platform::ToPath(backup).parent_path());
  ASSERT_EQ(CreatePLMF(win, env, backup, false, true, true, false, false, message, 0), 0);
  EXPECT_TRUE(fs::exists(platform::ToPath(backup)));
  EXPECT_EQ(Bytes(platform::FromPath(index)), saved);

  EXPECT_TRUE(save::IsProjectFile(win, target));
  EXPECT_FALSE(save::IsProjectFile(win, backup));
  EXPECT_FALSE(save::IsProjectFile(win, InDir("Mast.KRX")));
  EXPECT_FALSE(save::IsProjectFile(win, InDir("ws/Other.KRX")));
}

}  // namespace
}  // namespace save_test
