// A tubular pole as an engineer walks it: the tables typed, Calculate Loads and Analyze Tower run
// with the stand-in programs leaving a loading file with loads and an analysis output built from
// their byte layouts, then the analysis results on screen. A self-supporting tower with guys shows
// the guyed tables added to its mast report.
#include "guyed_mast.h"
#include "file_test.h"
#include "guyed_output.h"

#include "pelmora_view.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"
#include "selrix_test/mast_output_builder.h"
#include "torvix_test/tvq_writer.h"

#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t kPoleStandard = 2, kPoleType = 3;  // G, a tubular pole

// What the loading program leaves for the pole: one load case with two rows of distributed loads.
void WritePoleLoadingFile(const fs::path& to) {
  ladrix_test::RecordFileBuilder file;
  file.project(kPoleStandard, kPoleType, 'I', false);
  const std::int32_t first = file.addLoadCase("WIND 0 DEG");
  file.addLoadCase("LAST");
  std::string rows[2];
  for (int r = 0; r < 2; ++r) {
    ladrix_test::Bytes b;
    for (int k = 0; k < 8; ++k) b.f32(static_cast<float>(5 + r + k));
    rows[r] = b.str();
  }
  ladrix_test::writeLoadingOutput(file, first, ladrix_test::LoadingOutput::MastDistributed, {rows[0], rows[1]});
  file.writeTo(to.string());
}

// A pole of one round section of one steel, with one appurtenance and the wind of load case 1.
std::vector<TypedRow> PoleRows() {
  return {
      {"POLE ASSEMBLY", {}, {{1, "S1"}, {2, "0"}}},
      {"POLE SECTIONS", {}, {{1, "S1"}, {2, "0"}, {3, "30"}, {4, "12"}, {5, "8"}, {6, "0.25"}, {7, "1"}}},
      {"MATERIAL TYPES", {}, {{1, "Pipe"}, {2, "1"}, {3, "1"}, {4, "0"}, {5, "2"}, {6, "2"}, {7, "0.25"}}},
      {"MATERIAL PROPERTIES", {}, {{1, "1"}, {2, "29000"}, {3, "490"}, {4, "65"}, {5, "50"}, {6, "0.0000065"}}},
      {"DISCRETE APPURTENANCES", {}, {{1, "18"}, {2, "#MT1"}, {3, "4"}, {4, "1"}, {5, "0"}}},
      {"WIND LOADING", "1-\"A\"", {{1, "0"}, {2, "90"}}},
  };
}

// What the mast analysis of a three-legged tower leaves: one load case, a panel of that bracing code
// above the base and an antenna at 18 ft, "MAST DISH", with the maxima the reader needs.
void WriteTowerOutput(const fs::path& to, std::int8_t bracing = 1) {
  selrix_test::MastOutputBuilder mst(0);
  mst.addMastGeometry(ladrix_test::Bytes().byte('L').i32(3).zeros(4).f32(10).f32(1).f32(2).f32(3).f32(4).str());
  const std::int32_t block = mst.addLoadCase("WIND 0 DEG");
  selrix_test::NodeRowBytes top, base;
  top.values[0] = 20;
  top.codes = {bracing, 3, 3, 3};
  base.codes = {0, 3, 0, 0};
  mst.setNodeBlock(block, {top, base});
  mst.addAntenna(block, 18, 0, "MAST DISH");
  mst.setMaxMembers({selrix_test::MastOutputBuilder::maxMemberRecord({}, {})});
  mst.setMaxAntennas({selrix_test::MastOutputBuilder::maxAntennaRecord("MAST DISH", {}, {})});
  mst.setMaxFoundation(selrix_test::MastOutputBuilder::maxFoundationRecord({}, {}));
  mst.writeTo(to.string());
}

// What the guyed analysis of the same tower leaves: load case 1 rotating an antenna at 80 ft,
// "GUYED DISH".
void WriteTowerGuyedOutput(const fs::path& to) {
  torvix_test::TvqWriter tvq(0, kGuyedOutputStandard);
  std::string antenna = ladrix_test::Bytes()
                            .i32(0).i32(0).f32(80).f32(0).f32(16).f32(20).f32(24).f32(28).f32(32)
                            .text("GUYED DISH", 19, '\0')
                            .str();
  antenna.resize(torvix_test::TvqWriter::kRecordSize, '\0');
  torvix_test::TvqWriter::OpenRuns runs;
  runs.antennaRotations = {antenna};
  tvq.caseRuns(tvq.addLoadCase("WIND 0 DEG", 12), runs);
  tvq.writeTo(to.string());
}

// A new three-legged self-supporting tower of that name in the workspace, with its panels typed and,
// when asked, a guy; saved. Its window, or none.
frmPelmora* TypedTower(Journey& j, const fs::path& workspace, const QString& name, bool withGuy) {
  frmPelmora* made = j.NewProjectAtFirstStart(workspace, std::string("G"), name, 2, 0);
  if (!made) return nullptr;
  std::vector<TypedRow> rows = GuyedMastRows();
  rows.resize(withGuy ? 2 : 1);  // the panels, then the guy
  TypeRows(j, *made, rows);
  j.RunMenu("mnuFileSave");
  return made;
}

// Analysis Results over outputs of an earlier run: the question whether to analyse first answered
// No. What was told.
std::vector<std::string> AnalysisResultsOfTheLastRun(Journey& j, frmPelmoraView& shown) {
  const std::size_t mark = j.Mark();
  j.AnswerNext(PromptAnswer::No);
  QTest::mouseClick(Journey::ButtonOf(shown, "Analysis Results"), Qt::LeftButton);
  return j.ToldSince(mark);
}

}  // namespace

// A self-supporting tower with guys: Analysis Results adds the guyed tables of the guyed output to
// the mast report. ANTENNA ROTATIONS is the one table both reports have; it stays the mast's, its
// row not overwritten by the guyed one.
TEST(TowerAndPoleJourney, ATowerWithGuysKeepsItsOwnAntennaRotations) {
  Journey j("TORVALEER");
  const fs::path workspace = j.root() / "Towers";
  frmPelmora* made = TypedTower(j, workspace, "TowerG", true);
  ASSERT_NE(made, nullptr);
  WriteTowerOutput(workspace / "TowerG.MST");
  WriteTowerGuyedOutput(workspace / "TowerG.TVQ");

  frmPelmoraView* shown = j.ViewOf(*made);
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(AnalysisResultsOfTheLastRun(j, *shown), std::vector<std::string>{
                                   "Project data was changed. Do you want to Analyze Tower prior to report generation?"});
  QTreeWidget* tree = shown->ReportTree();
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->isVisible());
  EXPECT_FALSE(tree->findItems("GUY FORCES AT MAST", Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
      << "the guyed tables are added";
  EXPECT_EQ(tree->findItems("ANTENNA ROTATIONS", Qt::MatchExactly | Qt::MatchRecursive).size(), 1)
      << "the mast's node alone";
  ASSERT_NE(Journey::ClickItem(*tree, "ANTENNA ROTATIONS"), nullptr);
  WorkbookView* grid = shown->findChild<WorkbookView*>(QStringLiteral("bkLoadsRep"));
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->isVisible());
  const int first = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, first, 1).toDouble(), 18.0);
  EXPECT_EQ(Journey::CellText(*grid, first, 3), "MAST DISH");
  for (int r = first; r <= grid->Book().MaxRow(); ++r)
    EXPECT_NE(Journey::CellText(*grid, r, 3), "GUYED DISH") << "row " << r;
}

// An output that is not the tower's (its panels have a bracing code no tower has): Analysis
// Results tells once which of its tables were left out, naming the file, and shows the rest.
TEST(TowerAndPoleJourney, AnOutputThatDoesNotFitTheTowerIsToldOnce) {
  Journey j("TORVALEER");
  const fs::path workspace = j.root() / "Towers";
  frmPelmora* made = TypedTower(j, workspace, "TowerU", false);
  ASSERT_NE(made, nullptr);
  WriteTowerOutput(workspace / "TowerU.MST", 0);

  frmPelmoraView* shown = j.ViewOf(*made);
  ASSERT_NE(shown, nullptr);
  const std::vector<std::string> told = AnalysisResultsOfTheLastRun(j, *shown);
  ASSERT_EQ(told.size(), 2u) << ::testing::PrintToString(told);
  EXPECT_EQ(told[1].substr(0, told[1].find("\r\n")),
            "The analysis output " + platform::FromPath(workspace / "TowerU.MST") +
                " does not fit this project. These of its tables were left out of the report:");
  EXPECT_NE(told[1].find("\r\nSubscript out of range: bracing code 0 (FORCES IN MAST LEGS)"), std::string::npos);
  QTreeWidget* tree = shown->ReportTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->isVisible());
}

// A results table whose title is longer than its columns shows the title whole, where it was cut
// at the last column: "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN …".
TEST(TowerAndPoleJourney, APoleAnalysedShowsItsLongResultTitlesWhole) {
  Journey j("TORVALEER", {"vandl", "VANDRELL"});
  const fs::path workspace = j.root() / "Poles";
  frmPelmora* made = j.NewProjectAtFirstStart(workspace, std::string("G"), "Pole P", 3, 0);
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = PoleRows();
  TypeRows(j, *made, rows);
  const fs::path prepared = j.root() / "prepared";
  fs::create_directories(prepared);
  WritePoleLoadingFile(prepared / "loads.PLM");
  WriteGuyedOutput(prepared / "pole.TVQ");
  const std::vector<std::string> completed{"Process Completed."};
  ASSERT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS OF POLE P\nend\ncopy " +
                                                  (prepared / "loads.PLM").string() + "\t" +
                                                  (workspace / "Pole P.PLM").string() + "\n"),
            completed);
  ASSERT_EQ(RunWithStandIn(j, "mnuRunAnalysis", "errlog\nend\noutput\nANALYSIS OF POLE P\nend\ncopy " +
                                                   (prepared / "pole.TVQ").string() + "\t" +
                                                   (workspace / "Pole P.TVQ").string() + "\n"),
            completed);

  frmPelmoraView* shown = j.ViewOf(*made);
  ASSERT_NE(shown, nullptr);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(Journey::ButtonOf(*shown, "Analysis Results"), Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  QTreeWidget* tree = shown->ReportTree();
  ASSERT_NE(tree, nullptr);
  const QString title = "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)";
  ASSERT_NE(Journey::ClickItem(*tree, title), nullptr);
  WorkbookView* grid = nullptr;
  for (WorkbookView* g : shown->findChildren<WorkbookView*>())
    if (g->isVisible() && g->Book().TextRC(1, 1) == title.toStdString()) grid = g;
  ASSERT_NE(grid, nullptr) << "the table is not shown";
  // As the item is painted: its rectangle less the text margins holds the title uncut.
  const QModelIndex heading = grid->model()->index(0, 0);
  const QFontMetrics metrics(heading.data(Qt::FontRole).value<QFont>());
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  for (const QTableView* v : {static_cast<const QTableView*>(grid), grid->HeadingView()})
    EXPECT_EQ(metrics.elidedText(title, Qt::ElideRight, v->visualRect(heading).width() - margins), title)
        << "the title is cut at the last column";
}
