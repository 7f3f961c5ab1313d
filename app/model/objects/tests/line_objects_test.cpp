#include "run_axis_tilt.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LineModel {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
};

void ExpectPoint(const Point3D& p, float x, float y, float z, float tol = 1e-3f) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

Face3D Upright(float half) {
  Face3D f;
  f.edges = {Line3D{{0, half, 0}, {0, -half, 0}}};
  return f;
}

TEST(RunAxisTilt, VerticalHorizontalAndCoincidentAxes) {
  LineModel m;
  struct Case {
    Line3D axis;
    float vert;
    Point3D top;  // where the upright's upper end goes
  };
  const Case cases[] = {
      {Line3D{{0, 2, 0}, {0, -2, 0}}, 90, {0, 1, 0}},   // no tilt
      {Line3D{{3, 5, 0}, {1, 5, 0}}, 0, {1, 0, 0}},     // lies along the axis, toward its first point
      {Line3D{{0, 5, -4}, {0, 5, 4}}, 0, {0, 0, -1}},
      {Line3D{{2, 7, 2}, {2, 7, 2}}, 0, {0, 0, 0}},     // shrinks to the origin
  };
  for (const Case& c : cases) {
    std::vector<Line3D> axis{c.axis};
    std::vector<Face3D> faces{Upright(1), Upright(1)};
    RunAxisTilt::localrotateFaces(m.prompter, "clsGuyGeometry", c.vert, axis, faces);
    for (const Face3D& f : faces) ExpectPoint(f.edges[0].p1, c.top.x, c.top.y, c.top.z);
    // The axis was centred on the origin in place.
    EXPECT_NEAR(axis[0].p1.x + axis[0].p2.x, 0, 1e-5);
  }
  std::vector<Line3D> none;
  Face3D f = Upright(1);
  RunAxisTilt::localrotate(m.prompter, "clsTxLines", 0, none, f);
  ASSERT_EQ(m.prompter.texts().size(), 1u);
  EXPECT_NE(m.prompter.texts()[0].find("in procedure localrotate of Class Module clsTxLines"),
            std::string::npos);
}

clsGuyGeometry Guy() {
  clsGuyGeometry g;
  g.elevation = 100;
  g.guytype = "G1";
  g.diameter = 0.5f;
  g.Height = 100;
  g.Radius = 80;
  g.attachedradius = 1.5f;
  g.inittension = 2.6f;
  return g;
}

TEST(GuyGeometry, RowAndLine) {
  LineModel m;
  clsGuyGeometry g = Guy();
  EXPECT_EQ(g.ToString(nullptr), "100,0,G1,0.5,100,80,1.5,0,2.6, // ");
  EXPECT_EQ(g.ToStringTitle(nullptr), "GUY GEOMETRY");
  g.RefreshCoord(m.model);
  std::vector<Face3D> faces;
  g.GetCoord(faces);
  ASSERT_EQ(faces.size(), 1u);
  ASSERT_EQ(faces[0].edges.size(), 1u);
  ExpectPoint(faces[0].edges[0].p1, 0, 100, 1.5f, 2e-3f);
  ExpectPoint(faces[0].edges[0].p2, 0, 0, 80, 2e-3f);

  // Metric attachment radius in millimetres; both azimuths 90 lie on +x.
  g.units = "M";
  g.attachedradius = 500;
  g.attachedazimuth = g.guyazimuth = 90;
  g.RefreshCoord(m.model);
  g.GetCoord(faces);
  ExpectPoint(faces[0].edges[0].p1, 0.5f, 100, 0, 2e-3f);
  ExpectPoint(faces[0].edges[0].p2, 80, 0, 0, 2e-3f);
  g.units = "I";
  g.RefreshCoord(m.model);
  g.GetCoord(faces);
  ExpectPoint(faces[0].edges[0].p1, 500, 100, 0, 2e-2f);

  // Anchor below the attachment: an upright line; no drop: a level one.
  clsGuyGeometry upright = Guy();
  upright.Radius = 1.5f;
  upright.RefreshCoord(m.model);
  upright.GetCoord(faces);
  ExpectPoint(faces[0].edges[0].p1, 0, 100, 1.5f);
  ExpectPoint(faces[0].edges[0].p2, 0, 0, 1.5f);
  clsGuyGeometry level = Guy();
  level.Height = 0;
  level.RefreshCoord(m.model);
  level.GetCoord(faces);
  ExpectPoint(faces[0].edges[0].p2, 0, 100, 80, 2e-3f);
  EXPECT_TRUE(m.prompter.prompts().empty());

  level.isHidden = true;
  EXPECT_FALSE(level.isHit(m.model, 0, 40, 0, kPlanView));
}

struct Pole : LineModel {
  clsPoleSections section;
  Pole() {
    auto joint = std::make_shared<clsPoleAssembly>();
    joint->sectionname = "P1";
    joint->baseelev = 10;
    model.colPoleAssembly.Add(joint, "P1");
    section.sectionname = "p1";
    section.units = "I";
    section.outdiambot = 24;
    section.outdiamtop = 18;
    section.thickness = 0.25f;
    section.Length = 40;
    section.numofsides = 12;
  }
};

TEST(PoleSections, TubeAtTheJointsBase) {
  Pole p;
  p.section.RefreshCoord(p.model);
  std::vector<Face3D> faces;
  p.section.GetCoord(faces);
  ASSERT_EQ(faces.size(), 24u);
  for (int i = 0; i < 12; ++i)
    for (const Line3D& e : faces[size_t(i)].edges)
      for (const Point3D& q : {e.p1, e.p2}) {
        const float r = std::hypot(q.x, q.z);
        // Corner rings: diameter 2 at 10 and 1.5 at 50.
        if (std::fabs(q.y - 10) < 1e-4) EXPECT_NEAR(r, 1.0f, 1e-4);
        else {
          EXPECT_NEAR(q.y, 50, 1e-4);
          EXPECT_NEAR(r, 0.75f, 1e-4);
        }
      }
  EXPECT_EQ(faces[0].tag, "TOWER");

  p.section.numofsides = 0;
  p.section.RefreshCoord(p.model);
  p.section.GetCoord(faces);
  EXPECT_EQ(faces.size(), 60u);

  p.section.sectionname = "P2";
  p.section.RefreshCoord(p.model);
  p.section.GetCoord(faces);
  EXPECT_TRUE(faces.empty());
}

TEST(PoleSections, Row) {
  clsPoleSections s;
  s.sectionname = "  P1  ";
  s.numofsides = 12;
  s.Length = 40;
  s.COMMENT = "base";
  EXPECT_EQ(s.ToString(nullptr), "P1,12,40,0,0,0,0,0,0,0,0, // base");
}

}  // namespace
