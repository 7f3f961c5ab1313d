#include "material_types.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct XY {
  float x, y;
};

clsMaterialTypes section(const char* name, const char* units, float h, float v, float t = 0,
                         float f = 0) {
  clsMaterialTypes type;
  type.materialname = name;
  type.units = units;
  type.horizontal = h;
  type.vertical = v;
  type.thickness = t;
  type.flange = f;
  return type;
}

std::vector<Face3D> solid(const clsMaterialTypes& type, float length, bool isLeg = false,
                          bool threeLegs = false) {
  ScriptedPrompter prompter;
  std::vector<Face3D> faces;
  EXPECT_FALSE(type.getMatFaceCoord(prompter, length, faces, isLeg, threeLegs));
  EXPECT_TRUE(prompter.prompts().empty());
  return faces;
}

void expectOutline(const Face3D& face, const std::vector<XY>& want, float z) {
  ASSERT_EQ(face.edges.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(face.edges[k].p1.x, want[k].x, 1e-6) << "point " << k + 1;
    EXPECT_NEAR(face.edges[k].p1.y, want[k].y, 1e-6) << "point " << k + 1;
    EXPECT_NEAR(face.edges[k].p1.z, z, 1e-6) << "point " << k + 1;
    // Every edge starts where the one before it ends.
    const auto& next = face.edges[(k + 1) % want.size()].p1;
    EXPECT_EQ(face.edges[k].p2.x, next.x);
    EXPECT_EQ(face.edges[k].p2.y, next.y);
  }
}

void expectNormals(const std::vector<Face3D>& faces, const std::vector<Point3D>& want) {
  ASSERT_EQ(faces.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(faces[i].normal.x, want[i].x, 1e-6) << "face " << i + 1;
    EXPECT_NEAR(faces[i].normal.y, want[i].y, 1e-6) << "face " << i + 1;
    EXPECT_NEAR(faces[i].normal.z, want[i].z, 1e-6) << "face " << i + 1;
  }
}

constexpr Point3D kDown{0, -1, 0}, kUp{0, 1, 0}, kEast{1, 0, 0}, kWest{-1, 0, 0},
    kFirstEnd{0, 0, -1}, kSecondEnd{0, 0, 1};

TEST(MemberSolids, CylinderIsTenSidesThenTheTwoEnds) {
  const auto faces = solid(section("SR", "I", 2, 2), 10);
  ASSERT_EQ(faces.size(), 12u);
  const double r = 1.0 / 12;
  for (int k = 0; k < 10; ++k) {
    const double m = (18 + 36 * k) * 3.14159265358979 / 180;
    EXPECT_NEAR(faces[k].normal.x, std::cos(m), 1e-6);
    EXPECT_NEAR(faces[k].normal.y, std::sin(m), 1e-6);
    EXPECT_NEAR(faces[k].normal.z, 0, 1e-6);
    for (const auto& e : faces[k].edges) EXPECT_NEAR(std::fabs(e.p1.z), 5, 1e-6);
  }
  expectNormals({faces[10], faces[11]}, {kFirstEnd, kSecondEnd});
  // The running angle is summed in single precision and ends short of 2 pi.
  const Point3D last = faces[9].edges[2].p2;
  EXPECT_FLOAT_EQ(last.x, float(r * std::cos(6.28318452835083)));
  EXPECT_FLOAT_EQ(last.y, float(r * std::sin(6.28318452835083)));
  EXPECT_NE(last.y, faces[0].edges[0].p1.y);
  EXPECT_FLOAT_EQ(faces[11].edges[0].p1.z, 5);
}

TEST(MemberSolids, CylinderTakesTheVerticalSizeWithoutAHorizontal) {
  const auto faces = solid(section("ROUNDBAR", "M", 0, 60), 1);
  EXPECT_FLOAT_EQ(faces[0].edges[0].p1.x, 0.03f);
  for (const char* name : {"TUBE", "2L2X2", "SAngle"}) {
    const auto same = solid(section(name, "M", 0, 60, 5, 5), 1);
    ASSERT_EQ(same.size(), 12u) << name;
    EXPECT_FLOAT_EQ(same[3].edges[1].p2.y, faces[3].edges[1].p2.y) << name;
  }
  for (const auto& face : solid(section("SR", "M", 0, 0), 1))
    EXPECT_EQ(face.normal.x * face.normal.x + face.normal.y * face.normal.y, 0);
}

TEST(MemberSolids, CentredAngle) {
  const auto faces = solid(section("L4X3X1/4", "I", 4, 3, 0.25f), 10);
  expectOutline(faces[0],
                {{0.145833f, -0.125f}, {0.145833f, 0.104167f}, {-0.166667f, 0.104167f},
                 {-0.166667f, 0.125f}, {0.166667f, 0.125f}, {0.166667f, -0.125f}},
                -5);
  expectOutline(faces[1],
                {{0.145833f, -0.125f}, {0.166667f, -0.125f}, {0.166667f, 0.125f},
                 {-0.166667f, 0.125f}, {-0.166667f, 0.104167f}, {0.145833f, 0.104167f}},
                5);
  expectNormals(faces, {kFirstEnd, kSecondEnd, kDown, kEast, kUp, kWest, kDown, kWest});
}

TEST(MemberSolids, LegAngleKeepsItsHeelOnTheAxis) {
  const auto faces = solid(section("L3X3X1/4", "I", 3, 3, 0.25f), 10, true, false);
  expectNormals(faces, {kFirstEnd, kSecondEnd, kDown, kWest, kDown, kWest, kDown, kWest});
  EXPECT_EQ(faces[1].edges[2].p1.x, 0);  // the heel
  EXPECT_EQ(faces[1].edges[2].p1.y, 0);
}

TEST(MemberSolids, DoubleAngleIsTwoAnglesBackToBack) {
  auto type = section("L4X3X1/4", "I", 4, 3, 0.25f);
  type.numofelements = 2;
  const auto faces = solid(type, 10);
  ASSERT_EQ(faces.size(), 16u);
  const float xs[] = {-0.041667f, -0.020833f, -0.020833f, -0.354167f, -0.354167f, -0.041667f};
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(faces[1].edges[k].p1.x, xs[k], 1e-6);
    EXPECT_NEAR(faces[9].edges[k].p1.x, -xs[k], 1e-6);
  }
  EXPECT_NEAR(faces[8].edges[0].p1.z, 5, 1e-6);
  EXPECT_NEAR(faces[9].edges[0].p1.z, -5, 1e-6);
  for (int16_t elements : {0, 3, 4}) {
    type.numofelements = elements;
    EXPECT_EQ(solid(type, 10).size(), 8u);
  }
}

TEST(MemberSolids, SchiflerLegOfAThreeLeggedSection) {
  auto type = section("L100X100X10", "M", 55, 100, 10, 3);
  type.numofelements = 2;  // not doubled
  const auto faces = solid(type, 2, true, true);
  ASSERT_EQ(faces.size(), 12u);
  expectOutline(faces[0],
                {{0, -0.05f}, {-0.023335f, -0.026665f}, {-0.056835f, 0.031358f},
                 {-0.048174f, 0.036358f}, {-0.015127f, -0.021493f}, {0, -0.035858f},
                 {0.015127f, -0.021493f}, {0.048174f, 0.036358f}, {0.056835f, 0.031358f},
                 {0.023335f, -0.026665f}},
                -1);
  // Side 1 runs from the apex to the left bend, outward.
  EXPECT_LT(faces[2].normal.y, 0);
  EXPECT_LT(faces[2].normal.x, 0);
  // Only the three-legged leg takes it.
  EXPECT_EQ(solid(type, 2, false, true).size(), 16u);
}

TEST(MemberSolids, SchiflerLegWithoutWidthReportsAndBuildsNothing) {
  ScriptedPrompter prompter;
  std::vector<Face3D> faces(3);
  section("L", "M", 0, 0, 10).getMatFaceCoord(prompter, 1, faces, true, true);
  EXPECT_TRUE(faces.empty());
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0],
            "Error 11 (Division by zero) in procedure coordSchifferLeg of Class Module "
            "clsMaterialTypes");
}

TEST(MemberSolids, PlateAndHollowSectionBoxes) {
  const auto plate = solid(section("PL1/2X6", "I", 6, 4, 0.5f), 10);
  expectOutline(plate[0], {{-0.5f / 24, -4.0f / 24}, {0.5f / 24, -4.0f / 24},
                           {0.5f / 24, 4.0f / 24}, {-0.5f / 24, 4.0f / 24}}, -5);
  expectNormals(plate, {kFirstEnd, kSecondEnd, kDown, kEast, kUp, kWest});
  const auto hss = solid(section("HSS", "M", 100, 200, 8), 3);
  expectOutline(hss[1], {{-0.05f, -0.1f}, {0.05f, -0.1f}, {0.05f, 0.1f}, {-0.05f, 0.1f}}, 1.5f);
  EXPECT_EQ(hss.size(), 6u);
  const auto sheet = solid(section("PLATE", "M", 100, 200, 0), 3);
  expectNormals(sheet, {{}, {}, {}, kWest, {}, kEast});
}

TEST(MemberSolids, ChannelFacesInsideTheCPointIntoItsOpening) {
  const auto faces = solid(section("C", "M", 80, 200, 8, 12), 2);
  expectOutline(faces[0],
                {{-0.04f, -0.1f}, {0.04f, -0.1f}, {0.04f, -0.088f}, {-0.032f, -0.088f},
                 {-0.032f, 0.088f}, {0.04f, 0.088f}, {0.04f, 0.1f}, {-0.04f, 0.1f}},
                -1);
  expectNormals(faces,
                {kFirstEnd, kSecondEnd, kDown, kEast, kUp, kEast, kDown, kEast, kUp, kWest});
}

TEST(MemberSolids, TeeFacesUnderTheFlangePointDown) {
  const auto faces = solid(section("TEE", "M", 400, 500, 50, 60), 2);
  expectOutline(faces[1],
                {{-0.025f, -0.25f}, {0.025f, -0.25f}, {0.025f, 0.19f}, {0.2f, 0.19f},
                 {0.2f, 0.25f}, {-0.2f, 0.25f}, {-0.2f, 0.19f}, {-0.025f, 0.19f}},
                1);
  expectNormals(faces,
                {kFirstEnd, kSecondEnd, kDown, kEast, kDown, kEast, kUp, kWest, kDown, kWest});
}

TEST(MemberSolids, WideFlangeInnerFacesPointBetweenTheFlanges) {
  const auto faces = solid(section("W", "M", 200, 300, 10, 15), 3);
  expectOutline(faces[0],
                {{-0.1f, -0.15f}, {0.1f, -0.15f}, {0.1f, -0.135f}, {0.005f, -0.135f},
                 {0.005f, 0.135f}, {0.1f, 0.135f}, {0.1f, 0.15f}, {-0.1f, 0.15f},
                 {-0.1f, 0.135f}, {-0.005f, 0.135f}, {-0.005f, -0.135f}, {-0.1f, -0.135f}},
                -1.5f);
  expectNormals(faces, {kFirstEnd, kSecondEnd, kDown, kEast, kUp, kEast, kDown, kEast, kUp,
                        kWest, kDown, kWest, kUp, kWest});
}

TEST(MemberSolids, SideFacesNeedBothOutlines) {
  ScriptedPrompter prompter;
  const clsMaterialTypes type;
  std::vector<Face3D> faces(2);
  const std::vector<Point3D> points = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                       {-1, -1, 1},  {1, -1, 1},  {1, 1, 1}};
  type.connectFaces(prompter, 4, points, faces, {});
  // Sides 1 and 2 are whole, side 3 reaches for the missing eighth point.
  ASSERT_EQ(faces.size(), 5u);
  expectNormals({faces[2], faces[3]}, {kDown, kEast});
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 9 (Subscript out of range) in procedure connectFaces "
                                     "of Class Module clsMaterialTypes"});
}

TEST(MemberSolids, ClosingSideTakesSideOnesReference) {
  ScriptedPrompter prompter;
  const clsMaterialTypes type;
  const std::vector<Point3D> points = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                       {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  std::vector<Face3D> faces;
  // A point beyond side 1 turns side 1 and the closing side 4 inward; the side-4 entry is unused.
  type.connectFaces(prompter, 4, points, faces, {{1, {-5, -5, 0}}, {4, {-5, 0, 0}}});
  expectNormals(faces, {kUp, kEast, kUp, kEast});
  faces.clear();
  // A single entry is never searched.
  type.connectFaces(prompter, 4, points, faces, {{1, {0, -5, 0}}});
  expectNormals(faces, {kDown, kEast, kUp, kWest});
}

}  // namespace
