// The table text input file (.DAT): its code line, which the writer and the reader agree on, one
// per standard. The old program's bare codes ("CP", "P", no code line) still read as its files.
#pragma once

#include "whole_file.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace VB {
class Error;
}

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

// The files as they are read whole: a project of some hundred load cases writes a table file of a
// few MB, a capacity file holds one table of some hundred rows.
inline constexpr platform::FileKind kDatFile{"table text input", std::uintmax_t{16} << 20};
inline constexpr platform::FileKind kCapFile{"capacity", std::uintmax_t{4} << 20};

// The file's bytes, read whole as a file of its kind; error 53 naming the file and why when it
// cannot be opened or read or is refused ("The file MAST.DAT is not a regular file").
std::string FileBytes(const std::string& path, const platform::FileKind& kind);

// A failure while reading line `line` of the file: the error's number, and a description that
// names the file, the line and the cause ("The file MAST.DAT cannot be read at line 2: a number
// is out of range").
VB::Error FailureAtLine(const std::exception& e, const std::string& path, std::int32_t line);

// The lines of a file read whole, each without its CR LF or LF; the last one also without a line
// end after it, as a line input reads them.
class TextLines {
public:
  explicit TextLines(std::string_view text) : text_(text) {}
  std::optional<std::string_view> next();

private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace DatFormat
