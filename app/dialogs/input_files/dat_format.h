// The table text input file (.DAT): its code line, which the writer and the reader agree on, one
// per standard. The old program's bare codes ("CP", "P", no code line) still read as its files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace DatFormat {

// The code line the writer puts on line 2: the project's standard code, a comma and the position
// format of its discrete appurtenances ("G,1", "C12,0").
std::string CodeLine(std::string_view standard, std::int16_t positionFormat);

// A code of a file in the current layout: the tables need no rework after reading.
bool IsNewFormatCode(std::string_view code);

// The longest title the reader keeps (project and load-case titles).
constexpr std::size_t kTitleLength = 79;
// A longer line is no line of this format.
constexpr std::size_t kMaxLineLength = 65535;

}  // namespace DatFormat
