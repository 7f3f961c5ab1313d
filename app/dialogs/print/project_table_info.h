// A table's definition record, and the whole list, from the catalogue list the project's tables
// come from: by its standard, tower type and units, or the cable network's own list in that edition.
#pragma once

#include "table_info.h"

#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

namespace Print {

// The catalogue list's name for the project ("TblInfoLstG_I", "TblInfoLstQuarvent_M", ...); empty
// for a standard code the catalogue has no list of. The whole-list lookup takes the G pole lists for
// U poles.
std::string PrjTblInfoListName(const frmPelmora& win, bool forWholeList);

// True, with the record copied, when the project's list has the title.
bool GetPrjTblInfo(const frmPelmora& win, std::string_view title, TblInfo& info);
// The whole list; a standard without a list leaves the array as it was.
void GetPrjTblInfoLst(const frmPelmora& win, std::vector<TblInfo>& list);

}  // namespace Print
