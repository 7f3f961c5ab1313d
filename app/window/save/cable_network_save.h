// The save of a cable-network project through the cable-network file library: the project's own
// file (.QRV), its exported loading file and the solver's input (.BCA). The project title and
// metadata, the four network tables, then every load case with its title, its one wind record
// (from the first rows of ENVIRONMENTAL LOADS and LOAD FACTORS) and its load and displacement
// rows; a project save (WriteComm) adds the static load case "&STATIC&" last, with a fixed wind
// record and the rows of the project-wide load tables (Default Loading).
//
// The grids' last edits are taken over first. The file is written beside the target and renamed
// over it only when the save succeeded; the replaced file is copied to its backup name first and
// the backup goes after a successful save. Converted workbooks are metric again on every way out.
#pragma once

#include "save_driver.h"

#include <cstdint>
#include <string>

// 0 (the code of the last creation, title, metadata, table or wind write) when the file was
// written; 1 after a failure, which the user was told of and which left the target as it was:
// the library object could not be created, or without WriteError a network table, the wind record
// or a load-case row was refused. ProgressMsg and GenRep are not used. isNoWindIce writes the
// wind speed, ice thickness and ice density of every load case as 0.
std::int16_t CreateBCAF(frmPelmora& win, const save::SaveEnvironment& env, const std::string& FullFlN, bool ConverData,
                        bool WriteComm, bool WriteError, bool SortData, bool ShowProgress, std::string& ProgressMsg,
                        std::int16_t GenRep, bool isNoWindIce);
