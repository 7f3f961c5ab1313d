/*
 * Checks the conversion of a polar position round a tower (distance and azimuth) into offsets from
 * a face and a leg, and back again. The azimuth relative to the tower's orientation selects the
 * face and the leg, and the offsets are then measured from these. Worked examples fix the numbers
 * for three legs, four legs and a round pole, and a sweep checks that both directions undo each
 * other. The last test carries a position over to a tower of another face width.
 */
#include "face_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CommonFunctions;

TEST(FacePosition, FaceAndLegIndexes) {
  struct Case {
    float r;
    int16_t legs, face, leg;
  };
  // Upper limits belong to the lower sector. With three legs face 1 runs from 0 to 120, and leg 2
  // from above 60 to 180. With four legs the faces change at 45, 135, 225 and 315, and face 4
  // spans north, while the legs change at 90, 180 and 270. An azimuth outside 0 to 360, or another
  // number of legs, gives 0.
  const Case cases[] = {
      {0, 3, 1, 1},     {60, 3, 1, 1},   {60.01f, 3, 1, 2}, {120, 3, 1, 2},  {120.5f, 3, 2, 2},
      {180, 3, 2, 2},   {240, 3, 2, 3},  {300, 3, 3, 3},    {300.5f, 3, 3, 1}, {360, 3, 3, 1},
      {0, 4, 4, 1},     {45, 4, 4, 1},   {45.001f, 4, 1, 1}, {90, 4, 1, 1},  {135, 4, 1, 2},
      {225, 4, 2, 3},   {315, 4, 3, 4},  {350, 4, 4, 4},    {360, 4, 4, 4},  {-1, 3, 0, 0},
      {361, 4, 0, 0},   {10, 5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFaceIndexOfAzimuth(c.r, c.legs), c.face) << c.r << " " << c.legs;
    EXPECT_EQ(GetLegIndexOfAzimuth(c.r, c.legs), c.leg) << c.r << " " << c.legs;
  }
}

struct FacePos {
  float faceAz = -1, faceOffset = -1, legAz = -1, legOffset = -1;
};

FacePos toFace(double orientation, int16_t type, float distance, float azimuth, int16_t legs,
               float w) {
  FacePos f;
  ConvPolarToFaceOffset(orientation, type, distance, azimuth, legs, w, f.faceAz, f.faceOffset,
                        f.legAz, f.legOffset);
  return f;
}

TEST(FacePosition, ThreeLegsWorkedExample) {
  // The point lies on the normal of face 1, at 60. The face is 6 / (2 * sqrt(3)) = 1.732 from the
  // centre, which leaves 3.268 in front of it. Both legs are half a width away; the tie goes to
  // the leg at 120, with the offset negative.
  const FacePos f = toFace(0, 1, 5, 60, 3, 6);
  EXPECT_NEAR(f.faceAz, 60, 1e-4);
  EXPECT_NEAR(f.faceOffset, 5 - 6 / (2 * std::sqrt(3.0)), 1e-4);
  EXPECT_NEAR(f.legAz, 120, 1e-4);
  EXPECT_NEAR(f.legOffset, -3, 1e-4);
}

TEST(FacePosition, FourLegsWorkedExample) {
  // The relative azimuth is 0, hence face 4 with normal 0 + 10. Half the width is 1, so 4 - 1 = 3
  // lies in front of the face, and the leg is at 315 + 10 = 325.
  const FacePos f = toFace(10, 1, 4, 10, 4, 2);
  EXPECT_NEAR(f.faceAz, 10, 1e-4);
  EXPECT_NEAR(f.faceOffset, 3, 1e-4);
  EXPECT_NEAR(f.legAz, 325, 1e-4);
  EXPECT_NEAR(f.legOffset, -1, 1e-4);
}

TEST(FacePosition, AzimuthBelowTheOrientationWrapsAround) {
  // orientation 30, azimuth 10: r = 340, face 4 of a four-legged tower, normal 0 + 30.
  const FacePos f = toFace(30, 1, 4, 10, 4, 2);
  EXPECT_NEAR(f.faceAz, 30, 1e-4);
  // orientation 20 on face 350 gives 10; a sum of exactly 360 stays 360.
  EXPECT_NEAR(toFace(20, 1, 5, 320, 3, 6).faceAz, 320, 1e-4);
  const FacePos wrap = toFace(50, 1, 5, 350, 3, 6);  // r = 300: face 3, normal 300, + 50 = 350
  EXPECT_NEAR(wrap.faceAz, 350, 1e-4);
  const FacePos over = toFace(70, 1, 5, 10, 3, 6);  // r = 300, 300 + 70 = 370 -> 10
  EXPECT_NEAR(over.faceAz, 10, 1e-4);
  const FacePos exact = toFace(60, 1, 5, 0, 3, 6);  // r = 300, 300 + 60 = 360 stays
  EXPECT_NEAR(exact.faceAz, 360, 1e-4);
}

TEST(FacePosition, RoundPole) {
  FacePos f;
  // For a round pole the leg outputs are not written, so these marks must come back unchanged.
  f.legAz = 7;
  f.legOffset = 8;
  ConvPolarToFaceOffset(0, 3, 3, 90, 4, 2, f.faceAz, f.faceOffset, f.legAz, f.legOffset);
  // For type 3 the first output is an arc length and not an angle: a quarter turn at radius 1 is
  // pi / 2. The offset is measured from the surface, 3 - 1 = 2.
  EXPECT_NEAR(f.faceAz, 1.5708, 1e-4);
  EXPECT_NEAR(f.faceOffset, 2, 1e-6);
  EXPECT_EQ(f.legAz, 7);
  EXPECT_EQ(f.legOffset, 8);
  float distance = 0, azimuth = 0;
  ConvFaceOffsetToPolar(0, 3, f.faceAz, f.faceOffset, 0, 0, 4, 2, distance, azimuth);
  EXPECT_NEAR(distance, 3, 1e-5);
  EXPECT_NEAR(azimuth, 90, 1e-3);
  // An arc of two and a quarter turns round a pole 2 wide, with the tower turned by 30.
  ConvFaceOffsetToPolar(30, 3, float(2.25 * 3.14159265358979 * 2), 1, 0, 0, 4, 2, distance, azimuth);
  // 2.25 turns are 810 degrees; whole turns drop out and leave 90, to which the orientation adds
  // 30.
  EXPECT_NEAR(azimuth, 120, 1e-3);
}

TEST(FacePosition, RoundTripsForThreeAndFourLegs) {
  for (int16_t legs : {int16_t{3}, int16_t{4}}) {
    for (double orientation : {0.0, 25.0}) {
      for (float azimuth = 5; azimuth < 360; azimuth += 20) {
        // With four legs the face is 3 from the centre, so a distance of 2 lies behind it and
        // tries a negative face offset as well.
        for (float distance : {2.0f, 5.0f, 9.0f}) {
          const FacePos f = toFace(orientation, 1, distance, azimuth, legs, 6);
          float d = 0, a = 0;
          ConvFaceOffsetToPolar(orientation, 1, f.faceAz, f.faceOffset, f.legAz, f.legOffset,
                                legs, 6, d, a);
          EXPECT_NEAR(d, distance, 1e-3) << legs << " " << orientation << " " << azimuth;
          // Both sides are brought into 0 to 360 first, so a result that differs by a full turn
          // still counts as equal.
          EXPECT_NEAR(std::fmod(a + 360, 360.0), std::fmod(azimuth + 360, 360.0), 2e-3)
              << legs << " " << orientation << " " << azimuth << " " << distance;
        }
      }
    }
  }
}

TEST(FacePosition, ThreeLegsFromTheFirstLeg) {
  // One unit in front of the centre line (X = 1), f = 3 + 1 beyond the first leg.
  const float a = static_cast<float>(6 / (2 * std::sqrt(3.0)));
  float d = 0, az = 0;
  ConvFaceOffsetToPolar(0, 1, 60, 1 - a, 0, 1, 3, 6, d, az);
  EXPECT_NEAR(d, std::sqrt(17.0), 1e-4);
  // The distances are 1 forward and 4 sideways: 60 - 75.96 = -15.96, which is reported as 344.04.
  EXPECT_NEAR(az, 360 + 60 - std::atan(4.0) * 180 / 3.14159265358979, 1e-3);
  // Both distances cancel to 0. No direction exists there, and the azimuth is plain 0 without the
  // 60 of the face.
  ConvFaceOffsetToPolar(0, 1, 60, -a, 0, -3, 3, 6, d, az);  // at the centre
  EXPECT_EQ(az, 0);
}

TEST(FacePosition, CarriedToAnotherFaceWidth) {
  // Same width: the face position is that of the direct conversion.
  for (float azimuth : {30.0f, 60.0f, 100.0f, 200.0f, 330.0f}) {
    for (int16_t legs : {int16_t{3}, int16_t{4}}) {
      const FacePos direct = toFace(0, 1, 5, azimuth, legs, 6);
      FacePos carried;
      ConvPolarToLegOffset(6, 6, 5, azimuth, legs, carried.faceAz, carried.faceOffset,
                           carried.legAz, carried.legOffset);
      // fmod turns a face azimuth of 360 into 0, the form expected of the carried position.
      EXPECT_NEAR(carried.faceAz, std::fmod(direct.faceAz, 360.0f), 1e-4) << azimuth;
      EXPECT_NEAR(carried.faceOffset, direct.faceOffset, 1e-4) << azimuth;
      // Midway between two legs either one is a correct answer, so the leg is not compared there.
      // At azimuth 60 with three legs the offset is -3, and |-3| equals |3 - 6|.
      if (std::fabs(std::fabs(direct.legOffset) - std::fabs(-direct.legOffset - 6)) > 1e-3) {
        EXPECT_NEAR(carried.legAz, direct.legAz, 1e-4) << azimuth << " " << legs;
        EXPECT_NEAR(carried.legOffset, direct.legOffset, 1e-4) << azimuth << " " << legs;
      }
    }
  }
  // A wider face keeps the distance in front of the face.
  FacePos narrow, wide;
  ConvPolarToLegOffset(6, 6, 5, 60, 3, narrow.faceAz, narrow.faceOffset, narrow.legAz,
                       narrow.legOffset);
  ConvPolarToLegOffset(6, 9, 5, 60, 3, wide.faceAz, wide.faceOffset, wide.legAz, wide.legOffset);
  EXPECT_NEAR(wide.faceOffset, narrow.faceOffset, 1e-4);
  // The point stays on the middle of the face, so the leg offset grows to half the new width, 9 /
  // 2.
  EXPECT_NEAR(wide.legOffset, -4.5, 1e-4);
  EXPECT_NEAR(wide.legAz, 120, 1e-4);
}

}  // namespace
