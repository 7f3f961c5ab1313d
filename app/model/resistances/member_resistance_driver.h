// The factored resistances of one lattice member: its section, slenderness, effective yield,
// compression and tension resistance and, with connection rows, the resistances of its bolted
// connections. Writes the member's results line, stores its record and gives back Cr and Tr.
// Imperial values only (feet, inches, ksi, kips).
#pragma once

#include "member_records.h"

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

class Prompter;
class clsResistValuesCollect;
class dlgResisProgress;

namespace modResistancesCalc {

// The first line of the results file.
inline constexpr std::string_view kResultsHeader =
    "Panel Type,Bottom Elev.,Top Elev.,Bottom FW,Top FW,Material Type,Number of Elements,Vertical Size,"
    "Horizontal Size,Thickness,Member Type,Sub Divisions,E,Fy,Fu,k_fillet,Area,rx,ry,rz,L,L1,L2,L/r,Formula, "
    "KL/r,w/t,Fy',Lambda,Vr,Brc,Brt,Cr,Tr";

// The key of a member's record: both elevations (feet) to three decimals, then the member's name.
std::string ResistanceRecordKey(float bottom, float top, std::string_view memberName);

// The member's records: the section and material are completed in place (default Fy 33, Fu 50,
// E 29000 where 0; the connected part taken as one element). A limit exceeded, a section that cannot
// be computed and a calculation that stops are posted to the dialog; a coded failure is a message
// box. Cr and Tr are 0 unless the member's resistances were reached.
void CalcMemberResistances(Prompter& prompter, dlgResisProgress* dlg, std::ostream& file, std::string_view standard,
                           std::string_view units, LatticePanelRec& panel, MaterialTypeRec& memberType,
                           MaterialPropRec& memberProp, MaterialTypeRec& connectedType,
                           MaterialPropRec& connectedProp, const std::vector<TowerComponentRec>& rows,
                           std::int32_t kind, std::string_view upperPanelType, bool hasHorizontal, float& Cr,
                           float& Tr, clsResistValuesCollect* collection);

}  // namespace modResistancesCalc
