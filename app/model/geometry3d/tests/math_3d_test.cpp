#include "math_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979;

void expectPoint(const Point3D& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_NEAR(p.z, z, 1e-6);
}

TEST(Math3D, AngleConversionsInSinglePrecision) {
  EXPECT_EQ(mod3DMath::DegToRad(180), 3.1415927f);
  EXPECT_EQ(mod3DMath::RadToDeg(3.1415927f), 180.0f);
  EXPECT_EQ(mod3DMath::DegToRad(0), 0.0f);
  EXPECT_FLOAT_EQ(mod3DMath::DegToRad(90), static_cast<float>(kPi / 2));
}

TEST(Math3D, ZeroAnglesLeaveLinesExactlyAsTheyWere) {
  std::vector<Line3D> lines = {{{0.1f, 0.2f, 0.3f}, {-1.7f, 2.9f, 1e-7f}}};
  const auto before = lines;
  mod3DMath::RotateLines(0, 0, 0, lines);
  EXPECT_EQ(std::memcmp(lines.data(), before.data(), sizeof(Line3D)), 0);
}

TEST(Math3D, PositiveYTurnsNorthTowardEast) {
  std::vector<Line3D> lines = {{{0, 0, 1}, {1, 0, 0}}};
  mod3DMath::RotateLinesXYZ(0, kPi / 2, 0, lines);
  expectPoint(lines[0].p1, 1, 0, 0);
  expectPoint(lines[0].p2, 0, 0, -1);
}

TEST(Math3D, ZTurnComesBeforeX) {
  std::vector<Line3D> lines = {{{1, 0, 0}, {0, 0, 0}}};
  mod3DMath::RotateLinesXYZ(kPi / 2, 0, kPi / 2, lines);
  expectPoint(lines[0].p1, 0, 0, 1);  // z takes it up, x then north
  // The other order would have left it east: x first keeps (1, 0, 0), z then lifts it.
  std::vector<Line3D> other = {{{1, 0, 0}, {0, 0, 0}}};
  mod3DMath::RotateLinesXYZ(kPi / 2, 0, 0, other);
  mod3DMath::RotateLinesXYZ(0, 0, kPi / 2, other);
  expectPoint(other[0].p1, 0, 1, 0);
}

TEST(Math3D, XTurnsUpTowardNorth) {
  std::vector<Line3D> lines = {{{0, 1, 0}, {0, 0, 1}}};
  mod3DMath::RotateLines(kPi / 2, 0, 0, lines);
  expectPoint(lines[0].p1, 0, 0, 1);
  expectPoint(lines[0].p2, 0, -1, 0);
}

TEST(Math3D, TranslateMovesBothEnds) {
  std::vector<Line3D> lines = {{{1, 2, 3}, {4, 5, 6}}, {{0, 0, 0}, {0, 0, 0}}};
  mod3DMath::TranslateLines(1, -2, 0.5, lines);
  expectPoint(lines[0].p1, 2, 0, 3.5f);
  expectPoint(lines[0].p2, 5, 3, 6.5f);
  expectPoint(lines[1].p2, 1, -2, 0.5f);
  std::vector<Line3D> none;
  mod3DMath::TranslateLines(1, 1, 1, none);
  mod3DMath::RotateLines(1, 1, 1, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
