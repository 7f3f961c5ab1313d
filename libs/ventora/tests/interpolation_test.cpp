/*
 * Checks the three table interpolation helpers: a strict linear one that throws on equal
 * abscissae, a row version that falls back to the lower anchor, and a three-point rule for aspect
 * ratios.
 */
#include "interpolation.h"

#include <gtest/gtest.h>

#include <stdexcept>

using ventora::interp_aspect;
using ventora::interp_linear;
using ventora::interp_row;

TEST(TableInterpolation, LinearThroughTwoPoints) {
  // 1.2 - 0.3 x 0.5 = 1.05; at x = 3 the same slope runs on to 0.6.
  EXPECT_DOUBLE_EQ(interp_linear(1, 2, 1.2, 0.9, 1.5), 1.05);
  EXPECT_DOUBLE_EQ(interp_linear(1, 2, 1.2, 0.9, 3), 0.6);  // extrapolates
  try {
    interp_linear(3, 3, 0, 1, 3);
    FAIL() << "equal abscissae were interpolated";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "x0 == x1; we cannot interpolate");
  }
}

TEST(TableInterpolation, RowKeepsTheLowerAnchorWhenItCannotInterpolate) {
  EXPECT_EQ(interp_row(3, 3, 0.7, 1.0, 5), 0.7);     // empty span
  EXPECT_EQ(interp_row(30, 45, 1.2, 1.2, 40), 1.2);  // flat row
  EXPECT_EQ(interp_row(30, 45, 1.0, 1.2, 30), 1.0);  // on the lower anchor
  // 6 of 15 along the span: 1.0 + 0.2 x 0.4.
  EXPECT_DOUBLE_EQ(interp_row(30, 45, 1.0, 1.2, 36), 1.08);
}

TEST(TableInterpolation, AspectRatioThreePointRule) {
  struct Case {
    double x;
    int32_t edition;
    double want;
  };
  // The anchors sit at 2.5, 7 and 25, with flat ends. Edition 9 moves the last to 40, so 25 gives
  // 0.8 + 0.4 x 18 / 33, about 1.018.
  const double low = 0.7, mid = 0.8, high = 1.2;
  const Case cases[] = {
      {1, 1, low},          {2.5, 1, low},       {4.75, 1, (low + mid) / 2},
      {7, 1, mid},          {16, 1, (mid + high) / 2},
      {25, 1, high},        {30, 1, high},
      {25, 9, mid + (high - mid) * 18 / 33},  // edition 9 runs on to 40
      {40, 9, high},        {50, 9, high},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(interp_aspect(c.x, low, mid, high, c.edition), c.want) << c.x;
}
