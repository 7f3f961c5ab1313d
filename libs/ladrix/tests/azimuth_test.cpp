#include "ladrix/azimuth.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Azimuth, TrueAzimuthSteps) {
  struct Case {
    float azimuth, tower, sum, wrapped, value;
  };
  const Case cases[] = {{350, 20, 370, 10, 10},  {340, 20, 360, 0, 0},  {-30, 20, 50, 50, -50},
                        {0, 20, 20, 20, 20},     {355, 10, 365, 5, 5},  {360, 0, 360, 0, 0},
                        {5, -10, -5, -5, -5},    {-5, -10, -5, -5, 5},  {700, 30, 730, 370, 370}};
  for (const Case& c : cases) {
    const ladrix::TrueAzimuth t = ladrix::convertToTrueAzim(c.azimuth, c.tower);
    EXPECT_FLOAT_EQ(t.sum, c.sum) << c.azimuth << " " << c.tower;
    EXPECT_FLOAT_EQ(t.wrapped, c.wrapped) << c.azimuth << " " << c.tower;
    EXPECT_FLOAT_EQ(t.value, c.value) << c.azimuth << " " << c.tower;
  }
}

TEST(Azimuth, FromComponents) {
  struct Case {
    float a, b, c, want;
  };
  const Case cases[] = {{1, 1, 1, 90},   {-1, 1, 1, 270},         {1, -1, 1, 270}, {-1, 0, 1, 0},
                        {5, 3, 0, 0},    {1, 1.0000001f, 1, 90},  {3, 4, 5, 53.13010f},
                        {-3, -4, 5, 53.13010f}};
  for (const Case& c : cases) {
    const float got = ladrix::xyToAzim(c.a, c.b, c.c);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_NEAR(got, c.want, 1e-3) << c.a << " " << c.b << " " << c.c;
  }
}

TEST(Azimuth, TraceOfTheReaders) {
  std::ostringstream log;
  const float got = ladrix::tracedTrueAzim(-350, 20, [&](const auto&... parts) { (log << ... << parts) << '\n'; });
  EXPECT_FLOAT_EQ(got, -10);
  EXPECT_EQ(log.str(), "azimuth = -350m_truazim = 20temp = 370\ntemp = -10\n");
}
