// The project window's three bars dragged with the mouse in the real main window: the tree bar,
// and the bar of the horizontal and of the vertical split once the View menu shows it; after each
// release the window is laid out from the bar's new place.
#include "guyed_mast.h"

#include "pelmora_view.h"

#include <QTest>

namespace {

// A press on the bar at grip (inside it), the pointer moved over the window, which holds the mouse
// from the press, and let go there.
void Drag(frmPelmoraView& window, QWidget* bar, const QPoint& grip, const QPoint& to) {
  QTest::mousePress(bar, Qt::LeftButton, {}, grip);
  ASSERT_EQ(QWidget::mouseGrabber(), &window) << "the window does not hold the mouse";
  QTest::mouseMove(&window, to);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace

TEST(SplitBarsJourney, EachBarDraggedLaysTheWindowOut) {
  Journey j;
  j.view().resize(1600, 1000);
  frmPelmora* win = NewGuyedMast(j, j.root() / "Masts", "Mast S");
  ASSERT_NE(win, nullptr);
  frmPelmoraView* view = j.ViewOf(*win);
  ASSERT_NE(view, nullptr);
  const ProjectWindowLayout& l = view->Layout();
  const double px = view->TwipsPerPixel();

  // The tree bar 120 pixels to the right: the tree widens by as much and the main pane starts at
  // the bar's right edge.
  QWidget* tree = view->Bar("picSplit");
  const int treeWidth = view->Tree()->width();
  Drag(*view, tree, {1, 20}, tree->pos() + QPoint(1 + 120, 20));
  EXPECT_NEAR(view->Tree()->width(), treeWidth + 120, 1);
  EXPECT_EQ(l.tclMain.Rect.Left, l.picSplit.Rect.Left + l.picSplit.Rect.Width);

  // The horizontal split's bar 60 pixels down: the main pane grows by as much and the split pane
  // starts under the bar.
  j.RunMenu("mnuSplitViewHor");
  QWidget* hor = view->Bar("picHorSplit");
  ASSERT_TRUE(hor->isVisible());
  const int mainHeight = l.tclMain.Rect.Height;
  Drag(*view, hor, {20, 1}, hor->pos() + QPoint(20, 1 + 60));
  EXPECT_NEAR(l.tclMain.Rect.Height, mainHeight + 60 * px, 2 * px);
  EXPECT_EQ(l.tclSplit.Rect.Top, l.tclMain.Rect.Top + l.tclMain.Rect.Height + l.picHorSplit.Rect.Height);

  // The vertical split: its bar 100 pixels to the left narrows the main pane and widens the split
  // pane; let go in the tree's column, it snaps to 250 twips right of the tree bar.
  j.RunMenu("mnuSplitViewVer");
  QWidget* ver = view->Bar("picVerSplit");
  ASSERT_TRUE(ver->isVisible());
  EXPECT_FALSE(hor->isVisible());
  const int mainWidth = l.tclMain.Rect.Width, splitWidth = l.tclSplit.Rect.Width;
  Drag(*view, ver, {1, 20}, ver->pos() + QPoint(1 - 100, 20));
  EXPECT_NEAR(l.tclMain.Rect.Width, mainWidth - 100 * px, 2 * px);
  EXPECT_NEAR(l.tclSplit.Rect.Width, splitWidth + 100 * px, 2 * px);
  EXPECT_EQ(l.tclSplit.Rect.Left, l.picVerSplit.Rect.Left + l.picVerSplit.Rect.Width);
  Drag(*view, ver, {1, 20}, QPoint(tree->x() - 10, ver->y() + 20));
  EXPECT_EQ(l.picVerSplit.Rect.Left, l.picSplit.Rect.Left + l.picVerSplit.Rect.Width + 250);
  EXPECT_EQ(l.tclMain.Rect.Width, 250);

  // With no split the split bars are gone; the tree bar still drags.
  j.RunMenu("mnuSplitViewNone");
  EXPECT_FALSE(ver->isVisible());
  Drag(*view, tree, {1, 20}, tree->pos() + QPoint(1 - 60, 20));
  EXPECT_NEAR(view->Tree()->width(), treeWidth + 60, 1);
}
