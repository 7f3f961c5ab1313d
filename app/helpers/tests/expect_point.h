// A point compared coordinate by coordinate, to single-precision rounding by default.
#pragma once

#include "geometry_records.h"

#include <gtest/gtest.h>

inline void expectPoint(const Point3D& p, double x, double y, double z, double tolerance = 1e-5) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
  EXPECT_NEAR(p.z, z, tolerance);
}
