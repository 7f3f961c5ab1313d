// Defining the records of the analysis-output and cable-network tables from the output header
// files. Many result tables replace the header's column count, FORMAT and column kinds by a layout
// of their own, fixed per title (compared exactly, case included), and add a line-variant map
// (ColMap) so that one table holds lines of different shapes.
#pragma once

#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <string_view>

namespace General {

// Pole, guyed-mast and cable-network outputs (RepType 1). poleVariant picks the pole layouts of
// "ANTENNA ROTATIONS" and "MAXIMUM ANTENNA ROTATIONS". Any failure (the header entry, a table
// number beyond 16 bits, column kinds fewer than the columns where the layout maps them) leaves
// the record as far as it got, silently; the FORMAT and the notes are then not processed.
void DefineOutputTbl(const HeaderFile& file, std::string_view title, int32_t tblNum,
                     int16_t firstCalcCol, TblInfo& info, bool hasAttachCol, bool perLoadCase,
                     bool perTRLevel, bool poleVariant);

// Self-supporting mast outputs (RepType 2) from a mast header file; a failure shows the standard
// message and leaves the record as far as it got.
void GetMASTTblInfoFromHedFile(Prompter& prompter, const HeaderFile& file, std::string_view title,
                               int32_t tblNum, int16_t firstCalcCol, TblInfo& info,
                               bool hasAttachCol, bool perLoadCase);

}  // namespace General
