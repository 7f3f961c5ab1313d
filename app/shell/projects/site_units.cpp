#include "site_units.h"

#include "vb_rules.h"

namespace General {

void ConvertSiteDataUnits(std::string_view from, std::string_view to, float& V_max, float& V_min, float& Vi_max,
                          float& Vi_min, float& depth, float& Ti_max, float& Ti_min) {
  if (VB::UCase(from) == VB::UCase(to)) return;
  const bool toMetric = VB::UCase(to) == "M";
  auto conv = [toMetric](float& v, double factor) {
    if (v <= -1) return;
    v = static_cast<float>(toMetric ? v * factor : v / factor);
  };
  for (float* v : {&V_max, &V_min, &Vi_max, &Vi_min}) conv(*v, 0.44704);
  for (float* v : {&depth, &Ti_max, &Ti_min}) conv(*v, 25.3807);
}

}  // namespace General
