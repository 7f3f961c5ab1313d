// The reworking of tables read from the old program's files: material properties built from the
// material types, and the transmission-line and ladder columns moved to the current layout.
#pragma once

#include <string_view>

class frmPelmora;
class DatLoadServices;

// "TRANSMISSION LINES" or "LADDER GEOMETRY" of the project-wide workbook, reworked in place.
void ConvOldLinearAppTbl(frmPelmora& win, std::string_view title, std::string_view standard);
// MATERIAL PROPERTIES gets one row per MATERIAL TYPES row, by the shape code of its name.
void MatPropFromMatTypes(frmPelmora& win, DatLoadServices& services);
