/*
 * Fits the polynomial from running sums of powers of x and of y times those powers, so the points
 * themselves are not stored. The normal equations are solved only when a coefficient or a value is
 * asked for, and computed_ tells whether the coefficients still match the sums. Set the degree
 * before adding points, because setting it empties the sums.
 */
#include "regression.h"

#include "vb_rules.h"

#include <cmath>
#include <string>

RegressionObject::RegressionObject() { Init(); }

void RegressionObject::Init() {
  xSums_.fill(0);
  xySums_.fill(0);
  coefficients_.fill(0);
  computed_ = false;
}

void RegressionObject::Degree(int32_t newValue) {
  if (newValue < 0 || newValue > kMaxDegree)
    throw VB::Error(6000, std::to_string(newValue) +
                              " is an invalid property value! Use 0<= Degree <= " +
                              std::to_string(kMaxDegree));
  // The sums reach only twice the old degree, so they cannot serve a new one.
  Init();
  degree_ = newValue;
}

int32_t RegressionObject::XYCount() const { return static_cast<int32_t>(std::lround(xSums_[0])); }

int32_t RegressionObject::degreeInUse() const {
  const int32_t points = XYCount();
  // Three points settle at most a degree of 2, even if 5 is set. Without points this is -1, which
  // makes coeff and RegVal give 0.
  return points > degree_ ? degree_ : points - 1;
}

void RegressionObject::XYAdd(double x, double y) {
  computed_ = false;
  xSums_[0] += 1;
  xySums_[0] += y;
  double p = 1;
  for (int k = 1; k <= degree_; ++k) {
    p *= x;
    xSums_[k] += p;
    xySums_[k] += y * p;
  }
  // The matrix needs powers up to twice the degree, its right-hand side only up to the degree; p
  // carries on from the loop above.
  for (int k = degree_ + 1; k <= 2 * degree_; ++k) {
    p *= x;
    xSums_[k] += p;
  }
}

void RegressionObject::BuildMatrix(int n) {
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) matrix_[i][j] = xSums_[i + j];
    matrix_[i][n + 1] = xySums_[i];
  }
}

bool RegressionObject::GaussSolve(int n) {
  for (int i = 0; i < n; ++i) {
    int p = i;
    // Taking the largest remaining entry as pivot keeps the factors at 1 or below in size and so
    // limits rounding errors.
    for (int r = i + 1; r <= n; ++r)
      if (std::fabs(matrix_[r][i]) > std::fabs(matrix_[p][i])) p = r;
    if (p != i)
      for (int k = i; k <= n + 1; ++k) std::swap(matrix_[i][k], matrix_[p][k]);
    // A zero pivot means the equations have no single solution. The last pivot is tested in the
    // back substitution, as this loop ends at n - 1.
    if (matrix_[i][i] == 0) return false;
    for (int j = i + 1; j <= n; ++j) {
      const double f = matrix_[j][i] / matrix_[i][i];
      matrix_[j][i] = 0;
      for (int k = i + 1; k <= n + 1; ++k) matrix_[j][k] -= f * matrix_[i][k];
    }
  }
  // The results are collected apart so that a failed solve leaves coefficients_ as it was;
  // computed_ is then false and the next query solves again.
  std::array<double, kMaxDegree + 1> solved{};
  for (int i = n; i >= 0; --i) {
    double t = matrix_[i][n + 1];
    for (int j = i + 1; j <= n; ++j) t -= matrix_[i][j] * solved[j];
    if (matrix_[i][i] == 0) return false;
    solved[i] = t / matrix_[i][i];
    if (!std::isfinite(solved[i])) return false;
  }
  for (int i = 0; i <= n; ++i) coefficients_[i] = solved[i];
  return true;
}

void RegressionObject::ComputeFit() {
  const int n = degreeInUse();
  if (n < 0) return;
  BuildMatrix(n);
  computed_ = GaussSolve(n);
}

double RegressionObject::coeff(int32_t exponent) {
  if (!computed_) ComputeFit();
  const int32_t power = exponent < 0 ? -exponent : exponent;
  return power > degreeInUse() ? 0 : coefficients_[power];
}

double RegressionObject::RegVal(double x) {
  if (!computed_) ComputeFit();
  double sum = 0, p = 1;
  for (int k = 0; k <= degreeInUse(); ++k) {
    sum += p * coefficients_[k];
    p *= x;
  }
  return sum;
}
