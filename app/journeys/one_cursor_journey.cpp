// One cursor in every grid: whatever moved it (a key with or without Ctrl or Shift, a click below
// the rows, Undo, Redo, Check Data), the highlight is the selection the workbook holds, the status
// bar names its current cell, and Delete, Ctrl+V and typing act there. A click below the rows is a
// click on the table's new row; a comment cell takes typing however it became current.
#include "guyed_mast.h"

#include "build_paths.h"
#include "cable_network.h"
#include "command_gate.h"
#include "comment_view.h"
#include "main_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QTest>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

QString CursorStatus(Journey& j) { return j.view().statusBar()->currentMessage(); }

struct CursorEdition {
  const char* title;
  const char* table;
  std::vector<int> typed;  // columns that take numbers, from 1
};

const CursorEdition kCursorEditions[] = {{"TORVALEER", "LATTICE PANEL GEOMETRY", {2, 3, 6}},
                             {"BREVANTHOLE 3", "LATTICE PANEL GEOMETRY", {2, 3}},
                             {"QUARVENTILOS", "NETWORK NODES", {1, 2, 3, 4}}};

// A new project of the edition with its table shown, three rows typed into the number columns
// (row r, column c holds 10 r + c): its grid, or none.
WorkbookView* TableWithRows(Journey& j, const CursorEdition& e, const QString& name) {
  const bool network = std::string(e.title) == "QUARVENTILOS";
  frmPelmora* made = network ? NewNetwork(j, name)
                             : j.NewProjectAtFirstStart(j.root() / "Towers Ø", std::string("G"), name, 1, 0);
  if (!made || !j.PickNode(*made, e.table)) return nullptr;
  WorkbookView* grid = j.ShownGrid(*made);
  if (!grid) return nullptr;
  const int first = Journey::FirstDataRow(*grid);
  for (int r = 0; r < 3; ++r) {
    // Down on a filled last row appends the next.
    if (grid->Book().MaxRow() < first + r) {
      Journey::ClickCell(*grid, first + r - 1, e.typed[0]);
      Journey::Press(Qt::Key_Down);
    }
    for (const int c : e.typed) Journey::TypeIntoCell(*grid, first + r, c, QString::number(10 * (r + 1) + c));
  }
  return grid;
}

// The highlight is the current cell alone, and the workbook and the status bar name that cell.
void ExpectOneCell(Journey& j, const WorkbookView& grid, const std::string& what) {
  SCOPED_TRACE(what);
  // What the user sees once the command's events are done.
  QCoreApplication::processEvents();
  const QModelIndex current = grid.currentIndex();
  ASSERT_TRUE(current.isValid()) << "no cell current";
  EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{current});
  const Workbook& book = grid.Book();
  EXPECT_EQ(book.Row(), current.row() + 1);
  EXPECT_EQ(book.Col(), current.column() + 1);
  EXPECT_EQ(book.SelectionCount(), 1);
  const QString want = QString("Row=%1;  Col=%2").arg(current.row() + 1 - book.FixedRows()).arg(current.column() + 1);
  EXPECT_TRUE(Journey::WaitUntil([&] { return CursorStatus(j) == want; }, 3000)) << CursorStatus(j).toStdString();
}

double NumberIn(const WorkbookView& grid, int row, int col) { return Journey::CellText(grid, row, col).toDouble(); }

// The body run in a new project of each edition, on its table with three rows typed.
void InEachEdition(std::span<const CursorEdition> editions, const QString& name,
                   const std::function<void(Journey&, WorkbookView* grid, const CursorEdition&)>& body) {
  for (const CursorEdition& e : editions) {
    SCOPED_TRACE(e.title);
    Journey j(e.title);
    WorkbookView* grid = TableWithRows(j, e, name);
    ASSERT_NE(grid, nullptr);
    body(j, grid, e);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace

// From a cell in the middle of the table each key that moves, with Ctrl too, selects the one cell it
// lands on; Delete then empties that cell and not the one clicked before. Shift extends the
// selection from the cell it started on.
TEST(OneCursor, EveryMoveSelectsTheCellItLandsOn) {
  struct Move {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
  };
  const Move moves[] = {{Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"}, {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
                        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},     {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
                        {Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left"}, {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
                        {Qt::Key_Home, {}, "Home"},                       {Qt::Key_End, {}, "End"},
                        {Qt::Key_PageUp, {}, "PageUp"},                   {Qt::Key_PageDown, {}, "PageDown"},
                        {Qt::Key_Up, {}, "Up"},                           {Qt::Key_Left, {}, "Left"},
                        {Qt::Key_Tab, {}, "Tab"},                         {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                        {Qt::Key_Return, {}, "Enter"}};
  InEachEdition(kCursorEditions, "Möve", [&](Journey& j, WorkbookView* grid, const CursorEdition& e) {
    const int first = Journey::FirstDataRow(*grid), col = e.typed[1];
    for (const Move& m : moves) {
      SCOPED_TRACE(m.name);
      Journey::TypeIntoCell(*grid, first + 1, col, QString::number(20 + col));
      Journey::ClickCell(*grid, first + 1, col);
      Journey::Press(m.key, m.modifiers);
      ExpectOneCell(j, *grid, m.name);
      const QModelIndex landed = grid->currentIndex();
      if (landed == grid->model()->index(first, col - 1)) continue;
      Journey::Press(Qt::Key_Delete);
      EXPECT_EQ(NumberIn(*grid, first + 1, col), 20 + col) << "Delete took the cell clicked before the move";
      EXPECT_EQ(Journey::CellText(*grid, landed.row() + 1, landed.column() + 1), "");
    }
    // Ctrl+V writes into the cell Ctrl+Home made current, not into the one clicked before.
    Journey::TypeIntoCell(*grid, first + 1, col, QString::number(20 + col));
    Journey::ClickCell(*grid, first + 1, col);
    Journey::Press(Qt::Key_Home, Qt::ControlModifier);
    const QModelIndex home = grid->currentIndex();
    QApplication::clipboard()->setText("7\r\n");
    Journey::Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Journey::CellText(*grid, home.row() + 1, home.column() + 1).trimmed(), "7");
    EXPECT_EQ(NumberIn(*grid, first + 1, col), 20 + col);

    // Shift+Down, Shift+Right and Shift+Ctrl+Home extend from the cell clicked.
    Journey::ClickCell(*grid, first + 1, col);
    Journey::Press(Qt::Key_Down, Qt::ShiftModifier);
    Journey::Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(first + 1, col));
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 4);
    const Workbook& book = grid->Book();
    ASSERT_EQ(book.SelectionCount(), 1);
    EXPECT_EQ(book.GetSelection(1), (CellRange{first + 1, col, first + 2, col + 1}));
    Journey::Press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(book.GetSelection(1), (CellRange{first, 1, first + 1, col}));
    EXPECT_EQ(book.Row(), first);
    EXPECT_EQ(book.Col(), 1);
  });
}

// A click below the rows, in any column, is a click on the table's new row there: below a row
// that holds data a row is appended and its cell under the pointer made current, where a row typed
// with Tabs lands; below an empty last row that row is used as it is. No row there before changes,
// on screen and in the project saved and opened again.
TEST(OneCursor, AClickBelowTheRowsIsAClickOnTheNewRow) {
  InEachEdition(kCursorEditions, "Under", [&](Journey& j, WorkbookView* grid, const CursorEdition& e) {
    const int first = Journey::FirstDataRow(*grid), a = e.typed[0], b = e.typed[1];
    const int rows = grid->Book().MaxRow();
    auto below = [&](int col) {
      const QModelIndex last = grid->model()->index(grid->Book().MaxRow() - 1, col - 1);
      grid->scrollTo(last);
      const QRect r = grid->visualRect(last);
      const QPoint at(r.center().x(), r.bottom() + r.height());
      ASSERT_LT(at.y(), grid->viewport()->height());
      ASSERT_FALSE(grid->indexAt(at).isValid());
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
      QCoreApplication::processEvents();
    };
    Journey::ClickCell(*grid, first + 2, b);
    below(a);
    ASSERT_EQ(grid->Book().MaxRow(), rows + 1) << "no row below one that holds data";
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(rows, a - 1));
    ExpectOneCell(j, *grid, "below the rows");
    // Typed as users type: the values land in the new row, one Tab apart.
    QTest::keyClicks(grid, "5");
    for (const char* typed : {"6", "7"}) {
      QLineEdit* editor = Journey::OpenEditor(*grid);
      ASSERT_NE(editor, nullptr);
      QTest::keyClick(editor, Qt::Key_Tab);
      QCoreApplication::processEvents();
      QTest::keyClicks(QApplication::focusWidget(), typed);
    }
    if (QLineEdit* editor = Journey::OpenEditor(*grid)) QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(NumberIn(*grid, rows + 1, a), 5);
    EXPECT_EQ(NumberIn(*grid, rows + 1, a + 1), 6);
    EXPECT_EQ(NumberIn(*grid, rows + 1, a + 2), 7);
    for (int r = 0; r < 3; ++r)
      for (const int c : e.typed) EXPECT_EQ(NumberIn(*grid, first + r, c), 10 * (r + 1) + c) << r << "," << c;
    // Below the filled row a new one again; below that empty row, the same row.
    below(b);
    EXPECT_EQ(grid->Book().MaxRow(), rows + 2);
    ExpectOneCell(j, *grid, "below the filled row");
    below(a);
    EXPECT_EQ(grid->Book().MaxRow(), rows + 2) << "a row appended below an empty one";
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(rows + 1, a - 1));
    ExpectOneCell(j, *grid, "below the empty row");

    j.RunMenu("mnuFileSave");
    frmPelmora* again = j.CloseAndOpenAgain("Under");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(j.PickNode(*again, e.table), nullptr);
    WorkbookView* reopened = j.ShownGrid(*again);
    ASSERT_NE(reopened, nullptr);
    for (int r = 0; r < 3; ++r)
      for (const int c : e.typed) EXPECT_EQ(NumberIn(*reopened, first + r, c), 10 * (r + 1) + c) << r << "," << c;
    EXPECT_EQ(NumberIn(*reopened, rows + 1, a), 5);
    EXPECT_EQ(NumberIn(*reopened, rows + 1, a + 2), 7);
  });
}

// A letter typed into a comment cell opens the comment window with it, whether the cell was
// clicked, reached by Down from the comment above, by Enter, or by Tabs along the row.
TEST(OneCursor, ACommentCellTakesTypingHoweverItBecameCurrent) {
  InEachEdition(std::array{kCursorEditions[0], kCursorEditions[2]}, "Kömment", [&](Journey& j, WorkbookView* grid, const CursorEdition&) {
    const int first = Journey::FirstDataRow(*grid), comment = grid->Book().MaxCol();
    struct Way {
      const char* name;
      std::function<void()> reach;
      int row;
    };
    const Way ways[] = {
        {"a click", [&] { Journey::ClickCell(*grid, first, comment); }, first},
        {"Down", [&] { Journey::ClickCell(*grid, first, comment); Journey::Press(Qt::Key_Down); }, first + 1},
        {"Enter", [&] { Journey::ClickCell(*grid, first + 1, comment); Journey::Press(Qt::Key_Return); }, first + 2},
        {"Tabs", [&] {
           Journey::ClickCell(*grid, first + 2, 1);
           while (grid->currentIndex().column() + 1 < comment) Journey::Press(Qt::Key_Tab);
         }, first + 2},
    };
    for (const Way& w : ways) {
      SCOPED_TRACE(w.name);
      w.reach();
      ASSERT_EQ(grid->currentIndex(), grid->model()->index(w.row - 1, comment - 1));
      const QString before = Journey::CellText(*grid, w.row, comment);
      QString opened;
      j.WhenModal<dlgCommentView>(
          [&](dlgCommentView& dlg) {
            opened = dlg.txtComment()->toPlainText();
            QTest::keyClicks(dlg.txtComment(), "ß");
            QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
          },
          std::string("the comment window after ") + w.name);
      QTest::keyClicks(grid, "tt");
      ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
      EXPECT_EQ(opened, before + "tt");
      EXPECT_EQ(Journey::CellText(*grid, w.row, comment), before + "ttß");
    }
  });
}

// Undo and Redo of an edit, and Check Data taking away the blank row that Down on the last row
// appended, leave one cell current and highlighted, which the status bar names and the next key
// types into.
TEST(OneCursor, CommandsLeaveTheHighlightOnTheCurrentCell) {
  InEachEdition(kCursorEditions, "Cömmand", [&](Journey& j, WorkbookView* grid, const CursorEdition& e) {
    const int first = Journey::FirstDataRow(*grid), b = e.typed[1];
    Journey::TypeIntoCell(*grid, first + 1, b, "99");
    Journey::ClickCell(*grid, first, e.typed[0]);
    Journey::Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NumberIn(*grid, first + 1, b), 20 + b);
    ExpectOneCell(j, *grid, "Undo");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(first, b - 1)) << "Undo goes to the cell of the edit";
    Journey::ClickCell(*grid, first, e.typed[0]);
    Journey::Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(NumberIn(*grid, first + 1, b), 99);
    ExpectOneCell(j, *grid, "Redo");

    const int rows = grid->Book().MaxRow();
    Journey::ClickCell(*grid, rows, b);
    Journey::Press(Qt::Key_Down);
    ASSERT_EQ(grid->Book().MaxRow(), rows + 1);
    j.RunMenu("mnuCheckData");
    ASSERT_TRUE(Journey::WaitUntil([&] { return grid->Book().MaxRow() == rows; })) << "the blank row stayed";
    ASSERT_TRUE(Journey::WaitUntil([&] { return grid->currentIndex().isValid(); }));
    grid->setFocus();
    ExpectOneCell(j, *grid, "Check Data");
    EXPECT_EQ(grid->currentIndex().row() + 1, rows);
    QTest::keyClicks(grid, "8");
    QLineEdit* editor = Journey::OpenEditor(*grid);
    ASSERT_NE(editor, nullptr) << "the key after Check Data landed nowhere";
    QTest::keyClick(editor, Qt::Key_Escape);
  });
}

// A right-click on a heading cell is one on its column's first data cell: that cell is current and
// the grid's menu comes up, whose Select Row then selects that row.
TEST(OneCursor, ARightClickOnAHeadingCellShowsTheGridsMenuOnItsColumn) {
  Journey j;
  WorkbookView* grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast R");
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid), col = 3;
  Journey::TypeIntoCell(*grid, first, 2, "3");
  Journey::ClickCell(*grid, first, 5);
  const QTableView* band = grid->HeadingView();
  ASSERT_TRUE(band->isVisible());
  const QPoint at(band->columnViewportPosition(col - 1) + band->columnWidth(col - 1) / 2,
                  band->rowViewportPosition(first - 2) + band->rowHeight(first - 2) / 2);
  const std::shared_ptr<QStringList> offered = Journey::ChooseInNextPopup("&Select Row");
  // As the desktop gives a right-click: the press, then the menu's event, then the release.
  QTest::mousePress(band->viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, band->viewport()->mapToGlobal(at));
  QApplication::sendEvent(band->viewport(), &menu);
  QTest::mouseRelease(band->viewport(), Qt::RightButton, {}, at);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Journey::WaitUntil([&] { return !offered->isEmpty(); })) << "no menu came up";
  EXPECT_TRUE(offered->contains("&Delete Row"));
  const Workbook& book = grid->Book();
  ASSERT_EQ(book.SelectionCount(), 1);
  EXPECT_EQ(book.GetSelection(1).Row1, first);
  EXPECT_EQ(book.GetSelection(1).Row2, first);
  EXPECT_EQ(grid->currentIndex().row() + 1, first);
}

// A click on the letter of a column in view while the sheet is scrolled sideways leaves the sheet
// where it is: the column's cell under the headings becomes current, and the heading line over it
// (which runs on from the table's first column) brings nothing into view.
TEST(OneCursor, AColumnsLetterClickedKeepsTheSheetWhereItIs) {
  Journey j;
  WorkbookView* grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast L");
  ASSERT_NE(grid, nullptr);
  grid->window()->resize(700, grid->window()->height());
  // A desktop's window manager gives the window its new width when it gets round to it.
  ASSERT_TRUE(Journey::WaitUntil([&] { return grid->window()->width() == 700; }));
  QCoreApplication::processEvents();
  const int first = Journey::FirstDataRow(*grid), last = grid->Book().MaxCol();
  Journey::ClickCell(*grid, first, last - 1);
  const int scrolled = grid->horizontalScrollBar()->value();
  ASSERT_GT(scrolled, 0) << "the sheet fits its window: nothing to keep";
  // A column wholly in view, away from the one clicked.
  int col = -1;
  for (int c = grid->columnAt(0) + 1; c < grid->currentIndex().column() && col < 0; ++c)
    if (grid->columnViewportPosition(c) >= 0 &&
        grid->columnViewportPosition(c) + grid->columnWidth(c) <= grid->viewport()->width())
      col = c;
  ASSERT_GE(col, 0) << "no column wholly in view left of the one clicked";
  QHeaderView* letters = grid->horizontalHeader();
  const QPoint at(letters->sectionViewportPosition(col) + letters->sectionSize(col) / 2, letters->height() / 2);
  QTest::mouseClick(letters->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->horizontalScrollBar()->value(), scrolled);
  EXPECT_EQ(grid->currentIndex().column(), col);
}

// A cable-network run started with a cell of NETWORK NODES current, and Copy and Insert of a load
// case, leave one cell current and highlighted, which the status bar names.
TEST(OneCursor, ARunAndALoadCaseCommandLeaveOneCellCurrent) {
  {
    Journey j("QUARVENTILOS", {"Tensavilo"});
    OneCableNetwork network(j, "Net C", STAND_IN_SOLVER);
    ASSERT_NE(network.made, nullptr);
    j.PickNode(*network.made, "NETWORK NODES");
    WorkbookView* nodes = j.ShownGrid(*network.made);
    ASSERT_NE(nodes, nullptr);
    Journey::ClickCell(*nodes, network.firstNode + 1, 1);
    QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
    ASSERT_NE(analyze, nullptr);
    QTest::mouseClick(analyze, Qt::LeftButton);
    ASSERT_TRUE(Journey::WaitUntil([] { return !CommandGate::Busy(); }));
    WorkbookView* shown = j.ShownGrid(*network.made);
    ASSERT_NE(shown, nullptr);
    shown->setFocus();
    ExpectOneCell(j, *shown, "after the run");
  }
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast C");
  ASSERT_NE(made, nullptr);
  ASSERT_GE(made->PrjNOfLC, 1);
  ASSERT_NE(j.PickNode(*made, "WIND LOADING", "1-\"A\""), nullptr);
  WorkbookView* wind = j.ShownGrid(*made);
  ASSERT_NE(wind, nullptr);
  Journey::ClickCell(*wind, Journey::FirstDataRow(*wind), 2);
  j.RunMenu("mnuToolsCopyInsLC");
  WorkbookView* shown = j.ShownGrid(*made);
  ASSERT_NE(shown, nullptr);
  ExpectOneCell(j, *shown, "after Copy and Insert");
}
