/*
 * Answers the graphs' questions from the guy and tower records it was given and from the guy
 * database, turning a failed guy lookup into an empty optional.
 */
#include "store_guy_graph_source.h"

#include "mast_lookups.h"

namespace modOutputReport {

std::optional<g_structures::GuyAssemblies> StoreGuyGraphSource::GuyAssembly(std::string_view guyId, float elevation,
                                                                             std::string_view position) {
  // The result arrays hold the id and the code with every character the store keeps.
  const std::int32_t k = guys_.FindGuyAssemRecInd(guyId, elevation, position);
  // Tested before the cast below, which would turn a negative index into a huge one.
  if (k < 0) return std::nullopt;
  return guys_.Records().assemblies[static_cast<std::size_t>(k)];
}

std::optional<float> StoreGuyGraphSource::BreakStrength(std::string_view guyType, float diameter,
                                                        std::string_view units) {
  General::GuyInfo info;
  // The strength is used only when the code is 0.
  if (database_.GetGuyInfo(guyType, diameter, units, info) != 0) return std::nullopt;
  return info.strength;
}

float StoreGuyGraphSource::FaceWidthAt(float elevation) {
  float faceWidth = 0;
  std::int16_t legs = 0;
  // The leg count is required by the call and then dropped.
  FWAndNumLegsOf(tower_.mast, elevation, faceWidth, legs);
  return faceWidth;
}

}  // namespace modOutputReport
