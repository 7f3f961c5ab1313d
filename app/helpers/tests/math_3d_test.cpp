/*
 * Checks the rotation, translation, matrix and vector routines on points whose images can be
 * worked out by hand. The axes are x east, y up and z north, and quarter turns make each direction
 * of rotation visible. Lines and faces are changed in place, while the matrix product returns a
 * new matrix and reports unfit dimensions through the prompter.
 */
#include "expect_point.h"
#include "math_3d.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979;

TEST(Math3D, AngleConversionsInSinglePrecision) {
  // Compared exactly, because the result is expected to be the nearest single and not merely close
  // to it.
  EXPECT_EQ(mod3DMath::DegToRad(180), 3.1415927f);
  EXPECT_EQ(mod3DMath::RadToDeg(3.1415927f), 180.0f);
  EXPECT_EQ(mod3DMath::DegToRad(0), 0.0f);
  EXPECT_FLOAT_EQ(mod3DMath::DegToRad(90), static_cast<float>(kPi / 2));
}

TEST(Math3D, ZeroAnglesLeaveLinesExactlyAsTheyWere) {
  std::vector<Line3D> lines = {{{0.1f, 0.2f, 0.3f}, {-1.7f, 2.9f, 1e-7f}}};
  const auto before = lines;
  mod3DMath::RotateLines(0, 0, 0, lines);
  // Comparing the bytes also catches a change in the last bit, which a tolerance would hide, above
  // all in the 1e-7 coordinate.
  EXPECT_EQ(std::memcmp(lines.data(), before.data(), sizeof(Line3D)), 0);
}

TEST(Math3D, PositiveYTurnsNorthTowardEast) {
  std::vector<Line3D> lines = {{{0, 0, 1}, {1, 0, 0}}};
  // North (0, 0, 1) goes to east, and east goes on to south (0, 0, -1).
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
  // Two calls with one angle each force the order that a single call does not use.
  mod3DMath::RotateLinesXYZ(kPi / 2, 0, 0, other);
  mod3DMath::RotateLinesXYZ(0, 0, kPi / 2, other);
  expectPoint(other[0].p1, 0, 1, 0);
}

TEST(Math3D, XTurnsUpTowardNorth) {
  std::vector<Line3D> lines = {{{0, 1, 0}, {0, 0, 1}}};
  mod3DMath::RotateLines(kPi / 2, 0, 0, lines);
  // Up goes to north, and north goes on to down.
  expectPoint(lines[0].p1, 0, 0, 1);
  expectPoint(lines[0].p2, 0, -1, 0);
}

TEST(Math3D, TranslateMovesBothEnds) {
  std::vector<Line3D> lines = {{{1, 2, 3}, {4, 5, 6}}, {{0, 0, 0}, {0, 0, 0}}};
  mod3DMath::TranslateLines(1, -2, 0.5, lines);
  expectPoint(lines[0].p1, 2, 0, 3.5f);
  expectPoint(lines[0].p2, 5, 3, 6.5f);
  expectPoint(lines[1].p2, 1, -2, 0.5f);
  // An empty list is valid input and stays empty.
  std::vector<Line3D> none;
  mod3DMath::TranslateLines(1, 1, 1, none);
  mod3DMath::RotateLines(1, 1, 1, none);
  EXPECT_TRUE(none.empty());
}

TEST(Math3D, MatrixProductKeepsRowAndColumnZeroEmpty) {
  ScriptedPrompter prompter;
  // Indexes count from 1, while row and column 0 exist and stay 0. The product is (-1 * 3, 1 * 2,
  // 1 * 4) = (-3, 2, 4).
  Matrix r(3, 3);
  r(1, 2) = -1;
  r(2, 1) = 1;
  r(3, 3) = 1;  // a quarter turn about z
  const Matrix c = mod3DMath::MatrixMult(prompter, r, mod3DMath::PointToMatrix({2, 3, 4}));
  EXPECT_EQ(c.rows(), 3);
  EXPECT_EQ(c.cols(), 1);
  EXPECT_EQ(c(0, 0), 0);
  EXPECT_EQ(c(0, 1), 0);
  EXPECT_EQ(c(1, 0), 0);
  expectPoint(mod3DMath::MatrixToPoint(c), -3, 2, 4);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(Math3D, MatrixProductOfUnfitDimensionsWarnsAndGivesTheSecondBack) {
  ScriptedPrompter prompter;
  Matrix b(2, 1);
  b(1, 1) = 7;
  // Three columns do not fit two rows. No error is thrown: the user is warned and the second
  // matrix comes back unchanged, so a caller can't tell the failure from the result alone.
  EXPECT_EQ(mod3DMath::MatrixMult(prompter, Matrix(3, 3), b), b);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "ERROR: Matrix dimensions are not valid for multiplication");
  EXPECT_EQ(prompter.prompts()[0].title, "MatrixMult()");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
}

TEST(Math3D, VectorOperations) {
  EXPECT_EQ(mod3DMath::getDistance({1, 2, 3}, {1, 2, 3}), 0);
  // 9 + 16 + 144 = 169, the square of 13.
  EXPECT_DOUBLE_EQ(mod3DMath::getDistance({0, 0, 0}, {3, 4, 12}), 13);
  expectPoint(mod3DMath::getVector({1, 1, 1}, {2, 3, 4}), 1, 2, 3);
  EXPECT_EQ(mod3DMath::DotProduct({1, 2, 3}, {4, 5, 6}), 32);
  EXPECT_EQ(mod3DMath::DotProduct2D({1, 2}, {3, -4}), -5);
  expectPoint(mod3DMath::cross({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
  Point3D v{3, 0, 4};
  mod3DMath::normalize(v);
  expectPoint(v, 0.6f, 0, 0.8f);
  mod3DMath::negate(v);
  expectPoint(v, -0.6f, 0, -0.8f);
  Point3D zero;
  // A vector of length 0 has no direction and is left at zero instead of being divided by its
  // length.
  mod3DMath::normalize(zero);
  expectPoint(zero, 0, 0, 0);
  // Returns the unit vector, where normalize above changes its argument.
  const Vector3D unit = mod3DMath::NormalizeVector({0, 0, -2});
  EXPECT_EQ(unit.z, -1);
  EXPECT_EQ(mod3DMath::NormalizeVector({}).x, 0);
  Point3D m;
  mod3DMath::getMidPoint({1, 2, 3}, {3, 4, 5}, m);
  expectPoint(m, 2, 3, 4);
}

TEST(Math3D, FaceNormalTurnsAwayFromTheReferencePoint) {
  const Point3D q{0, 0, 0}, r{1, 0, 0}, s{0, 1, 0};
  expectPoint(mod3DMath::getPlaneNormal(q, r, s), 0, 0, 1);
  // Three points on one line span no plane, so the normal is the zero vector.
  expectPoint(mod3DMath::getPlaneNormal(q, r, {2, 0, 0}), 0, 0, 0);
  expectPoint(mod3DMath::getFaceNormal(q, r, s, {0, 0, -1}), 0, 0, 1);
  // The reference point lies on the side the normal points to, so the normal is reversed. In the
  // case before, it lies behind the face and the normal is kept.
  expectPoint(mod3DMath::getFaceNormal(q, r, s, {0, 0, 1}), 0, 0, -1);
  expectPoint(mod3DMath::getFaceNormal(q, r, s, {5, 5, 0}), 0, 0, 1);  // in the plane: kept
}

TEST(Math3D, FacesTurnWithTheirNormalsAndMoveWithout) {
  std::vector<Face3D> faces(1);
  faces[0].edges = {{{0, 0, 1}, {0, 0, 2}}};
  faces[0].normal = {0, 0, 1};
  mod3DMath::RotateFaces(0, kPi / 2, 0, faces);
  expectPoint(faces[0].edges[0].p1, 1, 0, 0);
  expectPoint(faces[0].normal, 1, 0, 0);
  mod3DMath::TranslateFaces(0, 5, 0, faces);
  expectPoint(faces[0].edges[0].p2, 2, 5, 0);
  // The normal is a direction and not a place: a rotation has to turn it, but a translation must
  // not add to it.
  expectPoint(faces[0].normal, 1, 0, 0);
}

TEST(Math3D, AxisRotationTurnsTheOtherWay) {
  std::vector<Line3D> lines = {{{0, 0, 1}, {1, 0, 0}}};
  // The same quarter turn about y with RotateLinesXYZ takes north to +x, here it goes to -x.
  // Changing from one routine to the other means negating the angle.
  mod3DMath::RotateLinesAboutAxis(0, 1, 0, kPi / 2, lines);
  expectPoint(lines[0].p1, -1, 0, 0);
  expectPoint(lines[0].p2, 0, 0, 1);
}

}  // namespace
