// The result tables of the report's " Calculated Values " section, built from the results the
// program stored in the project, with their range marks: a marked cell ends in "*" and the table's
// footnote is set; values never computed show empty and unmarked.
#pragma once

#include "inspection_store.h"
#include "report_array.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kOutsideAllowable = "* outside allowable range";
inline constexpr std::string_view kOutsideDesirable = "* outside desirable range";

// Table 1: verticality and straightness; the resultant (column 4) and the straightness (column 6)
// marked when above their allowable values.
bool GetVertStraightnessTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
// Table 2: twist; columns 2 and 4 marked when their magnitudes exceed their allowable ones.
bool GetTowerTwistTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
// Table 3: measured guy tensions, highest guy first, each guy's rows after an empty row, its
// identifier once; the reading temperature is column 4 only with an 8-column layout.
bool GetMesGuyTensTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
// Table 4: the measured guy tensions averaged by guy level (the elevation at two decimals),
// highest level first.
bool GetMesGuyTensAvgTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
// Table 5: measured turnbuckle gaps, in fractions of an inch for the units code "I".
bool GetMesTurnGapTbl(InspectionStore& store, std::string_view ProjectUnits, int16_t c, ReportArray& A,
                      std::string& footnote);

// True with the common reading temperature in temperature when every measured guy tension was read
// at one; True and temperature untouched when there are none.
bool IsMesGuyTensSameTemp(InspectionStore& store, float& temperature);
