// The main window's commands over the real windows and subsystems: a new project through the real
// standard and project dialogs, driven as a user would, is saved in the workspace and opens again;
// the load-case menu adds, inserts and duplicates load cases with their tree nodes; the project
// manager exports a project to a folder and imports it into another workspace.
#include "project_host_program.h"

#include "file_test.h"
#include "new_project_dialog_view.h"
#include "project_manager.h"
#include "repeat_views.h"
#include "standard_dialog_view.h"
#include "wind_load_rep_view.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The nodes of the table tree that belong to load case n.
int NodesOf(const frmPelmora& win, int n) {
  int count = 0;
  for (int i = 1; i <= win.tvTables.Count(); ++i) count += win.tvTables.Item(i).TagValue() == n;
  return count;
}

// Runs a command and plays the user once, the first time a modal dialog of type View is up while
// it runs; false when none came up.
template <typename View>
bool WithUserAt(const std::function<void()>& command, const std::function<void(View&)>& user) {
  bool shown = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dlg = dynamic_cast<View*>(QApplication::activeModalWidget());
    if (!dlg || shown) return;
    shown = true;
    user(*dlg);
  });
  timer.start(20);
  command();
  timer.stop();
  return shown;
}

// A click on the first load case's "WIND LOADING" node; false when the tree has none.
bool ShowWindLoading(Program& p, frmPelmora& win) {
  QTreeWidget* tree = p.host.View(win)->Tree();
  const auto wind = tree->findItems("WIND LOADING", Qt::MatchExactly | Qt::MatchRecursive);
  if (wind.isEmpty()) return false;
  emit tree->itemClicked(wind.front(), 0);
  return true;
}

TEST(ProjectHostCommands, ANewProjectFromTheDialogsIsSavedAndOpensAgain) {
  Program p;
  // The workspace the manager of the first activation would have chosen.
  p.main.CurWorkSpace = platform::FromPath(p.workspace);
  ASSERT_TRUE(p.main.menus.Item("mnuFileNew").Enabled);
  // The user: the standard dialog's choice (G, the last one) kept; a name and a tower type in the
  // project dialog, then OK.
  std::vector<std::string> seen;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* standard = dynamic_cast<dlgStandardView*>(modal); standard && standard->isVisible()) {
      seen.push_back("standard");
      QTest::mouseClick(standard->OKButton(), Qt::LeftButton);
    } else if (auto* project = dynamic_cast<dlgOpenNewPrjView*>(modal); project && project->isVisible()) {
      seen.push_back("project");
      // A dialog that refused OK is cancelled, so the test ends and tells what it saw.
      if (std::count(seen.begin(), seen.end(), "project") > 1)
        return QTest::mouseClick(project->CancelButton(), Qt::LeftButton);
      dlgOpenNewPrj& dlg = project->Logic();
      QTest::keyClicks(project->Widget<QLineEdit>(&dlg.txtPrjName), "Tower A");
      project->Widget<QRadioButton>(&dlg.opTowerType[0])->click();
      QTest::mouseClick(project->OKButton(), Qt::LeftButton);
    }
  });
  user.start(20);
  p.main.ExecMenuCommand("mnuFileNew");
  user.stop();
  EXPECT_EQ(seen, (std::vector<std::string>{"standard", "project"})) << ::testing::PrintToString(p.Told());

  const fs::path file = p.workspace / "Tower A.KRX";
  ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(p.Told());
  frmPelmora* win = p.view.ActiveProject();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->prjName, "Tower A");
  EXPECT_EQ(win->prjStandard, "G");
  EXPECT_EQ(win->PrjNOfLC, 1);
  EXPECT_EQ(p.host.SubWindow(*win)->windowTitle().toStdString(), "Tower A");
  // The standard's flag is the frame's picture.
  EXPECT_FALSE(p.host.SubWindow(*win)->windowIcon().isNull());
  EXPECT_EQ(p.main.env.LastPrjStandard, "G");

  // Closed without saving again: what opens is what the creation saved.
  p.prompter.answerQuestion(PromptAnswer::No);
  p.main.ExecMenuCommand("mnuWindowClose");
  EXPECT_EQ(p.view.ActiveProject(), nullptr);
  win = p.Open(file);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->prjName, "Tower A");
  EXPECT_EQ(win->prjStandard, "G");
  EXPECT_EQ(win->PrjTowerType, 1);
  EXPECT_EQ(win->PrjNOfLC, 1);
  p.main.ExecMenuCommand("mnuWindowClose");
}

TEST(ProjectHostCommands, CancelledDialogsMakeNoWindowAndNoFile) {
  Program p;
  p.main.CurWorkSpace = platform::FromPath(p.workspace);
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (auto* standard = dynamic_cast<dlgStandardView*>(QApplication::activeModalWidget()))
      QTest::mouseClick(standard->CancelButton(), Qt::LeftButton);
  });
  user.start(20);
  p.main.ExecMenuCommand("mnuFileNew");
  user.stop();
  EXPECT_EQ(p.SubWindows(), 0);
  EXPECT_TRUE(fs::is_empty(p.workspace));
}

TEST(ProjectHostCommands, LoadCasesFromTheMenuGetTheirNodesAndData) {
  Program p;
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  // The commands on the current load case are offered while one of its tables is shown.
  ASSERT_TRUE(ShowWindLoading(p, *win));
  for (const char* item : {"mnuToolsAddLC", "mnuToolsInsLC", "mnuToolCopyLC", "mnuToolsCopyInsLC", "mnuToolsDelLC"})
    EXPECT_TRUE(p.main.menus.Item(item).Enabled) << item;
  const int nodesPerCase = NodesOf(*win, 1);
  ASSERT_GT(nodesPerCase, 0);

  p.main.ExecMenuCommand("mnuToolsAddLC");
  EXPECT_EQ(win->PrjNOfLC, 3);
  EXPECT_EQ(NodesOf(*win, 3), nodesPerCase);

  // Load case 1 gets a value of its own; inserting at 1 moves it to 2.
  Workbook& first = win->bvLCTbls[0];
  const std::int32_t sheet = FindTblInWBook(first, "WIND LOADING");
  ASSERT_GT(sheet, 0);
  const std::int32_t row = first.FixedRows() + 1;
  first.SetSheet(sheet);
  first.SetNumberRC(row, 1, 123);
  win->PrjCurLoadC = 1;
  p.main.ExecMenuCommand("mnuToolsInsLC");
  EXPECT_EQ(win->PrjNOfLC, 4);
  EXPECT_EQ(NodesOf(*win, 4), nodesPerCase);
  EXPECT_EQ(win->bvLCTbls[1].NumberSRC(sheet, row, 1), 123);

  // Copy and Append: load case 5 is a copy of the current one.
  win->PrjCurLoadC = 2;
  p.main.ExecMenuCommand("mnuToolCopyLC");
  ASSERT_EQ(win->PrjNOfLC, 5);
  EXPECT_EQ(NodesOf(*win, 5), nodesPerCase);
  EXPECT_EQ(win->bvLCTbls[4].NumberSRC(sheet, row, 1), 123);

  // The tree on screen follows.
  EXPECT_EQ(p.host.View(*win)->Tree()->findItems("5-\"E\"", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

  // Delete Current asks first.
  win->PrjCurLoadC = 5;
  p.prompter.answerQuestion(PromptAnswer::Yes);
  p.main.ExecMenuCommand("mnuToolsDelLC");
  EXPECT_EQ(win->PrjNOfLC, 4);
  EXPECT_EQ(NodesOf(*win, 5), 0);
  EXPECT_EQ(p.Told(), std::vector<std::string>{"Loading condition 5 will be deleted.\r\nDo you want to continue?"});
}

TEST(ProjectHostCommands, TheManagerExportsAProjectAndImportsItIntoAnotherWorkspace) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 42);
  const fs::path exported = p.folder.path() / "out", other = p.folder.path() / "ws2";
  fs::create_directories(exported);
  fs::create_directories(other);
  std::string current = platform::FromPath(p.workspace);
  dlgProjectManager d({{p.main.AppTitle, 0, p.main.edition.EditionDir, p.main.UserAppDir, p.main.ProgramDir},
                       p.prompter, p.registry, nullptr, p.main.open, current},
                      p.main.ManagerServices);
  d.chkDisplTorvaleer = true;
  d.ViewingWrkSpc = d.lblViewingWrkSpc.Tag = platform::FromPath(p.workspace);
  d.LoadPrjLst(platform::FromPath(p.workspace));
  ASSERT_EQ(d.lstProjects.Items.size(), 1u);
  d.SelectItem(0);
  p.prompter.answerText(platform::FromPath(exported));
  d.btnExport_Click();
  ASSERT_TRUE(fs::exists(exported / "Mast 1.KRX"));
  EXPECT_EQ(Bytes(exported / "Mast 1.KRX"), Bytes(file));

  // Imported into the workspace the tree has selected and the list shows.
  TreeNode& node = d.tvWorkSpaces.Add("ws2", "ws2");
  node.Tag = platform::FromPath(other);
  d.tvWorkSpaces.SetSelectedItem(&node);
  d.ViewingWrkSpc = d.lblViewingWrkSpc.Tag = platform::FromPath(other);
  d.LoadPrjLst(platform::FromPath(other));
  p.prompter.answerText(platform::FromPath(exported / "Mast 1.KRX"));
  d.btnImport_Click();
  ASSERT_TRUE(fs::exists(other / "Mast 1.KRX")) << ::testing::PrintToString(p.Told());
  ASSERT_NE(d.SelectedItem(), nullptr);
  EXPECT_EQ(d.SelectedItem()->Text, "Mast 1");

  frmPelmora* win = p.Open(other / "Mast 1.KRX");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(p.GuyElevation(*win), 42);
  p.main.ExecMenuCommand("mnuWindowClose");
}

TEST(ProjectHostCommands, TableListHidesAndShowsTheTree) {
  Program p;
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  QWidget* tree = p.host.View(*win)->Tree();
  ASSERT_TRUE(tree->isVisible());
  p.main.ExecMenuCommand("mnuViewTableList");
  EXPECT_FALSE(tree->isVisible());
  EXPECT_FALSE(p.main.menus.Item("mnuViewTableList").Checked);
  p.main.ExecMenuCommand("mnuViewTableList");
  EXPECT_TRUE(tree->isVisible());
  EXPECT_TRUE(win->ViewTblList);
}

// A project with one guy row, its GUY GEOMETRY on screen.
struct GuyGeometryOnScreen : ::testing::Test {
  void SetUp() override {
    win = p.Open(p.WriteProject("Mast 1", 50));
    ASSERT_NE(win, nullptr);
    grid = p.ShowGuyGeometry(*win);
    ASSERT_NE(grid, nullptr);
  }
  Program p;
  frmPelmora* win = nullptr;
  WorkbookView* grid = nullptr;
};

// A right click on a table's grid shows the grid menu with the items of that table; an item chosen
// from it runs as its Edit menu twin does.
TEST_F(GuyGeometryOnScreen, RightClickShowsTheGridMenuAndRunsTheChosenItem) {
  Workbook& book = win->bkGenTbls;
  const std::int32_t rows = book.MaxRow();
  std::vector<std::string> shown;
  bool menuSeen = false;
  std::int32_t rowAtMenu = 0, colAtMenu = 0;
  // The menu stays open until an item is chosen: the timer reads it and chooses Append Blank Row.
  QTimer::singleShot(50, [&] {
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    if (!menu) return;
    menuSeen = true;
    rowAtMenu = book.Row();
    colAtMenu = book.Col();
    QAction* append = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      shown.push_back(a->text().toStdString());
      if (a->text() == "&Append Blank Row") append = a;
    }
    if (append) append->trigger();
    menu->close();
  });
  const QModelIndex cell = grid->model()->index(book.FixedRows(), 2);
  emit grid->customContextMenuRequested(grid->visualRect(cell).center());
  ASSERT_TRUE(menuSeen);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Repeat Guy..."), shown.end()) << "GUY GEOMETRY repeats guys";
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Cu&t"), shown.end());
  EXPECT_EQ(book.MaxRow(), rows + 1) << "the chosen item appended a row";
  EXPECT_EQ(rowAtMenu, book.FixedRows() + 1) << "the right click put the cursor on the clicked cell";
  EXPECT_EQ(colAtMenu, 3);
}

// "Repeat Guy..." chosen from the grid's menu: the dialog takes the keypad's digits and refuses a
// paste of letters, and the copies of the guy row follow with their stepped azimuths.
TEST_F(GuyGeometryOnScreen, RepeatGuyFromTheGridMenuTakesKeypadDigitsAndRefusesPastedLetters) {
  Workbook& book = win->bkGenTbls;
  const std::int32_t first = book.FixedRows() + 1, rows = book.MaxRow();
  const double guy = book.NumberRC(first, 2), attach = book.NumberRC(first, 8);
  // The grid's menu, from a right click on the guy row; its "Repeat Guy..." chosen.
  const auto chooseRepeatGuy = [&] {
    QTimer::singleShot(50, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
          for (QAction* a : menu->actions())
            if (a->text() == "Repeat Guy..." && a->isEnabled()) a->trigger();
          menu->close();
        }
    });
    const QModelIndex cell = grid->model()->index(first - 1, 2);
    emit grid->customContextMenuRequested(grid->visualRect(cell).center());
  };
  const bool shown = WithUserAt<dlgRepGuyView>(chooseRepeatGuy, [](dlgRepGuyView& dlg) {
    QTest::keyClick(dlg.box(dlgRepGuy::txtCount), '2', Qt::KeypadModifier);
    for (char k : {'9', '0'}) QTest::keyClick(dlg.box(dlgRepGuy::txtGuyAzi), k, Qt::KeypadModifier);
    QLineEdit* att = dlg.box(dlgRepGuy::txtAttAzi);
    QGuiApplication::clipboard()->setText("abc");
    QTest::keyClick(att, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(att->text().isEmpty()) << "letters pasted into a number box";
    QGuiApplication::clipboard()->setText("45");
    QTest::keyClick(att, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  ASSERT_EQ(book.MaxRow(), rows + 2) << ::testing::PrintToString(p.Told());
  for (std::int32_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(book.NumberRC(first + k, 1), 50) << k;
    EXPECT_EQ(book.NumberRC(first + k, 2), guy + 90 * k) << k;
    EXPECT_EQ(book.NumberRC(first + k, 8), attach + 45 * k) << k;
  }
}

// Keys on a table's grid: Enter on its last row appends a row; Delete takes an undo snapshot first, so
// Undo brings the cleared value back.
TEST_F(GuyGeometryOnScreen, EnterOnTheLastRowAppendsAndDeleteCanBeUndone) {
  Workbook& book = win->bkGenTbls;
  const std::int32_t first = book.FixedRows() + 1, rows = book.MaxRow();
  ASSERT_EQ(rows, first) << "one guy row";
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(first - 1, 0));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(book.MaxRow(), rows + 1) << "Enter on the last row appended one";
  EXPECT_EQ(book.NumberRC(first, 1), 50) << "the row itself is kept";

  grid->setCurrentIndex(grid->model()->index(first - 1, 0));
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(book.ValueRC(first, 1))) << "Delete cleared the cell";
  p.main.ExecMenuCommand("mnuEditUnDo");
  EXPECT_EQ(book.NumberRC(first, 1), 50) << "Undo brought the value back";
}

}  // namespace

namespace {

// Tools, "&Repeat": "Repeat Loading Case" takes the keypad's digits and ".", refuses a paste of
// letters, and the copy of the chosen load case turns its wind by the increment typed.
TEST(ProjectHostCommands, RepeatLoadingCaseFromTheToolsMenuTakesKeypadKeys) {
  Program p;
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(ShowWindLoading(p, *win));
  ASSERT_EQ(win->PrjCurLoadC, 1);
  Workbook& firstCase = win->bvLCTbls[0];
  const std::int32_t sheet = FindTblInWBook(firstCase, "WIND LOADING");
  ASSERT_GT(sheet, 0);
  const double azimuth = firstCase.NumberSRC(sheet, firstCase.FixedRows() + 1, 1);
  QAction* item = p.view.action("mnuToolRepLC");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  const bool shown = WithUserAt<dlgRepLoadView>([item] { item->trigger(); }, [](dlgRepLoadView& dlg) {
    EXPECT_EQ(dlg.cbLCs()->currentText().toStdString(), "A");
    QTest::keyClick(dlg.txtTimes(), '1', Qt::KeypadModifier);
    for (char k : {'1', '2', '.'}) QTest::keyClick(dlg.txtInc(), k, Qt::KeypadModifier);
    QGuiApplication::clipboard()->setText("abc");
    QTest::keyClick(dlg.txtInc(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dlg.txtInc()->text().toStdString(), "12.");
    QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  ASSERT_EQ(win->PrjNOfLC, 3) << ::testing::PrintToString(p.Told());
  Workbook& copy = win->bvLCTbls[2];
  const std::int32_t copySheet = FindTblInWBook(copy, "WIND LOADING");
  EXPECT_EQ(copy.NumberSRC(copySheet, copy.FixedRows() + 1, 1), azimuth + 12);
}

TEST(ProjectHostCommands, QuickReplaceCarriesTheDialogsValueIntoTheCheckedLoadCases) {
  Program p;
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  win->PrjCurLoadC = 1;
  Workbook& second = win->bvLCTbls[1];
  const std::int32_t sheet = FindTblInWBook(second, "WIND LOADING");
  const std::int32_t row = second.FixedRows() + 1;
  const double before = second.NumberSRC(sheet, row, 1);
  // The user: 77 as the replacement of the first column, every load case checked, Replace, Yes.
  const bool shown = WithUserAt<dlgWindLoadRepView>([&] { p.main.ExecMenuCommand("mnuToolRepWindL"); },
                                                    [&](dlgWindLoadRepView& dlg) {
    WorkbookView* replacement = dlg.grid(1);
    const QModelIndex cell = replacement->model()->index(replacement->model()->rowCount() - 1, 0);
    replacement->model()->setData(cell, "77", Qt::EditRole);
    QTreeWidgetItem* root = dlg.tvLoadingCon()->topLevelItem(0);
    root->setCheckState(0, Qt::Checked);
    p.prompter.answerQuestion(PromptAnswer::Yes);
    QTest::mouseClick(dlg.cmdReplace(), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  EXPECT_NE(before, 77);
  EXPECT_EQ(second.NumberSRC(sheet, row, 1), 77) << ::testing::PrintToString(p.Told());
}

}  // namespace

namespace {

// The project menu's tower type item saves the project as the other lattice type and opens it
// again; the item's caption follows the type of the window in front.
TEST(ProjectHostCommands, TheTowerTypeItemReopensTheProjectAsTheOtherType) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  ASSERT_NE(p.Open(file), nullptr);
  QAction* item = p.view.action("mnuChangeTowerType");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(item->text(), "Save as Self-Supporting Tower Project...");

  // No: nothing changes.
  p.prompter.answerQuestion(PromptAnswer::No);
  item->trigger();
  ASSERT_EQ(p.Told().size(), 1u);
  EXPECT_EQ(p.Told()[0], "Would you like to convert the project?Some data will be lost.");
  frmPelmora* win = p.view.ActiveProject();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->PrjTowerType, 1);
  EXPECT_EQ(p.GuyElevation(*win), 50);

  struct Case {
    std::int16_t type;
    const char* caption;
  };
  const Case cases[] = {{2, "Save as Guyed Tower Project..."}, {1, "Save as Self-Supporting Tower Project..."}};
  for (const Case& c : cases) {
    p.prompter.answerQuestion(PromptAnswer::Yes);
    item->trigger();
    QApplication::processEvents();
    win = p.view.ActiveProject();
    ASSERT_NE(win, nullptr) << c.type;
    EXPECT_EQ(win->PrjTowerType, c.type);
    EXPECT_EQ(win->prjName, "Mast 1");
    EXPECT_EQ(win->PrjNOfLC, 2);
    EXPECT_EQ(p.SubWindows(), 1) << c.type;
    EXPECT_EQ(p.main.open.OpenPrjCount, 1) << c.type;
    EXPECT_EQ(item->text(), c.caption);
    EXPECT_TRUE(item->isEnabled());
  }
  // Back as a guyed mast, the guys the self-supporting tower had no use for are gone.
  EXPECT_EQ(p.GuyElevation(*win), 0);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(p.Told().size(), 3u) << ::testing::PrintToString(p.Told());

  // A project not yet opened from its file, as a new one: the conversion has just saved it, so the
  // close asks nothing (a Cancel there would leave the window converted but not reopened).
  win->Flags.NotImporWasSaved = false;
  p.prompter.answerQuestion(PromptAnswer::Yes);
  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(p.Told().size(), 4u) << ::testing::PrintToString(p.Told());
  win = p.view.ActiveProject();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->PrjTowerType, 2);
  EXPECT_EQ(p.SubWindows(), 1);
}

// The outside programs are not supplied: Calculate Loads without its program says where it looked,
// and leaves the project, its checks and its loading file alone.
TEST(ProjectHostCommands, CalculateLoadsWithoutItsProgramSaysWhereItLooked) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  const std::string saved = Bytes(file);
  const TrackFlags flags = win->Flags;
  QAction* item = p.view.action("mnuRunPelmora");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(p.Told(), std::vector<std::string>{"Process Failed.\r\nProgram not found: " +
                                               platform::FromPath(fs::path(PROGRAM_DATA_DIR) / "pelmo.EXE")});
  EXPECT_FALSE(fs::exists(p.workspace / "Mast 1.PLM"));
  EXPECT_EQ(Bytes(file), saved);
  EXPECT_EQ(win->Flags, flags);
}

TEST(ProjectHostCommands, AProjectOpenedAgainBringsItsWindowForward) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* first = p.Open(file);
  ASSERT_NE(first, nullptr);
  frmPelmora* other = p.Open(p.WriteProject("Mast 2", 60));
  ASSERT_NE(other, first);
  EXPECT_EQ(p.Open(file), first);
  EXPECT_EQ(p.SubWindows(), 2);
  EXPECT_EQ(p.main.open.OpenPrjCount, 2);
}

}  // namespace
