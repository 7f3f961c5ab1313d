// A table laid out as a sheet of a workbook: its name, size, heading block in Courier New whose
// column widths line the fixed-width heading text up over the data columns, the attachment and
// comments columns, the status cell, hidden columns and the default values of two tables.
//
// Layout: rows 1 to NumHeadLines hold the heading lines (line 2 only goes to the text print-out),
// one empty data row follows; the data columns, then the attachment column (HasAttachCol), then
// the comments column "  COMMENTS"; row 2 of the last column holds the status value 0.
#pragma once

#include "prompter.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <string_view>

namespace General {

// Width of one character of a data column, and of the attachment and comments columns, in the
// workbook's width units.
constexpr std::int32_t kCharWidth = 298;
constexpr std::int32_t kAttachColWidth = 894;
constexpr std::int32_t kCommentsColWidth = 23840;
// Colour of the heading block's font and borders.
constexpr std::int32_t kHeadingGreen = 0x008000;

// Adds the table's sheet at the end of the workbook and makes it active: load case 0 for a
// project-wide table; an elevation above 0 names a per-elevation copy. A record of TblType 0
// gets no sheet; TblType 2 writes its headings right of its hidden columns. Under the cable-network
// edition (editionMode 2) "LOAD FACTORS" ends its defaults one column earlier. Errors of the
// workbook reach the caller; the row set-up shows its own.
void AddTblSheet(Prompter& prompter, Workbook& book, const TblInfo& info, int32_t loadCase,
                 std::string_view standard, float elevation, int16_t editionMode);

// The look of the heading block of a sheet of headingRows heading rows and lastCol columns.
void FormatTblTitleRows(Workbook& book, int32_t sheet, int32_t headingRows, int32_t lastCol,
                        bool hasAttachCol);

// The sheet's last column: the data columns, the attachment column and the comments column.
int32_t TblSheetLastCol(const TblInfo& info);

// Column widths, heading texts at the heading column, the attachment and comments headings and
// the status cell.
void WriteTblHeadings(Workbook& book, int32_t sheet, const TblInfo& info, int32_t headingCol);

}  // namespace General
