// Panel antennas and antenna mounts in both forms, their group ids, and shrouds by standard.
#include "save_fixture.h"

#include "../../../databases/antennas/antenna_db_file.h"
#include "antenna_readers.h"
#include "external_mount_lists.h"
#include "failing_calls.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "antenna_writers.h"
#include "ladrixc/ladrixc.h"
#include "table_rows.h"
#include "table_sections.h"

namespace save_test {
namespace {

namespace fs = std::filesystem;

struct Antennas : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddLatticePanel();
    AddTable("ANTENNAS OFFSET", Kinds(12, {{3, kTextCol}}));
    AddTable("ANTENNA MOUNTS OFFSET", Kinds(11, {{3, kTextCol}}));
    AddTable("ANTENNAS", Kinds(10, {{3, kTextCol}}));
    AddTable("ANTENNA MOUNTS", Kinds(9, {{3, kTextCol}}));
  }
  void OffsetAntennas() {
    PutRow("ANTENNAS OFFSET", 1, {7.0, 30.0, std::string("PANEL A"), 4.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0});
    PutRow("ANTENNAS OFFSET", 2, {8.0, 40.0, std::string("PANEL B"), 4.0, 120.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0});
  }
  std::vector<g_structures::PanelAntennas> PolarAntennas() {
    EXPECT_EQ(ReadPanelAntennas(), 0);
    std::vector<g_structures::PanelAntennas> rows(static_cast<std::size_t>(PanelAntennasSize()));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(PanelAntennasAt(static_cast<std::int32_t>(i), &rows[i]), 0);
    return rows;
  }
};

TEST_F(Antennas, OffsetExportConvertsWritesGroupIdsAndLeavesTheProjectAsItWas) {
  OffsetAntennas();
  PutRow("ANTENNAS", 1, {1.0, 99.0, std::string("OLD"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  save::SaveState state;
  state.externalMounts.AntennaGroupIds = {21, 22};
  Create(2, 1, true, false);
  save::WriteAntennaTables(Run(false, false), state);
  // The converted rows are gone again and the row from before is back.
  ASSERT_EQ(Rows("ANTENNAS"), 1);
  EXPECT_EQ(Text("ANTENNAS", 1, 3), "OLD");
  EXPECT_EQ(Rows("ANTENNAS OFFSET"), 2);
  Reopen();
  ASSERT_EQ(ReadPanelAntennasOff(), 0);
  EXPECT_EQ(PanelAntennasOffSize(), 2);
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 2u);
  EXPECT_FLOAT_EQ(polar[0].values[0], 30);
  EXPECT_FLOAT_EQ(polar[1].values[0], 40);
  EXPECT_EQ(polar[0].groupid, 21);
  EXPECT_EQ(+polar[1].groupid, 22);
  EXPECT_EQ(polar[1].antid, 8);
}

TEST_F(Antennas, SaveConvertsNothingAndEmptiesOnlyThePolarTableOfItsOwnOffsetTable) {
  OffsetAntennas();
  PutRow("ANTENNAS", 1, {1.0, 99.0, std::string("OLD"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  PutRow("ANTENNA MOUNTS", 1, {2.0, 50.0, std::string("MOUNT"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0});
  save::SaveState state;
  Create(2, 1);
  save::WriteAntennaTables(Run(true, true), state);
  EXPECT_TRUE(EmptyTbl(win.bvGenTbls, Sheet("ANTENNAS")));  // with no ANTENNA MOUNTS OFFSET rows
  EXPECT_EQ(Rows("ANTENNA MOUNTS"), 1);
  Reopen();
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 1u);  // the sheet as it stood
  EXPECT_FLOAT_EQ(polar[0].values[0], 99);
  EXPECT_EQ(polar[0].groupid, 0);
  ClearRows("ANTENNA MOUNTS");
  ASSERT_TRUE(ReadAntennaMountTbl(win));
  ASSERT_EQ(Rows("ANTENNA MOUNTS"), 1);
  EXPECT_EQ(Text("ANTENNA MOUNTS", 1, 3), "MOUNT");
  // Column 9 reaches the file; the loader's reader stops after column 8.
  ASSERT_EQ(ReadAntennaMounts(), 0);
  g_structures::AntennaMounts m{};
  ASSERT_EQ(AntennaMountsAt(0, &m), 0);
  EXPECT_EQ(m.mntid, 8);
  EXPECT_EQ(m.mntpipeid, 0);
}

TEST_F(Antennas, SurplusRowsGetGroupIdZero) {
  for (std::int32_t r = 1; r <= 3; ++r)
    PutRow("ANTENNAS", r, {double(r), 10.0 * r, std::string("P"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0});
  save::SaveState state;
  state.externalMounts.AntennaGroupIds = {5};
  Create(2, 1, true, false);
  save::WriteAntennaTables(Run(false, false), state);
  EXPECT_EQ(Rows("ANTENNAS"), 3);  // no offset rows: the table is left alone
  Reopen();
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 3u);
  EXPECT_EQ((std::vector<int>{polar[0].groupid, polar[1].groupid, polar[2].groupid}), (std::vector<int>{5, 0, 0}));
}

TEST_F(Antennas, PoleOffsetRowsCarryZerosForTheLegValues) {
  win.PrjTowerType = 3;
  PutRow("ANTENNAS OFFSET", 1, {7.0, 30.0, std::string("PANEL A"), 4.0, 15.0, 1.0, 6.0, 7.0, 2.0, 3.0});
  PutRow("ANTENNA MOUNTS OFFSET", 1, {9.0, 30.0, std::string("MOUNT"), 4.0, 15.0, 1.0, 6.0, 7.0});
  Create(2, 3);
  save::SaveState state;
  save::WriteAntennaTables(Run(true, true), state);
  Reopen();
  ASSERT_EQ(ReadPanelAntennasOff(), 0);
  g_structures::PanelAntennasOffset a{};
  ASSERT_EQ(PanelAntennasOffAt(0, &a), 0);
  EXPECT_EQ((std::vector<float>(a.values, a.values + 8)), (std::vector<float>{30, 4, 15, 0, 0, 1, 6, 7}));
  EXPECT_EQ((std::vector<int>{a.antid, a.mntid, a.mntpipeid}), (std::vector<int>{7, 2, 3}));
  ASSERT_EQ(ReadAntennaMountsOff(), 0);
  g_structures::AntennaMountsOffset m{};
  ASSERT_EQ(AntennaMountsOffAt(0, &m), 0);
  EXPECT_EQ(m.values[3], 0);
  EXPECT_EQ((std::vector<int>{m.antid, m.mntid, m.mntpipeid}), (std::vector<int>{9, 0, 0}));
}

// A loading file has shrouds for the cluster standards; a project save keeps them for A1170 too,
// whose tree shows the table.
TEST_F(Antennas, ShroudsOnlyForTheClusterStandards) {
  AddTable("SHROUDS", Kinds(8));
  PutRow("SHROUDS", 1, {10.0, 20.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
  struct Case {
    const char* standard;
    bool projectSave;
    std::int32_t rows;
  };
  for (const Case& c : {Case{"H", false, 1}, Case{"A1170", false, 0}, Case{"U", false, 0}, Case{"H", true, 1},
                        Case{"A1170", true, 1}, Case{"U", true, 0}}) {
    SCOPED_TRACE(std::string(c.standard) + (c.projectSave ? " project save" : " loading file"));
    win.prjStandard = c.standard;
    Create(7, 1);
    save::SaveState state;
    save::WriteAppurtenanceSection(Run(c.projectSave, c.projectSave), state);
    Reopen();
    ASSERT_EQ(ReadShrouds(), 0);
    EXPECT_EQ(ShroudsSize(), c.rows);
    DeleteObj();
  }
}

// ---- the external-mount lists of a loading file ----

struct MountLists : Antennas {
  void SetUp() override {
    Antennas::SetUp();
    win.prjName = "Site";
    win.PrjWorkspace = platform::FromPath(dir.path());
    win.PrjOMFormat = 1;  // positions at member ends
  }
  // An entry file of the database of the kind under the user folders.
  void Entry(const char* database, const char* name, const std::string& plain) {
    const fs::path file = dir.path() / "user" / database / "Group" / (std::string(name) + ".txt");
    fs::create_directories(file.parent_path());
    AntennaDBFile::WritePlainText(file, plain);
  }
  save::SaveRun ExportRun() {
    save::SaveRun run = Run(false, false);
    run.UserAppDir = InDir("user");
    run.UserAntennaDBDir = InDir("user/AntennasDB");
    run.UserAntMountDBDir = InDir("user/AntennaMountsDB");
    return run;
  }
  std::string Csv(const char* suffix) { return ladrix_test::readFile(dir.file(std::string("Site") + suffix)); }
  save::SaveState state;
  modCreatePlmFile::ExternalMountMaterials materials;
};

// An upright pipe 4 long from the entry's origin; a mount of a supporting pipe and a mounting pipe.
constexpr const char* kPanel = "Torvale,Panel Antenna\n1,PIPE,2,2,0.1,0,490,0,0,0,0,90,48,Panel,1\n";
constexpr const char* kMount =
    "Torvale,Pipe Mount\n1,PIPE,2,2,0.1,0,490,0,0,0,0,90,24,Supporting Pipe,1\n"
    "2,SR,1,1,0,0,490,0,12,0,0,90,12,Mounting Pipe,2\n";

TEST_F(MountLists, RowsBecomeMembersWithTheirGroupIdsAndCsvFiles) {
  Entry("AntennasDB", "PANEL", kPanel);
  Entry("AntennaMountsDB", "MOUNT", kMount);
  PutRow("ANTENNAS", 1, {1.0, 10.0, std::string("MISSING"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  PutRow("ANTENNAS", 2, {1.0, 99.0, std::string("PANEL"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, "", true);
  PutRow("ANTENNAS", 3, {2.0, 20.0, std::string("PANEL"), 0.0, 0.0, 0.0, 0.0, 0.0, 7.0, 3.0});
  PutRow("ANTENNA MOUNTS", 1, {5.0, 30.0, std::string("MOUNT"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  EXPECT_TRUE(modCreatePlmFile::CreatePlmF_DAs_List_For_ExternalMounts(ExportRun(), state.externalMounts, materials));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Can't locate MISSING antenna in the Antenna database"});
  // The ignored row is not counted: the panel is the second used row.
  EXPECT_EQ(state.externalMounts.AntennaGroupIds, (std::vector<std::int32_t>{0, -10001}));
  EXPECT_EQ(state.externalMounts.AntennaMountGroupIds, (std::vector<std::int32_t>{-10002}));
  const auto& m = state.externalMounts.ExternalMountDAs;
  const auto& links = state.externalMounts.ExternalMountDALinks;
  ASSERT_EQ(links.size(), m.size());
  ASSERT_EQ(m.size(), 3u);
  EXPECT_FLOAT_EQ(m[0].elevation, 20);  // raised by the row's elevation
  EXPECT_FLOAT_EQ(m[0].length, 4);
  EXPECT_FLOAT_EQ(m[0].vertOrient, 90);
  EXPECT_EQ(m[0].source, 88);
  EXPECT_EQ(m[0].groupId, -10001);
  EXPECT_EQ((std::vector<int>{links[0].pipeFlag, links[0].pipeId, links[0].mountId}), (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(m[0].material.size(), 9u);
  EXPECT_EQ(m[2].source, 77);
  EXPECT_EQ((std::vector<int>{links[2].pipeFlag, links[2].pipeId, links[2].mountId}), (std::vector<int>{1, 2, 5}));
  EXPECT_FLOAT_EQ(m[2].elevation, 30);
  EXPECT_FLOAT_EQ(m[2].distance, 1);
  // Two sections added: the pipe and the round bar.
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[1].SectionName, "PIPE         ");
  EXPECT_FLOAT_EQ(materials[1].Vertical, 2);

  const std::string antennas = Csv("_AntennasAsDA.csv");
  EXPECT_EQ(antennas.find("Antenna #1"), std::string::npos);
  EXPECT_EQ(antennas.rfind("\r\n\r\n\r\nAntenna #2\r\n20,", 0), 0u) << antennas;
  EXPECT_NE(antennas.find(",-10001,PANEL @ Elev - 20 Azim - 0\r\n"), std::string::npos) << antennas;
  EXPECT_NE(antennas.find("PIPE         ,"), std::string::npos);
  EXPECT_NE(Csv("_AntennaMountsAsDA.csv").find("Antenna #3\r\n"), std::string::npos);
}

TEST_F(MountLists, PositionsUnitsAndEmptyTables) {
  // No rows: both files, empty.
  EXPECT_FALSE(modCreatePlmFile::CreatePlmF_DAs_List_For_ExternalMounts(ExportRun(), state.externalMounts, materials));
  EXPECT_EQ(Csv("_AntennasAsDA.csv"), "");
  EXPECT_EQ(Csv("_AntennaMountsAsDA.csv"), "");
  EXPECT_TRUE(state.externalMounts.ExternalMountDAs.empty());

  // Metric: a member 2 m long on a section 100 mm wide, read in metres and written in feet and
  // inches; at its centre in the centre-point format; moved out by distance and azimuth.
  win.prjUnits = "M";
  win.PrjOMFormat = 0;
  Entry("AntennasDB", "BAR", "Torvale,Panel Antenna\n1,SR,3.937007874,3.937007874,0,0,490,0,0,0,0,90,78.7401575,B,1\n");
  // The workbook is imperial for the write: 32.808 ft is 10 m.
  PutRow("ANTENNAS", 1, {1.0, 32.808, std::string("BAR"), 3.2808, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  EXPECT_FALSE(modCreatePlmFile::CreatePlmF_DAs_List_For_ExternalMounts(ExportRun(), state.externalMounts, materials));
  ASSERT_EQ(state.externalMounts.ExternalMountDAs.size(), 1u);
  const auto& bar = state.externalMounts.ExternalMountDAs[0];
  EXPECT_NEAR(bar.length, 6.5616, 1e-3);
  EXPECT_NEAR(bar.elevation, 32.808 + 6.5616 / 2, 1e-2);  // the centre, half the length up
  EXPECT_NEAR(bar.distance, 3.2808, 1e-3);
  EXPECT_NEAR(bar.azimuth, 90, 1e-3);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_NEAR(materials[1].Vertical, 3.937, 1e-3);
}

TEST_F(MountLists, AFileThatCannotBeReplacedEndsTheSave) {
  fs::create_directories(dir.path() / "Site_AntennaMountsAsDA.csv" / "held");
  try {
    modCreatePlmFile::CreatePlmF_DAs_List_For_ExternalMounts(ExportRun(), state.externalMounts, materials);
    ADD_FAILURE() << "no error";
  } catch (const save::WriterError& e) {
    EXPECT_EQ(e.number(), save::kRowError);
    EXPECT_EQ(e.source(), "1");
    EXPECT_EQ(e.description(), "ANTENNA MOUNTS");
  }
  ASSERT_EQ(prompter.prompts().size(), 1u);
  const fs::path mounts = dir.path() / "Site_AntennaMountsAsDA.csv";
  EXPECT_EQ(prompter.prompts()[0].text, "The file " + platform::FromPath(mounts) + " was not saved: " + platform::FromPath(mounts) +
                                            " is not a regular file.\r\n\r\nThe file there before is as it was.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  // The antennas file before it was written whole; no part file is left beside the other.
  EXPECT_TRUE(fs::exists(dir.path() / "Site_AntennasAsDA.csv"));
  EXPECT_FALSE(fs::exists(dir.path() / "Site_AntennaMountsAsDA.csv.part"));
}

// The two lists written over earlier ones with each of their file calls failing in turn (the
// antennas' list first, then the mounts'): a list whose write fails keeps its earlier bytes, the
// save ends with the message naming the file and the cause, and the mounts' list is not touched
// after the antennas' failed.
TEST_F(MountLists, EveryFailingFileCallKeepsTheEarlierListsAndSaysWhy) {
  Entry("AntennasDB", "PANEL", kPanel);
  PutRow("ANTENNAS", 1, {1.0, 20.0, std::string("PANEL"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  const fs::path files[] = {dir.path() / "Site_AntennasAsDA.csv", dir.path() / "Site_AntennaMountsAsDA.csv"};
  std::string fresh[2];
  bool ended = false;
  std::size_t told = 0;
  const auto write = [&] {
    try {
      modCreatePlmFile::CreatePlmF_DAs_List_For_ExternalMounts(ExportRun(), state.externalMounts, materials);
      ended = false;
    } catch (const save::WriterError&) {
      ended = true;
    }
  };
  write();
  for (int i = 0; i < 2; ++i) fresh[i] = ladrix_test::readFile(files[i].string());
  ASSERT_NE(fresh[0], "");
  std::int64_t perFile = 0;
  const std::int64_t calls = platform_test::EveryCallFailing(
      [&] {
        for (const fs::path& f : files) std::ofstream(f, std::ios::binary) << "earlier " << platform::FromPath(f.filename());
        told = prompter.prompts().size();
      },
      write,
      [&](const platform_test::FailedCall& f) {
        if (f.call == 0) perFile = ladrix::file_calls::Calls() / 2;
        // Which list failed, and whether before its rename.
        const int failing = f.call == 0 ? -1 : static_cast<int>((f.call - 1) / perFile);
        const bool beforeRename = f.call != 0 && (f.call - 1) % perFile < perFile - platform_test::kCallsAfterRename;
        EXPECT_EQ(ended, beforeRename);
        for (int i = 0; i < 2; ++i) {
          const bool earlier = beforeRename && i >= failing;
          EXPECT_EQ(ladrix_test::readFile(files[i].string()),
                    earlier ? "earlier " + files[i].filename().string() : fresh[i])
              << files[i];
        }
        ASSERT_EQ(prompter.prompts().size(), told + (beforeRename ? 1 : 0));
        if (beforeRename) {
          EXPECT_EQ(prompter.prompts().back().text.rfind("The file " + platform::FromPath(files[failing]) + " was not saved: " + f.cause, 0),
                    0u)
              << prompter.prompts().back().text;
        }
        EXPECT_FALSE(fs::exists(files[0].string() + ".part"));
        EXPECT_FALSE(fs::exists(files[1].string() + ".part"));
      });
  EXPECT_EQ(calls, 2 * perFile);
  EXPECT_GE(perFile, 4);
}

TEST_F(MountLists, TheLoadingFileStepWritesTheMembersAndGroupIds) {
  Entry("AntennasDB", "PANEL", kPanel);
  PutRow("ANTENNAS", 1, {1.0, 20.0, std::string("PANEL"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  Create(2, 1, true, false);
  save::WriteAntennaSection(ExportRun(), state);
  EXPECT_EQ(state.externalMounts.AntennaGroupIds, (std::vector<std::int32_t>{-10000}));
  ASSERT_EQ(state.externalMounts.ExternalMountDAs.size(), 1u);
  Reopen();
  const auto polar = PolarAntennas();
  ASSERT_EQ(polar.size(), 1u);
  EXPECT_EQ(polar[0].groupid, -10000);

  // A project save builds no lists.
  save::SaveState saved;
  DeleteObj();
  Create(2, 1);
  save::WriteAntennaSection(Run(true, true), saved);
  EXPECT_TRUE(saved.externalMounts.ExternalMountDAs.empty());
}

}  // namespace
}  // namespace save_test
