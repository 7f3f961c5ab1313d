// The section shape of a member from the free-text name of its material type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CommonFunctions {

// One of "Solid Round", "Tube", "Hollow Section", "Plate", "Angle", "Channel", "Tee",
// "Wide Flange", "2Angle", "3Angle", "4Angle", "2Channel", "SAngle": the longest leading part of the
// cleaned, upper-cased name that begins a shape keyword decides, the earliest keyword winning
// ties; a name that begins no keyword gives "Solid Round".
std::string GetShapeTypeFromName(std::string_view name);
// The same, but nothing for a name that begins no keyword.
std::optional<std::string> FindShapeTypeFromName(std::string_view name);

}  // namespace CommonFunctions
