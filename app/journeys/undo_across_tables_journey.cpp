// Undo and redo with the keys over several tables, and the keys typed after them, in the cable-
// network and the guyed-mast editions: each table's Ctrl+Z and Ctrl+Y step back and forth over that
// table's own edits, one at a time, whatever was undone in another table in between; and the keys
// typed after a Ctrl+Z or Ctrl+Y that had nothing to do all land in the cell. Every change to a
// table, typed in either pane, picked from a cell's list or pasted, is one step, and a change made
// after a Ctrl+Z is never written over by a Ctrl+Y.
#include "journey.h"

#include "comment_view.h"
#include "material_list_view.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "workbook_view.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

QWidget* Focused() { return QApplication::focusWidget(); }

// A key as the user presses it: to the widget that has the keyboard.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  ASSERT_NE(Focused(), nullptr) << "no widget takes the key";
  QTest::keyClick(Focused(), key, modifiers);
  // Enter commits once its own key event is done.
  QCoreApplication::processEvents();
}

void Type(const QString& text) {
  for (const QChar c : text) {
    ASSERT_NE(Focused(), nullptr) << "no widget takes the key " << c.toLatin1();
    QTest::keyClick(Focused(), c.toLatin1());
  }
}

void ClickCell(WorkbookView& grid, int row, int col) {
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  grid.scrollTo(cell);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  QCoreApplication::processEvents();
}

// The cell clicked, the text typed, Enter.
void TypeAt(WorkbookView& grid, int row, int col, const QString& text) {
  ClickCell(grid, row, col);
  Type(text);
  Press(Qt::Key_Return);
}

bool Offered(Journey& j, const char* item) {
  const QAction* action = j.view().action(item);
  return action && action->isEnabled();
}

// A table of the tree: its node and, for a load case's table, the load case's node.
struct Table {
  QString node, under = {};
};

// The table picked in the tree: its grid.
WorkbookView* Show(Journey& j, frmPelmora& win, const Table& table) {
  j.PickNode(win, table.node, table.under);
  return j.ShownGrid(win);
}

// What the user sees in the cell, and what the workbook holds there: the same number, or nothing.
void ExpectCell(const WorkbookView& grid, int row, int col, std::optional<double> want, const std::string& when) {
  const QString shown = Journey::CellText(grid, row, col).trimmed();
  if (!want) {
    EXPECT_EQ(shown, "") << when << ", column " << col;
    EXPECT_EQ(grid.Book().ValueRC(row, col), CellValue{}) << when << ", column " << col << " in the workbook";
    return;
  }
  EXPECT_DOUBLE_EQ(shown.toDouble(), *want) << when << ", column " << col << " shows " << shown.toStdString();
  EXPECT_EQ(grid.Book().ValueRC(row, col), CellValue{*want}) << when << ", column " << col << " in the workbook";
}

// The window manager gives the keyboard back to the window a dialog closed over.
void Reactivate(QWidget& window) {
  if (window.isActiveWindow()) return;
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Ctrl+Z or Ctrl+Y pressed in the window; the keyboard comes back to it once the progress window
// of the undo or redo has gone.
void Control(QWidget& window, Qt::Key key) {
  Press(key, Qt::ControlModifier);
  Reactivate(window);
}

// Two cells of the first table typed, then edited one after the other; something typed into
// another table and undone there; back in the first table, Ctrl+Z twice and Ctrl+Y twice step
// over the two edits one at a time.
struct AcrossTables {
  Table first;
  int colA, colB;
  const char *typedA, *typedB;    // typed first
  const char *editedA, *editedB;  // typed over them, in turn
  Table other;
  int otherCol;  // the other table's column typed into; its comment column when 0
  const char* otherText;
};

void UndoAcrossTables(Journey& j, frmPelmora& win, const AcrossTables& c) {
  SCOPED_TRACE(c.first.node.toStdString() + " and " + c.other.node.toStdString());
  WorkbookView* grid = Show(j, win, c.first);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  TypeAt(*grid, row, c.colA, c.typedA);
  TypeAt(*grid, row, c.colB, c.typedB);
  TypeAt(*grid, row, c.colA, c.editedA);
  TypeAt(*grid, row, c.colB, c.editedB);
  const double a0 = QString(c.typedA).toDouble(), b0 = QString(c.typedB).toDouble();
  const double a1 = QString(c.editedA).toDouble(), b1 = QString(c.editedB).toDouble();
  ExpectCell(*grid, row, c.colA, a1, "typed");
  ExpectCell(*grid, row, c.colB, b1, "typed");

  WorkbookView* other = Show(j, win, c.other);
  ASSERT_NE(other, nullptr);
  const int otherRow = Journey::FirstDataRow(*other);
  const int otherCol = c.otherCol > 0 ? c.otherCol : other->Book().MaxCol();
  const QString otherBefore = Journey::CellText(*other, otherRow, otherCol);
  if (c.otherCol > 0) {
    TypeAt(*other, otherRow, otherCol, c.otherText);
  } else {
    // A letter typed into the comment cell opens the comment window with it; the rest typed
    // there and Enter.
    const QString text = c.otherText;
    j.WhenModal<dlgCommentView>([text](dlgCommentView& dlg) {
      Type(text.mid(1));
      QTest::keyClick(dlg.txtComment(), Qt::Key_Return);
    }, "the comment window of the letter typed");
    ClickCell(*other, otherRow, otherCol);
    Type(text.left(1));
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  }
  ASSERT_NE(Journey::CellText(*other, otherRow, otherCol), otherBefore) << "the other table took no " << c.otherText;
  Reactivate(*other->window());
  ASSERT_TRUE(Offered(j, "mnuEditUnDo"));
  Control(*other->window(), Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*other, otherRow, otherCol), otherBefore) << "the other table's undo";

  grid = Show(j, win, c.first);
  ASSERT_NE(grid, nullptr);
  ExpectCell(*grid, row, c.colA, a1, "back in the first table");
  ExpectCell(*grid, row, c.colB, b1, "back in the first table");
  struct Step {
    Qt::Key key;
    double a, b;
    const char* what;
  };
  const Step steps[] = {{Qt::Key_Z, a1, b0, "the first undo"},
                        {Qt::Key_Z, a0, b0, "the second undo"},
                        {Qt::Key_Y, a1, b0, "the first redo"},
                        {Qt::Key_Y, a1, b1, "the second redo: the last edit is back"}};
  QWidget& window = *grid->window();
  for (const Step& step : steps) {
    Control(window, step.key);
    ExpectCell(*grid, row, c.colA, step.a, step.what);
    ExpectCell(*grid, row, c.colB, step.b, step.what);
  }
  EXPECT_FALSE(Offered(j, "mnuEditReDo")) << "nothing more to redo";
}

}  // namespace

// A node at X 160 and Y 90, X made 161 and Y 91; a comment typed in CABLE ELEMENTS and undone
// there: the nodes' undo goes to 161, 90 and then 160, 90, their redo to 161, 90 and 161, 91. The
// same with a load case's ENVIRONMENTAL LOADS (wind speed and temperature) and the nodes' table.
TEST(UndoAcrossTablesJourney, EachNetworkTableStepsOverItsOwnEdits) {
  Journey j("QUARVENTILOS");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Networks", std::nullopt, "Net U", 0, 0);
  ASSERT_NE(made, nullptr);
  const AcrossTables cases[] = {
      {{"NETWORK NODES"}, 2, 3, "160", "90", "161", "91", {"CABLE ELEMENTS"}, 0, "Span"},
      {{"ENVIRONMENTAL LOADS"}, 2, 6, "80", "20", "90", "-5", {"NETWORK NODES"}, 4, "12"},
  };
  for (const AcrossTables& c : cases) UndoAcrossTables(j, *made, c);
}

// A guy at elevation 20 and azimuth 0, made 21 and 5; a load case's WIND LOADING typed into and
// undone: the guys' undo and redo step over both edits. The same with the load case's table first.
TEST(UndoAcrossTablesJourney, EachGuyedMastTableStepsOverItsOwnEdits) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast U", 1, 0);
  ASSERT_NE(made, nullptr);
  const QString loadCase = "1-\"A\"";
  const AcrossTables cases[] = {
      {{"GUY GEOMETRY"}, 1, 2, "20", "0", "21", "5", {"WIND LOADING", loadCase}, 1, "10"},
      {{"WIND LOADING", loadCase}, 1, 2, "30", "90", "40", "45", {"GUY GEOMETRY"}, 0, "Top"},
  };
  for (const AcrossTables& c : cases) UndoAcrossTables(j, *made, c);
}

namespace {

// Ctrl+Z or Ctrl+Y pressed with the keyboard in the grid, on a cell, with nothing to undo or redo;
// then, after a tree click away and back when asked, the cell clicked, the text typed and Enter.
struct TypedAfter {
  Table table;
  int col;
  Qt::Key control;
  bool treeClick;
  const char* typed;
};

void TypeAfterEmptyUndoOrRedo(Journey& j, frmPelmora& win, const Table& away, const TypedAfter& c) {
  SCOPED_TRACE(c.table.node.toStdString() + " " + (c.control == Qt::Key_Z ? "Ctrl+Z" : "Ctrl+Y") + " then " +
               c.typed + (c.treeClick ? " after a tree click" : ""));
  WorkbookView* grid = Show(j, win, c.table);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  ClickCell(*grid, row, c.col);
  ASSERT_FALSE(Offered(j, c.control == Qt::Key_Z ? "mnuEditUnDo" : "mnuEditReDo")) << "there is something to do";
  ASSERT_EQ(Focused(), grid);
  Control(*grid->window(), c.control);
  if (c.treeClick) {
    Show(j, win, away);
    grid = Show(j, win, c.table);
    ASSERT_NE(grid, nullptr);
  }
  TypeAt(*grid, row, c.col, c.typed);
  ExpectCell(*grid, row, c.col, QString(c.typed).toDouble(), "typed");
  // What was typed is the table's last state: nothing to redo, and the next Ctrl+Y has nothing to do.
  EXPECT_FALSE(Offered(j, "mnuEditReDo"));
}

}  // namespace

// In the network's nodes: "170" typed after a Ctrl+Y with nothing to redo holds 170, "-5" holds
// -5 and a lone "1" holds 1, after a tree click too; the same after a Ctrl+Z with nothing to undo
// in a load case's ENVIRONMENTAL LOADS, and after an undo and redo that did their work.
TEST(UndoAcrossTablesJourney, KeysTypedAfterAnEmptyUndoOrRedoAllLand) {
  Journey j("QUARVENTILOS");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Networks", std::nullopt, "Net K", 0, 0);
  ASSERT_NE(made, nullptr);
  const Table nodes{"NETWORK NODES"}, elements{"CABLE ELEMENTS"}, loads{"ENVIRONMENTAL LOADS"};
  const TypedAfter cases[] = {
      {nodes, 2, Qt::Key_Y, false, "170"}, {nodes, 3, Qt::Key_Y, false, "-5"},
      {nodes, 4, Qt::Key_Y, true, "1"},    {loads, 6, Qt::Key_Z, false, "-5"},
      {loads, 2, Qt::Key_Y, true, "1"},
  };
  for (const TypedAfter& c : cases) TypeAfterEmptyUndoOrRedo(j, *made, elements, c);

  // An undo and a redo that did their work, then a Ctrl+Y with nothing left to redo.
  WorkbookView* grid = Show(j, *made, nodes);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  ClickCell(*grid, row, 2);
  QWidget& window = *grid->window();
  Control(window, Qt::Key_Z);
  ExpectCell(*grid, row, 4, std::nullopt, "the undo");
  Control(window, Qt::Key_Y);
  ExpectCell(*grid, row, 4, 1, "the redo");
  ASSERT_EQ(Focused(), grid);
  Control(window, Qt::Key_Y);
  TypeAt(*grid, row, 1, "170");
  ExpectCell(*grid, row, 1, 170, "typed after the redo");
  ExpectCell(*grid, row, 2, 170, "kept");
  ExpectCell(*grid, row, 3, -5, "kept");
  ExpectCell(*grid, row, 4, 1, "kept");
}

// The same in a guyed mast's GUY GEOMETRY and its load case's WIND LOADING.
TEST(UndoAcrossTablesJourney, KeysTypedAfterAnEmptyUndoOrRedoLandInAGuyedMast) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast K", 1, 0);
  ASSERT_NE(made, nullptr);
  const Table guys{"GUY GEOMETRY"}, wind{"WIND LOADING", "1-\"A\""};
  const TypedAfter cases[] = {
      {guys, 1, Qt::Key_Y, false, "170"}, {guys, 2, Qt::Key_Y, false, "-5"},
      {guys, 5, Qt::Key_Y, true, "1"},    {wind, 1, Qt::Key_Z, false, "-5"},
      {wind, 2, Qt::Key_Y, true, "1"},
  };
  for (const TypedAfter& c : cases) TypeAfterEmptyUndoOrRedo(j, *made, {"LATTICE MAST GEOMETRY"}, c);
}

namespace {

// A change to a column of a table, made by one source the user has; what the column then shows.
struct ChangeSource {
  const char* what;
  const char* edition;
  std::optional<std::string> standard;
  int units;
  Table table;
  int typedCol;  // typed into in the main pane, before and after the source's change
  int col;       // the source changes it
  std::function<void(Journey&, frmPelmora&, int row)> change;
  QString shown;
};

// What the column shows, as a number when it is one.
void ExpectShown(const WorkbookView& grid, int row, int col, const QString& want, const std::string& when) {
  const QString shown = Journey::CellText(grid, row, col).trimmed();
  bool number = false;
  const double value = want.toDouble(&number);
  if (number && !want.isEmpty())
    EXPECT_DOUBLE_EQ(shown.toDouble(), value) << when << ", column " << col << " shows " << shown.toStdString();
  else
    EXPECT_EQ(shown, want) << when << ", column " << col;
}

// The typed column made 1 and then 2 in the main pane; the source's change; Ctrl+Z takes back
// the change alone, Ctrl+Z the 2. The source's change again, after the undo: no Ctrl+Y is offered
// and one does nothing; Ctrl+Z takes it back and Ctrl+Y puts it back. Each step checked on the
// main pane's cells.
void EachChangeIsOneStep(const ChangeSource& c) {
  SCOPED_TRACE(c.what);
  Journey j(c.edition);
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Undo", c.standard, "Undo", c.standard ? 1 : 0, c.units);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  WorkbookView* grid = Show(j, win, c.table);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const QString before = Journey::CellText(*grid, row, c.col).trimmed();
  TypeAt(*grid, row, c.typedCol, "1");
  TypeAt(*grid, row, c.typedCol, "2");
  QWidget& window = *grid->window();
  struct Step {
    std::optional<Qt::Key> key;  // none: the source's change
    const char *typed, *what;
    bool changed;
  };
  const Step steps[] = {{std::nullopt, "2", "the source's change", true},
                        {Qt::Key_Z, "2", "the first undo takes back the change alone", false},
                        {Qt::Key_Z, "1", "the second undo takes back the 2", false},
                        {std::nullopt, "1", "the change after the undo", true},
                        {Qt::Key_Y, "1", "the redo keeps the newer change", true},
                        {Qt::Key_Z, "1", "its undo", false},
                        {Qt::Key_Y, "1", "its redo", true}};
  for (const Step& step : steps) {
    if (!step.key) {
      c.change(j, win, row);
      Reactivate(window);
    } else {
      if (*step.key == Qt::Key_Y && step.changed && !Offered(j, "mnuEditReDo")) {
        ExpectShown(*grid, row, c.col, c.shown, std::string(step.what) + ": nothing to redo");
        continue;
      }
      ASSERT_TRUE(Offered(j, *step.key == Qt::Key_Z ? "mnuEditUnDo" : "mnuEditReDo")) << step.what;
      Control(window, *step.key);
    }
    ExpectShown(*grid, row, c.typedCol, step.typed, step.what);
    ExpectShown(*grid, row, c.col, step.changed ? c.shown : before, step.what);
    EXPECT_EQ(QString::fromStdString(grid->Book().SheetName(grid->Book().Sheet())), c.table.node)
        << step.what << ": the main pane shows its table";
  }
  EXPECT_FALSE(Offered(j, "mnuEditReDo")) << "nothing more to redo";
}

// The same table in the split pane, its cell clicked, 9 typed and Enter.
void TypedInTheSplitPane(Journey& j, frmPelmora& win, int row) {
  if (!win.tclSplit.Visible) j.RunMenu("mnuSplitViewHor");
  WorkbookView* split = j.ViewOf(win)->Grid(win.bkGenSplit);
  ASSERT_NE(split, nullptr);
  ASSERT_TRUE(split->isVisible());
  TypeAt(*split, row, 2, "9");
}

// 0.5 copied from elsewhere, pasted with Ctrl+V into the cell clicked.
void Pasted(Journey& j, frmPelmora& win, int row) {
  QGuiApplication::clipboard()->setText("0.5\r\n");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  ClickCell(*grid, row, 5);
  Press(Qt::Key_V, Qt::ControlModifier);
}

// The transit's line of sight picked from the cell's list: its second code, 1.
void PickedFromTheList(Journey& j, frmPelmora& win, int row) {
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  // The button comes with a move onto the cell.
  ClickCell(*grid, row, 2);
  j.ClickListButton(*grid, row, 6);
  auto* list = j.view().findChild<QTreeWidget*>("lstCommonF1List");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(Journey::WaitUntil([&] { return list->isVisible(); }, 2000));
  ASSERT_EQ(list->topLevelItemCount(), 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
}

// The material picker of the section's shape cell: its angles listed, L63.45x63.45x4.76
// double-clicked; the picker enters the shape and its sizes into the row.
void PickedWithThePicker(Journey& j, frmPelmora& win, int row) {
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  ClickCell(*grid, row, 2);
  ClickCell(*grid, row, 1);
  QWidget* picker = nullptr;
  ASSERT_TRUE(Journey::WaitUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("dlgMaterialTypesView") && w->isVisible()) picker = w;
    return picker != nullptr;
  }));
  QToolButton* angles = picker->findChild<QToolButton*>("arrow1");
  ASSERT_NE(angles, nullptr);
  j.WhenModal<dlgMaterialListView>(
      [](dlgMaterialListView& list) {
        QTreeWidget* shapes = list.lstMaterial();
        const QList<QTreeWidgetItem*> found = shapes->findItems("L63.45x63.45x4.76", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        shapes->scrollToItem(found[0]);
        const QPoint at = shapes->visualItemRect(found[0]).center();
        QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(shapes->viewport(), Qt::LeftButton, {}, at);
      },
      "L63.45x63.45x4.76 double-clicked");
  QTest::mouseClick(angles, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
}

}  // namespace

// A node's X typed 1 and 2 in the main pane, its Y typed 9 in the split pane; a cable's length
// typed 1 and 2, its diameter pasted 0.5; a transit's horizontal offset typed 1 and 2, its line of
// sight picked 1 from the cell's list; a metric section's ID typed 1 and 2, its shape picked with the
// material picker, whose vertical size 63.45175 mm shows as 63.452.
TEST(UndoAcrossTablesJourney, EveryChangeIsOneStepAndRedoNeverWritesOverANewerOne) {
  const ChangeSource cases[] = {
      {"the split pane", "QUARVENTILOS", std::nullopt, 0, {"NETWORK NODES"}, 3, 2, TypedInTheSplitPane, "9"},
      {"a paste", "QUARVENTILOS", std::nullopt, 0, {"CABLE ELEMENTS"}, 6, 5, Pasted, "0.5"},
      {"the cell's list", "BREVANTHOLE 3", std::string("G"), 0, {"TRANSIT LOCATION"}, 2, 6, PickedFromTheList, "1"},
      {"a picker", "TORVALEER", std::string("G"), 1, {"MATERIAL TYPES"}, 2, 5, PickedWithThePicker, "63.452"},
  };
  for (const ChangeSource& c : cases) EachChangeIsOneStep(c);
}

// A check that sorts the table it shows is one step, the edit before it another: Ctrl+Z takes back
// the sort, then the edit, each showing its change, and Ctrl+Y puts both back. The rows are typed
// as a user types them, Tab by Tab and Enter at the end, which leaves a blank row below them that
// the check drops: a state that differs from the next only by that row is no step of its own.
TEST(UndoAcrossTablesJourney, UndoStepsOverACheckSortAndTheEditBeforeIt) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast S", 2, 0);
  ASSERT_NE(made, nullptr);
  WorkbookView* grid = Show(j, *made, {"LATTICE PANEL GEOMETRY"});
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const char* rows[2][8] = {{"S", "3", "1", "0", "20", "5", "5", "10"}, {"S", "3", "1", "20", "40", "5", "5", "10"}};
  for (int r = 0; r < 2; ++r) {
    // A row is appended below a filled one.
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    ClickCell(*grid, row + r, 1);
    for (int c = 0; c < 8; ++c) {
      Type(rows[r][c]);
      Press(Qt::Key_Tab);
    }
    Press(Qt::Key_Return);
  }
  // Row 1 now starts above row 2: the check sorts them by their bottom elevations.
  TypeAt(*grid, row, 4, "25");
  QWidget& window = *grid->window();
  Press(Qt::Key_F5);
  Reactivate(window);
  grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  struct Step {
    Qt::Key key;
    double first, second;  // the bottom elevations of the two rows shown
    const char* what;
  };
  const Step steps[] = {{Qt::Key_Z, 25, 20, "the first undo: the sort"},
                        {Qt::Key_Z, 0, 20, "the second undo: the 25"},
                        {Qt::Key_Y, 25, 20, "the first redo: the 25"},
                        {Qt::Key_Y, 20, 25, "the second redo: the sort"}};
  ExpectCell(*grid, row, 4, 20, "checked");
  ExpectCell(*grid, row + 1, 4, 25, "checked");
  for (const Step& step : steps) {
    ClickCell(*grid, row, 8);
    Control(window, step.key);
    ExpectCell(*grid, row, 4, step.first, step.what);
    ExpectCell(*grid, row + 1, 4, step.second, step.what);
  }
}
