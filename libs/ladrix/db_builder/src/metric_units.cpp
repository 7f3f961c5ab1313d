#include "refdb/metric_units.h"

#include <cctype>
#include <cmath>

namespace refdb {

namespace {

float scaled(float value, double factor) { return static_cast<float>(value * factor); }

// Whole numbers in the file; halves go to the even neighbour as the editors' integer conversion does.
int32_t scaledModulus(int32_t value, double factor) { return static_cast<int32_t>(std::nearbyint(value * factor)); }

bool waveguide(const std::string& kind) {
  std::string upper = kind;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "EW" || upper == "WR";
}

}  // namespace

TxLineEntry metricTxLine(const TxLineEntry& imperial) {
  TxLineEntry m = imperial;
  if (!waveguide(imperial.kind)) m.size = scaled(imperial.size, kLengthFactor);
  m.dv = scaled(imperial.dv, kLengthFactor);
  m.dh = scaled(imperial.dh, kLengthFactor);
  m.weight = scaled(imperial.weight, kWeightFactor);
  return m;
}

GuyEntry metricGuy(const GuyEntry& imperial) {
  GuyEntry m = imperial;
  m.diameter = scaled(imperial.diameter, kLengthFactor);
  m.strength = scaled(imperial.strength, kStrengthFactor);
  m.weight = scaled(imperial.weight, kWeightFactor);
  m.area = scaled(imperial.area, kAreaFactor);
  m.modulus = scaledModulus(imperial.modulus, kModulusFactor);
  m.prestretchedModulus = scaledModulus(imperial.prestretchedModulus, kModulusFactor);
  return m;
}

}  // namespace refdb
