#include "math_3d.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// A lattice panel of the model with its material set, in line mode unless told otherwise.
struct Panel {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  std::shared_ptr<clsMastGeometry> section = std::make_shared<clsMastGeometry>();

  Panel(int16_t legs, float bottom, float top, float fwBottom, float fwTop, const char* type) {
    section->numoflegs = legs;
    section->bottomelevation = bottom;
    section->topelevation = top;
    section->fwbottom = fwBottom;
    section->fwTop = fwTop;
    section->panelType(type);
    section->Color = 0x123456;
    model.colMastGeometry.Add(section);
  }
  void type(int16_t id, const char* name, const char* units, float h, float v, float t = 0,
            int16_t elements = 1) {
    auto m = std::make_shared<clsMaterialTypes>();
    m->MatId = id;
    m->materialname = name;
    m->units = units;
    m->horizontal = h;
    m->vertical = v;
    m->thickness = t;
    m->numofelements = elements;
    model.colMaterialTypes.Add(m, VB::CStr(id));
  }
  std::vector<Face3D> faces() {
    section->RefreshCoord(model);
    std::vector<Face3D> out;
    section->GetCoord(out);
    return out;
  }
};

struct Key {
  long x, y, z;
  auto operator<=>(const Key&) const = default;
};
Key keyOf(const Point3D& p) {
  return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

Panel squareX() {
  Panel p(4, 0, 3, 2, 2, "X");
  p.section->members()->horizmaterialID = 1;
  p.section->members()->diagmaterialID = 1;
  return p;
}

TEST(LatticeFaces, SquareXPanelInLines) {
  auto p = squareX();
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 16u);
  for (const auto& f : faces) {
    ASSERT_EQ(f.edges.size(), 1u);
    EXPECT_EQ(f.tag, "TOWER");
    EXPECT_EQ(f.Color, 0x123456);
    EXPECT_EQ(f.Selected, 0);
  }
  for (int i = 0; i < 4; ++i) {
    const auto& leg = faces[i].edges[0];
    EXPECT_NEAR(std::fabs(leg.p1.x), 1, 1e-5);
    EXPECT_NEAR(std::fabs(leg.p1.z), 1, 1e-5);
    EXPECT_NEAR(leg.p1.y, 3, 1e-5);
    EXPECT_NEAR(leg.p2.y, 0, 1e-5);
    EXPECT_NEAR(faces[4 + i].edges[0].p1.y, 3, 1e-5);
    EXPECT_NEAR(faces[4 + i].edges[0].p2.y, 3, 1e-5);
  }
  // The diagonals cross in pairs in the middle of each face.
  std::map<Key, int> crossings;
  for (int i = 8; i < 16; ++i) {
    const auto& d = faces[i].edges[0];
    ++crossings[keyOf({(d.p1.x + d.p2.x) / 2, (d.p1.y + d.p2.y) / 2, (d.p1.z + d.p2.z) / 2})];
  }
  EXPECT_EQ(crossings, (std::map<Key, int>{{keyOf({0, 1.5f, -1}), 2},
                                           {keyOf({-1, 1.5f, 0}), 2},
                                           {keyOf({0, 1.5f, 1}), 2},
                                           {keyOf({1, 1.5f, 0}), 2}}));
}

TEST(LatticeFaces, MembersWithoutMaterialsAndPanelsWithoutDiagonals) {
  auto p = squareX();
  p.section->members()->diagmaterialID = 0;
  EXPECT_EQ(p.faces().size(), 8u);
  p.section->members()->horizmaterialID = 0;
  EXPECT_EQ(p.faces().size(), 4u);
  for (const char* type : {"C", "D", "UNKNOWN"}) {
    auto q = squareX();
    q.section->panelType(type);
    EXPECT_EQ(q.faces().size(), 8u) << type;
  }
  Panel bare(3, 0, 10, 6, 6, "X");  // members never set: legs only
  EXPECT_EQ(bare.faces().size(), 3u);
}

TEST(LatticeFaces, TriangularRing) {
  Panel p(3, 0, 10, 6, 6, "X");
  std::map<Key, int> bottoms;
  for (const auto& f : p.faces()) ++bottoms[keyOf(f.edges[0].p2)];
  EXPECT_EQ(bottoms, (std::map<Key, int>{{keyOf({0, 0, 3.4641f}), 1},
                                         {keyOf({3, 0, -1.7321f}), 1},
                                         {keyOf({-3, 0, -1.7321f}), 1}}));
}

TEST(LatticeFaces, TowerAzimuthTurnsTheSection) {
  auto p = squareX();
  p.section->towerazimuth = 90;
  const auto faces = p.faces();
  const auto& horizontal = faces[7].edges[0];  // the one on the -z face before the turn
  EXPECT_NEAR(horizontal.p1.x, -1, 1e-5);
  EXPECT_NEAR(horizontal.p2.x, -1, 1e-5);
}

TEST(LatticeFaces, SectionsThatCannotBeBuiltReportAndKeepNoFaces) {
  Panel five(5, 0, 10, 6, 6, "X");
  EXPECT_TRUE(five.faces().empty());
  Panel flat(4, 5, 5, 6, 4, "X");
  EXPECT_TRUE(flat.faces().empty());
  EXPECT_EQ(five.prompter.texts(),
            std::vector<std::string>{"Error 9 (Subscript out of range) in procedure "
                                     "getcoordinates of Class Module clsMastGeometry"});
  EXPECT_EQ(flat.prompter.texts(),
            std::vector<std::string>{"Error 11 (Division by zero) in procedure getcoordinates "
                                     "of Class Module clsMastGeometry"});
}

// The points of faces [first, first + count).
std::vector<Point3D> pointsOf(const std::vector<Face3D>& faces, size_t first, size_t count) {
  std::vector<Point3D> out;
  for (size_t i = first; i < first + count; ++i)
    for (const auto& e : faces.at(i).edges) out.push_back(e.p1);
  return out;
}

TEST(LatticeFaces, SolidLegLeansInwardByTheLegSlope) {
  Panel p(3, 0, 10, 6, 4, "X");
  p.section->isShowMaterial = true;
  p.type(1, "SR", "M", 0, 0);  // a solid that is its own axis
  p.section->members()->legmaterialID = 1;
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 36u);
  Point3D top{0, -1, 0}, bottom{0, 99, 0};
  for (const auto& q : pointsOf(faces, 24, 12)) {  // the third copy stands in leg 1's place
    if (q.y > top.y) top = q;
    if (q.y < bottom.y) bottom = q;
  }
  EXPECT_NEAR(std::atan2(bottom.z - top.z, top.y - bottom.y) / kDegree, 5.7392, 1e-3);
  EXPECT_NEAR(bottom.z, 2 * 6 * std::sin(60 * kDegree) / 3, 1e-4);
  EXPECT_EQ(p.prompter.prompts().size(), 0u);
}

TEST(LatticeFaces, HorizontalClearsAnAngleLegByThreePointThreeThicknesses) {
  auto p = squareX();
  p.section->isShowMaterial = true;
  p.section->members()->diagmaterialID = 0;
  p.section->members()->legmaterialID = 1;
  p.section->members()->horizmaterialID = 2;
  p.type(1, "L100X100X10", "M", 100, 100, 10);
  p.type(2, "SR", "M", 0, 0);
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 4u * 8 + 4u * 12);
  float least = 9, most = -9;
  for (const auto& q : pointsOf(faces, 32 + 36, 12)) {
    least = std::min(least, q.x);
    most = std::max(most, q.x);
    EXPECT_NEAR(q.y, 3, 1e-5);
    EXPECT_NEAR(q.z, -1 + 0.01, 1e-5);  // moved inward by the leg thickness
  }
  EXPECT_NEAR(most, 1 - 3.3 * 0.01, 1e-5);
  EXPECT_NEAR(least, -(1 - 3.3 * 0.01), 1e-5);
}

TEST(LatticeFaces, HorizontalStandsOffARoundLegByBothHalfDepths) {
  auto p = squareX();
  p.section->isShowMaterial = true;
  p.section->members()->diagmaterialID = 0;
  p.section->members()->legmaterialID = 1;
  p.section->members()->horizmaterialID = 2;
  p.type(1, "SR", "M", 100, 100);
  p.type(2, "SR", "M", 0, 50);
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 8u * 12);
  double x = 0, y = 0, z = 0, reach = 0;
  const auto points = pointsOf(faces, 48 + 36, 12);
  for (const auto& q : points) {
    x += q.x / points.size();
    y += q.y / points.size();
    z += q.z / points.size();
    reach = std::max(reach, double(std::fabs(q.x)));
  }
  EXPECT_NEAR(x, 0, 1e-5);
  EXPECT_NEAR(y, 3, 1e-5);
  EXPECT_NEAR(z, -1 - (0.05 + 0.025), 1e-5);
  EXPECT_NEAR(reach, 1 - 0.05, 1e-5);  // trimmed by half the leg's depth at each end
}

TEST(LatticeFaces, SingleAngleDiagonalsAreTurnedOppositeWaysByTheirMirrorFlag) {
  auto p = squareX();
  p.section->isShowMaterial = true;
  p.section->members()->horizmaterialID = 0;
  p.section->members()->legmaterialID = 1;
  p.section->members()->diagmaterialID = 3;
  p.type(1, "SR", "M", 0, 0);
  p.type(3, "L50X50X5", "M", 50, 50, 5);
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 48u + 32 + 32);
  // The outer face of the angle's vertical leg (side 2, the fourth face) of each diagonal in its
  // own place (the fourth copy).
  const double c = 3 / std::sqrt(13.0), s = 2 / std::sqrt(13.0);
  const Point3D clear = faces[48 + 24 + 3].normal, set = faces[80 + 24 + 3].normal;
  EXPECT_NEAR(clear.x, c, 1e-4);
  EXPECT_NEAR(clear.y, -s, 1e-4);
  EXPECT_NEAR(clear.z, 0, 1e-4);
  EXPECT_NEAR(set.x, c, 1e-4);
  EXPECT_NEAR(set.y, s, 1e-4);
  EXPECT_NEAR(set.z, 0, 1e-4);
}

TEST(LatticeFaces, MissingTypesAreDrawnWithTheDefaultSection) {
  auto p = squareX();
  p.section->isShowMaterial = true;
  p.section->members()->horizmaterialID = 0;
  p.section->members()->diagmaterialID = 9;  // no such type
  const auto faces = p.faces();
  ASSERT_EQ(faces.size(), 4u * 12 + 8u * 12);
  // The default section is a round of one inch: its side faces are 1/24 foot from the axis.
  const Point3D& side = faces[48].edges[0].p1;
  const Point3D& opposite = faces[48 + 5].edges[0].p1;
  EXPECT_NEAR(mod3DMath::getDistance(side, opposite), 1.0 / 12, 1e-4);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(LatticeFaces, SubMembersOfEachPanelType) {
  const struct {
    const char* type;
    int16_t subdivisions;
    size_t faces;
  } cases[] = {
      {"X", 1, 16 + 2 * 4},          // one sub-horizontal to the crossing per leg side
      {"Z", 3, 12 + 2 * 4},          // never more than one for Z and S
      {"S", 2, 12 + 2 * 4},
      {"A", 2, 16 + 2 * 2 * 4},      // two per leg side
      {"X", 0, 16},                  // no subdivisions, no sub-members
      {"X", 4, 16},                  // the crossing side has only three points: reported
  };
  for (const auto& c : cases) {
    auto p = squareX();
    p.section->panelType(c.type);
    p.section->numofsubdivision = c.subdivisions;
    p.section->members()->subhorizmaterialID = 5;
    EXPECT_EQ(p.faces().size(), c.faces) << c.type << c.subdivisions;
    EXPECT_EQ(p.prompter.prompts().size(), c.subdivisions == 4 ? 2u : 0u) << c.type;
  }
}

TEST(LatticeFaces, MaterialIdsThroughTowerComponents) {
  auto p = squareX();
  auto component = std::make_shared<clsTowerComponents>();
  component->id = 7;
  component->materID = 4;
  p.model.colTowerComponents.Add(component, "7");
  EXPECT_EQ(clsMastGeometry::getMaterialID(p.model, 7, 0), 7);
  EXPECT_EQ(clsMastGeometry::getMaterialID(p.model, 7, 1), 4);
  EXPECT_EQ(clsMastGeometry::getMaterialID(p.model, 8, 1), 0);
  EXPECT_EQ(clsMastGeometry::getMaterialID(p.model, 7, 2), 0);
  std::vector<Point3D> points;
  clsMastGeometry::lineSubDivide({0, 0, 0}, {0, 9, 0}, 2, points);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[1].y, 6);
  clsMastGeometry::lineSubDivide({0, 0, 0}, {0, 9, 0}, 0, points);
  EXPECT_TRUE(points.empty());
}

}  // namespace
