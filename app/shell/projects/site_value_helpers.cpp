#include "site_value_helpers.h"

#include <cctype>

#include "vb_rules.h"

namespace General {

namespace {

constexpr double kMphToMs = 0.44704;
constexpr double kInToMm = 25.3807;

char unitsLetter(std::string_view units) {
  return units.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(units.front())));
}

// Stored singles times a double factor, as the values were always converted.
void scale(float& value, double factor, bool multiply) {
  if (value > -1) value = static_cast<float>(multiply ? value * factor : value / factor);
}

}  // namespace

void ConvertSiteDataUnits(std::string_view fromUnits, std::string_view toUnits, float& speed1, float& speed2,
                          float& speed3, float& speed4, float& length1, float& length2, float& length3) {
  const char from = unitsLetter(fromUnits), to = unitsLetter(toUnits);
  if (from == to || (to != 'M' && to != 'I')) return;
  const bool toMetric = to == 'M';
  for (float* speed : {&speed1, &speed2, &speed3, &speed4}) scale(*speed, kMphToMs, toMetric);
  for (float* length : {&length1, &length2, &length3}) scale(*length, kInToMm, toMetric);
}

float ParseSingleOrDefault(std::string_view text, float defaultValue) {
  try {
    return VB::CSng(VB::CDbl(text));
  } catch (const VB::Error&) {
    return defaultValue;
  }
}

}  // namespace General
