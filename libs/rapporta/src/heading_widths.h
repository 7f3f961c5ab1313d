// Columns wide enough for the words of their headings, so that no heading word breaks inside its
// cell, whatever the layout file's edges.
#pragma once

#include "report_array.h"
#include "rtf_elements.h"

#include <cstdint>
#include <string_view>

// The width of a cell that holds the heading's longest word on one line at the font size
// (half-points), its padding included, in twips; 0 for a merge mark or a heading without words.
int32_t HeadingWordWidth(std::string_view heading, int32_t fontHalfPoints);

// Widens each column (the widths of the last heading row, which the unit and data rows take) that is
// narrower than a heading word of its own, taking the width from the columns with room to spare; the
// table keeps its width unless the spare room is too small. Every heading row follows, a merged
// heading to the end of its area. Edges without a short column stay exactly as they are.
void FitHeadingWords(Array2D<int32_t>& rightEdges, const ReportArray& headings, int32_t fontHalfPoints);
