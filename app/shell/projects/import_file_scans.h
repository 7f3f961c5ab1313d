// What OK of the project dialog reads of an import file before the set-up flow imports it.
#pragma once

#include <string>

// "I" or "M": the first line holding "UnitsSystem" decides ("UnitsSystem=US" is imperial); a file
// without one, or one that cannot be read or is refused as the import refuses it, counts as imperial.
std::string FindPrjUnitsERI(const std::string& path);

// True when a line after the title line, trimmed and upper-cased, is the title "GUY GEOMETRY".
// A file that cannot be read, or is refused as the table reader refuses it, is error 53 with a
// description naming the file and why.
bool FindGuyGeomInDat(const std::string& path);
