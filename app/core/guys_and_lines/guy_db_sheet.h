// The guy database files in a sheet of a grid: a row a guy, eight columns in the order of the record
// (type, diameter, breaking strength, weight per unit length, metallic area, manufacturer's and
// prestretched elastic modulus, thermal expansion coefficient).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Prompter;
class Workbook;

inline constexpr std::int32_t kGuyColumns = 8;

// The display format of a column: "######0.0000" for 2 to 5, "######0" for 6 and 7, "0.000E+0#" for 8.
std::string GuyColumnFormat(std::int32_t column);
// The text padded with blanks to six characters; a longer one as it is.
std::string Padding(std::string_view text);
// Sorts the shown sheet by type, diameter and breaking strength.
void SortGuyRows(Workbook& grid);

// Stores the shown sheet, sorted first, with the header state, through a file beside path that takes
// its place only when complete; an empty sheet makes a file of length 0. Every row is a record, a
// blank one too. False when it could not be written (path keeps its old content).
bool WriteGuyDBFile(Workbook& grid, const std::string& path, std::int32_t state);
// Fills the shown sheet with the file's records, sorted; state takes the header. A missing file is
// told and changes nothing, an empty one changes nothing.
void ReadGuyDBFile(Workbook& grid, const std::string& path, std::int32_t& state, Prompter& prompter);

// Both files of the user application folder into sheets 1 and 2, sheet 1 shown afterwards; a missing
// or empty file leaves its state 0.
void LoadGuyDBFiles(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialState,
                    std::int32_t& metricState, Prompter& prompter);
// Both sheets into their files with header 0, both states 0; the shown sheet stays. False when either
// file could not be written (its state then stays).
bool SaveGuyDBFiles(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialState,
                    std::int32_t& metricState);
