// The project window with its real widgets over a guyed-mast project of the shipped catalogue:
// the tree, a click showing a table's sheet with its headings, typing into a cell reaching the
// workbook and the table check, the load-case strip, switching load cases, the split view and
// the tree bar.
#include "build_paths.h"
#include "pelmora_view.h"

#include "check_fixture.h"
#include "check_table.h"
#include "command_gate.h"
#include "find_tables.h"
#include "program_catalogue.h"
#include "reported_errors.h"
#include "scripted_prompter.h"
#include "scripted_window_host.h"
#include "table_definitions.h"
#include "workbook_view.h"

#include "qt_test_environment.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The table check of the program behind the scripted host.
struct CheckingHost : ScriptedWindowHost {
  explicit CheckingHost(frmPelmora& win) : ScriptedWindowHost(win), window(win) {}
  void CheckTbl(std::int16_t loadCase, std::string_view title) override {
    ScriptedWindowHost::CheckTbl(loadCase, title);
    failIf("CheckTbl");
    CheckRun run(window, services);
    ::CheckTbl(run, loadCase, title);
  }
  // The window's own controls are the view's, as the program's host has them.
  void SetControlVisible(std::string_view control, bool visible) override {
    ScriptedWindowHost::SetControlVisible(control, visible);
    if (view) view->SetControlVisible(control, visible);
  }
  std::string ShowPicView(std::string_view project, std::string_view workspace, std::string_view pics) override {
    failIf("ShowPicView");
    return ScriptedWindowHost::ShowPicView(project, workspace, pics);
  }
  void SelectTblView(std::int16_t index) override {
    failIf("SelectTblView");
    ScriptedWindowHost::SelectTblView(index);
  }
  void tvLoadsRep_MouseUp(std::int16_t button) override {
    failIf("tvLoadsRep_MouseUp");
    ScriptedWindowHost::tvLoadsRep_MouseUp(button);
  }
  // The host call named here fails, as one that finds the project's files or data not as it expects.
  std::string failing;
  void failIf(std::string_view call) const {
    if (call == failing) throw std::runtime_error(std::string(call) + " failed");
  }
  frmPelmora& window;
  FakeServices services;
  frmPelmoraView* view = nullptr;
};

struct ViewProject {
  ViewProject() : catalogue(prompter, PROGRAM_DATA_DIR, 0) {
    catalogue.SetUpAtOpening();
    win.prjName = "Mast 1";
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    win.prjUnits = "I";
    GetTblInfoLst(win, "G", 1, "I");
    win.SetTblNames("G", 1, "I");
    for (std::int32_t n = 1; n <= 2; ++n) {
      EXPECT_TRUE(win.AddLoadCaseToPrj(n, "G", 1, "I"));
      win.LCTitles[n - 1] = "load case " + std::to_string(n);
    }
    win.FillTableList(win.PrjNOfLC);
    view = std::make_unique<frmPelmoraView>(win, host);
    host.view = view.get();
    view->resize(1400, 800);
    view->show();
    view->SetSize();
    win.Flags.WasSaved = true;
  }
  QTreeWidgetItem* item(const std::string& text, const std::string& under = {}) {
    for (QTreeWidgetItem* i : view->Tree()->findItems(ToQ(text), Qt::MatchExactly | Qt::MatchRecursive)) {
      if (under.empty()) return i;
      for (QTreeWidgetItem* p = i->parent(); p; p = p->parent())
        if (p->text(0).toStdString() == under) return i;
    }
    return nullptr;
  }
  static QString ToQ(const std::string& s) { return QString::fromLatin1(s.c_str()); }
  void click(QTreeWidgetItem* i) {
    ASSERT_NE(i, nullptr);
    emit view->Tree()->itemClicked(i, 0);
  }
  // The load-case node of load case n ("1-"A"" style text begins with n and a dash).
  std::string loadCaseNode(int n) {
    for (int k = 1; k <= win.tvTables.Count(); ++k)
      if (win.tvTables.Item(k).Text.starts_with(std::to_string(n) + "-")) return win.tvTables.Item(k).Text;
    return {};
  }

  ScriptedPrompter prompter;
  ProgramCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  CheckingHost host{win};
  std::unique_ptr<frmPelmoraView> view;
};

}  // namespace

TEST(PelmoraView, TreeShowsTheProjectsNodes) {
  ViewProject p;
  int items = 0;
  for (QTreeWidgetItemIterator it(p.view->Tree()); *it; ++it) ++items;
  EXPECT_EQ(items, p.win.tvTables.Count());
  EXPECT_EQ(p.view->Tree()->topLevelItemCount(), static_cast<int>(p.win.tvTables.Roots().size()));
  EXPECT_NE(p.item(p.loadCaseNode(2)), nullptr);
}

// A refresh that finds the tree as the project holds it changes none of its items: each change
// makes the tree measure every row again, which a selection change in a large tree paid for each
// item. A node's new status icon changes its item alone.
TEST(PelmoraView, ARefreshOfAnUnchangedTreeChangesNoItem) {
  ViewProject p;
  p.view->Refresh();
  std::set<QTreeWidgetItem*> changed;
  QTreeWidget* tree = p.view->Tree();
  QObject::connect(tree->model(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
    for (int row = from.row(); row <= to.row(); ++row) changed.insert(tree->itemFromIndex(from.siblingAtRow(row)));
  });
  p.view->Refresh();
  EXPECT_TRUE(changed.empty()) << changed.size() << " items changed";
  TreeNode& node = p.win.tvTables.Item(1);
  node.Image = node.Image == "green" ? "red" : "green";
  p.view->Refresh();
  EXPECT_EQ(changed, std::set<QTreeWidgetItem*>{p.item(node.Text)});
}

// The open sets which branches the tree shows open: the tree's own items are opened and closed,
// and only a tree of other nodes is built anew.
TEST(PelmoraView, TheBranchesTheModelOpensAreOpenedInTheTreeItHas) {
  ViewProject p;
  // Two branches, the first load case's and the one above it, by their nodes and items.
  TreeNode* closed = nullptr;
  for (int k = 1; k <= p.win.tvTables.Count() && !closed; ++k)
    if (p.win.tvTables.Item(k).Text == p.loadCaseNode(1)) closed = &p.win.tvTables.Item(k);
  ASSERT_TRUE(closed && closed->Child() && closed->Parent());
  TreeNode* opened = closed->Parent();
  QTreeWidgetItem* openedItem = p.item(opened->Text);
  QTreeWidgetItem* closedItem = p.item(closed->Text);
  ASSERT_TRUE(openedItem && closedItem);
  openedItem->setExpanded(false);
  opened->Expanded = true;
  closedItem->setExpanded(true);
  closed->Expanded = false;
  p.view->ShowTreeBranches();
  EXPECT_EQ(p.item(opened->Text), openedItem) << "the same item";
  EXPECT_TRUE(openedItem->isExpanded());
  EXPECT_FALSE(closedItem->isExpanded());
  EXPECT_FALSE(closed->Expanded);

  ASSERT_TRUE(p.win.AddLoadCaseToPrj(3, "G", 1, "I"));
  p.win.AddLoadCaseToTblLst(p.win.PrjNOfLC);
  p.view->ShowTreeBranches();
  EXPECT_NE(p.item(p.loadCaseNode(3)), nullptr) << "a tree of more nodes is built anew";
  int items = 0;
  for (QTreeWidgetItemIterator it(p.view->Tree()); *it; ++it) ++items;
  EXPECT_EQ(items, p.win.tvTables.Count());
}

TEST(PelmoraView, ClickShowsTheTablesSheetWithItsHeadings) {
  ViewProject p;
  p.click(p.item("GUY GEOMETRY"));
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "GUY GEOMETRY");
  WorkbookView* grid = p.view->Grid(p.win.bkGenTbls);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  const std::int32_t headings = p.win.bkGenTbls.FixedRows();
  ASSERT_GT(headings, 0);
  EXPECT_TRUE(grid->HeadingView()->isVisible());
  const QString shown = grid->model()->data(grid->model()->index(0, 0)).toString();
  EXPECT_EQ(shown.toStdString(), p.win.bkGenTbls.TextRC(1, 1));
  EXPECT_FALSE(shown.isEmpty());
}

TEST(PelmoraView, SwitchingLoadCasesShowsEachOnesSheet) {
  ViewProject p;
  for (int n : {2, 1, 2}) {
    p.click(p.item("WIND LOADING", p.loadCaseNode(n)));
    EXPECT_EQ(p.win.bkLCTbls.SheetName(p.win.bkLCTbls.Sheet()), "LOAD_C" + std::to_string(n) + "*WIND LOADING");
    EXPECT_TRUE(p.view->Grid(p.win.bkLCTbls)->isVisible()) << n;
    EXPECT_FALSE(p.view->Grid(p.win.bkGenTbls)->isVisible()) << n;
    EXPECT_EQ(p.win.PrjCurLoadC, n);
  }
}

TEST(PelmoraView, TypedValueReachesTheWorkbookAndItsCheck) {
  ViewProject p;
  p.click(p.item("GUY GEOMETRY"));
  Workbook& book = p.win.bkGenTbls;
  WorkbookView* grid = p.view->Grid(book);
  const int row = book.FixedRows();  // the first data row, 0-based in the view
  struct Case { const char* typed; bool wrong; };
  for (const Case& c : {Case{"-5000", true}, Case{"100", false}}) {
    const QModelIndex cell = grid->model()->index(row, 0);
    grid->setCurrentIndex(cell);
    ASSERT_TRUE(grid->model()->setData(cell, QString::fromLatin1(c.typed), Qt::EditRole)) << c.typed;
    EXPECT_EQ(book.NumberRC(row + 1, 1), std::stod(c.typed));
    EXPECT_TRUE(p.host.logged("CheckTbl 0 GUY GEOMETRY"));
    for (const std::string& t : p.prompter.texts()) ADD_FAILURE() << "told: " << t;
    book.SetSelection(row + 1, 1, row + 1, 1);
    EXPECT_EQ(book.GetFont().Color == kFailedCellColor, c.wrong) << c.typed;
    const CellValidation* v = book.ValidationRC(row + 1, 1);
    ASSERT_NE(v, nullptr) << c.typed;
    EXPECT_EQ(v->Text.starts_with("ERROR: "), c.wrong) << c.typed << " " << v->Text;
    EXPECT_FALSE(p.win.Flags.WasSaved);
  }
}

// A handler whose logic fails is reported under its procedure, and none leaves its slot: the
// window goes on and handles the next event as ever.
TEST(PelmoraView, AFailingHandlerIsReportedUnderItsProcedure) {
  ViewProject p;
  ReportedErrors errors;
  std::vector<std::string>& reported = errors.list;
  const auto button = [&](const QString& text) -> QPushButton* {
    for (QPushButton* b : p.view->findChildren<QPushButton*>())
      if (b->text() == text || b->toolTip() == text) return b;
    return nullptr;
  };
  const auto typeIntoTable = [&] {
    p.click(p.item("GUY GEOMETRY"));
    WorkbookView* grid = p.view->Grid(p.win.bkGenTbls);
    const QModelIndex cell = grid->model()->index(p.win.bkGenTbls.FixedRows(), 0);
    grid->model()->setData(cell, QStringLiteral("100"), Qt::EditRole);
  };
  struct Case {
    const char* failing;
    std::function<void()> act;
    const char* procedure;
  };
  const Case cases[] = {
      {"ShowPicView", [&] { QTest::mouseClick(button("Attach File"), Qt::LeftButton); }, "cmdPrjAttach_Click"},
      {"SelectTblView", [&] { QTest::mouseClick(button("Calculated Loads"), Qt::LeftButton); }, "btnSelTblView_Click"},
      {"CheckTbl", typeIntoTable, "bkGenTbls_Change"},
      {"tvLoadsRep_MouseUp", [&] { emit p.view->ReportTree()->customContextMenuRequested({}); }, "tvLoadsRep_MouseUp"},
  };
  for (const Case& c : cases) {
    reported.clear();
    p.host.failing = c.failing;
    c.act();
    EXPECT_EQ(reported, std::vector<std::string>{"frmPelmora." + std::string(c.procedure) + ": " + c.failing + " failed"});
    p.host.failing.clear();
    bool next = false;
    QTimer::singleShot(0, p.view.get(), [&] { next = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return next; })) << c.procedure;
    c.act();
    EXPECT_EQ(reported.size(), 1u) << c.procedure;
  }
  EXPECT_TRUE(p.host.logged("SelectTblView 2"));
  EXPECT_EQ(p.win.bkGenTbls.NumberRC(p.win.bkGenTbls.FixedRows() + 1, 1), 100);
}

// A key that moves the table tree's selection shows the table as a click does. It ends the open
// edit first: while the edit refuses to end, the key moves nothing.
TEST(PelmoraView, TreeKeysShowTheTableUnlessTheOpenEditIsRefused) {
  ViewProject p;
  p.click(p.item("MATERIAL TYPES"));
  QTreeWidget* tree = p.view->Tree();
  ASSERT_EQ(tree->currentItem(), p.item("MATERIAL TYPES"));
  bool refused = true;
  CommandGate::SetEditEnder([&] { return !refused; });
  QTest::keyClick(tree, Qt::Key_Down);
  EXPECT_EQ(tree->currentItem(), p.item("MATERIAL TYPES"));
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "MATERIAL TYPES");
  refused = false;
  QTest::keyClick(tree, Qt::Key_Down);
  CommandGate::SetEditEnder(nullptr);
  EXPECT_EQ(tree->currentItem(), p.item("MATERIAL PROPERTIES"));
  EXPECT_EQ(p.win.bkGenTbls.SheetName(p.win.bkGenTbls.Sheet()), "MATERIAL PROPERTIES");
  EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, "MATERIAL PROPERTIES");
}

TEST(PelmoraView, LoadCaseTitleTypedIntoTheStrip) {
  ViewProject p;
  p.click(p.item("WIND LOADING", p.loadCaseNode(2)));
  QLineEdit* title = p.view->TitleBox(false);
  ASSERT_TRUE(title->isVisible());
  title->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(p.win.txtLoadTitle.Tag, "1");
  title->selectAll();
  QTest::keyClicks(title, "ICED");
  EXPECT_EQ(p.win.LCTitles[1], "ICED");
  EXPECT_EQ(p.win.LCTitles[0], "load case 1");
  // The program's own text, put in while the box has no focus, is not recorded.
  p.view->Grid(p.win.bkLCTbls)->setFocus();
  QApplication::processEvents();
  p.win.txtLoadTitle.Text = "shown by the grid";
  p.view->Refresh();
  EXPECT_EQ(p.win.LCTitles[1], "ICED");

  QCheckBox* override = p.view->OverrideBox(false);
  override->click();
  EXPECT_EQ(p.win.LCOverrideLoads[1], override->isChecked() ? 1 : 0);
}

TEST(PelmoraView, SplitViewShowsAClickedTableInTheSecondPane) {
  ViewProject p;
  p.view->ShowHorSplitWindow();
  const ProjectWindowLayout& l = p.view->Layout();
  EXPECT_TRUE(p.view->Bar("picHorSplit")->isVisible());
  EXPECT_EQ(l.tclSplit.Rect.Top, l.tclMain.Rect.Top + l.tclMain.Rect.Height + l.picHorSplit.Rect.Height);
  p.win.LastClicked = 2;
  p.click(p.item("WIND LOADING", p.loadCaseNode(1)));
  EXPECT_EQ(p.win.bkLCSplit.SheetName(p.win.bkLCSplit.Sheet()), "LOAD_C1*WIND LOADING");
  EXPECT_TRUE(p.view->Grid(p.win.bkLCSplit)->isVisible());

  p.view->ShowVerSplitWindow();
  EXPECT_TRUE(p.view->Bar("picVerSplit")->isVisible());
  EXPECT_FALSE(p.view->Bar("picHorSplit")->isVisible());
  EXPECT_EQ(l.tclSplit.Rect.Top, l.tclMain.Rect.Top);
  EXPECT_GT(l.tclSplit.Rect.Left, l.tclMain.Rect.Left + l.tclMain.Rect.Width);

  p.view->ShowNoSpliterWindow();
  EXPECT_FALSE(p.view->Grid(p.win.bkLCSplit)->isVisible());
  EXPECT_EQ(p.win.LastClicked, 1);
}

// In a frame with a title bar the panes end at the bottom of the window's client area, not of
// its frame.
TEST(PelmoraView, TheLayoutTakesTheFramesTitleBarOff) {
  ViewProject p;
  QWidget frame;
  p.view->setParent(&frame);
  frame.resize(1400, 800 + 30);
  p.view->setGeometry(0, 30, 1400, 800);
  frame.show();
  p.view->show();
  p.view->SetSize();
  const ProjectWindowLayout& l = p.view->Layout();
  const double py = 1440.0 / p.view->logicalDpiY();
  // The main pane's height is the outer height less its top less the 30-pixel title bar.
  EXPECT_NEAR(l.tclMain.Rect.Top + l.tclMain.Rect.Height, 800 * py, 1);
  p.view->setParent(nullptr);
}

// A double click collapses the tree, the panes starting one bar thickness in; a second one
// restores it; a bar dragged to the edge by hand restores the place any window remembered last.
TEST(PelmoraView, TreeBarDoubleClickCollapsesAndRestores) {
  ViewProject p;
  const int wide = p.view->Tree()->width();
  ASSERT_GT(wide, 0);
  QTest::mouseDClick(p.view->Bar("picSplit"), Qt::LeftButton);
  EXPECT_EQ(p.view->Tree()->width(), 0);
  EXPECT_EQ(p.view->Layout().tclMain.Rect.Left, p.view->Layout().picSplit.Rect.Width);
  QTest::mouseDClick(p.view->Bar("picSplit"), Qt::LeftButton);
  EXPECT_EQ(p.view->Tree()->width(), wide);
  p.view->SetTreeWidth(0);
  QTest::mouseDClick(p.view->Bar("picSplit"), Qt::LeftButton);
  EXPECT_EQ(p.view->Tree()->width(), wide);
  p.view->SetTreeWidth(3000);
  EXPECT_EQ(p.view->TreeWidth(), 3000);
  EXPECT_NEAR(p.view->Tree()->width(), 3000 / p.view->TwipsPerPixel(), 1);
}

// The window holds the mouse from the press on the bar: the bar follows the pointer inside the
// window, stays where the pointer leaves it (the pointer showing no drop), and the release lays
// the window out from the bar's place less where it was gripped.
TEST(PelmoraView, DraggingTheTreeBarWidensTheTree) {
  ViewProject p;
  QWidget* bar = p.view->Bar("picSplit");
  const int before = p.view->Tree()->width(), barX = bar->x();
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 10));
  ASSERT_EQ(QWidget::mouseGrabber(), p.view.get());
  const int y = bar->y() + 10;
  QTest::mouseMove(p.view.get(), QPoint(barX + 1 + 150, y));
  EXPECT_EQ(bar->x(), barX + 1 + 150);
  QTest::mouseMove(p.view.get(), QPoint(-5, y));
  EXPECT_EQ(bar->x(), barX + 1 + 150);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  QTest::mouseRelease(p.view.get(), Qt::LeftButton, {}, QPoint(barX + 1 + 150, y));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_NEAR(p.view->Tree()->width(), before + 150, 2);
}

// A right click on a load case's node selects it and offers the loading-case menu; on a table of the
// tower it offers nothing.
TEST(PelmoraView, RightClickOnALoadCaseOffersTheLoadingCaseMenu) {
  ViewProject p;
  struct Case {
    std::string node;
    bool menu;
  };
  for (const Case& c : {Case{p.loadCaseNode(2), true}, Case{"LOADING CONDITIONS", true}, Case{"GUY GEOMETRY", false}}) {
    QTreeWidgetItem* item = p.item(c.node);
    ASSERT_NE(item, nullptr) << c.node;
    p.host.log.clear();
    QTreeWidget* tree = p.view->Tree();
    tree->scrollToItem(item);
    emit tree->customContextMenuRequested(tree->visualItemRect(item).center());
    ASSERT_NE(p.win.tvTables.SelectedItem(), nullptr) << c.node;
    EXPECT_EQ(p.win.tvTables.SelectedItem()->Text, c.node);
    const bool offered = std::find(p.host.log.begin(), p.host.log.end(), "popup mnuLC") != p.host.log.end();
    EXPECT_EQ(offered, c.menu) << c.node;
  }
}

namespace {

// A small results tree as the report fills leave it: the project's input tables and two load
// cases of two tables, their status pictures set.
void FillResultsTree(frmPelmora& win) {
  TableTree& tree = win.tvLoadsRep;
  tree.Clear();
  TreeNode& input = tree.Add("DATA INPUT", "DATA INPUT", "green");
  input.SetTag(0);
  tree.Add(&input, tvwChild, {}, "MAST GEOMETRY", "green").SetTag(0);
  TreeNode& cases = tree.Add("LOADING CONDITIONS", "LOADING CONDITIONS", "red");
  cases.SetTag(-1);
  for (std::int32_t n = 1; n <= 2; ++n) {
    TreeNode& lc = tree.Add(&cases, tvwChild, {}, std::to_string(n) + "-\"" + char('A' + n - 1) + "\"", "red");
    lc.SetTag(n);
    tree.Add(&lc, tvwChild, {}, "MAST DISPLACEMENTS", "green").SetTag(n);
    tree.Add(&lc, tvwChild, {}, "FORCES IN MAST LEGS", "grey").SetTag(n);
  }
}

QTreeWidgetItem* ReportItem(QTreeWidget* tree, const std::string& text, const std::string& under) {
  for (QTreeWidgetItem* i : tree->findItems(QString::fromLatin1(text.c_str()), Qt::MatchExactly | Qt::MatchRecursive))
    if (i->parent() && i->parent()->text(0).toStdString() == under) return i;
  return nullptr;
}

// The colour at the middle of an item's status picture.
QColor IconColour(QTreeWidgetItem* item) {
  return item->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8);
}

}  // namespace

// The report views put the results tree in the table tree's place, with the check marks, back
// colours and status pictures of its nodes; Input brings the table tree back.
TEST(PelmoraView, ReportViewsShowTheResultsTreeInTheTablesPlace) {
  ViewProject p;
  p.win.Flags.HadLoadCalc = true;
  p.host.fillResults = [&] { FillResultsTree(p.win); };
  const QRect treePlace = p.view->Tree()->geometry();
  p.win.btnSelTblView_Click(2);
  p.view->ShowReportTree();
  p.view->Refresh();

  QTreeWidget* report = p.view->ReportTree();
  // The current view's button in orange, the others not.
  const auto lowerMiddle = [&](const char* caption) {
    for (auto* b : p.view->findChildren<QPushButton*>())
      if (b->text() == QLatin1String(caption)) return b->grab().toImage().pixelColor(b->width() / 2, b->height() - 4);
    return QColor();
  };
  const QColor current = lowerMiddle("Calculated Loads"), other = lowerMiddle("Input");
  EXPECT_GT(current.red(), current.blue() + 100) << current.name().toStdString();
  EXPECT_LT(std::abs(other.red() - other.blue()), 30) << other.name().toStdString();
  EXPECT_TRUE(p.view->Tree()->isHidden());
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(report->geometry(), treePlace);
  int items = 0;
  for (QTreeWidgetItemIterator it(report); *it; ++it) ++items;
  EXPECT_EQ(items, p.win.tvLoadsRep.Count());
  // The status pass was the host's: the pictures are those the fill gave.
  QTreeWidgetItem* shown = ReportItem(report, "MAST DISPLACEMENTS", "2-\"B\"");
  QTreeWidgetItem* empty = ReportItem(report, "FORCES IN MAST LEGS", "2-\"B\"");
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(empty, nullptr);
  const QColor green = IconColour(shown), grey = IconColour(empty);
  EXPECT_GT(green.green(), green.red() + 50) << green.name().toStdString();
  EXPECT_LT(std::abs(grey.red() - grey.green()), 10) << grey.name().toStdString();
  EXPECT_GT(IconColour(shown->parent()).red(), IconColour(shown->parent()).green() + 50);

  // A load case ticked in the model: its branch shows ticked, the load case on the highlight.
  TreeNode& lc2 = *p.win.tvLoadsRep.Find("LOADING CONDITIONS")->Child()->Next();
  lc2.Checked = true;
  p.win.CheckNodes(lc2, true);
  p.view->Refresh();
  EXPECT_EQ(shown->parent()->checkState(0), Qt::Checked);
  EXPECT_EQ(shown->checkState(0), Qt::Checked);
  EXPECT_EQ(shown->parent()->background(0).color(), report->palette().color(QPalette::Highlight));
  EXPECT_EQ(shown->background(0).color(), QColor(Qt::white));

  p.win.btnSelTblView_Click(1);
  p.view->Refresh();
  EXPECT_TRUE(report->isHidden());
  EXPECT_TRUE(p.view->Tree()->isVisible());
}

// A click shows the node's table through the host; a tick goes to the tree's check handler; a right
// click asks for the pop-up and leaves the selection where it was; a key moves it as a click does.
TEST(PelmoraView, ResultsTreeEventsGoToTheWindow) {
  ViewProject p;
  FillResultsTree(p.win);
  p.view->SetControlVisible("tvTables", false);
  p.view->SetControlVisible("tvLoadsRep", true);
  p.view->ShowReportTree();
  QTreeWidget* report = p.view->ReportTree();
  QTreeWidgetItem* table = ReportItem(report, "FORCES IN MAST LEGS", "1-\"A\"");
  ASSERT_NE(table, nullptr);
  p.host.log.clear();
  emit report->itemClicked(table, 0);
  ASSERT_NE(p.win.tvLoadsRep.SelectedItem(), nullptr);
  EXPECT_EQ(p.win.tvLoadsRep.SelectedItem()->Index(), table->data(0, Qt::UserRole + 1).toInt());
  EXPECT_TRUE(p.host.logged("tvLoadsRep_NodeClick FORCES IN MAST LEGS"));

  table->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(p.win.tvLoadsRep.SelectedItem()->Checked);
  EXPECT_TRUE(p.host.logged("tvLoadsRep_NodeCheck FORCES IN MAST LEGS on"));

  QTreeWidgetItem* other = ReportItem(report, "MAST GEOMETRY", "DATA INPUT");
  ASSERT_NE(other, nullptr);
  p.host.log.clear();
  emit report->customContextMenuRequested(report->visualItemRect(other).center());
  EXPECT_TRUE(p.host.logged("tvLoadsRep_MouseUp 2"));
  EXPECT_EQ(p.win.tvLoadsRep.SelectedItem()->Text, "FORCES IN MAST LEGS");
  EXPECT_EQ(report->currentItem(), table);

  // A click of the mouse is told once, though it moves the current item too; a key that moves it
  // shows the node as a click does, with no mouse event.
  const auto told = [&] {
    std::vector<std::string> events;
    for (const std::string& line : p.host.log)
      if (line.starts_with("tvLoadsRep_")) events.push_back(line);
    p.host.log.clear();
    return events;
  };
  told();
  report->scrollToItem(other);
  QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, report->visualItemRect(other).center());
  EXPECT_EQ(told(), (std::vector<std::string>{"tvLoadsRep_NodeClick MAST GEOMETRY", "tvLoadsRep_MouseUp 1"}));
  QTreeWidgetItem* below = report->itemBelow(other);
  ASSERT_NE(below, nullptr);
  QTest::keyClick(report, Qt::Key_Down);
  EXPECT_EQ(report->currentItem(), below);
  EXPECT_EQ(told(), std::vector<std::string>{"tvLoadsRep_NodeClick " + below->text(0).toStdString()});
  EXPECT_EQ(p.win.tvLoadsRep.SelectedItem()->Text, below->text(0).toStdString());
}

// Tab 2 shows the load case's title and iterations over the report grid; a load case that did not
// converge shows the warning text in the grid's place, in red "> 30".
TEST(PelmoraView, ReportPageShowsTheIterationsAndTheWarningInTheGridsPlace) {
  ViewProject p;
  p.win.tclMain.Tab = 2;
  p.win.lbOutLclTitle.Caption = "WIND 0 DEG";
  p.win.lblItratCap.Visible = p.win.lblItrat.Visible = true;
  p.win.lblItrat.Caption = "> 30";
  p.win.lblItrat.ForeColor = 0x0000FF;
  p.win.bkLoadsRepVisible = false;
  p.win.rtbItratWarning.Visible = true;
  p.win.rtbItratWarning.TextRTF = "{\\rtf1\\ansi {\\b Not converged}\\par Check the guys.\\par}";
  p.view->Refresh();

  const auto label = [&](const char* name) { return p.view->findChild<QLabel*>(QString::fromLatin1(name)); };
  ASSERT_NE(label("lblItrat"), nullptr);
  EXPECT_EQ(label("lbOutLclTitle")->text(), QStringLiteral("WIND 0 DEG"));
  EXPECT_EQ(label("lblItratCap")->text(), QStringLiteral("Iterations :"));
  EXPECT_TRUE(label("lblItrat")->isVisible());
  EXPECT_EQ(label("lblItrat")->text(), QStringLiteral("> 30"));
  EXPECT_EQ(label("lblItrat")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  auto* warning = p.view->findChild<QTextEdit*>(QStringLiteral("rtbItratWarning"));
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(warning->toPlainText(), QStringLiteral("Not converged\nCheck the guys."));
  WorkbookView* grid = p.view->Grid(p.win.bkLoadsRep);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isHidden());

  // A converged load case: the grid back, the count in black, no warning.
  p.win.bkLoadsRepVisible = true;
  p.win.rtbItratWarning.Visible = false;
  p.win.lblItrat.Caption = "12";
  p.win.lblItrat.ForeColor = 0;
  p.view->Refresh();
  EXPECT_TRUE(grid->isVisible());
  EXPECT_TRUE(warning->isHidden());
  EXPECT_EQ(label("lblItrat")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}
