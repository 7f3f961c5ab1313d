// "LATTICE MAST MATERIALS", "BOLT LINES", "BOLT GROUPS", "LAP SPLICE" and "TOWER COMPONENTS", by
// the module row loop.
#pragma once

#include "row_loop.h"

#include <cstdint>
#include <string_view>

namespace save {

// A member cell of "LATTICE MAST MATERIALS" as the file stores it: a number and a kind, 1 for a
// tower component ("TC"), 0 for anything else (a plain number, "MT", "LE", an empty cell).
struct MemberEntry {
  std::int32_t number = 0;
  std::int16_t kind = 0;
};
MemberEntry SplitMemberEntry(std::string_view text);

// The five tables in their order.
void WriteLatticeMaterialTables(const SaveRun& run);

}  // namespace save

namespace modCreatePlmFile {

// Each runs the module row loop over its sheet; failures leave as save::WriterError.
void CreatePlmF_MastMaterials(const save::SaveRun& run);
void CreatePlmF_BoltLines(const save::SaveRun& run);
void CreatePlmF_BoltGroups(const save::SaveRun& run);
void CreatePlmF_LapSplice(const save::SaveRun& run);
void CreatePlmF_TowerComponents(const save::SaveRun& run);

}  // namespace modCreatePlmFile
