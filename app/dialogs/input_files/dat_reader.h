// Reading a table text input file (.DAT) into a newly created project window: the title, the code
// line, the tables of the project and of its load cases, the rework of the old program's tables,
// and the capacity file beside it. Every line is read with its bounds: rows that cannot be placed
// are counted and listed with their line numbers in the error list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class DatLoadServices;
class dlgWait;

// The caller has set the window's standard, units and tower type, picked its catalogue and made
// its project-wide sheets. title: empty to take the file's (returned there); it is cleared when
// the file's code does not fit the project. result: false when the code does not fit. A file
// that cannot be opened or read, or is refused (not a regular file, larger than any table file),
// throws error 53, and a line that cannot be read throws its error, each with a description that
// names the file (and the line); the caller discards the new window.
void LoadDATFile(frmPelmora& win, DatLoadServices& services, dlgWait& wait, const std::string& path,
                 std::string& title, std::string_view standard, std::string_view units,
                 std::int16_t numLoadCases, bool& result);

// The values of a data line fitted to the table: padded, completed from the previous row,
// whole-number columns floored. -1 when every value fits, else the index of the first misfit.
std::int32_t FitRecordToTbl(std::vector<std::string>& values, const std::vector<std::string>& previous,
                            bool firstRow, const std::vector<std::int16_t>& colKinds, std::int16_t numCols);
