// Unit-conversion files (.con): per table number the factors of the table's real columns, a run of
// blocks "table number, count, factors..." separated by commas, blanks or line ends. Only the
// metric file of a catalogue pair is read; the imperial list takes its factors by copy.
#pragma once

#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <istream>
#include <vector>

// Fills ConvFactors of the list's records from the file's blocks; a block whose table number no
// record has is skipped. Some tables hand their factors on to the record after them (the
// calculated twin of a table, the distributed loading after the concentrated one); "GUY GEOMETRY"
// does so only in the inspection edition (editionMode 1). A damaged file shows where reading
// stopped and keeps the factors stored until then.
void GetConvTblInfo(Prompter& prompter, std::vector<TblInfo>& list, std::istream& file,
                    int16_t editionMode);

namespace General {

// Every imperial record whose metric record at the same position has factors takes a copy of them.
void CopyConvFactors(const std::vector<TblInfo>& metric, std::vector<TblInfo>& imperial);

}  // namespace General
