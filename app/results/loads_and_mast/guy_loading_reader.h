// The guy loading of load case lc (from 1) of the guyed-mast output that the report has opened
// (TorvixC), into "GUY LOADING" of the load case's report workbook, unshaded. True unless an error
// ended the read, which the reader has shown with the table's title.
#pragma once

#include <cstdint>

class frmPelmora;

namespace loads_report {

bool ReadGuyLoadingTbl(frmPelmora& win, std::int32_t lc);

}  // namespace loads_report
