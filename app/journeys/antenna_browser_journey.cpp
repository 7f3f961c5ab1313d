// The antenna databases from the Tools menu: the browser opens on the program's antennas, a name
// typed into the find box is found in its group; in the user database, empty at first, the first
// group is named as it is made, a second one is made with the group menu and dragged up beside the
// first; the mounts' browser opens on the program's mounts.
#include "journey.h"

#include "group_tree_widget.h"
#include "panel_antennas_view.h"
#include "project_manager_view.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <fstream>

namespace {

namespace fs = std::filesystem;

QTreeWidgetItem* Node(QTreeWidget& tree, const QString& text) {
  return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The label editor open on the tree: the name typed over its text and confirmed.
void NameTheGroup(QTreeWidget& tree, const QString& name) {
  QLineEdit* editor = nullptr;
  for (QLineEdit* open : tree.viewport()->findChildren<QLineEdit*>())
    if (open->isVisible()) editor = open;
  ASSERT_NE(editor, nullptr) << "no label open for editing";
  editor->selectAll();
  QTest::keyClicks(editor, name);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// The group menu's item of that caption, from a right click on the node.
void GroupMenuItem(frmPanelAntennasView& browser, const QString& node, const QString& caption) {
  QTreeWidget& tree = *browser.tree();
  const QPoint at = tree.visualItemRect(Node(tree, node)).center();
  QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
  QApplication::sendEvent(tree.viewport(), &menu);
  QMenu* popup = browser.groupMenu();
  ASSERT_TRUE(popup->isVisible()) << "no group menu";
  for (QAction* action : popup->actions())
    if (action->text() == caption) QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
}

// The node pressed, dragged onto the target node and let go there, as the platform sends a drag.
void DragOnto(QTreeWidget& tree, const QString& node, const QString& target) {
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(Node(tree, node)).center());
  const std::unique_ptr<QMimeData> data(tree.model()->mimeData({tree.currentIndex()}));
  ASSERT_TRUE(data);
  const QPoint at = tree.visualItemRect(Node(tree, target)).center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &move);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &drop);
}

}  // namespace

TEST(AntennaBrowserJourney, FindGroupsAndADragInTheUserDatabase) {
  Journey j;
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());
  const fs::path user = j.userFolder() / "UserAntennasDB";

  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        QTreeWidget& tree = *browser.tree();
        EXPECT_EQ(browser.windowTitle(), "Antenna");
        EXPECT_TRUE(browser.option(1)->isChecked()) << "the program database first";
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "Antenna Groups");
        ASSERT_GT(browser.list()->count(), 0);

        Journey::TypeOver(*browser.findBox()->lineEdit(), "ex whip 10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(tree.currentItem()->text(0), "Whips");
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        EXPECT_EQ(browser.list()->currentItem()->text(), "Ex Whip 10");

        // The find box emptied (else the browser looks for the name again in the database chosen),
        // and the user database, which has no group: its first one opens for its name.
        Journey::TypeOver(*browser.findBox()->lineEdit(), {});
        Journey::ClickOption(browser.option(0));
        EXPECT_TRUE(browser.option(0)->isChecked());
        NameTheGroup(tree, "Sectors");
        ASSERT_NE(Node(tree, "Sectors"), nullptr);
        // Clicked first: after the root's click the menu's new group would go beside it.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(Node(tree, "Sectors")).center());
        GroupMenuItem(browser, "Sectors", "Add");
        NameTheGroup(tree, "Dual Band");
        EXPECT_TRUE(fs::is_directory(user / "Sectors" / "Dual Band"));

        DragOnto(tree, "Dual Band", "Antenna Groups");
        EXPECT_TRUE(fs::is_directory(user / "Dual Band"));
        EXPECT_FALSE(fs::exists(user / "Sectors" / "Dual Band"));
        ASSERT_NE(Node(tree, "Dual Band"), nullptr);
        EXPECT_EQ(Node(tree, "Dual Band")->parent(), tree.topLevelItem(0));
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the antenna browser: a find, two groups and a drag");
  j.RunMenu("mnuAntennaDB");
  ASSERT_TRUE(j.StepsDone());

  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        EXPECT_EQ(browser.windowTitle(), "Antenna Mounts");
        EXPECT_EQ(browser.tree()->topLevelItem(0)->text(0), "Antenna Mount Groups");
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the mounts' browser, closed");
  j.RunMenu("mnuAntennaMountsDB");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_TRUE(j.prompter.prompts().empty()) << ::testing::PrintToString(j.prompter.texts());
}

namespace {

QStringList FindList(const QComboBox& box) {
  QStringList names;
  for (int k = 0; k < box.count(); ++k) names << box.itemText(k);
  return names;
}

}  // namespace

// Typed into the find box as on a desktop, where the box keeps the keyboard: each key filters the
// box's list, Enter finds the name in its group or tells that it is not there; in the antennas'
// browser and in the mounts'.
TEST(AntennaBrowserJourney, RealInputTypingFiltersTheFindListAndEnterFinds) {
  Journey j;
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());
  // A user entry, listed after the program's with its comparison form and "*"; the list takes
  // its file's name alone.
  const fs::path mine = j.userFolder() / "UserAntennasDB" / "Mine";
  fs::create_directories(mine);
  std::ofstream(mine / "Whip Two.txt").put('\n');

  struct Typed {
    QString text;
    QStringList listed;  // the box's list after the last key
  };
  // The comparison form: capitals, no blanks; "WHI" is in "EXWHIP10" and "WHIPTWO", "EXPANEL8" has none.
  const Typed antennas[] = {
      {"whi", {"Ex Whip 10", "WHIPTWO*"}},
      {"Whip", {"Ex Whip 10", "WHIPTWO*"}},
      {"Ex", {"Ex Panel 8", "Ex Whip 10"}},
      {"exwhip10", {"Ex Whip 10"}},
      {"zz", {}},
  };
  std::size_t mark = 0;
  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        QComboBox& find = *browser.findBox();
        for (const Typed& t : antennas) {
          Journey::TypeOver(*find.lineEdit(), t.text);
          EXPECT_EQ(QApplication::focusWidget(), &find) << "the box keeps the keyboard";
          EXPECT_EQ(find.currentText(), t.text);
          EXPECT_EQ(FindList(find), t.listed) << t.text.toStdString();
        }
        Journey::TypeOver(*find.lineEdit(), "Ex Whip 10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(browser.tree()->currentItem()->text(0), "Whips");
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        EXPECT_EQ(browser.list()->currentItem()->text(), "Ex Whip 10");

        mark = j.Mark();
        Journey::TypeOver(*find.lineEdit(), "Ex Whip 99");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(j.ToldSince(mark),
                  std::vector<std::string>{"Ex Whip 99 antenna can't be found in the selected database."});
        // Enter on the message's OK: its release comes back to the find box, which finds nothing again.
        mark = j.Mark();
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the antenna browser: names typed into the find box");
  j.RunMenu("mnuAntennaDB");
  ASSERT_TRUE(j.StepsDone());

  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        QComboBox& find = *browser.findBox();
        Journey::TypeOver(*find.lineEdit(), "side");
        EXPECT_EQ(FindList(find), QStringList{"Ex Side Arm"});
        Journey::TypeOver(*find.lineEdit(), "Ex Side Arm");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(browser.tree()->currentItem()->text(0), "Side Arms");
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        EXPECT_EQ(browser.list()->currentItem()->text(), "Ex Side Arm");
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the mounts' browser: a name typed and found");
  j.RunMenu("mnuAntennaMountsDB");
  ASSERT_TRUE(j.StepsDone());
}
