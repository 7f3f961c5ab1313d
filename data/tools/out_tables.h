// The Word report's table layouts, outtbls.txt: an entry per table of the header families, titled
// by its first heading line and again by each of its "report" titles (the other titles the program
// shows it under), headed by its column names (one name part a row, the lowest rows filled), with
// the columns' units in both unit systems, numbers right-aligned and shown with the column's
// decimals; then the entries written by hand, which no generated entry of the same title shadows.
// Lines end in CR LF.
#pragma once

#include "header_source.h"

#include <string>
#include <vector>

namespace out_tables {

// Throws std::runtime_error for a title or cell the layout grammar cannot hold (a comma, a brace or
// a ";" in a name or unit).
std::string layoutText(const std::vector<header_source::Family>& families, const std::string& handWritten);

}  // namespace out_tables
