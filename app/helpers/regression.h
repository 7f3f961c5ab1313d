// A least-squares polynomial fit of a chosen degree over points added one at a time.
#pragma once

#include <array>
#include <cstdint>

class RegressionObject {
public:
  static constexpr int32_t kMaxDegree = 25;

  RegressionObject();

  // Clears the sums and coefficients; the degree stays.
  void Init();
  // The coefficient of x to the power |exponent|; 0 above the degree in use.
  double coeff(int32_t exponent);
  int32_t Degree() const { return degree_; }
  // 0 to 25 clears the sums and sets the degree; any other value is error 6000 from
  // "RegressionObject", the degree and sums unchanged.
  void Degree(int32_t newValue);
  int32_t XYCount() const;
  void XYAdd(double x, double y);
  // The fitted polynomial at x.
  double RegVal(double x);

private:
  // The requested degree, lowered to the point count minus 1 when there are too few points.
  int32_t degreeInUse() const;
  void ComputeFit();
  void BuildMatrix(int n);
  bool GaussSolve(int n);

  int32_t degree_ = 2;
  std::array<double, 2 * kMaxDegree + 1> xSums_{};
  std::array<double, kMaxDegree + 1> xySums_{};
  std::array<std::array<double, kMaxDegree + 2>, kMaxDegree + 1> matrix_{};
  std::array<double, kMaxDegree + 1> coefficients_{};
  bool computed_ = false;
};
