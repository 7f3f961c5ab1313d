// A calculator object with its own constants, current value and error code.
#pragma once

#include <cstdint>

class MathFunctions {
public:
  double pi = 0;
  double e = 0;
  double x = 0;
  int16_t errorCode = 0;

  void set_constants();
  void set_variable(double value);
  // Square root for arguments from 0; else error code 4 and 0.
  double sqrt(double value);
  double frac(double value) const;
  // Arc sine and cosine of the current value; outside -1 to 1 error codes 5 and 6 and 0.
  double asin();
  double Acos();
  double atan(double value) const;
  // Hyperbolic functions of the current value.
  double SinH() const;
  double CosH() const;
  double tanh() const;
};
