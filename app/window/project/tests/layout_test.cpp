#include "layout.h"

#include <gtest/gtest.h>

namespace {

// A window of 16000 x 9000 twips outer size on a 15-twip pixel, 400 twips of title bar.
WindowMetrics Metrics(double clientWidth = 15800, double outerHeight = 9000, std::int16_t edition = 0) {
  WindowMetrics m;
  m.ClientWidth = clientWidth;
  m.OuterWidth = clientWidth + 200;
  m.OuterHeight = outerHeight;
  m.TitleBarHeight = 400;
  m.EditionMode = edition;
  return m;
}

ProjectWindowLayout TreeAt(std::int32_t left) {
  ProjectWindowLayout l;
  l.picSplit.Rect.Left = left;
  return l;
}

}  // namespace

TEST(FormResize, PlacesTheRegionsOfASinglePane) {
  ProjectWindowLayout l = TreeAt(1500);
  ASSERT_TRUE(FormResize(l, Metrics()));
  EXPECT_EQ(l.picSplit.Rect.Width, 60);
  EXPECT_EQ(l.tclMain.Rect.Left, 1560);
  EXPECT_EQ(l.tclMain.Rect.Width, 15800 - 1560);
  EXPECT_EQ(l.tclMain.Rect.Height, 9000 - 600 - 400);
  EXPECT_EQ(l.tvTables.Rect.Width, 1500);
  // The column from the anchor's top; the tree ends over the view panel.
  EXPECT_EQ(l.picSplit.Rect.Height, 9000 - 480 - 400);
  EXPECT_EQ(l.tvTables.Rect.Height, 9000 - 480 - 400 - 1575);
  EXPECT_EQ(l.frmSelTblView.Rect.Top, l.tvTables.Rect.Top + l.tvTables.Rect.Height);
  for (const LayoutControl& b : l.btnSelTblView) EXPECT_EQ(b.Rect.Width, 1500);
  EXPECT_EQ(l.frMain.Rect.Width, 15800);
  EXPECT_EQ(l.frLCComps.Rect.Width, 15800 - 1560 - 225);
  EXPECT_EQ(l.bkLCTbls.Rect.Width, l.frLCTbls.Rect.Width);
  // No split pane: it stays, and its strip would come out negative, so it keeps its place.
  EXPECT_EQ(l.tclSplit.Rect.Left, 1800);
  EXPECT_EQ(l.frLCComps_sp.Rect.Width, 10020);
}

TEST(FormResize, ANarrowWindowKeepsThePanesTwoBarsWide) {
  ProjectWindowLayout l = TreeAt(3000);
  ASSERT_TRUE(FormResize(l, Metrics(1000)));
  // The tree bar pulled back 10 pixels plus its width inside the outer width.
  EXPECT_EQ(l.picSplit.Rect.Left, 1200 - 60 - 150);
  EXPECT_EQ(l.tclMain.Rect.Left, 1000 - 120);
  EXPECT_EQ(l.tclMain.Rect.Width, 120);
}

TEST(FormResize, HorizontalBarSnapsTo1230Twips) {
  struct Case { std::int32_t top; std::int32_t want; };
  // tclMain Top 600: not above 1830; not lower than 9000 - 1230 - 450 = 7320.
  const Case cases[] = {{900, 1830}, {4000, 4000}, {8800, 7320}};
  for (const Case& c : cases) {
    ProjectWindowLayout l = TreeAt(1500);
    l.tclSplit.Visible = l.picHorSplit.Visible = true;
    l.picHorSplit.Rect.Top = c.top;
    ASSERT_TRUE(FormResize(l, Metrics()));
    EXPECT_EQ(l.picHorSplit.Rect.Top, c.want) << c.top;
    EXPECT_EQ(l.tclMain.Rect.Height, c.want + 60 - (60 + 465) - 150) << c.top;
    EXPECT_EQ(l.tclSplit.Rect.Top, l.tclMain.Rect.Top + l.tclMain.Rect.Height + 60) << c.top;
    EXPECT_EQ(l.tclSplit.Rect.Width, 15800 - 1560) << c.top;
    EXPECT_EQ(l.bkGenSplit.Rect.Width, 15800 - 1560) << c.top;
    EXPECT_EQ(l.picHorSplit.Rect.Width, l.tclSplit.Rect.Width) << c.top;
    // Another pass leaves the bar where it is.
    ASSERT_TRUE(FormResize(l, Metrics()));
    EXPECT_EQ(l.picHorSplit.Rect.Top, c.want) << c.top;
  }
}

TEST(FormResize, VerticalBarKeeps250TwipsFromTheTreeAndStaysInside) {
  struct Case { std::int32_t left; bool tree; std::int32_t want; };
  const Case cases[] = {{1000, true, 1500 + 60 + 250}, {9000, true, 9000}, {20000, true, 16000 - 60 - 150},
                        {100, false, 1800 + 250}};
  for (const Case& c : cases) {
    ProjectWindowLayout l = TreeAt(1500);
    l.tclSplit.Visible = l.picVerSplit.Visible = true;
    l.tclSplit.Rect.Top = l.tclMain.Rect.Top;
    l.tvTables.Visible = c.tree;
    l.picVerSplit.Rect.Left = c.left;
    ASSERT_TRUE(FormResize(l, Metrics()));
    EXPECT_EQ(l.picVerSplit.Rect.Left, c.want) << c.left;
    const std::int32_t left = c.tree ? 1560 : 0;
    EXPECT_EQ(l.tclMain.Rect.Width, c.want - left) << c.left;
    // A bar held inside the outer width leaves no room in the client: the split pane stays.
    if (c.left == 20000) continue;
    EXPECT_EQ(l.tclSplit.Rect.Left, c.want + 60) << c.left;
    EXPECT_EQ(l.tclSplit.Rect.Width, 15800 - left - 60 - (c.want - left)) << c.left;
    EXPECT_EQ(l.tclSplit.Rect.Height, l.tclMain.Rect.Height) << c.left;
  }
}

TEST(FormResize, AMinimisedOrInactiveWindowIsNotLaidOut) {
  for (int which = 0; which < 3; ++which) {
    ProjectWindowLayout l = TreeAt(1500);
    l.cmdListButton.Visible = l.lstCommonF1List.Visible = true;
    WindowMetrics m = Metrics(15800, 9000, 1);
    (which == 0 ? m.Minimised : which == 1 ? m.MainMinimised : m.ActiveChild) = which == 2 ? false : true;
    const TwipsRect before = l.tclMain.Rect;
    EXPECT_FALSE(FormResize(l, m));
    EXPECT_EQ(l.tclMain.Rect.Width, before.Width);
    EXPECT_EQ(l.picSplit.Rect.Width, 85);
    // The first two steps still ran.
    EXPECT_FALSE(l.cmdListButton.Visible || l.lstCommonF1List.Visible);
    EXPECT_EQ(l.frmSelTblView.Rect.Height, 0);
  }
}

TEST(FormResize, EditionsWithoutTheViewPanelGiveTheTreeTheColumn) {
  for (std::int16_t edition : {1, 2}) {
    ProjectWindowLayout l = TreeAt(1500);
    ASSERT_TRUE(FormResize(l, Metrics(15800, 9000, edition)));
    EXPECT_FALSE(l.frmSelTblView.Visible);
    EXPECT_EQ(l.tvTables.Rect.Height, 9000 - 480 - 400) << edition;
  }
  ProjectWindowLayout guyed = TreeAt(1500);
  ASSERT_TRUE(FormResize(guyed, Metrics()));
  EXPECT_TRUE(guyed.frmSelTblView.Visible);
}

TEST(FormResize, DefaultTreeWidthIsOneAndAHalfTexts) {
  EXPECT_EQ(DefaultTreeWidth(1000), 1500);
  EXPECT_EQ(DefaultTreeWidth(1001), 1502);  // 1501.5 to the even neighbour
}
