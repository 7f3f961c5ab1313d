/*
 * Checks the conversions between plane coordinates and azimuth with distance, and between the
 * centre and the end of a tilted member. Azimuths are in degrees, clockwise from the positive y
 * axis. The two polar conversions share one table-driven check, and the positions are tested by a
 * round trip and by a vertical case that can be worked out by hand.
 */
#include "plane_position.h"

#include <gtest/gtest.h>

namespace {

struct PolarCase {
  float x, y, az, dist;
};

template <class Convert>
void expectPolar(Convert convert, std::initializer_list<PolarCase> cases) {
  for (const auto& c : cases) {
    // No case expects -1, so a conversion that leaves a result unset fails.
    float az = -1, dist = -1;
    convert(c.x, c.y, az, dist);
    EXPECT_NEAR(az, c.az, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(dist, c.dist, 1e-5) << c.x << "," << c.y;
  }
}

TEST(PlanePosition, XYtoAzRadByQuadrant) {
  // For (-3, -4) the angle past 180 is atan(3/4), 36.8699, which gives 216.8699 at distance 5. The
  // origin has azimuth 0 here.
  expectPolar(General::XYtoAzRad,
              {{0, 1, 0, 1}, {1, 0, 90, 1}, {0, -1, 180, 1}, {-1, 0, 270, 1}, {0, 0, 0, 0},
               {1, 1, 45, 1.4142135f}, {-3, -4, 216.8699f, 5}, {2, -2, 135, 2.828427f}});
}

TEST(PlanePosition, AzRadToXY) {
  double x = 0, y = 0;
  General::AzRadToXY(90, 10, x, y);
  EXPECT_NEAR(x, 10, 1e-5);
  EXPECT_NEAR(y, 0, 1e-5);
  General::AzRadToXY(225, 2, x, y);
  EXPECT_NEAR(x, -1.4142136, 1e-5);
  EXPECT_NEAR(y, -1.4142136, 1e-5);
}

TEST(PlanePosition, XYToAzimuthDistanceByQuadrant) {
  // The origin gives azimuth 90 here, unlike XYtoAzRad, which gives 0.
  expectPolar(DiscreteApp::XYToAzimuthDistance,
              {{1, 1, 45, 1.4142135f}, {1, -1, 135, 1.4142135f}, {-1, -1, 225, 1.4142135f},
               {-1, 1, 315, 1.4142135f}, {-1, 0, 270, 1}, {1, 0, 90, 1}, {0, 0, 90, 0},
               {0, -2, 180, 2}, {0, 3, 0, 3}});
}

TEST(PlanePosition, CentreToEndAndBack) {
  const DiscreteApp::Position centres[] = {
      {5, 100, 30, 60, 0}, {5, 100, 30, 60, 45}, {3, 50, 300, 10, -30},
      {8, 20, 170, 250, 80}, {2, 10, 90, 0, -89}};
  for (const auto& c : centres) {
    // The same length must go into both directions, or the way back would not reach the centre.
    for (double length : {1.0, 4.0, 10.0}) {
      const auto end = DiscreteApp::CenterToEndPosition(c, length);
      const auto back = DiscreteApp::EndToCenterPosition(end, length);
      EXPECT_NEAR(back.radius, c.radius, 1e-4) << c.azimuth << " " << c.tilt;
      EXPECT_NEAR(back.elevation, c.elevation, 1e-4);
      EXPECT_NEAR(back.azimuth, c.azimuth, 1e-3);
      EXPECT_EQ(back.planOrientation, c.planOrientation);
      EXPECT_NEAR(back.tilt, c.tilt, 1e-6);
    }
  }
}

TEST(PlanePosition, VerticalEndIsStraightBelowTheCentre) {
  const DiscreteApp::Position centre{6, 100, 45, 30, 90};
  const auto end = DiscreteApp::CenterToEndPosition(centre, 10);
  // A vertical member of length 10 has its end 5 below the centre, at 100 - 5 = 95, with radius
  // and azimuth unchanged.
  EXPECT_NEAR(end.radius, 6, 1e-5);
  EXPECT_NEAR(end.azimuth, 45, 1e-3);
  EXPECT_NEAR(end.elevation, 95, 1e-5);
  EXPECT_EQ(end.tilt, 90);
  // A tilt that puts the computed end above the other end reports a downward tilt.
  const auto flipped = DiscreteApp::CenterToEndPosition({6, 100, 45, 30, -40}, 10);
  EXPECT_EQ(flipped.tilt, -40);
  EXPECT_GT(flipped.elevation, 100);
}

}  // namespace
