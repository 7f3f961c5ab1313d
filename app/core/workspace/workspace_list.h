// The edition's workspace list "WorkSPLst.txt": entries of a workspace folder and a flag, read as
// comma-separated list input (a field in double quotes runs to the next double quote).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MRegistry {

// Reads "WorkSPLst.txt" of the edition folder. The list gets the folders from position 0, selected
// the position of the last entry whose flag is above 0 (-1 when none); the result is the number of
// entries. A missing file gives 0 and -1; an entry that cannot be read (a flag that is not a
// number, a folder without its flag) gives 0, keeping the entries and the selection read before.
std::int32_t LoadWorkSpaceList(std::string_view EditionDir, std::vector<std::string>& list,
                               std::int32_t& selected);

}  // namespace MRegistry
