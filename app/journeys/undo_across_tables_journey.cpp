// Undo and redo with the keys over several tables, and the keys typed after them, in the cable-
// network and the guyed-mast editions: each table's Ctrl+Z and Ctrl+Y step back and forth over that
// table's own edits, one at a time, whatever was undone in another table in between; and the keys
// typed after a Ctrl+Z or Ctrl+Y that had nothing to do all land in the cell.
#include "journey.h"

#include "comment_view.h"
#include "pelmora.h"
#include "workbook_view.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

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
