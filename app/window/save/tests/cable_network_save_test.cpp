// Cable-network projects over the shipped catalogue of the cable-network edition: saved with
// CreateBCAF and opened again through the loader's driver and LoadBCAFile, the solver's input as the library reads it back,
// the save's failures, and files that must not open.
#include "build_paths.h"
#include "cable_network_save.h"
#include "file_test.h"
#include "files_beside.h"
#include "load_bca_file.h"
#include "program_save_steps.h"
#include "project_file.h"
#include "sheet_row_fill.h"

#include "find_tables.h"
#include "program_catalogue.h"
#include "row_loop.h"
#include "table_definitions.h"
#include "workbook_types.h"

#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

namespace {

using save_test::Given;
using loading_test::ReadBytes;
using loading_test::RecordingOpening;

// The program's opener: the cable-network load is this edition's whole load.
struct CableNetworkOpening final : OpeningServices {
  explicit CableNetworkOpening(RecordingOpening& services) : services(services) {}
  dlgWait& Wait() override { return services.Wait(); }
  std::string UserAppDir() const override { return services.UserAppDir(); }
  std::string ProgramDir() const override { return services.ProgramDir(); }
  std::string FileNameToPrjName(std::string_view fileName) const override { return services.FileNameToPrjName(fileName); }
  bool CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) override {
    return services.CheckAllTbls(win, WriteToFl, ShowMsgs, isBRVcheck, isISCalcCheck);
  }
  bool LoadInspectionTbls(frmPelmora& win) override { return services.LoadInspectionTbls(win); }
  bool LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard, std::string& units) override {
    return ::LoadBCAFile(win, *this, FullFlN, standard, units);
  }
  RecordingOpening& services;
};

// A sheet's data rows as text: every cell, then "#" and the row's comment look; trailing empty rows left out.
using Rows = std::vector<std::vector<std::string>>;

struct CableNetworkProject : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string path = text("Net 1.QRV");
  ScriptedPrompter prompter;
  std::unique_ptr<ProgramCatalogue> catalogue;
  std::unique_ptr<frmPelmora> win;
  RecordingOpening opening{platform::FromPath(dir.path())};
  CableNetworkOpening opener{opening};
  ScriptedWaitDialog wait;
  save::SaveEnvironment env{.UserAppDir = platform::FromPath(dir.path()), .ProgramFolder = PROGRAM_DATA_DIR, .wait = &wait};
  std::string standard = "G", units;

  std::size_t mark = 0;

  void SetUp() override { VirududC::DeleteObj(); }
  // A file of the folder as the program names it, and one written there with the bytes.
  std::string text(std::string_view name) const { return platform::FromPath(dir.path() / name); }
  std::string written(std::string_view name, std::string_view bytes) const {
    dir.write(name, bytes);
    return text(name);
  }
  // What the user was told since the last Mark.
  void Mark() { mark = prompter.texts().size(); }
  std::vector<std::string> Said() const {
    const std::vector<std::string> all = prompter.texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()};
  }
  void TearDown() override { VirududC::DeleteObj(); }

  frmPelmora& Fresh() {
    win.reset();
    catalogue = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, 2);
    catalogue->SetUpAtOpening();
    win = std::make_unique<frmPelmora>(prompter, *catalogue);
    win->PrjType = 2;
    return *win;
  }
  // A new project of the edition with n load cases.
  frmPelmora& Project(const std::string& unit, std::int32_t n) {
    frmPelmora& w = Fresh();
    w.prjStandard = "U";
    w.prjUnits = unit;
    w.PrjTowerType = 1;
    GetTblInfoLst(w, "U", 0, unit);
    w.SetTblNames("U", 0, unit);
    for (std::int32_t lc = 1; lc <= n; ++lc) {
      EXPECT_TRUE(w.AddLoadCaseToPrj(lc, "U", 0, unit));
      w.LCTitles[static_cast<std::size_t>(lc - 1)] = "case " + std::to_string(lc);
    }
    return w;
  }
  Workbook& Book(std::int32_t lc) { return lc == 0 ? win->bvGenTbls : win->bvLCTbls.at(static_cast<std::size_t>(lc - 1)); }
  std::int32_t Sheet(const std::string& title, std::int32_t lc) {
    const std::int32_t s = FindTblInWBook(Book(lc), lc == 0 ? title : save::LoadCaseSheet(lc, title));
    EXPECT_GT(s, 0) << title;
    return s;
  }
  // Row r (from 1) of a table: its cells, its comment text, and the comment look.
  void Put(const std::string& title, std::int32_t lc, std::int32_t r, const std::vector<Given>& cells,
           const std::string& comment = "", bool ignored = false) {
    Workbook& book = Book(lc);
    book.SetSheet(Sheet(title, lc));
    save_test::FillSheetRow(book, book.FixedRows() + r, cells, comment, ignored);
  }
  Rows Table(const std::string& title, std::int32_t lc) {
    Workbook& book = Book(lc);
    const std::int32_t s = Sheet(title, lc);
    book.SetSheet(s);
    Rows rows;
    for (std::int32_t row = book.FixedRows() + 1; row <= book.MaxRow(); ++row) {
      std::vector<std::string> cells;
      for (std::int32_t c = 1; c <= book.MaxCol(); ++c) cells.push_back(book.TextSRC(s, row, c));
      cells.push_back(book.FormatRC(row, 1).Font.Color == WorkbookColor::Comment ? "#comment" : "#");
      rows.push_back(cells);
    }
    while (!rows.empty() && std::all_of(rows.back().begin(), rows.back().end() - 1,
                                        [](const std::string& t) { return t.empty(); }))
      rows.pop_back();
    return rows;
  }
  // Every table of the project by title, project-wide (0, the Default Loading included) and per load case.
  std::map<std::pair<std::int32_t, std::string>, Rows> Tables() {
    std::map<std::pair<std::int32_t, std::string>, Rows> all;
    for (const char* t : {"NETWORK NODES", "NODES ON MAST", "NODES AT ANCHORS", "CABLE ELEMENTS",
                          "EXTRA LOADS ON NODES", "EXTRA LOADS ON ELEMENTS", "PRESCRIBED DISPLACEMENT OF MAST ANCHORS",
                          "PRESCRIBED DISPLACEMENT OF ANCHORS"})
      all[{0, t}] = Table(t, 0);
    for (std::int32_t lc = 1; lc <= win->PrjNOfLC; ++lc)
      for (const char* t : {"ENVIRONMENTAL LOADS", "LOAD FACTORS", "EXTRA LOADS ON NODES", "EXTRA LOADS ON ELEMENTS",
                            "PRESCRIBED DISPLACEMENT OF MAST ANCHORS", "PRESCRIBED DISPLACEMENT OF ANCHORS"})
        all[{lc, t}] = Table(t, lc);
    return all;
  }

  // Both load cases, all four network tables and the Default Loading filled, with comments and ignored rows.
  void FillNetwork() {
    Put("NETWORK NODES", 0, 1, {1.0, 0.0, 0.0, 120.0}, "top");
    Put("NETWORK NODES", 0, 2, {2.0, 50.5, -2.25, 0.0}, "anchor a", true);
    Put("NODES ON MAST", 0, 1, {1.0, 0.0, 0.0, 120.0, 3.0});
    Put("NODES AT ANCHORS", 0, 1, {2.0, 50.5, -2.25, 0.0, 7.0}, "far one");
    Put("CABLE ELEMENTS", 0, 1, {1.0, 1.0, 2.0, std::string("EHS12"), 0.5, 130.25, 12.0}, "main");
    for (std::int32_t lc = 1; lc <= 2; ++lc) {
      const double k = lc;
      Put("ENVIRONMENTAL LOADS", lc, 1, {45.0 * k, 90.0, 0.5, 56.0, 1.25, 33.0}, "wind " + std::to_string(lc));
      Put("LOAD FACTORS", lc, 1, {1.5, 1.25, 1.0, 1.125, 0.0625}, "wind " + std::to_string(lc));
    }
    Put("EXTRA LOADS ON NODES", 1, 1, {1.0, 0.0, -10.5, 0.0}, "pull");
    Put("EXTRA LOADS ON ELEMENTS", 2, 1, {std::string("C"), 1.0, 10.0, 0.0, 0.0, 0.0, -3.0, 0.0});
    Put("EXTRA LOADS ON ELEMENTS", 2, 2, {std::string("D"), 1.0, 0.0, 130.0, 1.0, 2.0, 3.0, 4.5}, "ice", true);
    Put("PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 2, 1, {1.0, 0.25, 0.0, 0.0, 0.0, 0.0, 1.5});
    Put("PRESCRIBED DISPLACEMENT OF ANCHORS", 1, 1, {2.0, 0.0, 0.125, 0.0, 0.5, 0.0, 0.0}, "settles");
    FillDefaultLoading();
  }
  // A row in each table of the Default Loading, one of them ignored.
  void FillDefaultLoading() {
    Put("EXTRA LOADS ON NODES", 0, 1, {1.0, 2.0, -4.5, 0.0}, "own weight");
    Put("EXTRA LOADS ON NODES", 0, 2, {2.0, 0.0, -1.0, 0.0}, "spare", true);
    Put("EXTRA LOADS ON ELEMENTS", 0, 1, {std::string("D"), 1.0, 0.0, 130.0, 0.5, 0.0, -0.25, 0.0});
    Put("PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 0, 1, {1.0, 0.0, 0.0, 0.75, 0.0, 0.0, 0.0}, "base");
    Put("PRESCRIBED DISPLACEMENT OF ANCHORS", 0, 1, {2.0, 0.5, 0.0, 0.0, 0.0, 0.0, 2.0});
  }

  // Through the save driver and the program's save steps, as the program saves a project.
  std::int16_t ProjectSave() {
    std::string message;
    save::ProgramSaveSteps steps;
    save::SaveEnvironment program = env;
    program.steps = &steps;
    return CreatePLMF(*win, program, path, false, true, true, false, true, message, 0);
  }
  std::int16_t SolverInput(const std::string& file, bool noWindIce = false) {
    std::string message;
    return CreateBCAF(*win, env, file, true, false, false, true, true, message, 0, noWindIce);
  }
  // Through the loader's driver, as the program opens a project.
  bool Open(const std::string& file) {
    Fresh();
    return LoadPLMFile(*win, opener, file, standard, units);
  }
  void Read(const std::string& file) {
    ASSERT_EQ(VirududC::createCVirudud(platform::SystemText(file).c_str(), "", "", "I", 1, 0, 0, 0, "I", 0), 0);
    ASSERT_EQ(VirududC::ReadQuarvent(), 0);
  }
};

TEST_F(CableNetworkProject, ASavedProjectOpensWithEveryTableAsItWas) {
  Project("I", 2);
  win->txtPrjTitle = "  Hill network ";
  win->PrjOwner = "Owner Co";
  win->PrjCountry = "";
  win->PrjComment = "guyed pair";
  FillNetwork();
  const auto before = Tables();
  ASSERT_EQ(ProjectSave(), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});

  ASSERT_TRUE(Open(path));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(win->PrjTowerType, 1);
  EXPECT_EQ(standard, "U");
  EXPECT_EQ(units, "I");
  EXPECT_EQ(win->prjName, "name of Net 1.QRV");
  EXPECT_EQ(win->txtPrjTitle, "Hill network");
  EXPECT_EQ(win->PrjOwner, "Owner Co");
  EXPECT_EQ(win->PrjCountry, "");  // no default in this edition
  EXPECT_EQ(win->PrjComment, "guyed pair");
  // The static load case the save added is gone again.
  EXPECT_EQ(win->PrjNOfLC, 2);
  EXPECT_EQ(win->LCTitles, (std::vector<std::string>{"case 1", "case 2"}));
  EXPECT_EQ(Tables(), before);
  EXPECT_EQ(opening.checks, (std::vector<std::vector<bool>>{{true, false, true, false}}));
  EXPECT_EQ(wait.closings(), wait.openings());
}

TEST_F(CableNetworkProject, TheSolverInputIsImperialWithoutIgnoredRowsAndTheWorkbooksStayMetric) {
  Project("M", 2);
  FillNetwork();
  // An empty first LOAD FACTORS row: no wind record, whatever ENVIRONMENTAL LOADS holds.
  Book(2).SetSheet(Sheet("LOAD FACTORS", 2));
  Book(2).ClearRange(Book(2).FixedRows() + 1, 1, Book(2).FixedRows() + 1, Book(2).MaxCol(), ClearWhat::All);
  // Rows after the first of either table are not written.
  Put("LOAD FACTORS", 1, 2, {9.0, 9.0, 9.0, 9.0, 9.0});
  win->LCTitles[1] = "   ";
  const auto before = Tables();
  const std::string bca = text("Net 1.BCA");
  ASSERT_EQ(SolverInput(bca, true), 0);
  EXPECT_EQ(win->LCTitles[1], "No Load Case Title Was Given");
  win->LCTitles[1] = "   ";
  EXPECT_EQ(Tables(), before);

  Read(bca);
  g_structures::Units u{};
  VirududC::ReadUnits(&u);
  EXPECT_EQ(u.letter, 'I');
  std::int32_t n = 0;
  VirududC::ReadNumberOfLoadingC(&n);
  EXPECT_EQ(n, 2);  // no static load case in a solver input
  g_structures::Comment title{};
  VirududC::ReadLoadingTitle(2, &title);
  EXPECT_STREQ(title.text, "No Load Case Title Was Given");

  EXPECT_EQ(VirududC::NetworkNodesSize(), 1);  // the ignored node is left out
  virudud::g_structures::NodeRecord node{};
  ASSERT_EQ(VirududC::NetworkNodesAt(0, &node), 0);
  EXPECT_FLOAT_EQ(node.values[2], static_cast<float>(120.0 / 0.3048));  // metres to feet, 1 ft = 0.3048 m

  virudud::g_structures::WindLoading wind{};
  ASSERT_EQ(VirududC::WindLoadingAt(1, &wind), 0);
  EXPECT_FLOAT_EQ(wind.value1, 45.0f);
  EXPECT_EQ(wind.value2, 0.0f);  // no wind or ice
  EXPECT_EQ(wind.value3, 0.0f);
  EXPECT_EQ(wind.value4, 0.0f);
  // The ice density, 1.25 kg/m3, in pcf: 1 pcf = 0.45359237 kg / 0.3048^3 m3.
  EXPECT_FLOAT_EQ(wind.value5, static_cast<float>(1.25 * 0.3048 * 0.3048 * 0.3048 / 0.45359237));
  EXPECT_FLOAT_EQ(wind.value8, 1.5f);
  EXPECT_FLOAT_EQ(wind.value13, 1.125f);
  EXPECT_FLOAT_EQ(wind.value15, 0.0625f);
  EXPECT_EQ(wind.value7, 0);
  EXPECT_NE(VirududC::WindLoadingAt(2, &wind), 0);

  // The spread load is the ignored row: only the concentrated one, kind 0.
  ASSERT_EQ(VirududC::ExtElementLoadsSize(2), 1);
  virudud::g_structures::ElementLoadRecord load{};
  ASSERT_EQ(VirududC::ExtElementLoadsAt(2, 0, &load), 0);
  EXPECT_EQ(load.kind, 0);
  // A mast anchor's move of 0.25 m is added to coordinates in feet; its turn of 1.5 rad stays.
  ASSERT_EQ(VirududC::SupportDisplacentMastSize(2), 1);
  virudud::g_structures::NodeRecord move{};
  ASSERT_EQ(VirududC::SupportDisplacentMastAt(2, 0, &move), 0);
  EXPECT_EQ(move.node, 1);
  EXPECT_FLOAT_EQ(move.values[0], static_cast<float>(0.25 / 0.3048));
  EXPECT_FLOAT_EQ(move.values[5], 1.5f);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

TEST_F(CableNetworkProject, ProjectSaveKeepsSpreadLoadsCommentsAndTheStaticLoadCase) {
  Project("I", 1);
  Put("LOAD FACTORS", 1, 1, {1.0, 1.0, 1.0, 1.0, 0.01}, "factored", true);
  Put("EXTRA LOADS ON ELEMENTS", 1, 1, {std::string(" D "), 4.0, 0.0, 10.0, 0.0, 0.0, -1.0, 0.0});
  FillDefaultLoading();
  ASSERT_EQ(ProjectSave(), 0);
  EXPECT_EQ(win->PrjNOfLC, 1);
  EXPECT_EQ(win->LCTitles.size(), 1u);
  Read(path);
  std::int32_t n = 0;
  VirududC::ReadNumberOfLoadingC(&n);
  ASSERT_EQ(n, 2);
  g_structures::Comment title{};
  VirududC::ReadLoadingTitle(2, &title);
  EXPECT_STREQ(title.text, "&STATIC&");
  virudud::g_structures::WindLoading wind{};
  ASSERT_EQ(VirududC::WindLoadingAt(2, &wind), 0);
  EXPECT_EQ(wind.value7, 1);
  EXPECT_EQ(wind.value8, 1.0f);
  // An ignored LOAD FACTORS row is written when comments are kept, with its comment and mark.
  ASSERT_EQ(VirududC::WindLoadingAt(1, &wind), 0);
  EXPECT_STREQ(wind.comment.text, "factored");
  EXPECT_EQ(wind.comment.isComment[0], 'Y');
  virudud::g_structures::ElementLoadRecord load{};
  ASSERT_EQ(VirududC::ExtElementLoadsAt(1, 0, &load), 0);
  EXPECT_EQ(load.kind, 1);
  EXPECT_EQ(VirududC::ExtElementLoadsSize(1), 1);  // the Default Loading stays out of load case 1
  EXPECT_EQ(VirududC::ExtNodalLoadsSize(1), 0);

  // The static load case holds the Default Loading, the ignored row marked.
  ASSERT_EQ(VirududC::ExtNodalLoadsSize(2), 2);
  virudud::g_structures::NodalLoadRecord nodal{};
  ASSERT_EQ(VirududC::ExtNodalLoadsAt(2, 0, &nodal), 0);
  EXPECT_EQ(nodal.node, 1);
  EXPECT_EQ(nodal.values[1], -4.5f);
  EXPECT_STREQ(nodal.comment.text, "own weight");
  EXPECT_NE(nodal.comment.isComment[0], 'Y');
  ASSERT_EQ(VirududC::ExtNodalLoadsAt(2, 1, &nodal), 0);
  EXPECT_EQ(nodal.comment.isComment[0], 'Y');
  ASSERT_EQ(VirududC::ExtElementLoadsAt(2, 0, &load), 0);
  EXPECT_EQ(load.kind, 1);
  EXPECT_EQ(load.values[1], 130.0f);
  virudud::g_structures::NodeRecord moved{};
  ASSERT_EQ(VirududC::SupportDisplacentMastSize(2), 1);
  ASSERT_EQ(VirududC::SupportDisplacentMastAt(2, 0, &moved), 0);
  EXPECT_EQ(moved.values[2], 0.75f);
  ASSERT_EQ(VirududC::SupportDisplacentAnchorSize(2), 1);
  ASSERT_EQ(VirududC::SupportDisplacentAnchorAt(2, 0, &moved), 0);
  EXPECT_EQ(moved.values[5], 2.0f);
}

// A file whose static load case holds its wind record only, as saves wrote it before the Default
// Loading was kept, opens with every load case and an empty Default Loading.
TEST_F(CableNetworkProject, AStaticLoadCaseWithoutRowsOpensWithAnEmptyDefaultLoading) {
  ASSERT_EQ(VirududC::createCVirudud(platform::SystemText(path).c_str(), "", "", "I", 0, 1, 0, 1, "I", 0), 0);
  VirududC::WriteProjectTitle("older");
  VirududC::SetDataValidate(1);
  ASSERT_EQ(VirududC::WriteNetworkNodes(1, 0.0f, 0.0f, 120.0f, 0, 0, 0), 0);
  VirududC::WriteLoadingTitle("case 1");
  ASSERT_EQ(VirududC::WriteExtNodalLoads(1, 1, 0.0f, -3.0f, 0.0f), 0);
  VirududC::WriteLoadingTitle("&STATIC&");
  ASSERT_EQ(VirududC::WriteWindLoading(0, 0, 0, 0, 0, 0, 1, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(VirududC::DeleteObj(), 0);

  ASSERT_TRUE(Open(path));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(win->PrjNOfLC, 1);
  EXPECT_EQ(win->LCTitles, std::vector<std::string>{"case 1"});
  EXPECT_EQ(Table("EXTRA LOADS ON NODES", 1).size(), 1u);
  for (const char* t : {"EXTRA LOADS ON NODES", "EXTRA LOADS ON ELEMENTS", "PRESCRIBED DISPLACEMENT OF MAST ANCHORS",
                        "PRESCRIBED DISPLACEMENT OF ANCHORS"})
    EXPECT_EQ(Table(t, 0), Rows{}) << t;
}

// ---- failures of the save ----

TEST_F(CableNetworkProject, ARefusedRowFailsTheSolverInputAndLeavesFileAndWorkbooks) {
  struct Case {
    const char* name;
    const char* table;
    std::int32_t lc;
    std::vector<Given> row;
    std::vector<std::string> messages;
  };
  const std::string ours = "Error 0 () in procedure CreateBCAF of Form frmPelmora";
  const Case cases[] = {
      {"network table", "NETWORK NODES", 0, {0.0, 1.0, 1.0, 1.0},  // node 0 is refused
       {"Error 0 () in procedure CreateQuarventF_NetNodes of Module modCreateQuarventFile", ours}},
      {"load-case row", "EXTRA LOADS ON NODES", 2, {0.0, 1.0, 1.0, 1.0}, {ours}},
  };
  const std::string bca = text("Net 1.BCA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project("M", 2);
    FillNetwork();
    ASSERT_EQ(SolverInput(bca), 0);
    const std::string good = ReadBytes(bca);
    Put(c.table, c.lc, 3, c.row);
    const auto before = Tables();
    Mark();
    EXPECT_EQ(SolverInput(bca), 1);
    EXPECT_EQ(Said(), c.messages);
    EXPECT_EQ(ReadBytes(bca), good);
    EXPECT_EQ(Tables(), before);  // metric again
    // The old file stands whole, so this save's backup went with the new file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Net 1_backup.BCA"));
    EXPECT_FALSE(std::filesystem::exists(platform::ToPath(bca + ".saving")));
  }
}

TEST_F(CableNetworkProject, ASuccessfulSaveOverAFileDropsTheBackupAndAFolderTargetFails) {
  Project("I", 1);
  ASSERT_EQ(ProjectSave(), 0);
  Put("NETWORK NODES", 0, 1, {5.0, 1.0, 1.0, 1.0});
  ASSERT_EQ(ProjectSave(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Net 1_backup.QRV"));
  Read(path);
  EXPECT_EQ(VirududC::NetworkNodesSize(), 1);
  VirududC::DeleteObj();

  std::filesystem::create_directory(dir.path() / "folder.QRV");
  std::string message;
  EXPECT_EQ(CreateBCAF(*win, env, text("folder.QRV"), false, true, true, false, true, message, 0, false), 1);
  EXPECT_EQ(Said().size(), 1u);
}

// ---- files that do not open ----

// A cable-network save killed before its end leaves the store's temporary beside the project and its
// backup: the next save removes exactly those, never a look-alike.
TEST_F(CableNetworkProject, TheNextSaveRemovesTheTemporariesAndBackupsOfKilledSaves) {
  using save_test::Made;
  Project("I", 1);
  ASSERT_EQ(ProjectSave(), 0);
  const std::string saved = save_test::BytesOf(platform::ToPath(path));
  const std::vector<save_test::Beside> files = {
      {"Net 1.QRV.saving.Ab3x9Z", Made::Copy, true},
      {"Net 1.QRV.saving.000000", Made::OtherBytes, true},
      {"Net 1_backup.QRV", Made::SecondName, true},
      {"Net 1_backup(1).QRV", Made::Copy, false},  // the user's own copy, equal to the project
      {"Net 1.QRV.saving.notmine", Made::Copy, false},
      {"Net 1.QRV.saving.Ab3x9", Made::Copy, false},
      {"Net 1.QRV.saving.ab-123", Made::Copy, false},
      {"Net 1.QRV.saving.Ab3x9Z.txt", Made::Copy, false},
      {"Net 1.QRV.saving.Lnk123", Made::Link, false},
      {"Net 1.QRV.Ab3x9Z", Made::Copy, false},
      {"Net 1.QRV.backup", Made::Copy, false},
      {"Net 2.QRV.saving.Ab3x9Z", Made::Copy, false},
      {"Net 1_backup(2).QRV", Made::OtherBytes, false},
  };
  save_test::MakeBeside(platform::ToPath(path), files);
  Put("NETWORK NODES", 0, 1, {5.0, 1.0, 1.0, 1.0});
  ASSERT_EQ(ProjectSave(), 0);
  save_test::ExpectOnlyTheUsersStay(platform::ToPath(path), files, saved);
  EXPECT_FALSE(std::filesystem::exists(platform::ToPath(path + ".saving")));
  Read(path);
  EXPECT_EQ(VirududC::NetworkNodesSize(), 1);
  VirududC::DeleteObj();
}

TEST_F(CableNetworkProject, MissingDamagedAndForeignFilesGiveAMessageAndOpenNothing) {
  Project("I", 2);
  FillNetwork();
  ASSERT_EQ(ProjectSave(), 0);
  const std::string whole = ReadBytes(path);
  std::string broken = whole;
  broken[200] = static_cast<char>(broken[200] ^ 0x5A);
  broken[84] = static_cast<char>(broken[84] ^ 0x40);
  std::filesystem::create_directory(dir.path() / "folder.QRV");
  struct Case {
    const char* name;
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {"missing", text("none.QRV"), "could not be opened: the file does not exist"},
      {"folder", text("folder.QRV"), "could not be opened: it is not a file"},
      {"foreign", written("text.QRV", std::string(400, 'x')), "could not be opened: it is not a cable-network project file"},
      {"empty", written("empty.QRV", ""), "could not be opened: the file is empty"},
      {"all zero", written("zero.QRV", std::string(whole.size(), '\0')), "could not be opened: it is not a project file"},
      {"truncated", written("cut.QRV", whole.substr(0, whole.size() - 80)), "could not be opened: it is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mark();
    opening.checks.clear();
    EXPECT_FALSE(Open(c.file));
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find(c.reason), std::string::npos) << Said()[0];
    EXPECT_EQ(win->PrjNOfLC, 0);
    EXPECT_TRUE(opening.checks.empty());
  }
  // A file whose chains were damaged inside opens nowhere either, and stays as it was.
  const std::string damaged = written("damaged.QRV", broken);
  Mark();
  EXPECT_FALSE(Open(damaged));
  EXPECT_EQ(Said().size(), 1u);
  EXPECT_EQ(ReadBytes(damaged), broken);
}

}  // namespace
