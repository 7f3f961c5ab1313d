#pragma once
// Writes table-header files: per table number its heading and note lines, column kinds, data-line
// FORMAT, value limits and (output files) unit-conversion factors, in 40-byte blocks behind an index of
// 80 block numbers. Both readers of these files (the loading-file store's range checks and the program's
// table catalogue) accept everything this encoder writes; what neither could read back is refused with
// std::invalid_argument rather than written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hed {

enum class Variant {
  Input,   // loading-input and inspection catalogues: counts as they are, limit lines
  Output,  // analysis output catalogues: every count stored plus 33, limit and factor lines
  Mast,    // mast analysis output catalogues: counts as they are, no limit lines, 70 index words read
};

enum ColumnKind : uint8_t { Text = 1, Real = 2, Integer = 3 };

struct Entry {
  int tableNumber = 0;                 // 1 to 80 (1 to 70 in mast files)
  std::vector<uint8_t> columnKinds;    // one per column
  std::vector<std::string> headingLines;  // in input files the first holds the table's title
  std::vector<std::string> noteLines{};
  std::string format;                  // e.g. "(f10.2,i5)"
  std::vector<std::string> upperLimits{}, lowerLimits{};  // one item per column (input and output files)
  std::vector<std::string> conversionFactors{};       // one item per column (output files)
};

// The whole file: index, then each entry from the next free block on.
std::string encodeFile(Variant variant, std::span<const Entry> entries);

enum class LineKind { Heading, Format };  // heading and note lines alike; the FORMAT line

// One packed text line: skip and run groups, ended by a byte 32. Blanks are always skips, so no other
// byte of the line is 32.
std::string encodeLine(Variant variant, std::string_view text, LineKind kind);

// One limit or factor list: a single run of at most 127 characters, its items joined by commas.
std::string encodeList(Variant variant, std::span<const std::string> items);

}  // namespace hed
