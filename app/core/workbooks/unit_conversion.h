// Switching a project window between imperial ("I") and metric ("M") units: the heading blocks of
// the table sheets for the definitions of the new units, and the numbers of the table sheets by
// the definitions' conversion factors. The project writer and the result readers convert
// workbooks without a change of the project's units.
#pragma once

#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <string_view>

class frmPelmora;
class TableCommandHost;

// Converts the project-wide and load-case workbooks, rebuilds their headings, checks the tables
// and selects the report view on show again. Every factor is tried first: a table that cannot be
// converted leaves the whole project, its units and its definitions as they were, with the
// standard message, and the result is false.
bool ChangeUnits(frmPelmora& win, TableCommandHost& host, std::string_view units);

// Every sheet of the workbook whose title has a definition in the units' catalogue list takes the
// heading block of that definition; other sheets (per-elevation copies) keep theirs.
void ChangeUnitsInWBook(const frmPelmora& win, Workbook& BookV, std::string_view units,
                        std::string_view std, std::int16_t twrtype);

// Renames the sheet for load case n (0 project-wide) and replaces its heading rows and columns by
// those of the definition, the data rows moving with the heading's height.
void RebuildTblHeader(Workbook& book, std::int32_t sheet, const TblInfo& def, std::int32_t loadCase);

// Converts the numbers of the table sheets (from sheet 2) by the factors of the window's
// definitions of the report kind repType (0 the input tables, -1 any); metric to imperial
// multiplies and imperial to metric divides by the same factor, so a round trip gives each value
// back. The numbers of a definition without factors stay as they are. Without CreatePlm the transmission-line names are renamed through the line catalogues of
// userAppDir. A missing or zero factor, or a text that cannot be converted, throws before any cell
// is written.
// Sheets before firstSheet are left as they are (a report added to another converts its own only).
void ConvDataInWB(const frmPelmora& win, Workbook& BookV, std::string_view FromUnits,
                  std::string_view toUnits, bool CreatePlm, std::int16_t repType = 0,
                  std::string_view userAppDir = {}, std::int32_t firstSheet = 2);
