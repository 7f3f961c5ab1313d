// "ANTENNAS OFFSET", "ANTENNA MOUNTS OFFSET", "ANTENNAS", "ANTENNA MOUNTS" (the newer standards)
// and "SHROUDS", by the module row loop. Each OFFSET table has its own offset pair: its polar
// twin is emptied after it was written when that OFFSET table had rows.
#pragma once

#include "save_steps.h"

#include <cstdint>
#include <vector>

namespace save {

class OffsetPair;

// The four antenna tables; the polar rows carry the group ids of state.externalMounts. With
// buildsMountLists a loading file first builds those lists (and the extra materials) from the
// polar rows, the OFFSET rows converted into them.
void WriteAntennaTables(const SaveRun& run, SaveState& state, bool buildsMountLists = false);

}  // namespace save

namespace modCreatePlmFile {

// The OFFSET rows in the tower type's layout; in a loading file they are then converted into the
// pair's polar table, the geometry read in the workbook's units (imperial by then).
void CreatePlmF_AntennasOffset(const save::SaveRun& run, save::OffsetPair& antennas);
void CreatePlmF_AntennaMountsOffset(const save::SaveRun& run, save::OffsetPair& mounts);
// The polar rows, the n-th written one carrying element n - 1 of its group ids (0 beyond the
// list); then the sheet is emptied when its OFFSET table had rows.
void CreatePlmF_Antennas(const save::OffsetPair& antennas, const std::vector<std::int32_t>& antennaGroupIds);
void CreatePlmF_AntennaMounts(const save::OffsetPair& mounts, const std::vector<std::int32_t>& mountGroupIds);
// Failures leave as save::WriterError.
void CreatePlmF_Shrouds(const save::SaveRun& run);

}  // namespace modCreatePlmFile
