// Unit conversion of a member's records for a metric project: the resistance routines compute in
// feet, inches and ksi only. Both calls change the records in place and do nothing unless the
// project's units are exactly "M"; each call multiplies again, so the caller converts every value
// once through the two flags.
#pragma once

#include "member_records.h"

#include <vector>

class frmPelmora;

// Metres to feet for the panel (when convertPanel), millimetres to inches and GPa, MPa and kg/m3
// to ksi and lb/ft3 for the section and its material, and the connection rows with their bolt
// lines (when convertRows).
void ConvertMemberDataToImperial(const frmPelmora& win, modResistancesCalc::LatticePanelRec& panel,
                                 modResistancesCalc::MaterialTypeRec& section,
                                 modResistancesCalc::MaterialPropRec& material,
                                 std::vector<modResistancesCalc::TowerComponentRec>& rows, bool convertPanel,
                                 bool convertRows);
