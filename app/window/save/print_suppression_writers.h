// The print-suppression flags of a load case: the loading program's, and the mast analysis's and
// guyed-mast analysis's (a pole's analysis uses the guyed-mast flags).
#pragma once

#include "save_steps.h"

#include <cstdint>

class Workbook;

namespace save {

// Every row of a filled table that is not blank is written, ignored rows too (a later row of a
// load case replaces the flags of an earlier one). A guyed mast written with intermediate guys gets
// guyed-mast flags of zeros instead of its table.
void WriteSuppressPrintingTbls(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book);

}  // namespace save
