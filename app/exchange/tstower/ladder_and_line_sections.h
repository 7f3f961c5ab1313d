// The ladders and the transmission-line runs of a TsTower import; a record of several groups of
// lines becomes one run per group, the groups side by side across the run's orientation.
#pragma once

#include "import_input.h"
#include "tstower_import.h"

#include <string>

namespace modImportTsTowerFile {

void ReadladderDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
// The line types are looked up in the metric transmission-line database of the model's user
// folder; a type it does not hold gives one run of type "ERR" that says so.
void ReadTxLineDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors);
// The file gives one position, which the readers keep as a negative bottom distance: a run or a
// ladder that follows the face. Its ends are placed on the imported sections here, so that the
// tables, and the loading file after them, hold the ends the 3-D view draws.
void PlaceOnTheFaces(TowerModel& model);

}  // namespace modImportTsTowerFile
