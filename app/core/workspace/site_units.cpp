/*
 * Converts a project's wind speeds and its ice and frost lengths in place, all seven values in one
 * direction chosen from the first letters of the two unit names.
 */
#include "site_units.h"

#include <cctype>

namespace General {

namespace {

constexpr double kMphToMs = 0.44704;
constexpr double kInToMm = 25.3807;

char unitsLetter(std::string_view units) {
  return units.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(units.front())));
}

// Stored singles times a double factor, as the values were always converted.
void scale(float& value, double factor, bool multiply) {
  // The product is formed in double and then rounded to float. Going to metric, 100 mph becomes
  // 44.704 m/s; -1 fails the test and stays.
  if (value > -1) value = static_cast<float>(multiply ? value * factor : value / factor);
}

}  // namespace

void ConvertSiteDataUnits(std::string_view from, std::string_view to, float& V_max, float& V_min, float& Vi_max,
                          float& Vi_min, float& depth, float& Ti_max, float& Ti_min) {
  const char fromLetter = unitsLetter(from), toLetter = unitsLetter(to);
  // Returns before any value is touched.
  if (fromLetter == toLetter || (toLetter != 'M' && toLetter != 'I')) return;
  const bool toMetric = toLetter == 'M';
  for (float* speed : {&V_max, &V_min, &Vi_max, &Vi_min}) scale(*speed, kMphToMs, toMetric);
  for (float* length : {&depth, &Ti_max, &Ti_min}) scale(*length, kInToMm, toMetric);
}

}  // namespace General
