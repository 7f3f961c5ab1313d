#include "project_manager_view.h"

#include "file_test.h"
#include "listing_workspace.h"
#include "project_manager_fixture.h"
#include "qt_text.h"
#include "typed_letters.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace manager_test;

namespace {

QStringList Row(const QTreeWidgetItem* item) {
  QStringList cells;
  for (int c = 0; c < item->columnCount(); ++c) cells << item->text(c);
  return cells;
}

QTreeWidgetItem* ItemOf(QTreeWidget* tree, const char* text) {
  return tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// What a mouse drag that starts on the item carries: the widget's data for its current item.
std::unique_ptr<QMimeData> DragFrom(QTreeWidget* widget, QTreeWidgetItem* item) {
  widget->setCurrentItem(item);
  return std::unique_ptr<QMimeData>(widget->model()->mimeData({widget->currentIndex()}));
}

// The drag hovering at a point of the tree's viewport.
void DragOver(QTreeWidget* tree, QPoint at, const QMimeData& data) {
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &move);
}

// The drag brought over the item and let go there; the events it leads to run.
Qt::DropAction DropOn(QTreeWidget* tree, QTreeWidgetItem* item, const QMimeData& data) {
  const QPoint at = tree->visualItemRect(item).center();
  DragOver(tree, at, data);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &drop);
  QApplication::processEvents();
  return drop.dropAction();
}

// A workspace "sites" of three projects, current in the tree file of an earlier run, beside an
// empty workspace "empty".
class ManagerView : public ::testing::Test, public ManagerFixture {
protected:
  std::string sites, empty;
  void SetUp() override {
    sites = Folder("sites");
    empty = Folder("empty");
    WriteProject(refs, sites + "/North.KRX", {.title = "North mast", .location = "Hill 4"});
    WriteProject(refs, sites + "/South.KRX", {.standard = 7, .towerType = 2, .version = 612, .title = "South tower"});
    WriteProject(refs, sites + "/Yard.KRX", {.standard = 0, .towerType = 3, .projType = 1, .title = "Old pole"});
    fs::create_directories(platform::ToPath(Edition()));
    std::ofstream(platform::ToPath(Edition() + "/WorkSPLst.trv"))
        << "TreeBag 1\nNumNodes:i=3\nParent1:s=0\nKey1:s=n1\nTxt1:s=Work\nTag1:s=$GROUP$\nIcon1:s=imMainGroup\n"
        << "Expand1:b=1\nParent2:s=n1\nKey2:s=n2\nTxt2:s=sites\nTag2:s=" << sites << "\nIcon2:s=imCloseWrkSpc\n"
        << "Default2:i=1\nParent3:s=n1\nKey3:s=n3\nTxt3:s=empty\nTag3:s=" << empty << "\nIcon3:s=imCloseWrkSpc\n";
    Make();
    dlg->Load();
    dlg->LoadPrjLst(CurWorkSpace);
    dlg->SetLabelCaption(dlg->lblWorkSpName, CurWorkSpace);
  }

  // The manager on screen and active, its list with the keyboard on North: the list.
  static QTreeWidget* ShownOnTheFirstProject(dlgProjectManagerView& view) {
    view.show();
    view.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    QTreeWidget* list = view.list();
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QApplication::processEvents();
    return list;
  }
};

TEST_F(ManagerView, TheWorkspaceShowsItsProjectsWithTheirMetadata) {
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();

  EXPECT_EQ(view.windowTitle(), "Project and Workspace Manager");
  EXPECT_EQ(view.findChild<QLabel*>("lblWorkSpName")->text(), "Work\\sites");
  EXPECT_TRUE(view.findChild<QCheckBox*>("chkDisplTorvaleer")->isChecked());  // the activation checked it
  QTreeWidget* list = view.list();
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->headerItem()->text(4), "Project Modified");
  const QString modified = list->topLevelItem(0)->text(4);
  EXPECT_EQ(Row(list->topLevelItem(0)), (QStringList{"North", "TORVALEER", "Guyed Lattice", "TIA-222-G", modified,
                                                     "5.0.8", "3/4/2019", "5/6/2021", "Hill 4", "North mast"}));
  EXPECT_EQ(list->topLevelItem(1)->text(3), "TIA-222-H");
  EXPECT_EQ(list->topLevelItem(1)->text(2), "Self Supporting Lattice");
  EXPECT_EQ(list->topLevelItem(1)->text(5), "6.1.2");
  EXPECT_EQ(list->topLevelItem(2)->text(1), "BREVANTHOLE 3");

  // The tree: the current workspace marked, the group open.
  QTreeWidget* tree = view.tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "sites");
  EXPECT_EQ(dlg->tvWorkSpaces.SelectedItem()->Image, "imFavorite");

  // The first row is selected: Open for this edition's project; the other kind cannot be opened.
  list->setCurrentItem(list->topLevelItem(0));
  QApplication::processEvents();
  EXPECT_TRUE(view.button("OKButton")->isEnabled());
  list->setCurrentItem(list->topLevelItem(2));
  QApplication::processEvents();
  EXPECT_FALSE(view.button("OKButton")->isEnabled());
  EXPECT_FALSE(view.button("btnExport")->isEnabled());  // no export procedure in this program

  // A click on the "Project Name" header sorts it the other way.
  QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                    QPoint(list->header()->sectionViewportPosition(0) + 5, list->header()->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Yard");
}

// The list's headings and the tree's names are read whole, whatever the font: a column is never
// narrower than its heading, and a long workspace name widens the tree's column, which scrolls.
TEST_F(ManagerView, HeadingsAndWorkspaceNamesAreShownWhole) {
  TreeNode* group = dlg->tvWorkSpaces.Roots().front();
  group->Child()->Next()->Text = "Transmission towers of the northern district";
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  QHeaderView* header = view.list()->header();
  for (int i = 0; i < view.list()->columnCount(); ++i)
    EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
        << view.list()->headerItem()->text(i).toStdString();
  QTreeWidget* tree = view.tree();
  QTreeWidgetItem* longName = ItemOf(tree, "Transmission towers of the northern district");
  ASSERT_NE(longName, nullptr);
  // The item's part of its column holds its icon and its whole text.
  const int needed = tree->fontMetrics().horizontalAdvance(longName->text(0)) + tree->iconSize().width();
  EXPECT_GE(tree->visualItemRect(longName).width(), needed);
}

TEST_F(ManagerView, ClickingAnotherWorkspaceListsItAndOpenEndsTheDialog) {
  OpenProjects windows(prompter);
  windows.Open(open, "North");
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  EXPECT_EQ(view.list()->topLevelItem(0)->icon(0).isNull(), false);
  EXPECT_EQ(dlg->lstProjects.Items[0].Icon, "Open");

  QTreeWidgetItem* emptyItem = view.tree()->topLevelItem(0)->child(1);
  const QRect at = view.tree()->visualItemRect(emptyItem);
  QTest::mouseClick(view.tree()->viewport(), Qt::LeftButton, {}, at.center());
  QApplication::processEvents();
  EXPECT_EQ(view.list()->topLevelItemCount(), 0);
  EXPECT_TRUE(view.findChild<QLabel*>("lblWarning")->isVisible());  // a project of the current one is open
  EXPECT_EQ(view.findChild<QLabel*>("lblViewingWrkSpc")->text(), "Work\\empty");

  // New there: the switch is confirmed and the dialog hides with "2".
  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(view.button("btnNewPrj"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(dlg->Tag, "2");
  EXPECT_TRUE(dlg->CloseAllProjects);
  EXPECT_EQ(CurWorkSpace, empty);
}

TEST_F(ManagerView, ANewGroupOpensForEditingAndTakesTheTypedName) {
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  QTest::mouseClick(view.findChild<QPushButton*>("cmdAddMainGroup"), Qt::LeftButton);
  QApplication::processEvents();
  auto* editor = view.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "New Group");
  editor->setText("Towers");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(dlg->tvWorkSpaces.Roots().size(), 2u);
  EXPECT_EQ(dlg->tvWorkSpaces.Roots()[1]->Text, "Towers");
  EXPECT_EQ(view.tree()->topLevelItem(1)->text(0), "Towers");

  // A main group of a name already there is refused and opens again with its old name.
  QTest::mouseClick(view.findChild<QPushButton*>("cmdAddMainGroup"), Qt::LeftButton);
  QApplication::processEvents();
  editor = view.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("work");
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(dlg->tvWorkSpaces.Roots()[2]->Text, "New Group");
  EXPECT_EQ(prompter.texts().back(),
            "An item with the name you specified already exists. Specify a different item name.");
  editor = view.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "New Group");
}

// F2 on the list renames the selected project; the Enter that ends the typing renames it and
// opens nothing, while Enter on the list itself opens the project.
TEST_F(ManagerView, EnterEndsARenameAndOnlyOnTheListOpens) {
  dlgProjectManagerView view(*dlg);
  QTreeWidget* list = ShownOnTheFirstProject(view);
  ASSERT_EQ(dlg->SelectedItem()->Text, "North");

  QTest::keyClick(list, Qt::Key_F2);
  QApplication::processEvents();
  auto* editor = list->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->hasFocus());
  editor->setText("Northern");
  prompter.answerQuestion(PromptAnswer::Ok);
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_TRUE(view.isVisible());
  EXPECT_NE(dlg->Tag, "1");
  EXPECT_EQ(prompter.texts().back(), "Rename this project from North to Northern ?");
  EXPECT_TRUE(fs::exists(platform::ToPath(sites + "/Northern.KRX")));
  EXPECT_FALSE(fs::exists(platform::ToPath(sites + "/North.KRX")));
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Northern");

  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(dlg->Tag, "1");
}

// A project renamed or a group named with a letter the program's files cannot hold is refused
// with a message naming the letter; the old names stay, on screen and on disk.
TEST_F(ManagerView, RealInputNonAsciiNamesBeyondTheCodePageAreRefused) {
  dlgProjectManagerView view(*dlg);
  QTreeWidget* list = ShownOnTheFirstProject(view);
  ASSERT_EQ(dlg->SelectedItem()->Text, "North");
  const std::size_t asked = prompter.texts().size();
  AnsweredBoxes boxes;
  QTest::keyClick(list, Qt::Key_F2);
  QApplication::processEvents();
  auto* editor = list->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_End);
  TypeLetters(editor, QString::fromUtf8(" \u03a9"));
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_EQ(boxes.told().size(), 1);
  EXPECT_TRUE(boxes.told().front().contains(QString::fromUtf8("\"\u03a9\""))) << boxes.told().front().toStdString();
  EXPECT_EQ(prompter.texts().size(), asked) << "the rename was asked about";
  EXPECT_EQ(list->topLevelItem(0)->text(0), "North");
  EXPECT_TRUE(fs::exists(platform::ToPath(sites + "/North.KRX")));

  QTest::mouseClick(view.findChild<QPushButton*>("cmdAddMainGroup"), Qt::LeftButton);
  QApplication::processEvents();
  editor = view.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  TypeLetters(editor, QString::fromUtf8("Mast \u4e2d"));
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_EQ(boxes.told().size(), 2);
  EXPECT_TRUE(boxes.told().back().contains(QString::fromUtf8("\u4e2d")));
  ASSERT_EQ(dlg->tvWorkSpaces.Roots().size(), 2u);
  EXPECT_EQ(dlg->tvWorkSpaces.Roots()[1]->Text, "New Group");
  EXPECT_EQ(view.tree()->topLevelItem(1)->text(0), "New Group");
}

TEST_F(ManagerView, AProjectDraggedOntoAWorkspaceIsCopiedThere) {
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  QTreeWidget* list = view.list();
  QTreeWidget* tree = view.tree();
  EXPECT_EQ(list->dragDropMode(), QAbstractItemView::DragOnly);
  const std::unique_ptr<QMimeData> data = DragFrom(list, list->topLevelItem(0));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), "&LISTVIEW&North");

  // Hovering over a workspace highlights it.
  QTreeWidgetItem* target = ItemOf(tree, "empty");
  DragOver(tree, tree->visualItemRect(target).center(), *data);
  ASSERT_NE(dlg->DropHighlight, nullptr);
  EXPECT_EQ(dlg->DropHighlight->Text, "empty");
  EXPECT_EQ(target->background(0), view.palette().highlight());

  // Dropped there: copied, said, and nothing is highlighted any more; the copy never moves the row.
  EXPECT_EQ(DropOn(tree, target, *data), Qt::CopyAction);
  EXPECT_TRUE(fs::exists(platform::ToPath(empty + "/North.KRX")));
  EXPECT_TRUE(fs::exists(platform::ToPath(sites + "/North.KRX")));
  ASSERT_FALSE(prompter.texts().empty());
  EXPECT_EQ(prompter.texts().back(), "The project North was copied successfully.");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
  EXPECT_EQ(dlg->DropHighlight, nullptr);
  EXPECT_EQ(ItemOf(tree, "empty")->background(0), QBrush());
  EXPECT_EQ(list->topLevelItemCount(), 3);

  // Onto a group nothing is copied; onto the workspace that holds it, the replace question, and No
  // copies nothing and says nothing more.
  std::size_t told = prompter.prompts().size();
  DropOn(tree, ItemOf(tree, "Work"), *data);
  EXPECT_EQ(prompter.prompts().size(), told);
  prompter.answerQuestion(PromptAnswer::No);
  DropOn(tree, ItemOf(tree, "empty"), *data);
  ASSERT_EQ(prompter.prompts().size(), told + 1);
  EXPECT_EQ(prompter.texts().back(),
            "The workspace already contains a project with the same name. Replace the existing project?");

  // With no row selected, a list drag carries nothing.
  list->clearSelection();
  QApplication::processEvents();
  EXPECT_EQ(list->model()->mimeData({list->model()->index(0, 0)}), nullptr);
}

TEST_F(ManagerView, ANodeDroppedOnAnotherBecomesItsChild) {
  TreeNode& archive = dlg->tvWorkSpaces.Add(nullptr, tvwLast, "n4", "Archive", "imMainGroup");
  archive.Tag = "$GROUP$";
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  QTreeWidget* tree = view.tree();
  EXPECT_TRUE(tree->dragEnabled());

  // The current workspace into another group: its new path is the current workspace's caption,
  // and its projects are listed.
  std::unique_ptr<QMimeData> data = DragFrom(tree, ItemOf(tree, "sites"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(FromQString(data->text()), sites);
  EXPECT_EQ(dlg->tvWorkSpaces.SelectedItem()->Text, "sites");
  DropOn(tree, ItemOf(tree, "Archive"), *data);
  ASSERT_NE(ItemOf(tree, "sites"), nullptr);
  ASSERT_NE(ItemOf(tree, "sites")->parent(), nullptr);
  EXPECT_EQ(ItemOf(tree, "sites")->parent()->text(0), "Archive");
  EXPECT_EQ(view.findChild<QLabel*>("lblWorkSpName")->text(), "Archive\\sites");
  EXPECT_EQ(view.findChild<QLabel*>("lblViewingWrkSpc")->text(), "Archive\\sites");
  EXPECT_EQ(view.list()->topLevelItemCount(), 3);

  // A group onto a node of its own stays where it is.
  data = DragFrom(tree, ItemOf(tree, "Work"));
  DropOn(tree, ItemOf(tree, "empty"), *data);
  EXPECT_EQ(ItemOf(tree, "Work")->parent(), nullptr);
  EXPECT_EQ(ItemOf(tree, "empty")->parent()->text(0), "Work");

  // A main group under another node becomes a group; the current workspace's path follows it.
  data = DragFrom(tree, ItemOf(tree, "Archive"));
  DropOn(tree, ItemOf(tree, "Work"), *data);
  EXPECT_EQ(archive.Parent()->Text, "Work");
  EXPECT_EQ(archive.Image, "imGroup");
  EXPECT_EQ(view.findChild<QLabel*>("lblWorkSpName")->text(), "Work\\Archive\\sites");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ManagerView, AHoverNearTheTopOrBottomScrollsTheTreeALineATick) {
  TreeNode& work = *dlg->tvWorkSpaces.Roots().front();
  for (int n = 0; n < 60; ++n)
    dlg->tvWorkSpaces.Add(&work, tvwChild, "w" + std::to_string(n), "ws " + std::to_string(n), "imCloseWrkSpc").Tag =
        platform::FromPath(platform::ToPath(empty) / std::to_string(n));
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  QTreeWidget* tree = view.tree();
  QScrollBar* bar = tree->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 20);
  auto* timer = view.findChild<QTimer*>("tmrDragDrop");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 200);
  QMimeData data;
  data.setText("&LISTVIEW&North");
  const int height = tree->viewport()->height();

  struct Case {
    int y;      // pixels from the top of the tree
    int lines;  // -1 up, 1 down, 0 no scrolling
  };
  // 200 twips are 13 pixels; 27 pixels are 405 twips, beyond the band.
  const Case cases[] = {{13, -1}, {0, 0}, {27, 0}, {height - 13, 1}, {height / 2, 0}};
  for (const Case& c : cases) {
    bar->setValue(10);
    DragOver(tree, QPoint(20, c.y), data);
    EXPECT_EQ(timer->isActive(), c.lines != 0) << c.y;
    if (c.lines == 0) continue;
    for (int i = 0; i < 200 && bar->value() == 10; ++i) QTest::qWait(10);
    EXPECT_EQ(bar->value() - 10, c.lines) << c.y;
    // The tick highlights the node under the pointer, as it was before the line scrolled.
    ASSERT_NE(dlg->DropHighlight, nullptr) << c.y;
    EXPECT_EQ(view.itemOf(*dlg->DropHighlight)->background(0), view.palette().highlight()) << c.y;
  }

  // Leaving the tree stops the scrolling; so does a drop of data that is not text, which moves nothing.
  DragOver(tree, QPoint(20, 13), data);
  QDragLeaveEvent leave;
  QApplication::sendEvent(tree->viewport(), &leave);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(dlg->DropHighlight, nullptr);
  QMimeData other;
  other.setData("application/x-other", "x");
  DragOver(tree, QPoint(20, 13), other);
  EXPECT_TRUE(timer->isActive());
  DropOn(tree, ItemOf(tree, "ws 30"), other);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(ItemOf(tree, "ws 30")->parent()->text(0), "Work");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ManagerView, EscapeIsClose) {
  dlgProjectManagerView view(*dlg);
  view.show();
  QApplication::processEvents();
  dlg->Tag = "5";
  QTest::keyClick(&view, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(dlg->Tag, "0");
}

// A workspace of 500 awkwardly named files, clicked in the tree, relisted by F5 and with the other
// kind shown: each time the rows in the order the listing's rules give.
TEST_F(ManagerView, ALargeWorkspaceIsShownInTheListingsOrder) {
  const std::vector<ListingFile> files = ListingWorkspaceFiles(500);
  WriteListingWorkspace(refs, platform::ToPath(empty), files);
  dlgProjectManagerView view(*dlg);
  QTreeWidget* list = ShownOnTheFirstProject(view);
  const auto rows = [list] {
    std::vector<std::string> names;
    for (int r = 0; r < list->topLevelItemCount(); ++r) names.push_back(FromQString(list->topLevelItem(r)->text(0)));
    return names;
  };
  QTreeWidgetItem* large = view.tree()->topLevelItem(0)->child(1);
  QTest::mouseClick(view.tree()->viewport(), Qt::LeftButton, {}, view.tree()->visualItemRect(large).center());
  QApplication::processEvents();
  const std::vector<std::string> masts = SortedNames(SearchOrder(files, false));
  EXPECT_EQ(rows(), masts);

  list->setFocus();
  QTest::keyClick(list, Qt::Key_F5);
  QApplication::processEvents();
  EXPECT_EQ(rows(), masts);

  QCheckBox* inspections = view.findChild<QCheckBox*>("chkDisplInspec");
  QTest::mouseClick(inspections, Qt::LeftButton, {}, QPoint(4, inspections->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(rows(), SortedNames(SearchOrder(files, true)));
}

}  // namespace
