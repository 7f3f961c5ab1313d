// The standard wind and wind-and-ice loading conditions: which groups are made, and what their
// WIND LOADING, LOAD FACTORS and print-suppression rows hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The six values of the "Wind and Ice" dialog.
struct WindAndIce {
  float StrengthWind = 0, StrengthPressure = 0, StrengthIce = 0;
  float ServiceWind = 0, ServicePressure = 0, ServiceIce = 0;
};

// One group: a new loading condition at azimuth 0 whose rows are these, then turned copies.
struct CombinationGroup {
  std::string Stage;  // the wait dialog's second row while the group is made
  std::vector<double> WindLoading;                 // columns 1 to 7
  std::optional<std::vector<double>> LoadFactors;  // columns 1 to 6; none: kept as created
  std::optional<std::vector<double>> Suppression;  // columns 1 to 8; only with the service set
};

// The project's print-suppression table by tower type.
std::string_view SuppressionTable(std::int16_t towerType);

// The groups in the order they are appended: ultimate wind only and wind and ice, then the same
// for serviceability when a service wind speed or velocity pressure is given.
std::vector<CombinationGroup> StandardCombinationGroups(const WindAndIce& values, std::string_view standard,
                                                        std::string_view units);
