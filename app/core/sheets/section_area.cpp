#include "section_area.h"

namespace {

constexpr double kQuarterPi = 0.7854;
constexpr double kTeeFactor = 3.29;

}  // namespace

namespace General {

float CalcSectionArea(std::int32_t shapeCode, float a, float b, float c, float d) {
  double A = a, B = b, C = c;
  const double D = d;
  // Codes 1 to 4 test two of the dimensions: both zero is no section, one zero takes a partner.
  if (shapeCode >= 1 && shapeCode <= 4) {
    const double second = shapeCode == 4 ? C : B;
    if (A + second == 0) return -1;
    if (shapeCode <= 2) {
      if (A == 0) A = B;
      if (B == 0) B = A;
    } else if (shapeCode == 3) {
      if (A == 0) A = C;
      if (B == 0) B = C;
    } else {
      if (A == 0) A = C;
      if (C == 0) C = B;
    }
  }
  double area = 0;
  switch (shapeCode) {
    case 1: area = kQuarterPi * A * B; break;
    case 2: area = kQuarterPi * (A * B - (A - 2 * C) * (B - 2 * C)); break;
    case 3: area = A * B; break;
    case 4: area = A * C; break;
    case 5: area = C * (A + B - C); break;
    case 6: area = A * C + 2 * D * (B - C); break;
    case 7: area = 2 * C * (A + B - kTeeFactor * C); break;
    // Two flanges B wide and D thick, and the web of thickness C between them.
    case 8: area = 2 * B * D + (A - 2 * D) * C; break;
    default: break;
  }
  return static_cast<float>(area);
}

}  // namespace General
