#include "project_manager_view.h"

#include "project_manager_fixture.h"
#include "qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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
    fs::create_directories(Edition());
    std::ofstream(Edition() + "/WorkSPLst.trv")
        << "TreeBag 1\nNumNodes:i=3\nParent1:s=0\nKey1:s=n1\nTxt1:s=Work\nTag1:s=$GROUP$\nIcon1:s=imMainGroup\n"
        << "Expand1:b=1\nParent2:s=n1\nKey2:s=n2\nTxt2:s=sites\nTag2:s=" << sites << "\nIcon2:s=imCloseWrkSpc\n"
        << "Default2:i=1\nParent3:s=n1\nKey3:s=n3\nTxt3:s=empty\nTag3:s=" << empty << "\nIcon3:s=imCloseWrkSpc\n";
    Make();
    dlg->Load();
    dlg->LoadPrjLst(CurWorkSpace);
    dlg->SetLabelCaption(dlg->lblWorkSpName, CurWorkSpace);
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
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTreeWidget* list = view.list();
  list->setCurrentItem(list->topLevelItem(0));
  list->setFocus();
  QApplication::processEvents();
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
  EXPECT_TRUE(fs::exists(sites + "/Northern.KRX"));
  EXPECT_FALSE(fs::exists(sites + "/North.KRX"));
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Northern");

  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(dlg->Tag, "1");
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

}  // namespace
