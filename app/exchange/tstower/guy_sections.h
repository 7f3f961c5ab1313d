// The guys of a TsTower import: the guy levels, the guys of every level one after the other, and
// the torsion resistor of each level that has one.
#pragma once

#include "import_input.h"
#include "tstower_import.h"

#include <cstdint>
#include <string>

namespace modImportTsTowerFile {

// One guy level as its record gives it; a level whose record is not read keeps zeros.
struct GuyLevelRecord {
  std::int16_t level = 0;
  float elevation = 0;
  float anchorRadius = 0;  // a whole number
  std::int16_t guyCount = 0;
  bool torsion = false;
};

// Nothing for an import without guy levels; the torsion resistors of the levels that have one
// are read after all guys.
void ReadGuyDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
// The level's torsion resistor: its elevations from the first record of its level number, its
// member from the first member record of that number; none unless both elevations are above 0.
void ReadTorsionDataSection(TsTowerInput& file, TsTowerImport& import, float elevation,
                            const GuyLevelRecord& level);

}  // namespace modImportTsTowerFile
