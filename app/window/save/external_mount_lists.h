// The antennas and antenna mounts of a loading file of the newer standards as their members: each
// used row's database entry read, turned and placed on the structure, its members collected as
// discrete appurtenances with the row's group id, and what was built written to two CSV files of
// the workspace for the user to inspect.
#pragma once

#include "external_mounts.h"
#include "material_writers.h"
#include "row_loop.h"

namespace modCreatePlmFile {

// Fills mounts (members, links and group ids) and materials (element 0 empty, then the material
// types the members added) from "ANTENNAS" and then "ANTENNA MOUNTS". True when an entry was not
// found (told, and its row makes no members). The CSV files go beside the project file, named
// after the project with "_AntennasAsDA.csv" and "_AntennaMountsAsDA.csv", each written whole
// beside its old copy first; a file that cannot be written is told and ends the save
// (save::WriterError 666 with the table's title).
bool CreatePlmF_DAs_List_For_ExternalMounts(const save::SaveRun& run, save::ExternalMounts& mounts,
                                            ExternalMountMaterials& materials);

}  // namespace modCreatePlmFile
