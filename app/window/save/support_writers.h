// The tables that close a load case: support conditions, support movement, springs, initial
// displacements, guy displacement restraints, mast restraints at support and special factors.
#pragma once

#include "save_steps.h"

#include <cstdint>

class Workbook;

namespace save {

// A support-condition code keeps the first character of its cell (a zero byte when empty).
void WriteSupportTbls(const SaveRun& run, std::int32_t n, Workbook& book);
// With intermediate guys (a loading file of a guyed mast) "MAST RESTRAINTS AT SUPPORT" starts with
// the base fully restrained and, for the guys added to a self-supporting tower, each of them
// free; after the last load case the list is emptied.
void WriteDisplacementAndRestraintTbls(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book);
// "SPECIAL  FACTORS": columns 2 and 3 are azimuths.
void WriteSpecialFactorsTbl(const SaveRun& run, std::int32_t n, Workbook& book);

}  // namespace save
