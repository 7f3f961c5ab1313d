// Finding a table's sheet in a workbook by its title.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string_view>

// The first sheet that holds the table, 0 when none. The name is a title, a load-case sheet name
// ("LOAD_C" + n + "*" + title) or a per-elevation sheet name (" @" + elevation appended); letter
// case is ignored. A bare title finds the first sheet whose title (after its "*") it is; a
// load-case name finds the sheet of that name or a sheet named by its bare title, never the same
// title of another load case. The active sheet is not changed.
std::int32_t FindTblInWBook(const Workbook& BookV, std::string_view tableName);

// The first sheet whose name is exactly the name, letter case counting; 0 when none.
std::int32_t FindTblInBook(const Workbook& Book, std::string_view tableName);
