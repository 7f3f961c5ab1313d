// The maintenance converter that builds the county site-data file from its readable text table.
#pragma once

#include <string>

#include "prompter.h"

namespace General {

// Converts the text table tbls.txt into a county site-data file (the README's "Site data" gives the
// table's form). A data section follows a "Formatted Table" line and ends at a line holding
// "Deleted"; each of its lines is one county: the state code, the words of the name, the nine
// values ("-" for a missing one), then up to five one-character note references ("1 3" or
// "1, 3"). A line that cannot be converted shows "Error load: " with its state and county and then
// the error's description, and ends the conversion; the target is written only when every line
// converted. Time and memory grow with the table and no faster, however long its lines; a line of
// more than 32768 words is an overflow. True when the file was written.
bool BuildCountyFile(const std::string& tablePath, const std::string& countyPath, Prompter& prompter);

}  // namespace General
