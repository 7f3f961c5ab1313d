// The guy database file (guyinfoI.db, guyinfoM.db and their factory copies guyinfoI.def,
// guyinfoM.def): a header slot with the sheet state, then one 40-byte slot per guy in the order of
// type, diameter and strength. Its one reader and one writer; the guy editor and the name list use them.
#pragma once

#include "ladrix/g_structures/guy_and_line_tables.h"

#include <span>
#include <string_view>
#include <vector>

namespace General {

// The records of the folder's file of that name (found in any case), in file order. False when the
// file is missing or cannot be read; records is then empty.
bool ReadGuyDatabase(std::string_view folder, std::string_view fileName,
                     std::vector<g_structures::GuyDBRecord>& records);

// Replaces the folder's file of that name (the one found in any case) with the records, through a file
// beside it that takes its place only when complete; no record makes a file of length 0. False when
// it could not be written: the old file is then as it was.
bool WriteGuyDatabase(std::string_view folder, std::string_view fileName,
                      std::span<const g_structures::GuyDBRecord> records);

}  // namespace General
