// A new project imported from a RISA Tower input: File, New with the .ERI file in the project
// dialog gives a project window with what the input holds (its title, wind categories and a lattice
// tower's panels and materials); an import that cannot write its table file says why and gives no
// window.
#include "journey.h"

#include "file_test.h"
#include "new_project_dialog_view.h"
#include "risa_sample.h"
#include "typed_letters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kInput =
    "[Structure]\r\nUnitsSystem=US\r\nProjectName=North Ridge\r\nDesignCode=TIA-222-G\r\nWindExposure=2\r\n"
    "TopoCategory=1\r\nStructureCategory=2\r\nNumTowerRecs=0\r\n[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n"
    "[SI Units]\r\n"
    "[Dishes]\r\nNumDishRecs=0\r\n[Feed Lines]\r\nNumFeedLineRecs=0\r\n[Tower Loads]\r\nNumTowerLoadRecs=1\r\n"
    "TowerLoadRec=1\r\nTowerLoadDescription=Light\r\nTowerLoadFace=0\r\nTowerOffsetType=From Face\r\n"
    "TowerOffsetDist=0\r\nTowerLoadStartHt=50\r\nTowerLoadEndHt=52\r\nTowerLoadCaAaNoIce=1.4\r\n"
    "TowerLoadCaAaNoIce_Side=1.4\r\nTowerLoadWtNoIce=0.025\r\n\r\n"
    "[Loads]\r\nWindSpeed=90\r\nWindDir0_4=Yes\r\n";

// The steps of a new guyed project of standard G from the input: the workspace made in the
// manager, New, the standard, and in the project dialog the name, the tower type, the import
// ticked and the file typed, then OK.
void WhenNewProjectFrom(Journey& j, const fs::path& workspace, const fs::path& input) {
  j.WhenWorkspaceAndNew(workspace);
  j.WhenStandardChosen("G");
  j.WhenModal<dlgOpenNewPrjView>(
      [input](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        QTest::keyClicks(dlg.Widget<QLineEdit>(&logic.txtPrjName), "Ridge");
        Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[1]));
        Journey::ClickOption(dlg.Widget<QCheckBox>(&logic.chbFromDat));
        TypeLetters(dlg.Widget<QLineEdit>(&logic.txtFileName), QString::fromStdString(input.string()));
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the project dialog importing " + platform::FromPath(input.filename()));
}

// A lattice tower of one record: eight X-braced panels of pipe legs from 100 down to 60 ft, and a
// truss leg as its bottom girt, a member no panel takes but whose lattice element stays.
constexpr const char* kLatticeInput =
    "[Structure]\r\nUnitsSystem=US\r\nProjectName=Lattice Ridge\r\nDesignCode=TIA-222-G\r\n"
    "TowerType=3 x Self Supporting\r\nAntennaType=Lattice\r\nTowerBaseFaceWidth=5\r\nNumTowerRecs=1\r\n"
    "TowerRec=1\r\nTowerHeight=100\r\nTowerFaceWidth=60\r\nTowerNumSections=2\r\nTowerSectionLength=20\r\n"
    "TowerBraceType=X Brace\r\nTowerDiagonalSpacing=60\r\nTowerLegSize=P3\r\nTowerLegMatlGrade=A36\r\n"
    "TowerBotGirtSize=TL18\r\n[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n"
    "[Databases]\r\nFile=PIPE\r\nUSName=P3\r\nSIName=P3-SI\r\nValues=3.5 0.216\r\n"
    "File=TRUSSLEG\r\nUSName=TL18\r\nSIName=TL18-SI\r\nValues=18 1.5 0.75 0.625 12 24 6 2 3.5 2 20 A36 A572 0.5 0 0 0\r\n"
    "[Dishes]\r\nNumDishRecs=0\r\n[Feed Lines]\r\nNumFeedLineRecs=0\r\n[Tower Loads]\r\nNumTowerLoadRecs=0\r\n"
    "[Loads]\r\nWindSpeed=90\r\n";

fs::path WriteInput(const fs::path& folder, const char* text = kInput, const char* name = "ridge.eri") {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << text;
  return folder / name;
}

// The numbers of a table's data rows as the project shows them, up to the first empty row; the
// text columns given read as 0.
std::vector<std::vector<double>> TableNumbers(Journey& j, frmPelmora& win, const QString& table, int columns) {
  std::vector<std::vector<double>> rows;
  j.PickNode(win, table);
  WorkbookView* grid = j.ShownGrid(win);
  if (!grid) return rows;
  for (int row = Journey::FirstDataRow(*grid); !Journey::CellText(*grid, row, 1).trimmed().isEmpty(); ++row) {
    std::vector<double>& values = rows.emplace_back();
    for (int col = 1; col <= columns; ++col) values.push_back(Journey::CellText(*grid, row, col).toDouble());
  }
  return rows;
}

void ExpectNoImportError(const Journey& j) {
  for (const std::string& told : j.prompter.texts()) {
    EXPECT_EQ(told.find("modReadRisaInput"), std::string::npos) << told;
    EXPECT_EQ(told.find("can't parse"), std::string::npos) << told;
  }
}

// The texts of a grid's first data row.
QStringList FirstRow(const WorkbookView& grid) {
  QStringList texts;
  const int row = Journey::FirstDataRow(grid);
  for (int col = 1; col <= 12; ++col) texts << Journey::CellText(grid, row, col).trimmed();
  return texts;
}

}  // namespace

TEST(RisaImportJourney, ANewProjectFromARisaTowerInput) {
  Journey j;
  const fs::path workspace = j.root() / "Towers";
  WhenNewProjectFrom(j, workspace, WriteInput(j.root() / "inputs"));
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(j.WaitUntil([&j] { return j.Active() != nullptr; }))
      << "no project window; told " << ::testing::PrintToString(j.prompter.texts());
  frmPelmora& win = *j.Active();
  EXPECT_TRUE(fs::exists(workspace / "RIDGE.dat"));
  EXPECT_EQ(win.txtPrjTitle, "North Ridge");
  // The categories of the file (exposure D, topographic category 2, structure class 3), kept over
  // the new-project dialog's untouched boxes.
  EXPECT_EQ(win.PrjExpCateg, "D");
  EXPECT_EQ(win.PrjTopogCateg, 2);
  EXPECT_EQ(win.PrjStructureClass, 3);
  // The tower load of 0.025 kips weighs 25 lb in the table whose weights are in pounds.
  const std::vector<std::vector<double>> areas = TableNumbers(j, win, "DISCRETE PROJECTED AREA", 7);
  ASSERT_FALSE(areas.empty());
  EXPECT_DOUBLE_EQ(areas[0][3], 25);
  EXPECT_DOUBLE_EQ(areas[0][4], 1.4);
  ExpectNoImportError(j);
}

TEST(RisaImportJourney, ALatticeTowerInputGivesItsPanelsAndMaterials) {
  Journey j;
  const fs::path workspace = j.root() / "Towers";
  WhenNewProjectFrom(j, workspace, WriteInput(j.root() / "inputs", kLatticeInput));
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(j.WaitUntil([&j] { return j.Active() != nullptr; }))
      << "no project window; told " << ::testing::PrintToString(j.prompter.texts());
  frmPelmora& win = *j.Active();
  EXPECT_EQ(win.txtPrjTitle, "Lattice Ridge");
  // The eight equal panels are one section, from 60 to 100 with 5 ft faces and panels.
  j.PickNode(win, "LATTICE PANEL GEOMETRY");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(FirstRow(*grid).mid(0, 8).join(",").toStdString(), "X,3,0,60.00,100.00,5.00,5.00,5.00");
  EXPECT_EQ(Journey::CellText(*grid, Journey::FirstDataRow(*grid) + 1, 1).trimmed(), "");
  j.PickNode(win, "MATERIAL TYPES");
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(FirstRow(*grid).mid(0, 7).join(",").toStdString(), "RHS,1,1,0.0,3.500,3.500,0.216");
  j.PickNode(win, "MATERIAL PROPERTIES");
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  // Without a steel grade file the grade takes the missing-file unit weight.
  EXPECT_TRUE(FirstRow(*grid).contains("490.1")) << FirstRow(*grid).join(",").toStdString();
  // The truss leg's chords, diagonals and horizontals are round bars after its own type.
  j.PickNode(win, "LATTICE ELEMENTS");
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(FirstRow(*grid).mid(0, 9).join(",").toStdString(), "2,C,3,0.0,4.00,1.50,3,4,5");
  ExpectNoImportError(j);
}

// The same input as a new metric project: the table file is read in its own feet and pounds and
// converted, so the tower load of 25 lb weighs 25 x 4.4482216 = 111.2 N and its 1.4 ft2 are 0.13 m2.
TEST(RisaImportJourney, AMetricProjectFromARisaTowerInputHoldsMetricValues) {
  Journey j;
  j.AnswerNext(PromptAnswer::Yes);  // "Data in the ERI file is in Imperial units." and to go on
  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Ridge", 1, 1,
                                             WriteInput(j.root() / "inputs"));
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  EXPECT_EQ(win->prjUnits, "M");
  EXPECT_EQ(win->PrjExpCateg, "D");
  const std::vector<std::vector<double>> areas = TableNumbers(j, *win, "DISCRETE PROJECTED AREA", 7);
  ASSERT_FALSE(areas.empty());
  EXPECT_NEAR(areas[0][3], 25 * 4.4482216, 0.1);
  EXPECT_NEAR(areas[0][4], 1.4 * 0.09290304, 0.01);
  const std::vector<std::vector<double>> loads = TableNumbers(j, *win, "DISCRETE APPURTENANCES", 1);
  ASSERT_FALSE(loads.empty());
  EXPECT_NEAR(loads[0][0], 50 * 0.3048, 0.01);  // its 50 ft
  ExpectNoImportError(j);
}

// Tools, Databases Location, RISA Tower Steel Grades names the RISA Tower program's grade file; a
// later import gives its grades the file's strengths: A36 of 36, 58 and 29000 ksi in psi, and
// 0.2836 lb/in3, which is 490.07 pcf.
TEST(RisaImportJourney, TheSteelGradeFileChosenInTheMenuGivesTheGradesTheirStrengths) {
  Journey j;
  frmPelmora* first = j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Ridge", 1, 0,
                                               WriteInput(j.root() / "inputs"));
  ASSERT_NE(first, nullptr) << ::testing::PrintToString(j.prompter.texts());
  const fs::path grades = j.root() / "RISA" / "STEEL_GRADE.arc";
  fs::create_directories(grades.parent_path());
  std::ofstream(grades, std::ios::binary) << "[Member]\r\nUSName=A36\r\nValues=36000 58000 29000000 0 0 0.2836\r\n";
  j.prompter.answerText(platform::FromPath(grades));
  j.RunMenu("mnuDBLocSteelGrades");
  EXPECT_EQ(j.prompter.unusedAnswers(), 0u);
  j.WhenNewProjectDialogs(std::string("G"), "Lattice", 2, 0, WriteInput(j.root() / "inputs", kLatticeInput, "lattice.eri"));
  j.RunMenu("mnuFileNew");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() && j.Active()->prjName == "Lattice"; }))
      << ::testing::PrintToString(j.prompter.texts());
  // Id, modulus, unit weight, Fu, Fy of the legs' grade.
  const std::vector<std::vector<double>> steel = TableNumbers(j, *j.Active(), "MATERIAL PROPERTIES", 5);
  ASSERT_FALSE(steel.empty());
  EXPECT_EQ(steel[0][1], 29000);
  EXPECT_NEAR(steel[0][2], 0.2836 / 0.0005787, 0.05);
  EXPECT_EQ(steel[0][3], 58);
  EXPECT_EQ(steel[0][4], 36);
  ExpectNoImportError(j);
}

TEST(RisaImportJourney, AGuyedLatticeTowerGivesItsGuysTorqueArmLinesDishAndLoads) {
  Journey j;
  const fs::path input = WriteInput(j.root() / "inputs", risa_test::kSampleGuyedInput, "guyed.eri");
  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Guyed Ridge", 1, 0, input);
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  EXPECT_EQ(win->txtPrjTitle, "Guyed Ridge");
  EXPECT_EQ(TableNumbers(j, *win, "LATTICE PANEL GEOMETRY", 8),
            (std::vector<std::vector<double>>{{0, 3, 0, 0, 200, 6, 6, 5}}));
  // Elevation, azimuth, type, diameter, height, anchor radius, attachment radius and azimuth, tension.
  const std::vector<std::vector<double>> guys = TableNumbers(j, *win, "GUY GEOMETRY", 9);
  ASSERT_EQ(guys.size(), 12u);
  const double corner = 6 / std::sqrt(3.0);
  for (std::size_t k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(guys[k][0], k < 6 ? 200 : 100);
    EXPECT_EQ(guys[k][5], k < 6 ? 160 : 80);
    EXPECT_NEAR(guys[k][6], corner, 0.005);
    EXPECT_NEAR(guys[k][8], 2.69, 0.005);
    EXPECT_EQ(guys[k][3], 0.5) << "the diameter of 1/2\" EHS";
  }
  std::vector<double> azimuths, attached;
  for (const auto& g : guys) {
    azimuths.push_back(g[1]);
    attached.push_back(g[7]);
  }
  EXPECT_EQ(azimuths, (std::vector<double>{0, 0, 120, 120, 240, 240, 300, 300, 60, 60, 180, 180}));
  EXPECT_EQ(attached, (std::vector<double>{300, 60, 60, 180, 180, 300, 240, 0, 0, 120, 120, 240}));
  EXPECT_EQ(TableNumbers(j, *win, "DESCRIPTION OF OUTRIGGER", 3), (std::vector<std::vector<double>>{{200, 202, 198}}));
  EXPECT_EQ(TableNumbers(j, *win, "TRANSMISSION LINES", 4).size(), 2u);
  EXPECT_EQ(TableNumbers(j, *win, "TRANSMISSION LINE CLUSTERS", 2).size(), 1u);
  const std::vector<std::vector<double>> dishes = TableNumbers(j, *win, "MICROWAVE PARABOLIC ANTENNAS", 2);
  ASSERT_EQ(dishes.size(), 1u);
  EXPECT_EQ(dishes[0][1], 150);
  const std::vector<std::vector<double>> loads = TableNumbers(j, *win, "DISCRETE APPURTENANCES", 1);
  EXPECT_EQ(loads, (std::vector<std::vector<double>>(3, std::vector<double>{190})));
  EXPECT_EQ(win->PrjNOfLC, 2);
  // The 7/8 in Heliax line is named AH0.875, which no delivered line database holds: the import says
  // so once, with the name.
  int named = 0;
  for (const std::string& told : j.prompter.texts())
    if (told.find("AH0.875") != std::string::npos) {
      ++named;
      EXPECT_NE(told.find("Note : the transmission lines AH0.875 are in no line database"), std::string::npos) << told;
    }
  EXPECT_EQ(named, 1);
  ExpectNoImportError(j);
}

TEST(RisaImportJourney, ATaperedPoleGivesItsSectionsDishLinesAndLoads) {
  Journey j;
  const fs::path input = WriteInput(j.root() / "inputs", risa_test::kSamplePoleInput, "pole.eri");
  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Poles", std::string("G"), "Pole 9", 3, 0, input);
  ASSERT_NE(win, nullptr) << ::testing::PrintToString(j.prompter.texts());
  EXPECT_EQ(win->txtPrjTitle, "Pole 9");
  const std::vector<std::vector<double>> sections = TableNumbers(j, *win, "POLE SECTIONS", 6);
  ASSERT_EQ(sections.size(), 2u) << ::testing::PrintToString(j.TreeTexts(*win).join("|").toStdString());
  EXPECT_EQ(sections[0], (std::vector<double>{0, 12, 60, 40, 30, 0.5}));
  const std::vector<std::vector<double>> dishes = TableNumbers(j, *win, "MICROWAVE PARABOLIC ANTENNAS", 2);
  ASSERT_EQ(dishes.size(), 1u);
  EXPECT_EQ(dishes[0][1], 100);
  EXPECT_EQ(TableNumbers(j, *win, "TRANSMISSION LINES", 3).size(), 1u);
  EXPECT_EQ(TableNumbers(j, *win, "DISCRETE APPURTENANCES", 1),
            (std::vector<std::vector<double>>(3, std::vector<double>{110})));
  ExpectNoImportError(j);
}

TEST(RisaImportJourney, AnImportThatCannotWriteItsTableFileMakesNoProject) {
  Journey j;
  const fs::path workspace = j.root() / "Towers";
  fs::create_directories(workspace / "RIDGE.dat" / "in the way");
  WhenNewProjectFrom(j, workspace, WriteInput(j.root() / "inputs"));
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_FALSE(j.WaitUntil([&j] { return j.Active() != nullptr; }, 1500));
  const std::vector<std::string> told = j.prompter.texts();
  ASSERT_FALSE(told.empty());
  EXPECT_NE(told.back().find("in procedure ReadRisaFile of Module modReadRisaInput"), std::string::npos) << told.back();
  EXPECT_TRUE(fs::is_directory(workspace / "RIDGE.dat"));
}
