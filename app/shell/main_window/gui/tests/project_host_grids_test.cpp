// The table grids of a project window as the main window opens it, driven with the real widgets:
// a number cell refuses what is no number, a click on the project-wide grid shows the
// column's help, the focus moves the window's workbook objects between the panes, the list button
// opens a cell's pick list whose pick lands in the cell, and a double click on the comment column
// opens the comment dialog once.
#include "project_host_program.h"

#include "sheet_names.h"
#include "table_flags.h"
#include "table_lookup.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The Qt warnings given while it lives.
class QtWarnings {
public:
  QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::take)) { seen().clear(); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  int Matching(const char* part) const {
    return static_cast<int>(std::count_if(seen().begin(), seen().end(),
                                          [part](const QString& w) { return w.contains(part); }));
  }

private:
  static QStringList& seen() {
    static QStringList warnings;
    return warnings;
  }
  static void take(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) seen() << text;
  }
  QtMessageHandler previous_;
};

struct GridsOnScreen : ::testing::Test {
  void SetUp() override {
    p.host.SetHelpTopicShower([this](std::int16_t id) { helps.push_back(id); });
    win = p.Open(p.WriteProject("Mast 1", 50));
    ASSERT_NE(win, nullptr);
    grid = p.ShowGuyGeometry(*win);
    ASSERT_NE(grid, nullptr);
    Focus(grid);
  }
  void Focus(QWidget* w) {
    w->activateWindow();
    w->setFocus();
    QApplication::processEvents();
  }
  // The kinds of the table's columns (1 text, 2 real, 3 integer), column 1 first.
  std::vector<std::int16_t> ColumnKinds(const std::string& title) const {
    const std::int16_t k = General::FindTblIndex(title, win->TblInfoList,
                                                 static_cast<std::int16_t>(win->TblInfoList.size() - 1), -1);
    return k < 0 ? std::vector<std::int16_t>{} : win->TblInfoList[k].ColKinds;
  }
  // The project-wide table of that title in the main pane's grid, which has the focus.
  void ShowTable(const QString& title) {
    QTreeWidget* tree = p.host.View(*win)->Tree();
    const auto items = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(items.isEmpty()) << title.toStdString();
    emit tree->itemClicked(items.front(), 0);
    Focus(grid);
    ASSERT_EQ(General::GetTitleFromSheetName(win->bkGenTbls.SheetName(win->bkGenTbls.Sheet())), title.toStdString());
  }
  // EXTRA LOADINGS of load case 1 on the load-case grid, which has the focus; none when missing.
  WorkbookView* ShowExtraLoadingsOfCase1() {
    frmPelmoraView* v = p.host.View(*win);
    const auto items = v->Tree()->findItems("EXTRA LOADINGS", Qt::MatchExactly | Qt::MatchRecursive);
    const auto of1 = std::find_if(items.begin(), items.end(), [](QTreeWidgetItem* i) {
      return i->parent() && i->parent()->text(0).startsWith("1-");
    });
    if (of1 == items.end()) return nullptr;
    emit v->Tree()->itemClicked(*of1, 0);
    WorkbookView* lc = v->Grid(win->bkLCTbls);
    if (!lc->isVisible()) return nullptr;
    Focus(lc);
    return lc;
  }
  QModelIndex Cell(int row, int col) const { return grid->model()->index(row - 1, col - 1); }
  // Keys typed at the cell: the first on the grid opens its editor, the rest go to the editor,
  // Enter ends the edit.
  void Type(int row, int col, const std::string& keys) {
    grid->setCurrentIndex(Cell(row, col));
    for (char ch : keys) {
      QWidget* editor = grid->indexWidget(Cell(row, col));
      QTest::keyClicks(editor ? editor : grid, QString(QChar(ch)));
    }
    if (QWidget* editor = grid->indexWidget(Cell(row, col))) QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  Program p;
  frmPelmora* win = nullptr;
  WorkbookView* grid = nullptr;
  std::vector<std::int16_t> helps;
};

// A number cell takes only the characters of its kind (the others are dropped as they are
// typed); what is then no number is refused once with "Invalid Number" and the cell keeps its
// value.
TEST_F(GridsOnScreen, NumberCellRefusesWhatIsNoNumber) {
  QtWarnings warnings;
  ShowTable("LATTICE PANEL GEOMETRY");
  const std::int32_t row = win->bkGenTbls.FixedRows() + 1;
  struct Case {
    int col;  // 2 NO. OF LEGS, an integer; 4 BOTTOM ELEV, a real
    const char* keys;
  };
  const std::vector<std::int16_t> kinds = ColumnKinds("LATTICE PANEL GEOMETRY");
  ASSERT_GE(kinds.size(), 4u);
  ASSERT_EQ(std::vector<std::int16_t>(kinds.begin() + 1, kinds.begin() + 4), (std::vector<std::int16_t>{3, 3, 2}));
  for (const Case c : {Case{4, "3-5"}, Case{4, "--"}, Case{4, "1e"}, Case{4, "1.5.2"}}) {
    Type(row, c.col, "3");
    ASSERT_EQ(win->bkGenTbls.NumberRC(row, c.col), 3) << c.keys;
    const std::size_t told = p.Told().size();
    Type(row, c.col, c.keys);
    EXPECT_EQ(win->bkGenTbls.NumberRC(row, c.col), 3) << c.keys << " in column " << c.col;
    const std::vector<std::string> all = p.Told();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(told), all.end()),
              std::vector<std::string>{"Invalid Number"}) << c.keys;
    QWidget* refused = grid->indexWidget(Cell(row, c.col));
    ASSERT_NE(refused, nullptr) << "the refused text stays in its editor for correction";
    QTest::keyClick(refused, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid->indexWidget(Cell(row, c.col)), nullptr) << "Escape gives it up";
  }
  Type(row, 4, "2.5");
  EXPECT_EQ(win->bkGenTbls.NumberRC(row, 4), 2.5);
  // Letters and a comma in a real column, a point in an integer one, never reach the cell.
  Type(row, 4, "3,x5");
  EXPECT_EQ(win->bkGenTbls.NumberRC(row, 4), 35);
  Type(row, 2, "4.5");
  EXPECT_EQ(win->bkGenTbls.NumberRC(row, 2), 45);
  EXPECT_EQ(warnings.Matching("does not belong to this view"), 0);
}

// A value out of its column's range enters red, and the reason shows at once in the status bar's
// note panel; the panel follows the cell selected.
TEST_F(GridsOnScreen, RangeComplaintShowsInTheStatusBarAtEntry) {
  ShowTable("LATTICE PANEL GEOMETRY");
  const std::int32_t row = win->bkGenTbls.FixedRows() + 1;
  Type(row, 4, "-20");
  EXPECT_EQ(win->bkGenTbls.NumberRC(row, 4), -20);
  EXPECT_EQ(win->bkGenTbls.FormatRC(row, 4).Font.Color, 255);
  auto* panel = p.view.statusBar()->findChild<QLabel*>("stbarMainNote");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->text().contains("Check The Range.The Value Should Be Between ")) << panel->text().toStdString();
  // The cell position stays readable left of the note.
  QStatusBar* bar = p.view.statusBar();
  const QString position = bar->currentMessage();
  EXPECT_TRUE(position.startsWith("Row=")) << position.toStdString();
  EXPECT_GE(panel->x(), bar->fontMetrics().horizontalAdvance(position)) << "the note leaves the position no room";

  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(win->bkGenTbls.Col(), 5);
  EXPECT_FALSE(panel->text().contains("Check The Range")) << "the next cell's own note" << panel->text().toStdString();
  QTest::keyClick(grid, Qt::Key_Left);
  EXPECT_TRUE(panel->text().contains("Check The Range"));
  Type(row, 4, "20");
  EXPECT_FALSE(panel->text().contains("Check The Range")) << "a passing value clears it";
}

TEST_F(GridsOnScreen, AClickOnTheProjectWideGridShowsTheColumnsHelp) {
  const std::int32_t row = win->bkGenTbls.FixedRows() + 1;
  const QModelIndex cell = Cell(row, 2);
  helps.clear();  // the table's own help, shown by its node
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  const std::int16_t want = LoadHelpForTable("GUY GEOMETRY", 2, win->prjStandard);
  ASSERT_GE(want, 0) << "GUY GEOMETRY has help";
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0], want);

  // The load-case grid shows no help on a click.
  const auto items = p.host.View(*win)->Tree()->findItems("WIND LOADING", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(items.isEmpty());
  emit p.host.View(*win)->Tree()->itemClicked(items.front(), 0);
  WorkbookView* lc = p.host.View(*win)->Grid(win->bkLCTbls);
  ASSERT_TRUE(lc->isVisible());
  helps.clear();
  const QModelIndex lcCell = lc->model()->index(win->bkLCTbls.FixedRows(), 1);
  QTest::mouseClick(lc->viewport(), Qt::LeftButton, {}, lc->visualRect(lcCell).center());
  EXPECT_TRUE(helps.empty());
}

// The pane in use follows the focus once: the project-wide workbook object goes to the split
// pane's grid and back, and the focus flags follow the grid that has the focus.
TEST_F(GridsOnScreen, FocusMovesTheWorkbookObjectsBetweenThePanes) {
  EXPECT_EQ(win->LastClicked, 1);
  EXPECT_TRUE(win->GenTblsHasFocus);
  p.host.ShowSplitPane(*win, SplitPane::Horizontal);
  WorkbookView* split = p.host.View(*win)->Grid(win->bkGenSplit);
  ASSERT_TRUE(split->isVisible());
  ASSERT_EQ(win->bvGenTbls.Handle(), win->bkGenTbls.Handle());

  Focus(split);
  EXPECT_EQ(win->LastClicked, 2);
  EXPECT_EQ(win->bvGenTbls.Handle(), win->bkGenSplit.Handle()) << "attached to the split pane's grid";
  EXPECT_TRUE(win->GenSplitHasFocus);
  EXPECT_FALSE(win->GenTblsHasFocus);

  Focus(grid);
  EXPECT_EQ(win->LastClicked, 1);
  EXPECT_EQ(win->bvGenTbls.Handle(), win->bkGenTbls.Handle());
  EXPECT_TRUE(win->GenTblsHasFocus);
  EXPECT_FALSE(win->GenSplitHasFocus);
}

// A cell that offers a pick list shows the list button at its right edge; the button opens the
// list below the cell, and a click on an entry writes it into the cell.
TEST_F(GridsOnScreen, ListButtonOpensThePickListAndThePickLandsInTheCell) {
  frmPelmoraView* v = p.host.View(*win);
  WorkbookView* lc = ShowExtraLoadingsOfCase1();
  ASSERT_NE(lc, nullptr);
  auto* button = v->findChild<QToolButton*>("cmdListButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(v->findChild<QTreeWidget*>("lstCommonF1List"), nullptr) << "the list is made when first shown";
  const std::int32_t row = win->bkLCTbls.FixedRows() + 1;
  const auto corner = [&](int col) {
    return lc->viewport()->mapTo(v, lc->visualRect(lc->model()->index(row - 1, col - 1)).topRight());
  };
  const auto click = [&](int col) {
    QTest::mouseClick(lc->viewport(), Qt::LeftButton, {}, lc->visualRect(lc->model()->index(row - 1, col - 1)).center());
  };

  // The table starts on its first data cell, whose column offers a list.
  ASSERT_EQ(win->bkLCTbls.Row(), row);
  ASSERT_EQ(win->bkLCTbls.Col(), 1);
  ASSERT_TRUE(button->isVisible());
  EXPECT_NEAR(button->geometry().right(), corner(1).x(), 2) << "on the cell's right edge";
  EXPECT_NEAR(button->geometry().top(), corner(1).y(), 2);
  click(2);
  EXPECT_FALSE(button->isVisible()) << "column 2 offers no list";
  click(1);
  ASSERT_TRUE(button->isVisible());
  EXPECT_NEAR(button->geometry().right(), corner(1).x(), 2);

  QTest::mouseClick(button, Qt::LeftButton);
  auto* list = v->findChild<QTreeWidget*>("lstCommonF1List");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_GT(list->geometry().top(), corner(1).y()) << "below the cell";
  QTreeWidgetItem* distributed = list->topLevelItem(1);
  EXPECT_EQ(distributed->text(0), "D");
  const QPoint at = list->visualItemRect(distributed).center();
  const QPoint onWindow = list->viewport()->mapTo(v, at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(win->bkLCTbls.TextRC(row, 1), "D") << "one click picks";
  EXPECT_FALSE(list->isVisible()) << "the pick closes the list";
  EXPECT_FALSE(win->Flags.WasSaved);
  EXPECT_TRUE(lc->hasFocus()) << "the grid takes the focus back";
  // The second click of a double click given out of habit lands on what lay under the list:
  // it neither moves the cell nor opens an editor there.
  QWidget* under = v->childAt(onWindow);
  ASSERT_NE(under, nullptr);
  QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(v, onWindow));
  QApplication::processEvents();
  EXPECT_EQ(win->bkLCTbls.Row(), row);
  EXPECT_EQ(win->bkLCTbls.Col(), 1);
  const QModelIndex underList = lc->indexAt(lc->viewport()->mapFrom(v, onWindow));
  EXPECT_EQ(lc->indexWidget(underList), nullptr) << "no editor opened under the list";
  EXPECT_EQ(lc->indexWidget(lc->currentIndex()), nullptr);

  // A range of cells hides the button.
  click(1);
  ASSERT_TRUE(button->isVisible());
  QTest::mouseClick(lc->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    lc->visualRect(lc->model()->index(row - 1, 1)).center());
  EXPECT_FALSE(button->isVisible());
}

// Keys in an open pick list stay with the list and its grid: Tab leaves the list for the grid's
// next cell, Enter picks the selected entry, and what is typed next goes to the grid, never to
// another control of the window.
TEST_F(GridsOnScreen, KeysInThePickListStayWithItsGrid) {
  QtWarnings warnings;
  frmPelmoraView* v = p.host.View(*win);
  WorkbookView* lc = ShowExtraLoadingsOfCase1();
  ASSERT_NE(lc, nullptr);
  auto* button = v->findChild<QToolButton*>("cmdListButton");
  ASSERT_NE(button, nullptr);
  const std::int32_t row = win->bkLCTbls.FixedRows() + 1;
  ASSERT_EQ(win->bkLCTbls.Col(), 1);
  // The window's text boxes, the grids' editors aside.
  const auto boxTexts = [&] {
    QStringList texts;
    for (QLineEdit* e : v->findChildren<QLineEdit*>())
      if (!qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget())) texts << e->objectName() + "=" + e->text();
    return texts;
  };
  const QStringList texts = boxTexts();
  ASSERT_FALSE(texts.isEmpty());
  const std::string before = win->bkLCTbls.TextRC(row, 1);

  ASSERT_TRUE(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  auto* list = v->findChild<QTreeWidget*>("lstCommonF1List");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  ASSERT_TRUE(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), lc);
  EXPECT_EQ(win->bkLCTbls.Row(), row);
  EXPECT_EQ(win->bkLCTbls.Col(), 2) << "Tab moves to the next cell";
  EXPECT_EQ(win->bkLCTbls.TextRC(row, 1), before) << "Tab picks nothing";
  QTest::keyClicks(QApplication::focusWidget(), "77");
  if (QWidget* editor = lc->indexWidget(lc->model()->index(row - 1, 1))) QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(boxTexts(), texts) << "no key reached another control";

  // Enter picks the entry selected with the arrows.
  QTest::keyClick(lc, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(win->bkLCTbls.Col(), 1);
  ASSERT_TRUE(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(list->hasFocus());
  QTest::keyClick(list, Qt::Key_End);
  const QString last = list->topLevelItem(list->topLevelItemCount() - 1)->text(0);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(win->bkLCTbls.TextRC(row, 1), last.toStdString());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), lc);
  EXPECT_EQ(warnings.Matching("does not belong to this view"), 0);
}

// The comment column is edited in the comment dialog, which a double click opens once; its text
// lands in the cell.
TEST_F(GridsOnScreen, DoubleClickOnTheCommentColumnOpensTheCommentDialogOnce) {
  const std::int32_t row = win->bkGenTbls.FixedRows() + 1, last = win->bkGenTbls.MaxCol();
  int dialogs = 0;
  // The dialog is modal: a timer finds it, types the comment and presses OK.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Comment") {
        ++dialogs;
        d->findChild<QPlainTextEdit*>()->setPlainText("checked");
        for (QPushButton* b : d->findChildren<QPushButton*>())
          if (b->text() == "OK") b->click();
      }
  });
  answer.start(20);
  const QModelIndex cell = Cell(row, last);
  DoubleClickCell(*grid, cell);
  QTest::qWait(100);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(win->bkGenTbls.TextRC(row, last), "checked");
  EXPECT_EQ(grid->indexWidget(cell), nullptr) << "no in-cell editor on the comment column";
}

}  // namespace
