/*
 * Drives the real list window with mouse events over a small database written to a temporary
 * folder. Each test passes its user actions to Shown::run, which loads the angles, queues the
 * actions and enters the modal wait; the actions then run inside that wait, and the pick comes
 * back when it ends.
 */
#include "material_list_view.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "shape_workbook.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The second dimensions 2, 9.5 and 10 tell a sort by number from one by text, which would put "10"
// before "2".
const shapes_test::ShapesByType kAngles{{{{"L2x2x1/4", "L50.76x50.76x6.35", 2, 2, 0.25f, 0},
                                          {"L3x3x1/4", "L76.14x76.14x6.35", 3, 9.5f, 0.25f, 0},
                                          {"L4x4x1/4", "L101.52x101.52x6.35", 4, 10, 0.25f, 0}}}};

// The members are built in order, so the folder and the tables exist before the window that is
// given them. The database is written last, in time for the load in run().
struct Shown {
  ladrix_test::TempDir dir;
  const ShapeArrays tables = shapes_test::Tables();
  MaterialListWindow window{platform::FromPath(dir.path()), tables, nullptr};
  Shown() { dir.write("MaterialI.db", shapes_test::MaterialDbBytes(kAngles)); }

  // What the user does once the window is up; the modal wait ends with it or with the close box.
  ShapeListDialog::Pick run(std::function<void(QTreeWidget&)> user) {
    EXPECT_EQ(window.LoadEntireDB("ANGLE", "I"), 0);
    // The zero timer fires only once ShowModal runs its event loop, so it must be set before that
    // call. Capturing by reference holds because run() waits there.
    QTimer::singleShot(0, [&] {
      user(*window.View().lstMaterial());
      // Closes a window the actions left open; without this the modal wait would not end.
      if (window.View().isVisible()) window.View().close();
    });
    return window.ShowModal(0, 0);
  }
};

QStringList Column(const QTreeWidget& list, int c) {
  QStringList out;
  for (int r = 0; r < list.topLevelItemCount(); ++r) out << list.topLevelItem(r)->text(c);
  return out;
}

void ClickHeader(QTreeWidget& list, int section) {
  QHeaderView* h = list.header();
  // Five pixels into the section is enough to hit it and keeps clear of the middle, which may be
  // out of view.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(section) + 5, h->height() / 2));
}

// A plain click goes first, as with a real mouse, so the row is current before the double click
// picks it.
void DoubleClickRow(QTreeWidget& list, int row) {
  const QRect r = list.visualItemRect(list.topLevelItem(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// The list opens sorted by height, largest first. The first click on another column sorts it
// descending, the second ascending. Row 1 is then the 9.5 angle, L3x3x1/4.
TEST(MaterialListView, SortsOnHeaderClicksAndPicksOnADoubleClick) {
  Shown shown;
  const ShapeListDialog::Pick pick = shown.run([](QTreeWidget& list) {
    EXPECT_EQ(list.headerItem()->text(1), "Height");
    EXPECT_EQ(Column(list, 1), (QStringList{"4", "3", "2"}));
    EXPECT_TRUE(list.header()->isSortIndicatorShown());
    EXPECT_EQ(list.header()->sortIndicatorSection(), 1);
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    ClickHeader(list, 2);
    EXPECT_EQ(Column(list, 2), (QStringList{"10", "9.5", "2"}));
    ClickHeader(list, 2);
    EXPECT_EQ(Column(list, 2), (QStringList{"2", "9.5", "10"}));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    DoubleClickRow(list, 1);
  });
  EXPECT_TRUE(pick.confirmed);
  EXPECT_EQ(pick.designation, "L3x3x1/4");
  EXPECT_EQ(pick.dimensions[1], 9.5f);
}

// The first run does nothing and is closed by run() itself; the second ends with the "X" button.
// Both use one window object, so it must load and show again after a close.
TEST(MaterialListView, TheCloseBoxAndXLeaveNoPick) {
  Shown shown;
  EXPECT_FALSE(shown.run([](QTreeWidget&) {}).confirmed);
  EXPECT_FALSE(shown.run([&](QTreeWidget&) { QTest::mouseClick(shown.window.View().cmdClose(), Qt::LeftButton); })
                   .confirmed);
}

// The second click must bring back the exact width, so the full layout does not drift when
// toggled.
TEST(MaterialListView, LessShowsTheDesignationsOnly) {
  Shown shown;
  shown.run([&](QTreeWidget& list) {
    dlgMaterialListView& view = shown.window.View();
    EXPECT_EQ(view.cmdMore()->text(), "<<");
    const int wide = view.width();
    QTest::mouseClick(view.cmdMore(), Qt::LeftButton);
    EXPECT_EQ(view.cmdMore()->text(), ">>");
    EXPECT_LT(view.width(), wide);
    EXPECT_TRUE(list.isColumnHidden(1));
    QTest::mouseClick(view.cmdMore(), Qt::LeftButton);
    EXPECT_EQ(view.width(), wide);
    EXPECT_FALSE(list.isColumnHidden(4));
  });
}
