// "EXTRA LOADINGS" of a load case, with the guy forces of a guyed pre-run, and the three tables
// after the exposure factors: member temperature change, member fit and supporting building.
#pragma once

#include "save_steps.h"

#include <cstdint>

class Workbook;

namespace save {

// A loading file first gets the window's guy forces of load case n as concentrated loads; then a
// "D" row and the row below it are one distributed load (in a loading file the end with the
// higher elevation first), a "C" row one concentrated load, any other row is passed over. After
// the last load case of any writing the guy forces are gone.
void WriteExtraLoadings(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book);

// The member text keeps two characters, blank-padded; in a loading file the temperature change's
// azimuth is measured from the true azimuth. Of several supporting-building rows the last holds.
void WriteMemberTables(const SaveRun& run, std::int32_t n, Workbook& book);

}  // namespace save
