// The results on screen: a typed guyed mast run with Calculate Loads and Analyze Tower, the stand-in
// programs leaving a loading file with calculated loads and a guyed-mast output built from their
// byte layouts; the view buttons then put the results tree in the table tree's place with a table
// of the report, its load case's title and iterations, the pop-up that applies a selection to every
// loading condition, and "Input" brings the table tree back.
#include "guyed_mast.h"
#include "file_test.h"
#include "guyed_output.h"
#include "help_panel_view.h"

#include "main_view.h"
#include "pelmora_view.h"

#include "ladrix_test/record_file_builder.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <fstream>

namespace fs = std::filesystem;

namespace {

QTreeWidgetItem* ChildOf(QTreeWidget& tree, const QString& parent, int k) {
  QTreeWidgetItem* p = tree.findItems(parent, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  return p && k < p->childCount() ? p->child(k) : nullptr;
}

void Click(QTreeWidget& tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton) {
  ASSERT_NE(item, nullptr);
  tree.scrollToItem(item);
  const QPoint at = tree.visualItemRect(item).intersected(tree.viewport()->rect()).center();
  QTest::mouseClick(tree.viewport(), button, {}, at);
  if (button == Qt::RightButton) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree.viewport(), &menu);
  }
}

// The visible buttons of that caption on the edition's toolbars.
int ToolbarButtons(Journey& j, const QString& caption) {
  int shown = 0;
  for (QToolBar* bar : j.view().findChildren<QToolBar*>())
    for (QAction* a : bar->actions()) shown += bar->isVisible() && a->isVisible() && a->text() == caption;
  return shown;
}

struct ResultsView {
  frmPelmoraView& view;
  QTreeWidget& tree() const { return *view.ReportTree(); }
  QLabel* label(const char* name) const { return view.findChild<QLabel*>(QString::fromLatin1(name)); }
  WorkbookView* grid() const { return view.findChild<WorkbookView*>(QStringLiteral("bkLoadsRep")); }
  QTextEdit* warning() const { return view.findChild<QTextEdit*>(QStringLiteral("rtbItratWarning")); }
};

}  // namespace

TEST(ResultsJourney, TheReportViewsShowTheResultsTreeATableAndItsIterations) {
  Journey j("TORVALEER", {"pelmo", "Kavelinq"});
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = CheckedGuyedMast(j, workspace, "Mast R");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  frmPelmoraView* shown = j.ViewOf(win);
  ASSERT_NE(shown, nullptr);
  ResultsView results{*shown};
  const fs::path prepared = j.root() / "prepared";
  fs::create_directories(prepared);
  WriteLoadingFile(prepared / "loads.PLM");
  WriteGuyedOutput(prepared / "guyed.TVQ");

  // Calculate Loads: the loading program writes its loads into the project's loading file.
  ASSERT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS OF MAST R\nend\ncopy " +
                                                  (prepared / "loads.PLM").string() + "\t" +
                                                  (workspace / "Mast R.PLM").string() + "\n"),
            std::vector<std::string>{"Process Completed."});

  // "Calculated Loads": the results tree in the table tree's place, the loads of load case 1 shown;
  // the help panel leaves the input table's help for the welcome page.
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  Journey::ClickItem(*shown->Tree(), "GUY GEOMETRY");
  ASSERT_TRUE(help->webHelpPanel().toPlainText().contains("GUY GEOMETRY"));
  std::size_t mark = j.Mark();
  QTest::mouseClick(Journey::ButtonOf(*shown, "Calculated Loads"), Qt::LeftButton);
  EXPECT_FALSE(help->webHelpPanel().toPlainText().contains("GUY GEOMETRY"));
  EXPECT_TRUE(help->webHelpPanel().toPlainText().contains("Welcome to"));
  EXPECT_TRUE(j.ToldSince(mark).empty()) << j.ToldSince(mark).front();
  EXPECT_TRUE(shown->Tree()->isHidden());
  ASSERT_TRUE(results.tree().isVisible());
  EXPECT_EQ(results.tree().topLevelItem(0)->text(0), QStringLiteral("LOADING CONDITIONS"));
  ASSERT_NE(results.grid(), nullptr);
  EXPECT_TRUE(results.grid()->isVisible());
  EXPECT_EQ(ToolbarButtons(j, "Report Results"), 0) << "the input view's report buttons stay";
  EXPECT_EQ(ToolbarButtons(j, "Report Loads"), 1);
  Click(results.tree(), results.tree().topLevelItem(0));
  EXPECT_EQ(win.bkLoadsRep.SheetName(win.bkLoadsRep.Sheet()), "LOAD_C1*MAST LOADING DISTRIBUTED");
  EXPECT_EQ(results.label("lbOutLclTitle")->text(), QStringLiteral("WIND 0 DEG"));
  EXPECT_TRUE(results.label("lblItrat")->isHidden());
  const int first = Journey::FirstDataRow(*results.grid());
  // The elevations of the rows the loading program wrote.
  EXPECT_EQ(Journey::CellText(*results.grid(), first, 2).toDouble(), 5.0);
  EXPECT_EQ(Journey::CellText(*results.grid(), first + 1, 2).toDouble(), 6.0);

  // A table of load case 1 ticked with the space bar, then load case 1's choice applied to every
  // loading condition from the pop-up of its node.
  QTreeWidgetItem* lc1 = ChildOf(results.tree(), "LOADING CONDITIONS", 0);
  QTreeWidgetItem* lc2 = ChildOf(results.tree(), "LOADING CONDITIONS", 1);
  ASSERT_NE(lc2, nullptr);
  QTreeWidgetItem* ticked = lc1->child(0);
  Click(results.tree(), ticked);
  QTest::keyClick(results.tree().viewport(), Qt::Key_Space);
  ASSERT_EQ(ticked->checkState(0), Qt::Checked);
  Click(results.tree(), lc1);
  Click(results.tree(), lc1, Qt::RightButton);
  QMenu* popup = j.view().action("mnuPopupApllySelect")->menu();
  ASSERT_TRUE(popup->isVisible()) << "no pop-up on a load case";
  j.RunMenu("mnuApplyToEveryLC");
  popup->close();
  QTreeWidgetItem* same = nullptr;
  for (int k = 0; k < lc2->childCount(); ++k)
    if (lc2->child(k)->text(0) == ticked->text(0)) same = lc2->child(k);
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->checkState(0), Qt::Checked);
  for (int k = 0; k < lc2->childCount(); ++k) {
    if (lc2->child(k) == same) continue;
    EXPECT_EQ(lc2->child(k)->checkState(0), Qt::Unchecked) << lc2->child(k)->text(0).toStdString();
  }

  // "Report Loads": the Word report of the checked tables with the program folder's layouts, opened once.
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&](const std::string& path) { opened.push_back(path); };
  mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Loads"));
  EXPECT_EQ(j.ToldSince(mark),
            std::vector<std::string>{"The report was written to " + platform::FromPath(workspace / "Mast R_loads.docx") + "."});
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(workspace / "Mast R_loads.docx")});
  EXPECT_GT(fs::file_size(workspace / "Mast R_loads.docx"), 0u);

  // Analyze Tower: the output beside its report.
  ASSERT_EQ(RunWithStandIn(j, "mnuRunAnalysis", "errlog\nend\noutput\nANALYSIS OF MAST R\nend\ncopy " +
                                                   (prepared / "guyed.TVQ").string() + "\t" +
                                                   (workspace / "Mast R.TVQ").string() + "\n"),
            std::vector<std::string>{"Process Completed."});

  // "Analysis Results": the guyed-mast tree, read anew, no mark left from the loads; the count of a
  // settled load case in black, "> 30" in red and the warning in the grid's place for the other.
  mark = j.Mark();
  QTest::mouseClick(Journey::ButtonOf(*shown, "Analysis Results"), Qt::LeftButton);
  EXPECT_TRUE(j.ToldSince(mark).empty()) << j.ToldSince(mark).front();
  ASSERT_TRUE(results.tree().isVisible());
  EXPECT_EQ(ToolbarButtons(j, "Report Loads"), 0);
  EXPECT_EQ(ToolbarButtons(j, "Report Results"), 1);
  for (QTreeWidgetItemIterator it(&results.tree()); *it; ++it)
    EXPECT_EQ((*it)->checkState(0), Qt::Unchecked) << (*it)->text(0).toStdString();
  lc1 = ChildOf(results.tree(), "LOADING CONDITIONS", 0);
  lc2 = ChildOf(results.tree(), "LOADING CONDITIONS", 1);
  ASSERT_NE(lc2, nullptr);
  Click(results.tree(), lc1);
  EXPECT_TRUE(results.label("lblItratCap")->isVisible());
  EXPECT_EQ(results.label("lblItratCap")->text(), QStringLiteral("Iterations :"));
  EXPECT_EQ(results.label("lblItrat")->text(), QStringLiteral("12"));
  EXPECT_EQ(results.label("lblItrat")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(results.grid()->isVisible());
  EXPECT_TRUE(results.warning()->isHidden());
  Click(results.tree(), lc2);
  EXPECT_EQ(results.label("lblItrat")->text(), QStringLiteral("> 30"));
  EXPECT_EQ(results.label("lblItrat")->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(results.grid()->isHidden());
  EXPECT_TRUE(results.warning()->isVisible());
  EXPECT_TRUE(results.warning()->toPlainText().startsWith(QStringLiteral("Loading condition not converged")))
      << results.warning()->toPlainText().toStdString();

  // "Report Results" with no table checked: asked first, then the analysis document opened.
  j.AnswerNext(PromptAnswer::Yes);
  mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Results"));
  EXPECT_EQ(j.ToldSince(mark).size(), 2u) << "the question of no table checked, and where the document is";
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], platform::FromPath(workspace / "Mast R_analysis.docx"));
  EXPECT_TRUE(fs::exists(workspace / "Mast R_analysis.docx"));

  // "Input": the table tree back with its table, the report buttons of the input view.
  QTest::mouseClick(Journey::ButtonOf(*shown, "Input"), Qt::LeftButton);
  EXPECT_TRUE(results.tree().isHidden());
  EXPECT_TRUE(shown->Tree()->isVisible());
  EXPECT_TRUE(results.label("lblItrat")->isHidden());
  EXPECT_NE(j.ShownGrid(win), nullptr);
  EXPECT_EQ(ToolbarButtons(j, "Report Results"), 1);
  EXPECT_EQ(ToolbarButtons(j, "Report Loads"), 1);
}

// A loading file that came back without any loads: "Calculated Loads" still shows the results
// tree, with nothing to show in it and no error. The Apply button of the calculated resistances
// shown before goes with the input table and comes back with it.
TEST(ResultsJourney, CalculatedLoadsOfAnEmptyLoadingFile) {
  Journey j("TORVALEER", {"pelmo", "Kavelinq"});
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = CheckedGuyedMast(j, workspace, "Mast E");
  ASSERT_NE(made, nullptr);
  frmPelmoraView* shown = j.ViewOf(*made);
  ASSERT_NE(shown, nullptr);
  ResultsView results{*shown};
  const fs::path prepared = j.root() / "prepared";
  fs::create_directories(prepared);
  ladrix_test::RecordFileBuilder file;
  file.project(kGuyedOutputStandard, 1, 'I', false);
  file.writeTo((prepared / "loads.PLM").string());
  ASSERT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS OF MAST E\nend\ncopy " +
                                                  (prepared / "loads.PLM").string() + "\t" +
                                                  (workspace / "Mast E.PLM").string() + "\n"),
            std::vector<std::string>{"Process Completed."});
  j.PickNode(*made, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  QPushButton* apply = Journey::ButtonOf(*shown, "Apply");
  ASSERT_NE(apply, nullptr);
  EXPECT_TRUE(apply->isVisible());
  const std::size_t mark = j.Mark();
  QTest::mouseClick(Journey::ButtonOf(*shown, "Calculated Loads"), Qt::LeftButton);
  EXPECT_TRUE(j.ToldSince(mark).empty()) << j.ToldSince(mark).front();
  EXPECT_TRUE(results.tree().isVisible());
  EXPECT_EQ(made->CurrentView(), 2);
  EXPECT_EQ(ToolbarButtons(j, "Report Loads"), 1);
  EXPECT_FALSE(apply->isVisible());

  // "Report Loads" of it: asked whether to go on with no table, the document of the input opened.
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&](const std::string& path) { opened.push_back(path); };
  j.AnswerNext(PromptAnswer::Yes);
  const std::size_t asked = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Loads"));
  EXPECT_EQ(j.ToldSince(asked).size(), 2u) << ::testing::PrintToString(j.ToldSince(asked));
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(workspace / "Mast E_loads.docx")});

  QTest::mouseClick(Journey::ButtonOf(*shown, "Input"), Qt::LeftButton);
  EXPECT_TRUE(apply->isVisible());
}
