// "TOWER LOCATION" (one record of the file's header) and "HILL INFORMATION".
#pragma once

#include "row_loop.h"

namespace modCreatePlmFile {

// Each runs the module row loop over its sheet; failures leave as save::WriterError.
void CreatePlmF_TowerLocation(const save::SaveRun& run);
void CreatePlmF_HillInfo(const save::SaveRun& run);

}  // namespace modCreatePlmFile
