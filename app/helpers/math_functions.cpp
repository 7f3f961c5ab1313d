/*
 * A small calculator whose arc and hyperbolic functions read the stored x, while sqrt, frac and
 * atan take an argument. set_constants must run before asin or Acos, because pi starts at 0.
 */
#include "math_functions.h"

#include <cmath>

void MathFunctions::set_constants() {
  pi = 3.14159265358979;
  e = 2.71828182845905;
}

void MathFunctions::set_variable(double value) {
  x = value;
  // No calculation clears an earlier code, so a fault stands until this reset.
  errorCode = 0;
}

double MathFunctions::sqrt(double value) {
  if (value >= 0) return std::sqrt(value);
  errorCode = 4;
  return 0;
}

// floor goes downward, so -1.25 gives 0.75.
double MathFunctions::frac(double value) const { return value - std::floor(value); }

double MathFunctions::asin() {
  // The open interval keeps the divisor above zero; the ends are answered directly.
  if (x > -1 && x < 1) return std::atan(x / std::sqrt(1 - x * x));
  if (x == -1) return -pi / 2;
  if (x == 1) return pi / 2;
  errorCode = 5;
  return 0;
}

double MathFunctions::Acos() {
  if (x > 0 && x <= 1) return std::atan(std::sqrt(1 - x * x) / x);
  if (x >= -1 && x < 0) return std::atan(std::sqrt(1 - x * x) / x) + pi;
  if (x == 0) return pi / 2;
  errorCode = 6;
  return 0;
}

double MathFunctions::atan(double value) const { return std::atan(value); }

double MathFunctions::SinH() const { return (std::exp(x) - std::exp(-x)) / 2; }
double MathFunctions::CosH() const { return (std::exp(x) + std::exp(-x)) / 2; }
double MathFunctions::tanh() const {
  return (std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x));
}
