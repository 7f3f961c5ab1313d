// The members of one PLAN BRACING row as discrete appurtenance entries of the loading file: the
// row's type read from the configuration of the tower's leg count, one entry per element that has
// a material, placed by its midpoint and oriented from its first end to its second.
#pragma once

#include "prompter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// One discrete appurtenance row as the plan bracing builder hands it to the loading-file writer.
struct DiscreteAppRow {
  float elevation = 0;
  std::int32_t materialId = 0;
  std::int32_t count = 0;
  float length = 0;
  float distance = 0;
  float azimuth = 0;
  float horOrient = 0;
  float vertOrient = 0;
  float rollOrient = 0;
  std::int16_t sourceTag = 0;
};

namespace modPlanBracingDA {

// Entry k (1 to 6) is the material of element type k; entry 0 is unused.
using BracingMaterials = std::array<std::int16_t, 7>;

// True for a code the leg count has a configuration of: four legs "X", "O", "M", "W", "MW", three
// legs "O", "MW"; compared cleaned and in capitals, as the loading editor accepts the codes.
bool IsPlanBracingCodeFor(std::string_view braceType, std::int16_t nLegs);

// Fills entries (placeholder element 0, then one per element with a material) and returns 0; -1
// after a reported failure: a code without configuration for the leg count, or an element type
// the material list has no entry for (the entries made so far stay). A type-6 element's second
// end lies one panel height up (direction > 0) or down (direction < 0). Another leg count is told
// here and by the reader, and gives no entries and 0.
std::int16_t GetListDAforPlanBracing(Prompter& prompter, const std::filesystem::path& programFolder,
                                     std::string_view braceType, float EL, float W, float H, float FW,
                                     float panelHeight, std::int16_t nLegs, std::int16_t rowTag,
                                     std::int16_t direction, const BracingMaterials& materialIds,
                                     std::vector<DiscreteAppRow>& entries);

}  // namespace modPlanBracingDA
