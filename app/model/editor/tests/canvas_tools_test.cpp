/*
 * Drives the editor's canvas tools through events: a tool bar key picks the mode, mouse, wheel or
 * key events follow, and the tests read back scales, markers, captions and recordings. Event
 * coordinates are user units, so PixelOf and UserAt convert between these and pixels through the
 * canvas's current scale, which zooming and panning change. Scene supplies a loaded editor with
 * three appurtenances, and Tools adds the drag. View 1 is the profile, whose heights grow upwards,
 * and view 2 is the plan.
 */
#include "editor_fixture.h"

#include "pelmora.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Where a user point of the canvas lies in its pixels.
std::pair<double, double> PixelOf(const Canvas& c, float x, float y) {
  // Works for a falling scale too: with ScaleTop 40 and ScaleHeight -40 over 400 pixels, y 30
  // gives (30 - 40) * 400 / -40 = 100 pixels from the top.
  return {(x - c.ScaleLeft) * c.pixelWidth() / c.ScaleWidth,
          (y - c.ScaleTop) * c.pixelHeight() / c.ScaleHeight};
}
// The user point under a pixel of the canvas.
std::pair<float, float> UserAt(const Canvas& c, double px, double py) {
  // The result holds for the scale at the moment of the call, so a point must be taken again after
  // a pan or zoom.
  return {float(c.ScaleLeft + px * c.ScaleWidth / c.pixelWidth()),
          float(c.ScaleTop + py * c.ScaleHeight / c.pixelHeight())};
}

struct Tools : Scene {
  Canvas& profile() { return views.profile; }
  void drag(int32_t view, std::pair<float, float> from, std::pair<float, float> to) {
    editor.picConvas_MouseDown(view, 1, 0, from.first, from.second);
    editor.picConvas_MouseMove(view, 1, 0, to.first, to.second);
    editor.picConvas_MouseUp(view, 1, 0, to.first, to.second);
  }
};

TEST(CanvasTools, EachToolBarPutsTheOtherBackOnItsPointer) {
  Tools t;
  struct Case {
    bool side;
    const char* key;
    int32_t viewMode, selMode, cursor;
  };
  // One editor runs through all rows, so a click starts from the mode the row before left. The key
  // in the last row is unknown and falls back to mode 0 with cursor 2.
  const Case cases[] = {{true, "zoomrect", 4, 0, 6}, {false, "selectsingle", 0, 1, 3},
                        {true, "rotate", 5, 0, 2},   {false, "pan", 0, 3, 0},
                        {true, "pan", 1, 0, 0},      {false, "selectmultiple", 0, 2, 3},
                        {true, "magnify", 7, 0, 2},  {true, "nothing", 0, 0, 2}};
  for (const auto& c : cases) {
    if (c.side) t.editor.tlbSide_ButtonClick(c.key);
    else t.editor.tlbSelection_ButtonClick(c.key);
    EXPECT_EQ(t.editor.ViewToolMode, c.viewMode) << c.key;
    EXPECT_EQ(t.editor.SelToolMode, c.selMode) << c.key;
    EXPECT_EQ(c.side ? t.editor.tlbSelectionPressed : t.editor.tlbSidePressed, "pointer");
    EXPECT_EQ(t.editor.MouseCursor, c.cursor) << c.key;
    EXPECT_EQ(t.views.cursors.back(), c.cursor) << c.key;
  }
}

TEST(CanvasTools, ZoomRectangleDownZoomsInAboutItsCentreUpOrLevelOut) {
  struct Case {
    float fromY, toY;
    float factor;
  };
  // Heights grow upwards, so 30 to 10 is a downward drag. Factor 0.9 leaves 90% of the user width
  // in view, which enlarges the drawing; a level drag counts as outward.
  const Case cases[] = {{30, 10, 0.9f}, {10, 30, 1.1f}, {20, 20, 1.1f}};
  for (const auto& c : cases) {
    Tools t;
    t.editor.tlbSide_ButtonClick("zoomrect");
    // The middle of the drag: (-6 + 2) / 2 = -2 across and, for 30 to 10, a height of 20. Its
    // pixel is noted before the zoom because it must not move.
    const float cx = -2, cy = (c.fromY + c.toY) / 2;
    const auto before = PixelOf(t.profile(), cx, cy);
    const float widthBefore = t.profile().ScaleWidth;
    t.editor.picConvas_MouseDown(1, 1, 0, -6, c.fromY);
    ASSERT_TRUE(t.views.pointer.clip.has_value());
    EXPECT_EQ(t.views.pointer.clip->left, 0);
    t.editor.picConvas_MouseMove(1, 1, 0, 2, c.toY);
    // A copy taken in mid-drag, as the release hides the marker. The width is 2 - (-6) = 8, and
    // Top is the higher of the two heights.
    const MarkerShape band = t.editor.shpSelectRect[1];
    EXPECT_TRUE(band.Visible);
    EXPECT_FLOAT_EQ(band.Left, -6);
    EXPECT_FLOAT_EQ(band.Width, 8);
    EXPECT_FLOAT_EQ(band.Top, std::max(c.fromY, c.toY));
    EXPECT_FLOAT_EQ(band.Height, std::fabs(c.fromY - c.toY));
    t.editor.picConvas_MouseUp(1, 1, 0, 2, c.toY);
    EXPECT_FALSE(t.views.pointer.clip.has_value());
    EXPECT_FALSE(t.editor.shpSelectRect[1].Visible);
    EXPECT_FLOAT_EQ(t.editor.ViewZoom[1], c.factor);
    EXPECT_NEAR(t.profile().ScaleWidth, widthBefore * c.factor, 1e-3);
    const auto after = PixelOf(t.profile(), cx, cy);
    EXPECT_NEAR(after.first, before.first, 1e-2) << c.fromY;
    EXPECT_NEAR(after.second, before.second, 1e-2) << c.fromY;
  }
}

TEST(CanvasTools, SelectElevationsAppliesOnlyASpanAboveATenth) {
  Tools t;
  t.editor.tlbSide_ButtonClick("selelev");
  // The span is 12.4 - 12.344 = 0.056, below a tenth, so captions and band appear but the minimum
  // elevation keeps its wide default.
  t.drag(1, {1, 12.344f}, {3, 12.4f});
  EXPECT_EQ(t.editor.lblElev1.Caption, "12.34");
  EXPECT_EQ(t.editor.lblElev2.Caption, "12.4");
  EXPECT_TRUE(t.editor.lblElev2.AlignRight);
  EXPECT_EQ(t.editor.txtMinElev, "-99999");
  EXPECT_FALSE(t.editor.picCloseSelect.Visible);
  EXPECT_TRUE(t.editor.shpSelectRect[1].Visible);

  t.views.kept.clear();
  t.views.profile.lines.clear();
  // Spans 25.125 - 8.5 = 16.625, so the limits are set and the view is redrawn. 25.125 is exact in
  // binary, hence a true tie when rounded to two places.
  t.drag(1, {-4, 25.125f}, {4, 8.5f});
  EXPECT_EQ(t.editor.lblElev1.Caption, "25.12");  // halves to even
  EXPECT_EQ(t.editor.txtMaxElev, "25.12");
  EXPECT_EQ(t.editor.txtMinElev, "8.5");
  EXPECT_FALSE(t.views.kept.empty());
  // The close box sits on the band's upper right corner, its lower edge on the band's top.
  const MarkerShape& box = t.editor.picCloseSelect;
  EXPECT_TRUE(box.Visible);
  EXPECT_FLOAT_EQ(box.Left, 4);
  // User units in one pixel of height; fabs is needed because the profile's ScaleHeight is
  // negative. At 0.1 a pixel, the 16 pixels of the box reach 1.6 units above the band.
  const float pixel = std::fabs(t.profile().ScaleHeight) / float(t.profile().pixelHeight());
  EXPECT_NEAR(box.Top, 25.125f + 16 * pixel, 1e-4);
  // Only the band's appurtenances (at 15) are left in the profile.
  for (const auto& line : Coloured(t.views.profile, kApps)) EXPECT_NEAR(line.y1, 15, 1.5);

  // Without this the lines of the filtered drawing would mix with those drawn after the box is
  // closed.
  t.views.profile.lines.clear();
  t.editor.picCloseSelect_Click();
  EXPECT_EQ(t.editor.txtMinElev, "-99999");
  EXPECT_EQ(t.editor.txtMaxElev, "99999");
  EXPECT_FALSE(t.editor.picCloseSelect.Visible || t.editor.lblElev1.Visible ||
               t.editor.lblElev2.Visible || t.editor.shpSelectRect[1].Visible);
  EXPECT_EQ(t.editor.lblElev1.Caption, "0");
  // Rounded starting heights in a set, so several lines at one height count once and all three
  // appurtenances must be back.
  std::set<int> heights;
  for (const auto& line : Coloured(t.views.profile, kApps)) heights.insert(int(std::lround(line.y1)));
  EXPECT_EQ(heights, (std::set<int>{5, 15, 30}));

  // In the plan view the drag leaves an empty band at the pressed point and sets nothing.
  t.drag(2, {2, 3}, {6, -4});
  EXPECT_TRUE(t.editor.shpSelectRect[2].Visible);
  EXPECT_FLOAT_EQ(t.editor.shpSelectRect[2].Width, 0);
  EXPECT_FLOAT_EQ(t.editor.shpSelectRect[2].Left, 2);
  EXPECT_EQ(t.editor.txtMinElev, "-99999");
}

TEST(CanvasTools, WheelZoomsOnlyOverACanvasAboutItsLastPoint) {
  Tools t;
  t.editor.tlbSide_ButtonClick("rotate");
  // Leaves a last point in both views, the profile's being the later one. The zoom below must hold
  // the plan's own (7, -3), not the latest move.
  t.editor.picConvas_MouseMove(2, 0, 0, 7, -3);
  t.editor.picConvas_MouseMove(1, 0, 0, 1, 20);
  const RecordingCanvas before = t.views.plan;
  t.views.kept.clear();
  t.editor.MouseWheel(0, 120, 0, 0);  // the cursor over neither canvas
  EXPECT_TRUE(t.views.kept.empty());
  EXPECT_FLOAT_EQ(t.views.plan.ScaleWidth, before.ScaleWidth);

  // Window 2 covers x 400 to 799, so 600 falls on the plan although the wheel event itself carries
  // zeros.
  t.views.pointer.cursor = {600, 100};  // over the plan canvas
  const auto at = PixelOf(t.views.plan, 7, -3);
  const float profileWidth = t.profile().ScaleWidth;
  t.editor.MouseWheel(0, 120, 0, 0);
  EXPECT_FLOAT_EQ(t.editor.ViewZoom[2], 0.99f);
  EXPECT_FLOAT_EQ(t.profile().ScaleWidth, profileWidth);
  const auto now = PixelOf(t.views.plan, 7, -3);
  EXPECT_NEAR(now.first, at.first, 1e-2);
  EXPECT_NEAR(now.second, at.second, 1e-2);
  t.editor.MouseWheel(0, -120, 0, 0);
  // ViewZoom holds the factor of the last step and not a running product, which would be 0.99 *
  // 1.01 = 0.9999.
  EXPECT_FLOAT_EQ(t.editor.ViewZoom[2], 1.01f);
}

TEST(CanvasTools, ZoomModesActOnlyOnADoubleClick) {
  Tools t;
  t.editor.tlbSide_ButtonClick("zoomin");
  const RecordingCanvas before = t.views.profile;
  // A single click must leave the scale alone, but it records (3, 30). The double click event
  // brings no coordinates, so this is the point it zooms about.
  t.editor.picConvas_MouseDown(1, 1, 0, 3, 30);
  t.editor.picConvas_MouseUp(1, 1, 0, 3, 30);
  EXPECT_FLOAT_EQ(t.profile().ScaleWidth, before.ScaleWidth);
  EXPECT_FLOAT_EQ(t.profile().ScaleLeft, before.ScaleLeft);
  const auto at = PixelOf(t.profile(), 3, 30);
  t.editor.picConvas_DblClick(1);
  EXPECT_FLOAT_EQ(t.editor.ViewZoom[1], 0.99f);
  EXPECT_NEAR(PixelOf(t.profile(), 3, 30).first, at.first, 1e-2);
  EXPECT_NEAR(PixelOf(t.profile(), 3, 30).second, at.second, 1e-2);
  t.editor.tlbSide_ButtonClick("zoomout");
  t.editor.picConvas_DblClick(1);
  EXPECT_FLOAT_EQ(t.editor.ViewZoom[1], 1.01f);
  // In other modes a double click only redraws.
  t.editor.tlbSide_ButtonClick("pan");
  const float width = t.profile().ScaleWidth;
  t.views.kept.clear();
  t.editor.picConvas_DblClick(1);
  EXPECT_FLOAT_EQ(t.profile().ScaleWidth, width);
  EXPECT_FALSE(t.views.kept.empty());
}

TEST(CanvasTools, PanKeepsTheGrabbedPointUnderTheCursor) {
  Tools t;
  t.editor.tlbSide_ButtonClick("pan");
  const auto grabbed = UserAt(t.profile(), 100, 300);
  t.editor.picConvas_MouseDown(1, 1, 0, grabbed.first, grabbed.second);
  for (auto [px, py] : {std::pair{140.0, 250.0}, std::pair{220.0, 120.0}}) {
    // The mouse reports user units of the scale before the move. The move shifts that scale, so
    // the same pixel is converted again afterwards and must give the grabbed point.
    const auto under = UserAt(t.profile(), px, py);
    t.editor.picConvas_MouseMove(1, 1, 0, under.first, under.second);
    const auto now = UserAt(t.profile(), px, py);
    EXPECT_NEAR(now.first, grabbed.first, 1e-3);
    EXPECT_NEAR(now.second, grabbed.second, 1e-3);
  }
  // Without the left button alone a move only records the point.
  const float left = t.profile().ScaleLeft;
  // Button mask 3 is left and right held together.
  t.editor.picConvas_MouseMove(1, 3, 0, 50, 50);
  EXPECT_FLOAT_EQ(t.profile().ScaleLeft, left);
  EXPECT_FLOAT_EQ(t.editor.MouseX1, 50);
}

TEST(CanvasTools, RotateTurnsByFiveDegreesAUnitAndNotAlongTheUpperLeftDiagonal) {
  Tools t;
  t.editor.tlbSide_ButtonClick("rotate");
  t.editor.picConvas_MouseDown(1, 1, 0, 0, 10);
  // The step is -3 across and 3 up, the diagonal that gives no turn. It still becomes the last
  // point, so the next move is measured from -3 and not from 0.
  t.editor.picConvas_MouseMove(1, 1, 0, -3, 13);
  EXPECT_DOUBLE_EQ(t.editor.ViewAngle, 0);
  t.editor.picConvas_MouseMove(1, 1, 0, -1, 13);  // two units to the right
  EXPECT_NEAR(t.editor.ViewAngle, -10 * 3.14159265358979 / 180, 1e-6);
  EXPECT_FLOAT_EQ(t.editor.LastX, -1);
}

TEST(CanvasTools, RightButtonOpensTheMenuInAnyMode) {
  Tools t;
  // A left press would start a band in zoomrect and selelev; button 2 must not, and a press with
  // its release opens one menu.
  for (const char* key : {"pointer", "zoomrect", "selelev"}) {
    t.editor.tlbSide_ButtonClick(key);
    t.editor.picConvas_MouseDown(1, 2, 0, 1, 1);
    t.editor.picConvas_MouseUp(1, 2, 0, 1, 1);
  }
  EXPECT_EQ(t.views.menusShown, 3);
  EXPECT_FALSE(t.editor.shpSelectRect[1].Visible);
}

TEST(CanvasTools, ControlEShowsTheElevationBoxes) {
  Tools t;
  EXPECT_FALSE(t.editor.frmElevationRangeVisible);
  t.editor.Form_KeyDown('E', 0);
  EXPECT_FALSE(t.editor.frmElevationRangeVisible);
  // Modifier 2 is Ctrl; the bare key before it must leave the boxes hidden.
  t.editor.Form_KeyDown('E', 2);
  EXPECT_TRUE(t.editor.frmElevationRangeVisible);
}

}  // namespace
