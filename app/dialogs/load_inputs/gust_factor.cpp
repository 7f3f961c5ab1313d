/*
 * Brings the height to feet, picks a factor by standard and tower type, and rounds it. Exceptions
 * are caught here and do not reach the caller.
 */
#include "gust_factor.h"

#include "error_report.h"
#include "vb_rules.h"

#include <cmath>

namespace modGustFactor {

namespace {

float tiaFactor(std::int16_t towerType, float h) {
  switch (towerType) {
    case 1:
      return 0.85f;
    case 2:
      if (h <= 450) return 0.85f;
      // Rises linearly from 0.85 at 450 ft to 1.0 at 600 ft: 500 ft gives 0.85 + 0.15 * 0.333 =
      // 0.9.
      if (h < 600) return static_cast<float>(0.85 + 0.15 * (static_cast<double>(h) / 150.0 - 3.0));
      return 1.0f;
    case 3:
    case 4:
      return 1.1f;
    default:
      return 1.0f;
  }
}

}  // namespace

float CalcGustFactor(Prompter& prompter, std::string& standard, std::string& units,
                     std::int16_t& towerType, float& height) {
  try {
    float h = height;
    if (units == "M") {
      const double feet = static_cast<double>(height) * 3.2808;
      // The product fits a double but may exceed a float; error 6 is then reported as an overflow.
      if (!std::isfinite(static_cast<float>(feet))) throw VB::Error(6);
      h = static_cast<float>(feet);
    }
    float factor = 0;
    if (standard == "G" || standard == "H")
      factor = tiaFactor(towerType, h);
    else if (standard == "C12" || standard == "C18")
      factor = (towerType == 3 || towerType == 4) ? 2.5f : 2.0f;
    return static_cast<float>(VB::Round(factor, 2));
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "CalcGustFactor", CodeUnit::Module, "modGustFactor");
    return 0;
  }
}

}  // namespace modGustFactor
