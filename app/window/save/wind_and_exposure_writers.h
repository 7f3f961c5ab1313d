// The wind-loading record of a load case and its two exposure-factor tables. Which columns feed
// which fields of the record, and which tables a standard keeps its exposure factors in, are
// tables of this file read by one writer each.
#pragma once

#include "save_steps.h"

#include <cstdint>
#include <string>

class frmPelmora;
class Workbook;

namespace save {

// The project is a U pole (standard U, tower type 3).
bool IsUPole(const frmPelmora& win);
// The "EXPOSURE FACTORS WIND" table of an exposure formula (0 Qh, 1 exponential, 3 direct, any
// other polynomial).
std::string WindExposureTable(std::int16_t formula);

// Load case n: the 22 values from its "WIND LOADING" row (and "LOAD FACTORS" row for the
// standards that keep one) through WriteWindLoading; keeps the exposure type read in
// state.exposureType. A U pole, or a project written under a standard of the G group from
// another group, has its exposure choices forced (Direct and Height Factor for types 3, and 4 of
// U, else both 0); the window keeps them.
void WriteWindLoadingRec(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book);
// The static load case: the exposure type that the project-wide exposure tables give (the one
// kept when they hold nothing), then the record of constants with the project-wide choices.
void WriteStaticWindLoading(const SaveRun& run, SaveState& state, Workbook& book);

// The two exposure-factor tables of load case n, when its exposure type reaches the standard's
// threshold; the static load case's formula is the project-wide one.
void WriteExposureTables(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book, bool isStatic);

}  // namespace save
