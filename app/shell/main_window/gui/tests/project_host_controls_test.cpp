// The controls that some tables place over the grid, in a project window as the main window opens
// it: each appears with its table at its cell and goes with it, and a choice made on it with the
// mouse or the keys reaches the project and the tables.
#include "project_host_program.h"

#include "method_switches.h"
#include "sheet_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct ControlsOnScreen : ::testing::Test {
  void SetUp() override {
    win = p.Open(p.WriteProject("Mast 1", 50));
    ASSERT_NE(win, nullptr);
    view = p.host.View(*win);
    ASSERT_NE(view, nullptr);
  }

  // The node of that text, of the project or of load case 1, clicked with the mouse.
  QTreeWidgetItem* Node(const QString& text, bool loadCase) const {
    for (QTreeWidgetItem* item : view->Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive)) {
      const QTreeWidgetItem* parent = item->parent();
      if ((parent && parent->text(0).startsWith("1-")) == loadCase) return item;
    }
    return nullptr;
  }
  void Click(const QString& text, bool loadCase = false) {
    QTreeWidget* tree = view->Tree();
    QTreeWidgetItem* item = Node(text, loadCase);
    ASSERT_NE(item, nullptr) << text.toStdString();
    tree->scrollToItem(item);
    // On the name's part in view: a long name runs on past the tree's edge.
    const QPoint at = tree->visualItemRect(item).intersected(tree->viewport()->rect()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  template <typename W>
  W* Control(const char* name) const {
    W* w = view->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  bool Shown(const char* name) const {
    QWidget* w = Control<QWidget>(name);
    return w && w->isVisibleTo(view);
  }
  // The left and top of a cell of the grid shown, in pixels, measured from the main tab control as
  // the controls are placed.
  QPoint CellFromTabs(Workbook& grid, int row, int col) const {
    // The cell's own place, also under a heading that runs on over it.
    WorkbookView* g = view->Grid(grid);
    const QPoint cell = QPoint(g->columnViewportPosition(col - 1), g->rowViewportPosition(row - 1)) + g->viewport()->pos();
    const TwipsRect& tab = view->Layout().tclMain.Rect;
    return {tab.Left / 15 + cell.x(), tab.Top / 15 + cell.y()};
  }
  std::string ShownSheet(Workbook& grid) const { return grid.SheetName(grid.Sheet()); }

  Program p;
  frmPelmora* win = nullptr;
  frmPelmoraView* view = nullptr;
};

TEST_F(ControlsOnScreen, FaceWidthFrameSitsOnItsTableAndSetsTheMeasure) {
  Click("LATTICE PANEL GEOMETRY");
  ASSERT_TRUE(Shown("frmFWMeasure"));
  const QPoint cell = CellFromTabs(win->bkGenTbls, 1, 6);
  EXPECT_NEAR(Control<QWidget>("frmFWMeasure")->x(), cell.x() + 2, 1);
  auto* outToOut = Control<QRadioButton>("optFW1");
  QTest::mouseClick(outToOut, Qt::LeftButton, {}, QPoint(5, outToOut->height() / 2));
  EXPECT_EQ(win->PrjFWMeasure, 1);

  Click("GUY GEOMETRY");
  EXPECT_FALSE(Shown("frmFWMeasure"));
  win->PrjFWMeasure = 0;
  Click("LATTICE PANEL GEOMETRY");
  EXPECT_TRUE(Shown("frmFWMeasure"));
  EXPECT_TRUE(Control<QRadioButton>("optFW0")->isChecked()) << "the frame shows the project's measure";

  // The tree bar dragged wider moves the grid, and the frame with it.
  view->SetTreeWidth(view->Layout().picSplit.Rect.Left + 1500);
  const QPoint moved = CellFromTabs(win->bkGenTbls, 1, 6);
  ASSERT_GT(moved.x(), cell.x());
  EXPECT_NEAR(Control<QWidget>("frmFWMeasure")->x(), moved.x() + 2, 1);
}

TEST_F(ControlsOnScreen, ExposureFormulaComboShowsTheNewFormulasTable) {
  const std::int16_t formula = win->LCExpFormulaType[1];
  const std::string old(ExposureFormulaTableTitle(formula));
  Click(QString::fromStdString(old), true);
  ASSERT_TRUE(Shown("picExpFactor"));
  auto* type = Control<QComboBox>("cmbExpType");
  auto* value = Control<QComboBox>("cmbExpValue");
  ASSERT_EQ(type->count(), 4);
  EXPECT_EQ(type->itemText(0), "Env. Canada");
  EXPECT_EQ(type->currentIndex(), formula);
  EXPECT_TRUE(type->isVisibleTo(view));
  EXPECT_EQ(value->isVisibleTo(view), formula != 0) << "the Qh formula has no value kinds";
  // On a load case's sheet the strip lies two rows down from the tab control's top.
  const WorkbookView* grid = view->Grid(win->bkLCTbls);
  const int rowHeight = grid->visualRect(grid->model()->index(2, 0)).height();
  const int top = (view->Layout().tclMain.Rect.Top + 25) / 15 + 2 * rowHeight;
  EXPECT_NEAR(Control<QWidget>("picExpFactor")->y(), top, 2);

  // The next formula by the keys: the node, the load case and the grid take it.
  const std::int16_t next = formula == 3 ? 2 : static_cast<std::int16_t>(formula + 1);
  type->setFocus();
  QTest::keyClick(type, next > formula ? Qt::Key_Down : Qt::Key_Up);
  QApplication::processEvents();
  const std::string title(ExposureFormulaTableTitle(next));
  EXPECT_EQ(win->LCExpFormulaType[1], next);
  EXPECT_EQ(win->tvTables.SelectedItem()->Text, title);
  EXPECT_EQ(General::GetTitleFromSheetName(ShownSheet(win->bkLCTbls)), title) << "the old table stayed on screen";
  EXPECT_EQ(General::GetLoadCaseNum(ShownSheet(win->bkLCTbls)), 1);
  EXPECT_NE(Node(QString::fromStdString(title), true), nullptr);
  // A new formula's values are height factors.
  EXPECT_EQ(win->LCExpValue[1], 2);
  EXPECT_TRUE(value->isVisibleTo(view));
  EXPECT_EQ(value->currentText(), "Height Factor");
  EXPECT_FALSE(win->Flags.WasSaved);

  if (next != 0) {
    value->setFocus();
    QTest::keyClick(value, Qt::Key_Up);
    EXPECT_EQ(win->LCExpValue[1], 1);
    EXPECT_EQ(value->currentText(), "Wind Pressure");
  }
  for (const std::string& t : p.Told()) ADD_FAILURE() << "told: " << t;

  Click("GUY GEOMETRY");
  EXPECT_FALSE(Shown("picExpFactor"));
}

TEST_F(ControlsOnScreen, PositionFormatIsChangedOnlyWhenTheUserAgrees) {
  const char* table = win->PrjIsAppOffset ? "DISCRETE APPURTENANCES OFFSET" : "DISCRETE APPURTENANCES";
  Click(table);
  ASSERT_TRUE(Shown("cmbOMtable"));
  auto* format = Control<QComboBox>("cmbOMtable");
  EXPECT_EQ(format->currentText(), "Position by Centre Point");
  const QPoint cell = CellFromTabs(win->bkGenTbls, 1, win->PrjIsAppOffset ? 7 : 5);
  EXPECT_NEAR(format->x(), cell.x() + 2, 1);
  // Widened to its longest entry.
  EXPECT_GE(format->width(), format->fontMetrics().horizontalAdvance("Position by Centre Point") + 20);

  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    p.prompter.answerQuestion(answer);
    format->setFocus();
    QTest::keyClick(format, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(win->PrjOMFormat, answer == PromptAnswer::Yes ? 1 : 0);
    EXPECT_EQ(format->currentIndex(), win->PrjOMFormat) << "the list shows the format in use";
  }
  const auto told = p.Told();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1],
            "The data in the Discrete Appurtenances table will be converted to position the elements by the end "
            "point.\r\nDo you want to continue?");
  Click("GUY GEOMETRY");
  EXPECT_FALSE(Shown("cmbOMtable"));
}

TEST_F(ControlsOnScreen, ApplyCopiesTheCalculatedResistancesOverTheInputTable) {
  const std::string calculated = "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED";
  Workbook& book = win->bvGenTbls;
  const std::int32_t from = FindTblInWBook(book, calculated);
  const std::int32_t to = FindTblInWBook(book, "FACTORED LEG AND FACE SHEAR RESISTANCE");
  ASSERT_GT(from, 0);
  ASSERT_GT(to, 0);
  book.SetSheet(from);
  const std::int32_t row = book.FixedRows() + 1;
  book.SetNumberSRC(from, row, 1, 123.5);
  book.SetSheet(to);  // the window's workbook object need not be on the table shown
  Click(QString::fromStdString(calculated));
  ASSERT_TRUE(Shown("cmdApply"));
  auto* apply = Control<QPushButton>("cmdApply");
  const QPoint cell = CellFromTabs(win->bkGenTbls, 1, 7);
  EXPECT_NEAR(apply->x(), cell.x() + (2000 + 30) / 15, 1);

  p.prompter.answerQuestion(PromptAnswer::Ok);
  QTest::mouseClick(apply, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(book.NumberSRC(to, row, 1), 123.5);
  const auto told = p.Told();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "The data in the original FACTORED LEG AND FACE SHEAR RESISTANCE table will be replaced.\r\n"
                     "Would you like to continue?");
  EXPECT_EQ(told[1], "Data was successfully copied");

  Click("GUY GEOMETRY");
  EXPECT_FALSE(Shown("cmdApply"));
}

TEST_F(ControlsOnScreen, GustFactorPanelSetsTheLoadCasesOption) {
  Click("WIND LOADING", true);
  ASSERT_TRUE(win->tclSplit.Visible);
  ASSERT_TRUE(Shown("picfrmGh"));
  WorkbookView* split = view->Grid(win->bkLCSplit);
  auto* panel = Control<QWidget>("picfrmGh");
  EXPECT_EQ(panel->parentWidget(), split->parentWidget()) << "the panel lies on the split pane's load-case frame";

  Workbook& loads = win->bvLCTbls[0];
  const std::int32_t sheet = FindTblInWBook(loads, "LOAD FACTORS");
  ASSERT_GT(sheet, 0);
  const auto option = [&](const char* name) {
    auto* o = Control<QRadioButton>(name);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
    QApplication::processEvents();
  };
  option("optGhDef1");
  EXPECT_EQ(win->LCGustOption[0], 1);
  loads.SetNumberSRC(sheet, loads.FixedRows() + 1, 7, 1.25);  // the factor the user typed
  option("optGhDef0");
  EXPECT_EQ(win->LCGustOption[0], 0);
  EXPECT_EQ(loads.NumberSRC(sheet, loads.FixedRows() + 1, 7), 0);
  EXPECT_TRUE(Control<QRadioButton>("optGhDef0")->isChecked());
}

}  // namespace
