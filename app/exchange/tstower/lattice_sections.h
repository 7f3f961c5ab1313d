// The lattice part of a TsTower import: the tower data record (legs and guy levels), one section
// of the model per panel, and the member materials of every panel.
#pragma once

#include "import_input.h"
#include "tstower_import.h"

#include <string>

namespace modImportTsTowerFile {

// Sets the import's leg and guy level counts; a failure is shown under the reader's name and
// leaves them as they were.
void ReadTowerDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
// The panels stacked from the first record's bottom up, each on the top of the one below.
void ReadPanelDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
// One materials entry per panel, in panel order, from the run of member records that carries
// the panel's section and panel numbers.
void ReadMemberDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);

}  // namespace modImportTsTowerFile
