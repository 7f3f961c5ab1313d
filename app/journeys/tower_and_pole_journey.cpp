// A tubular pole as an engineer walks it: the tables typed, Calculate Loads and Analyze Tower run
// with the stand-in programs leaving a loading file with loads and an analysis output built from
// their byte layouts, then the analysis results on screen.
#include "guyed_mast.h"
#include "guyed_output.h"

#include "pelmora_view.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"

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

}  // namespace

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
