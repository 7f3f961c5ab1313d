// The tower's geometry at an elevation, answered from the model's lattice sections and guys
// instead of the tables, in the model's own units.
#pragma once

#include <string_view>

class TowerModel;

namespace modDataToColeection {

// The module the bridge's errors are reported from.
inline constexpr std::string_view kModule = "modDataToColeection";

// The legs of the first section holding the elevation (both ends included); when none holds it,
// or that section has no leg count, the last section visited answers.
float getNumLegsatElevfromCollection(const TowerModel& model, float elevation);
// The face width interpolated in the first section holding the elevation; when none holds it, or
// the width comes out 0, the top width of the last section visited.
float getFWatElevfromCollection(const TowerModel& model, float elevation);
// The first section's tower azimuth (degrees), 0 without sections.
float getTowerAzimfromCollection(const TowerModel& model);
// The guys attached within 0.01 of the elevation.
float GetNumGuysFromCollect(const TowerModel& model, float elevation);

}  // namespace modDataToColeection
