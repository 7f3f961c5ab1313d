// A guyed mast's load cases and table undo from the main window: Undo in the first table of a new
// project and of a cell scrolled out of view, Delete Current asked before it deletes, the table
// tree and the split pane after Add New, and the tables left on screen once Add Standard
// Combination has replaced the load cases.
#include "guyed_mast.h"

#include "load_inputs_views.h"
#include "pelmora_view.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kLoadCase1 = "1-\"A\"", kLoadCase2 = "2-\"B\"";

QTreeWidgetItem* TreeItem(Journey& j, frmPelmora& win, const QString& text) {
  const auto found = j.ViewOf(win)->Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// The title the grid shows over its table.
QString TitleOf(const WorkbookView* grid) { return grid ? Journey::CellText(*grid, 1, 1) : QString(); }

}  // namespace

TEST(LoadCaseJourney, UndoInTheFirstTableOfANewProject) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast U");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  const QString before = Journey::CellText(*grid, first, 1);
  Journey::TypeIntoCell(*grid, first, 1, "12");
  ASSERT_EQ(Journey::CellText(*grid, first, 1), "12");
  ASSERT_TRUE(j.Offered("mnuEditUnDo")) << "Undo is offered for what was typed";
  j.RunMenu("mnuEditUnDo");
  EXPECT_EQ(Journey::CellText(*grid, first, 1), before);
  EXPECT_TRUE(j.Offered("mnuEditReDo"));
  j.RunMenu("mnuEditReDo");
  EXPECT_EQ(Journey::CellText(*grid, first, 1), "12");
}

// Undo of a cell the user has since scrolled away from: the cell is current again and in view, in
// its own column.
TEST(LoadCaseJourney, UndoShowsTheCellItPutsBack) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast V");
  ASSERT_NE(made, nullptr);
  j.PickNode(*made, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*made);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys), col = guys->Book().MaxCol() - 2;
  const QString before = Journey::CellText(*guys, row, col);
  Journey::TypeIntoCell(*guys, row, col, "3");
  ASSERT_GT(guys->horizontalScrollBar()->value(), 0) << "the grid is too wide for the cell to be out of view";
  guys->horizontalScrollBar()->setValue(0);
  ASSERT_FALSE(guys->viewport()->rect().contains(guys->visualRect(guys->currentIndex()).center()));

  j.RunMenu("mnuEditUnDo");
  EXPECT_EQ(Journey::CellText(*guys, row, col), before);
  EXPECT_EQ(guys->currentIndex().row() + 1, row);
  EXPECT_EQ(guys->currentIndex().column() + 1, col);
  EXPECT_TRUE(guys->viewport()->rect().contains(guys->visualRect(guys->currentIndex()).center()))
      << "the grid shows column " << guys->columnAt(0) + 1 << " on the left";
}

TEST(LoadCaseJourney, DeleteCurrentAsksFirst) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast D");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.RunMenu("mnuToolsAddLC");
  ASSERT_EQ(win.PrjNOfLC, 2);
  j.PickNode(win, "WIND LOADING", kLoadCase2);
  ASSERT_EQ(win.PrjCurLoadC, 2);

  const std::string question = "Loading condition 2 will be deleted.\r\nDo you want to continue?";
  std::size_t mark = j.Mark();
  j.AnswerNext(PromptAnswer::No);
  j.RunMenu("mnuToolsDelLC");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{question});
  EXPECT_EQ(win.PrjNOfLC, 2) << "No keeps the load case";
  EXPECT_TRUE(j.TreeTexts(win).contains(kLoadCase2));

  mark = j.Mark();
  j.AnswerNext(PromptAnswer::Yes);
  j.RunMenu("mnuToolsDelLC");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{question});
  EXPECT_EQ(win.PrjNOfLC, 1);
  EXPECT_FALSE(j.TreeTexts(win).contains(kLoadCase2));
}

TEST(LoadCaseJourney, AddNewKeepsTheTreeOpenAndTheSplitPaneShowsItsCase) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast N");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  QTreeWidgetItem* conditions = TreeItem(j, win, "LOADING CONDITIONS");
  ASSERT_NE(conditions, nullptr);
  // The user opens the load cases' branch with the keys.
  QTreeWidget* tree = j.ViewOf(win)->Tree();
  tree->setFocus();
  tree->setCurrentItem(conditions);
  QTest::keyClick(tree, Qt::Key_Plus);
  ASSERT_TRUE(conditions->isExpanded());
  j.RunMenu("mnuToolsAddLC");
  ASSERT_EQ(win.PrjNOfLC, 2);
  conditions = TreeItem(j, win, "LOADING CONDITIONS");
  ASSERT_NE(conditions, nullptr);
  EXPECT_TRUE(conditions->isExpanded()) << "Add New keeps the branch open";

  // Load case 1's wind loading, then load case 2's load factors: the wind table above, the load
  // factors of the same load case below, with its title.
  j.PickNode(win, "WIND LOADING", kLoadCase1);
  j.PickNode(win, "LOAD FACTORS", kLoadCase2);
  frmPelmoraView* view = j.ViewOf(win);
  EXPECT_EQ(TitleOf(j.ShownGrid(win)), "WIND LOADING");
  EXPECT_EQ(win.bkLCTbls.SheetName(win.bkLCTbls.Sheet()), "LOAD_C2*WIND LOADING");
  ASSERT_TRUE(view->Grid(win.bkLCSplit)->isVisible());
  EXPECT_EQ(win.bkLCSplit.SheetName(win.bkLCSplit.Sheet()), "LOAD_C2*LOAD FACTORS");
  EXPECT_EQ(win.txtLoadTitle_sp.Text, win.LCTitles[1]);
  EXPECT_EQ(win.txtLoadTitle.Text, win.LCTitles[1]);
}

// Add Standard Combination while both panes show load case 1: its load cases go before the new
// ones come, and each pane is then left on a table the tree has.
TEST(LoadCaseJourney, StandardCombinationsLeaveTablesOfTheTree) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast S");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "WIND LOADING", kLoadCase1);
  frmPelmoraView* view = j.ViewOf(win);
  ASSERT_TRUE(view->Grid(win.bkLCSplit)->isVisible()) << "the load factors below";
  j.AnswerNext(PromptAnswer::Yes);
  j.WhenModal<frmLoadCombView>([](frmLoadCombView& form) { QTest::mouseClick(form.cmdDone(), Qt::LeftButton); },
                               "the combinations' values as they stand, Done");
  j.RunMenu("mnuToolAutoStandLC");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_GT(win.PrjNOfLC, 1);
  const QStringList tree = j.TreeTexts(win);
  const WorkbookView* main = j.ShownGrid(win);
  const WorkbookView* split = win.tclSplit.Tab == 0 ? view->Grid(win.bkGenSplit) : view->Grid(win.bkLCSplit);
  EXPECT_TRUE(tree.contains(TitleOf(main))) << TitleOf(main).toStdString();
  EXPECT_TRUE(tree.contains(TitleOf(split))) << TitleOf(split).toStdString();
}
