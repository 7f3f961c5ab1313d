/*
 * Drives the antenna search box and the group picker through their windows with simulated keys and
 * clicks. The fixture writes three entry files below two database folders, each test loads a form
 * and builds its view on it, and the outcome is then read from the form's fields, where an empty
 * text stands for no choice. A form has to be loaded before its view is built, and shown before it
 * is clicked.
 */
#include "antenna_fixture.h"
#include "antenna_group_picker.h"
#include "antenna_search_box.h"
#include "antenna_search_view.h"
#include "group_picker_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace fs = std::filesystem;

// The search box loaded and shown.
struct ShownSearchBox {
  // box is declared before view, so it is built first and destroyed last; the view works on it for
  // its whole life.
  dlgAntennaSearch box;
  dlgAntennaSearchView view;
  // The comma operator runs Form_Load before box is handed to the view's constructor, so the view
  // starts from a loaded form.
  ShownSearchBox(Prompter& prompter, const AntennaDatabaseFolders& folders)
      : box(prompter, folders), view((box.Form_Load(), box), nullptr) {
    view.show();
  }
};

struct PickerViews : AntennaFolder {
  void SetUp() override {
    AntennaFolder::SetUp();
    entry("AntennasDB/A/Dish 6ft.txt", "Torvale,Dish\n");
    entry("AntennasDB/B/Panel X.txt", "Torvale,Panel\n");
    entry("UserAntennasDB/Mine/Sub/Whip.txt", "User,Whip\n");
  }
  QStringList rows(const QListWidget& list) const {
    QStringList out;
    for (int k = 0; k < list.count(); ++k) out << list.item(k)->text();
    return out;
  }
};

TEST_F(PickerViews, TypedKeysNarrowTheListAndEnterAcceptsTheText) {
  ShownSearchBox shownBox(prompter, folders);
  dlgAntennaSearch& box = shownBox.box;
  dlgAntennaSearchView& view = shownBox.view;
  EXPECT_FALSE(view.loadingLabel()->isVisible());
  EXPECT_EQ(view.expandPicture()->toolTip(), "Expand to full view");
  // Entries of both databases share one list, shown by file name without folder or extension.
  EXPECT_EQ(rows(*view.list()), (QStringList{"Dish 6ft", "Panel X", "Whip"}));
  // Case and the space do not count in the match: "pa n" still finds "Panel X".
  QTest::keyClicks(view.edit(), "pa n");
  EXPECT_EQ(rows(*view.list()), QStringList{"Panel X"});
  // Four keys were typed, the space included, so four backspaces empty the box and bring all three
  // rows back.
  QTest::keyClick(view.edit(), Qt::Key_Backspace);
  QTest::keyClick(view.edit(), Qt::Key_Backspace);
  QTest::keyClick(view.edit(), Qt::Key_Backspace);
  QTest::keyClick(view.edit(), Qt::Key_Backspace);
  EXPECT_EQ(view.list()->count(), 3);
  // Enter takes the text as typed even when no row matches it.
  QTest::keyClicks(view.edit(), "Nothing Like It");
  QTest::keyClick(view.edit(), Qt::Key_Return);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_EQ(box.selectedAnt, "Nothing Like It");
}

TEST_F(PickerViews, EscapeAndExpandReturnNoName) {
  ShownSearchBox shownEsc(prompter, folders);
  dlgAntennaSearch& esc = shownEsc.box;
  dlgAntennaSearchView& escView = shownEsc.view;
  // Text is typed first, so the empty selectedAnt below shows that Escape drops it.
  QTest::keyClicks(escView.edit(), "Dish");
  QTest::keyClick(escView.edit(), Qt::Key_Escape);
  EXPECT_FALSE(escView.isVisible());
  EXPECT_EQ(esc.selectedAnt, "");
  EXPECT_FALSE(esc.isExpand);

  ShownSearchBox shownExpand(prompter, folders);
  dlgAntennaSearch& expand = shownExpand.box;
  dlgAntennaSearchView& expandView = shownExpand.view;
  QTest::mouseClick(expandView.expandPicture(), Qt::LeftButton);
  EXPECT_FALSE(expandView.isVisible());
  // selectedAnt is empty here as after Escape; isExpand is what tells the two endings apart.
  EXPECT_TRUE(expand.isExpand);
  EXPECT_EQ(expand.selectedAnt, "");
}

TEST_F(PickerViews, DoubleClickedNameIsAccepted) {
  ShownSearchBox shownBox(prompter, folders);
  dlgAntennaSearch& box = shownBox.box;
  dlgAntennaSearchView& view = shownBox.view;
  QListWidget* list = view.list();
  // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
  // list widget itself.
  const QPoint at = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // a double click comes after a press
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(box.selectedAnt, "Panel X");
  EXPECT_FALSE(view.isVisible());
}

TEST_F(PickerViews, PickerDoubleClickReturnsTheGroupFolder) {
  frmAntennaDBList picker(prompter, folders);
  picker.Form_Load();
  frmAntennaDBListView view(picker, nullptr);
  view.show();
  EXPECT_EQ(view.windowTitle(), "Select Category");
  QTreeWidget* tree = view.tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  // Items below a collapsed parent have an empty rectangle, so the click on "Mine" further down
  // needs the root expanded.
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  QTreeWidgetItem* mine = tree->topLevelItem(0)->child(0);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->text(0), "Mine");
  const QPoint at = tree->visualItemRect(mine).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(platform::ToPath(picker.foldPath), dir / "UserAntennasDB/Mine");
}

TEST_F(PickerViews, ClosedPickerLeavesTheFolderEmpty) {
  frmAntennaDBList picker(prompter, folders);
  picker.Form_Load();
  frmAntennaDBListView view(picker, nullptr);
  view.show();
  view.close();
  EXPECT_TRUE(picker.foldPath.empty());
}

}  // namespace
