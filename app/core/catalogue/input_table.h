// Defining the record of a loading-input or inspection table from its entry in the input
// table-header file: identity and flags, the entry itself, the sheet columns from its FORMAT and
// the column notes.
#pragma once

#include "header_file.h"
#include "table_info.h"

#include <cstdint>
#include <string_view>

namespace General {

// The one input table whose builders give it a FORMAT of their own in place of its entry's.
inline constexpr std::string_view kSuppressPrinting = "SUPPRESS PRINTING - LOADING CALCULATIONS";

// Fills the record. Any failure (a missing entry, a table number beyond 16 bits, a FORMAT the
// interpreter refuses) ends the definition silently with the record as far as it got; the
// catalogue builders go on with their next table. The "... CALCULATED" twins of three tables
// share the entry of the table without that word and take their own title as heading line 1.
void DefineInputTbl(const HeaderFile& file, std::string_view title, int32_t tblNum,
                    int16_t firstCalcCol, TblInfo& info, bool hasAttachCol, bool perLoadCase);

// The fields every definer sets first: title, table number, the calculated-column entry, the
// flags, TblType -1 and the report kind. False, with only the title set, for a table number
// beyond 16 bits.
bool SetTblIdentity(TblInfo& info, std::string_view title, int32_t tblNum, int16_t firstCalcCol,
                    bool hasAttachCol, bool perLoadCase, int32_t repType);

}  // namespace General
