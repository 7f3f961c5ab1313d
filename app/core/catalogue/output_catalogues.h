// The result-table lists of the three analyses (pole, guyed mast, self-supporting mast) and the
// cable-network edition's table list. Each builder leaves exactly its list's records, at fixed
// indexes, so a second run on a filled list gives the same records again.
#pragma once

#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <vector>

namespace General {

// Pole (43 records) and guyed-mast (38) outputs from an output header file; self-supporting mast
// outputs (25) from a mast header file. A failure of one record is the definer's; a failure of the
// list itself shows the standard message naming the builder and keeps the records defined so far.
void GetVANDRELLOutTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file);
void GetTORVALEOutTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file);
void GetMASTTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file);

// The cable-network tables (14 records) from an output header file; the records before
// "ENVIRONMENTAL LOADS" are project-wide, the rest repeat in every load case.
void Quarvnt_GetTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file);

}  // namespace General
