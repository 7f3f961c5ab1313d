// What the window shows once Insert New or Delete Current has moved the load cases, in the
// guyed-mast and the cable-network editions: the help panel tells of the table the grid shows,
// the Loading Title box holds the title the project keeps and writes, and the branches the user
// opened stay open. The inspection edition offers no load-case commands.
#include "guyed_mast.h"

#include "help_panel_view.h"
#include "load_case_nodes.h"
#include "pelmora_view.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <string>

namespace {

const QString kNoTitleShown = "No Load Case Title Was Given";

struct ShownEdition {
  const char* program;
  std::optional<std::string> standard;
  int towerType;
  QString firstTable;  // the first table of a load case, which Insert New and Delete Current show
  QString otherTable;  // a load-case table with help of its own, picked before the command
};

const ShownEdition kMastShown{"TORVALEER", std::string("G"), 1, "WIND LOADING", "EXTRA LOADINGS"};
const ShownEdition kNetworkShown{"QUARVENTILOS", std::nullopt, 0, "ENVIRONMENTAL LOADS", "EXTRA LOADS ON NODES"};

struct ViewCase {
  const ShownEdition* edition;
  const char* command;
  int on;  // the load case current when the command runs, of three made with Add New
};

const ViewCase kViewCases[] = {
    {&kMastShown, "mnuToolsInsLC", 2},        {&kMastShown, "mnuToolsCopyInsLC", 2},
    {&kMastShown, "mnuToolsDelLC", 2},        {&kMastShown, "mnuToolsDelLC", 3},
    {&kNetworkShown, "mnuToolsInsLC", 2},     {&kNetworkShown, "mnuToolsCopyInsLC", 2},
    {&kNetworkShown, "mnuToolsDelLC", 2},     {&kNetworkShown, "mnuToolsDelLC", 3},
};

QString NodeText(int k) { return QString::fromStdString(LoadCaseNodeText(static_cast<std::int16_t>(k))); }

QTreeWidgetItem* LoadCaseItem(frmPelmoraView& view, int k) {
  return view.Tree()->findItems(NodeText(k), Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// A click on the branch's expander, as the user opens a branch.
void ClickExpander(QTreeWidget& tree, QTreeWidgetItem& item) {
  tree.scrollToItem(&item);
  const QRect row = tree.visualItemRect(&item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree.indentation() / 2, row.center().y()));
}

QString HelpShown(Journey& j) {
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  return help ? help->webHelpPanel().toPlainText() : QString();
}

// The help part's heading: the title of the table it tells of.
QString HelpHeading(const QString& help) { return help.section('\n', 0, 0).trimmed(); }

}  // namespace

TEST(LoadCaseViewJourney, InsertAndDeleteShowTheTablesHelpTitleAndOpenBranches) {
  int made = 0;
  for (const ViewCase& c : kViewCases) {
    SCOPED_TRACE(std::string(c.edition->program) + " " + c.command + " on " + std::to_string(c.on));
    Journey j(c.edition->program);
    const QString name = "Shown " + QString::number(++made);
    frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Projects", c.edition->standard, name, c.edition->towerType, 0);
    ASSERT_NE(win, nullptr);
    while (win->PrjNOfLC < 3) j.RunMenu("mnuToolsAddLC");
    ASSERT_EQ(win->PrjNOfLC, 3);
    frmPelmoraView* view = j.ViewOf(*win);
    ASSERT_NE(view, nullptr);
    QTreeWidget& tree = *view->Tree();
    QLineEdit& title = *view->TitleBox(false);

    // Load case 1 is titled by the user; 2 and 3 keep the blank title of a new load case.
    ASSERT_NE(j.PickNode(*win, c.edition->firstTable, NodeText(1)), nullptr);
    QTest::mouseClick(&title, Qt::LeftButton);
    QTest::keyClick(&title, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&title, "ICE 40 MM");
    ASSERT_EQ(win->LCTitles.front(), "ICE 40 MM");

    // The user opens load case 1's branch with its expander (the tree opens the branches of the
    // nodes it shows by itself too) and closes load case 3's.
    QTreeWidgetItem* first = LoadCaseItem(*view, 1);
    QTreeWidgetItem* third = LoadCaseItem(*view, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    if (!first->isExpanded()) ClickExpander(tree, *first);
    if (third->isExpanded()) ClickExpander(tree, *third);
    ASSERT_TRUE(LoadCaseItem(*view, 1)->isExpanded());
    ASSERT_FALSE(LoadCaseItem(*view, 3)->isExpanded());

    // The other table of the load case the command runs on is in view, with its help.
    ASSERT_NE(j.PickNode(*win, c.edition->otherTable, NodeText(c.on)), nullptr);
    ASSERT_EQ(win->PrjCurLoadC, c.on);
    ASSERT_EQ(HelpHeading(HelpShown(j)), c.edition->otherTable) << HelpShown(j).left(200).toStdString();
    if (std::string(c.command) == "mnuToolsDelLC") j.AnswerNext(PromptAnswer::Yes);
    j.RunMenu(c.command);

    // Insert New and Copy and Insert show the new load case c.on; Delete Current the one that
    // takes its number, or the one before when the last goes.
    const bool inserted = std::string(c.command) != "mnuToolsDelLC";
    const int shownCase = inserted || c.on < 3 ? c.on : c.on - 1;
    ASSERT_EQ(win->PrjNOfLC, inserted ? 4 : 2);
    ASSERT_EQ(win->PrjCurLoadC, shownCase);
    WorkbookView* grid = j.ShownGrid(*win);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(Journey::CellText(*grid, 1, 1).contains(c.edition->firstTable)) << Journey::CellText(*grid, 1, 1).toStdString();
    // The first table shown, of a new load case or of the one that takes the deleted one's place,
    // is shown as a click shows it, its load factors below it.
    {
      WorkbookView* below = view->Grid(win->bkLCSplit);
      ASSERT_NE(below, nullptr);
      EXPECT_TRUE(below->isVisible());
      EXPECT_EQ(win->bkLCSplit.SheetName(win->bkLCSplit.Sheet()), "LOAD_C" + std::to_string(shownCase) + "*LOAD FACTORS");
      EXPECT_TRUE(Journey::CellText(*below, 1, 1).contains("LOAD FACTORS")) << Journey::CellText(*below, 1, 1).toStdString();
    }
    const QString help = HelpShown(j);
    EXPECT_EQ(HelpHeading(help), c.edition->firstTable) << help.left(200).toStdString();
    // The box shows the title of the load case shown: blank for a new one or the old 3.
    EXPECT_EQ(title.text(), "");
    EXPECT_TRUE(LoadCaseItem(*view, 1)->isExpanded()) << "the branch the user opened stays open";

    // Saved, the blank titles are written as kNoTitleShown and kept: the box shows what was written.
    j.RunMenu("mnuFileSave");
    EXPECT_EQ(win->LCTitles.front(), "ICE 40 MM");
    EXPECT_EQ(win->LCTitles.at(static_cast<std::size_t>(shownCase - 1)), kNoTitleShown.toStdString());
    EXPECT_EQ(title.text(), kNoTitleShown);
    EXPECT_TRUE(LoadCaseItem(*view, 1)->isExpanded());
    ASSERT_NE(j.PickNode(*win, c.edition->firstTable, NodeText(1)), nullptr);
    EXPECT_EQ(title.text(), "ICE 40 MM");

    frmPelmora* again = j.CloseAndOpenAgain(name);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(j.PickNode(*again, c.edition->firstTable, NodeText(shownCase)), nullptr);
    EXPECT_EQ(j.ViewOf(*again)->TitleBox(false)->text(), kNoTitleShown) << "as written";
  }
}

// Insert New opens the new load case's branch to show its first table; the branch stays open once
// the user has deleted another load case, and the branch the user closed stays closed.
TEST(LoadCaseViewJourney, TheBranchInsertNewOpenedStaysOpen) {
  for (const ShownEdition* edition : {&kMastShown, &kNetworkShown}) {
    SCOPED_TRACE(edition->program);
    Journey j(edition->program);
    frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Projects", edition->standard, "Opened", edition->towerType, 0);
    ASSERT_NE(win, nullptr);
    while (win->PrjNOfLC < 3) j.RunMenu("mnuToolsAddLC");
    frmPelmoraView* view = j.ViewOf(*win);
    ASSERT_NE(view, nullptr);
    QTreeWidget& tree = *view->Tree();
    ASSERT_NE(j.PickNode(*win, edition->otherTable, NodeText(1)), nullptr);
    QTreeWidgetItem* first = LoadCaseItem(*view, 1);
    ASSERT_NE(first, nullptr);
    // The user closes load case 1's branch; Insert New on it puts a new, open 1-"A" before it.
    if (first->isExpanded()) ClickExpander(tree, *first);
    ASSERT_FALSE(LoadCaseItem(*view, 1)->isExpanded());
    j.RunMenu("mnuToolsInsLC");
    ASSERT_EQ(win->PrjNOfLC, 4);
    ASSERT_TRUE(LoadCaseItem(*view, 1)->isExpanded()) << "the new load case's first table is in view";
    ASSERT_FALSE(LoadCaseItem(*view, 2)->isExpanded()) << "the old load case 1, closed by the user";

    // Load case 4 (the old 3) goes.
    ASSERT_NE(j.PickNode(*win, edition->otherTable, NodeText(4)), nullptr);
    j.AnswerNext(PromptAnswer::Yes);
    j.RunMenu("mnuToolsDelLC");
    ASSERT_EQ(win->PrjNOfLC, 3);
    EXPECT_TRUE(LoadCaseItem(*view, 1)->isExpanded()) << "the inserted load case's branch stays open";
    EXPECT_FALSE(LoadCaseItem(*view, 2)->isExpanded()) << "the branch the user closed stays closed";
  }
}

TEST(LoadCaseViewJourney, TheInspectionEditionOffersNoLoadCaseCommands) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site T", 1, 0);
  ASSERT_NE(win, nullptr);
  for (const char* item : {"mnuToolsAddLC", "mnuToolsInsLC", "mnuToolsDelLC"}) {
    const QAction* action = j.view().action(item);
    ASSERT_NE(action, nullptr) << item;
    const bool offered = action->isVisible() && action->isEnabled();
    QAction* menu = j.view().action("mnuLC");
    EXPECT_FALSE(offered && (!menu || menu->isVisible())) << item;
  }
}

// With a load case's first table and its load factors on screen, Insert New and Copy and Insert
// show the new load case's first table above and its load factors below, not the first table
// twice.
TEST(LoadCaseViewJourney, InsertNewShowsTheLoadFactorsBelowTheFirstTable) {
  for (const ShownEdition* edition : {&kMastShown, &kNetworkShown})
    for (const char* command : {"mnuToolsInsLC", "mnuToolsCopyInsLC"}) {
      SCOPED_TRACE(std::string(edition->program) + " " + command);
      Journey j(edition->program);
      frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Projects", edition->standard, "Pairs", edition->towerType, 0);
      ASSERT_NE(win, nullptr);
      j.RunMenu("mnuToolsAddLC");
      ASSERT_NE(j.PickNode(*win, edition->firstTable, NodeText(2)), nullptr);
      ASSERT_EQ(win->bkLCSplit.SheetName(win->bkLCSplit.Sheet()), "LOAD_C2*LOAD FACTORS");
      j.RunMenu(command);
      ASSERT_EQ(win->PrjNOfLC, 3);
      EXPECT_EQ(win->bkLCTbls.SheetName(win->bkLCTbls.Sheet()), "LOAD_C2*" + edition->firstTable.toStdString());
      EXPECT_EQ(win->bkLCSplit.SheetName(win->bkLCSplit.Sheet()), "LOAD_C2*LOAD FACTORS");
      WorkbookView* below = j.ViewOf(*win)->Grid(win->bkLCSplit);
      ASSERT_NE(below, nullptr);
      EXPECT_TRUE(below->isVisible());
      EXPECT_TRUE(Journey::CellText(*below, 1, 1).contains("LOAD FACTORS")) << Journey::CellText(*below, 1, 1).toStdString();
    }
}
