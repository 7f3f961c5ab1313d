// Readers of a load case's wind loading, load factors and exposure factors from the open loading
// file. The wind-loading reader also sets the load case's exposure choices (LCExpValue and
// LCExpFormulaType, by load-case number) and hands back its exposure type; the exposure reader
// picks its table and columns from them. Each returns true when done or when the file has nothing
// for the load case, false after an error it showed with the table's title.
#pragma once

#include <cstdint>
#include <string>

class frmPelmora;

// The slot of LCnum's exposure choices: the number itself up to 800. The static load case that a save
// appends behind 800 others has no slot of its own: it stands for the project-wide tables and keeps
// its choices in slot 0, as the save took them from there. -1 for any other number.
std::int32_t ExposureSlot(const frmPelmora& win, std::int32_t LCnum);

bool ReadWindLoadTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t& expType);
// "LOAD FACTORS": the wind, dead and ice factors, the guy factor (1 for 0), the antenna load, the
// conversion (0.01 for 0) and the gust value, whose flag becomes the load case's gust option.
bool ReadLoadFactTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadExposureFacTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t expType);
// "EXPOSURE FACTORS ICE (Kiz)" in the G layout; always true.
bool ReadExposureFacICETbl(frmPelmora& win, std::int32_t LCnum);

// "EXPOSURE FACTORS" of the guyed-mast output (report type 1), eleven values a row, into the report's
// workbook of the load case, without comments; the report has created and read the reader object.
bool ReadExposureFactorsAnalysisTbl(frmPelmora& win, std::int32_t LCnum);

namespace loader {

// The wind exposure table of a formula: 0 Qh, 1 exponential, 3 direct, any other polynomial.
std::string WindExposureTitle(std::int16_t formula);

}  // namespace loader
