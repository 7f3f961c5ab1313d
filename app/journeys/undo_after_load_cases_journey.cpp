// Undo and Redo after the load-case commands, in the guyed-mast and the cable-network editions:
// after Delete Current, Insert New, Copy and Insert, Copy and Append and Add New the table on
// screen offers what its own history holds, an edit typed then is taken back and put back, a
// renumbered load case keeps its history, a deleted one's goes with it, and a project window
// brought back to the front shows the table it showed when it went behind.
#include "cable_network.h"
#include "guyed_mast.h"
#include "project_windows.h"

#include "command_gate.h"
#include "pelmora_view.h"

#include <QTest>

#include <string>

// Named apart: the program's other journeys have fixtures of the same names.
namespace undo_after_load_cases {
namespace {

// An edition's load-case table, the column typed into and how a project of it is made.
struct Edition {
  const char* program;
  QString wind;
  int col;
  frmPelmora* (*make)(Journey&, const QString& name);
  std::optional<std::string> standard;  // of a second project made with Project > New
  int towerType;
};

frmPelmora* Mast(Journey& j, const QString& name) { return NewGuyedMast(j, j.root() / "Masts", name); }
frmPelmora* Network(Journey& j, const QString& name) { return NewNetwork(j, name); }

const Edition kEditions[] = {{"TORVALEER", "WIND LOADING", 2, Mast, std::string("G"), 1},
                             {"QUARVENTILOS", "ENVIRONMENTAL LOADS", 2, Network, std::nullopt, 0}};

// The node of load case n as the tree names it: 1-"A", 2-"B".
QString LoadCaseNode(int n) { return QString("%1-\"%2\"").arg(n).arg(QChar('A' + n - 1)); }

// The keyboard back in the main window, as the user gives it back.
void BackToTheMainWindow(Journey& j) {
  if (j.view().isActiveWindow()) return;
  j.view().activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j.view()));
}

// Ctrl+Z or Ctrl+Y to the widget that has the keyboard; on a desktop a progress window closing late
// may have taken the main window's activation, which the user gives back first.
void Control(Journey& j, Qt::Key key) {
  BackToTheMainWindow(j);
  Journey::Press(key, Qt::ControlModifier);
  BackToTheMainWindow(j);
}

class Fixture {
public:
  Fixture(Journey& j, const Edition& e, int loadCases, const QString& name = "Undo LC") : j_(j), e_(e) {
    win_ = e.make(j, name);
    if (!win_) return;
    while (win_->PrjNOfLC < loadCases) j.RunMenu("mnuToolsAddLC");
  }
  frmPelmora* win() const { return win_; }

  // Load case n's table clicked in the tree: its grid.
  WorkbookView& show(int n) {
    j_.PickNode(*win_, e_.wind, LoadCaseNode(n));
    return grid();
  }
  WorkbookView& grid() { return *j_.ShownGrid(*win_); }
  // The sheet in the main pane.
  std::string shownSheet() const { return win_->bkLCTbls.SheetName(win_->bkLCTbls.Sheet()); }
  std::string sheetOf(int n) const { return "LOAD_C" + std::to_string(n) + "*" + e_.wind.toStdString(); }

  // The edited cell: the first data row, the edition's column.
  int row() { return Journey::FirstDataRow(grid()); }
  QString cell() { return Journey::CellText(grid(), row(), e_.col).trimmed(); }
  void type(const QString& text) { Journey::TypeIntoCell(grid(), row(), e_.col, text); }

  // The load-case command of that menu item; a deletion is confirmed.
  // What the command left for the event loop (the grids' moves seen once it is over) is done before
  // the user clicks again, and the keyboard is back in the main window.
  void command(const char* menu) {
    if (std::string(menu) == "mnuToolsDelLC") j_.AnswerNext(PromptAnswer::Yes);
    j_.RunMenu(menu);
    Journey::WaitUntil([] { return !CommandGate::Busy(); });
    QCoreApplication::processEvents();
    BackToTheMainWindow(j_);
  }

  // What the Edit menu offers, as "undo redo", "undo", "redo" or "".
  std::string offers() {
    std::string o = j_.Offered("mnuEditUnDo") ? "undo" : "";
    if (j_.Offered("mnuEditReDo")) o += o.empty() ? "redo" : " redo";
    return o;
  }

private:
  Journey& j_;
  const Edition& e_;
  frmPelmora* win_ = nullptr;
};

// A load-case command with the load cases there before it and the one shown.
struct Command {
  const char* what;
  const char* menu;
  int loadCases, shown;
  int after;  // the load case whose table is then on screen
};

const Command kCommands[] = {
    {"Delete Current of load case 1 of 2", "mnuToolsDelLC", 2, 1, 1},
    {"Delete Current of load case 2 of 3", "mnuToolsDelLC", 3, 2, 2},
    {"Delete Current of the last load case", "mnuToolsDelLC", 2, 2, 1},
    {"Insert New before load case 1", "mnuToolsInsLC", 2, 1, 1},
    {"Copy and Insert of load case 2", "mnuToolsCopyInsLC", 2, 2, 2},
    {"Copy and Append of load case 1", "mnuToolCopyLC", 2, 1, 1},
    {"Add New", "mnuToolsAddLC", 2, 1, 1},
};

}  // namespace

// Each command on a table never edited: the table then on screen offers nothing; 10 typed into
// its empty cell is offered back, Ctrl+Z empties the cell and offers Redo alone, Ctrl+Y brings the
// 10 back and offers Undo alone.
TEST(UndoAfterLoadCasesJourney, AnEditAfterEachLoadCaseCommandIsTakenBackAndPutBack) {
  for (const Edition& e : kEditions) {
    for (const Command& c : kCommands) {
      SCOPED_TRACE(std::string(e.program) + ": " + c.what);
      Journey j(e.program);
      Fixture f(j, e, c.loadCases);
      ASSERT_NE(f.win(), nullptr);
      f.show(c.shown);
      ASSERT_EQ(f.cell(), "") << "the cell typed into is empty";
      f.command(c.menu);
      ASSERT_EQ(f.shownSheet(), f.sheetOf(c.after));
      EXPECT_EQ(f.offers(), "") << "the table on screen was never edited";
      f.type("10");
      ASSERT_EQ(f.cell().toDouble(), 10);
      EXPECT_EQ(f.offers(), "undo");
      Control(j, Qt::Key_Z);
      EXPECT_EQ(f.cell(), "") << "the Undo of the 10";
      EXPECT_EQ(f.offers(), "redo");
      Control(j, Qt::Key_Y);
      EXPECT_EQ(f.cell().toDouble(), 10) << "the Redo of the 10";
      EXPECT_EQ(f.offers(), "undo");
    }
  }
}

// 10 typed into load case 2, then load case 1 deleted: the old load case 2, now load case 1 and on
// screen, takes its 10 back. 10 typed into load case 1, then a load case inserted before it: the
// new load case 1 on screen offers nothing; load case 2's table, the old load case 1, takes the 10
// back and puts it back.
TEST(UndoAfterLoadCasesJourney, ARenumberedLoadCaseKeepsItsHistory) {
  for (const Edition& e : kEditions) {
    SCOPED_TRACE(e.program);
    {
      Journey j(e.program);
      Fixture f(j, e, 2);
      ASSERT_NE(f.win(), nullptr);
      f.show(2);
      f.type("10");
      f.show(1);
      f.command("mnuToolsDelLC");
      ASSERT_EQ(f.shownSheet(), f.sheetOf(1));
      ASSERT_EQ(f.cell().toDouble(), 10) << "the old load case 2 is on screen";
      EXPECT_EQ(f.offers(), "undo");
      Control(j, Qt::Key_Z);
      EXPECT_EQ(f.cell(), "");
      EXPECT_EQ(f.offers(), "redo");
    }
    {
      Journey j(e.program);
      Fixture f(j, e, 1);
      ASSERT_NE(f.win(), nullptr);
      f.show(1);
      f.type("10");
      f.command("mnuToolsInsLC");
      ASSERT_EQ(f.shownSheet(), f.sheetOf(1));
      EXPECT_EQ(f.cell(), "") << "the new load case is on screen";
      EXPECT_EQ(f.offers(), "");
      Control(j, Qt::Key_Z);
      EXPECT_EQ(f.cell(), "") << "Ctrl+Z on the new load case";
      f.show(2);
      ASSERT_EQ(f.cell().toDouble(), 10);
      EXPECT_EQ(f.offers(), "undo");
      Control(j, Qt::Key_Z);
      EXPECT_EQ(f.cell(), "");
      Control(j, Qt::Key_Y);
      EXPECT_EQ(f.cell().toDouble(), 10);
    }
  }
}

// 10 typed into load case 2 of 2, load case 2 deleted: load case 1 on screen offers what its own
// history holds. Never edited, it offers nothing, with the 10 kept or undone before the delete;
// with a 5 typed and undone there before, it offers Redo alone, and Ctrl+Y brings the 5 back.
TEST(UndoAfterLoadCasesJourney, ADeletedLoadCasesHistoryGoesWithIt) {
  struct Case {
    const char* what;
    bool fiveUndone, tenUndone;
    const char* offered;
  };
  const Case cases[] = {{"never edited, the 10 kept", false, false, ""},
                        {"never edited, the 10 undone", false, true, ""},
                        {"a 5 undone there, the 10 kept", true, false, "redo"}};
  for (const Edition& e : kEditions)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(e.program) + ", load case 1 " + c.what);
      Journey j(e.program);
      Fixture f(j, e, 2);
      ASSERT_NE(f.win(), nullptr);
      if (c.fiveUndone) {
        f.show(1);
        f.type("5");
        Control(j, Qt::Key_Z);
        ASSERT_EQ(f.cell(), "");
      }
      f.show(2);
      f.type("10");
      if (c.tenUndone) Control(j, Qt::Key_Z);
      f.command("mnuToolsDelLC");
      ASSERT_EQ(f.shownSheet(), f.sheetOf(1));
      EXPECT_EQ(f.offers(), c.offered);
      Control(j, Qt::Key_Z);
      EXPECT_EQ(f.cell(), "") << "Ctrl+Z";
      Control(j, Qt::Key_Y);
      if (c.fiveUndone)
        EXPECT_EQ(f.cell().toDouble(), 5) << "Ctrl+Y";
      else
        EXPECT_EQ(f.cell(), "") << "Ctrl+Y";
      EXPECT_EQ(f.offers(), c.fiveUndone ? "undo" : "");
    }
}

// After each load-case command, the other project's tab pressed and then this one's: the window
// shows the table it showed before.
TEST(UndoAfterLoadCasesJourney, AWindowBackInFrontShowsTheTableItShowed) {
  for (const Edition& e : kEditions)
    for (const Command& c : kCommands) {
      SCOPED_TRACE(std::string(e.program) + ": " + c.what);
      Journey j(e.program);
      Fixture f(j, e, c.loadCases, "Undo LC");
      ASSERT_NE(f.win(), nullptr);
      j.WhenNewProjectDialogs(e.standard, "Other LC", e.towerType, 0);
      j.RunMenu("mnuFileNew");
      ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
      ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Other LC"; }));
      PressTab(j, "Undo LC");
      ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Undo LC"; }));
      f.show(c.shown);
      f.command(c.menu);
      const std::string shown = f.shownSheet();
      ASSERT_EQ(shown, f.sheetOf(c.after));
      PressTab(j, "Other LC");
      ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Other LC"; }));
      PressTab(j, "Undo LC");
      ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Undo LC"; }));
      EXPECT_EQ(f.win()->tclMain.Tab, 1) << "the load cases' grid";
      EXPECT_EQ(f.shownSheet(), shown);
      EXPECT_EQ(Journey::CellText(f.grid(), 1, 1), e.wind) << "the title over the grid";
    }
}

}  // namespace undo_after_load_cases
