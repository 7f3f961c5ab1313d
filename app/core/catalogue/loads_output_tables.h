// The tables of the loads calculation (the loads the loading program applied per load case),
// appended at the end of every loading-input catalogue list by its builder.
#pragma once

#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace General {

// Defines the loads-output records from the list's input header file, from the running index on
// (the list is first cut or grown to end there) and moves the index one past the last. A pole list
// gets the segment tables, a lattice list the panel tables; the shrouds table only comes under the
// standard codes "H", "G", "C12" and "C18". A table whose definition fails is left as far as it
// got; a failure of the list itself (the index beyond 16 bits) shows the standard message and
// stops with the records appended so far.
void GetPlmOutTableInfo(Prompter& prompter, std::string_view standard, std::vector<TblInfo>& list,
                        const HeaderFile& file, int16_t& index, bool pole);

}  // namespace General
