// Typing into the tables as a user types, the keys going wherever the keyboard focus is: a number
// refused in each edition is answered on the program's own message box with Enter and the typing
// goes on in the same cell; Enter after a calculator's last input shows its results; tabbing
// along a row through its pictures column opens no window and keeps the keys in the grid; keys
// after a click below the rows land in the table's new row.
#include "guyed_mast.h"

#include "comment_view.h"
#include "find_tables.h"
#include "main_view.h"
#include "qt_prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QMessageBox>
#include <QTest>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The window manager gives the keyboard back to the window a message box closed over.
void Reactivate(QWidget& window) {
  if (window.isActiveWindow()) return;
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QWidget* Focused() { return QApplication::focusWidget(); }

// Keys typed as a user types them: each to the widget that has the keyboard at that moment.
void Type(const QString& text) {
  for (const QChar c : text) {
    ASSERT_NE(Focused(), nullptr) << "no widget takes the key " << c.toLatin1();
    QTest::keyClick(Focused(), c.toLatin1());
  }
}



QLineEdit* EditorOn(const WorkbookView& grid) {
  for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}

// A new project of the standard G made from the first start, the table picked in its tree: its
// grid on screen, its window with the keyboard.
WorkbookView* NewTableOnScreen(Journey& j, const char* workspace, const QString& name, int towerType,
                               const QString& table) {
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / workspace, std::string("G"), name, towerType, 0);
  if (!made || !j.PickNode(*made, table)) return nullptr;
  WorkbookView* grid = j.ShownGrid(*made);
  if (grid) Reactivate(*grid->window());
  return grid;
}

struct EditionCase {
  const char* title;
  std::optional<std::string> standard;
  const char* table;
  const char* first;  // a good entry for column 1
  const char* bad;    // what the user types into column 2, a real column
  const char* good;   // the correction
};

const EditionCase kEditions[] = {
    {"TORVALEER", std::string("G"), "GUY GEOMETRY", "20", "--0", "45"},
    {"BREVANTHOLE 3", std::string("G"), "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", "3", "--0", "15"},
    {"QUARVENTILOS", std::nullopt, "NETWORK NODES", "1", "1-", "2.5"},
};

}  // namespace

// Column 1 typed, Tab, a text that is no number typed into column 2, Tab: the program's box says
// "Invalid Number" and takes the keyboard; Enter on it closes it. The program goes on, column 2
// still edits the user's text, and the correction typed over it enters and moves on.
TEST(TypingJourney, ARefusedNumberAnsweredWithEnterKeepsTheTextForCorrection) {
  for (const EditionCase& e : kEditions) {
    SCOPED_TRACE(e.title);
    Journey j(e.title);
    frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Work", e.standard, "Typed", 1, 0);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(j.PickNode(*made, e.table), nullptr) << j.TreeTexts(*made).join("|").toStdString();
    WorkbookView* grid = j.ShownGrid(*made);
    ASSERT_NE(grid, nullptr);
    QWidget& window = *grid->window();
    Reactivate(window);
    j.ShowMessagesOnScreen();
    bool boxTookTheKeyboard = false;
    j.WhenModal<QMessageBox>([&](QMessageBox& box) {
      boxTookTheKeyboard = box.isAncestorOf(Focused());
      QTest::keyClick(boxTookTheKeyboard ? Focused() : &box, Qt::Key_Return);
    }, "the Invalid Number box, answered with Enter");

    const int row = Journey::FirstDataRow(*grid);
    Journey::ClickCell(*grid, row, 1);
    Type(e.first);
    Journey::Press(Qt::Key_Tab);
    Type(e.bad);
    const std::size_t mark = j.Mark();
    Journey::Press(Qt::Key_Tab);
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    EXPECT_TRUE(boxTookTheKeyboard);
    EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
    Reactivate(window);
    QCoreApplication::processEvents();

    QLineEdit* editor = EditorOn(*grid);
    ASSERT_NE(editor, nullptr) << "the refused entry's editor is gone";
    EXPECT_EQ(editor->text().toStdString(), e.bad);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, 1));
    EXPECT_EQ(Focused(), editor) << "the keyboard is back in the cell";
    EXPECT_EQ(Journey::CellText(*grid, row, 1).toDouble(), QString(e.first).toDouble());
    EXPECT_EQ(Journey::CellText(*grid, row, 2), "");

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    Type(e.good);
    Journey::Press(Qt::Key_Tab);
    EXPECT_EQ(j.ToldSince(mark).size(), 1u) << ::testing::PrintToString(j.ToldSince(mark));
    EXPECT_EQ(EditorOn(*grid), nullptr);
    EXPECT_EQ(Journey::CellText(*grid, row, 2).toDouble(), QString(e.good).toDouble());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, 2));
    EXPECT_EQ(Focused(), grid) << "the keyboard stays in the grid";
    j.prompter.onPrompt = nullptr;
  }
}

namespace {

// A row typed along with Tab between the cells and Enter after the last, from the cell clicked.
void TypeAlong(WorkbookView& grid, int row, int col, const QStringList& cells) {
  Journey::ClickCell(grid, row, col);
  for (int k = 0; k < cells.size(); ++k) {
    Type(cells[k]);
    Journey::Press(k + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
  }
}

double Shown(const WorkbookView& grid, int row, int col) { return Journey::CellText(grid, row, col).toDouble(); }

}  // namespace

// [5_1]: L = 500, R = 400, w = 1, Tavg = 10, so V = (500² - 400²)^0.5 = 300 and, with 2F = 2000,
// Tb = ((10 - 1 x 300 / 2000)² + (1 x 400 / 2000)²)^0.5 = (9.85² + 0.2²)^0.5 = 97.0625^0.5
// = 9.85203... The result shows once Enter is pressed after the last input, with no other move.
TEST(TypingJourney, EnterAfterTheLastInputShowsTheCalculatorsResult) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site E", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_NE(j.PickNode(win, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  Reactivate(*grid->window());
  const int row = Journey::FirstDataRow(*grid);
  const std::size_t mark = j.Mark();
  TypeAlong(*grid, row, 1, {"G1", "100", "500", "400", "1", "10"});
  EXPECT_EQ(j.ToldSince(mark).size(), 0u) << ::testing::PrintToString(j.ToldSince(mark));
  EXPECT_NEAR(Shown(*grid, row, 7), std::sqrt(9.85 * 9.85 + 0.2 * 0.2), 0.001);
  EXPECT_EQ(Journey::CellText(*grid, row, 6).toDouble(), 10.0);

  // Shift+Enter goes back up a row, never into the heading rows.
  const int before = grid->currentIndex().row();
  Journey::Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(grid->currentIndex().row(), std::max(before - 1, grid->Book().FixedRows()));

  // [5_12], three legs with the readings A = (1 + 1)/2 = 1, B = (2 + 2)/2 = 2, C = (3 + 3)/2 = 3,
  // s = 1, orientation 0 and twist divisor H = 10: X = (B - C)/3^0.5 = -0.57735,
  // Y = (C + B - 2A)/3 = 1, true X and Y the same at orientation 0, total (X² + Y²)^0.5 = 1.1547,
  // twist T = (A + B + C)/3^0.5 = 3.4641 and (180/pi) asin(T/H) = 20.268 degrees. Part 1 holds the
  // legs A and B, part 2 leg C and the results, which show once Enter is pressed after its last
  // input.
  ASSERT_NE(j.PickNode(win, "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)"), nullptr);
  WorkbookView* first = j.ShownGrid(win);
  ASSERT_NE(first, nullptr);
  const int r12 = Journey::FirstDataRow(*first);
  TypeAlong(*first, r12, 1, {"3", "0", "0", "10", "1", "1", "1", "2", "2"});
  ASSERT_NE(j.PickNode(win, "[5_12] MAST ALIGNMENT BY TRANSIT (part 2)"), nullptr);
  WorkbookView* second = j.ShownGrid(win);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Shown(*second, r12, 6), 1.0) << "part 2 holds the row typed in part 1";
  TypeAlong(*second, r12, 10, {"3", "3", "0", "0"});
  EXPECT_EQ(j.ToldSince(mark).size(), 0u) << ::testing::PrintToString(j.ToldSince(mark));
  const double x = (2.0 - 3.0) / std::sqrt(3.0), y = (3.0 + 2.0 - 2.0) / 3.0;
  const double twist = std::asin(6.0 / std::sqrt(3.0) / 10.0) * 180.0 / std::numbers::pi;
  const double want[] = {x, y, x, y, std::hypot(x, y), twist};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(Shown(*second, r12, 14 + k), want[k], 0.01) << "result " << k + 1;
}

// In TRANSIT LOCATION the row is typed along with Tab; the Tab after its last column goes into
// the pictures column, where the keys typed open no window and enter nothing; the next Tab goes
// to the comment column, whose keys open the comment window; Shift+Tab goes back along the row.
TEST(TypingJourney, TabbingThroughThePicturesColumnOpensNoWindow) {
  Journey j("BREVANTHOLE 3");
  WorkbookView* grid = NewTableOnScreen(j, "Inspections", "Site T", 1, "TRANSIT LOCATION");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const int pictures = grid->Book().MaxCol() - 1;
  ASSERT_EQ(grid->Book().TextRC(grid->Book().FixedRows(), pictures), "  ") << "the pictures column";
  Journey::ClickCell(*grid, row, 1);
  for (const char* cell : {"T1", "90", "100", "0", "0", "0"}) {
    Type(cell);
    Journey::Press(Qt::Key_Tab);
  }
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, pictures - 1));
  Type("T2");
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window opened by itself";
  EXPECT_EQ(Focused(), grid) << "the keys left the grid";
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, pictures - 1)) << "a key moved the cell";
  EXPECT_EQ(grid->Book().ValidationRC(row, pictures), nullptr) << "a picture list was written";
  EXPECT_EQ(Journey::CellText(*grid, row, 1), "T1");
  EXPECT_EQ(Journey::CellText(*grid, row, 6), "0");

  // On to the comment column: what is typed there opens the comment window with it, however the
  // cell became current.
  Journey::Press(Qt::Key_Tab);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, pictures)) << "the comment column";
  QString opened;
  j.WhenModal<dlgCommentView>(
      [&](dlgCommentView& dlg) {
        opened = dlg.txtComment()->toPlainText();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the comment window of the keys typed");
  Type("OK");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(opened, "OK");
  EXPECT_EQ(Journey::CellText(*grid, row, pictures + 1), "OK");
  EXPECT_EQ(Focused(), grid) << "the keys left the grid";
  Journey::Press(Qt::Key_Backtab, Qt::ShiftModifier);

  // Back to the last data column with Shift+Tab: the keys typed there edit it.
  Journey::Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Type("1");
  Journey::Press(Qt::Key_Return);
  EXPECT_EQ(Journey::CellText(*grid, row, 6), "1");
  EXPECT_EQ(j.StepsLeft(), std::vector<std::string>{});
}

// In a new guyed mast's GUY GEOMETRY the row is typed along: the guy type cell, still empty when
// the Tab reaches it, shows no complaint in the status bar, though the check the program ran by
// itself at the opening found no guy there; Check Data asked for by the user shows it.
TEST(TypingJourney, AnEmptyCellShowsNoComplaintUntilTheUserHasTheDataChecked) {
  Journey j;
  WorkbookView* grid = NewTableOnScreen(j, "Masts", "Mast N", 1, "GUY GEOMETRY");
  ASSERT_NE(grid, nullptr);
  const auto* note = j.view().statusBar()->findChild<QLabel*>("stbarMainNote");
  ASSERT_NE(note, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  Journey::ClickCell(*grid, row, 1);
  Type("20");
  Journey::Press(Qt::Key_Tab);
  Type("0");
  Journey::Press(Qt::Key_Tab);
  ASSERT_EQ(grid->currentIndex(), grid->model()->index(row - 1, 2));
  EXPECT_EQ(note->text(), "") << "a complaint beside a cell not yet typed into";

  j.RunMenu("mnuCheckData");
  Journey::ClickCell(*grid, row, 4);
  Journey::ClickCell(*grid, row, 3);
  EXPECT_EQ(note->text().trimmed(), "ERROR: Guy is not defined in the Guy Database");
}

// In LATTICE PANEL GEOMETRY "Z" typed into the panel type of the first row, then a click in the
// empty area below the rows under NO. OF LEGS: that cell of the table's new row is current, and the
// keys typed next land there; the row above keeps what it held.
TEST(TypingJourney, TypingAfterAClickBelowRowsLandsInTheNewRow) {
  Journey j("BREVANTHOLE 3");
  WorkbookView* grid = NewTableOnScreen(j, "Inspections", "Site P", 2, "LATTICE PANEL GEOMETRY");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  ASSERT_EQ(row, 6);
  ASSERT_EQ(grid->Book().MaxRow(), row) << "the table's one blank row";
  Journey::ClickCell(*grid, row, 1);
  Type("Z");
  Journey::Press(Qt::Key_Return);
  ASSERT_EQ(Journey::CellText(*grid, row, 1), "Z");

  const QRect last = grid->visualRect(grid->model()->index(grid->Book().MaxRow() - 1, 1));
  const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
  ASSERT_LT(below.y(), grid->viewport()->height());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, below);
  QCoreApplication::processEvents();
  EXPECT_EQ(Focused(), grid);
  ASSERT_EQ(grid->Book().MaxRow(), row + 1) << "no new row below the row typed";
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(row, 1));
  Type("4");
  Journey::Press(Qt::Key_Return);
  EXPECT_EQ(Journey::CellText(*grid, row + 1, 2), "4");
  EXPECT_EQ(Journey::CellText(*grid, row, 1), "Z");
  EXPECT_EQ(Journey::CellText(*grid, row, 2), "");
  EXPECT_EQ(j.StepsLeft(), std::vector<std::string>{});
}
