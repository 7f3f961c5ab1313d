// The resistances the bolted end connections of a lattice member allow: the connected member's
// tension at its connection, the bearing of the bolts on a connected part and the shear of the
// bolts. Imperial units: in, in2, ksi, kips. Each routine traps its errors with the standard
// message and then gives 0, leaving the outputs it had not written yet as they were.
#pragma once

#include "member_records.h"
#include "prompter.h"

#include <string_view>
#include <vector>

namespace modResistancesCalc {

// The unthreaded shank of a bolt of diameter d and length L: L less its thread, 2d + 1/4 up to
// 6 in long and 2d + 1/2 beyond; negative for a bolt threaded over its whole length.
float CalcBoltUnThreadedLength(Prompter& prompter, float d, float L);

// Trc from net-section fracture (Trm, of the area Ane), block shear (BS, of Ant, Agt, Anv, Agv)
// and shear on the gross shear area (T_O), of the connected part's section and material, per
// standard: "C12" and "C18" write all three and take the smallest; "C" takes the net shear path
// alone and writes none; "G", "U" and "H" write Trm, the block shear value; any other code gives 0.
float CalcConnectTr(Prompter& prompter, std::string_view standard, const std::vector<TowerComponentRec>& rows,
                    std::string_view shapeName, const MaterialTypeRec& section, const MaterialPropRec& material,
                    float Ant, float Agt, float Anv, float Agv, float Ane, float& Trm, float& BS, float& T_O);

// The bearing of the bolts on the part of the section and material, with the member in
// compression (Brc) and in tension (Brt): the smaller of the two ends.
void CalcBrBolts(Prompter& prompter, std::string_view standard, const MaterialTypeRec& section,
                 const MaterialPropRec& material, const std::vector<TowerComponentRec>& rows, float& Brc, float& Brt);

// The shear resistance of the bolts through the section's elements: the smaller of the two ends.
float CalcVr(Prompter& prompter, std::string_view standard, const MaterialTypeRec& section,
             const std::vector<TowerComponentRec>& rows);

}  // namespace modResistancesCalc
