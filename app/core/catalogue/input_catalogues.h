// The loading-input catalogue lists: which input tables a project of a standard and tower kind
// has, in which order, under which title and header-file entry, with which sheet flags. Each list
// runs: the project-wide tables; the static copies of the load-case tables; "WIND LOADING" (and
// "LOAD FACTORS" where the list has it) heading the load-case tables again; the loads-output
// tables.
#pragma once

#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace General {

// Lattice towers under the newer standards ("G", "C12", "A1170"), poles ("G", "C12", "U", "C") and
// lattice towers under the older standards ("U", "C", "A", "I"). Each rebuilds the list from its
// first record from the open header file of the list's family and unit system. A code that has no
// list in the builder throws VB::Error 5 with the list untouched; a table whose definition fails
// is left as far as it got.
void GetLatticeTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                       const HeaderFile& hedFile);
void GetPoleTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                    const HeaderFile& hedFile);
void GetOldStdLatticeTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                             const HeaderFile& hedFile);

// The builder chooser: by the trimmed, upper-cased code and the tower kind (poles from 3 on) it
// runs the builder that fits, handing it the code as given; any other code builds nothing.
void GetInputTableInfo(Prompter& prompter, std::string_view std, int16_t towerKind,
                       std::vector<TblInfo>& list, const HeaderFile& hedFile);

}  // namespace General
