/*
 * Checks the polynomial least-squares fit: a test sets the degree, adds points, then reads
 * coefficients or fitted values. Setting the degree drops the points, so it has to come first.
 * Points added after a reading are taken into the next one.
 */
#include "regression.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Regression, ParabolaThroughThreePoints) {
  RegressionObject r;
  // Three points cannot settle a cubic, so the fit is the parabola through them and the
  // coefficient of degree 3 reads exactly 0.
  r.Degree(3);
  r.XYAdd(-1, 1);
  r.XYAdd(0, 0);
  r.XYAdd(1, 1);
  EXPECT_EQ(r.XYCount(), 3);
  EXPECT_NEAR(r.coeff(0), 0, 1e-12);
  EXPECT_NEAR(r.coeff(1), 0, 1e-12);
  EXPECT_NEAR(r.coeff(2), 1, 1e-12);
  EXPECT_EQ(r.coeff(3), 0);
  EXPECT_NEAR(r.coeff(-2), 1, 1e-12);
  EXPECT_NEAR(r.RegVal(0.5), 0.25, 1e-12);
}

TEST(Regression, DishProfile) {
  // The dish shape: degree 3 with (-D/2, depth), (0, 0), (D/2, depth) is a parabola.
  RegressionObject r;
  r.Degree(3);
  const double d = 6, depth = 1.5;
  r.XYAdd(-d / 2, depth);
  r.XYAdd(0, 0);
  r.XYAdd(d / 2, depth);
  // Halfway from the middle to the rim, the depth is (1.5 / 3) squared, a quarter of the full
  // depth.
  EXPECT_NEAR(r.RegVal(1.5), depth / 4, 1e-12);
  EXPECT_NEAR(r.RegVal(-3), depth, 1e-12);
}

TEST(Regression, LeastSquaresLine) {
  RegressionObject r;
  r.Degree(1);
  // The means are 1.5 and 2.5 and the sums of products 4 and 5, so the slope is 4 / 5 = 0.8 and
  // the intercept 2.5 - 0.8 * 1.5 = 1.3.
  const double xs[] = {0, 1, 2, 3}, ys[] = {1, 3, 2, 4};
  for (int i = 0; i < 4; ++i) r.XYAdd(xs[i], ys[i]);
  EXPECT_NEAR(r.coeff(1), 0.8, 1e-12);
  EXPECT_NEAR(r.coeff(0), 1.3, 1e-12);
}

TEST(Regression, HighDegreeFitsAPolynomialExactly) {
  RegressionObject r;
  r.Degree(5);
  auto f = [](double x) { return 2 - x + 0.5 * x * x * x - 0.1 * std::pow(x, 5); };
  // Nine points from -2 to 2 exceed the six coefficients, but all lie on the polynomial, so the
  // fit must return it.
  for (int i = 0; i < 9; ++i) r.XYAdd(i * 0.5 - 2, f(i * 0.5 - 2));
  for (double x : {-1.3, 0.2, 1.7}) EXPECT_NEAR(r.RegVal(x), f(x), 1e-8) << x;
  EXPECT_NEAR(r.coeff(5), -0.1, 1e-9);
}

TEST(Regression, NoPointsAndOnePoint) {
  RegressionObject r;
  EXPECT_EQ(r.Degree(), 2);
  EXPECT_EQ(r.XYCount(), 0);
  EXPECT_EQ(r.RegVal(3), 0);
  for (int k = -3; k <= 3; ++k) EXPECT_EQ(r.coeff(k), 0);
  r.XYAdd(2, 5);
  // One point gives a constant, whatever the degree.
  EXPECT_EQ(r.RegVal(-10), 5);
  EXPECT_EQ(r.RegVal(7), 5);
  EXPECT_EQ(r.coeff(1), 0);
}

TEST(Regression, DegreeOutOfRange) {
  for (int bad : {26, -1}) {
    RegressionObject r;
    r.Degree(1);
    r.XYAdd(0, 1);
    r.XYAdd(1, 3);
    try {
      r.Degree(bad);
      FAIL() << bad;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 6000);
      EXPECT_EQ(e.description(),
                std::to_string(bad) + " is an invalid property value! Use 0<= Degree <= 25");
    }
    EXPECT_EQ(r.Degree(), 1);
    EXPECT_EQ(r.XYCount(), 2);
    EXPECT_NEAR(r.RegVal(2), 5, 1e-12);
  }
  RegressionObject ok;
  // Both ends of the range are accepted. Degree 0 fits the mean, (4 + 8) / 2 = 6, at every x.
  ok.Degree(25);
  ok.Degree(0);
  ok.XYAdd(1, 4);
  ok.XYAdd(3, 8);
  EXPECT_DOUBLE_EQ(ok.RegVal(100), 6);
}

TEST(Regression, SettingTheDegreeClearsAndAddingRefits) {
  RegressionObject r;
  r.Degree(1);
  r.XYAdd(0, 0);
  r.XYAdd(1, 1);
  EXPECT_NEAR(r.RegVal(2), 2, 1e-12);
  r.XYAdd(2, 4);  // the next value solves again
  EXPECT_NEAR(r.coeff(1), 2, 1e-12);
  // Setting the degree it already has clears the points as well.
  r.Degree(1);
  EXPECT_EQ(r.XYCount(), 0);
  EXPECT_EQ(r.RegVal(2), 0);
}

TEST(Regression, UnsolvablePointsLeaveTheFitUnsettled) {
  RegressionObject r;
  r.Degree(1);
  r.XYAdd(2, 1);
  r.XYAdd(2, 3);  // one x only: no line through them
  // The value itself is left open; it just has to be finite.
  const double v = r.RegVal(5);
  EXPECT_TRUE(std::isfinite(v));
  r.XYAdd(4, 5);  // now it can be solved
  // The mean at x = 2 is 2 and the point at 4 is 5, so the slope is 3 / 2.
  EXPECT_NEAR(r.coeff(1), 1.5, 1e-12);
}

}  // namespace
