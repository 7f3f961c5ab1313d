// The dishes and the point loads of a TsTower import; a point load is a discrete appurtenance
// whose wind areas and weights are two projected-area cases, bare and iced.
#pragma once

#include "import_input.h"
#include "tstower_import.h"

#include <cstdint>
#include <string>

namespace modImportTsTowerFile {

void ReadAntennaDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
void ReadPointLoadDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);

// The two cases of one appurtenance (no ice, then 12.7 mm of ice), both flat, under the id after
// the last one; the id, 0 after the message of a failure before the first case.
struct CaAaCases {
  float length = 0;
  float weight[2]{}, front[2]{}, side[2]{};
  std::string comment;
};
std::int16_t AddAntennaCaAa(TsTowerImport& import, const CaAaCases& cases);

}  // namespace modImportTsTowerFile
