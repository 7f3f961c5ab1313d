// The effective yield stress that local buckling of a member's walls leaves.
#pragma once

#include "member_records.h"
#include "prompter.h"

#include <string_view>

namespace modResistancesCalc {

// A round tube beyond this D/t has no compression resistance (Fy' 0; its tension resistance
// stays): 300 under "H", 400 under the other standards.
inline float TubeSlendernessLimit(std::string_view standard) { return standard == "H" ? 300.0f : 400.0f; }

// Fy' (ksi) of a member of width-to-thickness ratio `ratio` (D/t for a round tube) and the
// material's Fy and E: flat-walled shapes by the CSA or the TIA rules ("Unsupported standard." and
// -1 under any other code), tubes ("P", "PIPE", "TUBE") by the tube rules under every code, Fy
// for a solid round and 0 for any other shape. -1 after a failure.
float CalcFyPrime(Prompter& prompter, std::string_view standard, float ratio, const MaterialPropRec& material,
                  std::string_view shapeClass);

}  // namespace modResistancesCalc
