// Finding a database entry by the name a project gives it, and the mount test of the input checks.
#pragma once

#include "antenna_folders.h"
#include "prompter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace modCreatePlmFile {

// The entry file "<name>.txt" (any letter case) in a direct sub-folder of the user database of
// the kind, else of the program database; empty when neither holds it, for another kind and for a
// name that is not a plain file name, so that no lookup leaves its database folder.
std::string getPathToMountDB(Prompter& prompter, const AntennaDatabaseFolders& folders, std::int32_t kind,
                             std::string_view name);

}  // namespace modCreatePlmFile

namespace General {

// The entry file has a member line of element type "Mounting Pipe" (cleaned, exact case) whose
// element id (0 for an empty field) is elementId. A missing file is false without a message; a
// failure shows the standard message and is false.
bool isMountingPipe(Prompter& prompter, std::string_view path, std::int16_t elementId);

}  // namespace General
