/*
 * Turns the plan bracing of one row into loading entries. The code is checked against the leg
 * count first, then modReadPlanBracing supplies the elements with their end points already worked
 * out. Each element with a material becomes one row computed from its two ends alone. Both lists
 * carry a placeholder at index 0, so real data starts at 1.
 */
#include "plan_bracing_entries.h"

#include "error_report.h"
#include "math_3d.h"
#include "orientation.h"
#include "plan_bracing_file.h"
#include "plane_position.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <string>

namespace modPlanBracingDA {

bool IsPlanBracingCodeFor(std::string_view braceType, std::int16_t nLegs) {
  static constexpr std::string_view kFourLegs[] = {"X", "O", "M", "W", "MW"};
  static constexpr std::string_view kThreeLegs[] = {"O", "MW"};
  const std::string code = VB::UCase(FileFunctions::CleanString(std::string(braceType), false));
  if (nLegs == 4) return std::find(std::begin(kFourLegs), std::end(kFourLegs), code) != std::end(kFourLegs);
  if (nLegs == 3) return std::find(std::begin(kThreeLegs), std::end(kThreeLegs), code) != std::end(kThreeLegs);
  return false;
}

std::int16_t GetListDAforPlanBracing(Prompter& prompter, const std::filesystem::path& programFolder,
                                     std::string_view braceType, float EL, float W, float H, float FW,
                                     float panelHeight, std::int16_t nLegs, std::int16_t rowTag,
                                     std::int16_t direction, const BracingMaterials& materialIds,
                                     std::vector<DiscreteAppRow>& entries) {
  entries.assign(1, DiscreteAppRow{});
  if (nLegs == 3 || nLegs == 4) {
    if (!IsPlanBracingCodeFor(braceType, nLegs)) {
      prompter.tell("Can't find " + std::string(braceType) + " plan bracing configuration for " +
                        std::to_string(nLegs) + " leg tower.",
                    {}, PromptIcon::Critical);
      return -1;
    }
  } else {
    prompter.tell("Can't find configuration for " + std::to_string(nLegs) + " leg tower.", {}, PromptIcon::Critical);
  }
  std::vector<Point3D> nodes;
  std::vector<PlanBracingElement> elements;
  // The reader reports its own errors and keeps what it read, so the loop runs over whatever
  // elements are there; with the placeholder alone it adds nothing.
  modReadPlanBracing::GetNodesConnectsPlanBracing(prompter, programFolder, braceType, EL, W, H, FW, nLegs, nodes,
                                                  elements);
  std::int16_t result = 0;
  Trapped(prompter, "GetListDAforPlanBracing", "modPlanBracingDA", [&] {
    // Stays -1 while the loop runs and returns to 0 only at its end, so an error caught by Trapped
    // leaves -1 as the result.
    result = -1;
    for (std::size_t i = 1; i < elements.size(); ++i) {
      PlanBracingElement e = elements[i];
      // The type comes from a text file and std::array does not check its index, so it is tested
      // before use, even for elements that get no entry.
      if (e.type < 0 || static_cast<std::size_t>(e.type) >= materialIds.size()) throw VB::Error(9);
      // Must come before the midpoint, length and angles, which all use the moved end. With both
      // ends at 100, a panel height of 5 and direction -1, p2.z becomes 95 and the entry's
      // elevation 97.5. Only the copy e is changed.
      if (e.type == 6 && direction != 0) e.p2.z += direction > 0 ? panelHeight : -panelHeight;
      const std::int16_t material = materialIds[static_cast<std::size_t>(e.type)];
      // Elements without a material are skipped, so an entry's index need not match its element's.
      if (material < 1) continue;
      Point3D mid;
      mod3DMath::getMidPoint(e.p1, e.p2, mid);
      DiscreteAppRow row;
      row.elevation = mid.z;
      row.materialId = material;
      row.count = 1;
      row.length = static_cast<float>(mod3DMath::getDistance(e.p1, e.p2));
      General::XYtoAzRad(mid.x, mid.y, row.azimuth, row.distance);
      row.horOrient = static_cast<float>(mod3DMath::getLineAzimuth(e.p1, e.p2, true));
      row.vertOrient = static_cast<float>(mod3DMath::calcVerOrient(e.p1, e.p2, true));
      row.sourceTag = rowTag;
      entries.push_back(row);
    }
    result = 0;
  });
  return result;
}

}  // namespace modPlanBracingDA
