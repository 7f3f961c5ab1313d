// The areas of a member's bolted end connections (their ends and sides as in connection_ends.h):
// the effective net area for tensile fracture and the four areas of the block shear path.
// Lengths in inches. A bolt hole is the bolt diameter plus 1/16.
#pragma once

#include "member_records.h"
#include "prompter.h"

#include <string_view>
#include <vector>

namespace modResistancesCalc {

// Ane: Ag less the holes of the critical end plus the stagger allowance, t the section's
// thickness, with the standard's shear-lag factor for an angle bolted on one side only at that
// end. A failure shows the standard message and leaves Ane at Ag or the left end's value.
void MemberNetArea(Prompter& prompter, std::string_view standard, float Ag, std::string_view shapeName,
                   const MaterialTypeRec& section, const std::vector<TowerComponentRec>& rows, float& Ane);

// The gross and net areas in tension and in shear of the block shear path, of width the section's
// `vertical` (a "CHANNEL" or "WIDE FLANGE" counts two paths); the smaller of the two ends, an end
// without holes taking the other's. Written only at the end: a failure shows the standard message
// and leaves them as they were.
void CalcBlockNetArea(Prompter& prompter, std::string_view shapeName, const MaterialTypeRec& section,
                      const std::vector<TowerComponentRec>& rows, float& Ant, float& Agt, float& Anv, float& Agv);

}  // namespace modResistancesCalc
