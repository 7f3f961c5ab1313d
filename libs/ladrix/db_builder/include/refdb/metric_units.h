#pragma once
// The metric database files hold the imperial values times the database editors' unit factors; an entry
// converted here is the one the editors' auto completion makes on the metric sheet.

#include "refdb/database_builder.h"

namespace refdb {

inline constexpr double kLengthFactor = 25.3807;     // in to mm, as the editors count it (not 25.4)
inline constexpr double kWeightFactor = 1.4882;      // plf to kg/m
inline constexpr double kStrengthFactor = 4.4482;    // kip to kN
inline constexpr double kAreaFactor = 645.1605;      // in² to mm²
inline constexpr double kModulusFactor = 6.8948;     // ksi to MPa

// Sizes, dimensions and weight; the nominal size of the waveguide kinds "EW" and "WR" is a designation and
// stays as it is.
TxLineEntry metricTxLine(const TxLineEntry& imperial);

// Diameter, strength, weight, area and both moduli (rounded to whole MPa); the thermal coefficient is per
// degree Celsius in both files.
GuyEntry metricGuy(const GuyEntry& imperial);

}  // namespace refdb
