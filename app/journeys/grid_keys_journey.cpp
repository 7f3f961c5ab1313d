// Every key lands in the cell the user sees current: the heading rows of a table are never current,
// typed into or written by a key, a click or a double click; an arrow in an entry its check refused
// keeps the highlight, the editor and the status bar on it.
#include "guyed_mast.h"

#include "cable_network.h"
#include "command_gate.h"
#include "main_view.h"
#include "pelmora_view.h"
#include "typed_keys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

QString Status(Journey& j) { return j.view().statusBar()->currentMessage(); }

// The texts of the heading rows as the grid shows them, cell by cell.
std::vector<std::string> Headings(const WorkbookView& grid) {
  std::vector<std::string> rows;
  for (int r = 1; r < Journey::FirstDataRow(grid); ++r) {
    std::string line;
    for (int c = 1; c <= grid.model()->columnCount(); ++c) line += Journey::CellText(grid, r, c).toStdString() + "|";
    rows.push_back(line);
  }
  return rows;
}

// A point inside the heading cell (row, col from 1) of the band that keeps the headings in sight.
QPoint HeadingPoint(const WorkbookView& grid, int row, int col) {
  const QTableView* band = grid.HeadingView();
  const int x = band->columnViewportPosition(col - 1) + band->columnWidth(col - 1) / 2;
  const int y = band->rowViewportPosition(row - 1) + band->rowHeight(row - 1) / 2;
  return {x, y};
}

struct HeadingCase {
  const char* edition;
  const char* table;
  int col;
};

}  // namespace

// In each edition, a table whose units row runs over its columns: Up, PageUp and Ctrl+Home from the
// first data row stay on it, a click and a double click on the units row make the first data cell
// of the column clicked current, and the "8" typed then lands there. The heading rows are as they
// were, on screen and once the project is saved and opened again.
TEST(GridKeys, NoKeyOrClickMakesAHeadingCellCurrent) {
  const HeadingCase cases[] = {{"TORVALEER", "MATERIAL TYPES", 2},
                               {"TORVALEER", "LATTICE MAST MATERIALS", 2},
                               {"BREVANTHOLE 3", "LATTICE PANEL GEOMETRY", 2},
                               {"QUARVENTILOS", "NETWORK NODES", 2}};
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.table);
    Journey j(c.edition);
    const bool network = std::string(c.edition) == "QUARVENTILOS";
    frmPelmora* made = network ? NewNetwork(j, "Net A")
                               : j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Mast A", 1, 0);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(j.PickNode(*made, c.table), nullptr);
    WorkbookView* grid = j.ShownGrid(*made);
    ASSERT_NE(grid, nullptr);
    const int first = Journey::FirstDataRow(*grid), units = first - 1;
    ASSERT_GE(units, 1);
    const std::vector<std::string> headings = Headings(*grid);
    const QModelIndex firstCell = grid->model()->index(first - 1, c.col - 1);

    Journey::ClickCell(*grid, first, c.col);
    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Up, {}}, {Qt::Key_PageUp, {}}, {Qt::Key_Up, Qt::ShiftModifier}}) {
      Journey::Press(key, modifiers);
      EXPECT_EQ(grid->currentIndex(), firstCell) << "key " << key;
    }
    Journey::Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(first - 1, 0)) << "Ctrl+Home ends on the first data cell";
    EXPECT_EQ(Status(j), "Row=1;  Col=1");

    // The units row clicked over the column, where a heading line runs on over empty cells.
    const QPoint over = HeadingPoint(*grid, units, c.col);
    QTest::mouseClick(grid->HeadingView()->viewport(), Qt::LeftButton, {}, over);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentIndex(), firstCell);
    EXPECT_EQ(Status(j), QString("Row=1;  Col=%1").arg(c.col));
    QTest::mouseDClick(grid->HeadingView()->viewport(), Qt::LeftButton, {}, over);
    QCoreApplication::processEvents();
    EXPECT_EQ(Journey::OpenEditor(*grid), nullptr) << "a heading cell took an editor";
    Journey::Press(Qt::Key_Up);
    Journey::Press(Qt::Key_8);
    Journey::Press(Qt::Key_Return);
    EXPECT_EQ(Journey::CellText(*grid, first, c.col).toDouble(), 8);
    EXPECT_EQ(Headings(*grid), headings);

    // Delete over the whole sheet clears data only.
    Journey::ClickCell(*grid, first, c.col);
    Journey::Press(Qt::Key_A, Qt::ControlModifier);
    Journey::Press(Qt::Key_Delete);
    EXPECT_EQ(Headings(*grid), headings);
    EXPECT_EQ(Journey::CellText(*grid, first, c.col), "");
    Journey::Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Journey::CellText(*grid, first, c.col).toDouble(), 8);

    j.RunMenu("mnuFileSave");
    frmPelmora* again = j.CloseAndOpenAgain(network ? "Net A" : "Mast A");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(j.PickNode(*again, c.table), nullptr);
    WorkbookView* reopened = j.ShownGrid(*again);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Headings(*reopened), headings);
    EXPECT_EQ(Journey::CellText(*reopened, first, c.col).toDouble(), 8);
  }
}

// "1-2" left open in TOP ELEV, a click on the tree's empty area: "Invalid Number". Down in the
// editor then tells it again and keeps the highlight on the editor's cell, as the status bar says.
TEST(GridKeys, AnArrowInARefusedEntryKeepsTheHighlightOnItsEditor) {
  Journey j;
  WorkbookView* grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast A");
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  constexpr int kTopElev = 5;
  QLineEdit* editor = Journey::TypeLeavingOpen(*grid, first, kTopElev, "1-2");
  ASSERT_NE(editor, nullptr);
  const std::size_t mark = j.Mark();
  Journey::Press(Qt::Key_Down);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  const QModelIndex cell = grid->model()->index(first - 1, kTopElev - 1);
  EXPECT_EQ(grid->currentIndex(), cell);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList{cell}) << "the highlight left the editor";
  ASSERT_NE(Journey::OpenEditor(*grid), nullptr);
  EXPECT_EQ(Journey::OpenEditor(*grid)->text(), "1-2");
  EXPECT_EQ(Status(j), QString("Row=1;  Col=%1").arg(kTopElev));
  // Corrected, the entry goes in with Down and its editor closes.
  Journey::TypeOver(*Journey::OpenEditor(*grid), "12");
  Journey::Press(Qt::Key_Down);
  EXPECT_EQ(Journey::OpenEditor(*grid), nullptr);
  EXPECT_EQ(Journey::CellText(*grid, first, kTopElev).toDouble(), 12);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
}

// Inspection, TRANSIT LOCATION: "1 (Face)" picked from the list of a row's corner or face, then at
// once a click on TRANSIT READINGS in the tree shows that table; a second click on the list's
// place right after a pick is the pick's double click and lands nowhere.
TEST(GridKeys, AClickOnTheTreeRightAfterAPickFromACellsListShowsItsTable) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Site A", 2, 0);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "TRANSIT LOCATION"), nullptr);
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  constexpr int kCornerOrFace = 6;
  Journey::TypeIntoCell(*grid, first, 1, "T1");
  const auto pick = [&] {
    j.ClickListButton(*grid, first, kCornerOrFace);
    QTreeWidget* list = nullptr;
    Journey::WaitUntil([&] {
      for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<QTreeWidget*>(w); t && t->isVisible() && t->inherits("PickListView")) list = t;
      return list != nullptr;
    }, 3000);
    if (!list || !list->topLevelItem(1)) return QPoint();
    const QRect face = list->visualItemRect(list->topLevelItem(1));
    const QPoint at = list->viewport()->mapToGlobal(face.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, face.center());
    QCoreApplication::processEvents();
    return at;
  };
  const QPoint listed = pick();
  ASSERT_FALSE(listed.isNull()) << "no list of codes";
  EXPECT_EQ(Journey::CellText(*grid, first, kCornerOrFace).toDouble(), 1);
  ASSERT_NE(j.PickNode(*made, "TRANSIT READINGS"), nullptr);
  WorkbookView* shown = j.ShownGrid(*made);
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->Book().SheetName(shown->Book().Sheet()).find("TRANSIT READINGS"), std::string::npos)
      << "the tree's click was swallowed";

  // The second click of a double click given on the list lands on no cell beneath it.
  ASSERT_NE(j.PickNode(*made, "TRANSIT LOCATION"), nullptr);
  grid = j.ShownGrid(*made);
  const QPoint at = pick();
  ASSERT_FALSE(at.isNull());
  QWidget* under = QApplication::widgetAt(at);
  ASSERT_NE(under, nullptr);
  const QModelIndex before = grid->currentIndex();
  QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->currentIndex(), before) << "the rest of the double click moved the cursor";
}

// A guyed mast of standard G: WIND LOADING shows its LOAD FACTORS below it from their first column,
// after they were edited far to the right, and after the split view was opened on another table.
TEST(GridKeys, LoadFactorsShowBelowWindLoadingFromTheirFirstColumn) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast L");
  ASSERT_NE(made, nullptr);
  frmPelmoraView* view = j.ViewOf(*made);
  ASSERT_NE(view, nullptr);
  const auto factorsBelow = [&](const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_NE(j.PickNode(*made, "WIND LOADING", "1-\"A\""), nullptr);
    EXPECT_EQ(made->bkLCTbls.SheetName(made->bkLCTbls.Sheet()), "LOAD_C1*WIND LOADING");
    WorkbookView* below = view->Grid(made->bkLCSplit);
    ASSERT_NE(below, nullptr);
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(made->bkLCSplit.SheetName(made->bkLCSplit.Sheet()), "LOAD_C1*LOAD FACTORS");
    EXPECT_TRUE(Journey::CellText(*below, 1, 1).contains("LOAD FACTORS"));
    EXPECT_EQ(below->horizontalScrollBar()->value(), 0) << "opened scrolled right";
    EXPECT_EQ(below->columnViewportPosition(0), 0) << "its first column out of sight";
  };
  factorsBelow("first shown");
  WorkbookView* below = view->Grid(made->bkLCSplit);
  const int last = below->model()->columnCount() - 1;
  Journey::TypeIntoCell(*below, Journey::FirstDataRow(*below), last, "1.2");
  ASSERT_NE(j.PickNode(*made, "GUY GEOMETRY"), nullptr);
  factorsBelow("after an edit at its right end");
  ASSERT_NE(j.PickNode(*made, "GUY GEOMETRY"), nullptr);
  j.RunMenu("mnuSplitTblView");
  factorsBelow("with the split view opened on another table");
}

// Save As refusing a name ("..", a folder's) tells why and asks again with the name as it was
// typed; the name mended there is the one saved.
TEST(GridKeys, ARefusedSaveAsNameComesBackInItsBox) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast S");
  ASSERT_NE(made, nullptr);
  const std::size_t mark = j.Mark();
  j.AnswerNextText("..");
  j.AnswerNextText("Mast T");
  j.RunMenu("mnuFileSaveAs");
  std::vector<std::string> inputs;
  for (std::size_t k = mark; k < j.prompter.prompts().size(); ++k)
    if (j.prompter.prompts()[k].kind == ScriptedPrompter::Kind::Input) inputs.push_back(j.prompter.prompts()[k].defaultText);
  EXPECT_EQ(inputs, (std::vector<std::string>{"Mast S", ".."}));
  EXPECT_EQ(made->prjName, "Mast T");
  EXPECT_TRUE(std::filesystem::exists(j.root() / "Masts" / "Mast T.KRX"));
}

// A new project, Enter in its name box and its first table's row typed on at once, as a user types
// who does not wait for the window: in every edition each key lands where it would had the window
// been up, the keys given while the window was being built among them. The row is saved as typed.
TEST(GridKeys, ANewProjectsFirstTableTakesEveryKeyTypedAtOnce) {
  struct NewCase {
    const char* edition;
    std::optional<std::string> standard;
    int towerType;
    const char* table;
    const char* keys;
    std::vector<double> row;  // the first data row's first cells as typed
    // Offscreen no window manager hands the keyboard back to the main window once the last
    // progress window of a new mast has gone: the keys would go to no window there.
    bool offscreen;
  };
  const NewCase cases[] = {
      {"QUARVENTILOS", std::nullopt, 0, "NETWORK NODES", "1\t0\t0\t100\n", {1, 0, 0, 100}, true},
      {"TORVALEER", std::string("G"), 1, nullptr, "3\t4\t5\n", {3, 4, 5}, false},
      {"BREVANTHOLE 3", std::string("G"), 1, nullptr, "3\t4\t5\n", {3, 4, 5}, false},
  };
  for (const NewCase& c : cases) {
    SCOPED_TRACE(c.edition);
    if (!c.offscreen && QGuiApplication::platformName() != "xcb") continue;
    Journey j(c.edition);
    std::unique_ptr<TypedKeys> keys;
    j.WhenWorkspaceAndNew(j.root() / "Typed ahead");
    j.WhenNewProjectDialogs(c.standard, "Net A", c.towerType, 0, {}, {}, [&](QWidget& dialog) {
      keys = std::make_unique<TypedKeys>(c.keys, dialog, TypedKeys::Offscreen::AtOnce);
    });
    frmPelmora* made = j.WindowOnceUp();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(Journey::WaitUntil([&] { return keys && keys->Done(); }));
    if (keys->GivenWhileACommandRan()) {
      EXPECT_TRUE(*keys->GivenWhileACommandRan()) << "the keys came after the window was built: nothing typed ahead";
    }
    WorkbookView* grid = j.ShownGrid(*made);
    ASSERT_NE(grid, nullptr);
    const int first = Journey::FirstDataRow(*grid);
    const int last = static_cast<int>(c.row.size());
    // On a desktop the last keys may come after the window is up.
    Journey::WaitUntil([&] { return !Journey::CellText(*grid, first, last).isEmpty() && !Journey::OpenEditor(*grid); });
    std::vector<double> typed;
    for (int col = 1; col <= last; ++col) typed.push_back(Journey::CellText(*grid, first, col).toDouble());
    EXPECT_EQ(typed, c.row) << "status " << Status(j).toStdString();
    EXPECT_EQ(Journey::OpenEditor(*grid), nullptr);
    EXPECT_EQ(Status(j), QString("Row=1;  Col=%1").arg(last)) << "Enter enters the last cell and stays";

    j.RunMenu("mnuFileSave");
    frmPelmora* again = j.CloseAndOpenAgain("Net A");
    ASSERT_NE(again, nullptr);
    WorkbookView* reopened = c.table ? (j.PickNode(*again, c.table), j.ShownGrid(*again)) : j.ShownGrid(*again);
    ASSERT_NE(reopened, nullptr);
    for (int col = 1; col <= last; ++col)
      EXPECT_EQ(Journey::CellText(*reopened, first, col).toDouble(), c.row[col - 1]) << "column " << col;
  }
}


namespace {

// Keys as the user gives them: on a desktop through the X server (xdotool, 10 ms a key), to the
// window the desktop gives them to; offscreen to the widget that has the keyboard, each in turn.
void GiveKeys(const QStringList& keys) {
  if (const QString xdotool = DesktopXdotool(); !xdotool.isEmpty()) {
    QProcess::execute(xdotool, QStringList{"key", "--delay", "10"} + keys);
    return;
  }
  for (const QString& key : keys) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) continue;  // a key with no widget to go to is lost, as on a desktop
    const QKeySequence sequence(key == "BackSpace" ? "Backspace" : key);
    QTest::keyClick(focused, static_cast<Qt::Key>(sequence[0].key()));
    QCoreApplication::processEvents();
  }
}

}  // namespace

// The key that asks for the entry's check and the input that closes the box it brings.
struct RefusedEntryCase {
  const char* asks;
  const char* closes;  // a key, or "click" for a click on OK
};

// "1-2" left open in TOP ELEV, then the key that enters it: "Invalid Number" on the program's box,
// closed with a key or a click on OK. The editor has the keyboard again with its text: the keys
// typed at once after the box (BackSpace twice, 5, Down) correct the entry to 15 and enter it.
TEST(KeysNeverLost, AnEntryItsBoxRefusedHasTheKeyboardBackWhateverKeyAskedAndClosed) {
  const RefusedEntryCase cases[] = {
      {"Down", "Return"}, {"Up", "click"}, {"Tab", "space"}, {"Return", "Escape"}, {"Down", "Escape"}};
  for (const RefusedEntryCase& c : cases) {
    SCOPED_TRACE(std::string(c.asks) + ", then " + c.closes);
    Journey j;
    WorkbookView* grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast Ü");
    ASSERT_NE(grid, nullptr);
    j.ShowMessagesOnScreen();
    const int first = Journey::FirstDataRow(*grid);
    constexpr int kTopElev = 5;
    ASSERT_NE(Journey::TypeLeavingOpen(*grid, first, kTopElev, "1-2"), nullptr);
    j.WhenModal<QMessageBox>(
        [&c](QMessageBox& box) {
          if (std::string(c.closes) != "click") return GiveKeys({c.closes});
          QAbstractButton* ok = box.buttons().value(0);
          ASSERT_NE(ok, nullptr);
          const QString xdotool = DesktopXdotool();
          if (xdotool.isEmpty()) return QTest::mouseClick(ok, Qt::LeftButton);
          QProcess::execute(xdotool, PointerOnto(*ok, ok->rect().center()) + QStringList{"click", "1"});
        },
        "the Invalid Number box, closed");
    GiveKeys({c.asks});
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    GiveKeys({"BackSpace", "BackSpace", "5", "Down"});
    EXPECT_TRUE(Journey::WaitUntil([&] { return Journey::CellText(*grid, first, kTopElev).toDouble() == 15; }, 5000))
        << "TOP ELEV holds \"" << Journey::CellText(*grid, first, kTopElev).toStdString() << "\"";
    EXPECT_EQ(Journey::OpenEditor(*grid), nullptr);
  }
}

namespace {

// A click on the cell as the user gives it: on a desktop through the X server at its place on the
// screen, the window manager handing the keyboard over as it does for a click; offscreen on the
// cell, its window made the active one.
void ClickCellAsUser(WorkbookView& grid, int row, int col) {
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  grid.scrollTo(cell);
  const QRect shown = grid.visualRect(cell).intersected(grid.viewport()->rect());
  ASSERT_FALSE(shown.isEmpty()) << "the cell is out of sight";
  const QPoint at = shown.center();
  if (const QString xdotool = DesktopXdotool(); !xdotool.isEmpty()) {
    QProcess::execute(xdotool, PointerOnto(*grid.viewport(), at) + QStringList{"click", "1"});
    return;
  }
  if (!grid.window()->isActiveWindow()) {
    grid.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
  }
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// Whether a cell of the pane's table shows the number.
bool PaneHolds(const WorkbookView& grid, double number) {
  for (int r = 0; r < grid.model()->rowCount(); ++r)
    for (int c = 0; c < grid.model()->columnCount(); ++c)
      if (grid.model()->index(r, c).data(Qt::DisplayRole).toString().toDouble() == number) return true;
  return false;
}

}  // namespace

// A guyed mast that passes Check Data, WIND LOADING in the main pane and LOAD FACTORS below it. F5,
// whose progress window comes and goes, then at once a click on the other pane and a number typed
// there with Tab, round after round: the number lands in the pane clicked, whatever the window
// manager still does about the window that went, and the keyboard is never in no window.
TEST(KeysNeverLost, APaneClickedRightAfterACommandsWindowWentTakesTheKeysTypedThen) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast K");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "WIND LOADING", "1-\"A\""), nullptr);
  WorkbookView* main = j.ShownGrid(*made);
  WorkbookView* below = j.ViewOf(*made)->Grid(made->bkLCSplit);
  ASSERT_TRUE(main && below && below->isVisible());
  // A load factor and the wind's speed: numbers any check takes.
  struct Pane {
    WorkbookView* grid;
    int col;
    const char* name;
  };
  const Pane panes[] = {{below, 1, "LOAD FACTORS"}, {main, 2, "WIND LOADING"}};
  struct ProgressWindows : QObject {
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (auto* w = qobject_cast<QWidget*>(watched); w && event->type() == QEvent::Show && w->isWindow())
        shown += w->windowTitle() == "Progress Status";
      return false;
    }
  } progress;
  qApp->installEventFilter(&progress);
  Journey::ClickCell(*main, Journey::FirstDataRow(*main), 2);
  // Three rounds: once a load factor is in, the footer of its column takes the room of the pane's
  // data rows on the desktop's screen.
  for (int round = 1; round <= 3; ++round) {
    const Pane& pane = panes[round % 2];
    const Pane& other = panes[(round + 1) % 2];
    SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", " + pane.name);
    // The check has ended once its window has come and gone; on a desktop the key reaches the
    // program only after xdotool has given it.
    const int before = progress.shown;
    GiveKeys({"F5"});
    ASSERT_TRUE(Journey::WaitUntil(
        [&] { return progress.shown > before && !CommandGate::Busy() && !Journey::ProgressWindow(); }))
        << "the check's progress window never came and went";
    ClickCellAsUser(*pane.grid, Journey::FirstDataRow(*pane.grid), pane.col);
    const int typed = 60 + round;
    GiveKeys({QString::number(typed / 10), QString::number(typed % 10), "Tab"});
    EXPECT_TRUE(Journey::WaitUntil([&] { return PaneHolds(*pane.grid, typed); }, 5000))
        << pane.name << " does not hold " << typed << "; "
        << (QApplication::focusWidget() == pane.grid    ? pane.name
            : QApplication::focusWidget() == other.grid ? other.name
            : QApplication::focusWidget()               ? "another widget"
                                                        : "no widget")
        << " has the keyboard";
    EXPECT_FALSE(PaneHolds(*other.grid, typed)) << "the keys went to " << other.name;
    if (::testing::Test::HasFailure()) return;
  }
}
