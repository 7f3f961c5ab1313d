// The governing axial resistances of one lattice member by the design standard's column formula
// and tension rules. Imperial units: in2, ksi, kips.
#pragma once

#include "prompter.h"

#include <string_view>

namespace modResistancesCalc {

// Cr and Tr (kips) of a member of gross area Ag and fracture area An (Ag, or the effective net
// area), effective yield FyEff, slenderness lambda and KLr, material Fy, Fu and E. CSA codes "C",
// "C12", "C18" and TIA codes "G", "U" use lambda; "H" uses KLr with E and FyEff and the shape
// ("ANGLE"; "PIPE" and "TUBE" up to Fy 52 take a factor 0.97). False, Cr and Tr untouched, for any
// other code. A failure shows the standard message and gives true with Cr and Tr as written so far.
bool CalcMainCrTr(Prompter& prompter, std::string_view standard, float Ag, float An, float FyEff, float lambda,
                  float Fy, float Fu, float E, float KLr, std::string_view shapeName, float& Cr, float& Tr);

}  // namespace modResistancesCalc
