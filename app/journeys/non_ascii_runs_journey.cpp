// The outside programs' runs of a project named beyond ASCII in a workspace so named: the
// project "Mäst ålpha Kopie" in "Mäste Prüfung ørsted", whose files the file system names in UTF-8.
// Calculate Loads and Analyze Tower hand the stand-ins the files as the file system spells them and
// their results are read back; the network analysis runs the same way; the inspection report of a
// mast so named shows its guy-tension graph on its pages.
#include "build_paths.h"
#include "cable_network.h"
#include "file_test.h"
#include "guyed_mast.h"
#include "guyed_output.h"
#include "surveyed_mast.h"

#include "hand_over_files.h"
#include "main_view.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "rendered_test/rendered_pages.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

namespace fs = std::filesystem;

namespace {

// Written out in UTF-8: "ä" 0xC3 0xA4, "å" 0xC3 0xA5, "ü" 0xC3 0xBC, "ø" 0xC3 0xB8.
const std::string kProjectUtf8 = "M\xC3\xA4st \xC3\xA5lpha Kopie";
const std::string kFolderUtf8 = "M\xC3\xA4ste Pr\xC3\xBC" "fung \xC3\xB8rsted";
const QString kProject = QString::fromStdString(kProjectUtf8);

}  // namespace

TEST(NonAsciiRunsJourney, CalculateLoadsAndAnalyzeTowerRunAndTheirResultsReadBack) {
  Journey j("TORVALEER", {"pelmo", "Kavelinq"});
  const fs::path workspace = j.root() / kFolderUtf8, prepared = j.root() / "prepared";
  frmPelmora* made = CheckedGuyedMast(j, workspace, kProject);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  frmPelmoraView* shown = j.ViewOf(win);
  ASSERT_NE(shown, nullptr);
  fs::create_directories(prepared);
  WriteLoadingFile(prepared / "loads.PLM");
  WriteGuyedOutput(prepared / "guyed.TVQ");

  // Calculate Loads: Tower.dir names the loading file and the loads output as the file system names
  // them, in UTF-8, so the stand-in opens the very files of the project.
  ASSERT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS\nend\ncopy " + (prepared / "loads.PLM").native() +
                                                  "\t" + (workspace / (kProjectUtf8 + ".PLM")).native() + "\n"),
            std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win.Flags.LoadCalcIsOk);
  EXPECT_EQ(HandedFiles(j), (std::vector<std::string>{(workspace / (kProjectUtf8 + ".PLM")).native(),
                                                      (workspace / (kProjectUtf8 + ".LOU")).native()}));
  EXPECT_EQ(FileBytes(workspace / (kProjectUtf8 + ".LOU")), "LOADS\r\n");
  // The loads read back: the first row of load case 1 is at the elevation the loading file holds.
  QTest::mouseClick(Journey::ButtonOf(*shown, "Calculated Loads"), Qt::LeftButton);
  QTreeWidget& results = *shown->ReportTree();
  ASSERT_TRUE(results.isVisible());
  auto* grid = shown->findChild<WorkbookView*>(QStringLiteral("bkLoadsRep"));
  ASSERT_NE(grid, nullptr);
  const QPoint lc1 = results.visualItemRect(results.topLevelItem(0)).center();
  QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, lc1);
  EXPECT_EQ(Journey::CellText(*grid, Journey::FirstDataRow(*grid), 2).toDouble(), 5.0);
  QTest::mouseClick(Journey::ButtonOf(*shown, "Input"), Qt::LeftButton);

  // Analyze Tower: its input is what the loads program leaves beside its output, named the same way.
  ASSERT_EQ(RunWithStandIn(j, "mnuRunAnalysis", "errlog\nend\noutput\nANALYSIS\nend\ncopy " + (prepared / "guyed.TVQ").native() +
                                                   "\t" + (workspace / (kProjectUtf8 + ".TVQ")).native() + "\n"),
            std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win.Flags.HadAnalysisRun);
  const std::vector<std::string> handed = HandedFiles(j);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0], (workspace / (kProjectUtf8 + ".USG")).native());
  EXPECT_EQ(FileBytes(handed[1]), "ANALYSIS\r\n");
  // The analysis read back: load case 1 settled in the 12 iterations the output holds.
  const std::size_t mark = j.Mark();
  QTest::mouseClick(Journey::ButtonOf(*shown, "Analysis Results"), Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  QTreeWidgetItem* conditions = results.findItems("LOADING CONDITIONS", Qt::MatchExactly).value(0);
  ASSERT_NE(conditions, nullptr);
  ASSERT_GT(conditions->childCount(), 0);
  QTreeWidgetItem* first = conditions->child(0);
  results.scrollToItem(first);
  QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                    results.visualItemRect(first).intersected(results.viewport()->rect()).center());
  auto* iterations = shown->findChild<QLabel*>(QStringLiteral("lblItrat"));
  ASSERT_NE(iterations, nullptr);
  EXPECT_EQ(iterations->text(), QStringLiteral("12"));
}

// The stand-in solver opens the input that Tower.dir names and writes the final places into it:
// the unstressed length of the cable (its chord from (3, 4, 10) to the origin, sqrt(9 + 16 + 100))
// comes back into the cable's row.
TEST(NonAsciiRunsJourney, AnalyzeNetworkRunsTheSolverOnTheProjectsOwnFiles) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  const fs::path workspace = j.root() / kFolderUtf8;
  OneCableNetwork network(j, kProject, STAND_IN_SOLVER, workspace);
  ASSERT_NE(network.made, nullptr);
  const std::size_t mark = j.Mark();
  QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);
  QTest::mouseClick(analyze, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  j.PickNode(*network.made, "CABLE ELEMENTS");
  WorkbookView* elements = j.ShownGrid(*network.made);
  ASSERT_NE(elements, nullptr);
  EXPECT_NEAR(Journey::CellText(*elements, network.firstElement, 6).toDouble(), std::sqrt(9.0 + 16 + 100), 0.001);
  EXPECT_TRUE(fs::is_directory(workspace / kProjectUtf8)) << "the analysis folder beside the project";
}

// The inspection results draw the guy-tension graph of the surveyed mast's guy under the project's
// name; the report finds it by that name and shows it on the page of its caption.
TEST(NonAsciiRunsJourney, TheInspectionReportShowsItsGuyTensionGraph) {
  Journey j("BREVANTHOLE 3", {"Orlistan"});
  const fs::path workspace = j.root() / kFolderUtf8;
  // Three guys at 250, one of them measured: the plan of their level is the guy-tension graph.
  OpenSurveyedMast(j, kProjectUtf8, true, 3, workspace, 3);
  if (HasFatalFailure()) return;
  const fs::path report = workspace / (kProjectUtf8 + ".rtf");
  j.program().Projects().DocumentOpener = [](const std::string&) {};
  std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Results"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  j.AnswerNext(PromptAnswer::Yes);
  j.WhenModal<frmPicViewView>(
      [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
      "the report's pictures");
  mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(j.ToldSince(mark).back(), "The report was written to " + platform::FromPath(report) + ".");
  bool graph = false;
  for (const auto& entry : fs::directory_iterator(workspace))
    graph = graph || entry.path().filename().native().starts_with(kProjectUtf8 + "_guytension");
  ASSERT_TRUE(graph) << "the results drew no guy-tension graph under the project's name";

  if (!rendered_test::ToolsInstalled()) GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
  std::string why;
  const auto pages = rendered_test::RenderedPages::Render(report, j.root(), why);
  ASSERT_TRUE(pages) << why;
  const int page = pages->PageOf("Guy Tension Graph");
  ASSERT_GT(page, 0) << "the report has no guy-tension graph";
  bool pictured = false;
  for (const auto& picture : pages->Pictures()) pictured = pictured || picture.page == page;
  EXPECT_TRUE(pictured) << "no picture on the page of the guy-tension graph's caption, page " << page;
}
