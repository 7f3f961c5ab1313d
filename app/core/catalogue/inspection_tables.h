// The inspection edition's tables appended at the end of a loading-input list: the guy
// field-formula tables, the field readings and the inspection results. Six formula tables are too
// wide for one header entry: each is two records (parts 1 and 2) sharing one joined column layout,
// each part hiding the other's columns.
#pragma once

#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace General {

// Appends the 36 inspection records from the open inspection header file and gives them their
// entry numbers raised by 1000, the numbers the conversion file addresses them by. Returns how
// many it appended (36), the count the project window takes as the list's inspection tables. A
// failure of the list itself is thrown with the records appended so far.
int32_t GetInspTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& hedFile);

// Copies the column layout of one record into another (see the .cpp for the fields); the
// destination keeps its headings, notes, type, hidden range, factors and report flags.
void CopyTblInfo(const TblInfo& source, TblInfo& destination);

// Spreads the joined record at index to the two parts before it, each with its own title and
// hidden range; part 2 keeps its table number.
void CopyJoinedTblToParts(std::string_view part1Title, std::string_view part2Title,
                          std::vector<TblInfo>& list, size_t index, int32_t part1FirstHidden,
                          int32_t part1LastHidden, int32_t part2FirstHidden, int32_t part2LastHidden);

}  // namespace General

// Fills the record at index with part 1's entry followed by the columns of the part 2 record before
// it; a failure shows the standard message and keeps what was set.
void AttachTblParts(Prompter& prompter, std::string_view title, std::vector<TblInfo>& list,
                    size_t index, const HeaderFile& hedFile, int32_t entry, int16_t firstCalcCol,
                    int32_t numCalcCols);
