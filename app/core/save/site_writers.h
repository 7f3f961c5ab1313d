// "TOWER LOCATION" (one record of the file's header) and "HILL INFORMATION".
#pragma once

#include "row_loop.h"

namespace save {

void WriteTowerLocationTable(const SaveRun& run);
void WriteHillInformationTable(const SaveRun& run);

}  // namespace save
