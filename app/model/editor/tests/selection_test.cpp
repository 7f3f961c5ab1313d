#include "editor_fixture.h"

#include "math_3d.h"
#include "orientation.h"
#include "plane_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A guyed mast with, in the plan view, two appurtenances on one spot north of the axis (at 5 and
// 25) under a guy running north, and a group of two: one south of the axis, one east.
struct Picked : EditorFixture {
  Picked() {
    win.PrjTowerType = 1;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 1.0, 1.0, 10.0}});
    table("DISCRETE APPURTENANCES", 9, {2},
          {{5.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {25.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {15.0, S("12"), 2.0, 3.0, 180.0, 0.0, 0.0, 0.0, 1.0},
           {15.0, S("12"), 2.0, 3.0, 90.0, 0.0, 0.0, 0.0, 1.0}});
    table("GUY GEOMETRY", 9, {3}, {{30.0, 0.0, S("EHS"), 0.5, 0.0, 15.0, 0.5, 0.0, 2.0}});
    editor.Form_Load();
  }
  TowerModel& m() { return editor.model(); }
  clsDiscreteApp& app(int32_t i) { return *m().colDiscreteApp.item(i); }
  clsDiscreteApp& member(int32_t i) { return *m().colGroupDiscApp.item(1)->item(i); }
  void click(float x, float y, int32_t view = 2) {
    editor.picConvas_MouseDown(view, 1, 0, x, y);
    editor.picConvas_MouseUp(view, 1, 0, x, y);
  }
};

TEST(Selection, ClicksToggleEverythingUnderThePointInItsOrder) {
  Picked p;
  ASSERT_EQ(p.m().colDiscreteApp.Count(), 2);
  ASSERT_EQ(p.m().colGroupDiscApp.Count(), 1);
  p.editor.tlbSelection_ButtonClick("selectsingle");
  p.click(0, 4);
  EXPECT_TRUE(p.app(1).Selected && p.app(2).Selected);
  EXPECT_TRUE(p.m().colGuyGeometry.item(1)->Selected);
  ASSERT_EQ(p.editor.SelObjects.size(), 3u);
  EXPECT_EQ(std::get<0>(p.editor.SelObjects[0]).get(), &p.app(1));
  EXPECT_EQ(std::get<0>(p.editor.SelObjects[1]).get(), &p.app(2));
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<clsGuyGeometry>>(p.editor.SelObjects[2]));
  EXPECT_TRUE(p.editor.cmdSaveModelEnabled);
  EXPECT_EQ(p.editor.lblSelObjCaption, "3 of 3");
  EXPECT_TRUE(p.editor.btnPrevObjEnabled);
  EXPECT_FALSE(p.editor.btnNextObjEnabled);
  p.editor.btnPrevObj_Click();
  p.editor.btnPrevObj_Click();
  EXPECT_EQ(p.editor.lblSelObjTag, "1");
  EXPECT_FALSE(p.editor.btnPrevObjEnabled);
  EXPECT_TRUE(p.editor.btnNextObjEnabled);
  // Empty canvas changes nothing; a second click unselects.
  p.click(-0.4f, -9);
  EXPECT_EQ(p.editor.SelObjects.size(), 3u);
  p.click(0, 4);
  EXPECT_TRUE(p.editor.SelObjects.empty());
  EXPECT_EQ(p.editor.lblSelObjTag, "0");
  EXPECT_EQ(p.editor.lblSelObjCaption, "");
  EXPECT_FALSE(p.editor.cmdSaveModelEnabled);
}

TEST(Selection, OneObjectReadsOneOfOneAndControlUClearsIt) {
  Picked p;
  p.editor.tlbSelection_ButtonClick("selectsingle");
  p.click(0, -2);  // the group's southern member alone
  ASSERT_EQ(p.editor.SelObjects.size(), 1u);
  EXPECT_TRUE(p.member(1).Selected);
  EXPECT_FALSE(p.member(2).Selected);
  EXPECT_EQ(p.editor.lblSelObjCaption, "1 of 1");
  EXPECT_FALSE(p.editor.btnPrevObjEnabled || p.editor.btnNextObjEnabled);
  EXPECT_FALSE(p.editor.cmdSaveModelEnabled);
  p.editor.Form_KeyDown('U', 2);
  EXPECT_TRUE(p.editor.SelObjects.empty());
  EXPECT_FALSE(p.member(1).Selected);
  EXPECT_EQ(p.editor.lblSelObjTag, "0");
  EXPECT_EQ(p.editor.lblSelObjCaption, "");
}

TEST(Selection, GroupSelectionFollowsTheFirstMemberHit) {
  Picked p;
  p.member(2).Selected = true;  // partly selected
  p.editor.tlbSelection_ButtonClick("selectmultiple");
  p.click(0, -2);
  EXPECT_TRUE(p.member(1).Selected && p.member(2).Selected);
  EXPECT_TRUE(p.m().colGroupDiscApp.item(1)->isSelected);
  EXPECT_EQ(p.editor.SelObjects.size(), 2u);
  EXPECT_TRUE(p.editor.cmdSaveModelEnabled);
}

TEST(Selection, MoveWithoutASelectionReturnsToThePointer) {
  Picked p;
  p.editor.tlbSelection_ButtonClick("pan");
  p.click(0, 4);
  EXPECT_EQ(p.prompter.texts().back(), "Objects are not selected.");
  EXPECT_EQ(p.editor.SelToolMode, 0);
  EXPECT_EQ(p.editor.tlbSelectionPressed, "pointer");
}

TEST(Selection, MovingPassesOverTheGuyAndPointsAtTheAverage) {
  Picked p;
  p.editor.tlbSelection_ButtonClick("selectsingle");
  p.click(0, 4);  // both appurtenances and the guy
  ASSERT_EQ(p.editor.SelObjects.size(), 3u);
  p.editor.tlbSelection_ButtonClick("pan");
  const size_t told = p.prompter.texts().size();
  p.editor.picConvas_MouseDown(2, 1, 0, 0, 4);
  EXPECT_TRUE(p.editor.lblRulerPosition[2].Visible);
  for (float x : {1.0f, 2.0f, 3.0f}) p.editor.picConvas_MouseMove(2, 1, 0, x, 4);
  EXPECT_EQ(p.prompter.texts().size(), told);  // no error for the guy
  // Every step moved the appurtenances by one unit east: three in all.
  for (int32_t i : {1, 2}) {
    double e = 0, n = 0;
    General::AzRadToXY(p.app(i).GetAzimuth(), p.app(i).GetRadius(), e, n);
    EXPECT_NEAR(e, 3, 1e-3) << i;
    EXPECT_NEAR(n, 3, 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(p.editor.LastX, 3);
  // The indicator runs from the objects' average to the axis; the label gives its polar place.
  const OverlayLine& line = p.editor.rulerLineX[2];
  EXPECT_NEAR(line.X1, 3, 1e-3);
  EXPECT_NEAR(line.Y1, 3, 1e-3);
  EXPECT_FLOAT_EQ(line.X2, 0);
  EXPECT_FLOAT_EQ(line.Y2, 0);
  const double distance = VB::Round(std::sqrt(18.0), 2);
  EXPECT_EQ(p.editor.lblRulerPosition[2].Caption, "Dist: " + VB::CStr(distance) + "\r\nAzimuth: 45");
  p.editor.picConvas_MouseUp(2, 1, 0, 3, 4);
  EXPECT_FALSE(p.editor.rulerLineX[2].Visible || p.editor.lblRulerPosition[2].Visible);
  EXPECT_EQ(p.editor.lblRulerPosition[2].Caption, "");

  // To the mouse point, in the profile: the line runs left to the edge at the mouse's elevation.
  p.editor.mnuPanPoint_Click(1);
  p.editor.picConvas_MouseDown(1, 1, 0, 3, 10);
  p.editor.picConvas_MouseMove(1, 1, 0, 3, 12.346f);
  EXPECT_EQ(p.editor.lblRulerPosition[1].Caption, "Elev: 12.35");
  EXPECT_FLOAT_EQ(p.editor.rulerLineX[1].Y1, 12.346f);
  EXPECT_FLOAT_EQ(p.editor.rulerLineX[1].X2, p.views.profile.ScaleLeft);
  EXPECT_NEAR(p.app(1).GetElevation(), 5 + 2.346f, 1e-3);
}

TEST(Selection, LocalOriginHitIsStrictAndADragMovesBothMarkers) {
  Picked p;
  const MarkerShape marker = p.editor.shpLocOrigin[1];
  ASSERT_GT(marker.Width, 0);
  EXPECT_TRUE(p.editor.isLocOriginHit(1, 0, 0));
  EXPECT_FALSE(p.editor.isLocOriginHit(1, marker.Left, 0));
  EXPECT_FALSE(p.editor.isLocOriginHit(1, 0, marker.Top));
  // Pointer tools: a drag from the marker moves the origin.
  p.editor.picConvas_MouseDown(1, 1, 0, 0, 0);
  EXPECT_TRUE(p.editor.DragLocOrigin);
  p.editor.picConvas_MouseMove(1, 1, 0, 2, 5);
  EXPECT_FLOAT_EQ(p.editor.LocalOriginX, 2);
  EXPECT_FLOAT_EQ(p.editor.LocalOriginY, 5);
  EXPECT_FLOAT_EQ(p.editor.shpLocOrigin[1].Left + p.editor.shpLocOrigin[1].Width / 2, 2);
  EXPECT_FLOAT_EQ(p.editor.shpLocOrigin[2].Left + p.editor.shpLocOrigin[2].Width / 2, 2);
  p.editor.picConvas_MouseUp(1, 1, 0, 2, 5);
  EXPECT_FALSE(p.editor.DragLocOrigin);
  p.editor.picConvas_MouseMove(1, 1, 0, 4, 5);
  EXPECT_FLOAT_EQ(p.editor.LocalOriginX, 2);
}

}  // namespace

namespace {

TEST(Selection, ALineWithALockedTopMovesOnlyItsBottom) {
  EditorFixture f;
  f.win.PrjTowerType = 2;
  f.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 1.0, 1.0, 10.0}});
  f.table("TRANSMISSION LINES", 11, {1}, {{S("LINE"), 0.0, 30.0, 1.0, 2.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0}});
  f.editor.Form_Load();
  ASSERT_EQ(f.editor.model().colTxLines.Count(), 1);
  clsTxLines& line = *f.editor.model().colTxLines.item(1);
  line.isTopLocked = true;
  line.Selected = true;
  f.editor.reloadSelection();
  f.editor.tlbSelection_ButtonClick("pan");
  f.editor.picConvas_MouseDown(2, 1, 0, 0, 2);
  f.editor.picConvas_MouseMove(2, 1, 0, 1, 2);  // one unit east in the plan
  EXPECT_FLOAT_EQ(line.topdist, 2);
  EXPECT_NEAR(line.topazim, 0, 1e-4);
  double e = 0, n = 0;
  General::AzRadToXY(line.botazim, line.botdist, e, n);
  EXPECT_NEAR(e, 1, 1e-3);
  EXPECT_NEAR(n, 2, 1e-3);
}

}  // namespace
