// Finding a table's record in a catalogue list: by title, word by word and loosely (each word of the
// record's title only has to contain the word asked for, case ignored), or by table number.
#pragma once

#include "table_info.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace General {

// Same word count, and each word of the record's title contains the asked title's word.
bool TitlesMatch(std::string_view recordTitle, std::string_view askedTitle);

// The first record from 0 to lastIndex whose title matches and reads as as many data-line values
// as the asked title, of the report kind unless repType is -1; -1 when none.
int16_t FindTblIndex(std::string_view title, const std::vector<TblInfo>& list, int16_t lastIndex,
                     int16_t repType = -1);

// For the old text input files: the word rule alone, and any title matching "EXPOSURE FACTORS"
// goes to the first record whose title contains those words.
int16_t FindTblIndexForLoad(std::string_view title, const std::vector<TblInfo>& list,
                            int16_t lastIndex);

// The first of the first count records with the table number; the search ends at a record of
// number 0, which no definer filled. -1 when none.
int16_t FindTblIndexByNum(int16_t number, const std::vector<TblInfo>& list, int16_t count);

}  // namespace General

namespace CommonFunctions {

// The attachment-column flag of the title's table, which the program also calls its comments flag;
// false when the catalogue has no such table.
bool TblHasComments(std::string_view title, const std::vector<TblInfo>& catalogue);

}  // namespace CommonFunctions
