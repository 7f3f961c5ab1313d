// Angle section values against hand calculations of the textbook formulas.
#include "angle_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using modResistancesCalc::Angleprop;
using modResistancesCalc::SchiffAngleCenterofGravity;
using modResistancesCalc::SectionProperties;

TEST(AngleSections, SingleAngleCentroidAndArea) {
  SectionProperties p;
  ASSERT_TRUE(Angleprop(1, 4, 4, 0.5f, 0, p));
  EXPECT_FLOAT_EQ(p.Area, 3.75f);  // (4 + 4 - 0.5) 0.5
  EXPECT_NEAR(p.Centroid, 1.1833, 1e-4);  // (16 + 0.5 * 3.5) / 15
  EXPECT_GT(p.I4, p.I3);
  EXPECT_FLOAT_EQ(p.rmin, p.rz);
  // Unequal legs: the centroid is measured along leg B.
  ASSERT_TRUE(Angleprop(1, 6, 4, 0.5f, 0, p));
  EXPECT_NEAR(p.Centroid, (16 + 0.5 * 5.5) / (2 * 9.5), 1e-5);
}

TEST(AngleSections, BackToBackGroupWidensIyOnly) {
  SectionProperties one, two;
  ASSERT_TRUE(Angleprop(1, 3, 3, 0.25f, 0, one));
  ASSERT_TRUE(Angleprop(2, 3, 3, 0.25f, 0, two));
  EXPECT_FLOAT_EQ(two.Area, 2 * one.Area);
  EXPECT_FLOAT_EQ(two.Ix, one.Ix);
  EXPECT_NEAR(two.Iy, 2 * one.Iy + 2 * one.Area * std::pow(one.Centroid + 0.375f / 2, 2), 1e-4);
}

TEST(AngleSections, DegenerateSizesLeaveTheRecord) {
  SectionProperties p;
  p.Centroid = 7;
  EXPECT_FALSE(Angleprop(1, 0.5f, 0, 0.5f, 0, p));
  EXPECT_FLOAT_EQ(p.Centroid, 7);
}

TEST(AngleSections, BentLegCentroid) {
  float x = 0;
  ASSERT_TRUE(SchiffAngleCenterofGravity(4, 0.375f, x));
  EXPECT_NEAR(x, 1.5462, 1e-4);
  ASSERT_TRUE(SchiffAngleCenterofGravity(4, 0.5f, x));
  EXPECT_NEAR(x, 1.5932, 1e-4);
  x = 9;
  EXPECT_FALSE(SchiffAngleCenterofGravity(0.5f, 1, x));  // leg of t / 2
  EXPECT_FLOAT_EQ(x, 9);
}

}  // namespace
