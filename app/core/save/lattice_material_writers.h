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

void WriteLatticeMaterialTables(const SaveRun& run);

}  // namespace save
