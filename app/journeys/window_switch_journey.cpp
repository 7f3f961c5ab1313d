// Every way to another project window ends the entry left open in a cell first, as a command does:
// the window area's Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+F6 and Ctrl+Shift+F6, a press on the other
// window's tab, the project manager's Open of the other project. "1-2" left open in a number cell
// of project B (BOTTOM ELEV of LATTICE PANEL GEOMETRY) is refused by each, and by the commands
// (Save, Calculate Loads) and a right-click on another cell, with "Invalid Number" once: B stays
// in front, its editor holding the text with the keyboard, no menu opens and the cell never takes
// the text. A number left open is entered and the switch goes through.
#include "guyed_mast.h"
#include "project_windows.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

constexpr int kBottomElev = 4;

// The widget with the keyboard: after a message box, the main window's once the window manager
// has given the keyboard back to it.
QWidget* Keyboard(Journey& j) {
  if (!QApplication::focusWidget()) {
    j.view().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&j.view()));
  }
  return QApplication::focusWidget();
}

// A key as the user gives it: the modifiers and the key pressed, then released, each to the
// widget that has the keyboard then (a message box may take it in between).
void Keys(Journey& j, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(Keyboard(j), key, modifiers);
  QTest::keyRelease(Keyboard(j), key, modifiers);
}

// A right-click on the first cell of the first data row, its events as the platform gives them:
// the press, the menu it asks for, the release.
void RightClickOtherCell(Journey& j) {
  WorkbookView* grid = j.Active() ? j.ShownGrid(*j.Active()) : nullptr;
  ASSERT_NE(grid, nullptr);
  QWidget* cells = grid->viewport();
  const QPoint at = grid->visualRect(grid->model()->index(Journey::FirstDataRow(*grid) - 1, 0)).center();
  QTest::mousePress(cells, Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, cells->mapToGlobal(at));
  QSpontaneKeyEvent::setSpontaneous(&menu);
  qApp->notify(cells, &menu);
  QTest::mouseRelease(cells, Qt::RightButton, {}, at);
}

struct Way {
  const char* name;
  void (*go)(Journey&);
};

const Way kCtrlTab{"Ctrl+Tab", [](Journey& j) { Keys(j, Qt::Key_Tab, Qt::ControlModifier); }};
const Way kCtrlShiftTab{"Ctrl+Shift+Tab", [](Journey& j) { Keys(j, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }};
const Way kCtrlF6{"Ctrl+F6", [](Journey& j) { Keys(j, Qt::Key_F6, Qt::ControlModifier); }};
const Way kCtrlShiftF6{"Ctrl+Shift+F6", [](Journey& j) { Keys(j, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }};
const Way kTabOfA{"the tab of Mast A", [](Journey& j) { PressTab(j, "Mast A"); }};

// What the user asks with "1-2" open: each refused.
const Way kRefusing[] = {kCtrlTab, kCtrlShiftTab, kCtrlF6, kCtrlShiftF6, kTabOfA,
                         {"Ctrl+O, the project manager", [](Journey& j) { Keys(j, Qt::Key_O, Qt::ControlModifier); }},
                         {"Ctrl+S", [](Journey& j) { Keys(j, Qt::Key_S, Qt::ControlModifier); }},
                         {"F7", [](Journey& j) { Keys(j, Qt::Key_F7, {}); }},
                         {"a right-click on another cell", RightClickOtherCell}};

// The ways to Mast A with a number open: each goes there.
const Way kSwitches[] = {kCtrlTab, kCtrlShiftTab, kCtrlF6, kCtrlShiftF6, kTabOfA,
                         {"the project manager's Open", [](Journey& j) { j.OpenFromManager("Mast A"); }}};

// Two guyed masts, Mast A and Mast B; B in front with LATTICE PANEL GEOMETRY shown.
class WindowSwitchJourney : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast A"), nullptr);
    b = NewMast(j, "Mast B");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(j.PickNode(*b, "LATTICE PANEL GEOMETRY"), nullptr);
    grid = j.ShownGrid(*b);
    ASSERT_NE(grid, nullptr);
    row = Journey::FirstDataRow(*grid);
  }

  // Mast B in front again, by its tab: what its cell shows.
  QString CellOfB() {
    PressTab(j, "Mast B");
    EXPECT_EQ(ActiveName(j), "Mast B");
    return Journey::CellText(*grid, row, kBottomElev);
  }

  Journey j;
  frmPelmora* b = nullptr;
  WorkbookView* grid = nullptr;
  int row = 0;
};

}  // namespace

TEST_F(WindowSwitchJourney, ARefusedEntryKeepsItsWindowAndEditor) {
  ASSERT_NE(Journey::TypeLeavingOpen(*grid, row, kBottomElev, "1-2"), nullptr);
  j.ShowMessagesOnScreen();
  // Any menu that comes up is noted and closed.
  int menus = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&menus] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      ++menus;
      menu->close();
    }
  });
  watch.start(10);
  for (const Way& way : kRefusing) {
    SCOPED_TRACE(way.name);
    const std::size_t mark = j.Mark();
    j.WhenModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, "the Invalid Number box");
    way.go(j);
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    QLineEdit* editor = Journey::OpenEditor(*grid);
    ASSERT_NE(editor, nullptr) << "the refused entry's editor is gone";
    // The keyboard is back once the events of the click given up are done.
    EXPECT_TRUE(Journey::WaitUntil([&] { return Keyboard(j) == editor; }, 2000)) << "the keyboard is not back in the cell";
    EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
    EXPECT_EQ(ActiveName(j), "Mast B");
    EXPECT_EQ(editor->text(), "1-2");
    EXPECT_EQ(Journey::CellText(*grid, row, kBottomElev), "");
    EXPECT_EQ(menus, 0) << "a menu came up";
  }

  // Corrected, the entry goes in as the switch goes through.
  QLineEdit* editor = Journey::OpenEditor(*grid);
  ASSERT_NE(editor, nullptr);
  const std::size_t mark = j.Mark();
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "12");
  kCtrlTab.go(j);
  EXPECT_EQ(ActiveName(j), "Mast A");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  EXPECT_EQ(CellOfB().toDouble(), 12.0);
  EXPECT_EQ(Journey::OpenEditor(*grid), nullptr);
}

TEST_F(WindowSwitchJourney, ANumberLeftOpenIsEnteredAsTheSwitchGoes) {
  double number = 20;
  for (const Way& way : kSwitches) {
    SCOPED_TRACE(way.name);
    number += 1;
    ASSERT_NE(Journey::TypeLeavingOpen(*grid, row, kBottomElev, QString::number(number)), nullptr);
    const std::size_t mark = j.Mark();
    way.go(j);
    EXPECT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Mast A"; }, 2000)) << ActiveName(j);
    EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
    EXPECT_EQ(CellOfB().toDouble(), number);
    EXPECT_EQ(Journey::OpenEditor(*grid), nullptr);
  }
}

