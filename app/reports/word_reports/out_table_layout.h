// The layouts of the Word report's tables, kept in the program folder's outtbls.txt: per table the
// title it is printed under, its heading rows (with the cells that differ between standards), its
// unit lines in both unit systems, alignments, number formats and footer lines. An entry is found
// by its title line; the file is searched from the top for every table.
#pragma once

#include "report_table_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Prompter;

namespace modReportTables {

inline constexpr std::string_view kLayoutFile = "outtbls.txt";

using modWordAutomation::TextRows;
using modWordAutomation::Texts;

// Arrays from index 1; index 0 exists and stays empty.
struct OutTblLayout {
  std::string title;
  int16_t HeaderRowCount = 0, ColCount = 0, UnitRowCount = 0;
  TextRows header;                               // [row][column]
  std::vector<std::vector<int32_t>> headerNumbers;  // the numbers in braces
  TextRows units;                                // [unit line][column], in the project's units
  std::vector<int32_t> alignments;               // 0 left, 1 right, 2 centre
  Texts formats;
  std::string footer;  // each footer line followed by CR LF
};

// The key as entries are looked up: cleaned, the mast and Torvale loading tables by their group.
std::string OutTblKey(std::string_view key);

// The entry of the key for the standard and unit codes: 0 read (also when the file ends inside the
// entry), -1 no layout file or an entry that cannot be read (both told), -2 no entry of that key.
int16_t ReadOutTblConfig(Prompter& prompter, const std::string& programDir, std::string_view key,
                         std::string_view standard, std::string_view units, OutTblLayout& layout);

}  // namespace modReportTables
