/*
 * Turns the six dialog values into the rows of the standard loading conditions, without touching
 * the project. The standard selects the load factors, the units select the ice density, and the
 * service values decide whether two or four groups come back. The caller appends them in the order
 * given here.
 */
#include "loading_conditions.h"

namespace {

struct UltimateFactors {
  double c1, c2, c3;
};

// The project's standard must match exactly; one not listed gets the last set, 1.0, 1.25 and 1.5.
UltimateFactors FactorsOf(std::string_view standard) {
  if (standard == "G" || standard == "H") return {0.7, 1.2, 1.0};
  if (standard == "C12" || standard == "C18") return {0.7, 1.25, 1.45};
  return {1.0, 1.25, 1.5};
}

}  // namespace

std::string_view SuppressionTable(std::int16_t towerType) {
  switch (towerType) {
    case 1: return "SUPPRESS PRINTING - GUYED";
    case 2: return "SUPPRESS PRINTING - SELF SUPPORTING";
    case 3: return "SUPPRESS PRINTING - ANALYSIS";
    default: return "SUPPRESS PRINTING - LOADING CALCULATIONS";
  }
}

std::vector<CombinationGroup> StandardCombinationGroups(const WindAndIce& v, std::string_view standard,
                                                        std::string_view units) {
  // Wind speed or pressure switches the service groups on; ice alone does not. A service ice of 10
  // with both others 0 still gives two groups.
  const bool service = v.ServicePressure + v.ServiceWind > 0;
  // Ice density in kg/m3, or the same in lb/ft3.
  const double density = units == "M" ? 900.0 : 56.1852;
  const UltimateFactors f = FactorsOf(standard);
  const auto wind = [&](float speed, float pressure, float ice) {
    return std::vector<double>{0, speed, pressure, ice, density, 1, 10};
  };
  // Without service groups no suppression row is made and the table stays as created. Otherwise
  // column 6 is 1 for the ultimate groups and 0 for the service groups.
  const auto suppression = [&](double serviceCol) -> std::optional<std::vector<double>> {
    if (!service) return std::nullopt;
    return std::vector<double>{0, 1, 1, 1, 0, serviceCol, 0, 0};
  };
  const std::vector<double> serviceFactors{1, 1, 1, 1, 1, 0.01};
  // The wind-only ultimate group passes no load factors, so that condition keeps those it was
  // created with.
  std::vector<CombinationGroup> groups{
      {"Generating 12 wind only LCs for Ultimate Limit States...", wind(v.StrengthWind, v.StrengthPressure, 0),
       std::nullopt, suppression(1)},
      {"Generating 12 wind and ice LCs for Ultimate Limit States...",
       wind(v.StrengthWind, v.StrengthPressure, v.StrengthIce), std::vector<double>{f.c1, f.c2, f.c3, 1, 1, 0.01},
       suppression(1)},
  };
  if (service) {
    groups.push_back({"Generating 12 wind only LCs for Serviceability Limit States...",
                      wind(v.ServiceWind, v.ServicePressure, 0), serviceFactors, suppression(0)});
    groups.push_back({"Generating 12 wind and ice LCs for Serviceability Limit States...",
                      wind(v.ServiceWind, v.ServicePressure, v.ServiceIce), serviceFactors, suppression(0)});
  }
  return groups;
}
