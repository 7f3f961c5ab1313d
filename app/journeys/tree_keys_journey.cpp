// The project window's tree and view buttons as the user drives them: a selection moved with the
// keys shows its table as a click does, in each edition, and a view button's run of an outside
// program is the one command running, so that what waits for the program to end waits.
#include "cable_network.h"
#include "file_test.h"
#include "guyed_mast.h"
#include "surveyed_mast.h"

#include "command_gate.h"
#include "pelmora_view.h"
#include "run_programs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

namespace fs = std::filesystem;

// Named: the journey's program is built as one unit with the other journeys of its line.
namespace tree_keys {

const QString kLoadCase1 = "1-\"A\"";

// The title the grid on screen shows over its table.
QString ShownTitle(Journey& j, frmPelmora& win) {
  const WorkbookView* grid = j.ShownGrid(win);
  return grid ? Journey::CellText(*grid, 1, 1) : QString();
}

QTreeWidgetItem* Node(QTreeWidget& tree, const QString& text, const QString& under = {}) {
  for (QTreeWidgetItem* item : tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive))
    for (QTreeWidgetItem* p = item; p; p = p->parent())
      if (under.isEmpty() || p->text(0) == under) return item;
  return nullptr;
}

// A click on the branch's arrow, twice: the branch closed and opened again, and the tree has the
// keyboard without a node clicked.
void ClickArrowTwice(QTreeWidget& tree, const QString& branch) {
  QTreeWidgetItem* item = Node(tree, branch);
  ASSERT_NE(item, nullptr) << branch.toStdString();
  ASSERT_GT(item->childCount(), 0) << branch.toStdString();
  tree.scrollToItem(item);
  const QRect row = tree.visualItemRect(item);
  const QPoint arrow(row.left() - tree.indentation() / 2, row.center().y());
  const bool open = item->isExpanded();
  for (int k = 0; k < 2; ++k) QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, arrow);
  ASSERT_EQ(item->isExpanded(), open);
  ASSERT_EQ(QApplication::focusWidget(), &tree);
}

// The texts of the grid's cells.
QStringList Cells(const WorkbookView& grid) {
  QStringList texts;
  for (int row = 1; row <= grid.model()->rowCount(); ++row)
    for (int col = 1; col <= grid.model()->columnCount(); ++col) texts << Journey::CellText(grid, row, col);
  return texts;
}

// The key pressed where the keyboard is, which must be the tree.
void PressInTree(QTreeWidget& tree, Qt::Key key) {
  ASSERT_EQ(QApplication::focusWidget(), &tree);
  QTest::keyClick(QApplication::focusWidget(), key);
}

// What the window shows of its tables: the main pane's title and sheet, the split pane's sheet
// when it is shown, the tree's node, and where the keyboard is.
struct Shown {
  QString title;
  std::string mainSheet, splitSheet;
  QString node;
  QWidget* keyboard = nullptr;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << '"' << s.title.toStdString() << "\" " << s.mainSheet << " | " << s.splitSheet << " at \""
      << s.node.toStdString() << "\" keys to " << (s.keyboard ? s.keyboard->metaObject()->className() : "none");
}

Shown WhatIsShown(Journey& j, frmPelmora& win) {
  frmPelmoraView* view = j.ViewOf(win);
  Shown s;
  s.title = ShownTitle(j, win);
  if (const WorkbookView* grid = j.ShownGrid(win)) s.mainSheet = grid->Book().SheetName(grid->Book().Sheet());
  for (const Workbook* split : {&win.bkGenSplit, &win.bkLCSplit})
    if (const WorkbookView* grid = view->Grid(*split); grid && grid->isVisible())
      s.splitSheet = split->SheetName(split->Sheet());
  if (const QTreeWidgetItem* current = view->Tree()->currentItem()) s.node = current->text(0);
  s.keyboard = QApplication::focusWidget();
  return s;
}

// A project of the edition, made from the first start; the branch whose arrow gives the tree the
// keyboard; a table and the one below it in the tree; the load case's load factors, when it has
// them.
struct Edition {
  const char* title;
  frmPelmora* (*made)(Journey&);
  QString branch, from, below;
  bool loadFactors;
};

frmPelmora* GuyedMast(Journey& j) { return NewGuyedMast(j, j.root() / "Masts", "Mast K"); }
frmPelmora* Inspection(Journey& j) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site K", 1, 0);
}
frmPelmora* Network(Journey& j) { return NewNetwork(j, "Network K"); }

// Down from a clicked table to the one below: that table shown, and the keys typed then go into it;
// Up brings the first one back.
void ExpectKeysShowTheTables(const Edition& e) {
  Journey j(e.title);
  frmPelmora* made = e.made(j);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  QTreeWidget& tree = *j.ViewOf(win)->Tree();
  ASSERT_NE(j.PickNode(win, e.from), nullptr);
  ASSERT_EQ(ShownTitle(j, win), e.from);
  const QStringList fromCells = Cells(*j.ShownGrid(win));
  ASSERT_EQ(tree.itemBelow(tree.currentItem())->text(0), e.below);

  ClickArrowTwice(tree, e.branch);
  PressInTree(tree, Qt::Key_Down);
  EXPECT_EQ(tree.currentItem()->text(0), e.below);
  EXPECT_EQ(ShownTitle(j, win), e.below);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Book().SheetName(grid->Book().Sheet()), e.below.toStdString());
  // The keyboard went to the table, as after a click; what is typed lands in its current cell.
  ASSERT_EQ(QApplication::focusWidget(), grid);
  const int row = grid->currentIndex().row() + 1, col = grid->currentIndex().column() + 1;
  ASSERT_GE(row, Journey::FirstDataRow(*grid));
  for (const char key : {'1', '2'}) QTest::keyClick(QApplication::focusWidget(), key);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The editor commits once the key's event is done.
  ASSERT_TRUE(Journey::WaitUntil([&] { return Journey::OpenEditor(*grid) == nullptr; }, 2000));
  EXPECT_EQ(Journey::CellText(*grid, row, col).toDouble(), 12) << e.below.toStdString();

  ClickArrowTwice(tree, e.branch);
  PressInTree(tree, Qt::Key_Up);
  EXPECT_EQ(tree.currentItem()->text(0), e.from);
  EXPECT_EQ(ShownTitle(j, win), e.from);
  EXPECT_EQ(Cells(*j.ShownGrid(win)), fromCells) << "the first table took the keys";
  j.PickNode(win, e.below);
  EXPECT_EQ(Journey::CellText(*j.ShownGrid(win), row, col).toDouble(), 12);

  if (!e.loadFactors) return;
  // The load case's load factors, reached from the table above and the one below, show what a
  // click on them shows.
  QTreeWidgetItem* factors = j.PickNode(win, "LOAD FACTORS", kLoadCase1);
  ASSERT_NE(factors, nullptr);
  const Shown clicked = WhatIsShown(j, win);
  QTreeWidgetItem* loadCase = factors->parent();
  const int at = loadCase->indexOfChild(factors);
  ASSERT_TRUE(at > 0 && at + 1 < loadCase->childCount());
  const QString above = loadCase->child(at - 1)->text(0), under = loadCase->child(at + 1)->text(0);
  EXPECT_FALSE(clicked.splitSheet.empty()) << "the load factors below the wind table";
  for (const auto& [start, key] : {std::pair{above, Qt::Key_Down}, std::pair{under, Qt::Key_Up}}) {
    j.PickNode(win, start, kLoadCase1);
    ASSERT_EQ(WhatIsShown(j, win).node, start);
    ClickArrowTwice(tree, e.branch);
    PressInTree(tree, key);
    EXPECT_EQ(WhatIsShown(j, win), clicked) << "from " << start.toStdString();
  }
}

const Edition kEditions[] = {
    {"TORVALEER", GuyedMast, "APPURTENANCES", "LATTICE PANEL GEOMETRY", "LATTICE MAST MATERIALS", true},
    {"BREVANTHOLE 3", Inspection, "APPURTENANCES", "LATTICE PANEL GEOMETRY", "PLAN BRACING", false},
    {"QUARVENTILOS", Network, "DEFAULT LOADING PARAMETERS", "NODES ON MAST", "NODES AT ANCHORS", true},
};

// The program the view buttons run for a surveyed mast's loads.
std::string LoadsProgram() { return LoadsProgramFor("G", 1).Program; }

}  // namespace tree_keys

using tree_keys::kEditions;

TEST(TreeKeysJourney, GuyedMastKeysShowTheTablesTheTreeNames) { tree_keys::ExpectKeysShowTheTables(kEditions[0]); }
TEST(TreeKeysJourney, InspectionKeysShowTheTablesTheTreeNames) { tree_keys::ExpectKeysShowTheTables(kEditions[1]); }
TEST(TreeKeysJourney, CableNetworkKeysShowTheTablesTheTreeNames) { tree_keys::ExpectKeysShowTheTables(kEditions[2]); }

// "Calculated Loads" on a project whose loads are not calculated: Yes to the question, and the
// loads program runs with no wait window in this edition. It is the command running: work that
// waits for the program to end (the autosave's tick) waits, and runs once the run is over.
TEST(ViewButtonsRunJourney, CalculatedLoadsIsTheCommandRunningWithoutAWaitWindow) {
  Journey j("BREVANTHOLE 3", {tree_keys::LoadsProgram()});
  OpenSurveyedMast(j, "Site V", true);
  frmPelmora* win = j.Active();
  ASSERT_NE(win, nullptr);
  ASSERT_FALSE(win->Flags.HadLoadCalc);
  const fs::path go = j.root() / "go";
  j.ScriptStandIn("await " + go.native() + " 8000\nerrlog\nend\noutput\nLOADS OF SITE V\nend\n");
  const auto programRuns = [&] { return fs::exists(j.userFolder() / "STANDIN.SEEN") && !fs::exists(go); };

  bool queued = false, ran = false, ranWhileTheProgramRan = false;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (queued || !programRuns()) return;
    queued = true;
    CommandGate::WhenIdle("journey", [&] {
      ran = true;
      ranWhileTheProgramRan = programRuns();
    });
    std::ofstream(go) << "seen";
  });
  look.start();
  j.AnswerNext(PromptAnswer::Yes);
  QTest::mouseClick(Journey::ButtonOf(*j.ViewOf(*win), "Calculated Loads"), Qt::LeftButton);
  look.stop();
  EXPECT_EQ(j.prompter.unusedAnswers(), 0u) << "no question whether to calculate the loads";
  ASSERT_TRUE(queued) << "the journey did not see the loads program running";
  EXPECT_TRUE(Journey::WaitUntil([&] { return ran; }, 2000));
  EXPECT_FALSE(ranWhileTheProgramRan) << "what waits for the command ran inside the loads run";
}
