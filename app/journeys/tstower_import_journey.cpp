// A new project imported from a TsTower input: File, New with a .tst file in the project dialog
// gives a project window with the tower's lattice sections and member materials, in metres or,
// for an imperial project, converted to feet; an input that gives nothing says so and gives no
// window; a typed mast's lines and ladder, exported and imported again, lie where they lay, in the
// loading file and in the 3-D editor.
#include "journey.h"

#include "build_paths.h"
#include "editor_steps.h"
#include "file_test.h"
#include "fixed_catalogue.h"
#include "guyed_mast.h"
#include "guyed_mast_project.h"
#include "graphics_editor_view.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "project_host.h"
#include "project_manager_view.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "tstower_export.h"
#include "standard_dialog_view.h"
#include "tstower_input.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

namespace fs = std::filesystem;

namespace {

fs::path WriteTsTowerInput(const fs::path& folder, const std::string& name, const std::string& text) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << text;
  return folder / name;
}

// The numbers of the grid's data rows, up to the first empty row.
std::vector<std::vector<double>> GridNumbers(const WorkbookView& grid, int columns) {
  std::vector<std::vector<double>> rows;
  for (int row = Journey::FirstDataRow(grid); !Journey::CellText(grid, row, 2).trimmed().isEmpty(); ++row) {
    std::vector<double>& values = rows.emplace_back();
    for (int col = 2; col <= columns; ++col) values.push_back(Journey::CellText(grid, row, col).toDouble());
  }
  return rows;
}

}  // namespace

TEST(TsTowerImportJourney, ALatticeTowerInputGivesItsSectionsInMetresOrInFeet) {
  Journey j;
  const fs::path workspace = j.root() / "Towers";
  const fs::path input =
      WriteTsTowerInput(j.root() / "inputs", "tower A.tst", tstower_test::SmallLatticeTower().Text());
  frmPelmora* win = j.NewProjectAtFirstStart(workspace, std::string("G"), "Tower A", 2, 1, input);
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  EXPECT_TRUE(fs::exists(workspace / "TOWER A.dat"));
  EXPECT_EQ(win->txtPrjTitle, "Imported from TsTower tower A.tst file.");
  EXPECT_EQ(win->prjUnits, "M");
  // The two base panels made one section, the K panel and the top panel (the checks may have put
  // them in another order).
  j.PickNode(*win, "LATTICE PANEL GEOMETRY");
  WorkbookView* grid = j.ShownGrid(*win);
  ASSERT_NE(grid, nullptr);
  std::vector<std::vector<double>> metres = GridNumbers(*grid, 8);
  std::sort(metres.begin(), metres.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
  EXPECT_EQ(metres, (std::vector<std::vector<double>>{
                        {3, 0, 0, 3, 1.8, 1.8, 1.5}, {3, 0, 3, 4.5, 1.8, 1.5, 1.5}, {3, 0, 4.5, 6, 1.5, 1.2, 1.5}}));
  const int kRow = Journey::FirstDataRow(*grid);
  QStringList types;
  for (int row = kRow; row < kRow + 3; ++row) types << Journey::CellText(*grid, row, 1).trimmed();
  types.sort();
  EXPECT_EQ(types.join(",").toStdString(), "A,X,X");
  j.PickNode(*win, "MATERIAL TYPES");
  grid = j.ShownGrid(*win);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Journey::CellText(*grid, Journey::FirstDataRow(*grid), 1).trimmed(), "L");

  // The same tower as a new imperial project: read in metres, then converted.
  const fs::path site = WriteTsTowerInput(j.root() / "inputs", "site.tst", tstower_test::SmallLatticeTower().Text());
  j.WhenNewProjectDialogs(std::string("G"), "Site", 2, 0, site);
  j.RunMenu("mnuFileNew");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() && j.Active()->prjName == "Site"; }))
      << ::testing::PrintToString(j.prompter.texts());
  frmPelmora& feet = *j.Active();
  EXPECT_TRUE(fs::exists(workspace / "SITE.dat"));
  EXPECT_EQ(feet.prjUnits, "I");
  j.PickNode(feet, "LATTICE PANEL GEOMETRY");
  grid = j.ShownGrid(feet);
  ASSERT_NE(grid, nullptr);
  std::vector<double> tops;
  for (const std::vector<double>& row : GridNumbers(*grid, 8)) tops.push_back(row[3]);
  std::sort(tops.begin(), tops.end());
  ASSERT_EQ(tops.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(tops[k], (3 + 1.5 * double(k)) / 0.3048, 0.01) << k;
  for (const std::string& told : j.prompter.texts()) EXPECT_EQ(told.find("Error"), std::string::npos) << told;
}

TEST(TsTowerImportJourney, AGuyedMastInputGivesItsGuysAndWindLoadCases) {
  Journey j;
  const fs::path workspace = j.root() / "Masts";
  const fs::path input = WriteTsTowerInput(j.root() / "inputs", "mast.tsg", tstower_test::SmallGuyedMast().Text());
  frmPelmora* win = j.NewProjectAtFirstStart(workspace, std::string("G"), "Mast", 1, 1, input);
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  j.PickNode(*win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*win);
  ASSERT_NE(guys, nullptr);
  const std::vector<std::vector<double>> rows = GridNumbers(*guys, 9);
  ASSERT_EQ(rows.size(), 2u);
  // "EH 1/2" names the guy database's EHS strand.
  EXPECT_EQ(Journey::CellText(*guys, Journey::FirstDataRow(*guys), 3).trimmed(), "EHS");
  EXPECT_EQ(rows[1][0], 180);    // the second guy's azimuth
  EXPECT_EQ(rows[0][4], 30);     // the anchor radius
  EXPECT_EQ(rows[0][5], 300);    // the attachment radius in millimetres
  // Each wind case of the file is a load case of the project: bare from 0 and 90, then iced.
  EXPECT_EQ(win->PrjNOfLC, 4);
  struct Case {
    const char* node;
    double azimuth, speed, ice;
  };
  for (const Case& c : {Case{"2-\"B\"", 90, 40, 0}, Case{"3-\"C\"", 0, 35, 12.5}}) {
    j.PickNode(*win, "WIND LOADING", c.node);
    WorkbookView* wind = j.ShownGrid(*win);
    ASSERT_NE(wind, nullptr) << c.node;
    const int row = Journey::FirstDataRow(*wind);
    EXPECT_EQ(Journey::CellText(*wind, row, 1).toDouble(), c.azimuth) << c.node;
    EXPECT_EQ(Journey::CellText(*wind, row, 2).toDouble(), c.speed) << c.node;
    EXPECT_EQ(Journey::CellText(*wind, row, 4).toDouble(), c.ice) << c.node;
  }
  for (const std::string& told : j.prompter.texts()) EXPECT_EQ(told.find("Error"), std::string::npos) << told;
}

TEST(TsTowerImportJourney, AnExportedGuyedMastIsANewProjectWithItsGuysAndWindLoadCases) {
  Journey j;
  // The round trip's mast exported as a TsTower file, then File, New from that file.
  ScriptedPrompter exportPrompter;
  FixedCatalogue lists;
  frmPelmora exported{exportPrompter, lists};
  tstower_test::FillGuyedMastProject(exported);
  const fs::path inputs = j.root() / "inputs";
  fs::create_directories(inputs);
  ScriptedWaitDialog wait;
  modExportToTsTower::TsTowerExportRun run{platform::FromPath(inputs), exportPrompter, wait, {}, {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}};
  modExportToTsTower::ExportToTsTower(exported, exported.bvLCTbls, run);
  const fs::path input = inputs / "Mast A.tsg";
  ASSERT_TRUE(fs::exists(input));

  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast A", 1, 1, input);
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  j.PickNode(*win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*win);
  ASSERT_NE(guys, nullptr);
  // Azimuth, diameter, anchor height and radius, attachment radius (mm) and azimuth, tension.
  const std::vector<std::vector<double>> rows = GridNumbers(*guys, 9);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], (std::vector<double>{0, 0, 9.525, 0, 20, 300, 0, 4.5}));
  EXPECT_EQ(rows[4], (std::vector<double>{120, 0, 12.7, 1, 30, 400, 120, 6}));
  EXPECT_EQ(rows[8], (std::vector<double>{300, 0, 15.875, -0.5, 40, 450, 300, 8.25}));
  std::vector<double> elevations;
  for (int row = Journey::FirstDataRow(*guys); row < Journey::FirstDataRow(*guys) + 9; row += 3)
    elevations.push_back(Journey::CellText(*guys, row, 1).toDouble());
  EXPECT_EQ(elevations, (std::vector<double>{8, 16, 24}));
  // The wind from every 30 degrees, bare and then with 12.5 mm of ice, each a load case.
  ASSERT_EQ(win->PrjNOfLC, 24) << ::testing::PrintToString(j.TreeTexts(*win).join("|").toStdString());
  const QStringList tree = j.TreeTexts(*win);
  for (const int lc : {2, 13, 24}) {
    const auto node = std::find_if(tree.begin(), tree.end(),
                                   [lc](const QString& t) { return t.startsWith(QString::number(lc) + "-"); });
    ASSERT_NE(node, tree.end()) << lc;
    j.PickNode(*win, "WIND LOADING", *node);
    WorkbookView* wind = j.ShownGrid(*win);
    ASSERT_NE(wind, nullptr) << lc;
    const int row = Journey::FirstDataRow(*wind);
    EXPECT_EQ(Journey::CellText(*wind, row, 1).toDouble(), 30 * ((lc - 1) % 12)) << lc;
    EXPECT_EQ(Journey::CellText(*wind, row, 2).toDouble(), 40) << lc;
    EXPECT_EQ(Journey::CellText(*wind, row, 4).toDouble(), lc > 12 ? 12.5 : 0) << lc;
  }
  for (const std::string& told : j.prompter.texts()) EXPECT_EQ(told.find("Error"), std::string::npos) << told;
}

// The texts of a table's data rows as the project's workbook holds them; none when it is absent.
std::vector<std::vector<std::string>> TableTexts(frmPelmora& win, const std::string& title) {
  std::vector<std::vector<std::string>> rows;
  Workbook& book = win.bvGenTbls;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    if (book.SheetName(s) != title) continue;
    book.SetSheet(s);
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      std::vector<std::string>& row = rows.emplace_back();
      for (std::int32_t c = 1; c <= book.MaxCol(); ++c) row.push_back(book.TextSRC(s, r, c));
    }
  }
  return rows;
}

// Two projects' tables cell by cell: texts equal, numbers within 0.001 of the tables' unit; the
// columns given are those the TsTower file carries.
void ExpectSameTable(frmPelmora& first, frmPelmora& second, const std::string& title, std::vector<int> columns) {
  const auto a = TableTexts(first, title), b = TableTexts(second, title);
  ASSERT_EQ(a.size(), b.size()) << title;
  ASSERT_FALSE(a.empty()) << title;
  for (std::size_t r = 0; r < a.size(); ++r)
    for (const int c : columns) {
      const std::string x = a[r][std::size_t(c - 1)], y = b[r][std::size_t(c - 1)];
      bool numbers = false;
      const double dx = QString::fromStdString(x).trimmed().toDouble(&numbers);
      if (numbers) {
        EXPECT_NEAR(QString::fromStdString(y).trimmed().toDouble(), dx, 0.001) << title << " " << r << "," << c;
      } else {
        EXPECT_EQ(QString::fromStdString(y).trimmed(), QString::fromStdString(x).trimmed()) << title << " " << r << "," << c;
      }
    }
}

// File, New from a copy of the exported file, as the guyed mast "Again" in those units (1 metric):
// its window once shown, else none.
frmPelmora* ImportedAgain(Journey& j, const fs::path& exported, int units) {
  const fs::path again = WriteTsTowerInput(j.root() / "inputs", "again.tsg", [&] {
    std::ifstream in(exported, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }());
  j.WhenNewProjectDialogs(std::string("G"), "Again", 1, units, again);
  j.RunMenu("mnuFileNew");
  EXPECT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  const bool shown = Journey::WaitUntil([&j] { return j.Active() && j.Active()->prjName == "Again"; });
  EXPECT_TRUE(shown) << ::testing::PrintToString(j.prompter.texts());
  return shown ? j.Active() : nullptr;
}

// File, New from a TsTower file written from the records of the format, then Tools, Export to
// TsTower, then File, New from the exported file: the second project has the first one's tables.
TEST(TsTowerImportJourney, AnExportedProjectComesBackAsTheSameTables) {
  for (const int units : {1, 0}) {
    Journey j;
    const fs::path workspace = j.root() / "Masts";
    const fs::path input = WriteTsTowerInput(j.root() / "inputs", "equipped.tsg",
                                             tstower_test::AppurtenancedGuyedMast().Text());
    frmPelmora* first = j.NewProjectAtFirstStart(workspace, std::string("G"), "Equipped", 1, units, input);
    ASSERT_NE(first, nullptr) << ::testing::PrintToString(j.prompter.texts());
    std::vector<std::string> shown;
    j.RecordShownFolders(shown);
    const std::size_t mark = j.Mark();
    j.RunMenu("mnuExpTsTower");
    const fs::path exported = workspace / "Equipped.tsg";
    ASSERT_TRUE(fs::exists(exported)) << ::testing::PrintToString(j.ToldSince(mark));
    // The closing message names the file on its second line.
    const std::vector<std::string> told = j.ToldSince(mark);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "The TORVALEER project was succesfully exported.\r\n" + platform::FromPath(exported));
    EXPECT_EQ(shown, std::vector<std::string>{platform::FromPath(workspace)});

    frmPelmora* imported = ImportedAgain(j, exported, units);
    ASSERT_NE(imported, nullptr);
    frmPelmora& second = *imported;
    EXPECT_EQ(second.prjUnits, first->prjUnits);
    ExpectSameTable(*first, second, "LATTICE PANEL GEOMETRY", {1, 2, 3, 4, 5, 6, 7, 8});
    ExpectSameTable(*first, second, "GUY GEOMETRY", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ExpectSameTable(*first, second, "LADDER GEOMETRY", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ExpectSameTable(*first, second, "TRANSMISSION LINES", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ExpectSameTable(*first, second, "MICROWAVE PARABOLIC ANTENNAS", {1, 2, 3, 4, 5, 6, 7});
    // The file's HP6 dish is a high-performance dish; its XY8 is of no kind the program knows and
    // stays so in both, not the kind of the row before.
    const auto dishes = TableTexts(second, "MICROWAVE PARABOLIC ANTENNAS");
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(QString::fromStdString(dishes[0][0]).trimmed(), "HP");
    EXPECT_EQ(QString::fromStdString(dishes[1][0]).trimmed(), "UNKNOWN");
    ExpectSameTable(*first, second, "DISCRETE APPURTENANCES", {1, 2, 3, 4, 5, 6, 7, 8});
    ExpectSameTable(*first, second, "DISCRETE PROJECTED AREA", {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(second.PrjNOfLC, first->PrjNOfLC);
    for (const std::string& text : j.prompter.texts()) EXPECT_EQ(text.find("Error"), std::string::npos) << text;
  }
}

TEST(TsTowerImportJourney, AnInputThatGivesNothingMakesNoProject) {
  Journey j;
  const fs::path workspace = j.root() / "Towers";
  tstower_test::InputFile empty("TSTower-Latticed");
  empty.ProjectData("Nothing");
  const fs::path input = WriteTsTowerInput(j.root() / "inputs", "nothing.tst", empty.Text());
  j.WhenModal<dlgProjectManagerView>(
      [&j, workspace](dlgProjectManagerView& manager) {
        j.AddWorkspace(manager, "Towers", workspace);
        QTest::mouseClick(manager.button("btnNewPrj"), Qt::LeftButton);
      },
      "the project manager: a new workspace and New");
  j.WhenNewProjectDialogs(std::string("G"), "Nothing", 2, 1, input);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_FALSE(j.WaitUntil([&j] { return j.Active() != nullptr; }, 1500));
  const std::vector<std::string> told = j.prompter.texts();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "Nothing was imported from nothing.tst: it holds neither tower data nor panels.");
  EXPECT_FALSE(fs::exists(workspace / "NOTHING.dat"));
}

// Where a run of lines or a ladder lies: its ends' distances, azimuths and elevations.
struct Ends {
  float botdist, botazim, botelev, topdist, topazim, topelev;
};

void ExpectSameEnds(const std::vector<Ends>& before, const std::vector<Ends>& after, const std::string& what) {
  ASSERT_EQ(after.size(), before.size()) << what;
  for (std::size_t k = 0; k < before.size(); ++k) {
    const Ends &a = before[k], &b = after[k];
    for (auto [x, y, name] : {std::tuple{a.botdist, b.botdist, "bottom distance"}, {a.botazim, b.botazim, "bottom azimuth"},
                              {a.botelev, b.botelev, "bottom elevation"}, {a.topdist, b.topdist, "top distance"},
                              {a.topazim, b.topazim, "top azimuth"}, {a.topelev, b.topelev, "top elevation"}})
      EXPECT_NEAR(y, x, 0.01) << what << " " << k << ": " << name;
  }
}

// The ends of the lines and the ladders in the loading file that the loads programs read.
std::pair<std::vector<Ends>, std::vector<Ends>> LoadingFileEnds(Journey& j, frmPelmora& win, const fs::path& file) {
  PlmWriteOptions options;
  options.ShowProgress = false;
  const std::size_t mark = j.Mark();
  EXPECT_EQ(j.program().Projects().CreatePLMF(win, platform::FromPath(file), options), 0) << ::testing::PrintToString(j.ToldSince(mark));
  const std::string user = j.userFolder().native() + "/", program = std::string(PROGRAM_DATA_DIR) + "/";
  EXPECT_EQ(createCLadrix(file.string().c_str(), user.c_str(), program.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  EXPECT_EQ(ReadPlm(), 0);
  std::vector<Ends> lines, ladders;
  for (int32_t k = 0; k < TxLinesSize(); ++k) {
    g_structures::TxLine r{};
    EXPECT_EQ(TxLinesAt(k, &r), 0);
    lines.push_back({r.botdist, r.botazim, r.bottomelevation, r.topdist, r.topazim, r.topelevation});
  }
  for (int32_t k = 0; k < LaddersSize(); ++k) {
    g_structures::LadderGeometry r{};
    EXPECT_EQ(LaddersAt(k, &r), 0);
    ladders.push_back({r.botdist, r.botazim, r.botelev, r.topdist, r.topazim, r.TopElev});
  }
  DeleteObj();
  return {lines, ladders};
}

// The ends of the lines and the ladders as the 3-D editor draws them.
std::pair<std::vector<Ends>, std::vector<Ends>> DrawnEnds(Journey& j) {
  std::vector<Ends> lines, ladders;
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  EXPECT_TRUE(editor);
  if (!editor) return {};
  const TowerModel& model = editor->form().model();
  for (const auto& r : model.colTxLines)
    lines.push_back({r->botdist, r->botazim, r->bottomelevation, r->topdist, r->topazim, r->topelevation});
  for (const auto& r : model.colLadders)
    ladders.push_back({r->botdist, r->botazim, r->botelev, r->topdist, r->topazim, r->TopElev});
  editor->close();
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
  return {lines, ladders};
}

// A typed mast with a run of lines and a ladder, exported to TsTower and imported as a new
// project: the loading file and the 3-D editor have the run and the ladder where they were.
TEST(TsTowerImportJourney, ARoundTripKeepsTheLinesAndTheLadderWhereTheyWere) {
  Journey j;
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* first = CheckedGuyedMast(j, workspace, "Mast T");
  ASSERT_NE(first, nullptr);
  std::vector<TypedRow> rows = {
      {"TRANSMISSION LINES", {}, {{1, "CX0.5"}, {2, "1"}, {3, "18"}, {4, "3"}, {5, "1.5"}, {6, "60"}, {7, "1.5"}, {8, "60"}, {9, "30"}, {10, "2"}}},
      {"LADDER GEOMETRY", {}, {{1, "2"}, {2, "16"}, {3, "18"}, {4, "12"}, {5, "1.5"}, {6, "240"}, {7, "1.5"}, {8, "240"}, {10, "1"}, {11, "1"}}}};
  TypeRows(j, *first, rows);
  const auto filed = LoadingFileEnds(j, *first, j.root() / "before.PLM");
  const auto drawn = DrawnEnds(j);
  ASSERT_EQ(filed.first.size(), 1u);
  ASSERT_EQ(filed.second.size(), 1u);

  j.RunMenu("mnuExpTsTower");
  const fs::path exported = workspace / "Mast T.tsg";
  ASSERT_TRUE(fs::exists(exported)) << ::testing::PrintToString(j.prompter.texts());
  frmPelmora* second = ImportedAgain(j, exported, 0);
  ASSERT_NE(second, nullptr);
  const auto refiled = LoadingFileEnds(j, *second, j.root() / "after.PLM");
  ExpectSameEnds(filed.first, refiled.first, "loading file, lines");
  ExpectSameEnds(filed.second, refiled.second, "loading file, ladders");
  const auto redrawn = DrawnEnds(j);
  ExpectSameEnds(drawn.first, redrawn.first, "3-D, lines");
  ExpectSameEnds(drawn.second, redrawn.second, "3-D, ladders");
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Data check is complete"});
  for (const std::string& text : j.prompter.texts()) EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}
