// The note lines of a table attached to the columns they explain. A note block is a marker line
// (its first non-blank character is the marker) and the lines indented past the marker below it;
// the same marker stands in a heading line over the columns the block explains, alone or as "(x)"
// inside a run of dots spanning several columns.
#pragma once

#include "table_info.h"

#include <cstdint>
#include <string>
#include <vector>

namespace General {

// Fills ColNotes from NoteLines and HeadLines. The scan runs to the last note line: a last line
// indented past the open block's marker ends that block, a marker on the last line is a block of
// one line.
void BuildColNotes(TblInfo& info);

// Gives each column that a heading line marks with the marker one ColNote holding the block's
// lines and an empty line; the first block of a record starts ColNotes anew. A marker at the very
// start of a heading line ends the block there.
void AttachNoteBlock(char marker, const std::vector<std::string>& lines, TblInfo& info,
                     bool firstBlock);

// The data columns, laid side by side by ColWidths, that the span of heading positions left to
// right (1-based) covers; none when the span lies beyond the columns.
std::vector<int16_t> ColumnsInSpan(long left, long right, const TblInfo& info);

}  // namespace General
