#include "editor_fixture.h"

#include "math_3d.h"
#include "view_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The elevations of the profile lines of a colour.
std::vector<float> Heights(const RecordingCanvas& canvas, int32_t colour) {
  std::vector<float> ys;
  for (const auto& l : Coloured(canvas, colour)) ys.push_back(std::round(l.y1));
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  return ys;
}

TEST(SceneDrawing, ElevationRangeInBothViews) {
  Scene s;
  ASSERT_TRUE(s.prompter.prompts().empty());
  const auto tower = int32_t(s.towerFaces().size());
  ASSERT_GT(tower, 0);
  EXPECT_EQ(s.editor.FaceCount, 2 * (tower + 3));
  EXPECT_EQ(Heights(s.views.profile, kApps), (std::vector<float>{5, 15, 30}));
  const size_t towerProfile = Coloured(s.views.profile, kTower).size();
  const size_t towerPlan = Coloured(s.views.plan, kTower).size();

  s.editor.txtMinElev = "10";
  s.editor.txtMaxElev = "20";
  s.redraw();
  EXPECT_EQ(s.editor.FaceCount, 2 * (tower + 1));  // emptied plan faces still count
  EXPECT_EQ(Heights(s.views.profile, kApps), (std::vector<float>{15}));
  EXPECT_EQ(Coloured(s.views.plan, kApps).size(), 1u);
  EXPECT_EQ(Coloured(s.views.profile, kTower).size(), towerProfile);  // the profile keeps it all
  EXPECT_LT(Coloured(s.views.plan, kTower).size(), towerPlan);
  EXPECT_GT(Coloured(s.views.plan, kTower).size(), 0u);

  // A minimum of exactly 0 lets every appurtenance in.
  s.editor.txtMinElev = "0";
  s.redraw();
  EXPECT_EQ(Heights(s.views.profile, kApps), (std::vector<float>{5, 15, 30}));
  EXPECT_TRUE(s.prompter.prompts().empty());
  EXPECT_EQ(s.views.kept, (std::vector<int32_t>{2, 1, 2, 1, 2, 1}));
}

TEST(SceneDrawing, PlanViewCutsOnlyTowerFacesWhollyOutsideTheBand) {
  EditorFixture f;
  f.editor.txtMinElev = "10";
  f.editor.txtMaxElev = "20";
  auto face = [](std::string tag, std::vector<Line3D> edges) {
    Face3D out;
    out.tag = std::move(tag);
    out.edges = std::move(edges);
    out.Color = 0x30;
    return out;
  };
  std::vector<Face3D> faces = {
      face("TOWER", {{{0, 5, 0}, {1, 25, 1}}}),                          // spans the band: kept
      face("TOWER", {{{0, 0, 0}, {2, 5, 2}}, {{0, 25, 0}, {3, 30, 3}}}),  // below and above: cut
      face("", {{{0, 0, 0}, {4, 5, 4}}}),                                 // not the tower: kept
  };
  std::vector<Face3D> profile = faces;
  f.editor.DrawObject(faces, kPlanView);
  ASSERT_EQ(f.views.plan.lines.size(), 2u);
  EXPECT_FLOAT_EQ(f.views.plan.lines[0].x2, 1);
  EXPECT_FLOAT_EQ(f.views.plan.lines[1].x2, 4);
  EXPECT_TRUE(faces[1].edges.empty());
  f.editor.DrawObject(profile, kProfileView);
  EXPECT_EQ(f.views.profile.lines.size(), 4u);
  EXPECT_EQ(f.editor.FaceCount, 6);
}

TEST(SceneDrawing, PerspectiveTurnsOnlyTheProfile) {
  Scene s;
  const auto plan = s.views.plan.lines;
  const auto profile = s.views.profile.lines;
  s.editor.IsPerspective = true;
  s.redraw();
  ASSERT_EQ(s.views.plan.lines.size(), plan.size());
  for (size_t i = 0; i < plan.size(); ++i) EXPECT_EQ(s.views.plan.lines[i].x1, plan[i].x1);
  // The eye 300 south: the far (north) side of the tower shrinks toward the camera.
  float topNow = 0, topBefore = 0;
  for (const auto& l : s.views.profile.lines) topNow = std::max(topNow, l.y1);
  for (const auto& l : profile) topBefore = std::max(topBefore, l.y1);
  EXPECT_NE(topNow, topBefore);
  EXPECT_TRUE(s.prompter.prompts().empty());

  // The default camera (East 0, North -300, Up 0): a point 300 north shows at half its size, and
  // one on the eye's plane 300 south is cut, not divided by zero.
  std::vector<Face3D> faces(1);
  faces[0].edges = {{{0, 0, 300}, {30, 60, 300}}, {{10, 0, -300}, {10, 0, -300.5f}}};
  s.views.profile.lines.clear();
  s.editor.DrawObject(faces, kProfileView);
  ASSERT_EQ(s.views.profile.lines.size(), 1u);
  EXPECT_FLOAT_EQ(s.views.profile.lines[0].x2, 15);
  EXPECT_FLOAT_EQ(s.views.profile.lines[0].y2, 30);

  s.editor.txtLocation[1] = "south";
  s.redraw();
  ASSERT_EQ(s.prompter.texts().size(), 1u);
  EXPECT_NE(s.prompter.texts()[0].find("DrawObject of Form frm3DGraphics"), std::string::npos);
  EXPECT_EQ(s.views.plan.lines.size(), plan.size());
}

TEST(SceneDrawing, BadRangeBoxFailsTheRedrawOnlyWhenAnObjectNeedsIt) {
  Scene s;
  s.editor.txtMinElev = "";
  s.redraw();
  ASSERT_EQ(s.prompter.texts().size(), 1u);
  EXPECT_NE(s.prompter.texts()[0].find("DrawTower of Form frm3DGraphics"), std::string::npos);
  EXPECT_TRUE(s.views.plan.lines.empty());

  EditorFixture bare;
  bare.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 5.0, 5.0, 10.0}});
  bare.editor.Form_Load();
  bare.editor.txtMinElev = "";
  bare.redraw();
  EXPECT_TRUE(bare.prompter.prompts().empty());
  EXPECT_FALSE(bare.views.plan.lines.empty());
}

TEST(SceneDrawing, RulerMarks) {
  struct Case {
    float span;
    size_t labels, ticks;
    int32_t firstLabel, firstTick;
  };
  for (const Case& c : {Case{400, 10, 100, 40, 4}, Case{50, 10, 0, 5, 0}, Case{9.5f, 0, 0, 0, 0},
                        Case{1e7f, 10, 100, 1000000, 100000}}) {
    const RulerMarks marks = ElevationRulerMarks(c.span);
    ASSERT_EQ(marks.labels.size(), c.labels) << c.span;
    ASSERT_EQ(marks.ticks.size(), c.ticks) << c.span;
    if (c.labels) {
      EXPECT_EQ(marks.labels.front(), c.firstLabel);
      EXPECT_EQ(marks.labels.back(), c.firstLabel * 10);
    }
    if (c.ticks) {
      EXPECT_EQ(marks.ticks.front(), c.firstTick);
    }
  }
  EditorFixture f;
  Canvas& profile = f.views.profile;
  profile.ScaleLeft = -50;
  profile.ScaleTop = 300;
  profile.ScaleHeight = -100;  // a span of 400
  f.editor.drawRuler();
  ASSERT_EQ(f.views.texts.size(), 10u);
  EXPECT_EQ(f.views.texts[0].text, "40");
  EXPECT_EQ(f.views.texts[0].x, -50);
  EXPECT_EQ(f.views.texts[0].y, 40);
  ASSERT_EQ(f.views.profile.lines.size(), 100u);
  const RecordedLine& tick = f.views.profile.lines[0];
  EXPECT_EQ(tick.y1, 4);
  EXPECT_FLOAT_EQ(tick.x2, -49);
  EXPECT_EQ(tick.colour, 0);
}

TEST(SceneDrawing, NorthArrowTurnsAgainstTheAngle) {
  EditorFixture f;
  for (int y = 0; y < 10; ++y) f.views.northOrig.setPixel(10, y, 0x0000FF);  // pointing up
  f.editor.redrawNorth(0.5236);
  RecordingCanvas expected(21, 21), opposite(21, 21);
  modPicBoxImageRot::rotatePicture(f.views.northOrig, expected, -30);
  modPicBoxImageRot::rotatePicture(f.views.northOrig, opposite, 30);
  EXPECT_EQ(f.views.northRot.pixels, expected.pixels);
  EXPECT_NE(f.views.northRot.pixels, opposite.pixels);
}

TEST(SceneDrawing, HidingAllSparesTheSelected) {
  Scene s;
  TowerModel& m = s.editor.model();
  m.colDiscreteApp.item(1)->Selected = true;
  auto group = std::make_shared<clsGroupDiscApp>();
  group->groupid = 1;
  group->isSelected = true;
  auto member = std::make_shared<clsDiscreteApp>(*m.colDiscreteApp.item(3));
  member->Selected = true;
  group->Add(member);
  m.colGroupDiscApp.Add(group);
  s.views.profile.lines.clear();
  s.editor.HideAppurtenances(13, true);
  EXPECT_FALSE(m.colDiscreteApp.item(1)->isHidden);
  EXPECT_TRUE(m.colDiscreteApp.item(1)->Selected);
  EXPECT_TRUE(m.colDiscreteApp.item(2)->isHidden);
  EXPECT_FALSE(member->isHidden);
  EXPECT_TRUE(group->isSelected);
  EXPECT_TRUE(Heights(s.views.profile, kApps).empty());
  EXPECT_EQ(Heights(s.views.profile, 255), (std::vector<float>{5, 30}));  // selected: red
  EXPECT_FALSE(Coloured(s.views.profile, kTower).empty());

  s.editor.HideAppurtenances(1, false);
  EXPECT_FALSE(m.colDiscreteApp.item(2)->isHidden);
}

TEST(SceneDrawing, TowerColourRecoloursTheOutriggers) {
  for (int16_t type : {int16_t(3), int16_t(1)}) {
    EditorFixture f;
    f.win.PrjTowerType = type;
    f.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 100.0, 5.0, 5.0, 10.0}});
    f.table("POLE SECTIONS", 9, {1}, {{S("base"), 12.0, 10.0, 24.0, 20.0, 0.25, 1.0, 0.0, 0.0}});
    f.table("MATERIAL TYPES", 10, {1},
            {{S("L2X2"), 3.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0},
             {S("PIPE2"), 4.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0}});
    f.table("DESCRIPTION OF OUTRIGGER", 5, {}, {{50.0, 60.0, 40.0, 3.0, 4.0}});
    f.editor.Form_Load();
    // On a pole the outrigger has no lattice face to stand on: it draws nothing and says nothing.
    EXPECT_TRUE(f.prompter.prompts().empty()) << type;
    TowerModel& m = f.editor.model();
    ASSERT_EQ(m.colOutrigger.Count(), 1);
    f.views.profile.lines.clear();
    f.editor.updateColors(0x00AA00, 1, 0);
    EXPECT_EQ(m.colOutrigger.item(1)->Color, 0x00AA00) << type;
    if (type == 3) EXPECT_EQ(m.colPoleSections.item(1)->Color, 0x00AA00);
    else EXPECT_EQ(m.colMastGeometry.item(1)->Color, 0x00AA00);
    if (type == 1) {
      EXPECT_FALSE(Coloured(f.views.profile, 0x00AA00).empty());
    }
  }
}

// A guy attached at 100, 1.5 out at azimuth 90, anchored 80 out at azimuth 90 and 100 lower: in the
// profile (x east, y up) its line runs from (1.5, 100) to (80, 0), and in the plan (x east, z
// north) from (1.5, 0) to (80, 0).
TEST(SceneDrawing, AGuyRunsFromItsAttachmentDownToItsAnchor) {
  constexpr int32_t kGuys = 0x303030;
  EditorFixture f;
  f.win.PrjTowerType = 1;
  f.editor.ObjColors[6] = kGuys;
  f.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 100.0, 5.0, 5.0, 10.0}});
  f.table("GUY GEOMETRY", 9, {3}, {{100.0, 90.0, S("EHS"), 0.5, 100.0, 80.0, 1.5, 90.0, 2.0}});
  f.editor.Form_Load();
  ASSERT_TRUE(f.prompter.prompts().empty());
  struct View {
    const RecordingCanvas& canvas;
    float attachY, anchorY;
  };
  for (const View& v : {View{f.views.profile, 100, 0}, View{f.views.plan, 0, 0}}) {
    const auto guy = Coloured(v.canvas, kGuys);
    ASSERT_EQ(guy.size(), 1u);
    const RecordedLine& l = guy[0];
    // Either end may come first; the upper end is the attachment.
    const bool attachedFirst = std::fabs(l.x1 - 1.5f) < std::fabs(l.x2 - 1.5f);
    EXPECT_NEAR(attachedFirst ? l.x1 : l.x2, 1.5f, 1e-3);
    EXPECT_NEAR(attachedFirst ? l.y1 : l.y2, v.attachY, 1e-3);
    EXPECT_NEAR(attachedFirst ? l.x2 : l.x1, 80.0f, 1e-3);
    EXPECT_NEAR(attachedFirst ? l.y2 : l.y1, v.anchorY, 1e-3);
  }
}

}  // namespace
