// The design guy of a project's GUY GEOMETRY table at an elevation and azimuth.
#pragma once

#include "ladrix/g_structures/guy_and_line_tables.h"

#include <cstdint>

class Workbook;
class frmPelmora;

// Neither empty nor ignored.
bool IsLiveRow(Workbook& book, std::int32_t sheet, std::int32_t row);

// The first live (neither empty nor ignored) row of the sheet whose column 1 is strictly within
// 0.1 of the elevation and column 2 within 0.01 of the azimuth; 0 when none or sheet 0.
std::int32_t FindGuyGeometryRow(Workbook& book, std::int32_t sheet, float elevation, float azimuth);

// Columns 1 to 9 of a GUY GEOMETRY row into the record (the type cut or padded to 7); the
// record's other fields stay as they were.
void ReadGuyGeometryRow(const Workbook& book, std::int32_t sheet, std::int32_t row, g_structures::Guy& guy);

namespace FormulaSheet {

// The guy of that row copied into the record (its other fields as they were); false when none.
bool findGuyGeometryInfo(frmPelmora& win, float elevation, float azimuth, g_structures::Guy& guy);

}  // namespace FormulaSheet
